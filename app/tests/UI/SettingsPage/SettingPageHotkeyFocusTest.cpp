// The hotkey page's editing rules as a user meets them: real focus moves between cells, buttons
// and the dialog's background (a display, so labelled xvfb).

#include "SettingPageTestSupport.h"

#include "UI/SettingsPage/DoubleClickLineEdit.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace calorix::apptest;
using calorix::testsupport::DialogAnswerer;

namespace {

// The moves a user can make on the page; run() turns each into input on the dialog, so a case is
// plain data that can be read as a little script.
enum class Step { DoubleClick, Press, ClickAway, ClickButton, ChooseModule };

// One move. Which fields count depends on the step: the functions below fill in what their step
// needs and leave the rest at the defaults.
struct Action {
    Step step;
    // The cell or button; unused for the others.
    const char* target = nullptr;
    // Two uses: the Qt key for Press, and the list index for ChooseModule, so chooseModule(3)
    // selects the entry at index 3.
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

Action doubleClick(const char* cell)
{
    return {Step::DoubleClick, cell};
}

Action press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {Step::Press, nullptr, key, modifiers};
}

Action clickAway()
{
    return {Step::ClickAway};
}

Action click(const char* button)
{
    return {Step::ClickButton, button};
}

Action chooseModule(int index)
{
    return {Step::ChooseModule, nullptr, index};
}

// One script and the state it must leave behind. What a cell shows and what the record holds are
// given separately because they differ while a refused key is still on display: after Ctrl+C in
// Help's cell the cell reads "Ctrl+C", but the record still says F7.
struct RuleCase {
    const char* name;
    QList<Action> actions;
    // Cells and the texts they show afterwards (the others show their stored keys).
    QMap<QString, QString> shown;
    // The cells whose warning icon is set; every other icon is hidden.
    QStringList warned;
    // Entries of the working record afterwards.
    QMap<QString, QString> record;
    // False just for the case that clicks Clear and Recover with no cell chosen. A double click is
    // enough to enable Confirm, even if no key follows.
    bool isConfirmEnabled;
};

const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

// The cases lean on the built-in keys: F1 file manager, F2 picture analysis, F6 Setting, F7 Help,
// P paint point. Changing one of these defaults changes which presses conflict, so the expected
// texts here have to follow. A case ends with the focus wherever its last action left it; that is
// why the same refused F2 shows with an icon in the first case and is gone after the extra
// clickAway() in the second.
QList<RuleCase> ruleCases()
{
    // RestoreAll is the case to trace when changing the restore: Setting moves to F9, Help takes
    // the freed F6, and the file manager shows a refused Ctrl+C. Restoring one function at a time
    // with the taken-key check would find Setting's F6 still held by Help, so all keys have to
    // come back together, giving F6, F7 and F1 with no icon left.
    return {
        {"AKeyAnotherPageHoldsShowsTheIcon",
         {chooseModule(3), doubleClick("lineHkeyPaintPoint"), press(Qt::Key_F2)},
         {{"lineHkeyPaintPoint", "F2"}, {"lineHkeyPicAnalyze", "F2"}},
         {"lineHkeyPaintPoint"},
         {{"shortcut_pic_toolbar_paint_point", "P"}, {"shortcut_menu_pic_analyze", "F2"}},
         true},
        {"AClickElsewherePutsThePreviousKeyBack",
         {chooseModule(3), doubleClick("lineHkeyPaintPoint"), press(Qt::Key_F2), clickAway()},
         {{"lineHkeyPaintPoint", "P"}, {"lineHkeyPicAnalyze", "F2"}},
         {},
         {{"shortcut_pic_toolbar_paint_point", "P"}},
         true},
        {"ReservedCtrlC",
         {doubleClick("lineHkeyHelp"), press(Qt::Key_C, kCtrl)},
         {{"lineHkeyHelp", "Ctrl+C"}},
         {"lineHkeyHelp"},
         {{"shortcut_menu_help", "F7"}},
         true},
        {"ReservedAltA",
         {doubleClick("lineHkeyHelp"), press(Qt::Key_A, Qt::AltModifier)},
         {{"lineHkeyHelp", "Alt+A"}},
         {"lineHkeyHelp"},
         {{"shortcut_menu_help", "F7"}},
         true},
        {"ItsOwnKeyAgainIsNoConflict",
         {doubleClick("lineHkeyHelp"), press(Qt::Key_C, kCtrl), press(Qt::Key_F7)},
         {{"lineHkeyHelp", "F7"}},
         {},
         {{"shortcut_menu_help", "F7"}},
         true},
        {"TheFixedSaveKeyCounts",
         {doubleClick("lineHkeySetting"), press(Qt::Key_S, kCtrl)},
         {{"lineHkeySetting", "Ctrl+S"}},
         {"lineHkeySetting"},
         {{"shortcut_menu_setting", "F6"}},
         true},
        {"ClearFreesTheKey",
         {doubleClick("lineHkeyHelp"), click("btnClearHkey"), doubleClick("lineHkeySetting"), press(Qt::Key_F7)},
         {{"lineHkeyHelp", ""}, {"lineHkeySetting", "F7"}},
         {},
         {{"shortcut_menu_help", ""}, {"shortcut_menu_setting", "F7"}},
         true},
        {"ClearAndRecoverWithoutACurrentCellDoNothing",
         {click("btnClearHkey"), click("btnRecoverHkey")},
         {{"lineHkeyHelp", "F7"}},
         {},
         {{"shortcut_menu_help", "F7"}},
         false},
        {"ACellThatLostFocusToTheBackgroundIsNotCurrent",
         {doubleClick("lineHkeyHelp"), clickAway(), click("btnClearHkey")},
         {{"lineHkeyHelp", "F7"}},
         {},
         {{"shortcut_menu_help", "F7"}},
         true},
        {"ClearActsOnTheCellAfterAPress",
         {doubleClick("lineHkeyHelp"), press(Qt::Key_F9), click("btnClearHkey")},
         {{"lineHkeyHelp", ""}},
         {},
         {{"shortcut_menu_help", ""}},
         true},
        {"RecoverOntoATakenDefaultKeepsTheOwnKey",
         {doubleClick("lineHkeyHelp"), click("btnClearHkey"), doubleClick("lineHkeySetting"), press(Qt::Key_F7),
          doubleClick("lineHkeyHelp"), click("btnRecoverHkey")},
         {{"lineHkeyHelp", ""}, {"lineHkeySetting", "F7"}},
         {},
         {{"shortcut_menu_help", ""}, {"shortcut_menu_setting", "F7"}},
         true},
        {"RecoverBringsTheDefault",
         {doubleClick("lineHkeyHelp"), press(Qt::Key_F9), click("btnRecoverHkey")},
         {{"lineHkeyHelp", "F7"}},
         {},
         {{"shortcut_menu_help", "F7"}},
         true},
        {"RestoreAll",
         {doubleClick("lineHkeySetting"), press(Qt::Key_F9), doubleClick("lineHkeyHelp"), press(Qt::Key_F6),
          doubleClick("lineHkeyFileManage"), press(Qt::Key_C, kCtrl), click("btnRecoverDefaultHkey")},
         {{"lineHkeySetting", "F6"}, {"lineHkeyHelp", "F7"}, {"lineHkeyFileManage", "F1"}},
         {},
         {{"shortcut_menu_setting", "F6"}, {"shortcut_menu_help", "F7"}, {"shortcut_menu_file_manage", "F1"}},
         true},
        {"RestoreAllThenAConflictThenFocusLoss",
         {doubleClick("lineHkeySetting"), press(Qt::Key_F9), click("btnRecoverDefaultHkey"),
          doubleClick("lineHkeySetting"), press(Qt::Key_F7), clickAway()},
         {{"lineHkeySetting", "F6"}, {"lineHkeyHelp", "F7"}},
         {},
         {{"shortcut_menu_setting", "F6"}},
         true},
        {"ADoubleClickAloneEnablesConfirm",
         {doubleClick("lineHkeyHelp")},
         {{"lineHkeyHelp", "F7"}},
         {},
         {{"shortcut_menu_help", "F7"}},
         true},
    };
}

} // namespace

