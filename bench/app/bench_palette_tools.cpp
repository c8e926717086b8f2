// The palette tools' costs that a user feels: one step of dragging the isotherm slider (layout and
// paint of an 826 x 60 slider over a palette bar), filling the palette chooser with 31 tiles of
// 640 x 512 previews, and one paint of the colour picker's square.

#include "Common/Palette/LoadPaletteData.h"
#include "UI/ImageAnalyse/IColorSquare.h"
#include "UI/ImageAnalyse/IsoDoubleSlider.h"
#include "UI/ImageAnalyse/PalettePreviewWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The widgets need an application; an off-screen one, made once.
void ensureApplication()
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static rather than locals of the call.
    static int argc = 1;
    static char name[] = "bench_palette_tools";
    static char* argv[] = {name, nullptr};
    // A static initialiser runs once, so each benchmark can call this first and later calls do
    // nothing. The application is never deleted, which keeps it out of the destruction of statics
    // at exit.
    static QApplication* application = [] {
        // Has to come before the constructor, which picks the platform plugin from this variable.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    Q_UNUSED(application)
}

QImage paletteBar()
{
    // Loads the palettes on the first call only, since the benchmark library may run a benchmark
    // function several times while it settles the iteration count.
    static bool loaded = [] {
        LoadPaletteData::instance()->loadPalettes();
        return true;
    }();
    Q_UNUSED(loaded)
    int width = 0;
    int height = 0;
    const uchar* bar = LoadPaletteData::instance()->getPaletteBar(PaletteTypeFull, 2, &width, &height);
    // The stride is given because rows are packed: QImage would otherwise expect each row padded
    // to four bytes. The inner image only borrows the bar's memory; rgbSwapped exchanges red and
    // blue and returns an image with pixels of its own.
    return QImage(bar, width, height, width * 3, QImage::Format_RGB888).rgbSwapped();
}

void isoSliderDragStep(benchmark::State& state)
{
    ensureApplication();
    IsoDoubleSlider slider;
    slider.resize(826, 60);
    slider.setIsoParam(3, 10.0f, 60.0f, 25.0f, 45.0f, QColor(255, 0, 0), QColor(0, 0, 0, 0));
    slider.setPaletteImage(paletteBar());
    slider.setIsoAvgValue(35.2f, 0.0f);
    QImage target(slider.size(), QImage::Format_ARGB32_Premultiplied);
    // The press comes before the loop so that the moves arrive as a drag with the left button
    // held.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(400, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
    int x = 400;
    for (auto _ : state) {
        // Alternates between 401 and 400, so each move differs from the last by one pixel and the
        // drag never leaves the slider, however many iterations run.
        x = x == 400 ? 401 : 400;
        QMouseEvent move(QEvent::MouseMove, QPoint(x, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
        slider.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(isoSliderDragStep)->Unit(benchmark::kMillisecond);

void fillChooserWith31Previews(benchmark::State& state)
{
    ensureApplication();
    const char* const names[] = {"IMAGE_ANALYSE_WHITE_HOT", "IMAGE_ANALYSE_IRON_RED"};
    QList<PaletteWidgetInfo> entries;
    for (int index = 0; index < 31; ++index) {
        QImage preview(640, 512, QImage::Format_RGB32);
        // Index 30 gives 240 for red and 15 for blue, so both channels stay within 0 to 255 for
        // all 31 tiles.
        preview.fill(QColor(index * 8, 90, 255 - index * 8));
        entries.append({index >= 26, index, preview, names[index % 2], index == 3});
    }
    // One chooser serves all iterations, so from the second on a fill replaces the previous tiles.
    // It is never shown, so the loop times filling rather than painting.
    PalettePreviewWidget chooser;
    for (auto _ : state) {
        chooser.slotSetPaletteInfo(entries, 3);
        state.PauseTiming();
        // No event loop runs here, so objects released with deleteLater would pile up from fill to
        // fill. The null receiver covers all objects, and the paused timer leaves their deletion
        // out of the result.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(fillChooserWith31Previews)->Unit(benchmark::kMillisecond);

void paintColourSquare(benchmark::State& state)
{
    ensureApplication();
    IColorSquare square;
    square.setColor(QColor(255, 120, 0));
    // Takes the size the widget has after construction, as no resize is made here.
    QImage target(square.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        square.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(paintColourSquare)->Unit(benchmark::kMillisecond);

} // namespace
