// The whole-picture statistics of every kind.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/Measure/PictureStatistics.h"
#include "Common/PictureFiles/PictureFileKind.h"

#include "calorix/common/ModelCatalogue.h"

#include <limits>

namespace infraredimagestatistics {

// Pictures of the border models leave this many pixels out at every edge.
constexpr int kBorderPixels = 10;
// Radiometric JPEG pictures leave this many more out at the bottom and the right.
constexpr int kFileKindTrim = 10;

} // namespace infraredimagestatistics

void InfraredImage::calcTemperatureStatistics()
{
    const QByteArray model = m_parameters.base.deviceTypeName.toUtf8();
    const int border = calorix::catalogue::contains(calorix::ModelList::StatisticsBorder, model.constData())
                           ? infraredimagestatistics::kBorderPixels
                           : 0;
    switch (m_fileKind) {
    case PictureFileKindProtobuf:
        calcStatisticsByModule(border);
        break;
    case PictureFileKindGrid:
        calcStatisticsFromMatrix(border);
        break;
    case PictureFileKindRadiometricJpeg:
        calcStatisticsByFile(border);
        break;
    default:
        break;
    }
}

void InfraredImage::calcStatisticsFromMatrix(int border)
{
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    if (width <= 0 || height <= 0 || m_temperatures.count() < qint64(width) * height)
        return;
    m_measureTempParam =
        scanTemperatureStatistics(m_temperatures.data(), width, height, statisticsScanArea(width, height, border, 0));
}

void InfraredImage::calcStatisticsByModule(int border)
{
    calcRawStatistics(border, 0);
}

void InfraredImage::calcStatisticsByFile(int border)
{
    calcRawStatistics(border, infraredimagestatistics::kFileKindTrim);
}

void InfraredImage::calcRawStatistics(int border, int trim)
{
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    if (width <= 0 || height <= 0 || m_y16.count() < qint64(width) * height)
        return;
    const RawScanStatistics raw =
        scanRawStatistics(m_y16.data(), width, height, statisticsScanArea(width, height, border, trim));
    IMAGE_MEASURE_TEMP_PARAM statistics;
    statistics.maxPosition = raw.maxPosition;
    statistics.minPosition = raw.minPosition;
    const float noValue = std::numeric_limits<float>::quiet_NaN();
    statistics.maxTemperature = statistics.minTemperature = noValue;
    statistics.avgTemperature = statistics.centerTemperature = noValue;
    withRawConversion(nullptr, [&](const RawConversion& convert) {
        if (raw.count > 0) {
            statistics.maxTemperature = convert(raw.max);
            statistics.minTemperature = convert(raw.min);
            statistics.avgTemperature = convert(raw.average);
        }
        statistics.centerTemperature = convert(raw.centre);
    });
    m_measureTempParam = statistics;
}
