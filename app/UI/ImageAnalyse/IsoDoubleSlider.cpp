/*
 * Draws a temperature slider that marks an isotherm on a horizontal palette bar, with one or two
 * handles depending on the type. setIsoParam stores type, range and colours, then layoutHandles
 * turns the values into handle and band rectangles. paintBar fills those bands over the palette,
 * and paintLabels writes the handle values above and the band averages below. The type steers
 * every stage, so a new type needs a case in each of the switches and in showsHandles.
 */
#include "UI/ImageAnalyse/IsoDoubleSlider.h"

#include "UI/ImageAnalyse/ImageDoubleSlider.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

const int kIsoSliderWidth = 826;
// Both numbers are text baselines, not top edges, because drawText with a point places the
// baseline there.
const int kValueBaseline = 15;
const int kAverageBaseline = 57;

// The type tells which part of the bar is coloured: above the high handle, below the low one,
// between the two, or outside both. It reaches setIsoParam as a plain int, so these values have to
// agree with what callers pass.
enum IsoType { IsoNone = 0, IsoHigh = 1, IsoLow = 2, IsoMiddle = 3, IsoBothEnds = 4 };

} // namespace

IsoDoubleSlider::IsoDoubleSlider(QWidget* parent)
    : DoubleSlider(parent, QStringLiteral("IsoDoubleSlider"), kIsoSliderWidth, "IMAGE_ANALYSE_ISOTHERM_SLIDER")
{
    // The base constructor cannot reach this class's layoutHandles, so the first layout is made
    // here from the geometry's starting values.
    layoutHandles(m_geometry.lowValue(), m_geometry.highValue());
}

// Used for measuring as well as painting the averages; with two different fonts the centred labels
// would shift.
QFont IsoDoubleSlider::averageFont()
{
    return DoubleSliderGeometry::labelFont(10);
}

// Adapts the values and colours to the type. A one-handle type ignores the caller's value for the
// missing handle: IsoHigh over 20 to 100 with high = 80 sets low to 20 and colours 80 to 100.
// Colours made transparent here let the palette show through.
void IsoDoubleSlider::setIsoParam(int type, float minimum, float maximum, float low, float high,
                                  const QColor& lowColour, const QColor& highColour)
{
    m_type = type;
    m_geometry.setRange(minimum, maximum);
    m_lowEndColour = lowColour;
    m_highEndColour = highColour;
    const QColor transparent(0, 0, 0, 0);
    switch (type) {
    case IsoHigh:
        low = minimum;
        m_middleColour = transparent;
        break;
    case IsoLow:
        high = maximum;
        m_middleColour = transparent;
        break;
    case IsoMiddle:
        // The middle band takes the colour passed for the low end, so lowColour has to be read
        // before m_lowEndColour is cleared.
        m_middleColour = lowColour;
        m_lowEndColour = transparent;
        break;
    case IsoBothEnds:
        m_middleColour = transparent;
        break;
    default:
        break;
    }
    m_geometry.setValues(low, high);
    layoutHandles(low, high);
    update();
}

void IsoDoubleSlider::setPaletteImage(const QImage& image)
{
    storePaletteImage(image);
    update();
}

void IsoDoubleSlider::setIsoAvgValue(float average1, float average2)
{
    m_average1 = average1;
    m_average2 = average2;
    // The averages of a drag's last position arrive after its last repaint.
    update();
}

// Computes all rectangles from the values and the current width. The geometry places the handles
// first, because the segments and handle rectangles are read from its positions. Handles and bands
// that a type does not use become empty, so nothing of an earlier type stays behind.
void IsoDoubleSlider::layoutHandles(float low, float high)
{
    // A hidden widget gets its resize event only when shown: take the width as it is now.
    m_geometry.setWidth(width());
    m_wholeBar = m_geometry.wholeBar();
    const QRect empty = DoubleSliderGeometry::emptyRect();
    switch (m_type) {
    case IsoHigh:
        m_geometry.layoutHighOnly(low, high);
        m_lowHandle = empty;
        m_highHandle = DoubleSliderGeometry::handleRect(m_geometry.highX());
        m_leftBand = empty;
        m_middleBand = empty;
        m_rightBand = m_geometry.rightSegment();
        break;
    case IsoLow:
        m_geometry.layoutLowOnly(low, high);
        m_lowHandle = DoubleSliderGeometry::handleRect(m_geometry.lowX());
        m_highHandle = empty;
        m_leftBand = m_geometry.leftSegment();
        m_middleBand = empty;
        m_rightBand = empty;
        break;
    case IsoMiddle:
    case IsoBothEnds:
        m_geometry.layoutPair(low, high);
        m_lowHandle = DoubleSliderGeometry::handleRect(m_geometry.lowX());
        m_highHandle = DoubleSliderGeometry::handleRect(m_geometry.highX());
        m_leftBand = m_type == IsoBothEnds ? m_geometry.leftSegment() : empty;
        m_middleBand = m_type == IsoMiddle ? m_geometry.middleSegment() : empty;
        m_rightBand = m_type == IsoBothEnds ? m_geometry.rightSegment() : empty;
        break;
    // Without a known type just the whole bar is refreshed; handles and bands keep their last
    // rectangles.
    default:
        break;
    }
}

bool IsoDoubleSlider::showsHandles() const
{
    return m_type == IsoHigh || m_type == IsoLow || m_type == IsoMiddle || m_type == IsoBothEnds;
}

