// One report in its tab, off screen: a 30-page report with two infrared pictures (640 x 512, each its
// own file) a page shown in a new document widget until every page canvas is laid out and every
// thumbnail of the page column grabbed after it; and a zoom change on that report until every
// canvas is laid out again and every thumbnail updated. The pictures are opened by an earlier show
// (as when the report was made from them); "first_show_ms" is that first show, with the opening.

#include "Common/Palette/LoadPaletteData.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportPageManageWidget.h"
#include "UI/ReportEdit/ReportPageThumbWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kPages = 30;
constexpr int kWidth = 640;
constexpr int kHeight = 512;

struct PagesSetup {
    calorix::testsupport::TempDir folder;
    OrvelReportDocument document;
    double firstShowMs = 0;
};

// Counts, per canvas, whether it was laid out since arm and how many grabs its thumbnail had then.
class ShowWatch {
public:
    explicit ShowWatch(ReportDocumentWidget& widget) : m_widget(widget) {}
    ~ShowWatch()
    {
        for (const QMetaObject::Connection& connection : qAsConst(m_connections))
            QObject::disconnect(connection);
    }

    // Starts watching the canvases there are now.
    void arm()
    {
        const QList<ReportPageCanvas*> canvases = m_widget.pageCanvases();
        m_thumbs = m_widget.pageColumn()->getPageThumbs();
        m_grabsAtLayout = QVector<int>(canvases.size(), -1);
        for (int index = 0; index < canvases.size(); ++index) {
            ReportPageThumbWidget* thumb = m_thumbs.value(index);
            m_connections << QObject::connect(canvases.at(index), &ReportPageCanvas::sigPageContentsRefreshed,
                                              [this, index, thumb] { m_grabsAtLayout[index] = thumb->grabCount(); });
        }
    }

    // Runs the event loop until every canvas was laid out since arm and every thumbnail grabbed
    // after that; gives up after 60 s.
    void wait()
    {
        QElapsedTimer clock;
        clock.start();
        while (!isShown()) {
            if (clock.elapsed() > 60000) {
                std::fprintf(stderr, "the report did not finish showing\n");
                std::abort();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

private:
    bool isShown() const
    {
        if (m_thumbs.size() != m_grabsAtLayout.size())
            return false;
        for (int index = 0; index < m_thumbs.size(); ++index) {
            if (m_grabsAtLayout.at(index) < 0 || m_thumbs.at(index)->grabCount() <= m_grabsAtLayout.at(index))
                return false;
        }
        return true;
    }

    ReportDocumentWidget& m_widget;
    QList<ReportPageThumbWidget*> m_thumbs;
    QVector<int> m_grabsAtLayout;
    QList<QMetaObject::Connection> m_connections;
};

void drainDeletes()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

std::unique_ptr<ReportDocumentWidget> showReport(OrvelReportDocument& document)
{
    auto widget = std::make_unique<ReportDocumentWidget>();
    widget->resize(1200, 900);
    widget->show();
    widget->setReportDocument(&document);
    // The canvases lay themselves out from the event loop, so nothing is missed by arming now.
    ShowWatch watch(*widget);
    watch.arm();
    watch.wait();
    return widget;
}

PagesSetup& setup()
{
    static int argc = 1;
    static char name[] = "bench_report_pages";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    registerReportWidgetDrawer();
    static PagesSetup* made = [] {
        auto* result = new PagesSetup;
        TableCommonSetting::loadDefaultRows();
        TableReportSetting::loadDefaultRows();
        LoadPaletteData::instance()->loadPalettes();
        calorix::testsupport::RadiometricJpegRecipe recipe =
            calorix::testsupport::radiometricJpegRecipe(kWidth, kHeight);
        for (int pageIndex = 0; pageIndex < kPages; ++pageIndex) {
            ReportPage* page = result->document.addEmptyReportPage();
            for (int slot = 0; slot < 2; ++slot) {
                const int picture = pageIndex * 2 + slot;
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x)
                        recipe.y16[size_t(y * kWidth + x)] = int16_t(700 + x / 4 + y / 8 + picture);
                const QString path = calorix::testsupport::writeRadiometricJpeg(
                    result->folder, "IRI_20240101_12" + std::to_string(1000 + picture) + ".jpg", recipe);
                auto* infrared = static_cast<ReportElementImage*>(page->addReportElement(ReportElementType::IrImage));
                infrared->setGeometry(QRectF(91, 90 + slot * 330, 413, 310));
                infrared->setImagePath(path);
            }
        }
        QElapsedTimer clock;
        clock.start();
        showReport(result->document).reset();
        result->firstShowMs = double(clock.nsecsElapsed()) / 1e6;
        drainDeletes();
        return result;
    }();
    return *made;
}

void BM_ShowThirtyPagesWithTwoPicturesEach(benchmark::State& state)
{
    PagesSetup& pages = setup();
    for (auto _ : state) {
        std::unique_ptr<ReportDocumentWidget> widget = showReport(pages.document);
        state.PauseTiming();
        widget.reset();
        drainDeletes();
        state.ResumeTiming();
    }
    state.counters["first_show_ms"] = pages.firstShowMs;
}
BENCHMARK(BM_ShowThirtyPagesWithTwoPicturesEach)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomChangeOnThirtyPages(benchmark::State& state)
{
    PagesSetup& pages = setup();
    std::unique_ptr<ReportDocumentWidget> widget = showReport(pages.document);
    bool larger = true;
    for (auto _ : state) {
        ShowWatch watch(*widget);
        watch.arm();
        widget->onPageSizeScaleChanged(larger ? 1.2f : 1.0f);
        watch.wait();
        larger = !larger;
    }
    widget.reset();
    drainDeletes();
}
BENCHMARK(BM_ZoomChangeOnThirtyPages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
