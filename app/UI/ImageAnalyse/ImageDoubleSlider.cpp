#include "UI/ImageAnalyse/ImageDoubleSlider.h"

#include "Common/GlobalAttribute.h"
#include "Database/TableCommonSetting.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace {

const int kSliderWidth = 731;
const int kLabelBaseline = 15;
const int kHoverLineTop = 17;
const int kHoverLineBottom = 42;

} // namespace

ImageDoubleSlider::ImageDoubleSlider(QWidget* parent) : QWidget(parent)
{
    DoubleSliderGeometry::setUpSlider(this, QStringLiteral("ImageDoubleSlider"), kSliderWidth,
                                      "IMAGE_ANALYSE_MAPPING_SLIDER");
    layoutHandles(m_geometry.lowValue(), m_geometry.highValue());
    m_fallbackColours = {QColor(5, 0, 35), QColor(118, 1, 134), QColor(255, 0, 0), QColor(255, 255, 0),
                         QColor(255, 254, 199)};
    m_handlePicture = QPixmap(DoubleSliderGeometry::handlePicturePath());
    m_temperatureUnit = TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt();
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &ImageDoubleSlider::onUpdateTemperUnit);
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
    {
        QMutexLocker locker(&m_paletteMutex);
        m_paletteImage = image.copy();
    }
    update();
}

void ImageDoubleSlider::clearValues()
{
    m_showsValues = false;
    m_geometry.setValues(m_geometry.minimum(), m_geometry.maximum());
    layoutHandles(m_geometry.minimum(), m_geometry.maximum());
    update();
}

void ImageDoubleSlider::onUpdateTemperUnit(int index)
{
    m_temperatureUnit = index;
    update();
}

void ImageDoubleSlider::layoutHandles(float low, float high)
{
    // A hidden widget gets its resize event only when shown: take the width as it is now.
    m_geometry.setWidth(width());
    m_geometry.layoutPair(low, high);
    m_lowHandle = DoubleSliderGeometry::handleRect(m_geometry.lowX());
    m_highHandle = DoubleSliderGeometry::handleRect(m_geometry.highX());
    m_leftSegment = m_geometry.leftSegment();
    m_middleSegment = m_geometry.middleSegment();
    m_rightSegment = m_geometry.rightSegment();
}

void ImageDoubleSlider::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    const int drag = DoubleSliderGeometry::keyDrag(event->key(), event->modifiers(), &dx);
    if (drag == DoubleSliderGeometry::DragNone || !m_geometry.hasPositions()) {
        QWidget::keyPressEvent(event);
        return;
    }
    float low = 0.0f;
    float high = 0.0f;
    m_geometry.draggedValues(drag, dx, &low, &high);
    layoutHandles(low, high);
    emit sglUpdateSliderValue(m_geometry.lowValue(), m_geometry.highValue());
    update();
}

void ImageDoubleSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_lastPosition = event->pos();
    const int drag = DoubleSliderGeometry::dragAt(event->pos(), m_lowHandle, m_highHandle, m_middleSegment);
    if (drag != DoubleSliderGeometry::DragNone)
        m_drag = drag;
    m_isHovering = false;
}

void ImageDoubleSlider::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    m_lastPosition = QPoint();
    m_currentPosition = QPoint();
    m_drag = DoubleSliderGeometry::DragNone;
    setCursor(Qt::ArrowCursor);
    m_hoverX = 0;
}

void ImageDoubleSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_currentPosition = event->pos();
    const int x = m_currentPosition.x();
    if (DoubleSliderGeometry::isActiveArea(m_currentPosition, *this)) {
        if (m_drag == DoubleSliderGeometry::DragNone) {
            setCursor(DoubleSliderGeometry::cursorAt(m_currentPosition, m_lowHandle, m_highHandle, m_middleSegment));
            const int lowX = m_geometry.lowX();
            const int highX = m_geometry.highX();
            const bool onLow = lowX < x && x < lowX + DoubleSliderGeometry::kHandleWidth;
            const bool onHigh = highX < x && x < highX + DoubleSliderGeometry::kHandleWidth;
            m_isHovering = !onLow && !onHigh;
            if (m_isHovering)
                m_hoverX = x;
        } else if (m_geometry.hasPositions()) {
            float low = 0.0f;
            float high = 0.0f;
            m_geometry.draggedValues(m_drag, x - m_lastPosition.x(), &low, &high);
            layoutHandles(low, high);
            emit sglUpdateSliderValue(m_geometry.lowValue(), m_geometry.highValue());
            m_lastPosition = m_currentPosition;
        }
    }
    update();
}

void ImageDoubleSlider::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QWidget::leaveEvent(event);
}

void ImageDoubleSlider::resizeEvent(QResizeEvent* event)
{
    layoutHandles(m_geometry.lowValue(), m_geometry.highValue());
    QWidget::resizeEvent(event);
}

void ImageDoubleSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintBar(painter);
    painter.drawPixmap(m_lowHandle, m_handlePicture);
    painter.drawPixmap(m_highHandle, m_handlePicture);
    paintLabels(painter);
    if (m_isHovering)
        paintHover(painter);
    DoubleSliderGeometry::paintFocusFrame(painter, *this);
}

void ImageDoubleSlider::paintBar(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    {
        QMutexLocker locker(&m_paletteMutex);
        m_paintImage = m_paletteImage;
    }
    if (!m_paintImage.isNull()) {
        painter.fillRect(m_leftSegment, m_lowEndColour);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A quarter turn clockwise brings the bar's first row (the hot end) to the right.
        painter.drawImage(m_middleSegment, m_paintImage.transformed(QTransform().rotate(90), Qt::SmoothTransformation));
        painter.restore();
        painter.fillRect(m_rightSegment, m_highEndColour);
        return;
    }
    painter.fillRect(m_leftSegment, m_fallbackColours.first());
    QLinearGradient gradient(m_middleSegment.topLeft(), m_middleSegment.topRight());
    const int count = m_fallbackColours.size();
    for (int index = 0; index < count; ++index)
        gradient.setColorAt(count > 1 ? double(index) / (count - 1) : 0.0, m_fallbackColours.at(index));
    painter.fillRect(m_middleSegment, gradient);
    painter.fillRect(m_rightSegment, m_fallbackColours.last());
}

void ImageDoubleSlider::labelStarts(int* lowStart, int* highStart) const
{
    const QFontMetrics metrics(labelFont());
    const int lowWidth = metrics.horizontalAdvance(DoubleSliderGeometry::valueText(m_temperatureUnit, lowValue()));
    const int highWidth = metrics.horizontalAdvance(DoubleSliderGeometry::valueText(m_temperatureUnit, highValue()));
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
    painter.drawText(QPoint(lowStart, kLabelBaseline), DoubleSliderGeometry::valueText(m_temperatureUnit, lowValue()));
    painter.drawText(QPoint(highStart, kLabelBaseline),
                     DoubleSliderGeometry::valueText(m_temperatureUnit, highValue()));
}

void ImageDoubleSlider::paintHover(QPainter& painter)
{
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int barEnd = width() - DoubleSliderGeometry::kHandleCentre;
    if (DoubleSliderGeometry::kHandleCentre < m_hoverX && m_hoverX < barEnd)
        painter.drawLine(m_hoverX, kHoverLineTop, m_hoverX, kHoverLineBottom);
    if (!m_geometry.hasPositions() || !m_showsValues)
        return;
    const QString text = DoubleSliderGeometry::valueText(m_temperatureUnit, m_geometry.valueAt(m_hoverX));
    painter.setFont(labelFont());
    int start = 0;
    if (m_geometry.hoverTextStart(m_hoverX, QFontMetrics(painter.font()).horizontalAdvance(text), &start))
        painter.drawText(QPoint(start, kLabelBaseline), text);
}
