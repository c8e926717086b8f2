/*
 * Turns histogram points into bars in the display unit, finds the range those bars cover, and
 * picks round axis steps with the decimals to print them. spanOf reads what barsOf returns, while
 * niceStep and decimalsOf work on plain numbers.
 */
#include "UI/Common/HistogramBars.h"

#include "UI/Common/ChartAppearance.h"

#include <algorithm>
#include <cmath>

namespace histogrambars {

QVector<Bar> barsOf(const QList<QPointF>& points, int tempUnit)
{
    QVector<Bar> bars;
    bars.reserve(points.size());
    for (int index = 0; index < points.size(); ++index) {
        const QPointF& point = points.at(index);
        const double nextCelsius = index + 1 < points.size() ? points.at(index + 1).x() : 0.0;
        // Without the comparison, a repeated or falling temperature would give a bar of zero or
        // negative width.
        const double endCelsius =
            index + 1 < points.size() && nextCelsius > point.x() ? nextCelsius : point.x() + kBinCelsius;
        Bar bar;
        bar.lowTemperature = chartappearance::toDisplayUnit(tempUnit, float(point.x()));
        bar.highTemperature = chartappearance::toDisplayUnit(tempUnit, float(endCelsius));
        bar.share = std::isnan(point.y()) ? 0.0 : point.y();
        bars.append(bar);
    }
    return bars;
}

Span spanOf(const QVector<Bar>& bars)
{
    if (bars.isEmpty())
        return {};
    Span span{bars.first().lowTemperature, bars.first().highTemperature};
    for (const Bar& bar : bars) {
        span.low = std::min(span.low, bar.lowTemperature);
        span.high = std::max(span.high, bar.highTemperature);
    }
    return span;
}

QColor barColour()
{
    return QColor(32, 159, 223);
}

double niceStep(double raw)
{
    // The negated test also catches NaN, which log10 would otherwise pass on.
    if (!(raw > 0.0) || !std::isfinite(raw))
        return 1.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        // For raw 0.7 the magnitude is 0.1; 0.1 to 0.5 are too small, so factor 10 gives 1. The
        // tolerance stops rounding noise from skipping a step.
        if (factor * magnitude >= raw * (1.0 - 1e-9))
            return factor * magnitude;
    }
    return 10.0 * magnitude;
}

int decimalsOf(double step)
{
    // 0.25 gives 0.25, 2.5, then 25, so 2 decimals.
    for (int decimals = 0; decimals < 4; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            return decimals;
    }
    return 4;
}

} // namespace histogrambars
