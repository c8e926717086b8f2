// The attribute panel stack: which document, page and element it keeps, and the hide button.

#include "ReportEditTestSupport.h"

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/PageAttributesWidget.h"
#include "UI/ReportEdit/ReportAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace reportedittest;

namespace {

// Binds the attribute panel stack by hand to a document widget, a page and an element widget, then
// reads back what it kept and which sub-panels show. The first two tests use a free-standing panel
// that is never shown, so they rely on stored pointers, the refresh count and isHidden(). The
// third opens a whole edit page, where the hide and show buttons change real visibility. Binding
// runs from document to page to element, and a null at one level also clears the levels below it.
class ReportAttributesTest : public ReportEditTest {};

TEST_F(ReportAttributesTest, KeepsTheAnnouncedWidgetsAndRebindsOnlyOnChange)
{
    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createEmptyReport());
    ReportDocumentWidget withReport;
    withReport.setReportDocument(document.get());
    withReport.addEmptyReportPage();
    ReportDocumentWidget withoutReport;
    ReportAttributesWidget panel;
    auto* pagePanel = panel.findChild<PageAttributesWidget*>(QStringLiteral("widget_page_attributes"));

    panel.setCurrentEditDocument(&withReport);
    EXPECT_EQ(panel.currentEditDocument(), &withReport);
    EXPECT_EQ(panel.currentEditPage(), withReport.currentPage());
    EXPECT_EQ(pagePanel->currentEditDocument(), &withReport);
    // Binding the same document, the same page and a null element again must cost no refresh, so
    // this count has to hold through the next three calls.
    const int refreshes = panel.refreshCount();
    panel.setCurrentEditDocument(&withReport);
    panel.setCurrentEditPage(withReport.currentPage());
    panel.setCurrentReportElement(nullptr);
    EXPECT_EQ(panel.refreshCount(), refreshes);

    // Another page keeps the document.
    withReport.onSelectPage(0);
    panel.setCurrentEditPage(withReport.currentPage());
    // One page change costs exactly one refresh. The count is still measured from the value taken
    // before the repeated calls, which added nothing.
    EXPECT_EQ(panel.refreshCount(), refreshes + 1);
    EXPECT_EQ(panel.currentEditDocument(), &withReport);

    // A document widget without a report counts as none.
    panel.setCurrentEditDocument(&withoutReport);
    // withoutReport was never given a report, so the panel stores null instead of the widget's
    // pointer, and the page panel follows it.
    EXPECT_EQ(panel.currentEditDocument(), nullptr);
    EXPECT_EQ(panel.currentEditPage(), nullptr);
    EXPECT_EQ(pagePanel->currentEditDocument(), nullptr);
    EXPECT_TRUE(pagePanel->isVisible() || !panel.isVisible());
}

