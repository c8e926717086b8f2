#include "DeviceManage/LiveFrameMeasure.h"

#include "Common/Measure/ShapeStatistics.h"
#include "Common/UnitFormat.h"
#include "DeviceManage/LiveCameraLibrary.h"

#include <algorithm>

int liveCentreIndex(int width, int height)
{
    return (height / 2) * width + width / 2;
}

LiveFrameMeasurement measureLiveFrame(const BufferPacket& matrix, int width, int height,
                                      const QMap<qint64, AnalyseParam>& areas, QPoint mouse, LiveCameraLibrary& library)
{
    LiveFrameMeasurement result;
    if (width <= 0 || height <= 0 || matrix.isEmpty() || qint64(matrix.size()) != qint64(width) * height)
        return result;

    RegionRawStats frameStats;
    QMap<qint64, RegionRawStats> areaStats;
    calcFrameRegionStats(matrix.data(), uint(width), uint(height), areas, &frameStats, &areaStats, true);

    const float maxT = library.getFrameTemperatureWithY16(frameStats.max);
    const float minT = library.getFrameTemperatureWithY16(frameStats.min);
    const float avgT = library.getFrameTemperatureWithY16(frameStats.avg);
    const auto centreRaw = static_cast<short>(matrix.data()[liveCentreIndex(width, height)]);
    const float centreT = library.getFrameTemperatureWithY16(centreRaw);
    if (isAllInRange(maxT, minT, avgT, kLiveHighestTenths, kLiveLowestTenths)) {
        result.hasFrameResult = true;
        result.maxT = maxT;
        result.maxP = frameStats.maxPos;
        result.minT = minT;
        result.minP = frameStats.minPos;
        result.avgT = avgT;
        result.centreT = centreT;
    }

    result.objects.reserve(areaStats.size());
    for (auto area = areaStats.cbegin(); area != areaStats.cend(); ++area) {
        LiveFrameMeasurement::ObjectResult object;
        object.id = area.key();
        object.maxT = library.getFrameTemperatureWithY16(area->max);
        object.minT = library.getFrameTemperatureWithY16(area->min);
        object.avgT = library.getFrameTemperatureWithY16(area->avg);
        if (!isAllInRange(object.maxT, object.minT, object.avgT, kLiveHighestTenths, kLiveLowestTenths))
            continue;
        object.maxP = area->maxPos;
        object.minP = area->minPos;
        result.objects.append(object);
    }

    const int x = std::clamp(mouse.x(), 0, width - 1);
    const int y = std::clamp(mouse.y(), 0, height - 1);
    const float mouseT = library.getFramePointTemperature(x, y);
    if (isValueInRange(mouseT, kLiveHighestTenths, kLiveLowestTenths)) {
        result.hasMouseResult = true;
        result.mouseT = mouseT;
    }
    return result;
}
