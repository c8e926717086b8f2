#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QVector>

// Where the bars of an object's histogram stand, for every chart that draws them (the picture page's
// panel, the exported panel and the report): a point of the reduced histogram holds the pixels of
// its own tenth of a degree and of those up to the next point, so its bar spans from its temperature
// to the next point's; the last point's bar spans its own tenth. No shared state: any thread.
namespace histogrambars {

// The width of one histogram bin, degrees Celsius.
constexpr double kBinCelsius = 0.1;

struct Bar {
    // The bar's edges in the display unit, lower first.
    double lowTemperature = 0.0;
    double highTemperature = 0.0;
    // Percent of the object's pixels; 0 for a point without a value (NaN).
    double share = 0.0;
};

struct Span {
    double low = 0.0;
    double high = 0.0;
};

// One bar per point (x degrees Celsius, y percent), in the points' order, in tempUnit (1 Kelvin,
// 2 Fahrenheit, any other value Celsius). A point followed by one that is not warmer spans one bin.
QVector<Bar> barsOf(const QList<QPointF>& points, int tempUnit);
// From the lowest bar edge to the highest; 0..0 without bars.
Span spanOf(const QVector<Bar>& bars);
// The bars' fill.
QColor barColour();

// The smallest step of 1, 2, 2.5 or 5 times a power of ten that is at least raw (1 for a raw that is
// not a positive number): axis labels at its multiples read as round numbers.
double niceStep(double raw);
// The decimals that write every multiple of step exactly (at most 4).
int decimalsOf(double step);

} // namespace histogrambars
