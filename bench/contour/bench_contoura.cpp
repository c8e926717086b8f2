#include "Contoura.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// 25 degrees with a 40-degree disk, in hundredths, as the analysis tools pass whole pictures.
std::vector<int16_t> warmDiskPicture(int width, int height)
{
    std::vector<int16_t> values(static_cast<size_t>(width) * height, 2500);
    const int radius = height / 5;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2) <= radius * radius)
                values[static_cast<size_t>(y) * width + x] = 4000;
    return values;
}

// Arguments: picture width, height, rectangle width, height (centred). Goals: 40 ms for a whole
// 640 x 512 picture, and time growing linearly with the pixels.
void GetContourOnPicture(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const int rectangleWidth = static_cast<int>(state.range(2));
    const int rectangleHeight = static_cast<int>(state.range(3));
    const int x0 = (width - rectangleWidth) / 2;
    const int y0 = (height - rectangleHeight) / 2;
    const std::vector<int16_t> values = warmDiskPicture(width, height);
    size_t contoursFound = 0;
    for (auto _ : state) {
        std::vector<ContourStats> stats;
        std::vector<ContourPointList> contours;
        GetContour(values.data(), height, width, x0, y0, x0 + rectangleWidth, y0 + rectangleHeight, &stats, &contours);
        contoursFound = contours.size();
        benchmark::DoNotOptimize(contours.data());
    }
    state.counters["contours"] = static_cast<double>(contoursFound);
    // Time per rectangle pixel: equal at every size when the work is linear in pixels.
    state.counters["per_pixel"] =
        benchmark::Counter(static_cast<double>(rectangleWidth) * rectangleHeight,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(GetContourOnPicture)
    ->Args({640, 512, 640, 512})
    ->Args({1280, 1024, 1280, 1024})
    ->Args({640, 512, 160, 120})
    ->Unit(benchmark::kMillisecond);

} // namespace
