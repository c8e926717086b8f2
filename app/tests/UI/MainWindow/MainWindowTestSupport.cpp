/*
 * Lets a real MainWindow run on pages and overlays that only record what is asked of them. The
 * fixture prepares language, database and screen areas and installs the recording parts, so a
 * window made afterwards is built from them. Pages and overlays write to one shared log, which
 * gives tests the order of calls across both.
 */
#include "MainWindowTestSupport.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"
#include "Common/Translator.h"
#include "Database/SettingsDatabase.h"

namespace calorix::apptest {

// No event loop runs here, so duringRun is the one moment a test can act while the overlay is
// visible. The position is noted before showing, as the caller left it. The result 0 equals
// QDialog::Rejected.
int StubOverlay::exec()
{
    m_log << QStringLiteral("run ") + objectName();
    runPosition = pos();
    setVisible(true);
    if (duringRun)
        duringRun();
    // A modal run returns once the dialog is hidden.
    hide();
    return 0;
}

// The callbacks read the answers when called, so a test can change them after the window is built.
// They capture this, so the parts must outlive the pages.
CoreWindowPage RecordingParts::createPage(int index)
{
    CoreWindowPage page;
    page.widget = new QWidget;
    page.widget->setObjectName(pageObjectName(index));
    if (index == 1) {
        page.leavePage = [this] {
            log << QStringLiteral("leavePage");
            return leaveAnswer;
        };
        page.enterPage = [this] { log << QStringLiteral("enterPage"); };
        page.checkSaveBeforeClose = [this] {
            log << QStringLiteral("checkSaveBeforeClose");
            return closeAnswer;
        };
        page.singleAnalysis = [this] { log << QStringLiteral("sglSingleAnalysis"); };
    }
    if (index == 3) {
        page.hasUnsavedDocument = [this] {
            log << QStringLiteral("hasUnsavedDocument");
            return unsavedReports;
        };
        page.saveDocumentsBeforeClose = [this] {
            log << QStringLiteral("saveDocumentsBeforeClose");
            return saveReportsAnswer;
        };
    }
    return page;
}

CoreWindowOverlay RecordingParts::createOverlay(Overlay overlay, QWidget* parent, const OverlayRequests& requests)
{
    // Indexed by the enum value, so the order must match Overlay. The names come back in the log,
    // as in "run loginDialog".
    static const char* const names[] = {"helpPage", "loginDialog", "settingPage", "checkUpdateDialog"};
    auto* dialog = new StubOverlay(log, parent);
    dialog->setObjectName(QLatin1String(names[overlay]));
    dialog->resize(400, 300);
    // A plain pointer for tests to emit from; the parent owns the dialog, and the pointer is good
    // only as long as the parent lives.
    overlays[overlay] = dialog;
    // As the program's parts connect the real overlays, each to the requests it makes.
    switch (overlay) {
    case Help:
        QObject::connect(dialog, &StubOverlay::sglDoHideHelpPage, dialog, requests.hide);
        QObject::connect(dialog, &StubOverlay::sglShowCheckUpdateDlg, dialog, requests.checkForUpdate);
        break;
    case Login:
        QObject::connect(dialog, &StubOverlay::sglDoHideLoginDialog, dialog, requests.hide);
        QObject::connect(dialog, &StubOverlay::sglLoginSuccess, dialog, requests.loggedIn);
        break;
    case Setting:
        QObject::connect(dialog, &StubOverlay::sglDoHideSettingPage, dialog, requests.hide);
        break;
    case CheckUpdate:
        QObject::connect(dialog, &StubOverlay::sglDoHideCheckUpdateDlg, dialog, requests.hide);
        break;
    }
    return {dialog, {}};
}

MainWindowTest::MainWindowTest()
{
    initAppResources();
    ConfigInfo::setVersionTypeForTesting(0);
    Translator::instance().loadLanguage(QStringLiteral("english"));
    EXPECT_TRUE(SettingsDatabase::openDatabase());
    EXPECT_TRUE(SettingsDatabase::initAllTables());
    mainwindowgeometry::setScreenAreasSource([this] { return m_screens; });
    CoreWindowParts::install(m_parts);
}

// The window goes first, while the parts and the database it was built on are still there. The
// connections close before m_home is destroyed with the other members.
MainWindowTest::~MainWindowTest()
{
    m_window.reset();
    CoreWindowParts::install(nullptr);
    mainwindowgeometry::setScreenAreasSource({});
    ConfigInfo::setVersionTypeForTesting(0);
    SettingsDatabase::removeAllConnections();
}

// A second call replaces the window, so references and buttons taken from the earlier one are no
// longer valid.
MainWindow& MainWindowTest::makeWindow()
{
    m_window = std::make_unique<MainWindow>();
    return *m_window;
}

QPushButton* MainWindowTest::button(const char* objectName) const
{
    auto* found = m_window->findChild<QPushButton*>(QLatin1String(objectName));
    EXPECT_NE(found, nullptr) << objectName;
    return found;
}

} // namespace calorix::apptest
