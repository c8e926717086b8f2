/*
 * Drives the hotkey cell and the row around it with synthetic Qt events and compares what they
 * show, emit and consume. A left double-click starts a capture, each press then gives the cell a
 * new key text or brings the last one back with a reason, and losing focus ends the capture. The
 * judging of a press and the mapping to the US key are also called directly, without a widget. The
 * row cases check that the cell's signals come out again with the row and its setting name added.
 * The table and the fixture serve the cell cases, and each case builds its own widgets.
 */
#include "AppTestSupport.h"

#include "Common/Translator.h"
#include "UI/SettingsPage/DoubleClickLineEdit.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "Utils/Keyboard/UsLayoutKey.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// X key codes (evdev codes plus 8) of a few US main-block keys.
constexpr quint32 kScanS = 39;
constexpr quint32 kScanQ = 24;
constexpr quint32 kScanSlash = 61;
constexpr quint32 kScanF1 = 67;

constexpr int kCyrillicYeru = 0x42b;   // the key a Russian layout has where US has S
constexpr int kCyrillicShortI = 0x419; // ... and where US has Q
// Used at two places with different outcomes: at the US slash key the press is refused as
// punctuation, at key code 38 it counts as the letter A.
constexpr int kGreekAlpha = 0x391;

// One press made while the cell is capturing, with what must come of it. The outcome has three
// kinds: a new text, the old "F3" with a signal (refused), or the old "F3" without one (still
// waiting for a key).
struct KeyPress {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    // Decides the result when the layout's own character is beyond ASCII: the Cyrillic key 0x42b
    // at code 39 has to give S.
    quint32 scanCode;
    // What the cell shows afterwards; it was "F3" before.
    const char* shown;
    // Whether sigEditFinished fires once. False only for a modifier pressed alone, since more of
    // the combination may follow.
    bool emits;
};

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
const Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Expected results for a cell that starts at "F3". Plain 1 is refused, so the row expects "F3" and
// a signal; Ctrl alone expects "F3" and no signal; Backspace and Delete without modifiers empty
// the cell, while with Shift or Ctrl they are refused like other editing keys. No row takes F3
// itself, because a taken F3 could not be told from a refusal.
const KeyPress kKeyPresses[] = {
    {"CtrlAlone", Qt::Key_Control, kCtrl, "", 37, "F3", false},
    {"ShiftAlone", Qt::Key_Shift, kShift, "", 50, "F3", false},
    {"CtrlS", Qt::Key_S, kCtrl, "\x13", kScanS, "Ctrl+S", true},
    {"A", Qt::Key_A, kNone, "a", 38, "A", true},
    {"ShiftA", Qt::Key_A, kShift, "A", 38, "Shift+A", true},
    {"CtrlShiftS", Qt::Key_S, kCtrl | kShift, "\x13", kScanS, "Ctrl+Shift+S", true},
    {"ShiftOneTypesExclamation", Qt::Key_Exclam, kShift, "!", 10, "F3", true},
    {"One", Qt::Key_1, kNone, "1", 10, "F3", true},
    {"CtrlOne", Qt::Key_1, kCtrl, "1", 10, "F3", true},
    {"CtrlAltFive", Qt::Key_5, kCtrl | kAlt, "5", 14, "F3", true},
    {"F1", Qt::Key_F1, kNone, "", kScanF1, "F1", true},
    {"F10", Qt::Key_F10, kNone, "", 76, "F10", true},
    {"CtrlF12", Qt::Key_F12, kCtrl, "", 96, "Ctrl+F12", true},
    {"CtrlMinus", Qt::Key_Minus, kCtrl, "-", 20, "F3", true},
    {"CtrlFullStop", Qt::Key_Period, kCtrl, ".", 60, "F3", true},
    {"Equals", Qt::Key_Equal, kNone, "=", 21, "=", true},
    {"CtrlEquals", Qt::Key_Equal, kCtrl, "=", 21, "Ctrl+=", true},
    {"Space", Qt::Key_Space, kNone, " ", 65, "F3", true},
    {"CtrlSpace", Qt::Key_Space, kCtrl, " ", 65, "F3", true},
    {"Enter", Qt::Key_Return, kNone, "\r", 36, "F3", true},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 104, "F3", true},
    {"AltEnter", Qt::Key_Return, kAlt, "\r", 36, "F3", true},
    {"Esc", Qt::Key_Escape, kNone, "\x1b", 9, "F3", true},
    {"ShiftEsc", Qt::Key_Escape, kShift, "\x1b", 9, "F3", true},
    {"CapsLock", Qt::Key_CapsLock, kNone, "", 66, "F3", true},
    {"CtrlCapsLock", Qt::Key_CapsLock, kCtrl, "", 66, "F3", true},
    {"BackspaceClears", Qt::Key_Backspace, kNone, "\b", 22, "", true},
    {"DeleteClears", Qt::Key_Delete, kNone, "\x7f", 119, "", true},
    {"ShiftBackspace", Qt::Key_Backspace, kShift, "\b", 22, "F3", true},
    {"CtrlDelete", Qt::Key_Delete, kCtrl, "\x7f", 119, "F3", true},
    {"CtrlPageDown", Qt::Key_PageDown, kCtrl, "", 117, "F3", true},
    // A key without a name (some multimedia keys) must not clear the cell.
    {"UnnamedKey", Qt::Key_unknown, kNone, "", 248, "F3", true},
    // A keypad digit is still a digit.
    {"KeypadFive", Qt::Key_5, Qt::KeypadModifier, "5", 84, "F3", true},
    // Under a Russian layout the US key at the same place counts.
    {"CtrlCyrillicAtS", kCyrillicYeru, kCtrl, "\xd1\x8b", kScanS, "Ctrl+S", true},
    {"CyrillicAtQ", kCyrillicShortI, kNone, "\xd0\xb9", kScanQ, "Q", true},
    {"GreekAtSlashIsRefused", kGreekAlpha, kNone, "\xce\xb1", kScanSlash, "F3", true},
};

