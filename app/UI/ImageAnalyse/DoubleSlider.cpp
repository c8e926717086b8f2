/*
 * Handles input and painting for a slider with a low and a high handle, leaving layout and drawing
 * of the parts to the derived class. Keys and mouse moves both end in dragBy, which asks
 * m_geometry for new values, lets layoutHandles place the handles and then emits the result.
 * m_drag and m_lastPosition carry a mouse drag from press to release.
 */
#include "UI/ImageAnalyse/DoubleSlider.h"

#include "Common/GlobalAttribute.h"
#include "Database/TableCommonSetting.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

DoubleSlider::DoubleSlider(QWidget* parent, const QString& objectName, int width, const char* accessibleNameKey)
    : QWidget(parent)
{
    DoubleSliderGeometry::setUpSlider(this, objectName, width, accessibleNameKey);
    m_handlePicture = QPixmap(DoubleSliderGeometry::handlePicturePath());
    m_temperatureUnit = TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt();
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this, &DoubleSlider::onUpdateTemperUnit);
}

void DoubleSlider::onUpdateTemperUnit(int index)
{
    m_temperatureUnit = index;
    update();
}

void DoubleSlider::storePaletteImage(const QImage& image)
{
    // Does not repaint by itself; the new image shows at the next paint.
    m_paletteImage = image;
}

const QImage& DoubleSlider::paletteImageToPaint() const
{
    return m_paletteImage;
}

void DoubleSlider::dragBy(int drag, int dx)
{
    float low = 0.0f;
    float high = 0.0f;
    m_geometry.draggedValues(drag, dx, &low, &high);
    layoutHandles(low, high);
    // Sends what the geometry holds after the layout, not low and high, because layoutHandles may
    // not take the proposed values.
    emit sglUpdateSliderValue(m_geometry.lowValue(), m_geometry.highValue());
}

void DoubleSlider::keyPressEvent(QKeyEvent* event)
{
    int dx = 0;
    int drag = DoubleSliderGeometry::keyDrag(event->key(), event->modifiers(), &dx);
    // A key meant for a hidden handle goes to the other one. If both are empty, the check below
    // finds an empty handle and passes the key to the base class.
    if (drag == DoubleSliderGeometry::DragLow && m_lowHandle.isEmpty())
        drag = DoubleSliderGeometry::DragHigh;
    else if (drag == DoubleSliderGeometry::DragHigh && m_highHandle.isEmpty())
        drag = DoubleSliderGeometry::DragLow;
    const QRect& handle = drag == DoubleSliderGeometry::DragLow ? m_lowHandle : m_highHandle;
    if (drag == DoubleSliderGeometry::DragNone || handle.isEmpty() || !m_geometry.hasPositions()) {
        QWidget::keyPressEvent(event);
        return;
    }
    dragBy(drag, dx);
    update();
}

void DoubleSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_lastPosition = event->pos();
    const int drag = DoubleSliderGeometry::dragAt(event->pos(), m_lowHandle, m_highHandle, dragBand());
    if (drag != DoubleSliderGeometry::DragNone)
        m_drag = drag;
    notePress();
}

void DoubleSlider::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    m_lastPosition = QPoint();
    m_drag = DoubleSliderGeometry::DragNone;
    setCursor(Qt::ArrowCursor);
    noteRelease();
}

void DoubleSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    // Outside the active area neither the values nor m_lastPosition change, so a drag catches up
    // on return: last at x = 50 and back at 80, it moves by 30.
    if (DoubleSliderGeometry::isActiveArea(position, *this)) {
        if (m_drag == DoubleSliderGeometry::DragNone) {
            setCursor(DoubleSliderGeometry::cursorAt(position, m_lowHandle, m_highHandle, dragBand()));
            hoverAt(position.x());
        } else if (m_geometry.hasPositions()) {
            dragBy(m_drag, position.x() - m_lastPosition.x());
            // Each move is measured from the previous one; without this update the same distance
            // would be added again and again.
            m_lastPosition = position;
        }
    }
    update();
}

void DoubleSlider::resizeEvent(QResizeEvent* event)
{
    // Places the handles again for the same values at the new width. It bypasses dragBy, so a
    // resize emits no signal from here.
    layoutHandles(m_geometry.lowValue(), m_geometry.highValue());
    QWidget::resizeEvent(event);
}

void DoubleSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintBar(painter);
    // A handle the slider does not show is empty, and draws nothing.
    for (const QRect& handle : {m_lowHandle, m_highHandle}) {
        if (showsHandles() && !handle.isEmpty())
            painter.drawPixmap(handle, m_handlePicture);
    }
    paintLabels(painter);
    paintOverlay(painter);
    DoubleSliderGeometry::paintFocusFrame(painter, *this);
}
