// The chart series of an object (line profile and histogram) and the picture with spot marks.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/Measure/TemperatureHistogram.h"
#include "Common/PictureModel/SpotMarks.h"
#include "Common/UnitFormat.h"

namespace infraredimagecharts {

// The reduced series' sizes.
constexpr int kProfilePoints = 60;
constexpr int kHistogramPoints = 50;

} // namespace infraredimagecharts

bool InfraredImage::getDiagram(qint64 id, bool all, QList<QPointF>& points)
{
    const Analyser_T analyser = analyserCopy(id);
    if (m_openState != kOpen || analyser.analyserType != StoredKindLine)
        return false;
    QList<AnalysePointTemp> pixels;
    const bool hasPixels = forEachObjectPixel(analyser, [&pixels](const QPoint& pixel, float temperature) {
        pixels.append(AnalysePointTemp{pixel, temperature});
    });
    if (!hasPixels)
        return false;
    QList<AnalysePointTemp> kept;
    if (all)
        kept = pixels;
    else
        thinDiagramPoints(pixels, &kept, infraredimagecharts::kProfilePoints, calorix::fromTenths(analyser.maxTenths),
                          calorix::fromTenths(analyser.minTenths));
    {
        std::lock_guard<std::mutex> lock(m_measureMutex);
        m_diagramPoints = kept;
    }
    for (int index = 0; index < kept.size(); ++index)
        points.append(QPointF(index, double(roundToOneDecimal(kept.at(index).temperature))));
    return true;
}

bool InfraredImage::histogramPoints(qint64 id, QList<QPointF>& points,
                                    const std::function<bool(const TemperatureHistogram&)>& take) const
{
    const Analyser_T analyser = analyserCopy(id);
    TemperatureHistogram histogram(analyser.minTenths, analyser.maxTenths);
    if (!forEachObjectPixel(analyser, [&histogram](const QPoint&, float temperature) { histogram.add(temperature); }))
        return false;
    const qint64 valuedCount = histogram.valuedCount();
    if (valuedCount == 0)
        return false;
    if (valuedCount == 1) {
        points.append(QPointF(calorix::tenthsInDouble(analyser.maxTenths), 100.0));
        return true;
    }
    // A stored range that holds none of the pixels (not measured yet) makes no histogram; a uniform
    // object, at 0.0 degrees too, makes one bar.
    if (histogram.binnedCount() == 0)
        return false;
    return take(histogram);
}

bool InfraredImage::getHistogram(qint64 id, bool all, QList<QPointF>& points) const
{
    // The reduced bars group the tenths as the report's chart does, so every pixel is shown.
    if (!all)
        return getHistogramCurve(id, infraredimagecharts::kHistogramPoints, points);
    return histogramPoints(id, points, [&](const TemperatureHistogram& histogram) {
        const QList<QPointF> series = histogram.series();
        if (series.isEmpty())
            return false;
        points = series;
        return true;
    });
}

bool InfraredImage::getHistogramCurve(qint64 id, int maxPoints, QList<QPointF>& points) const
{
    return histogramPoints(id, points, [&](const TemperatureHistogram& histogram) {
        const QList<QPointF> curve = histogram.groupedSeries(maxPoints);
        if (curve.isEmpty())
            return false;
        points = curve;
        return true;
    });
}

QImage InfraredImage::getMarkedIrImage(const QImage& picture) const
{
    QImage marked = picture.isNull() ? getIrImage() : picture.copy();
    // Painters cannot draw on indexed or one-bit pictures; those are marked in full colour.
    const QImage::Format format = marked.format();
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono || format == QImage::Format_MonoLSB)
        marked = marked.convertToFormat(QImage::Format_ARGB32);
    drawSpotMarks(&marked, spotMarkMode(), m_measureTempParam.maxPosition, m_measureTempParam.minPosition);
    return marked;
}
