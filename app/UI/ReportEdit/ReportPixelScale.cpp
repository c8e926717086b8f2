#include "UI/ReportEdit/ReportPixelScale.h"

namespace ReportPixelScale {

namespace {
// Far above the error of a division by the factor, far below a pixel.
constexpr double kNudge = 1e-4;
} // namespace

double factor(float zoom)
{
    const float d = zoom * 1.3333334f;
    return double(d);
}

int toPixels(double points, double d)
{
    return int(points * d + kNudge);
}

QRect toPixels(const QRectF& points, double d)
{
    return QRect(toPixels(points.x(), d), toPixels(points.y(), d), toPixels(points.width(), d),
                 toPixels(points.height(), d));
}

int layoutPixels(double points, double d)
{
    return int(points * d);
}

QRectF toPoints(const QRect& pixels, double d)
{
    return QRectF(pixels.x() / d, pixels.y() / d, pixels.width() / d, pixels.height() / d);
}

} // namespace ReportPixelScale
