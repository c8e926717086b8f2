// One pass of each recorded-video source on a 640 x 512 frame with the video page's 15 objects,
// through the real libraries: the infrared video player's worker pass on a recorder-made file
// (gray image from the video analysis library, palette, frame, object and mouse temperatures) and
// the record player's pass on a raw record from the measurement file library's writer (its 8-bit
// mapping, palette and temperatures). Every iteration changes the palette and the emissivity, so
// each pass renders and measures: the player's worker makes the pass the changes wake it for, the
// record player's thread waits on a clock that never moves while the benchmark makes its passes.

#include "BenchObjects.h"
#include "RecordedVideoFiles.h"

#include "Common/Palette/LoadPaletteData.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"

#include "calorix/testsupport/SteppedClock.h"
#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// The player loads the video libraries' module from beside the program, which it finds through the
// application object.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_recorded_video";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        static QCoreApplication application(argc, argv);
}

QMap<qint64, QVariant> objectAreas()
{
    QMap<qint64, QVariant> areas;
    const QMap<qint64, AnalyseParam> shapes = fifteenObjects();
    for (auto shape = shapes.cbegin(); shape != shapes.cend(); ++shape)
        areas.insert(shape.key(), QVariant::fromValue(shape.value()));
    return areas;
}

// Counts what a source emitted, on whatever thread it emitted it.
struct Emitted {
    std::atomic<int> pictures{0};
    std::atomic<int> objects{0};
};

template <typename Source> void countEmissions(Source& source, Emitted& emitted)
{
    QObject::connect(&source, &Source::sglRecordVideoFrame, [&emitted](QImage) { ++emitted.pictures; });
    QObject::connect(&source, &Source::sglUpdateAnalyseMeasure,
                     [&emitted](qlonglong, float, QPointF, float, QPointF, float, QDateTime) { ++emitted.objects; });
}

void InfraredPlayerPass(benchmark::State& state)
{
    ensureApplication();
    LoadPaletteData::instance()->loadPalettes();
    const calorix::testsupport::TempDir folder;
    const std::string path = calorix::apptest::writeInfraredMp4(folder, "bench.irov", 3, true, kWidth, kHeight);
    calorix::testsupport::SteppedClock clock;
    VideoPlayer player(VideoAnalysisLibrary::production(), clock);
    std::mutex mutex;
    std::condition_variable ended;
    bool hasEnded = false;
    QObject::connect(&player, &VideoPlayer::sglRecordPlayFinish, [&] {
        std::lock_guard<std::mutex> lock(mutex);
        hasEnded = true;
        ended.notify_all();
    });
    if (path.empty() || !player.openStream(QString::fromStdString(path), StreamURLTypeFile)) {
        state.SkipWithError("the file did not open");
        return;
    }
    {
        std::unique_lock<std::mutex> lock(mutex);
        if (!ended.wait_for(lock, std::chrono::seconds(30), [&] { return hasEnded; })) {
            state.SkipWithError("the file did not play to its end");
            return;
        }
    }
    player.onGraphicsItemAreaParam(objectAreas());
    player.onUpdateMousePosition(QPoint(320, 256));
    Emitted emitted;
    countEmissions(player, emitted);
    int iteration = 0;
    for (auto _ : state) {
        // The changes wake the worker, whose pass is what is measured.
        player.setPaletteIndex(iteration % 2 == 0 ? 5 : 6);
        player.setEmissivity(iteration % 2 == 0 ? 90 : 91);
        if (!player.waitUntilWorkerIdle(std::chrono::seconds(10))) {
            state.SkipWithError("the worker made no pass");
            return;
        }
        ++iteration;
    }
    if (emitted.pictures.load() < iteration || emitted.objects.load() < iteration * 15)
        state.SkipWithError("a pass did not render and measure");
}
BENCHMARK(InfraredPlayerPass)->Unit(benchmark::kMillisecond);

void RecordPlayerPass(benchmark::State& state)
{
    ensureApplication();
    LoadPaletteData::instance()->loadPalettes();
    const calorix::testsupport::TempDir folder;
    calorix::apptest::RawRecordRecipe recipe;
    recipe.width = kWidth;
    recipe.height = kHeight;
    recipe.frames = 3;
    const std::string path = calorix::apptest::writeRawRecord(folder, "bench.irov", recipe);
    calorix::testsupport::SteppedClock clock;
    RecordVideo video(RecordPlaybackLibrary::production(), clock);
    if (path.empty() || !video.openVideo(QString::fromStdString(path))) {
        state.SkipWithError("the record did not open");
        return;
    }
    // The record thread's first pass, then it waits on the clock.
    clock.waitForPause(clock.now() + std::chrono::milliseconds(10), std::chrono::seconds(10));
    video.pause();
    video.onGraphicsItemAreaParam(objectAreas());
    video.onUpdateMousePosition(QPoint(320, 256));
    Emitted emitted;
    countEmissions(video, emitted);
    int iteration = 0;
    for (auto _ : state) {
        video.setPaletteIndex(iteration % 2 == 0 ? 5 : 6);
        video.setEmissivity(iteration % 2 == 0 ? 90 : 91);
        video.processIROVVideo();
        ++iteration;
    }
    if (emitted.pictures.load() < iteration || emitted.objects.load() < iteration * 15)
        state.SkipWithError("a pass did not render and measure");
}
BENCHMARK(RecordPlayerPass)->Unit(benchmark::kMillisecond);

} // namespace
