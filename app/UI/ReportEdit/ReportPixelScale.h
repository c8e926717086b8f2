#pragma once

#include <QRect>
#include <QRectF>

// Conversions between page points and canvas pixels at a zoom. The factor is formed in single
// precision and then used in double precision, so every widget of a page gets the same pixels.
namespace ReportPixelScale {

// Pixels per point at the zoom.
double factor(float zoom);

// Points to pixels for element geometry: truncated after a tiny nudge, so a product that is a whole
// number up to rounding noise stays that number and pixels -> points -> pixels is exact.
int toPixels(double points, double d);
QRect toPixels(const QRectF& points, double d);

// Points to pixels for the fixed page layout (margins, logo, header and footer bands): truncated.
int layoutPixels(double points, double d);

// Pixels to points: divided, never rounded.
QRectF toPoints(const QRect& pixels, double d);

} // namespace ReportPixelScale
