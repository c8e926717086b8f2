// Every button a user can see in the main window, on each of its pages, tells what it is: by its
// text, its accessible name or its tool tip (screen readers and a hover read nothing else). Every
// dialog has an accessible name that says what it is, not the form's window title "Dialog".

#include "Common/ConfigInfo.h"
#include "Database/SettingsDatabase.h"
#include "UI/Account/CheckUpdateDialog.h"
#include "UI/Account/LedgerDlg.h"
#include "UI/Account/LoginDialog.h"
#include "UI/Common/AnnotationDlg.h"
#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomRibbonSet.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/ProgressBox.h"
#include "UI/Common/SelectConnectType.h"
#include "UI/FileManage/FileManager.h"
#include "UI/FileManage/FileManagerPage.h"
#include "UI/FileManage/FileRenameDlg.h"
#include "UI/FileManage/FolderManager.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/FileManage/ReportWizardDlg.h"
#include "UI/HelpPage/HelpPage.h"
#include "UI/ImageAnalyse/CustomAnalyserBox.h"
#include "UI/ImageAnalyse/ExportAnalyseData.h"
#include "UI/ImageAnalyse/FaultAnalysisDlg.h"
#include "UI/ImageAnalyse/IAnalyseObjectBatchEdit.h"
#include "UI/ImageAnalyse/IAnalyseObjectEdit.h"
#include "UI/ImageAnalyse/ICustomPaletteDialog.h"
#include "UI/ImageAnalyse/ImageFusion.h"
#include "UI/ImageAnalyse/IsoThermEdit.h"
#include "UI/Import/CloudImportDlg.h"
#include "UI/Import/FtpImportDlg.h"
#include "UI/MainWindow/CoreWindow.h"
#include "UI/MainWindow/CoreWindowParts.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/MainWindow/MainWindowGeometry.h"
#include "UI/MainWindow/MenuWindow.h"
#include "UI/ReportEdit/ReportHistoryManageWidget.h"
#include "UI/ReportEdit/ReportTemplateManageDialog.h"
#include "UI/SettingsPage/SettingPage.h"
#include "UI/VideoAnalyse/AutomaticScreenshot.h"
#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"
#include "UI/VideoAnalyse/VAnalyseObjectEdit.h"

#include "FileManagerTestSupport.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QStackedWidget>

#include <functional>
#include <memory>

namespace calorix::apptest {

namespace {

// Shared setup for the walks below. The constructor prepares process-wide state through static
// calls before a test builds its window or dialogs; the destructor runs after the test body's
// locals are gone, so no window made there is alive when the state is reset.
class AccessibilityWalkTest : public FileManagerTest {
protected:
    AccessibilityWalkTest()
    {
        // EXPECT and not ASSERT, since a fatal assertion returns from its function and cannot be
        // used in a constructor. A failure is recorded and the setup goes on.
        EXPECT_TRUE(SettingsDatabase::initAllTables());
        // One fixed area stands in for the real screens, so the window's geometry does not depend
        // on the machine that runs the test.
        mainwindowgeometry::setScreenAreasSource([] { return QList<QRect>{QRect(0, 0, 1920, 1040)}; });
        CoreWindowParts::install(nullptr);
    }
    ~AccessibilityWalkTest() override
    {
        mainwindowgeometry::setScreenAreasSource({});
        // The edition is static and each test sets its own; left as it is, it would carry over
        // into whatever test runs next in the same process.
        ConfigInfo::setVersionTypeForTesting(0);
    }
};

// A button by its object name, or, unnamed, by its class and the names of its parents.
QString describe(const QObject* button)
{
    if (!button->objectName().isEmpty())
        return button->objectName();
    QStringList path{QString::fromLatin1(button->metaObject()->className())};
    // The limit of 4 counts the button's own class, so at most three parents follow. An unnamed
    // button in an unnamed frame in a widget "bar" gives "QPushButton in (QFrame) in
    // bar(QWidget)".
    for (const QObject* parent = button->parent(); parent && path.size() < 4; parent = parent->parent())
        path << parent->objectName() + QLatin1Char('(') + QString::fromLatin1(parent->metaObject()->className()) +
                    QLatin1Char(')');
    return path.join(QStringLiteral(" in "));
}

// The visible buttons of window that say nothing of themselves, as "page: objectName".
QStringList silentButtons(const QWidget& window, const QString& where)
{
    QStringList silent;
    // The search is recursive and also finds buttons on the stacked pages not in front. Those
    // pages are hidden, so isVisibleTo() drops their buttons; walkPages() reaches them when it
    // brings their page forward.
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window))
            continue;
        // One of the three is enough. Trimming makes a caption of blanks count as none.
        if (button->text().trimmed().isEmpty() && button->accessibleName().trimmed().isEmpty() &&
            button->toolTip().trimmed().isEmpty())
            silent << where + QStringLiteral(": ") + describe(button);
    }
    return silent;
}

