// What a user meets first on the image page: a grid picture opened through the page (the way a
// dropped file or the file manager opens it) until the page has painted it, at the cameras' 640 x
// 512 and at 1280 x 1024, and the growth of peak resident memory over one 1280 x 1024 opening.

#include "BenchMemory.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/ProcessMemory.h"
#include "Database/TableCommonSetting.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QJsonObject>

#include <benchmark/benchmark.h>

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
    static char name[] = "bench_open_picture_page";
    static char* argv[] = {name, nullptr};
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    // The allocator as the program sets it at start.
    keepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and the picture registry's files go to a private folder, never the user's.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(workFolder().filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(workFolder().filePath("config")));
    static QApplication application(argc, argv);
    initAppResources();
    TableCommonSetting::loadDefaultRows();
    LoadPaletteData::instance()->loadPalettes();
    ConfigInfo::instance().setCustomPaletteJson(QString());
}

// A width x height grid picture: a warm diagonal over 20..60 degrees.
QString gridPicture(int width, int height, const std::string& stem)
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
    recipe.document = calorix::testsupport::sampleGridDocument();
    return calorix::testsupport::writeGridPicture(
        workFolder(), "IRI_" + stem + "_" + std::to_string(width) + "x" + std::to_string(height) + ".jpg", recipe);
}

// Peak resident memory gained over the first opening of a 1280 x 1024 picture on a page that is up.
void BM_PeakMemoryOfOpening(benchmark::State& state)
{
    ensureApplication();
    const QString path = gridPicture(1280, 1024, "peak");
    qint64 grownKilobytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ImageAnalysePage page;
        page.resize(1280, 720);
        page.show();
        QApplication::processEvents();
        const qint64 before = peakResidentKilobytes();
        state.ResumeTiming();
        page.onImageSingleAnalysisWithPath(path);
        page.repaint();
        state.PauseTiming();
        grownKilobytes = peakResidentKilobytes() - before;
        page.checkSaveBeforeClose();
        state.ResumeTiming();
    }
    state.counters["peakGrowthKB"] = double(grownKilobytes);
    state.counters["peakKB"] = double(peakResidentKilobytes());
}
BENCHMARK(BM_PeakMemoryOfOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

// Two pictures taken in turn, so every opening reads and renders a picture anew.
void BM_OpenToPaintedPage(benchmark::State& state)
{
    ensureApplication();
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    const QString paths[2] = {gridPicture(width, height, "first"), gridPicture(width, height, "second")};
    ImageAnalysePage page;
    page.resize(1280, 720);
    page.show();
    QApplication::processEvents();
    int turn = 0;
    for (auto _ : state) {
        page.onImageSingleAnalysisWithPath(paths[turn++ % 2]);
        // Painted now, as the first frame after the open would paint it.
        page.repaint();
        // What the open let go with deleteLater (the previous picture's scene) goes when the
        // program's event loop runs next; without it, every opening's scene would pile up here.
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    page.checkSaveBeforeClose();
}
BENCHMARK(BM_OpenToPaintedPage)->Args({640, 512})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
