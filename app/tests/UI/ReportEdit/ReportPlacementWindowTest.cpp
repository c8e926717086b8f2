// The report page inside the main window, used as a user inserts an element: the insert key, then a
// click of the real pointer path (through the window, so that the widget under the pointer takes
// the press) on every kind of place of a page made from a picture: free page area, the gap between
// two pictures, a shown picture, an empty picture slot, the header and footer fields, the margin.
// Every click places the element or says why not.

#include "ReportWindowTestSupport.h"

#include "Common/TranslateKey.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportPage.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportFooterWidget.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using calorix::testsupport::DialogAnswerer;

using ReportPlacementWindowTest = reportedittest::ReportWindowTest;

TEST_F(ReportPlacementWindowTest, EveryClickWhileInsertingPlacesTheElementOrSaysWhyNot)
{
    ReportPageWidget* canvas = currentCanvas();
    const double d = double(canvas->getPageSizeScale() * 1.3333334f);
    const auto pixels = [d](double x, double y) { return QPoint(int(x * d), int(y * d)); };
    struct Case {
        const char* where;
        QPoint point;        // canvas pixels
        const char* refusal; // message key, or null: placed
    };
    const Case cases[] = {
        {"free page area", pixels(250, 650), nullptr},
        {"the text just placed there", pixels(260, 640), "REPORT_PLACE_ELEMENT_OVERLAP"},
        {"the gap between the two pictures", pixels(250, 290), "REPORT_PLACE_ELEMENT_OVERLAP"},
        {"the shown picture", pixels(250, 180), "REPORT_PLACE_ELEMENT_OVERLAP"},
        {"the empty picture slot", pixels(250, 400), "REPORT_PLACE_ELEMENT_OVERLAP"},
        {"the header field", canvas->getHeaderField()->geometry().center(), "REPORT_PLACE_ELEMENT_OUTSIDE"},
        {"the footer field", canvas->getFooterField()->geometry().center(), "REPORT_PLACE_ELEMENT_OUTSIDE"},
        {"the left margin", pixels(45, 500), "REPORT_PLACE_ELEMENT_OUTSIDE"},
    };
    auto* insertText = m_page->findChild<QAbstractButton*>(QStringLiteral("btnInsertText"));
    ASSERT_NE(insertText, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const int before = canvas->getReportPage()->getElements().size();
        // The window is the active one again after a message box.
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        // The key's button clicks itself a moment later, as a click by key shows.
        ASSERT_TRUE(QTest::qWaitFor([insertText] { return insertText->isChecked(); }, 30000))
            << "the insert key starts the insertion";
        ASSERT_EQ(canvas->getState(), ReportPageWidget::Inserting);

        const QPoint at = inWindow(canvas, c.point);
        QWidget* under = m_window->childAt(at);
        ASSERT_TRUE(under == canvas || canvas->isAncestorOf(under)) << "the click lands on the page";
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        QTest::mouseMove(m_window->windowHandle(), at);
        QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
        if (c.refusal != nullptr) {
            ASSERT_TRUE(QTest::qWaitFor([&answerer] { return !answerer.seen().isEmpty(); }, 30000))
                << "a message says why";
            EXPECT_EQ(answerer.seen().first().text(QStringLiteral("labelCWBText")), translateKey(c.refusal));
            EXPECT_EQ(canvas->getReportPage()->getElements().size(), before);
            EXPECT_EQ(canvas->getState(), ReportPageWidget::Inserting) << "the user may click elsewhere";
            // The right button ends the insertion wherever it is pressed.
            QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, Qt::NoModifier, at);
            EXPECT_EQ(canvas->getState(), ReportPageWidget::Idle);
            EXPECT_FALSE(insertText->isChecked());
        } else {
            reportedittest::settle();
            EXPECT_TRUE(answerer.seen().isEmpty());
            ASSERT_EQ(canvas->getReportPage()->getElements().size(), before + 1);
            ReportElementBaseWidget* placed = canvas->getCurrentElementWidget();
            ASSERT_NE(placed, nullptr);
            EXPECT_EQ(placed->elementType(), ReportElementType::Text);
            // Centred on the click: the placeholder's 100-point square, grown by the frame margin.
            const int side = int(canvas->getPageSizeScale() * 1.3333334f * 100.0f);
            EXPECT_EQ(placed->geometry().center(),
                      QRect(c.point.x() - side / 2, c.point.y() - side / 2, side, side)
                          .adjusted(-ReportElementBaseWidget::kFrameMargin, -ReportElementBaseWidget::kFrameMargin,
                                    ReportElementBaseWidget::kFrameMargin, ReportElementBaseWidget::kFrameMargin)
                          .center());
            EXPECT_FALSE(insertText->isChecked());
            EXPECT_EQ(canvas->getState(), ReportPageWidget::Selected);
        }
        // Elements and fields take the pointer again once the insertion is over.
        EXPECT_NE(m_window->childAt(inWindow(canvas, pixels(250, 180))), canvas);
        EXPECT_TRUE(canvas->getHeaderField()->isAncestorOf(
            m_window->childAt(inWindow(canvas, canvas->getHeaderField()->geometry().center()))));
    }
}
