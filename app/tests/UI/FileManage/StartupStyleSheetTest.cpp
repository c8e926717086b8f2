// The first window under the part of the style sheet start-up applies looks as it does under the
// whole sheet: the file manager page with a folder of pictures, the attribute panel and the menu
// bar, pixel for pixel.

#include "Common/ConfigInfo.h"
#include "Database/SettingsDatabase.h"
#include "Startup/FontsAndStyle.h"
#include "UI/Common/FileDialogs.h"
#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/FileManagerPage.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/CoreWindowParts.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/MainWindow/MainWindowGeometry.h"

#include "Common/AppResources.h"
#include "FileManagerTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace calorix::apptest {
namespace {

using StartupStyleSheetTest = FileManagerTest;

TEST(StartupStyleSheet, TheStartupPartKeepsTheSheetsOrderAndLeavesOutTheLaterBlocks)
{
    initAppResources();
    QFile file(QStringLiteral(":/qss/stylesheet.qss"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromUtf8(file.readAll());
    const QString part = startupStyleSheet(sheet);
    // Less than half must remain, so a call that hands back the whole sheet, or nearly all of it,
    // fails here even if the two name checks were to pass.
    EXPECT_LT(part.size(), sheet.size() / 2);
    EXPECT_TRUE(part.contains(QLatin1String("#cwbTitleWidget")));
    EXPECT_FALSE(part.contains(QLatin1String("ReportEditPage")));
    // Each row holds a sheet and the part expected from it. A "later" mark drops itself and what
    // follows up to the next "now" mark, which stays in the result: in the first row b{} goes and
    // c{} is kept. With no "now" mark after it, the cut runs to the end, and a sheet without marks
    // comes back unchanged.
    const QString table[][2] = {
        {QStringLiteral("a{}/* start-up: later */b{}/* start-up: now */c{}"),
         QStringLiteral("a{}/* start-up: now */c{}")},
        {QStringLiteral("a{}/* start-up: later */b{}"), QStringLiteral("a{}")},
        {QStringLiteral("a{}"), QStringLiteral("a{}")},
        {QString(), QString()},
    };
    for (const auto& row : table)
        EXPECT_EQ(startupStyleSheet(row[0]), row[1]) << row[0].toStdString();
}

TEST_F(StartupStyleSheetTest, TheFirstWindowLooksTheSameUnderTheStartupPartAsUnderTheWholeSheet)
{
    ConfigInfo::setVersionTypeForTesting(0);
    EXPECT_TRUE(SettingsDatabase::initAllTables());
    // A fixed area of 1920 by 1040 stands in for the real screens, so the window's geometry does
    // not depend on the machine running the test.
    mainwindowgeometry::setScreenAreasSource([] { return QList<QRect>{QRect(0, 0, 1920, 1040)}; });
    CoreWindowParts::install(nullptr);
    writePicture("site/IRI_20240305_060708.jpg");
    writeVisible("site/VIS_20240305_060708.jpg", 160, 120, Qt::red);
    writePicture("site/IRI_20240305_060709.jpg");

    loadStartupStyleSheet();
    // The switch is static, so it is on only while the window is built and goes off again before
    // anything else can construct one.
    CoreWindow::setPagesOnDemand(true);
    auto window = std::make_unique<MainWindow>();
    CoreWindow::setPagesOnDemand(false);
    window->show();
    auto* page = window->findChild<FileManagerPage*>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(fillAfter(*page->fileManager(), [&] {
        FileDialogAnswers answers;
        // The answer has to be in place before the click, because mouseClick runs the button's
        // handler before it returns.
        answers.answer(folderPath("site"));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnInputDir")), Qt::LeftButton);
    }));
    QApplication::processEvents();
    const QImage startup = window->grab().toImage();

    // The same window is styled again rather than a second one built, so the style sheet is the
    // only thing changed between the two grabs.
    loadStyleSheet();
    QApplication::processEvents();
    const QImage whole = window->grab().toImage();
    EXPECT_EQ(startup.size(), whole.size());
    EXPECT_TRUE(startup == whole) << "the start-up part styles the first window otherwise";

    // The window goes before the application's sheet is cleared, which spares it one more
    // restyling. The sheet and the screen source outlive the test, so both are reset for the tests
    // that follow.
    window.reset();
    qApp->setStyleSheet(QString());
    mainwindowgeometry::setScreenAreasSource({});
}

} // namespace
} // namespace calorix::apptest
