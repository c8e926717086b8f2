/*
 * Turns one raw frame into temperatures. Statistics are gathered on the raw values first, and only
 * the resulting extremes, means and centre go through the thermometer, not every pixel. The parts
 * flags choose the frame with its areas, the mouse pixel or both.
 */
#include "DeviceManage/FrameMeasure.h"

#include "Common/Measure/ShapeStatistics.h"
#include "Common/UnitFormat.h"

#include <algorithm>

int frameCentreIndex(int width, int height)
{
    // Integer division picks the pixel right of or below the middle when a side is even: 4 x 3
    // gives 1 * 4 + 2 = 6.
    return (height / 2) * width + width / 2;
}

FrameMeasurement measureFrame(const quint16* values, qint64 count, int width, int height,
                              const QMap<qint64, AnalyseParam>& areas, QPoint mouse, FrameThermometer& thermometer,
                              int parts)
{
    FrameMeasurement result;
    // The product is taken in 64 bits so that large sizes cannot overflow int. The centre index
    // and the mouse clamps below rely on this check.
    if (values == nullptr || width <= 0 || height <= 0 || count != qint64(width) * height) {
        result.isWithoutValues = parts != 0;
        return result;
    }

    if (parts & MeasureFrameAndObjects) {
        RegionRawStats frameStats;
        QMap<qint64, RegionRawStats> areaStats;
        calcFrameRegionStats(values, uint(width), uint(height), areas, &frameStats, &areaStats, true);

        const float maxT = thermometer.rawTemperature(frameStats.max);
        const float minT = thermometer.rawTemperature(frameStats.min);
        const float avgT = thermometer.rawTemperature(frameStats.avg);
        const auto centreRaw = static_cast<qint16>(values[frameCentreIndex(width, height)]);
        const float centreT = thermometer.rawTemperature(centreRaw);
        // centreT takes no part in the range check; it is stored only when the other three pass.
        if (isAllInRange(maxT, minT, avgT, kVideoHighestTenths, kVideoLowestTenths)) {
            result.hasFrameResult = true;
            result.maxT = maxT;
            result.maxP = frameStats.maxPos;
            result.minT = minT;
            result.minP = frameStats.minPos;
            result.avgT = avgT;
            result.centreT = centreT;
        }

        result.objects.reserve(areaStats.size());
        // QMap iterates by ascending key, which gives the objects their id order. An area out of
        // range is skipped, so there can be fewer objects than areas.
        for (auto area = areaStats.cbegin(); area != areaStats.cend(); ++area) {
            FrameMeasurement::ObjectResult object;
            object.id = area.key();
            object.maxT = thermometer.rawTemperature(area->max);
            object.minT = thermometer.rawTemperature(area->min);
            object.avgT = thermometer.rawTemperature(area->avg);
            if (!isAllInRange(object.maxT, object.minT, object.avgT, kVideoHighestTenths, kVideoLowestTenths))
                continue;
            object.maxP = area->maxPos;
            object.minP = area->minPos;
            result.objects.append(object);
        }
    }

    if (parts & MeasureMouse) {
        // In a 640 x 512 frame a mouse at (-5, 700) is measured at (0, 511).
        const int x = std::clamp(mouse.x(), 0, width - 1);
        const int y = std::clamp(mouse.y(), 0, height - 1);
        const float mouseT = thermometer.pixelTemperature(x, y);
        if (isValueInRange(mouseT, kVideoHighestTenths, kVideoLowestTenths)) {
            result.hasMouseResult = true;
            result.mouseT = mouseT;
        }
    }
    return result;
}
