/*
 * Paints the saturation-value plane of one hue and turns mouse positions on it into colours. The
 * state comes from setColor or from the user's dragging, which goes through pickAt and also emits
 * the colour. Both end in update, and the next paint rebuilds the plane from the hue and draws the
 * marker on top. The marker's position and the saturation and value are the same fractions from 0
 * to 1, so no conversion stands between them.
 */
#include "UI/ImageAnalyse/IColorSquare.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace colorsquare {

const int kSide = 176;
const double kMarkerRadius = 7.0;

// The fully saturated, full-value colour of a hue (0 to 1), channels 0 to 1.
std::array<double, 3> pureHue(double hue)
{
    // The wrap makes hue 1.0 the same red as hue 0. For 0.25 the sector is 1.5, so index is 1,
    // fraction is 0.5 and the result is {0.5, 1, 0}.
    const double sector = std::fmod(std::max(hue, 0.0), 1.0) * 6.0;
    const int index = int(sector);
    const double fraction = sector - index;
    switch (index) {
    case 0:
        return {1.0, fraction, 0.0};
    case 1:
        return {1.0 - fraction, 1.0, 0.0};
    case 2:
        return {0.0, 1.0, fraction};
    case 3:
        return {0.0, 1.0 - fraction, 1.0};
    case 4:
        return {fraction, 0.0, 1.0};
    default:
        return {1.0, 0.0, 1.0 - fraction};
    }
}

} // namespace colorsquare

IColorSquare::IColorSquare(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("IColorSquare"));
    setFixedSize(colorsquare::kSide, colorsquare::kSide);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

void IColorSquare::setColor(const QColor& color)
{
    const double hue = color.hsvHueF();
    // Qt reports hue -1 for greys, which is no position on the colour circle.
    m_hue = hue < 0.0 ? 0.0 : hue;
    m_saturation = color.hsvSaturationF();
    m_value = color.valueF();
    m_markerX = m_saturation;
    m_markerY = m_value;
    update();
}

QImage IColorSquare::planeImage() const
{
    // HSV to RGB for a fixed hue: each channel is value x (1 - saturation x (1 - pure channel)),
    // so a row (one value) scales one per-column table.
    const int width = std::max(this->width(), 1);
    const int height = std::max(this->height(), 1);
    QImage plane(width, height, QImage::Format_RGB32);
    const std::array<double, 3> pure = colorsquare::pureHue(m_hue);
    std::vector<std::array<double, 3>> columns(size_t(width), std::array<double, 3>{});
    for (int x = 0; x < width; ++x) {
        // Dividing by the width, not by width - 1, matches pickAt: column 88 of 176 shows
        // saturation 0.5, which is what a click there picks.
        const double saturation = double(x) / width;
        for (int channel = 0; channel < 3; ++channel)
            columns[size_t(x)][size_t(channel)] = (1.0 - saturation * (1.0 - pure[size_t(channel)])) * 255.0;
    }
    for (int y = 0; y < height; ++y) {
        const double value = double(y) / height;
        auto* line = reinterpret_cast<QRgb*>(plane.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const std::array<double, 3>& column = columns[size_t(x)];
            line[x] = qRgb(int(column[0] * value + 0.5), int(column[1] * value + 0.5), int(column[2] * value + 0.5));
        }
    }
    return plane;
}

void IColorSquare::pickAt(const QPoint& position)
{
    // A drag keeps sending positions after the pointer leaves the square, so they can be negative
    // or beyond 176; the clamp holds the marker at the edge.
    m_markerX = std::clamp(double(position.x()) / colorsquare::kSide, 0.0, 1.0);
    m_markerY = std::clamp(double(position.y()) / colorsquare::kSide, 0.0, 1.0);
    m_saturation = m_markerX;
    m_value = m_markerY;
    emit sigColorSelected(QColor::fromHsvF(m_hue, m_saturation, m_value, 1.0));
    update();
}

void IColorSquare::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        m_pressed = 1;
}

void IColorSquare::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking also delivers moves with no button held; these must not pick.
    if (m_pressed == 1)
        pickAt(event->pos());
}

void IColorSquare::mouseReleaseEvent(QMouseEvent* event)
{
    // A plain click picks the colour at its release.
    if (m_pressed == 1)
        pickAt(event->pos());
    m_pressed = 0;
}

void IColorSquare::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    m_plane = planeImage();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(rect(), m_plane);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(m_value > 0.5 ? Qt::black : Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QPointF(m_markerX * width(), m_markerY * height()), colorsquare::kMarkerRadius,
                        colorsquare::kMarkerRadius);
}
