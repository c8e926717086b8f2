// The image-list scanner and search as the file manager runs them, from the request to the signal
// on the GUI thread: a scan of 10,000 empty ".jpg" names (5,000 infrared and visible pairs in 20
// subfolders), a name search over that list, and a sort by shooting time over 2,000 small
// radiometric pictures, whose capture data the search reads from each file (first and second run).

#include "UI/Common/ImageListManager.h"
#include "UI/Common/ImageListSearch.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void startApplication()
{
    static int argc = 1;
    static char name[] = "bench_image_list";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)application;
}

// Runs the event loop until the signal came; false after 60 s.
template <typename Sender, typename Signal> bool waitFor(Sender* sender, Signal signal)
{
    QEventLoop loop;
    bool arrived = false;
    const QMetaObject::Connection connection = QObject::connect(sender, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return arrived;
}

const QString& namesFolder()
{
    static calorix::testsupport::TempDir dir;
    static const QString root = [] {
        const QString folder = QString::fromStdString(dir.path());
        for (int sub = 0; sub < 20; ++sub) {
            const QString subfolder = folder + QStringLiteral("/day%1").arg(sub, 2, 10, QLatin1Char('0'));
            QDir().mkpath(subfolder);
            for (int index = 0; index < 250; ++index) {
                const QString stamp = QStringLiteral("_2024%1_%2.jpg")
                                          .arg(sub, 2, 10, QLatin1Char('0'))
                                          .arg(index, 6, 10, QLatin1Char('0'));
                QFile(subfolder + QStringLiteral("/IRI") + stamp).open(QIODevice::WriteOnly);
                QFile(subfolder + QStringLiteral("/VIS") + stamp).open(QIODevice::WriteOnly);
            }
        }
        return folder;
    }();
    return root;
}

const QString& picturesFolder()
{
    static calorix::testsupport::TempDir dir;
    static const QString root = [] {
        for (int index = 0; index < 2000; ++index) {
            calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(4, 3);
            const int32_t captured[6] = {2020 + index % 5, 1 + index % 12, 1 + index % 28, index % 24, index % 60, 7};
            std::memcpy(recipe.image.fields.captureTime, captured, sizeof captured);
            calorix::testsupport::writeRadiometricJpeg(dir, "IRI_" + std::to_string(100000 + index) + ".jpg", recipe);
        }
        return QString::fromStdString(dir.path());
    }();
    return root;
}

bool scan(const QString& folder)
{
    ImageListManager* scanner = ImageListManager::instance();
    scanner->setFolderPath(folder);
    return waitFor(scanner, &ImageListManager::sigFinished);
}

void BM_ScanTenThousandNames(benchmark::State& state)
{
    startApplication();
    const QString& folder = namesFolder();
    scan(folder); // warm the file system's cache
    for (auto _ : state) {
        if (!scan(folder))
            state.SkipWithError("no sigFinished");
    }
    state.counters["records"] = double(ImageListManager::instance()->getFileList().size());
}
BENCHMARK(BM_ScanTenThousandNames)->Unit(benchmark::kMillisecond);

void BM_NameSearch(benchmark::State& state)
{
    startApplication();
    scan(namesFolder());
    ImageListSearch search;
    for (auto _ : state) {
        search.startSearch(SORT_NAME, QStringLiteral("_202407"));
        if (!waitFor(&search, &ImageListSearch::sigSearchFinished))
            state.SkipWithError("no sigSearchFinished");
    }
    state.counters["kept"] = double(search.getFileList().size());
}
BENCHMARK(BM_NameSearch)->Unit(benchmark::kMillisecond);

// Two runs on one search object: the second shows what reading the same files again costs.
void BM_ShootingTimeSort(benchmark::State& state)
{
    startApplication();
    scan(picturesFolder());
    ImageListSearch search;
    for (auto _ : state) {
        search.startSearch(SORT_PTIME, QString());
        if (!waitFor(&search, &ImageListSearch::sigSearchFinished))
            state.SkipWithError("no sigSearchFinished");
    }
    state.counters["records"] = double(search.getFileList().size());
}
BENCHMARK(BM_ShootingTimeSort)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(2)
    ->ReportAggregatesOnly(false);

} // namespace
