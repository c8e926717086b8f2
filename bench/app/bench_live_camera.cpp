// The live camera source's per-frame work: one measurement cycle on a 640 x 512 raw frame with the
// video page's 15 objects (their pixel masks warm, as from the second cycle on), and the picture
// callback that turns the library's packed blue-green-red rows into a deep-copied RGB picture.

#include "BenchObjects.h"
#include "DeviceManage/LiveCameraLibrary.h"
#include "DeviceManage/LiveFrameMeasure.h"
#include "DeviceManage/RealTimeCallbacks.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// Answers temperatures at once, as the library does from its tables.
class ConstantTimeLibrary final : public LiveCameraLibrary {
public:
    // The open, stop and screenshot calls return fixed values and never use the callbacks they are
    // given, so no stream thread or late callback runs beside a timed cycle. The class has no
    // fields, so one instance can serve all iterations.
    int openY8AndY16Camera(const char*, const StreamCallbacks&) override { return 1; }
    int closeCamera() override { return 1; }
    bool reopenServer() override { return true; }
    const char* getCameraType() override { return "QX"; }
    bool getWhetherSupportNewProtocol() override { return true; }
    bool setFocusing(int) override { return true; }
    bool shutter(int) override { return true; }
    // Rises by 0.01 per pixel along either axis: the frame's centre (320, 256) gives 20 + 576 /
    // 100 = 25.76.
    float getFramePointTemperature(int x, int y) override { return 20.0f + float(x + y) / 100.0f; }
    // Raw values are hundredths here, so the test frame's 3000 to 3899 come out as 30.00 to 38.99.
    float getFrameTemperatureWithY16(short y16) override { return float(y16) / 100.0f; }
    int scopeStart(const char*, RecordAnalysersCallback, int) override { return 1; }
    int scopeStop() override { return 1; }
    int scopeStopQueued() override { return 1; }
    int scopeWaitFinished(int) override { return -1; }
    int scopeAbandon() override { return 0; }
    int slap(const char*, ScreenshotCallback) override { return 1; }
};

BufferPacket testFrame()
{
    std::vector<quint16> values(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // The remainder keeps values within 3000 to 3899, which also fit the signed short of
        // getFrameTemperatureWithY16. Pixel (639, 0) gives 4473 % 900 = 873, so 3873.
        for (int x = 0; x < kWidth; ++x)
            values[size_t(y) * kWidth + size_t(x)] = quint16(3000 + (x * 7 + y * 13) % 900);
    }
    return BufferPacket(values.data(), int(values.size()));
}

void LiveMeasureCycleWarm(benchmark::State& state)
{
    ConstantTimeLibrary library;
    const BufferPacket frame = testFrame();
    const QMap<qint64, AnalyseParam> shapes = fifteenObjects();
    // An untimed cycle whose result is dropped. It takes the same frame, size and shapes as the
    // loop, so the one-time work for these shapes is done before timing starts.
    measureLiveFrame(frame, kWidth, kHeight, shapes, QPoint(320, 256), library);
    for (auto _ : state) {
        const FrameMeasurement result = measureLiveFrame(frame, kWidth, kHeight, shapes, QPoint(320, 256), library);
        benchmark::DoNotOptimize(result.objects.size());
    }
}
BENCHMARK(LiveMeasureCycleWarm)->Unit(benchmark::kMillisecond);

void LiveRgbPictureCallback(benchmark::State& state)
{
    std::vector<uint8_t> bgr(size_t(kWidth) * kHeight * 3);
    // The cast wraps at 256: byte 9 is 279 - 256 = 23. A pixel's three channels always differ, as
    // in 0, 31, 62 for the first.
    for (size_t index = 0; index < bgr.size(); ++index)
        bgr[index] = uint8_t(index * 31);
    const LiveVideoStreamRGBCallBack picture{bgr.data(), kWidth, kHeight};
    for (auto _ : state)
        benchmark::DoNotOptimize(realTimeRgbFrameCallback(&picture));
}
BENCHMARK(LiveRgbPictureCallback)->Unit(benchmark::kMillisecond);

void LiveMeasureRecordCallback(benchmark::State& state)
{
    std::vector<int16_t> y16(size_t(kWidth) * kHeight, 3210);
    MeasureStreamCallBack record;
    record.y16 = y16.data();
    // Counts values, not bytes: 640 x 512 = 327680. The record points into y16, so the vector has
    // to outlive the loop.
    record.y16Count = int32_t(y16.size());
    record.width = kWidth;
    record.height = kHeight;
    for (auto _ : state)
        benchmark::DoNotOptimize(realTimeMeasureCallback(&record));
}
BENCHMARK(LiveMeasureRecordCallback)->Unit(benchmark::kMillisecond);

} // namespace