void IsoDoubleSlider::paintBar(QPainter& painter)
{
    const QImage& palette = paletteImageToPaint();
    if (palette.isNull())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The quarter turn lays a vertical palette flat: its top edge ends up at the right, the high
    // end of the bar, and its bottom edge at the left.
    painter.drawImage(m_wholeBar, palette.transformed(QTransform().rotate(90), Qt::SmoothTransformation));
    // Ends the smooth scaling hint, so it does not carry over to later drawing with the same
    // painter.
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.fillRect(m_leftBand, m_lowEndColour);
    painter.fillRect(m_middleBand, m_middleColour);
    painter.fillRect(m_rightBand, m_highEndColour);
}

void IsoDoubleSlider::paintLabels(QPainter& painter)
{
    painter.setPen(Qt::white);
    const QFont valueFont = ImageDoubleSlider::labelFont();
    const QFontMetrics valueMetrics(valueFont);
    painter.setFont(valueFont);
    const QString lowText = DoubleSliderGeometry::valueText(temperatureUnit(), lowValue());
    const QString highText = DoubleSliderGeometry::valueText(temperatureUnit(), highValue());
    switch (m_type) {
    case IsoHigh:
        painter.drawText(
            QPoint(m_geometry.singleLabelStart(m_geometry.highX(), valueMetrics.horizontalAdvance(highText)),
                   kValueBaseline),
            highText);
        break;
    case IsoLow:
        painter.drawText(QPoint(m_geometry.singleLabelStart(m_geometry.lowX(), valueMetrics.horizontalAdvance(lowText)),
                                kValueBaseline),
                         lowText);
        break;
    case IsoMiddle:
    case IsoBothEnds: {
        int lowStart = 0;
        int highStart = 0;
        m_geometry.twoLabelStarts(valueMetrics.horizontalAdvance(lowText), valueMetrics.horizontalAdvance(highText),
                                  &lowStart, &highStart);
        painter.drawText(QPoint(lowStart, kValueBaseline), lowText);
        painter.drawText(QPoint(highStart, kValueBaseline), highText);
        break;
    }
    default:
        // Leaves before the averages too, so an unknown type shows no text at all.
        return;
    }
    painter.setFont(averageFont());
    for (const AverageLabel& label : {firstAverageLabel(), secondAverageLabel()}) {
        if (!label.text.isEmpty())
            painter.drawText(QPoint(label.start, kAverageBaseline), label.text);
    }
}

// NaN needs its own test: it compares unequal to everything, kNoAverage included, and would
// otherwise be shown.
bool IsoDoubleSlider::showsAverage(float average) const
{
    return !std::isnan(average) && average != kNoAverage;
}

// Centres the text between the right edge of the high handle and the end of the bar, or puts it
// left of the handle when it does not fit. Taking a handle width of 10, a bar of 826 and a text of
// 60: highX = 600 gives 600 + 108 - 30 + 10 = 688, while highX = 780 leaves too little room and
// gives 720.
IsoDoubleSlider::AverageLabel IsoDoubleSlider::rightBandAverage(float average) const
{
    AverageLabel label;
    if (!showsAverage(average))
        return label;
    label.text = DoubleSliderGeometry::averageText(temperatureUnit(), average);
    const int textWidth = QFontMetrics(averageFont()).horizontalAdvance(label.text);
    const int highX = m_geometry.highX();
    const int bandWidth = m_geometry.width() - highX - DoubleSliderGeometry::kHandleWidth;
    if (highX + DoubleSliderGeometry::kHandleWidth < m_geometry.width() - textWidth)
        label.start = highX + bandWidth / 2 - textWidth / 2 + DoubleSliderGeometry::kHandleWidth;
    else
        label.start = highX - textWidth;
    return label;
}

// The mirror case: centred between the bar's start and the low handle, or right of the handle when
// the text is not narrower than that space. A text of 60 starts at 70 for lowX = 200, but behind
// the handle for lowX = 50.
IsoDoubleSlider::AverageLabel IsoDoubleSlider::leftBandAverage(float average) const
{
    AverageLabel label;
    if (!showsAverage(average))
        return label;
    label.text = DoubleSliderGeometry::averageText(temperatureUnit(), average);
    const int textWidth = QFontMetrics(averageFont()).horizontalAdvance(label.text);
    const int lowX = m_geometry.lowX();
    if (textWidth < lowX)
        label.start = lowX / 2 - textWidth / 2;
    else
        label.start = lowX + DoubleSliderGeometry::kHandleWidth;
    return label;
}

// With both ends coloured, the first average belongs to the upper band and the second to the lower
// one.
IsoDoubleSlider::AverageLabel IsoDoubleSlider::firstAverageLabel() const
{
    switch (m_type) {
    case IsoHigh:
    case IsoBothEnds:
        return rightBandAverage(m_average1);
    case IsoLow:
        return leftBandAverage(m_average1);
    case IsoMiddle: {
        AverageLabel label;
        if (!showsAverage(m_average1))
            return label;
        label.text = DoubleSliderGeometry::averageText(temperatureUnit(), m_average1);
        const int textWidth = QFontMetrics(averageFont()).horizontalAdvance(label.text);
        const int lowX = m_geometry.lowX();
        // Centred between the inner edges of the two handles. With lowX = 200, highX = 500, a
        // handle width of 10 and a text of 60 it starts at 200 + 145 - 30 + 10 = 325. There is no
        // fallback position for a narrow gap.
        label.start = lowX + (m_geometry.highX() - lowX - DoubleSliderGeometry::kHandleWidth) / 2 - textWidth / 2 +
                      DoubleSliderGeometry::kHandleWidth;
        return label;
    }
    default:
        return AverageLabel();
    }
}

// The other types have a single coloured band; they get an empty text here, which paintLabels
// skips.
IsoDoubleSlider::AverageLabel IsoDoubleSlider::secondAverageLabel() const
{
    return m_type == IsoBothEnds ? leftBandAverage(m_average2) : AverageLabel();
}
