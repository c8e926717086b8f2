// The whole-picture statistics: the border the model asks for, the scan the kind's.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/PictureModel/PictureKind.h"

#include "calorix/common/ModelCatalogue.h"

namespace infraredimagestatistics {

// Pictures of the border models leave this many pixels out at every edge.
constexpr int kBorderPixels = 10;

} // namespace infraredimagestatistics

void InfraredImage::calcTemperatureStatistics()
{
    const QByteArray model = m_parameters.base.deviceTypeName.toUtf8();
    const int border = calorix::catalogue::contains(calorix::ModelList::StatisticsBorder, model.constData())
                           ? infraredimagestatistics::kBorderPixels
                           : 0;
    IMAGE_MEASURE_TEMP_PARAM statistics = m_measureTempParam;
    if (m_kind->calcStatistics(border, &statistics))
        m_measureTempParam = statistics;
}