// A capturing cell in a dialog, as the hotkey page has them.
struct CaptureFixture {
    // Must stay declared before the cell, whose initialiser takes its address. As the Qt parent it
    // also deletes the cell.
    QDialog dialog;
    DoubleClickLineEdit* cell = new DoubleClickLineEdit(&dialog);

    CaptureFixture()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(cell);
    }

    // The button is a parameter so that a right double-click can be shown to start nothing.
    void startCapturing(Qt::MouseButton button = Qt::LeftButton) { QTest::mouseDClick(cell, button); }

    // A press as the window system gives it: shortcut override, then the press itself.
    bool press(int key, Qt::KeyboardModifiers modifiers, const QString& text, quint32 scanCode)
    {
        // The result of the override is not looked at; it is sent because a real press is preceded
        // by one.
        QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, scanCode, 0, 0, text);
        QCoreApplication::sendEvent(cell, &override);
        QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
        // A Qt event is created accepted. Clearing the flag first means the returned value is true
        // only if a widget really took the key.
        event.setAccepted(false);
        QCoreApplication::sendEvent(cell, &event);
        return event.isAccepted();
    }
};

} // namespace

// Runs each table row on a fresh cell, so a key taken in one row cannot become the "last key" of
// the next.
TEST(HotkeyCapture, EachPressGivesTheCellItsKeyTextOrPutsTheLastOneBack)
{
    for (const KeyPress& keyPress : kKeyPresses) {
        SCOPED_TRACE(keyPress.name);
        CaptureFixture fixture;
        // Gives the cell a key to fall back to; without it a refusal and a clearing would both
        // leave an empty text.
        fixture.cell->setHotKey(QStringLiteral("F3"), QStringLiteral("shortcut_menu_video_analyze"));
        QSignalSpy finished(fixture.cell, &DoubleClickLineEdit::sigEditFinished);
        fixture.startCapturing();
        ASSERT_TRUE(fixture.cell->isCapturing());

        EXPECT_TRUE(
            fixture.press(keyPress.key, keyPress.modifiers, QString::fromUtf8(keyPress.text), keyPress.scanCode))
            << "every press is consumed";
        EXPECT_EQ(fixture.cell->text(), QString::fromUtf8(keyPress.shown));
        // Every press that brings the last key back says why.
        const bool isRefused = keyPress.emits && qstrcmp(keyPress.shown, "F3") == 0;
        // The reason must be empty exactly when the press was not refused. Ctrl alone shows "F3"
        // but emits nothing, so it has no reason; Ctrl+1 shows "F3" and emits, so it has one.
        EXPECT_EQ(fixture.cell->refusalReason().isEmpty(), !isRefused) << fixture.cell->refusalReason().toStdString();
        // Has to be an assertion that stops the case, because the next check reads the first
        // recorded signal.
        ASSERT_EQ(finished.count(), keyPress.emits ? 1 : 0);
        if (keyPress.emits) {
            EXPECT_EQ(finished.at(0).at(0).toString(), QString::fromUtf8(keyPress.shown));
        }
    }
}

