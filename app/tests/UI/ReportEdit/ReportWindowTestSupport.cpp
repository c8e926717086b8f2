/*
 * Runs the report editor inside a main window for tests: setup requests a report of one picture
 * and waits until its page has both element widgets, so a test starts on a finished canvas. The
 * coordinate helpers chain: page points become canvas pixels first, then window coordinates once
 * scrolled into view. Teardown clears the reports' modified state before it destroys the window.
 */
#include "ReportWindowTestSupport.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Database/SettingsDatabase.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "UI/Common/ProgressBox.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportEditPage.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include <QAbstractButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace reportedittest {

void ReportWindowTest::SetUp()
{
    ASSERT_TRUE(SettingsDatabase::initAllTables());
    m_window = std::make_unique<MainWindow>();
    m_window->resize(1400, 900);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QTest::mouseClick(m_window->findChild<QAbstractButton*>(QStringLiteral("btnReportEdit")), Qt::LeftButton);
    m_page = m_window->findChild<ReportEditPage*>();
    ASSERT_NE(m_page, nullptr);
    ProgressBoxAnswers progress;
    emit ImageManagement::instance()->sigImageReport(pictureIds(1));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            return currentCanvas() != nullptr && currentCanvas()->getReportPage() != nullptr &&
                   currentCanvas()->getElementWidgets().size() == 2;
        },
        30000));
    settle();
}

void ReportWindowTest::TearDown()
{
    // m_page is still null when an assertion ended SetUp() early.
    if (m_page) {
        for (ReportDocumentWidget* report : m_page->documentsWidget()->documents())
            report->reportDocument()->setModified(false);
    }
    m_window.reset();
    settle();
}

ReportPageWidget* ReportWindowTest::currentCanvas() const
{
    ReportDocumentWidget* report = m_page->documentsWidget()->currentDocument();
    return report ? report->currentPage() : nullptr;
}

QPoint ReportWindowTest::inWindow(ReportPageWidget* canvas, const QPoint& point) const
{
    for (QWidget* up = canvas->parentWidget(); up != nullptr; up = up->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            // ensureVisible() takes coordinates of the scrolled widget, so the canvas point is
            // mapped into that one first.
            const QPoint inside = canvas->mapTo(area->widget(), point);
            area->ensureVisible(inside.x(), inside.y(), 80, 80);
            break;
        }
    }
    // Mapped only after the scrolling, which can move the canvas within the window.
    return canvas->mapTo(m_window.get(), point);
}

QPoint ReportWindowTest::canvasPixels(double x, double y) const
{
    // At a page scale of 1, (100, 300) becomes (133, 400): the factor lies just above 4/3, so
    // cutting to int still gives 400.
    const double d = double(currentCanvas()->getPageSizeScale() * 1.3333334f);
    return QPoint(int(x * d), int(y * d));
}

} // namespace reportedittest
