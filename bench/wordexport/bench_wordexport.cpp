// A 20-page report model written as .docx and as PDF into memory: per page three 640 x 480 infrared
// pictures (each its own, so nothing is shared), two 5 x 4 data tables, a text box and two arrows,
// with header text, logo, footer and page numbers. "peak_rss_mb" is the process's peak so far.

#include "calorix/wordexport/ExportWriters.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>

#include <sys/resource.h>

namespace {

using namespace calorix::wordexport;

// With three pictures a page this gives 60 pictures, seeded 0 to 59; the logo's seed, 99, lies
// outside that range.
constexpr int kPages = 20;

void ensureGuiApplication()
{
    // Static because QGuiApplication keeps references to argc and argv, which must stay valid as
    // long as the application does.
    static int argc = 1;
    static char name[] = "bench_wordexport";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    // Lets the bench run without a display, yet keeps a platform the caller has chosen. It must
    // come before the application is constructed, which is when Qt loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

// A warm scene with a hot spot and noise, as a palette rendering gives it.
QImage infraredPicture(int seed)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    uint32_t noise = 2166136261u + uint32_t(seed);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            noise = noise * 1103515245u + 12345u;
            // The seed moves the hot spot right by 0 to 49 pixels. Seeds 0 and 50 share a centre
            // but differ in their noise.
            const int dx = x - 380 - seed % 50;
            const int dy = y - 200;
            // Heat falls with the squared distance from the centre: 150 pixels away it is 255 -
            // 22500 / 300 = 180, plus noise of 0 to 8. The clamp keeps the colour channels in
            // range.
            const int heat = qBound(0, 255 - (dx * dx + dy * dy) / 300 + int((noise >> 16) % 9), 255);
            line[x] = qRgb(heat, heat / 2 + 40, 255 - heat);
        }
    }
    return picture;
}

ExportDocument reportModel()
{
    ExportDocument document;
    ExportFont font;
    QStringList cells;
    // Twenty cells fill the 5 x 4 tables; cell 13 reads 43.3 °C.
    for (int cell = 0; cell < 20; ++cell)
        cells << QStringLiteral("%1.%2 \u00b0C").arg(30 + cell).arg(cell % 10);
    for (int pageIndex = 0; pageIndex < kPages; ++pageIndex) {
        ExportPage page;
        page.elements.append(ExportElement::textBox(QRectF(90, 72, 415, 24), QStringLiteral("Page %1").arg(pageIndex),
                                                    font, ExportAlignment::Centre));
        // The pictures start at 90, 230 and 370, each 135 wide, so the last ends at 505, level
        // with the right edge of the text box and tables.
        for (int picture = 0; picture < 3; ++picture)
            page.elements.append(ExportElement::pictureBox(QRectF(90 + picture * 140, 100, 135, 101),
                                                           infraredPicture(pageIndex * 3 + picture)));
        page.elements.append(
            ExportElement::dataTable(QRectF(90, 220, 415, 150), QStringLiteral("Objects"), 5, 4, cells, font));
        page.elements.append(
            ExportElement::dataTable(QRectF(90, 390, 415, 150), QStringLiteral("Comparison"), 5, 4, cells, font));
        page.arrows.append({QPointF(300, 600), QPointF(200, 150)});
        page.arrows.append({QPointF(400, 600), QPointF(450, 160)});
        document.pages.append(page);
    }
    document.header = ExportTextSegment{QStringLiteral("Inspection"), font, ExportAlignment::Centre};
    document.logo = infraredPicture(99).scaled(200, 50);
    document.logoSizePoints = QSizeF(fitLogoSize(document.logo.size()));
    // Uses the fitted logo height, so the logo size has to be set first.
    document.headerDistancePoints = headerDistanceFor(72, document.logoSizePoints.height(), true);
    document.footer = ExportTextSegment{QStringLiteral("Calorix"), font, ExportAlignment::Centre};
    document.showPageNumbers = true;
    return document;
}

// Built on the first call and then shared by both benchmarks. writeReport fetches it before its
// loop, so building the model is not timed.
const ExportDocument& sharedModel()
{
    static const ExportDocument model = reportModel();
    return model;
}

void reportPeak(benchmark::State& state, qint64 bytes)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, hence the division by 1024. The peak never falls, so a
    // benchmark run second also shows what the first one reached.
    state.counters["peak_rss_mb"] = double(usage.ru_maxrss) / 1024.0;
    state.counters["file_kb"] = double(bytes) / 1024.0;
}

template <typename WriterFunction> void writeReport(benchmark::State& state, WriterFunction writer)
{
    ensureGuiApplication();
    const ExportDocument& model = sharedModel();
    qint64 bytes = 0;
    for (auto _ : state) {
        // A fresh array each time, so no pass writes into memory grown by the one before. It is
        // declared before the buffer that points to it and so outlives it.
        QByteArray file;
        QBuffer buffer(&file);
        buffer.open(QIODevice::WriteOnly);
        const WriteResult result = writer(model, buffer, {});
        if (!result.isWritten())
            state.SkipWithError(result.reason.toUtf8().constData());
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    reportPeak(state, bytes);
}

void BM_WriteDocx20Pages(benchmark::State& state)
{
    writeReport(state, writeDocx);
}
BENCHMARK(BM_WriteDocx20Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WritePdf20Pages(benchmark::State& state)
{
    writeReport(state, writePdf);
}
BENCHMARK(BM_WritePdf20Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
