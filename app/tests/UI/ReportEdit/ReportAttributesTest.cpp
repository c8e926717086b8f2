// The attribute panel stack: which document, page and element it keeps, and the hide button.

#include "ReportEditTestSupport.h"

#include "ReportDocument/OrvelReportDocument.h"
#include "UI/ReportEdit/PageAttributesWidget.h"
#include "UI/ReportEdit/ReportAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace reportedittest;

namespace {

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
    const int refreshes = panel.refreshCount();
    panel.setCurrentEditDocument(&withReport);
    panel.setCurrentEditPage(withReport.currentPage());
    panel.setCurrentReportElement(nullptr);
    EXPECT_EQ(panel.refreshCount(), refreshes);

    // Another page keeps the document.
    withReport.onSelectPage(0);
    panel.setCurrentEditPage(withReport.currentPage());
    EXPECT_EQ(panel.refreshCount(), refreshes + 1);
    EXPECT_EQ(panel.currentEditDocument(), &withReport);

    // A document widget without a report counts as none.
    panel.setCurrentEditDocument(&withoutReport);
    EXPECT_EQ(panel.currentEditDocument(), nullptr);
    EXPECT_EQ(panel.currentEditPage(), nullptr);
    EXPECT_EQ(pagePanel->currentEditDocument(), nullptr);
    EXPECT_TRUE(pagePanel->isVisible() || !panel.isVisible());
}

TEST_F(ReportAttributesTest, HideButtonFoldsThePanelIntoItsStrip)
{
    ReportEditPage page;
    page.resize(1400, 900);
    page.show();
    auto* panel = page.findChild<ReportAttributesWidget*>(QStringLiteral("reportAttributesWidget"));
    QWidget* strip = page.findChild<QWidget*>(QStringLiteral("rightShowWidget"));
    QSignalSpy hide(panel, &ReportAttributesWidget::sigWidgetHide);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(strip->isVisible());
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("btnRightHide")), Qt::LeftButton);
    EXPECT_EQ(hide.count(), 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(strip->isVisible());
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnRightShow")), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(strip->isVisible());

    // The current report reaches the page settings.
    QSignalSpy current(page.documentsWidget(), &ReportDocumentsWidget::sigCurrentReportDocumentChanged);
    ASSERT_TRUE(current.wait(2000));
    EXPECT_EQ(panel->currentEditDocument(), page.documentsWidget()->currentDocument());
}

} // namespace
