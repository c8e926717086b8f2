#include "Common/Measure/TemperatureHistogram.h"

#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/UnitFormat.h"

#include "calorix/common/MeasureValues.h"

#include <algorithm>
#include <cmath>

TemperatureHistogram::TemperatureHistogram(int lowerTenths, int upperTenths)
    : m_lowerTenths(lowerTenths), m_upperTenths(upperTenths)
{
    const qint64 width = qint64(upperTenths) - lowerTenths + 1;
    if (width > 0 && width <= kMaxTenths)
        m_bins.assign(size_t(width), 0);
}

void TemperatureHistogram::add(float temperature)
{
    const float rounded = roundToOneDecimalNumeric(temperature);
    if (std::isnan(rounded))
        return;
    ++m_valuedCount;
    // The key truncates toward zero; only keys inside the range become integers.
    const double key = std::trunc(double(rounded * 10.0f));
    if (m_bins.empty() || key < m_lowerTenths || key > m_upperTenths)
        return;
    ++m_bins[size_t(qint64(key) - m_lowerTenths)];
    ++m_binnedCount;
}

QList<QPointF> TemperatureHistogram::series() const
{
    QList<QPointF> points;
    if (m_valuedCount == 0 || m_bins.empty())
        return points;
    points.reserve(int(m_bins.size()));
    for (size_t bin = 0; bin < m_bins.size(); ++bin) {
        const qint64 pixels = m_bins[bin];
        // Not rounded: a bin of one pixel among thousands must not read as empty, and the shares
        // add up to 100.
        const double share = double(pixels) * 100.0 / double(m_valuedCount);
        points.append(QPointF(calorix::tenthsInDouble(qint64(m_lowerTenths) + qint64(bin)), share));
    }
    return points;
}

QList<QPointF> TemperatureHistogram::groupedSeries(int maxCount) const
{
    QList<QPointF> points;
    if (m_valuedCount == 0 || m_bins.empty())
        return points;
    const int size = int(m_bins.size());
    // The groups start where thinning keeps a point: the first bin, every step-th and the last.
    const int step = size <= maxCount ? 1 : thinningStep(size, maxCount);
    const auto nextStart = [size, step](int start) {
        return start >= size - 1 ? size : std::min((start / step + 1) * step, size - 1);
    };
    for (int start = 0; start < size; start = nextStart(start)) {
        qint64 pixels = 0;
        for (int bin = start; bin < nextStart(start); ++bin)
            pixels += m_bins[size_t(bin)];
        points.append(QPointF(calorix::tenthsInDouble(qint64(m_lowerTenths) + start),
                              double(pixels) * 100.0 / double(m_valuedCount)));
    }
    return points;
}
