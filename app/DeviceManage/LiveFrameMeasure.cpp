/*
 * Lets measureFrame work on a live camera's frame by passing its temperature questions on to the
 * camera stream library.
 */
#include "DeviceManage/LiveFrameMeasure.h"

#include "DeviceManage/LiveCameraLibrary.h"

namespace {

// Holds only a reference, so the library must outlive it; measureLiveFrame makes one for each
// call.
class LiveThermometer final : public FrameThermometer {
public:
    explicit LiveThermometer(LiveCameraLibrary& library) : m_library(library) {}
    float rawTemperature(qint16 raw) override { return m_library.getFrameTemperatureWithY16(raw); }
    float pixelTemperature(int x, int y) override { return m_library.getFramePointTemperature(x, y); }

private:
    LiveCameraLibrary& m_library;
};

} // namespace

FrameMeasurement measureLiveFrame(const BufferPacket& matrix, int width, int height,
                                  const QMap<qint64, AnalyseParam>& areas, QPoint mouse, LiveCameraLibrary& library)
{
    LiveThermometer thermometer(library);
    // An empty matrix has size 0 and comes back as isWithoutValues.
    return measureFrame(matrix.data(), matrix.size(), width, height, areas, mouse, thermometer);
}
