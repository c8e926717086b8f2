// The attribute panel's thumbnail as a click on it in the file page makes it (in the room of users'
// files) and the bar shows it: a 4000 x 3000 JPEG as visible-light cameras write it (read, decoded
// reduced, turned, scaled to 150 rows) and a 640 x 512 grid picture whose own picture is too small,
// so it is read, opened, rendered and closed.

#include "Common/Palette/LoadPaletteData.h"
#include "UI/Common/ThumbnailBar.h"
#include "UI/FileManage/FileManager.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/SyntheticField.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

calorix::testsupport::TempDir& folder()
{
    static int argc = 1;
    static char name[] = "bench_thumbnail";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)application;
    static const bool palettes = (LoadPaletteData::instance()->loadPalettes(), true);
    (void)palettes;
    static calorix::testsupport::TempDir dir;
    return dir;
}

// A photo-like 4000 x 3000 JPEG: a smooth scene with fine noise, so the encoder has real detail.
QString largeJpeg()
{
    static const QString path = [] {
        const int width = 4000;
        const int height = 3000;
        const std::vector<int16_t> field = calorix::testsupport::syntheticField(width / 4, height / 4, 0, 255, 3);
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int value = field[size_t((y / 4) * (width / 4) + x / 4)];
                line[x] = qRgb(value, (value + x) & 255, (255 - value + y) & 255);
            }
        }
        const QString file = QString::fromStdString(folder().filePath("VIS_large.jpg"));
        QImageWriter writer(file, "jpeg");
        writer.setQuality(90);
        writer.write(picture);
        return file;
    }();
    return path;
}

QString gridPicture()
{
    static const QString path = [] {
        calorix::testsupport::GridPictureRecipe recipe;
        recipe.width = 640;
        recipe.height = 512;
        recipe.picture = QImage(80, 60, QImage::Format_RGB32);
        recipe.picture.fill(Qt::darkGray);
        for (int16_t value : calorix::testsupport::syntheticField(640, 512, 150, 450, 5))
            recipe.temperatures.push_back(value / 10.0f);
        return calorix::testsupport::writeGridPicture(folder(), "IRI_grid.jpg", recipe);
    }();
    return path;
}

void BM_ThumbnailOfLargeJpeg(benchmark::State& state)
{
    const QString path = largeJpeg();
    ThumbnailBar bar;
    for (auto _ : state)
        bar.setThumbnailImage(filemanager::panelThumbnail(path, {}));
    const QImage check = filemanager::panelThumbnail(path, {}).scaledToHeight(ThumbnailBar::kThumbnailHeight);
    if (check.height() != ThumbnailBar::kThumbnailHeight)
        state.SkipWithError("no thumbnail");
}
BENCHMARK(BM_ThumbnailOfLargeJpeg)->Unit(benchmark::kMillisecond);

void BM_ThumbnailOfGridPicture(benchmark::State& state)
{
    const QString path = gridPicture();
    ThumbnailBar bar;
    for (auto _ : state)
        bar.setThumbnailImage(filemanager::panelThumbnail(path, {}));
    const QImage check = filemanager::panelThumbnail(path, {}).scaledToHeight(ThumbnailBar::kThumbnailHeight);
    if (check.height() != ThumbnailBar::kThumbnailHeight || check.width() != 188)
        state.SkipWithError("no infrared thumbnail");
}
BENCHMARK(BM_ThumbnailOfGridPicture)->Unit(benchmark::kMillisecond);

} // namespace
