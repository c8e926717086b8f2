// The temperature trend's generate over 25 grid pictures of 640 x 480, each with a warm spot, in
// measure type 0: every picture is opened as a private object, its temperatures copied, the
// contour library run over the whole frame and each outline measured on the temperatures. The
// goals: the whole generate at most 8 s on 2 cores; one picture's open and conversion at most
// 100 ms, its contour and measurement at most 250 ms. The same over 32 pictures shows what the
// room's reads cost in a row (its threads serve them: strace -f -c -e trace=clone,clone3 on
// --benchmark_filter=generateThirtyTwoPictures counts the threads started).

#include "Common/Palette/LoadPaletteData.h"
#include "UI/ImageAlgorithm/TrendComputation.h"
#include "UI/ImageAlgorithm/TrendEntries.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <string>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kPictures = 32;

// Pictures of about 20 degrees with a disk of radius 60 up to 45 degrees, a little warmer each.
const QStringList& trendPictures()
{
    static int argc = 1;
    static char name[] = "bench_trend";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static calorix::testsupport::TempDir folder;
    static const QStringList paths = [] {
        LoadPaletteData::instance()->loadPalettes();
        QStringList written;
        for (int picture = 0; picture < kPictures; ++picture) {
            calorix::testsupport::GridPictureRecipe recipe;
            recipe.width = kWidth;
            recipe.height = kHeight;
            recipe.temperatures.reserve(size_t(kWidth) * kHeight);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    const float radius = std::hypot(float(x - 200 - 8 * picture), float(y - 240));
                    recipe.temperatures.push_back(radius <= 60.0f ? 45.0f + 0.2f * float(picture) - 0.1f * radius
                                                                  : 19.5f + 0.003f * float(x + y));
                }
            }
            written.append(calorix::testsupport::writeGridPicture(
                folder, "IRI_trend_" + std::to_string(picture) + ".jpg", recipe));
        }
        return written;
    }();
    return paths;
}

void openAndConvertOnePicture(benchmark::State& state)
{
    const QString path = trendPictures().first();
    for (auto _ : state) {
        const trendcomputation::PictureData picture = trendcomputation::readPicture(path, {}, nullptr);
        if (!picture.isRead()) {
            state.SkipWithError("the picture does not open");
            return;
        }
        benchmark::DoNotOptimize(picture.temperatures->data());
    }
}
// The process's CPU: the room's threads do part of the work.
BENCHMARK(openAndConvertOnePicture)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void contourAndMeasureOnePicture(benchmark::State& state)
{
    const trendcomputation::PictureData picture = trendcomputation::readPicture(trendPictures().first(), {}, nullptr);
    if (!picture.isRead()) {
        state.SkipWithError("the picture does not open");
        return;
    }
    for (auto _ : state) {
        const trendcomputation::Measurement measured =
            trendcomputation::measure(*picture.temperatures, picture.width, picture.height,
                                      QRect(0, 0, picture.width, picture.height), trendcomputation::contourFunction());
        if (!measured.values.hasValue()) {
            state.SkipWithError("no outline found");
            return;
        }
        benchmark::DoNotOptimize(measured.values.maximum);
    }
}
BENCHMARK(contourAndMeasureOnePicture)->Unit(benchmark::kMillisecond);

void generatePictures(benchmark::State& state, int count)
{
    const QStringList tiles = trendPictures().mid(0, count);
    const std::atomic<bool> cancel{false};
    for (auto _ : state) {
        TrendEntries entries;
        entries.mergeGenerate(trendcomputation::generate(entries.prepareGenerate(tiles, 0), cancel, nullptr,
                                                         trendcomputation::contourFunction()));
        if (!entries.picturesWithoutValues(0).isEmpty()) {
            state.SkipWithError("a picture got no values");
            return;
        }
    }
}
void generateTwentyFivePictures(benchmark::State& state)
{
    generatePictures(state, 25);
}
BENCHMARK(generateTwentyFivePictures)->Unit(benchmark::kMillisecond)->Iterations(3);

void generateThirtyTwoPictures(benchmark::State& state)
{
    generatePictures(state, 32);
}
BENCHMARK(generateThirtyTwoPictures)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();

} // namespace
