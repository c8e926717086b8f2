// The video page's GUI-thread work for one live frame at 640 x 512: the picture, the frame's
// measurement and the results of 15 objects, with the object curves taking their samples (the
// live source is open, on the scripted camera library), and the canvas repainted. Beside it the
// same for the camera of scripts/bench-video-cpu: a 320 x 240 picture and no objects, with every
// widget the frame changed repainted. The page enlarges a small picture to fit its canvas, so its
// repaint covers about as many pixels as a large picture's: that cost does not follow the
// picture's pixel count.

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

QImage livePicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / width, 60, y * 255 / height));
    return picture;
}

enum class Repaint { None, Canvas, WholePage };

// repaint: after each frame the canvas, or every widget the frame changed (the ruler, the frame's
// readings, the curves too), is repainted, as the event loop does before the next one.
void liveFrameOnThePage(benchmark::State& state, Repaint repaint, int width = kWidth, int height = kHeight,
                        int objects = kObjects)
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
    const QImage picture = livePicture(width, height);
    page.onUpdateVideoFrame(picture);
    auto* view = page.findChild<GraphicsView*>(QStringLiteral("graphicsView"));
    QList<qint64> ids;
    for (int index = 0; index < objects; ++index) {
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
        for (int index = 0; index < objects; ++index)
            page.onUpdateAnalyseMeasure(ids.at(index), 60.0f + offset, QPointF(10, 10), 20.0f, QPointF(12, 12), 35.0f,
                                        now);
        if (repaint == Repaint::Canvas)
            view->viewport()->repaint();
        else if (repaint == Repaint::WholePage)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
}

void BM_LiveFrameSlots(benchmark::State& state)
{
    liveFrameOnThePage(state, Repaint::None);
}
BENCHMARK(BM_LiveFrameSlots)->Unit(benchmark::kMillisecond);

void BM_LiveFrameSlotsAndRepaint(benchmark::State& state)
{
    liveFrameOnThePage(state, Repaint::Canvas);
}
BENCHMARK(BM_LiveFrameSlotsAndRepaint)->Unit(benchmark::kMillisecond);

void BM_CameraFrameSlotsAndRepaint(benchmark::State& state)
{
    liveFrameOnThePage(state, Repaint::WholePage, 320, 240, 0);
}
BENCHMARK(BM_CameraFrameSlotsAndRepaint)->Unit(benchmark::kMillisecond);

} // namespace
