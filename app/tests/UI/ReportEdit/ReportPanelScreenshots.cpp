/*
 * Fills a new report page with four elements, lets the canvas build widgets for them, then selects
 * one after the other and saves the window and the attribute panel each time. The elements go
 * straight into the page model, so the canvas has to be given the page again before any widget can
 * be selected. The waits between the steps run the event loop, without which panels and pictures
 * would not be up to date when they are saved.
 */
#include "ReportPanelScreenshots.h"

#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ScreenshotSupport.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

// Without a current document it returns before adding anything. A missing attribute panel does not
// stop the run: the window is still saved for each element, but the result is false.
bool shootAttributePanels(QWidget& window, ReportEditPage& page, const QDir& folder, const QString& path)
{
    ReportDocumentWidget* document = page.documentsWidget()->currentDocument();
    if (!document)
        return false;
    document->addEmptyReportPage();
    ReportPageWidget* canvas = document->currentPage();
    ReportPage* reportPage = canvas->getReportPage();
    auto* picture = static_cast<ReportElementImage*>(reportPage->addReportElement(ReportElementType::IrImage));
    picture->setGeometry(QRectF(60, 60, 300, 225));
    picture->setImagePath(path);
    auto* table = static_cast<ReportElementTable*>(reportPage->addReportElement(ReportElementType::ObjectCompare));
    table->setGeometry(QRectF(60, 310, 470, 130));
    auto* text = reportPage->addReportElement(ReportElementType::SmartAnalyze);
    text->setGeometry(QRectF(380, 60, 150, 225));
    auto* chart = reportPage->addReportElement(ReportElementType::Histogram);
    chart->setGeometry(QRectF(60, 460, 300, 200));
    // The elements refer to the picture by its id, not by pointer. The cast gives the list one
    // element type, as table has a more derived one.
    for (ReportElementBase* element : {static_cast<ReportElementBase*>(table), text, chart})
        element->setRelatedKeyElementId(picture->getElementId());
    chart->setRelatedAnalyzeObject(QStringLiteral("R1"));
    // Detaching the page and setting it again makes the canvas take up the elements added behind
    // its back.
    canvas->setReportPage(nullptr);
    canvas->setReportPage(reportPage);
    canvas->onRefreshPageContents();
    QTest::qWait(300);

    auto* panel = page.findChild<ReportAttributesWidget*>();
    bool ok = panel != nullptr;
    const std::pair<ReportElementBase*, const char*> shots[] = {
        {table, "table"}, {text, "text"}, {picture, "picture"}, {chart, "chart"}};
    for (const auto& [element, kind] : shots) {
        for (ReportElementBaseWidget* widget : canvas->getElementWidgets()) {
            if (widget->getReportElement() == element)
                canvas->onElementSelected(widget);
        }
        // The scroll range depends on the panel just switched to, so its layout has to settle
        // before the maximum is read.
        QTest::qWait(300);
        // The element's panel sits under the page settings: scroll down to it.
        if (auto* area = panel ? panel->findChild<QScrollArea*>() : nullptr)
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QTest::qWait(200);
        ok &= saveScreen(window.geometry(),
                         folder.filePath(QStringLiteral("report_panel_%1_window.png").arg(QLatin1String(kind))));
        // With &= a failed save is remembered while the remaining pictures are still taken; the
        // test of panel guards the grab.
        ok &= panel &&
              panel->grab().save(folder.filePath(QStringLiteral("report_panel_%1.png").arg(QLatin1String(kind))));
    }
    return ok;
}