// Adds real focus to the shared dialog fixture. The rules under test hang on which widget gains or
// loses the focus, so calling the page's slots directly would not exercise them.
class SettingPageHotkeyFocus : public SettingPageTest {
protected:
    // Returns a dialog that is the active window with the hotkey page in front. Both are
    // preconditions of run(): the cells must exist, and key presses need a focus widget to go to.
    std::unique_ptr<SettingPage> showActive()
    {
        auto dialog = showDialog();
        // No window manager gives the focus: the test makes the dialog the active window itself.
        QApplication::setActiveWindow(dialog.get());
        // Without an active window QApplication::focusWidget() is null, and each Press would have
        // no target. Checking here names the cause before the later failures do.
        EXPECT_TRUE(dialog->isActiveWindow());
        // Opening the page through its button also makes sure that its cells are built before a
        // script looks them up.
        child<QPushButton>(dialog.get(), "btnHotkeySetting")->click();
        return dialog;
    }

    // Plays one action. Actions build on each other: a Press goes to the cell that an earlier
    // DoubleClick put into capture, so the order within a script matters.
    static void run(SettingPage& dialog, const Action& action)
    {
        switch (action.step) {
        case Step::DoubleClick:
            // Aimed at the line edit inside the cell, since that is the widget which takes the
            // focus and captures the key.
            QTest::mouseDClick(child<HotKeyLineEdit>(&dialog, action.target)->lineEdit(), Qt::LeftButton);
            break;
        case Step::Press:
            // Sent to whatever holds the focus, not to a named cell, as a keyboard would do it.
            // Two presses in a row therefore land in the same cell if the first leaves the focus
            // there, as in ItsOwnKeyAgainIsNoConflict.
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(action.key), action.modifiers);
            break;
        case Step::ClickAway:
            // A blank part of the page; the dialog takes the focus.
            QTest::mouseClick(child<QWidget>(&dialog, "hKeyTipsWidget"), Qt::LeftButton);
            break;
        case Step::ClickButton:
            // A mouse click rather than click(), so that the press can move the focus before the
            // button acts.
            QTest::mouseClick(child<QPushButton>(&dialog, action.target), Qt::LeftButton);
            break;
        case Step::ChooseModule:
            // Set directly, without opening the list's popup; the page change is what the script
            // needs, not the way the entry was picked.
            child<QComboBox>(&dialog, "cbModuleNameHkey")->setCurrentIndex(action.key);
            break;
        }
    }
};

