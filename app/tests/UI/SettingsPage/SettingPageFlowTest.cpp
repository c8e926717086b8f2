/*
 * Drives the setting dialog as a user would and checks what it does to its own visibility, to the
 * stored settings and to the configuration. The first test runs a table of closing scenarios: each
 * row edits the temperature unit or leaves it, takes one way out, and compares the dialog, the
 * save question and the stored value with the row. The others cover storing the language, hiding
 * Fahrenheit for one language of edition 8, and dragging the title bar. Settings and configuration
 * outlive a single dialog, so the flow loop puts the stored unit back after each row.
 */
#include "SettingPageTestSupport.h"

#include "Common/AppPaths.h"
#include "Common/ConfigInfo.h"
#include "Common/Translator.h"
#include "Database/TableCommonSetting.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace calorix::apptest;
using calorix::testsupport::DialogAnswerer;

namespace {

// The ways out of the dialog that a row can take. CancelThenShow goes on to show the same dialog
// object again, which tests the reload and not a fresh construction.
enum class Action { None, Close, Cancel, Escape, PlatformClose, CancelThenShow };

struct FlowCase {
    const char* name;
    // Selects row 2 of the temperature list, which differs from the stored "0".
    bool edits;
    // Change the temperature unit back to what it was.
    bool revertsEdit;
    // Runs after the edits and after the answerer is ready, so a question raised by it gets its
    // answer.
    Action action;
    // The answer to the save question (a button of the question box).
    const char* answer;
    // State of the dialog once the action, and a save if there is one, has ended.
    bool isHidden;
    // Whether sglDoHideSettingPage comes exactly once. It is separate from isHidden because Escape
    // hides the dialog without the signal.
    bool asksToHide;
    bool asks;
    // The confirm button afterwards. It stays enabled after an edit even where the dialog is
    // hidden; in this table an edited dialog has it disabled again just after a new show.
    bool isConfirmEnabled;
    // What the temperature unit holds in the file afterwards.
    const char* storedUnit;
};

// Reading one row: CloseEditedThenConfirm selects index 2, closes, answers with btnCTBConfirm, and
// then expects a hidden dialog, one hide request, one question and "2" in the file. With
// btnCTBCancel the same path still hides the dialog but leaves "0", and with btnCTBClose the
// dialog stays open.
const FlowCase kFlowCases[] = {
    {"Show", false, false, Action::None, nullptr, false, false, false, false, "0"},
    {"Edit", true, false, Action::None, nullptr, false, false, false, true, "0"},
    {"EditAndRevert", true, true, Action::None, nullptr, false, false, false, true, "0"},
    {"CloseWhileClean", false, false, Action::Close, nullptr, true, true, false, false, "0"},
    {"CloseEditedThenConfirm", true, false, Action::Close, "btnCTBConfirm", true, true, true, true, "2"},
    {"CloseEditedThenCancel", true, false, Action::Close, "btnCTBCancel", true, true, true, true, "0"},
    {"CloseEditedThenCloseTheQuestion", true, false, Action::Close, "btnCTBClose", false, false, true, true, "0"},
    {"CloseEditedAndRevertedStillAsks", true, true, Action::Close, "btnCTBClose", false, false, true, true, "0"},
    {"Cancel", true, false, Action::Cancel, nullptr, true, true, false, true, "0"},
    {"Escape", true, false, Action::Escape, nullptr, true, false, false, true, "0"},
    {"PlatformCloseEdited", true, false, Action::PlatformClose, "btnCTBClose", false, false, true, true, "0"},
    {"PlatformCloseClean", false, false, Action::PlatformClose, nullptr, true, true, false, false, "0"},
    {"ShowAgainAfterCancel", true, false, Action::CancelThenShow, nullptr, false, true, false, false, "0"},
};

} // namespace

