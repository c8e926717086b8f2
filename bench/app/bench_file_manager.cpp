// The file manager's image list filling its first page: a folder of 80 radiometric pictures with a
// 640 x 512 view, each with a 1280 x 1024 visible partner, from the folder click to the page shown,
// with the longest pause of the GUI thread meanwhile (the largest gap between the ticks of a 10 ms
// timer). The goals: the page within 1.0 s, no pause over 50 ms. Then the next page of 20 as the
// scroll bar's end asks for it, with the same measures.

#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/ImageListWidget.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Makes the QApplication once, on the first call, and keeps it for the rest of the run, so both
// benchmarks share it.
void startApplication()
{
    static int argc = 1;
    static char name[] = "bench_file_manager";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)application;
}

QByteArray jpegOf(QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    // The painter has to let go of the image before it is saved.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

// A folder of count pictures with their partners, made once for each count.
QString pairsFolder(int count)
{
    static std::map<int, std::unique_ptr<calorix::testsupport::TempDir>> folders;
    // A reference to the map's slot: operator[] adds a null pointer for a new count, so null means
    // not built yet, and the assignment below stores the folder for later calls.
    std::unique_ptr<calorix::testsupport::TempDir>& dir = folders[count];
    if (dir != nullptr)
        return QString::fromStdString(dir->path());
    dir = std::make_unique<calorix::testsupport::TempDir>();
    // Encoded once and written into every pair, so the pairs differ only in name.
    const QByteArray view = jpegOf(QSize(640, 512), QColor(30, 10, 90), QColor(250, 160, 30));
    const QByteArray visible = jpegOf(QSize(1280, 1024), QColor(120, 170, 220), QColor(80, 130, 70));
    calorix::testsupport::RadiometricJpegRecipe recipe = calorix::testsupport::radiometricJpegRecipe(640, 512);
    recipe.frontJpeg = view.toStdString();
    for (int index = 0; index < count; ++index) {
        // The shared stamp ties the two files of a pair together: index 7 gives
        // IRI_20240305_100007.jpg and VIS_20240305_100007.jpg. Counting from 100000 keeps the
        // number at six digits.
        const std::string stamp = "20240305_" + std::to_string(100000 + index) + ".jpg";
        calorix::testsupport::writeRadiometricJpeg(*dir, "IRI_" + stamp, recipe);
        dir->writeFile("VIS_" + stamp, visible.toStdString());
    }
    return QString::fromStdString(dir->path());
}

// Each round uses a new FileManager, made and shown while the clock is paused, so no round starts
// with a list that is already filled.
void BM_FirstThumbnailPageOf80Pairs(benchmark::State& state)
{
    startApplication();
    const QString folder = pairsFolder(80);
    double longestPauseMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FileManager list;
        list.resize(1200, 800);
        list.show();
        QEventLoop loop;
        QObject::connect(&list, &FileManager::sigFillCompleted, &loop, &QEventLoop::quit);
        // Ends the wait after 60 s if the signal does not come; the check after the loop then
        // decides whether the page is there.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        QElapsedTimer sinceTick;
        qint64 pause = 0;
        QTimer ticker;
        ticker.setInterval(10);
        // restart() returns the milliseconds since the previous tick and counts anew. A free
        // thread gives about 10; one held up for 60 ms delivers the tick late, and the gap shows
        // it.
        QObject::connect(&ticker, &QTimer::timeout, [&] { pause = std::max(pause, sinceTick.restart()); });
        state.ResumeTiming();
        // Started before the ticker, because the first tick already reads it.
        sinceTick.start();
        ticker.start();
        list.onItemClicked(folder, QStringLiteral("pairs"));
        loop.exec();
        state.PauseTiming();
        ticker.stop();
        // No tick closes the stretch after the last one, so a pause right before the end is caught
        // here.
        pause = std::max(pause, sinceTick.elapsed());
        longestPauseMs = std::max(longestPauseMs, double(pause));
        if (list.listWidget() == nullptr || list.fileList().size() != 80)
            state.SkipWithError("the page did not come");
        state.ResumeTiming();
    }
    state.counters["longest_pause_ms"] = longestPauseMs;
}
BENCHMARK(BM_FirstThumbnailPageOf80Pairs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NextThumbnailPageOf20Pairs(benchmark::State& state)
{
    startApplication();
    // Exactly two pages' worth of pictures, so one request after the first page completes the list
    // and the expected count is known.
    const QString folder = pairsFolder(FileManager::kFirstThumbnailPage + FileManager::kLaterPage);
    double longestPauseMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FileManager list;
        list.resize(1200, 800);
        list.show();
        {
            // Fills the first page untimed. The block ends this loop's life, and with it its
            // connection and timeout, before the second loop is set up.
            QEventLoop loop;
            QObject::connect(&list, &FileManager::sigFillCompleted, &loop, &QEventLoop::quit);
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            list.onItemClicked(folder, QStringLiteral("pairs"));
            loop.exec();
        }
        QEventLoop loop;
        // Queued: the page has been added when the loop ends.
        QObject::connect(&list, &FileManager::sigSendItem, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        QElapsedTimer sinceTick;
        qint64 pause = 0;
        QTimer ticker;
        ticker.setInterval(10);
        QObject::connect(&ticker, &QTimer::timeout, [&] { pause = std::max(pause, sinceTick.restart()); });
        state.ResumeTiming();
        sinceTick.start();
        ticker.start();
        // Stands in for the user scrolling to the end.
        emit list.listWidget()->sigReachedBottom();
        // Waits only while the page is incomplete; one added during the emit itself leaves nothing
        // to wait for.
        if (list.listWidget()->count() < FileManager::kFirstThumbnailPage + FileManager::kLaterPage)
            loop.exec();
        state.PauseTiming();
        ticker.stop();
        pause = std::max(pause, sinceTick.elapsed());
        longestPauseMs = std::max(longestPauseMs, double(pause));
        if (list.listWidget()->count() != FileManager::kFirstThumbnailPage + FileManager::kLaterPage)
            state.SkipWithError("the page did not come");
        state.ResumeTiming();
    }
    // The worst gap over all rounds, not an average.
    state.counters["longest_pause_ms"] = longestPauseMs;
}
BENCHMARK(BM_NextThumbnailPageOf20Pairs)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
