/*
 * Paints a two-handle temperature slider and keeps its cached rectangles in step with the handle
 * positions. The value setters store into m_geometry, call layoutHandles to refresh the
 * rectangles, then ask for a repaint; the paint methods work from those stored results. Hover
 * state is separate: hoverAt and leaveEvent change it, and paintOverlay draws from it. Any new way
 * of changing the values needs the same store, layout, update order, or the drawing shows old
 * positions.
 */
#include "UI/ImageAnalyse/ImageDoubleSlider.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

const int kSliderWidth = 731;
const int kLabelBaseline = 15;
const int kHoverLineTop = 17;
const int kHoverLineBottom = 42;

} // namespace

ImageDoubleSlider::ImageDoubleSlider(QWidget* parent)
    : DoubleSlider(parent, QStringLiteral("ImageDoubleSlider"), kSliderWidth, "IMAGE_ANALYSE_MAPPING_SLIDER")
{
    // Needed in this constructor: while the base constructor runs, a virtual call cannot reach
    // this class's layoutHandles, so the three segments would stay empty.
    layoutHandles(m_geometry.lowValue(), m_geometry.highValue());
    // Ordered from the low end to the high end. paintBar takes first() and last() for the outer
    // segments, so the list must never be empty.
    m_fallbackColours = {QColor(5, 0, 35), QColor(118, 1, 134), QColor(255, 0, 0), QColor(255, 255, 0),
                         QColor(255, 254, 199)};
}

QFont ImageDoubleSlider::labelFont()
{
    return DoubleSliderGeometry::labelFont(12);
}

void ImageDoubleSlider::setSliderRange(float minimum, float maximum)
{
    m_showsValues = true;
    m_geometry.setRange(minimum, maximum);
    m_geometry.setValues(minimum, maximum);
    layoutHandles(minimum, maximum);
    update();
}

// Each value is bounded on its outer side only: with a range of 10 to 50, (5, 60) is stored as
// (10, 50) and (20, 60) as (20, 50). Keeping low at or below high is up to the caller.
void ImageDoubleSlider::setSliderValue(float low, float high)
{
    // fmax and fmin give the range end for a NaN value.
    const float storedLow = std::fmax(low, m_geometry.minimum());
    const float storedHigh = std::fmin(high, m_geometry.maximum());
    m_showsValues = true;
    m_geometry.setValues(storedLow, storedHigh);
    layoutHandles(storedLow, storedHigh);
    update();
}

void ImageDoubleSlider::setPaletteImage(const QImage& image, const QColor& lowEndColour, const QColor& highEndColour)
{
    m_lowEndColour = lowEndColour;
    m_highEndColour = highEndColour;
    storePaletteImage(image);
    update();
}

// The range is kept, so the handles have ends to go to. The flag silences the labels and the hover
// text, while the hover line is still drawn.
void ImageDoubleSlider::clearValues()
{
    m_showsValues = false;
    m_geometry.setValues(m_geometry.minimum(), m_geometry.maximum());
    layoutHandles(m_geometry.minimum(), m_geometry.maximum());
    update();
}

void ImageDoubleSlider::layoutHandles(float low, float high)
{
    // A hidden widget gets its resize event only when shown: take the width as it is now.
    m_geometry.setWidth(width());
    // Must run before the reads below, which copy the positions it works out.
    m_geometry.layoutPair(low, high);
    m_lowHandle = DoubleSliderGeometry::handleRect(m_geometry.lowX());
    m_highHandle = DoubleSliderGeometry::handleRect(m_geometry.highX());
    m_leftSegment = m_geometry.leftSegment();
    m_middleSegment = m_geometry.middleSegment();
    m_rightSegment = m_geometry.rightSegment();
}

