// The video page's GUI-thread work for one live frame at 640 x 512: the picture, the frame's
// measurement and the results of 15 objects, with the object curves taking their samples (the
// live source is open, on the scripted camera library), and the canvas repainted.

#include "Database/TableCommonSetting.h"
#include "DeviceManage/RealTimeVideo.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"
#include "DeviceManage/VideoSource.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "calorix/testsupport/ScriptedLiveCamera.h"
#include "calorix/testsupport/SteppedClock.h"

#include <QApplication>
#include <QSignalSpy>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;
constexpr int kObjects = 15;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_video_page";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    TableCommonSetting::loadDefaultRows();
}

QImage livePicture()
{
    QImage picture(kWidth, kHeight, QImage::Format_RGB888);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / kWidth, 60, y * 255 / kHeight));
    return picture;
}

// repaint: the canvas is repainted after each frame, as the event loop does before the next one.
void liveFrameOnThePage(benchmark::State& state, bool repaint)
{
    ensureApplication();
    calorix::testsupport::ScriptedLiveCamera camera;
    calorix::testsupport::SteppedClock clock{std::chrono::seconds(1000)};
    VideoSources sources;
    sources.give(QStringLiteral("live"), std::make_unique<RealTimeVideo>(camera, clock));
    VideoAnalysePage page(std::move(sources));
    page.resize(1440, 860);
    page.show();
    page.setCameraProbe([](const QString&) { return true; });
    camera.queueOpen({1, {7, 10, 1, 4}});
    QSignalSpy connected(page.source(QStringLiteral("live")), &VideoSource::sglVideoConnectedState);
    page.onSelectConnectType(QStringLiteral("127.0.0.9"));
    if (!connected.wait(10000) || page.currentSourceId() != QStringLiteral("live") || !page.isCurveFeedOn()) {
        state.SkipWithError("the scripted camera did not connect");
        return;
    }
    const QImage picture = livePicture();
    page.onUpdateVideoFrame(picture);
    auto* view = page.findChild<GraphicsView*>(QStringLiteral("graphicsView"));
    QList<qint64> ids;
    for (int index = 0; index < kObjects; ++index) {
        const int left = 20 + (index % 5) * 120;
        const int top = 20 + (index / 5) * 160;
        ids << view->pasteGraphicsItem(4, QStringLiteral("R%1").arg(index + 1),
                                       {QPoint(left, top), QPoint(left + 90, top + 120)});
    }
    const QDateTime now = QDateTime::currentDateTime();
    float offset = 0.0f;
    for (auto _ : state) {
        offset = offset > 5.0f ? 0.0f : offset + 0.1f;
        page.onUpdateVideoFrame(picture);
        page.onUpdateFrameMeasure(80.0f + offset, QPointF(600, 500), 10.0f, QPointF(3, 4), 40.0f, 41.0f);
        for (int index = 0; index < kObjects; ++index)
            page.onUpdateAnalyseMeasure(ids.at(index), 60.0f + offset, QPointF(10, 10), 20.0f, QPointF(12, 12), 35.0f,
                                        now);
        if (repaint)
            view->viewport()->repaint();
    }
}

void BM_LiveFrameSlots(benchmark::State& state)
{
    liveFrameOnThePage(state, false);
}
BENCHMARK(BM_LiveFrameSlots)->Unit(benchmark::kMillisecond);

void BM_LiveFrameSlotsAndRepaint(benchmark::State& state)
{
    liveFrameOnThePage(state, true);
}
BENCHMARK(BM_LiveFrameSlotsAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace
