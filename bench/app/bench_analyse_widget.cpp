// The image analysis widget on camera-sized grid pictures: a re-colouring step (manual mapping,
// palette, a both-ends isotherm, the picture shown), a palette change, a full opening with five custom palettes up
// to its last signal followed by the palette chooser's 31 previews at its tile size, and the temperature under the
// mouse with 30 objects.

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Database/TableCommonSetting.h"
#include "UI/ImageAnalyse/ImageAnalyseMouseReadout.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

calorix::testsupport::TempDir& workFolder()
{
    static calorix::testsupport::TempDir folder;
    return folder;
}

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_analyse_widget";
    static char* argv[] = {name, nullptr};
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The configuration file (custom palettes) goes to a private folder, never the user's.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(workFolder().filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(workFolder().filePath("config")));
    static QApplication application(argc, argv);
    initAppResources();
    TableCommonSetting::loadDefaultRows();
    LoadPaletteData::instance()->loadPalettes();
}

void storeCustomPalettes(int count)
{
    QJsonArray palettes;
    for (int i = 0; i < count; ++i) {
        PaletteInfo palette;
        palette.palette_mode = i % 2;
        palette.info_list = {sRGB{0, 0, 0, 40}, sRGB{128, 200, 40, 40}, sRGB{255, 255, 250, 230}};
        palette.palette_index = i;
        palette.h_value = 90;
        palette.s_value = 80;
        palette.v_value = 100;
        palettes.append(palette.toJson());
    }
    ConfigInfo::instance().setCustomPaletteJson(QString::fromUtf8(QJsonDocument(palettes).toJson()));
}

// A width x height grid picture: a warm diagonal over 20..60 degrees, a both-ends isotherm.
QString gridPicture(int width, int height)
{
    calorix::testsupport::GridPictureRecipe recipe;
    recipe.width = quint16(width);
    recipe.height = quint16(height);
    recipe.temperatures.resize(size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            recipe.temperatures[size_t(y) * width + x] = 20.0f + 40.0f * float(x + y) / float(width + height);
    }
    QImage front(width, height, QImage::Format_RGB32);
    front.fill(Qt::darkGray);
    recipe.picture = front;
    recipe.document = QJsonObject{
        {"iso_param", QJsonObject{{"iso_type", 4},
                                  {"iso_hightemperature", 500},
                                  {"iso_lowtemperature", 300},
                                  {"iso_color", int(0xFFFF0000u)},
                                  {"iso_othercolor", int(0xFF0000FFu)}}},
    };
    return calorix::testsupport::writeGridPicture(
        workFolder(), "IRI_" + std::to_string(width) + "x" + std::to_string(height) + ".jpg", recipe);
}

void BM_RecolourStep(benchmark::State& state)
{
    ensureApplication();
    storeCustomPalettes(0);
    const QString path = gridPicture(int(state.range(0)), int(state.range(1)));
    ImageAnalyseWidget widget;
    widget.resize(895, 693);
    widget.show();
    widget.openImage(path);
    int step = 0;
    for (auto _ : state) {
        // What each step of dragging the mapping slider costs: mapped, palette, isotherm, shown.
        widget.onManualMapping(24.0f + float(step++ % 4), 52.0f);
    }
    // The picture stays registered: closed, the next run can open it again.
    widget.closeWithoutSave();
}
BENCHMARK(BM_RecolourStep)->Args({640, 512})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

void BM_PaletteChange(benchmark::State& state)
{
    ensureApplication();
    const QString path = gridPicture(int(state.range(0)), int(state.range(1)));
    ImageAnalyseWidget widget;
    widget.resize(895, 693);
    widget.show();
    widget.openImage(path);
    int palette = 0;
    for (auto _ : state)
        widget.onPaletteChanged(false, palette++ % 26);
    widget.closeWithoutSave();
}
BENCHMARK(BM_PaletteChange)->Args({640, 512})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

void BM_OpenWithCustomPalettes(benchmark::State& state)
{
    ensureApplication();
    storeCustomPalettes(5);
    const QString path = gridPicture(640, 512);
    ImageAnalyseWidget widget;
    widget.resize(895, 693);
    widget.show();
    int previews = 0;
    for (auto _ : state) {
        widget.openImage(path);
        // What the chooser asks for when it is opened on the new picture.
        previews = widget.palettePreviews(QSize(80, 60)).size();
    }
    state.counters["previews"] = previews;
    widget.closeWithoutSave();
    storeCustomPalettes(0);
}
BENCHMARK(BM_OpenWithCustomPalettes)->Unit(benchmark::kMillisecond);

void BM_MouseReadout(benchmark::State& state)
{
    ensureApplication();
    const QString path = gridPicture(640, 512);
    InfraredImage picture;
    picture.setFilePath(path);
    picture.openImage();
    // Thirty objects of every stored kind, overlapping around the pointer's path.
    QMap<qint64, Analyser_T> objects;
    for (int i = 0; i < 30; ++i) {
        Analyser_T object;
        object.analyserType = i % 7 + 1;
        const int left = 10 + (i % 6) * 100;
        const int top = 10 + (i / 6) * 95;
        object.points = {QPoint(left, top), QPoint(left + 120, top + 90), QPoint(left + 40, top + 110),
                         QPoint(left + 5, top + 60)};
        object.emissivityPercent = 80 + i % 10;
        objects.insert(1000 + i, object);
    }
    int step = 0;
    for (auto _ : state) {
        const QPoint pos(30 + step % 580, 40 + (step * 7) % 430);
        ++step;
        benchmark::DoNotOptimize(ImageAnalyseMouseReadout::temperatureAt(picture, objects, pos));
    }
}
BENCHMARK(BM_MouseReadout)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
