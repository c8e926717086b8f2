// The video page's object temperature curves: one frame's feed of 15 objects with the redraw it
// causes (at 25 frames per second a frame has 40 ms, of which the curves should take a small
// part), and the CSV table of 15 objects with 3000 samples each, which the user waits for.

#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"
#include "UI/VideoAnalyse/VideoCurveExport.h"
#include "UI/VideoAnalyse/VideoCurveStore.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_video_curves";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)application;
}

const QDateTime kBenchStart(QDate(2026, 12, 14), QTime(10, 0, 0));

float sampleValue(qint64 id, int frame)
{
    return 20.0f + float(id) + 3.0f * std::sin(float(frame) / 25.0f);
}

void BM_CurveFrameFeed(benchmark::State& state)
{
    ensureApplication();
    VAnalyseObjectCurve curves;
    QMap<qint64, QString> objects;
    for (qint64 id = 1; id <= VideoCurveStore::kSlotCount; ++id)
        objects.insert(id, QStringLiteral("R%1").arg(id));
    curves.showAnalyseCurve(objects);
    int frame = 0;
    const auto feedFrame = [&] {
        const QDateTime time = kBenchStart.addMSecs(40 * frame);
        for (qint64 id = 1; id <= VideoCurveStore::kSlotCount; ++id) {
            const float value = sampleValue(id, frame);
            curves.addAnalyseMeasure(id, value + 1.0f, value - 1.0f, value, time);
        }
        curves.updateTemperRange(15.0f, 40.0f);
        curves.flushRedraw();
        ++frame;
    };
    // Full rings: every frame drops the oldest samples too.
    for (int i = 0; i < VideoCurveStore::kSampleLimit; ++i)
        feedFrame();
    for (auto _ : state)
        feedFrame();
}
BENCHMARK(BM_CurveFrameFeed)->Unit(benchmark::kMicrosecond);

void BM_CurveCsvExport(benchmark::State& state)
{
    VideoCurveStore store;
    for (int slot = 0; slot < VideoCurveStore::kSlotCount; ++slot)
        store.assign(slot, slot + 1, QStringLiteral("R%1").arg(slot + 1), 0);
    for (int frame = 0; frame < VideoCurveStore::kSampleLimit; ++frame) {
        const QDateTime time = kBenchStart.addMSecs(40 * frame);
        for (qint64 id = 1; id <= VideoCurveStore::kSlotCount; ++id) {
            const float value = sampleValue(id, frame);
            store.addMeasure(id, value + 1.0f, value - 1.0f, value, time);
        }
    }
    QList<videocurveexport::CurveColumn> columns;
    for (int slot = 0; slot < VideoCurveStore::kSlotCount; ++slot)
        columns.append({store.slot(slot).name, 0, store.shownSamples(slot)});
    for (auto _ : state) {
        const QByteArray csv =
            videocurveexport::header(columns, QStringLiteral("°C")) + videocurveexport::rows(columns, 0, 1);
        benchmark::DoNotOptimize(csv.size());
    }
}
BENCHMARK(BM_CurveCsvExport)->Unit(benchmark::kMillisecond);

} // namespace
