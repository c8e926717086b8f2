#include "Common/Measure/ChartSeriesHelpers.h"

#include "Common/UnitFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

int thinningStep(int size, int maxCount)
{
    for (int step = 2; step < size; ++step) {
        if (size / step <= maxCount - 2)
            return step;
    }
    return 2;
}

namespace chartserieshelpers {

// The shared thinning walk; keepExtra decides, for indices other than the first, last and step
// multiples, whether a point is kept anyway.
template <typename Point, typename KeepExtra>
void thinPoints(const QList<Point>& input, QList<Point>* output, int maxCount, KeepExtra keepExtra)
{
    if (!output)
        return;
    output->clear();
    const int size = input.size();
    if (size <= maxCount || size == 0) {
        *output = input;
        return;
    }
    const int step = thinningStep(size, maxCount);
    output->append(input.at(0));
    for (int index = 1; index < size; ++index) {
        if (index % step == 0 || index == size - 1 || keepExtra(input.at(index)))
            output->append(input.at(index));
    }
}

} // namespace chartserieshelpers

void thinPointList(const QList<QPointF>& input, QList<QPointF>* output, int maxCount)
{
    chartserieshelpers::thinPoints(input, output, maxCount, [](const QPointF&) { return false; });
}

void thinDiagramPoints(const QList<AnalysePointTemp>& input, QList<AnalysePointTemp>* output, int maxCount,
                       float maxTemp, float minTemp)
{
    const int maxTenths = int(maxTemp * 10.0f);
    const int minTenths = int(minTemp * 10.0f);
    chartserieshelpers::thinPoints(input, output, maxCount, [maxTenths, minTenths](const AnalysePointTemp& point) {
        // A pixel without a value is no extreme (and a NaN must never become an integer).
        if (std::isnan(point.temperature))
            return false;
        const int tenths = int(roundToOneDecimal(point.temperature) * 10.0f);
        return tenths >= maxTenths || tenths <= minTenths;
    });
}

float expandUpperBound(float value)
{
    // A range nobody set bounds nothing.
    if (value == kUnsetRangeMaximum)
        return std::numeric_limits<float>::infinity();
    const float sum = value + 2.0f;
    const double product = double(value) * (value > 0.0f ? 1.02 : 0.98);
    return float(std::max(double(sum), product));
}

float expandLowerBound(float value)
{
    if (value == kUnsetRangeMinimum)
        return -std::numeric_limits<float>::infinity();
    const float sum = value - 2.0f;
    const double product = double(value) * (value > 0.0f ? 0.98 : 1.02);
    return float(std::min(double(sum), product));
}