TEST_F(SettingPageHotkeyFocus, EditingRulesKeepEveryFunctionsKeyUnique)
{
    // Each case gets a dialog of its own, so neither the record nor a current cell carries over
    // from the case before.
    for (const RuleCase& rule : ruleCases()) {
        SCOPED_TRACE(rule.name);
        auto dialog = showActive();
        for (const Action& action : rule.actions)
            run(*dialog, action);

        for (auto shown = rule.shown.constBegin(); shown != rule.shown.constEnd(); ++shown) {
            EXPECT_EQ(child<HotKeyLineEdit>(dialog.get(), shown.key().toLatin1().constData())->getHotKey(),
                      shown.value())
                << shown.key().toStdString();
        }
        // Goes over the cells of all the tables, not just the visible one, so an icon left behind
        // on another page fails the case too.
        for (HotKeyLineEdit* cell : dialog->findChildren<HotKeyLineEdit*>())
            EXPECT_EQ(cell->isWarningVisible(), rule.warned.contains(cell->objectName()))
                << cell->objectName().toStdString();
        for (auto entry = rule.record.constBegin(); entry != rule.record.constEnd(); ++entry)
            EXPECT_EQ(dialog->hotkeyRules().key(entry.key()), entry.value()) << entry.key().toStdString();
        EXPECT_EQ(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled(), rule.isConfirmEnabled);
        // Leaves without saving, because the next case again expects the stored keys, such as F7
        // for Help.
        dialog->onCancel();
    }
}

