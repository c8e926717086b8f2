// The fault diagnosis' automatic temperatures of a 640 x 512 grid picture with a warm disk: the
// copy of the open picture's temperatures, their conversion to the contour library's input, the
// outline and the choice of the warmest region. The smart analysis dialog waits for this once per
// picture while its busy box shows; the goal is at most 200 ms.

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/Measure/AutoContourTemperatures.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// A background of about 20 degrees with a disk of radius 102 at up to 55 degrees.
InfraredImage* warmPicture()
{
    static int argc = 1;
    static char name[] = "bench_fault_temperatures";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static calorix::testsupport::TempDir folder;
    static std::unique_ptr<InfraredImage> picture = [] {
        LoadPaletteData::instance()->loadPalettes();
        calorix::testsupport::GridPictureRecipe recipe;
        recipe.width = kWidth;
        recipe.height = kHeight;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const float radius = std::hypot(float(x - 320), float(y - 256));
                recipe.temperatures.push_back(radius <= 102.0f ? 55.2f - 0.1f * radius
                                                               : 19.876f + 0.002f * float(x + y));
            }
        }
        auto image = std::make_unique<InfraredImage>();
        image->setFilePath(calorix::testsupport::writeGridPicture(folder, "IRI_warm.jpg", recipe));
        image->openImage();
        return image;
    }();
    return picture->isOpened() ? picture.get() : nullptr;
}

void automaticTemperatures(benchmark::State& state)
{
    InfraredImage* picture = warmPicture();
    if (picture == nullptr) {
        state.SkipWithError("the picture does not open");
        return;
    }
    for (auto _ : state) {
        const std::optional<TemperatureFrame> frame = copyTemperatureFrame(picture);
        if (!frame) {
            state.SkipWithError("no temperatures");
            return;
        }
        benchmark::DoNotOptimize(computeAutoContourTemperatures(*frame));
    }
}
BENCHMARK(automaticTemperatures)->Unit(benchmark::kMillisecond);

} // namespace
