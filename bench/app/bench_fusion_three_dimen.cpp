// The 3D view's data build (conversion and vertex array, no display) at 640 x 512 and 1280 x 1024,
// and one fusion step of the wizard (repack, fusion library, result picture) with a 640 x 480
// infrared and a 1920 x 1080 visible picture.

#include "UI/ImageAnalyse/ImageFusion.h"
#include "UI/ImageAnalyse/ThreeDimenSurfaceData.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Stored row by row, (x, y) at y * width + x, with smooth values between 5 and 35.
std::vector<float> temperatureMatrix(int width, int height)
{
    std::vector<float> matrix(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            matrix[size_t(y) * width + x] = 20.0f + 15.0f * std::sin(x * 0.01f) * std::cos(y * 0.013f);
    }
    return matrix;
}

void BM_ThreeDimenDataBuild(benchmark::State& state)
{
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const std::vector<float> matrix = temperatureMatrix(width, height);
    for (auto _ : state) {
        float minimum = NAN;
        float maximum = NAN;
        // The steps build on each other: the range sets the axis, and the axis minimum goes into
        // the array.
        ThreeDimenSurfaceData::effectiveRange(matrix.data(), qint64(matrix.size()), &minimum, &maximum);
        const auto axis = ThreeDimenSurfaceData::temperatureAxis(minimum, maximum, 2, 0, QStringLiteral("F"));
        std::unique_ptr<QtDataVisualization::QSurfaceDataArray> array(
            ThreeDimenSurfaceData::buildArray(matrix.data(), width, height, 2, axis.minimum));
        benchmark::DoNotOptimize(array->size());
        // The array holds plain pointers to its rows. The unique_ptr frees only the array, so the
        // rows must be deleted first.
        qDeleteAll(*array);
    }
    // Counts matrix points, 327,680 per round at 640 x 512, so the rates of the two sizes can be
    // compared.
    state.SetItemsProcessed(state.iterations() * int64_t(width) * height);
}
BENCHMARK(BM_ThreeDimenDataBuild)->Args({640, 512})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

// The seed shifts only the red channel: pixel (10, 3) with seed 50 gets red 120, green 15 and blue
// 10 xor 3 = 9.
QImage pattern(int width, int height, int seed)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 7 + seed) % 256, (y * 5) % 256, (x ^ y) % 256);
    }
    return picture;
}

// The list must fit into the set's points array; slots beyond pointCount stay zero.
FusionPointSet points(std::initializer_list<FusionPoint> list)
{
    FusionPointSet set{};
    set.pointCount = int(list.size());
    int i = 0;
    for (const FusionPoint& point : list)
        set.points[i++] = point;
    return set;
}

void BM_FusionStep(benchmark::State& state)
{
    const QImage infrared = pattern(640, 480, 0);
    const QImage visible = pattern(1920, 1080, 50);
    // The two sets match by position. Scaling by 3 and 2.25 would take (40, 40) to (120, 90), but
    // its partner is (130, 100), so the pairs are not a plain enlargement.
    const FusionPointSet infraredPoints = points({{40, 40}, {600, 60}, {320, 440}});
    const FusionPointSet visiblePoints = points({{130, 100}, {1790, 150}, {960, 990}});
    for (auto _ : state) {
        // Visible comes before infrared for both pictures and points; the types are equal, so the
        // compiler does not catch a swap.
        const QImage fused = ImageFusion::fusePictures(visible, infrared, visiblePoints, infraredPoints, 4);
        benchmark::DoNotOptimize(fused.constBits());
    }
}
BENCHMARK(BM_FusionStep)->Unit(benchmark::kMillisecond);

} // namespace
