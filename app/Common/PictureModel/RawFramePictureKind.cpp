// The measures of the kinds that convert their raw frame: a pixel, a shape, its pixels and the
// whole picture.
#include "Common/PictureModel/RawFramePictureKind.h"

#include "Common/Measure/PictureStatistics.h"
#include "Common/Measure/ShapeStatistics.h"
#include "Common/PictureModel/RawTemperatureTable.h"

#include <limits>

namespace rawframekind {

constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

} // namespace rawframekind

float RawFramePictureKind::pointTemperature(qint64 index, const Analyser_T& analyser) const
{
    const qint64 pixelCount = qint64(parameters().base.width) * parameters().base.height;
    // Returns NaN for a frame shorter than the picture, which keeps the read below inside the
    // buffer. The index itself is not checked, so it must lie within width times height.
    if (y16().count() < pixelCount)
        return rawframekind::kNoValue;
    // Raw values are stored signed but looked up unsigned: a stored -1 goes in as 65535.
    return picture().getY16Temperature(quint16(y16().data()[index]), analyser);
}

bool RawFramePictureKind::measureShape(const AnalyseParam& shape, const MeasureValues& values,
                                       IMAGE_MEASURE_TEMP_PARAM* measured) const
{
    const uint frameWidth = uint(parameters().base.width);
    const uint frameHeight = uint(parameters().base.height);
    ShapeRawStats statistics = seededStatistics<ShapeRawStats>(*measured);
    // The length check comes first so that the shape scan cannot run past the frame.
    // takeStatistics is reached only once the scan has succeeded and a conversion exists.
    return y16().count() >= qint64(frameWidth) * frameHeight &&
           calcShapeRawStats(y16().data(), &frameWidth, &frameHeight, &shape, &statistics) &&
           pictureRawConversion(&values,
                                [&](const RawConversion& convert) { takeStatistics(statistics, convert, measured); });
}

bool RawFramePictureKind::visitSpans(const std::vector<PixelSpan>& spans, const MeasureValues& values,
                                     const PixelVisitor& visit) const
{
    const int width = parameters().base.width;
    if (y16().count() < qint64(width) * parameters().base.height)
        return false;
    const qint16* raw = y16().data();
    const bool converted = pictureRawConversion(&values, [&](const RawConversion& convert) {
        // The table keeps only a reference to convert, so it is built inside the callback and must
        // not outlive it.
        RawTemperatureTable table(convert);
        visitEachPixel(spans, width, visit, [&](qint64 index) { return table(raw[index]); });
    });
    // Without a conversion the pixels are still visited, with NaN, and the result is true. False
    // is kept for a frame that is too short.
    if (!converted)
        visitEachPixel(spans, width, visit, [](qint64) { return rawframekind::kNoValue; });
    return true;
}

bool RawFramePictureKind::calcRawStatistics(int border, int trim, IMAGE_MEASURE_TEMP_PARAM* result) const
{
    const int width = parameters().base.width;
    const int height = parameters().base.height;
    if (width <= 0 || height <= 0 || y16().count() < qint64(width) * height)
        return false;
    const RawScanStatistics raw =
        scanRawStatistics(y16().data(), width, height, statisticsScanArea(width, height, border, trim));
    IMAGE_MEASURE_TEMP_PARAM statistics;
    statistics.maxPosition = raw.maxPosition;
    statistics.minPosition = raw.minPosition;
    // NaN is set beforehand because the callback may not run, or may find no scanned pixels. The
    // positions come from the raw scan and need no conversion.
    statistics.maxTemperature = statistics.minTemperature = rawframekind::kNoValue;
    statistics.avgTemperature = statistics.centerTemperature = rawframekind::kNoValue;
    pictureRawConversion(nullptr, [&](const RawConversion& convert) {
        if (raw.count > 0) {
            statistics.maxTemperature = convert(raw.max);
            statistics.minTemperature = convert(raw.min);
            statistics.avgTemperature = convert(raw.average);
        }
        // Outside the count test: the centre is converted even when the scan area held no pixels.
        statistics.centerTemperature = convert(raw.centre);
    });
    *result = statistics;
    return true;
}
