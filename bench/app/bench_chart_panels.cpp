// Rendering the histogram and profile panels as the analysis data export does for every object:
// build the panel, fill it, grab it into a pixmap, on the GUI thread, off screen. The export
// renders one panel per chosen object, so each must stay well below a frame of interaction.

#include "Common/ImageRecords.h"
#include "UI/Common/CustomChartWidget.h"
#include "UI/Common/DiagramImage.h"
#include "UI/Common/HistogramImage.h"

#include <QApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Both benchmarks call this before they build a panel, since Qt widgets need a QApplication. The
// static makes it once, on the first call.
void ensureApplication()
{
    // QApplication keeps referring to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "bench_chart_panels";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        // The constructor picks the platform from this variable, so it has to be set first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)application;
}

IMAGE_MEASURE_TEMP_PARAM objectTemps()
{
    IMAGE_MEASURE_TEMP_PARAM temps;
    temps.maxTemperature = 32.0f;
    temps.minTemperature = 20.0f;
    temps.avgTemperature = 26.0f;
    return temps;
}

void BM_HistogramPanel(benchmark::State& state)
{
    ensureApplication();
    const int barCount = int(state.range(0));
    // A bell curve of bars 0.1 apart, with heights rounded to one decimal. 120 bars run from 20.0
    // to 31.9, inside the range set below; bar 60 at 26.0 is the peak with 10.0, and bar 80 gets
    // round(36.79) / 10 = 3.7.
    QList<QPointF> points;
    for (int i = 0; i < barCount; ++i)
        points.append(
            QPointF(20.0 + i * 0.1, std::round(100.0 * std::exp(-std::pow((i - barCount / 2) / 20.0, 2))) / 10.0));
    for (auto _ : state) {
        HistogramImage panel;
        const int index = panel.addSeries(Qt::red);
        panel.setTempRange(20.0f, 32.0f);
        panel.setPrecisionLevel(1);
        panel.setPrecisionUnit(1);
        panel.setTempUnit(0);
        panel.setHistogramData(index, points);
        panel.setObjectTemp(QStringLiteral("R1"), objectTemps(), 0, 1);
        const QPixmap picture = panel.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_HistogramPanel)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_ProfilePanel(benchmark::State& state)
{
    ensureApplication();
    const int pointCount = int(state.range(0));
    // With 60 points the curve peaks at index 30 with 22.0 + 9.0 = 31.0 and falls to about 22.0 at
    // both ends, matching the 31.0f and 22.0f given to setDiagramData.
    QList<QPointF> points;
    for (int i = 0; i < pointCount; ++i)
        points.append(QPointF(i, 22.0 + 9.0 * std::exp(-std::pow((i - pointCount / 2) / 8.0, 2))));
    for (auto _ : state) {
        DiagramImage panel;
        const int index = panel.addSeries(Qt::red);
        panel.setSeriesPointsVisible(index, false);
        // The x values are indices, so 60 points need an axis from 0 to 59, with one tick for each
        // point.
        panel.setAxisXRange(CustomChartWidget::AxisXValue, 0, quint64(pointCount - 1));
        panel.setAxisXTickCount(pointCount);
        panel.setTempUnit(0);
        panel.setDiagramData(index, 0, 31.0f, 22.0f, points);
        panel.setObjectTemp(QStringLiteral("L1"), objectTemps(), 0, 1);
        const QPixmap picture = panel.grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_ProfilePanel)->Arg(60)->Unit(benchmark::kMillisecond);

} // namespace
