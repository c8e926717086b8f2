// Opening protobuf-kind pictures: the full read of a 640 x 512 module picture with four 5000-entry
// curves in family 2 and of a 120 x 90 small module enlarged to 360 x 270 (goal 100 ms each), and
// the parameter-only read of the 640 x 512 picture for file lists (goal 5 ms).

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using calorix::testsupport::OrvelPictureRecipe;

// The picture of recipe, written once into a folder that lives as long as the benchmarks.
QString writePicture(const char* name, const OrvelPictureRecipe& recipe)
{
    static calorix::testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.filePath(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(calorix::testsupport::makeOrvelPictureFile(recipe)) <= 0)
        std::abort();
    return path;
}

QString largePicture()
{
    static const QString path = [] {
        OrvelPictureRecipe recipe;
        recipe.deviceName = *calorix::catalogue::models(calorix::ModelList::ProtobufC).begin();
        recipe.width = 640;
        recipe.height = 512;
        recipe.segmentLength = 5000;
        return writePicture("IRI_large.jpg", recipe);
    }();
    return path;
}

QString smallModulePicture()
{
    static const QString path = [] {
        OrvelPictureRecipe recipe;
        recipe.deviceName = *calorix::catalogue::models(calorix::ModelList::ProtobufB).begin();
        recipe.width = 120;
        recipe.height = 90;
        return writePicture("IRI_small.jpg", recipe);
    }();
    return path;
}

void openFully(benchmark::State& state, const QString& path, int expectedWidth)
{
    LoadPaletteData::instance()->loadPalettes();
    for (auto _ : state) {
        InfraredImage image;
        if (!image.setFilePath(path) || !image.openImage() || image.getWidth() != expectedWidth)
            std::abort();
        benchmark::DoNotOptimize(image.getMeasureTempParam().maxTemperature);
    }
}

void openLargePicture(benchmark::State& state)
{
    openFully(state, largePicture(), 640);
}
BENCHMARK(openLargePicture)->Unit(benchmark::kMillisecond);

void openSmallModulePicture(benchmark::State& state)
{
    openFully(state, smallModulePicture(), 360);
}
BENCHMARK(openSmallModulePicture)->Unit(benchmark::kMillisecond);

void readLargePictureParameters(benchmark::State& state)
{
    const QString path = largePicture();
    for (auto _ : state) {
        InfraredImage image;
        if (!image.setFilePath(path) || !image.openImageStaticParam())
            std::abort();
        benchmark::DoNotOptimize(image.getImageBaseParam().width);
    }
}
BENCHMARK(readLargePictureParameters)->Unit(benchmark::kMillisecond);

} // namespace