TEST_F(SettingPageTest, EditsEnableConfirmAndClosingAsksOnlyWithEdits)
{
    for (const FlowCase& flow : kFlowCases) {
        SCOPED_TRACE(flow.name);
        auto dialog = showDialog();
        auto* unit = child<QComboBox>(dialog.get(), "cbTempUnitSetting");
        // Created after the dialog is shown, so just the requests caused by the action are
        // counted.
        QSignalSpy hideRequests(dialog.get(), &SettingPage::sglDoHideSettingPage);
        EXPECT_FALSE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled()) << "a shown dialog is clean";
        if (flow.edits)
            unit->setCurrentIndex(2);
        // Going back to the stored value does not make the dialog clean again: EditAndRevert
        // expects confirm enabled, and CloseEditedAndRevertedStillAsks expects the question.
        if (flow.revertsEdit)
            unit->setCurrentIndex(0);

        // Always one answer: a question that should not come would otherwise block the test.
        DialogAnswerer answerer;
        answerer.clickButton(QLatin1String(flow.answer ? flow.answer : "btnCTBClose"));
        switch (flow.action) {
        case Action::None:
            break;
        case Action::Close:
            child<QPushButton>(dialog.get(), "btnCloseSetting")->click();
            break;
        case Action::Cancel:
            child<QPushButton>(dialog.get(), "btnCancelSetting")->click();
            break;
        case Action::Escape:
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            break;
        case Action::PlatformClose:
            dialog->close();
            break;
        case Action::CancelThenShow:
            child<QPushButton>(dialog.get(), "btnCancelSetting")->click();
            dialog->show();
            EXPECT_EQ(unit->currentIndex(), 0) << "the stored value is back";
            break;
        }
        // The count is looked at first because the signal may already have come during the click;
        // wait() looks for a further one and would then run into its ten seconds and fail.
        if (flow.answer && QLatin1String(flow.answer) == QLatin1String("btnCTBConfirm")) {
            // The save ends later.
            ASSERT_TRUE(hideRequests.count() == 1 || hideRequests.wait(10000));
        }

        EXPECT_EQ(dialog->isHidden(), flow.isHidden);
        EXPECT_EQ(hideRequests.count(), flow.asksToHide ? 1 : 0);
        EXPECT_EQ(answerer.seen().size(), flow.asks ? 1 : 0);
        if (flow.asks) {
            const auto& question = answerer.seen().at(0);
            EXPECT_EQ(question.text(QStringLiteral("labelCTBText")),
                      QStringLiteral("The information has been modified, do you want to save it?"));
            EXPECT_EQ(question.text(QStringLiteral("btnCTBConfirm")), QStringLiteral("OK"));
        }
        EXPECT_EQ(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled(), flow.isConfirmEnabled);
        EXPECT_EQ(fileValue("temperature_unit"), QLatin1String(flow.storedUnit));
        // Rows share one settings file. Without this the "2" saved by CloseEditedThenConfirm would
        // be what the next row's dialog starts from.
        storeInFile({{"temperature_unit", "0"}});
    }
}

// Removing the file after the dialog is shown turns "not written" into something visible: a write
// during the save would bring the file back. Another setting is edited so that there is something
// to save.
TEST_F(SettingPageTest, AnUnchangedLanguageLeavesTheConfigurationAlone)
{
    const QString configPath = getAppDataPath() + QStringLiteral("/configinfo.ini");
    const QByteArray before = readFile(configPath);
    // The file has to exist first, or its absence at the end would prove nothing.
    ASSERT_FALSE(before.isEmpty());
    auto dialog = showDialog();
    QFile::remove(configPath);
    editRow(*dialog, "distance_unit", 1);
    confirmAndWait(*dialog);
    EXPECT_FALSE(QFile::exists(configPath)) << "nothing wrote the configuration";
    EXPECT_EQ(ConfigInfo::instance().getLanguage(), QStringLiteral("english"));
    EXPECT_TRUE(dialog->isHidden());
}

