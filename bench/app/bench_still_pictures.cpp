// Opening and saving the pictures users open most, at the cameras' 640 x 512: a grid picture, a
// radiometric JPEG and a radiometric JPEG with a grid block. A full open reads, measures, maps and
// renders everything; an in-place save replaces the file.

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/ProcessMemory.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonObject>

#include <benchmark/benchmark.h>

namespace {

// Times opening and saving for three kinds of picture file. Both benchmarks take the kind from
// their argument and get the file from picturePath(), which writes it on the first request and
// afterwards returns the same path. Saves go to the very file that the opens read, so an open that
// runs after a save of the same kind reads the saved version.
constexpr int kWidth = 640;
constexpr int kHeight = 512;

// The values travel as integer benchmark arguments and are cast back, so their order decides which
// number stands for which kind in the results.
enum PictureKind { Grid, RadiometricJpeg, RadiometricJpegWithGrid };

// One picture of each kind in a folder that lives as long as the process.
QString picturePath(PictureKind kind)
{
    // The allocator as the program sets it at start.
    static const bool memory = (keepFreedMemoryForReuse(), true);
    (void)memory;
    static int argc = 1;
    static char name[] = "bench_still_pictures";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static calorix::testsupport::TempDir folder;
    static const bool palettes = (LoadPaletteData::instance()->loadPalettes(), true);
    (void)palettes;

    // This recipe is rebuilt on every call, even when the file already exists. Callers therefore
    // ask for the path outside their timed loops.
    calorix::testsupport::GridPictureRecipe grid;
    grid.width = kWidth;
    grid.height = kHeight;
    grid.picture = QImage(kWidth, kHeight, QImage::Format_RGB32);
    grid.picture.fill(Qt::darkGray);
    // Values climb from 15.0 to 15 + 996 / 40 = 39.9 and then start again. As 997 is not a
    // multiple of the width, the pattern shifts from row to row: the second row starts at 31.0.
    for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
        grid.temperatures.push_back(15.0f + float(pixel % 997) / 40.0f);
    grid.document = calorix::testsupport::sampleGridDocument();

    switch (kind) {
    case Grid: {
        // A static inside the case is initialised only when this kind is first asked for, so kinds
        // left out by a filter are not written.
        static const QString path = calorix::testsupport::writeGridPicture(folder, "IRI_grid.jpg", grid);
        return path;
    }
    default: {
        calorix::testsupport::RadiometricJpegRecipe recipe =
            calorix::testsupport::radiometricJpegRecipe(kWidth, kHeight);
        // Values run from 500 to 2498 and repeat every 1999 pixels, well within int16_t.
        for (int pixel = 0; pixel < kWidth * kHeight; ++pixel)
            recipe.y16[size_t(pixel)] = int16_t(500 + pixel % 1999);
        if (kind == RadiometricJpeg) {
            static const QString path = calorix::testsupport::writeRadiometricJpeg(folder, "IRI_file.jpg", recipe);
            return path;
        }
        // The JPEG must be complete on disk before the grid block is appended to it; the path
        // stays the same.
        static const QString path = [&] {
            const QString written = calorix::testsupport::writeRadiometricJpeg(folder, "IRI_both.jpg", recipe);
            calorix::testsupport::appendGridBlock(written, grid);
            return written;
        }();
        return path;
    }
    }
}

void openPicture(benchmark::State& state)
{
    const QString path = picturePath(PictureKind(state.range(0)));
    for (auto _ : state) {
        // A fresh object each time makes every iteration open the file from the start. Its
        // destruction is timed as well.
        InfraredImage image;
        image.setFilePath(path);
        if (!image.openImage()) {
            state.SkipWithError("the picture does not open");
            return;
        }
        benchmark::DoNotOptimize(image.getWidth());
    }
}
BENCHMARK(openPicture)
    ->ArgName("kind")
    ->Arg(Grid)
    ->Arg(RadiometricJpeg)
    ->Arg(RadiometricJpegWithGrid)
    ->Unit(benchmark::kMillisecond);

void savePictureInPlace(benchmark::State& state)
{
    InfraredImage image;
    // Opened once before the loop, so only the saves are timed. Each one writes the same loaded
    // object over the result of the save before.
    image.setFilePath(picturePath(PictureKind(state.range(0))));
    if (!image.openImage()) {
        state.SkipWithError("the picture does not open");
        return;
    }
    for (auto _ : state) {
        if (!image.saveImage()) {
            state.SkipWithError("the save failed");
            return;
        }
    }
}
BENCHMARK(savePictureInPlace)
    ->ArgName("kind")
    ->Arg(Grid)
    ->Arg(RadiometricJpeg)
    ->Arg(RadiometricJpegWithGrid)
    ->Unit(benchmark::kMillisecond);

} // namespace
