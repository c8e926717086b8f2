// The image algorithm page's picture browser as a person uses it: an import of 100 radiometric
// pictures of 384 x 288 in the thumbnail view, from the call to the last row in the list (the scan
// on its worker, the rows made on the GUI thread) behind the busy box. Also the processor time of
// the whole process (every thread: reads, rendering, rows) per import, in ms, and the peak resident
// memory of the process after the imports, in MB.

#include "Common/ProcessMemory.h"
#include "UI/Common/MyDragFileWidget.h"
#include "UI/ImageAlgorithm/ImageManageWidget.h"

#include "BenchMemory.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// User and system time of every thread of the process so far, in ms.
double processCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return double(time.tv_sec) * 1000.0 + double(time.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void startApplication()
{
    static int argc = 1;
    static char name[] = "bench_algorithm_browser";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        // The allocator as the program sets it at start: freed picture buffers are reused, not
        // mapped afresh for every picture.
        keepFreedMemoryForReuse();
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)application;
}

const QStringList& hundredPictures()
{
    static calorix::testsupport::TempDir dir;
    static const QStringList paths = [] {
        QStringList written;
        for (int index = 0; index < 100; ++index) {
            calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(384, 288);
            for (size_t i = 0; i < recipe.y16.size(); ++i)
                recipe.y16[i] = int16_t(500 + (int(i % 384) + index * 3) % 700);
            written << calorix::testsupport::writeRadiometricJpeg(dir, "IRI_" + std::to_string(1000 + index) + ".jpg",
                                                                  recipe);
        }
        return written;
    }();
    return paths;
}

void BM_ImportHundredPicturesInThumbnailView(benchmark::State& state)
{
    startApplication();
    const QStringList& paths = hundredPictures();
    ImageManageWidget browser;
    auto* list = browser.findChild<MyDragFileWidget*>(QStringLiteral("fileListWidget"));
    const double cpuBeforeMs = processCpuMs();
    for (auto _ : state) {
        QEventLoop loop;
        const QMetaObject::Connection finished =
            QObject::connect(&browser, &ImageManageWidget::sigUpdateFileThreadFinished, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        browser.importFiles(paths);
        loop.exec();
        QObject::disconnect(finished);
        if (list->count() != paths.size()) {
            state.SkipWithError("not every picture was listed");
            break;
        }
    }
    state.counters["process_cpu_ms"] = (processCpuMs() - cpuBeforeMs) / double(state.iterations());
    state.counters["peak_rss_MB"] = double(peakResidentKilobytes()) / 1024.0;
}
BENCHMARK(BM_ImportHundredPicturesInThumbnailView)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
