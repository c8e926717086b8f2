// The statistics a video source computes for every measured frame: a 640 x 512 raw frame with ten
// objects, two each of rectangle, ellipse, polygon, line and point. Warm: the objects stay as they
// are from frame to frame (the usual case); cold: every frame brings objects never seen (each
// pixel test paid again); plain rule: every pixel tested against every object, as the fast path
// must match.

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/ShapeStatistics.h"

#include "FrameStatsReference.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr uint kWidth = 640;
constexpr uint kHeight = 512;

std::vector<quint16> testFrame()
{
    std::vector<quint16> frame(size_t(kWidth) * kHeight);
    for (uint y = 0; y < kHeight; ++y) {
        for (uint x = 0; x < kWidth; ++x)
            frame[size_t(y) * kWidth + x] = quint16(7000 + (x * 7 + y * 13) % 900);
    }
    return frame;
}

// The ten objects, under ids firstId .. firstId + 9.
QMap<qint64, AnalyseParam> tenObjects(qint64 firstId)
{
    const QList<AnalyseParam> objects = {
        AnalyseParam::fromPoints(GraphicsKindRectangle, {{40, 30}, {199, 149}}),
        AnalyseParam::fromPoints(GraphicsKindRectangle, {{300, 260}, {379, 339}}),
        AnalyseParam::fromPoints(GraphicsKindEllipse, {{420, 40}, {579, 159}}),
        AnalyseParam::fromPoints(GraphicsKindEllipse, {{60, 300}, {179, 459}}),
        AnalyseParam::fromPoints(GraphicsKindPolygon, {{250, 40}, {380, 60}, {400, 180}, {320, 220}, {240, 150}}),
        AnalyseParam::fromPoints(GraphicsKindPolygon, {{450, 300}, {600, 320}, {560, 480}, {430, 440}}),
        AnalyseParam::fromPoints(GraphicsKindLine, {{20, 480}, {320, 240}, {620, 500}}),
        AnalyseParam::fromPoints(GraphicsKindTemperatureDifferenceLine, {{100, 20}, {110, 500}}),
        AnalyseParam::fromPoints(GraphicsKindPoint, {{320, 256}}),
        AnalyseParam::fromPoints(GraphicsKindPoint, {{10, 10}}),
    };
    QMap<qint64, AnalyseParam> shapes;
    for (int index = 0; index < objects.size(); ++index)
        shapes.insert(firstId + index, objects.at(index));
    return shapes;
}

void FrameRegionStatsWarm(benchmark::State& state)
{
    const std::vector<quint16> frame = testFrame();
    const QMap<qint64, AnalyseParam> shapes = tenObjects(1);
    RegionRawStats frameStats;
    QMap<qint64, RegionRawStats> regions;
    calcFrameRegionStats(frame.data(), kWidth, kHeight, shapes, &frameStats, &regions, true);
    for (auto _ : state) {
        calcFrameRegionStats(frame.data(), kWidth, kHeight, shapes, &frameStats, &regions, true);
        benchmark::DoNotOptimize(regions);
    }
}
BENCHMARK(FrameRegionStatsWarm)->Unit(benchmark::kMillisecond);

void FrameRegionStatsCold(benchmark::State& state)
{
    const std::vector<quint16> frame = testFrame();
    RegionRawStats frameStats;
    QMap<qint64, RegionRawStats> regions;
    qint64 firstId = 1;
    for (auto _ : state) {
        state.PauseTiming();
        const QMap<qint64, AnalyseParam> shapes = tenObjects(firstId);
        firstId += 10;
        state.ResumeTiming();
        calcFrameRegionStats(frame.data(), kWidth, kHeight, shapes, &frameStats, &regions, true);
        benchmark::DoNotOptimize(regions);
    }
}
BENCHMARK(FrameRegionStatsCold)->Unit(benchmark::kMillisecond);

void FrameRegionStatsPlainRule(benchmark::State& state)
{
    const std::vector<quint16> frame = testFrame();
    const QMap<qint64, AnalyseParam> shapes = tenObjects(1);
    RegionRawStats frameStats;
    QMap<qint64, RegionRawStats> regions;
    for (auto _ : state) {
        calorix::apptest::referenceFrameRegionStats(frame.data(), kWidth, kHeight, shapes, &frameStats, &regions, true);
        benchmark::DoNotOptimize(regions);
    }
}
BENCHMARK(FrameRegionStatsPlainRule)->Unit(benchmark::kMillisecond);

} // namespace
