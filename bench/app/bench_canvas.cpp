// The analysis canvas at the size of a camera picture (640 x 512) with the most objects a picture
// may carry (30, every kind, labelled and with markers): the exported picture, and a full repaint
// of the view as every pointer move over the picture causes.

#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/GraphicsView.h"

#include "Database/TableCommonSetting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 512;

// May be called before each benchmark: the static application is constructed once, on the first
// call. The platform has to be in the environment by then, since QApplication reads it while it is
// constructed. argc and argv are static because QApplication keeps referring to them.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_canvas";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    TableCommonSetting::loadDefaultRows();
}

// Thirty objects, the eight kinds in turn, spread over the picture, each measured.
std::unique_ptr<GraphicsView> fullCanvas()
{
    ensureApplication();
    auto view = std::make_unique<GraphicsView>();
    view->setFrameShape(QFrame::NoFrame);
    view->setFixedSize(kWidth, kHeight);
    QImage picture(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / kWidth, 60, y * 255 / kHeight));
    view->setMeasureEnabled(true);
    view->setImage(picture);
    view->setMeasureRange(150, -20);
    view->setShowMaxMinCursor(true);
    view->setMaxMinTempPos({320, 250}, {20, 20});
    for (int index = 0; index < GraphicsScene::kObjectLimit; ++index) {
        // Kinds run 1 to 8 and start over, on a grid of six columns. Index 29, for example, gives
        // kind 6 at left 520 and top 400, and its far corner (590, 460) still lies inside the 640
        // x 512 picture.
        const int kind = index % 8 + 1;
        const int left = 20 + (index % 6) * 100;
        const int top = 20 + (index / 6) * 95;
        QList<QPoint> points;
        switch (kind) {
        case 1:
            points = {{left + 30, top + 30}};
            break;
        case 2:
            points = {{left, top}, {left + 40, top + 50}, {left + 80, top + 20}};
            break;
        case 6:
            points = {{left, top}, {left + 70, top + 10}, {left + 60, top + 60}, {left + 10, top + 50}};
            break;
        case 7: {
            // Sixty points around an ellipse: the last angle is 59 / 9.55 = 6.18, just short of a
            // full turn (6.28), so the first point is not repeated.
            for (int step = 0; step < 60; ++step)
                points << QPoint(left + 40 + int(35 * std::cos(step / 9.55)),
                                 top + 35 + int(30 * std::sin(step / 9.55)));
            break;
        }
        default:
            points = {{left, top}, {left + 80, top + 60}};
            break;
        }
        // The temperatures are attached through the id that the paste returns. They differ per
        // object and stay inside the range set above: at index 29 they are 69 and -9.
        const qint64 id = view->pasteGraphicsItem(kind, QStringLiteral("X%1").arg(index), points);
        view->setGraphicsItemTemperature(id, 40.0f + index, QPointF(left + 20, top + 20), 20.0f - index,
                                         QPointF(left + 50, top + 40), 30.0f);
    }
    view->show();
    return view;
}

void BM_GetImageWithItems(benchmark::State& state)
{
    // Built before the loop, so the setup is not timed.
    const std::unique_ptr<GraphicsView> view = fullCanvas();
    for (auto _ : state) {
        const QImage picture = view->getImageWithItems();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_GetImageWithItems)->Unit(benchmark::kMillisecond);

void BM_RepaintOnPointerMove(benchmark::State& state)
{
    const std::unique_ptr<GraphicsView> view = fullCanvas();
    QWidget* viewport = view->viewport();
    // Allocated once and painted over by each step, which keeps the allocation out of the timing.
    QImage target(kWidth, kHeight, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        // x stays in 100..499 and y in 100..399, so the pointer never leaves the picture and moves
        // at every step.
        const QPoint pointer(100 + step % 400, 100 + step % 300);
        ++step;
        QMouseEvent move(QEvent::MouseMove, pointer, pointer, viewport->mapToGlobal(pointer), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // Delivered directly, so the view has handled the move before the next line runs.
        QApplication::sendEvent(viewport, &move);
        view->setMouseTemperature(25.0f + float(step % 50));
        // Paints at once into target. A mere update() would only queue a paint event, and no event
        // loop runs here to deliver it.
        viewport->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RepaintOnPointerMove)->Unit(benchmark::kMillisecond);

} // namespace