// Shows each page the menu bar offers in turn and collects what says nothing.
QStringList walkPages(MainWindow& window)
{
    CoreWindow* core = window.coreWindow();
    QStringList silent;
    for (int index = 0; index < core->workWindow()->count(); ++index) {
        core->onCurrentIndexChanged(index);
        // Lets events posted by the page change, such as layout requests, run before the buttons
        // are looked at.
        QCoreApplication::processEvents();
        // If the core window did not go to this index, another page is still in front; its buttons
        // would be reported under the wrong page number.
        if (core->currentIndex() != index)
            continue;
        silent << silentButtons(window, QStringLiteral("page %1").arg(index));
    }
    // Back to the first page, so that a second walk of the same window, and the steps between two
    // walks, begin where the first one did.
    core->onCurrentIndexChanged(0);
    return silent;
}

// Each edition is walked twice on the same window, because choosing a picture changes which
// buttons show. Comparing whole lists, not their sizes, puts the silent buttons into the failure
// message.
TEST_F(AccessibilityWalkTest, EveryVisibleButtonOfEveryPageHasTextNameOrTip)
{
    // The delivered edition, and one that shows login, tasks, smart analysis and stitching.
    for (const int edition : {15, 3}) {
        SCOPED_TRACE(edition);
        // Set before the window is constructed, so that it is built under this edition.
        ConfigInfo::setVersionTypeForTesting(edition);
        // Each edition has its own folder, walk15 and walk3. A picture written with both flags
        // true makes the list's click test report all three notes as allowed, where one without
        // them gets only the first.
        writePicture(QStringLiteral("walk%1/IRI_20240305_060708.jpg").arg(edition), 160, 120, true, true);
        MainWindow window;
        window.show();
        // The first start, before any folder.
        EXPECT_EQ(walkPages(window), QStringList()) << "before a folder is imported";
        // With a folder imported and a picture chosen, the note buttons and the list's own.
        auto* page = window.findChild<FileManagerPage*>();
        ASSERT_NE(page, nullptr);
        // The import fills the list later, so row 0 can be relied on only once the fill has ended.
        ASSERT_TRUE(fillAfter(*page->fileManager(), [&] {
            page->folderManager()->importFolder(folderPath(QStringLiteral("walk%1").arg(edition)));
        }));
        page->fileManager()->listWidget()->setCurrentRow(0);
        // Called directly, which passes over the click timer that a real mouse click starts.
        page->fileManager()->onListWidgetItemSignalClicked();
        EXPECT_EQ(walkPages(window), QStringList()) << "with a folder and a picture";
    }
}

TEST_F(AccessibilityWalkTest, TheWindowButtonsSayWhatTheyDo)
{
    ConfigInfo::setVersionTypeForTesting(15);
    MainWindow window;
    window.show();
    const auto named = [&](const char* name) {
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
        // Name and tip are joined so that one comparison checks both. A missing button gives an
        // empty string, which fails the comparison instead of dereferencing null.
        return button ? button->accessibleName() + QLatin1Char('|') + button->toolTip() : QString();
    };
    EXPECT_EQ(named("btnMin"), "Minimize|Minimize");
    EXPECT_EQ(named("btnExit"), "Close|Close");
    // The window starts maximised: the middle button restores it, and once restored maximises it.
    window.coreWindow()->setMaxButtonChecked(true);
    // The label names what the next press does, not the present state: checked means maximised, so
    // it reads "Restore down".
    EXPECT_EQ(named("btnMax"), "Restore down|Restore down");
    window.coreWindow()->setMaxButtonChecked(false);
    EXPECT_EQ(named("btnMax"), "Maximize|Maximize");
}