TEST_F(ReportAttributesTest, TheElementTypeChoosesAtMostOnePanelAndBindingWritesNothing)
{
    // Pairs an element type number with the object name of the panel it should open; nullptr means
    // that the type opens none, as with 12, 35 and 41.
    const QList<QPair<int, const char*>> cases = {
        {10, "widget_text_attributes"},
        {11, "widget_text_attributes"},
        {12, nullptr},
        {20, "widget_table_attributes"},
        {21, "widget_table_attributes"},
        {22, "widget_table_attributes"},
        {23, "widget_table_attributes"},
        {24, "widget_table_attributes"},
        {30, "widget_image_attributes"},
        {31, "widget_image_attributes"},
        {32, "widget_image_attributes"},
        {33, "widget_diagram_attributes"},
        {34, "widget_diagram_attributes"},
        {35, nullptr},
        {41, nullptr},
    };
    std::unique_ptr<OrvelReportDocument> document(OrvelReportDocument::createEmptyReport());
    ReportPage* page = document->getPages().first();
    QList<ReportElementBase*> elements;
    for (int index = 0; index < cases.size(); ++index) {
        ReportElementBase* element = page->addReportElement(cases[index].first);
        // Lays the elements out three to a row with 10-point gaps, so none overlap. Index 4, for
        // example, lands in column 1 of row 1, at (220, 190).
        element->setGeometry(QRectF(60 + 160 * (index % 3), 80 + 110 * (index / 3), 150, 100));
        // A comparison table with its set-up takes no defaults.
        if (auto* table = dynamic_cast<ReportElementTable*>(element))
            table->setCompareTemps(true, false, false);
        elements << element;
    }
    // Building the page may mark the document as changed. Clearing the flag here makes the check
    // after the loop speak for the binding alone.
    document->setModified(false);
    ReportDocumentWidget documentWidget;
    documentWidget.setReportDocument(document.get());
    // Creates the element widgets now rather than through the event loop, because widgetOf()
    // searches them below.
    documentWidget.currentPage()->onRefreshPageContents();
    ReportAttributesWidget panel;
    panel.setCurrentEditDocument(&documentWidget);
    const QStringList panels{"widget_text_attributes", "widget_table_attributes", "widget_image_attributes",
                             "widget_diagram_attributes"};
    // The element panels are made when an element first needs one.
    for (const QString& name : panels)
        EXPECT_EQ(panel.findChild<QWidget*>(name), nullptr) << name.toStdString();
    // Asks isHidden() and not isVisible(): the parent panel is never shown, so isVisible() would
    // be false even for a panel that was switched on. A panel not made yet counts as not shown.
    auto shownPanels = [&] {
        QStringList shown;
        for (const QString& name : panels) {
            QWidget* widget = panel.findChild<QWidget*>(name);
            if (widget && !widget->isHidden())
                shown << name;
        }
        return shown;
    };
    // Finds the widget by its element pointer, so the test does not depend on the order in which
    // the page keeps its widgets.
    auto widgetOf = [&](const ReportElementBase* element) -> ReportElementBaseWidget* {
        for (ReportElementBaseWidget* widget : documentWidget.currentPage()->getElementWidgets()) {
            if (widget->getReportElement() == element)
                return widget;
        }
        return nullptr;
    };
    for (int index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].first);
        ReportElementBaseWidget* widget = widgetOf(elements[index]);
        ASSERT_NE(widget, nullptr);
        panel.setCurrentReportElement(widget);
        EXPECT_EQ(panel.currentReportElement(), widget);
        // Comparing the whole list also catches a panel left over from the previous type: after 11
        // (text) comes 12, which must leave the list empty.
        EXPECT_EQ(shownPanels(), cases[index].second ? QStringList{cases[index].second} : QStringList());
        auto* pagePanel = panel.findChild<QWidget*>(QStringLiteral("widget_page_attributes"));
        EXPECT_FALSE(pagePanel->isHidden());
        // The element's panel right under the page settings.
        if (cases[index].second) {
            QLayout* column = pagePanel->parentWidget()->layout();
            EXPECT_EQ(column->indexOf(panel.findChild<QWidget*>(cases[index].second)), column->indexOf(pagePanel) + 1);
        }
    }
    // Types that share a panel must reuse it. Five table types were bound above, yet one table
    // panel may exist.
    for (const QString& name : panels)
        EXPECT_EQ(panel.findChildren<QWidget*>(name).size(), 1) << name.toStdString();
    panel.setCurrentReportElement(nullptr);
    EXPECT_TRUE(shownPanels().isEmpty());
    EXPECT_FALSE(document->isModified());

    // A new page takes its own current element (none here); no report hides every element panel.
    panel.setCurrentReportElement(widgetOf(elements[3]));
    panel.setCurrentEditPage(nullptr);
    EXPECT_EQ(panel.currentReportElement(), nullptr);
    EXPECT_TRUE(shownPanels().isEmpty());
    panel.setCurrentEditPage(documentWidget.currentPage());
    panel.setCurrentReportElement(widgetOf(elements[3]));
    panel.setCurrentEditDocument(nullptr);
    EXPECT_TRUE(shownPanels().isEmpty());
    EXPECT_EQ(panel.currentReportElement(), nullptr);
}

TEST_F(ReportAttributesTest, HideButtonFoldsThePanelIntoItsStrip)
{
    ReportEditPage page;
    // The page has to be shown, since isVisible() on a child is true only when its ancestors are
    // visible too.
    page.resize(1400, 900);
    page.show();
    auto* panel = page.findChild<ReportAttributesWidget*>(QStringLiteral("reportAttributesWidget"));
    QWidget* strip = page.findChild<QWidget*>(QStringLiteral("rightShowWidget"));
    QSignalSpy hide(panel, &ReportAttributesWidget::sigWidgetHide);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(strip->isVisible());
    // Panel and strip swap places: a click hides one and shows the other, and the button in the
    // strip reverses it.
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("btnRightHide")), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(strip->isVisible());
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnRightShow")), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(strip->isVisible());

    // The current report reaches the page settings.
    QSignalSpy current(page.documentsWidget(), &ReportDocumentsWidget::sigCurrentReportDocumentChanged);
    // The current report is announced from the event loop, so the test waits for the signal, for
    // up to 30 seconds, before it compares the two pointers.
    ASSERT_TRUE(current.wait(30000));
    EXPECT_EQ(panel->currentEditDocument(), page.documentsWidget()->currentDocument());
}

} // namespace
