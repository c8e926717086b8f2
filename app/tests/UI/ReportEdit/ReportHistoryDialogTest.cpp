// The report history dialog over recent-report records of the test's own: which reports are listed
// and in what order, the format icons, and what a double click and the picture button emit.

#include "Common/UserFiles/UserFileRoom.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableRecentRecord.h"
#include "UI/Common/FileDialogs.h"
#include "UI/ReportEdit/ReportHistoryListWidget.h"
#include "UI/ReportEdit/ReportHistoryManageWidget.h"

#include "ReportTestSupport.h"

#include <QAccessible>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows the dialog and waits for its list, filled once the room has looked for the reports' files.
void showListed(ReportHistoryManageWidget& dialog)
{
    QSignalSpy listed(&dialog, &ReportHistoryManageWidget::sigListed);
    dialog.show();
    ASSERT_TRUE(listed.count() > 0 || listed.wait(20000));
}

// The middle of the icon's band: blue for Word, red for PDF.
QColor iconBand(ReportHistoryListWidget* row)
{
    const QImage icon = row->findChild<QLabel*>(QStringLiteral("lbFileIcon"))->pixmap(Qt::ReturnByValue).toImage();
    return icon.pixelColor(icon.width() * 11 / 30, icon.height() * 18 / 30);
}

} // namespace

class ReportHistoryDialogTest : public testing::Test {
protected:
    ReportHistoryDialogTest()
    {
        reporttest::prepareReportEnvironment();
        EXPECT_TRUE(TableRecentRecord::initTable());
    }
    // The records are the process's: other tests count them.
    ~ReportHistoryDialogTest() override
    {
        QSqlQuery query(SettingsDatabase::getConnection());
        EXPECT_TRUE(query.exec(QStringLiteral("DELETE FROM ReportRecentRecord")));
    }

    QString touch(const QString& name)
    {
        const QString path = QString::fromStdString(m_folder.filePath(name.toStdString()));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return path;
    }

    // Thirty records saved a minute apart, report i of format i % 2, newer than any record before;
    // the two newest files are not written. Returns the report paths, oldest first.
    QStringList recordThirty()
    {
        const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1000000;
        QStringList reports;
        for (int i = 0; i < 30; ++i) {
            const QString extension = i % 2 ? QStringLiteral(".pdf") : QStringLiteral(".docx");
            const QString report = QStringLiteral("report-%1").arg(i) + extension;
            ReportRecentData record;
            record.report_format = i % 2;
            record.local_path =
                i < 28 ? touch(report) : QString::fromStdString(m_folder.filePath(report.toStdString()));
            record.actual_path = i < 28 ? touch(QStringLiteral("cache-%1.ovc").arg(i))
                                        : QString::fromStdString(m_folder.filePath("missing.ovc"));
            record.save_time = start + i * 60000;
            EXPECT_TRUE(TableRecentRecord::addReportRecent(record));
            reports << record.local_path;
        }
        return reports;
    }

    calorix::testsupport::TempDir m_folder;
};

TEST_F(ReportHistoryDialogTest, ListsExistingReportsNewestFirstAndLeavesOpenOnesOut)
{
    const QStringList reports = recordThirty();
    ReportHistoryManageWidget dialog;
    showListed(dialog);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("historyReportListWidget"));
    ASSERT_EQ(dialog.rows().size(), 28) << "the two newest files are gone";
    EXPECT_EQ(dialog.rows().first()->getReportPath(), reports[27]);
    EXPECT_EQ(dialog.rows().last()->getReportPath(), reports[0]);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(iconBand(dialog.rows()[0]).red(), 212) << "report 27 is a PDF";
    EXPECT_EQ(iconBand(dialog.rows()[1]).blue(), 154) << "report 26 is a Word file";
    EXPECT_EQ(dialog.rows()[0]->findChild<QLabel*>(QStringLiteral("lbFileName"))->text(),
              QStringLiteral("report-27.pdf"));
    dialog.hide();

    // Open in the editor, or its cache file deleted: not listed, the records stay.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(m_folder.filePath("cache-26.ovc"))));
    dialog.setOpenReportPaths({reports[27]});
    showListed(dialog);
    ASSERT_EQ(dialog.rows().size(), 26);
    EXPECT_EQ(dialog.rows().first()->getReportPath(), reports[25]);
    dialog.hide();
    dialog.setOpenReportPaths({});
    showListed(dialog);
    EXPECT_EQ(dialog.rows().first()->getReportPath(), reports[27]) << "closed in the editor, it is back";
    EXPECT_EQ(TableRecentRecord::getRecentRecords().size(), 30);
}

