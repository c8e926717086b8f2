/*
 * Times one Fusiq call on two synthetic RGB pictures of different sizes, matched by three points
 * in each; pictures, points and the output buffer are made once, so that only the call is
 * measured.
 */
#include "Fusiq.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Multiplying the index scatters neighbouring bytes and the shift keeps bits 13 to 20 of the sum:
// with seed 1, bytes 0, 1 and 2 become 0, 187 and 119. The same arguments give the same picture on
// every run.
std::vector<uint8_t> patternPicture(int width, int height, int seed)
{
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = static_cast<uint8_t>((i * 2654435761u + seed) >> 13);
    return rgb;
}

FusionPointSet pointSet(FusionPoint a, FusionPoint b, FusionPoint c)
{
    FusionPointSet set{};
    set.pointCount = 3;
    set.points[0] = a;
    set.points[1] = b;
    set.points[2] = c;
    return set;
}

// The fusion dialog's call at a level change: 640 x 480 infrared, 1920 x 1080 visible, level 4.
void FusiqDialogLevelChange(benchmark::State& state)
{
    const int infraredWidth = 640;
    const int infraredHeight = 480;
    const int visibleWidth = 1920;
    const int visibleHeight = 1080;
    const std::vector<uint8_t> infrared = patternPicture(infraredWidth, infraredHeight, 1);
    const std::vector<uint8_t> visible = patternPicture(visibleWidth, visibleHeight, 2);
    // The visible picture covers the infrared one with some margin, as a wider lens does.
    const FusionPointSet visiblePoints = pointSet({300, 150}, {1600, 200}, {900, 950});
    const FusionPointSet infraredPoints = pointSet({20, 10}, {620, 35}, {300, 470});
    std::vector<uint8_t> out(infrared.size());
    for (auto _ : state) {
        // Heights come before widths here, unlike in patternPicture.
        Fusiq(out.data(), visible.data(), visibleHeight, visibleWidth, infrared.data(), infraredHeight, infraredWidth,
              &visiblePoints, &infraredPoints, 4);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(FusiqDialogLevelChange)->Unit(benchmark::kMillisecond);

} // namespace