TEST_F(SettingPageTest, AChangedLanguageIsStoredAndSwitchedBeforeTheDialogHides)
{
    ConfigInfo::instance().setLanguage(QStringLiteral("schinese"));
    // No translation installed: texts read as their keys until the switch.
    Translator::instance().loadTranslator(QStringLiteral("no_such_language.qm"));
    auto dialog = showDialog();
    auto* title = child<QLabel>(dialog.get(), "lbTitleSetting");
    EXPECT_EQ(title->text(), QStringLiteral("MENU_WINDOW_APP_SETTING"));
    auto* language = child<QComboBox>(dialog.get(), "cbLanguageSetting");
    EXPECT_EQ(language->currentIndex(), 1);
    // Index 0 is English and index 1, selected above, is the stored schinese.
    language->setCurrentIndex(0);
    EXPECT_EQ(language->toolTip(), language->currentText());

    QString titleWhenHidden;
    // Takes the title at the moment of the signal. Reading it after the wait would also pass if
    // the texts were switched only after the request to hide.
    QObject::connect(dialog.get(), &SettingPage::sglDoHideSettingPage, dialog.get(),
                     [&] { titleWhenHidden = title->text(); });
    confirmAndWait(*dialog);

    EXPECT_EQ(titleWhenHidden, QStringLiteral("Setting"));
    EXPECT_EQ(ConfigInfo::instance().getLanguage(), QStringLiteral("english"));
    EXPECT_TRUE(readFile(getAppDataPath() + QStringLiteral("/configinfo.ini")).contains("language=english"));
    EXPECT_TRUE(dialog->isHidden());
}

// In edition 8 the language at index 3 takes Fahrenheit, row 2 of the unit list, out of reach,
// while the languages at 1 and 4 leave it available.
TEST_F(SettingPageTest, EditionEightHidesFahrenheitWithItsFourthLanguage)
{
    ConfigInfo::setVersionTypeForTesting(8);
    auto dialog = showDialog();
    auto* unit = child<QComboBox>(dialog.get(), "cbTempUnitSetting");
    auto* language = child<QComboBox>(dialog.get(), "cbLanguageSetting");
    // Rows are hidden in the list view and not in the combo box, so the popup's view has to be a
    // QListView.
    auto* list = qobject_cast<QListView*>(unit->view());
    ASSERT_NE(list, nullptr);
    // Selected beforehand so that hiding the row must also move the selection away from it.
    unit->setCurrentIndex(2);

    language->setCurrentIndex(3);
    EXPECT_EQ(unit->currentIndex(), 0) << "Fahrenheit became Celsius";
    EXPECT_TRUE(list->isRowHidden(2));
    // Starting at row 0, two presses are enough to arrive at row 2 if the keyboard could still
    // select it.
    QTest::keyClick(unit, Qt::Key_Down);
    QTest::keyClick(unit, Qt::Key_Down);
    EXPECT_NE(unit->currentIndex(), 2) << "the keyboard does not reach the hidden row";

    // Kelvin is chosen so that a return to Fahrenheit or a reset to Celsius would both be noticed.
    unit->setCurrentIndex(1);
    language->setCurrentIndex(1);
    EXPECT_FALSE(list->isRowHidden(2));
    EXPECT_EQ(unit->currentIndex(), 1) << "showing Fahrenheit again changes no selection";
    unit->setCurrentIndex(2);
    language->setCurrentIndex(4);
    EXPECT_EQ(unit->currentIndex(), 2);
}

TEST_F(SettingPageTest, DraggingTheTitleBarMovesTheDialogByTheDelta)
{
    auto dialog = showDialog();
    dialog->move(100, 80);
    auto* head = child<QWidget>(dialog.get(), "settingHeadWidget");
    // Read back after the move, so the checks compare with where the dialog really is.
    const QPoint start = dialog->pos();
    const QPoint press(40, 10);
    // The global position is computed from the head at the time of sending, so local points count
    // from where the dialog has been dragged to by then.
    auto send = [head](QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, local, head->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(head, &event);
    };
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, press + QPoint(50, 25), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(dialog->pos(), start + QPoint(50, 25));
    // The head has already moved by (50, 25), so this local offset adds to it: 50 - 30 = 20 and 25
    // + 5 = 30, the total checked below.
    send(QEvent::MouseMove, press + QPoint(-30, 5), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, press + QPoint(-30, 5), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(dialog->pos(), start + QPoint(20, 30));
    send(QEvent::MouseMove, press + QPoint(70, 70), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(dialog->pos(), start + QPoint(20, 30)) << "no drag after the release";
}