TEST(HotkeyCapture, ARefusedPressIsNamedAsPressed)
{
    // The expected reasons are English sentences, so the language must be loaded before any is
    // built. The translator is a shared instance and keeps this language after the case ends.
    Translator::instance().loadLanguage(QStringLiteral("english"));
    // Qt reports AltGr as the group switch modifier on X11, separate from Ctrl and Alt.
    const Qt::KeyboardModifiers group = Qt::GroupSwitchModifier;
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        quint32 scanCode;
        const char* reason;
    } cases[] = {
        {Qt::Key_1, kCtrl, "1", 10,
         "Ctrl+1 cannot be a hotkey: digits, punctuation and the keys used to type and edit "
         "text are not allowed."},
        {Qt::Key_Minus, kCtrl, "-", 20,
         "Ctrl+- cannot be a hotkey: digits, punctuation and the keys used to type and "
         "edit text are not allowed."},
        {Qt::Key_Space, kNone, " ", 65,
         "Space cannot be a hotkey: digits, punctuation and the keys used to type and "
         "edit text are not allowed."},
        // French: the key that types é is the US 2.
        {0xc9, kNone, "\xc3\xa9", 11,
         "2 (\xc3\xa9) cannot be a hotkey: digits, punctuation and the keys used to "
         "type and edit text are not allowed."},
        // German: AltGr+Q types @, with Ctrl AltGr+E types the euro sign; AltGr+F5 types nothing.
        {0x40, group, "@", 24,
         "AltGr+@ cannot be a hotkey: with AltGr a key types a character of the keyboard "
         "layout. Choose a key without AltGr."},
        {0x20ac, group | kCtrl, "\xe2\x82\xac", 26,
         "Ctrl+AltGr+\xe2\x82\xac cannot be a hotkey: with AltGr a key "
         "types a character of the keyboard layout. Choose a key without "
         "AltGr."},
        {Qt::Key_F5, group, "", 71,
         "AltGr+F5 cannot be a hotkey: with AltGr a key types a character of the keyboard "
         "layout. Choose a key without AltGr."},
        // A letter beyond ASCII where US keyboards have no key: never a hotkey.
        {0xc4, kCtrl, "\xc3\xa4", 94,
         "This key has no name that is the same on every keyboard layout, so it cannot be "
         "a hotkey."},
    };
    for (const auto& press : cases) {
        // Judging needs no cell: the same judged value holds the key text, empty on refusal, and
        // is what the reason is built from.
        const DoubleClickLineEdit::Press judged =
            DoubleClickLineEdit::judgePress(press.key, press.modifiers, QString::fromUtf8(press.text), press.scanCode);
        EXPECT_TRUE(judged.keyText.isEmpty());
        EXPECT_EQ(DoubleClickLineEdit::refusalText(judged), QString::fromUtf8(press.reason));
    }
    // What capture can give is what an import may take.
    for (const char* text : {"Ctrl+Shift+Q", "F7", "Ctrl+=", "Meta+Left", "Alt+F4"})
        EXPECT_TRUE(DoubleClickLineEdit::isCapturableKeyText(QLatin1String(text))) << text;
    // In turn: a letter beyond ASCII, a sign beyond ASCII, a modifier in lower case, a modifier
    // without a key, two combinations in sequence, and nothing at all.
    for (const char* text : {"Ctrl+Shift+\xc3\x84", "\xe2\x82\xac", "ctrl+s", "Ctrl+", "Ctrl+S, Ctrl+T", ""})
        EXPECT_FALSE(DoubleClickLineEdit::isCapturableKeyText(QString::fromUtf8(text))) << text;
}