void ImageDoubleSlider::hoverAt(int x)
{
    const int lowX = m_geometry.lowX();
    const int highX = m_geometry.highX();
    // Both bounds are exclusive: with lowX at 100, x = 100 still counts as bar and 101 is the
    // first pixel on the handle. Over a handle m_hoverX keeps its last value.
    const bool onLow = lowX < x && x < lowX + DoubleSliderGeometry::kHandleWidth;
    const bool onHigh = highX < x && x < highX + DoubleSliderGeometry::kHandleWidth;
    m_isHovering = !onLow && !onHigh;
    if (m_isHovering)
        m_hoverX = x;
}

void ImageDoubleSlider::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QWidget::leaveEvent(event);
}

void ImageDoubleSlider::paintBar(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    const QImage& palette = paletteImageToPaint();
    if (!palette.isNull()) {
        painter.fillRect(m_leftSegment, m_lowEndColour);
        // Save and restore keep the smoothing hint to this one image, which is stretched to the
        // middle segment.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A quarter turn clockwise brings the bar's first row (the hot end) to the right.
        painter.drawImage(m_middleSegment, palette.transformed(QTransform().rotate(90), Qt::SmoothTransformation));
        painter.restore();
        painter.fillRect(m_rightSegment, m_highEndColour);
        return;
    }
    painter.fillRect(m_leftSegment, m_fallbackColours.first());
    QLinearGradient gradient(m_middleSegment.topLeft(), m_middleSegment.topRight());
    const int count = m_fallbackColours.size();
    // Spreads the colours evenly: five of them land at 0, 0.25, 0.5, 0.75 and 1. The count test
    // avoids a division by zero for a single colour.
    for (int index = 0; index < count; ++index)
        gradient.setColorAt(count > 1 ? double(index) / (count - 1) : 0.0, m_fallbackColours.at(index));
    painter.fillRect(m_middleSegment, gradient);
    painter.fillRect(m_rightSegment, m_fallbackColours.last());
}

void ImageDoubleSlider::labelStarts(int* lowStart, int* highStart) const
{
    // Measured with the same font and texts that paintLabels draws; if one changes, the other must
    // follow or the labels sit wrongly.
    const QFontMetrics metrics(labelFont());
    const int lowWidth = metrics.horizontalAdvance(DoubleSliderGeometry::valueText(temperatureUnit(), lowValue()));
    const int highWidth = metrics.horizontalAdvance(DoubleSliderGeometry::valueText(temperatureUnit(), highValue()));
    m_geometry.twoLabelStarts(lowWidth, highWidth, lowStart, highStart);
}

void ImageDoubleSlider::paintLabels(QPainter& painter)
{
    if (!m_showsValues)
        return;
    painter.setPen(Qt::white);
    painter.setFont(labelFont());
    int lowStart = 0;
    int highStart = 0;
    labelStarts(&lowStart, &highStart);
    painter.drawText(QPoint(lowStart, kLabelBaseline), DoubleSliderGeometry::valueText(temperatureUnit(), lowValue()));
    painter.drawText(QPoint(highStart, kLabelBaseline),
                     DoubleSliderGeometry::valueText(temperatureUnit(), highValue()));
}

void ImageDoubleSlider::paintOverlay(QPainter& painter)
{
    if (!m_isHovering)
        return;
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int barEnd = width() - DoubleSliderGeometry::kHandleCentre;
    // The 0 that a release leaves in m_hoverX fails this test, so no line appears until the mouse
    // moves over the bar again.
    if (DoubleSliderGeometry::kHandleCentre < m_hoverX && m_hoverX < barEnd)
        painter.drawLine(m_hoverX, kHoverLineTop, m_hoverX, kHoverLineBottom);
    if (!m_geometry.hasPositions() || !m_showsValues)
        return;
    const QString text = DoubleSliderGeometry::valueText(temperatureUnit(), m_geometry.valueAt(m_hoverX));
    painter.setFont(labelFont());
    int start = 0;
    // A false result means the text is not drawn, and start is then not used.
    if (m_geometry.hoverTextStart(m_hoverX, QFontMetrics(painter.font()).horizontalAdvance(text), &start))
        painter.drawText(QPoint(start, kLabelBaseline), text);
}
