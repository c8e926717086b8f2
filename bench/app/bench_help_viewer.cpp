// The help page's manual viewer on a 50-page A4 PDF in a 760-pixel-wide viewer: how long after
// loadPdf the first page is on screen and when the last one is, and how much the peak resident
// memory grows while the pages are rendered (300 dpi, then scaled to the view). Goals: the first
// page within 0.5 s, all pages within 10 s.

#include "UI/HelpPage/pdfloader/PdfLoader.h"
#include "UI/HelpPage/pdfpageview/PdfPageView.h"
#include "UI/HelpPage/pdfwidget/PdfWidget.h"

#include "BenchMemory.h"
#include "PdfFixtures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kPageCount = 50;
constexpr int kViewerWidth = 760;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_help_viewer";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The viewer's own log lines would break up the table.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                std::fprintf(stderr, "%s\n", qPrintable(message));
        });
        return new QApplication(argc, argv);
    }();
    (void)application;
}

const QString& manualOf50Pages()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("fifty.pdf"));
        calorix::apptest::writeA4TestPdf(file, kPageCount);
        return file;
    }();
    return path;
}

void BM_ManualInViewer(benchmark::State& state)
{
    ensureApplication();
    const QString path = manualOf50Pages();
    const qint64 peakBefore = peakResidentKilobytes();
    double firstPageSeconds = 0;
    double allPagesSeconds = 0;
    for (auto _ : state) {
        QWidget host;
        host.resize(1200, 900);
        auto* viewer = new PdfWidget(&host);
        host.show();
        viewer->setGeometry(0, 0, kViewerWidth + 200, 800);
        auto* area = viewer->findChild<QScrollArea*>(QStringLiteral("PdfscrollArea"));
        viewer->setGeometry(0, 0, kViewerWidth + viewer->width() - area->viewport()->width(), 800);

        QElapsedTimer clock;
        qint64 firstPageNs = -1;
        bool isFinished = false;
        clock.start();
        viewer->loadPdf(path);
        QObject::connect(viewer->findChild<PdfLoader*>(), &PdfLoader::sigPdfLoadFinished, &host,
                         [&] { isFinished = true; });
        // Each round sleeps until the next delivery; the first page counts once its view holds it.
        const PdfPageView* firstView = viewer->pageViews().value(0);
        while (!isFinished) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (firstPageNs < 0 && firstView && !firstView->getImage().isNull())
                firstPageNs = clock.nsecsElapsed();
        }
        const qint64 allPagesNs = clock.nsecsElapsed();
        QThreadPool::globalInstance()->waitForDone();
        firstPageSeconds += double(firstPageNs) / 1e9;
        allPagesSeconds += double(allPagesNs) / 1e9;
        if (viewer->pageViews().size() != kPageCount)
            state.SkipWithError("not every page view was made");
    }
    state.counters["first_page_s"] = firstPageSeconds / double(state.iterations());
    state.counters["all_pages_s"] = allPagesSeconds / double(state.iterations());
    state.counters["peak_rss_growth_MB"] = double(peakResidentKilobytes() - peakBefore) / 1024.0;
}

} // namespace

BENCHMARK(BM_ManualInViewer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