// Follows two refused keys from the warning icon to the confirm box and through the save. A
// refused key must be explained in both places and must reach neither the table nor the rest of
// the program.
TEST_F(SettingPageHotkeyFocus, AConflictingKeyIsNamedAndNeverSaved)
{
    auto dialog = showActive();
    auto* help = child<HotKeyLineEdit>(dialog.get(), "lineHkeyHelp");
    run(*dialog, doubleClick("lineHkeyHelp"));
    run(*dialog, press(Qt::Key_F6));
    // The icon says who holds the key, to the eye (tool tip) and to a screen reader.
    const QString reason = QStringLiteral("F6 is already the hotkey of Setting.");
    EXPECT_EQ(help->warning(), reason);
    EXPECT_EQ(help->findChild<QLabel*>(QStringLiteral("lbHkeyWarn"))->accessibleName(), reason);
    // Moving on to Setting takes the focus from Help, yet the refusal of F6 has to outlive that:
    // the box below still lists Help.
    run(*dialog, doubleClick("lineHkeySetting"));
    run(*dialog, press(Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(child<HotKeyLineEdit>(dialog.get(), "lineHkeySetting")->warning(),
              QStringLiteral("Ctrl+C is reserved for editing text and cannot be a hotkey."));

    HubRecorder hub;
    DialogAnswerer answerer;
    // Answers are queued in the order the boxes appear: Escape for the first Confirm, the confirm
    // button for the second.
    answerer.pressEscape().clickButton(QStringLiteral("btnCTBConfirm"));
    // The press on Confirm takes the focus first, which puts the key back; then Confirm names what
    // was not taken and asks. Escape stays in the dialog and saves nothing.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnConfirmSetting"), Qt::LeftButton);
    ASSERT_EQ(answerer.seen().size(), 1);
    // Setting comes before Help although Help was edited first, so the box does not list the
    // refusals in the order of editing.
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCTBText")),
              QStringLiteral("These hotkeys were not taken, and their functions keep the hotkeys they had:\n"
                             "Setting: Ctrl+C is reserved for editing text and cannot be a hotkey.\n"
                             "Help: F6 is already the hotkey of Setting.\nSave the other settings?"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(hub.events().isEmpty());
    EXPECT_EQ(help->getHotKey(), QStringLiteral("F7"));

    QSignalSpy finished(dialog.get(), &SettingPage::sglConfirmFinished);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "btnConfirmSetting"), Qt::LeftButton);
    // The save ends after the click has returned, so the test waits for its signal, for ten
    // seconds at most.
    ASSERT_TRUE(finished.wait(10000));
    // The second Confirm asks again: answering with Escape does not forget the refusals.
    EXPECT_EQ(answerer.seen().size(), 2);
    EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join(", ").toStdString();
    // Just the switch that ends a save; no signal for Help or Setting, since both kept their keys.
    EXPECT_EQ(hub.events(), QStringList{"sglUpdateShortcutEnable(true)"});
    EXPECT_TRUE(writtenRows(QStringLiteral("ShortcutsSetting")).isEmpty());
}

// In a plain QDialog Escape closes the window and Return presses the default button. A capturing
// cell has to keep both keys to itself, and give Escape back once capturing is over.
TEST_F(SettingPageHotkeyFocus, EscapeInACapturingCellLeavesTheDialogOpen)
{
    auto dialog = showActive();
    auto* help = child<HotKeyLineEdit>(dialog.get(), "lineHkeyHelp");
    QSignalSpy finished(help, &HotKeyLineEdit::sigEditFinished);
    QSignalSpy lost(help, &HotKeyLineEdit::sigLostFocus);
    run(*dialog, doubleClick("lineHkeyHelp"));
    ASSERT_EQ(QApplication::focusWidget(), help->lineEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(help->getHotKey(), QStringLiteral("F7"));
    // One for Escape and one for Return: each key ends an edit, though neither becomes the hotkey.
    EXPECT_EQ(finished.count(), 2);

    // Away from the cell: capturing ends; Esc now reaches the dialog.
    run(*dialog, clickAway());
    // Both keys left the focus in the cell; the click on the background is the first thing to take
    // it away.
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(help->lineEdit()->isCapturing());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isHidden());
}

// Leaving before any key was pressed must end the capture without reporting an edit; otherwise a
// mere double click could be judged as a new, empty key and clear the function.
TEST_F(SettingPageHotkeyFocus, FocusLostRightAfterTheDoubleClickOnlyEndsTheCapture)
{
    auto dialog = showActive();
    auto* help = child<HotKeyLineEdit>(dialog.get(), "lineHkeyHelp");
    QSignalSpy finished(help, &HotKeyLineEdit::sigEditFinished);
    QSignalSpy lost(help, &HotKeyLineEdit::sigLostFocus);
    run(*dialog, doubleClick("lineHkeyHelp"));
    EXPECT_TRUE(help->lineEdit()->isCapturing());
    // Another cell takes the focus.
    run(*dialog, doubleClick("lineHkeySetting"));
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(help->lineEdit()->isCapturing());
    // Read-only again, so the text cannot be typed into like an ordinary field between two
    // captures.
    EXPECT_TRUE(help->lineEdit()->isReadOnly());
    EXPECT_EQ(dialog->hotkeyRules().key("shortcut_menu_help"), QStringLiteral("F7"));
}