TEST(HotkeyCapture, CaptureGoesOnUntilFocusLossAndARefusalRestoresTheLastTakenKey)
{
    CaptureFixture fixture;
    QSignalSpy finished(fixture.cell, &DoubleClickLineEdit::sigEditFinished);
    QSignalSpy lost(fixture.cell, &DoubleClickLineEdit::sigLostFoucus);
    fixture.startCapturing();
    // Refused before any key was taken, so there is nothing to bring back.
    fixture.press(Qt::Key_Space, kNone, QStringLiteral(" "), 65);
    EXPECT_EQ(fixture.cell->text(), QString()) << "a cell never given a key stays empty";
    fixture.press(Qt::Key_K, kCtrl, QStringLiteral("\x0b"), 53);
    fixture.press(Qt::Key_1, kNone, QStringLiteral("1"), 10);
    EXPECT_EQ(fixture.cell->text(), QStringLiteral("Ctrl+K")) << "the key taken last comes back";
    // Refusals count too: Space, Ctrl+K and 1 give one signal each, carrying "", "Ctrl+K" and
    // "Ctrl+K".
    ASSERT_EQ(finished.count(), 3);
    EXPECT_EQ(finished.at(0).at(0).toString(), QString());
    EXPECT_EQ(finished.at(2).at(0).toString(), QStringLiteral("Ctrl+K"));

    // The dialog is never shown here and so has no real focus to lose; the event is sent to the
    // cell directly.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(fixture.cell, &focusOut);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(fixture.cell->isCapturing());
    EXPECT_TRUE(fixture.cell->isReadOnly());
    // F5 would be taken during a capture, so the unchanged text shows that the capture has ended.
    fixture.press(Qt::Key_F5, kNone, QString(), 71);
    EXPECT_EQ(fixture.cell->text(), QStringLiteral("Ctrl+K")) << "an idle cell ignores keys";
    EXPECT_EQ(finished.count(), 3);
}

TEST(HotkeyCapture, OnlyALeftDoubleClickStartsCapturing)
{
    CaptureFixture fixture;
    fixture.cell->setHotKey(QStringLiteral("F3"), QStringLiteral("shortcut_menu_video_analyze"));
    QStringList doubleClicks;
    // The signal hands over a non-const reference, so the lambda's parameter must be one too.
    QObject::connect(fixture.cell, &DoubleClickLineEdit::sigDoubleClicked,
                     [&](QString& name) { doubleClicks.append(name); });
    QSignalSpy finished(fixture.cell, &DoubleClickLineEdit::sigEditFinished);

    EXPECT_TRUE(fixture.cell->isReadOnly());
    EXPECT_EQ(fixture.cell->contextMenuPolicy(), Qt::NoContextMenu);
    // Consumed means accepted without effect: the key does not travel on to the parent, and the
    // text stays "F3".
    EXPECT_TRUE(fixture.press(Qt::Key_S, kCtrl, QStringLiteral("\x13"), kScanS)) << "idle: consumed";
    fixture.startCapturing(Qt::RightButton);
    EXPECT_TRUE(fixture.cell->isReadOnly());
    fixture.press(Qt::Key_S, kCtrl, QStringLiteral("\x13"), kScanS);
    EXPECT_EQ(fixture.cell->text(), QStringLiteral("F3"));
    EXPECT_TRUE(doubleClicks.isEmpty());
    EXPECT_EQ(finished.count(), 0);

    fixture.startCapturing();
    EXPECT_FALSE(fixture.cell->isReadOnly());
    // The signal carries the setting name given to setHotKey, not the key text, and the earlier
    // right double-click has added no entry.
    EXPECT_EQ(doubleClicks, QStringList{"shortcut_menu_video_analyze"});
}

// A key that a child leaves unaccepted goes to its parent, and a QDialog closes on Esc. The cell
// must therefore take both keys whether it is capturing or idle.
TEST(HotkeyCapture, EscapeAndEnterInACellNeverCloseTheDialog)
{
    for (const bool capturing : {false, true}) {
        CaptureFixture fixture;
        fixture.dialog.show();
        if (capturing)
            fixture.startCapturing();
        QTest::keyClick(fixture.cell, Qt::Key_Escape);
        QTest::keyClick(fixture.cell, Qt::Key_Return);
        EXPECT_TRUE(fixture.dialog.isVisible()) << capturing;
    }
    // The dialog itself still knows Esc.
    CaptureFixture fixture;
    // The counter-check: Esc sent straight to the dialog hides it, so the visible dialogs above
    // are due to the cell.
    fixture.dialog.show();
    QTest::keyClick(&fixture.dialog, Qt::Key_Escape);
    EXPECT_TRUE(fixture.dialog.isHidden());
}

// A key within ASCII or a function key comes back unchanged. Another character is replaced by the
// US key at its key code, and stays as it is when no main-block key has that code.
TEST(HotkeyCapture, TheUsKeyStandsInOnlyForCharactersBeyondAscii)
{
    struct Case {
        int key;
        quint32 scanCode;
        int expected;
    };
    const Case cases[] = {
        {kCyrillicYeru, kScanS, Qt::Key_S},
        {kGreekAlpha, 38, Qt::Key_A},
        {0x416, 47, Qt::Key_Semicolon},      // Russian Zhe on the US semicolon key
        {0xc9, 11, Qt::Key_2},               // an accented letter on the digit row
        {Qt::Key_Q, 38, Qt::Key_Q},          // a Latin layout (AZERTY: Q where US has A) keeps it
        {Qt::Key_F1, kScanF1, Qt::Key_F1},   // function keys stay
        {kCyrillicYeru, 200, kCyrillicYeru}, // no US main-block key at that code
        {kCyrillicYeru, 3, kCyrillicYeru},   // below the X key codes
    };
    // The hex setting stays on in the message stream, so a failure prints the key code in hex as
    // well: 200 appears as c8.
    for (const Case& test : cases)
        EXPECT_EQ(usLayoutKey(test.key, test.scanCode), test.expected) << std::hex << test.key << " " << test.scanCode;
}