// The list fills once the room has looked for the files, never on the show itself; a show before
// the looks of the last one came back lists the reports once.
TEST_F(ReportHistoryDialogTest, TheListComesFromTheRoomAndOnlyTheLastShowFillsIt)
{
    recordThirty();
    ReportHistoryManageWidget dialog;
    QSignalSpy listed(&dialog, &ReportHistoryManageWidget::sigListed);
    dialog.show();
    EXPECT_TRUE(dialog.rows().isEmpty()) << "nothing is asked of the disk on the show";
    dialog.hide();
    dialog.show();
    ASSERT_TRUE(listed.wait(20000));
    // Both looks have returned: anything still to come would be in the event queue now.
    ASSERT_TRUE(userfileroom::waitForJobs(std::chrono::seconds(20)));
    QCoreApplication::processEvents();
    EXPECT_EQ(listed.count(), 1) << "the first show's looks were given up";
    EXPECT_EQ(dialog.rows().size(), 28);
}

TEST_F(ReportHistoryDialogTest, DoubleClickEmitsTheCurrentReportAndHides)
{
    const QStringList reports = recordThirty();
    ReportHistoryManageWidget dialog;
    QSignalSpy opened(&dialog, &ReportHistoryManageWidget::signalLoadHistoryReport);
    showListed(dialog);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("historyReportListWidget"));
    list->setCurrentRow(2);
    dialog.onListItemDoubleClicked(list->currentIndex());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().at(0).toString(), reports[25]);
    EXPECT_EQ(opened.first().at(1).toString(), dialog.rows()[2]->getCachePath());
    EXPECT_FALSE(dialog.isVisible());

    showListed(dialog);
    list->setCurrentItem(nullptr);
    dialog.onListItemDoubleClicked(QModelIndex());
    EXPECT_EQ(opened.count(), 1) << "nothing current, nothing emitted";
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ReportHistoryDialogTest, LocalPicturesAreEmittedOnlyWhenChosen)
{
    ReportHistoryManageWidget dialog;
    QSignalSpy chosen(&dialog, &ReportHistoryManageWidget::signalLoadReportImage);
    FileDialogAnswers answers;
    answers.cancel().answer(QStringList{QStringLiteral("/data/a.jpg"), QStringLiteral("/data/b.JPG")});
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnChoosePic")), Qt::LeftButton);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(dialog.isVisible()) << "a cancelled choice keeps the dialog";
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnChoosePic")), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().at(0).toStringList().size(), 2);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(answers.requests().at(0).filter, QStringLiteral("Image (*.jpg)"));
    EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::OpenFiles);
}

// A screen reader reads the list and each item by the report's name and where it lies.
TEST_F(ReportHistoryDialogTest, ListAndItemsHaveAccessibleNames)
{
    const QStringList reports = recordThirty();
    ReportHistoryManageWidget dialog;
    showListed(dialog);
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("historyReportListWidget"));
    QAccessibleInterface* listInterface = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(listInterface, nullptr);
    EXPECT_FALSE(listInterface->text(QAccessible::Name).isEmpty());
    ASSERT_EQ(listInterface->childCount(), 28);
    for (int row : {0, 1, 27}) {
        const QString report = reports[27 - row];
        QAccessibleInterface* item = listInterface->child(row);
        ASSERT_NE(item, nullptr) << row;
        EXPECT_EQ(item->text(QAccessible::Name), QFileInfo(report).fileName()) << row;
        EXPECT_EQ(item->text(QAccessible::Description), QDir::toNativeSeparators(report)) << row;
    }
}
