/*
 * Maps a vertical position to a hue and back, and paints the strip with its marker. The mouse
 * handlers share the current hue and a pressed flag: a press sets both, and moves count only while
 * the flag is set. The strip is inset by 4 pixels at top and bottom, so both mappings work on 168
 * of the 176 pixels.
 */
#include "UI/ImageAnalyse/IGradientSlider.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace gradientslider {

const int kStripInset = 4;
const int kStripWidth = 16;
const int kStripLeft = 6;

} // namespace gradientslider

IGradientSlider::IGradientSlider(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IGradientSlider"));
    setFixedSize(28, 176);
}

void IGradientSlider::setHue(int hue)
{
    if (hue < 0 || hue >= 360)
        return;
    m_hue = hue;
    update();
}

// With a span of 168, y = 88 gives 84 / 168 * 360 = 180. The bottom edge, y = 172, would give 360
// and is clamped to 359, as are points dragged below it; points above the strip give 0.
int IGradientSlider::hueAt(int y) const
{
    const double span = height() - 2 * gradientslider::kStripInset;
    const int hue = int(double(y - gradientslider::kStripInset) / span * 360.0);
    return std::clamp(hue, 0, 359);
}

// Hue 180 gives 84. The marker is 8 pixels high, so its middle lies at 88, the point hueAt() maps
// back to 180.
int IGradientSlider::markerTop() const
{
    return m_hue * (height() - 2 * gradientslider::kStripInset) / 360;
}

void IGradientSlider::mousePressEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    m_hue = hueAt(event->pos().y());
    m_pressed = 1;
    update();
}

void IGradientSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed != 1)
        return;
    m_hue = hueAt(event->pos().y());
    emit sigHValueChange(m_hue);
    update();
}

void IGradientSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // The release reports the hue at its point, so a plain click is reported too.
    mouseMoveEvent(event);
    // Cleared only after the call above, which ignores events while the flag is not set.
    m_pressed = 0;
}

void IGradientSlider::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    m_strip = QImage(gradientslider::kStripWidth, 360, QImage::Format_RGB32);
    // One row for each hue; drawing scales the 360 rows down to the strip's height.
    for (int row = 0; row < 360; ++row) {
        const QRgb colour = QColor::fromHsv(row, 255, 255).rgb();
        auto* line = reinterpret_cast<QRgb*>(m_strip.scanLine(row));
        std::fill(line, line + gradientslider::kStripWidth, colour);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.drawImage(QRect(gradientslider::kStripLeft, gradientslider::kStripInset, gradientslider::kStripWidth,
                            height() - 2 * gradientslider::kStripInset),
                      m_strip);
    const int top = markerTop();
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(0, top, 28, 8), 7, 7);
    painter.setBrush(QColor::fromHsv(m_hue, 255, 255));
    painter.drawRoundedRect(QRectF(2, top + 2, 24, 4), 2, 2);
}