TEST(HotkeyRow, RelaysCarryTheRowAndItsSettingName)
{
    QWidget page;
    auto* row = new HotKeyLineEdit(&page);
    row->setObjectName(QStringLiteral("lineHkeyHelp"));
    row->setHotKey(QStringLiteral("F7"), QStringLiteral("shortcut_menu_help"));
    QSignalSpy doubleClicked(row, &HotKeyLineEdit::sigLineEditDoubleClicked);
    QSignalSpy finished(row, &HotKeyLineEdit::sigEditFinished);
    QSignalSpy lost(row, &HotKeyLineEdit::sigLostFocus);

    QTest::mouseDClick(row->lineEdit(), Qt::LeftButton);
    // F8 differs from the initial F7, so the signal and getHotKey are seen to carry the new key.
    QTest::keyClick(row->lineEdit(), Qt::Key_F8);
    // Sent by hand, as the page is not shown and holds no focus.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(row->lineEdit(), &focusOut);

    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).value<HotKeyLineEdit*>(), row);
    EXPECT_EQ(doubleClicked.at(0).at(1).toString(), QStringLiteral("shortcut_menu_help"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).value<HotKeyLineEdit*>(), row);
    EXPECT_EQ(finished.at(0).at(1).toString(), QStringLiteral("F8"));
    EXPECT_EQ(finished.at(0).at(2).toString(), QStringLiteral("shortcut_menu_help"));
    ASSERT_EQ(lost.count(), 1);
    // Ending the capture by focus loss names the setting as well, so a receiver need not remember
    // which row was being edited.
    EXPECT_EQ(lost.at(0).at(1).toString(), QStringLiteral("shortcut_menu_help"));
    EXPECT_EQ(row->getHotKey(), QStringLiteral("F8"));
    EXPECT_EQ(row->objectName(), QStringLiteral("lineHkeyHelp")) << "the page's name stays";
}

TEST(HotkeyRow, TheWarningIconShowsOnlyWhenSetAndSettingAKeyLeavesIt)
{
    QWidget page;
    auto* row = new HotKeyLineEdit(&page);
    auto* icon = row->findChild<QLabel*>(QStringLiteral("lbHkeyWarn"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(22, 18));
    EXPECT_FALSE(row->isWarningVisible());
    row->setWarningVisible(true);
    // QWidget::isVisible is false while a parent is hidden, so the row has to answer from what was
    // set. The icon itself is asked only after the page is shown.
    EXPECT_TRUE(row->isWarningVisible()) << "set, though the page is not on screen";
    // A new key must not clear the warning; only setWarningVisible(false) takes it away.
    row->setHotKey(QStringLiteral("P"), QStringLiteral("shortcut_pic_toolbar_paint_point"));
    EXPECT_TRUE(row->isWarningVisible());
    page.show();
    EXPECT_TRUE(icon->isVisible());
    row->setWarningVisible(false);
    EXPECT_FALSE(icon->isVisible());
}

namespace {

// Stands in for the page behind the row and counts the mouse moves its children did not accept,
// which Qt passes up to the parent.
class MoveCounter : public QWidget {
public:
    int moves = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

} // namespace

TEST(HotkeyRow, MouseMovesStopAtTheRow)
{
    MoveCounter page;
    auto* row = new HotKeyLineEdit(&page);
    auto* plain = new QLabel(&page);
    // The cast gives both list entries the type QWidget*, without which the braced list has no
    // single element type.
    for (QWidget* inner : {row->findChild<QWidget*>(QStringLiteral("frame")), static_cast<QWidget*>(plain)}) {
        // A drag: moves without a button only reach widgets that track the mouse.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(inner, &move);
    }
    // One move went to the row's frame and one to the label, so 2 would mean the row let its move
    // through, and 0 that Qt passed nothing up.
    EXPECT_EQ(page.moves, 1) << "only the plain label's move reaches the page";
}