TEST_F(AccessibilityWalkTest, EveryDialogIsNamedForWhatItIs)
{
    ConfigInfo::setVersionTypeForTesting(3);
    using Make = std::function<QDialog*()>;
    // Factories, not finished dialogs: each is built only in its own round, after the edition is
    // set. The first member is just the label in the failure trace.
    const std::pair<const char*, Make> dialogs[] = {
        {"close box", [] { return new CustomCloseBox; }},
        {"load box", [] { return new CustomLoadBox; }},
        {"message box", [] { return new CustomMessageBox; }},
        {"tips box", [] { return new CustomTipsBox; }},
        {"warning box", [] { return new CustomWarningBox; }},
        {"progress box",
         [] {
             // This entry has a body because start() must run before the loop shows the box.
             auto* box = new ProgressBox;
             box->start(QStringLiteral("Saving"), 3);
             return box;
         }},
        {"text note", [] { return new AnnotationDlg; }},
        {"update check", [] { return new CheckUpdateDialog; }},
        {"cloud import", [] { return new CloudImportDlg("token"); }},
        {"rename", [] { return new FileRenameDlg; }},
        {"camera import", [] { return new FtpImportDlg(QStringLiteral("127.0.0.9")); }},
        {"task ledger", [] { return new LedgerDlg(QStringLiteral("127.0.0.9")); }},
        {"login", [] { return new LoginDialog; }},
        {"quick report", [] { return new ReportWizardDlg({}, QString(), QString()); }},
        {"help", [] { return new HelpPage; }},
        {"analyser box", [] { return new CustomAnalyserBox; }},
        {"ribbon", [] { return new CustomRibbonSet; }},
        {"data export", [] { return new ExportAnalyseData; }},
        {"smart analysis", [] { return new FaultAnalysisDlg(QStringList()); }},
        {"object", [] { return new IAnalyseObjectEdit; }},
        {"objects in a batch", [] { return new IAnalyseObjectBatchEdit; }},
        {"custom palette", [] { return new ICustomPaletteDialog; }},
        {"fusion", [] { return new ImageFusion; }},
        {"isotherm", [] { return new IsoThermEdit; }},
        {"report history", [] { return new ReportHistoryManageWidget; }},
        {"templates", [] { return new ReportTemplateManageDialog; }},
        {"settings", [] { return new SettingPage; }},
        {"automatic screenshots", [] { return new AutomaticScreenshot; }},
        {"connection", [] { return new SelectConnectType; }},
        {"object curve", [] { return new VAnalyseObjectCurve; }},
        {"video object", [] { return new VAnalyseObjectEdit; }},
    };
    for (const auto& [what, make] : dialogs) {
        SCOPED_TRACE(what);
        // The factory hands over a bare pointer; the unique_ptr owns it and destroys the dialog at
        // the end of its round, before the next is made.
        std::unique_ptr<QDialog> dialog(make());
        // Message boxes take their texts when shown.
        dialog->show();
        const QString name = dialog->accessibleName();
        EXPECT_FALSE(name.trimmed().isEmpty()) << "window title " << dialog->windowTitle().toStdString();
        EXPECT_NE(name, QStringLiteral("Dialog"));
        // The title bar's icon-only close button says what it does, to screen readers and the pointer.
        const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
        for (const QAbstractButton* button : buttons) {
            // Only buttons whose object name ends in "Close", in that case, and that have no text
            // are checked. A dialog without one passes this part.
            if (!button->objectName().endsWith(QStringLiteral("Close")) || !button->text().isEmpty())
                continue;
            // Needed beside the comparison below, which would also hold if name and tip were both
            // empty.
            EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
            EXPECT_EQ(button->toolTip(), button->accessibleName()) << button->objectName().toStdString();
        }
        dialog->hide();
    }
}

} // namespace

} // namespace calorix::apptest
