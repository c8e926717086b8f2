// The help page's manual viewer on a 50-page A4 PDF: how long after loadPdf the first page is in
// its view and when the last one is, and how far the peak resident memory has grown since before
// the first viewer (the pages near the view are rendered and kept at the size of their views, the
// others as smaller previews). The viewer's page column is 760 pixels wide, and 1520: what the same
// column covers on a screen of device pixel ratio 2. Each repetition loads the manual once into a
// new viewer; read the medians. Goals: the first page within 0.2 s, all pages within 3 s, and at
// 1520 the peak memory's growth within 250 MB.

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
    const int viewerWidth = int(state.range(0));
    // From before the first viewer: a repetition at a width already run adds nothing to the peak.
    static const qint64 peakBefore = peakResidentKilobytes();
    double firstPageSeconds = 0;
    double allPagesSeconds = 0;
    for (auto _ : state) {
        QWidget host;
        host.resize(viewerWidth + 440, 900);
        auto* viewer = new PdfWidget(&host);
        host.show();
        viewer->setGeometry(0, 0, viewerWidth + 200, 800);
        auto* area = viewer->findChild<QScrollArea*>(QStringLiteral("PdfscrollArea"));
        viewer->setGeometry(0, 0, viewerWidth + viewer->width() - area->viewport()->width(), 800);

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
        if (viewer->pageViews().size() != kPageCount) {
            state.SkipWithError("not every page view was made");
            break;
        }
        if (viewer->pageViews().first()->getImage().width() != viewerWidth) {
            state.SkipWithError("the page in sight was not rendered at the width of its view");
            break;
        }
        // Untimed: the last page, a preview while far from the view, comes at full width once
        // scrolled to.
        viewer->showPage(kPageCount - 1);
        QElapsedTimer waited;
        waited.start();
        const PdfPageView* lastView = viewer->pageViews().last();
        while (lastView->getImage().width() != viewerWidth && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThreadPool::globalInstance()->waitForDone();
        if (lastView->getImage().width() != viewerWidth) {
            state.SkipWithError("the last page was not rendered at the width of its view once in sight");
            break;
        }
    }
    state.counters["first_page_s"] = firstPageSeconds / double(state.iterations());
    state.counters["all_pages_s"] = allPagesSeconds / double(state.iterations());
    state.counters["peak_rss_growth_MB"] = double(peakResidentKilobytes() - peakBefore) / 1024.0;
}

} // namespace

BENCHMARK(BM_ManualInViewer)
    ->ArgName("width")
    ->Arg(760)
    ->Arg(1520)
    ->Iterations(1)
    ->Repetitions(7)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
