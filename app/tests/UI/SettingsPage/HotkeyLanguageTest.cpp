// Hotkeys are stored in one form whatever the language, shown in the user's, and a key two
// functions hold is resolved at start.
#include "SettingPageTestSupport.h"

#include "Common/CommonTables.h"
#include "Common/HotkeyText.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableShortcutsSetting.h"
#include "UI/Common/StoredShortcut.h"
#include "UI/SettingsPage/DoubleClickLineEdit.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "UI/SettingsPage/PreferenceImport.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QWidget>

using namespace calorix::apptest;
using calorix::testsupport::DialogAnswerer;

namespace {

// Whether a press of key in a window holding a shortcut of the stored row reaches it.
bool keyWorks(const char* settingName, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget window;
    StoredShortcut shortcut(settingName, &window);
    QSignalSpy activated(&shortcut, &StoredShortcut::activated);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    QTest::keyClick(&window, static_cast<Qt::Key>(key), modifiers);
    return activated.count() == 1;
}

} // namespace

TEST(HotkeyText, StoredTextsAreReadAsTheKeyTheyName)
{
    Translator::instance().loadLanguage(QStringLiteral("english"));
    const struct {
        const char* stored;
        const char* portable;
    } cases[] = {
        {"Ctrl+Shift+Y", "Ctrl+Shift+Y"},
        {"F7", "F7"},
        {"", ""},
        // Captured by earlier versions in the words of a language.
        {"Strg+Umschalt+Y", "Ctrl+Shift+Y"},
        {"Ctrl+Maj+Y", "Ctrl+Shift+Y"},
        {"Control+Mayúsculas+Y", "Ctrl+Shift+Y"},
        {"Méta+Ctrl+Alt+Maj+F5", "Meta+Ctrl+Alt+Shift+F5"},
        {"Strg+Links", "Ctrl+Left"},
        {"Zahlenblock+5", "Num+5"},
        {"Ctrl+Влево", "Ctrl+Left"},
        // Qt reads key words in any case: the same key, in its own case.
        {"ctrl+s", "Ctrl+S"},
        {"CTRL+SHIFT+q", "Ctrl+Shift+Q"},
        // Left as they are: a fixed row's modifier alone, a spelling Qt reads, texts no capture made.
        {"Ctrl+", "Ctrl+"},
        {"Delete", "Delete"},
        {"Ctrl+S, Ctrl+T", "Ctrl+S, Ctrl+T"},
        {"Blah+Y", "Blah+Y"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.stored);
        EXPECT_EQ(hotkeytext::portableFromStored(QString::fromUtf8(entry.stored)), QString::fromUtf8(entry.portable));
    }
    // Keys are compared as keys; texts that name none only as themselves, and no key never clashes.
    const struct {
        const char* first;
        const char* second;
        bool isSame;
    } comparisons[] = {
        {"Ctrl+Shift+Q", "ctrl+shift+q", true},
        {"Ctrl+Shift+Q", "Strg+Umschalt+Q", true},
        {"Delete", "Del", true},
        {"Ctrl+Shift+Q", "Ctrl+Q", false},
        {"Ctrl+", "Ctrl+", true},
        {"", "", false},
    };
    for (const auto& comparison : comparisons) {
        EXPECT_EQ(hotkeytext::isSameKey(QString::fromUtf8(comparison.first), QString::fromUtf8(comparison.second)),
                  comparison.isSame)
            << comparison.first << " " << comparison.second;
    }
    // What an AltGr press stored before: a code beyond Unicode, read back as a lone surrogate.
    const QString unreadable = QString::fromUtf16(u"\u17c4\xdd03");
    EXPECT_FALSE(hotkeytext::isPortableKey(unreadable));
    EXPECT_TRUE(hotkeytext::keySequence(unreadable).isEmpty());
    EXPECT_FALSE(hotkeytext::isPortableKey(hotkeytext::portableText(QKeySequence(Qt::Key_AltGr))));
    EXPECT_EQ(hotkeytext::keySequence(QStringLiteral("Strg+Umschalt+Y")),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y));
    EXPECT_EQ(hotkeytext::keySequence(QStringLiteral("Delete")), QKeySequence(Qt::Key_Delete));
    EXPECT_TRUE(hotkeytext::keySequence(QStringLiteral("Ctrl+")).isEmpty());

    Translator::instance().loadLanguage(QStringLiteral("german"));
    EXPECT_EQ(hotkeytext::shownText(QStringLiteral("Ctrl+Shift+Y")), QStringLiteral("Strg+Umschalt+Y"));
    EXPECT_EQ(hotkeytext::shownText(QStringLiteral("Ctrl+")), QStringLiteral("Strg+"));
    EXPECT_EQ(hotkeytext::nameWithKey(QStringLiteral("Hilfe"), QStringLiteral("F7")), QStringLiteral("Hilfe(F7)"));
    EXPECT_EQ(hotkeytext::nameWithKey(QStringLiteral("Hilfe"), QString()), QStringLiteral("Hilfe"));
    // The language in use first: "Links" is German for the left arrow.
    EXPECT_EQ(hotkeytext::portableFromStored(QStringLiteral("Links")), QStringLiteral("Left"));
    Translator::instance().loadLanguage(QStringLiteral("english"));
}

TEST_F(SettingPageTest, AKeyCapturedInEveryLanguageIsStoredPortableAndWorksAfterARestart)
{
    for (const QString& language : languageTable()) {
        SCOPED_TRACE(language.toStdString());
        Translator::instance().changeLanguage(language);
        const QString native = QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Y).toString(QKeySequence::NativeText);
        {
            auto dialog = showDialog();
            capture(dialog.get(), "lineHkeyHelp", Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier);
            HotKeyLineEdit* help = cell(dialog.get(), "lineHkeyHelp");
            EXPECT_FALSE(help->isWarningVisible());
            EXPECT_EQ(help->getHotKey(), QStringLiteral("Ctrl+Shift+Y"));
            EXPECT_EQ(help->lineEdit()->text(), native) << "shown in the user's language";
            confirmAndWait(*dialog);
        }
        EXPECT_EQ(fileValue(QStringLiteral("shortcut_menu_help"), QStringLiteral("ShortcutsSetting")),
                  QStringLiteral("Ctrl+Shift+Y"));
        restart();
        EXPECT_TRUE(keyWorks("shortcut_menu_help", Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier));
        // A second dialog of the same language shows it alike; back to the built-in key for the next.
        SettingPage reopened;
        EXPECT_EQ(cell(&reopened, "lineHkeyHelp")->lineEdit()->text(), native);
        storeInFile({{"shortcut_menu_help", "F7"}}, QStringLiteral("ShortcutsSetting"));
    }
}

TEST_F(SettingPageTest, AKeyStoredTranslatedByAnEarlierVersionWorksAndIsStoredAnew)
{
    // Stored by an earlier version in German and French; read now in English.
    storeInFile({{"shortcut_menu_help", "Strg+Umschalt+Y"}, {"shortcut_menu_setting", "Ctrl+Maj+G"}},
                QStringLiteral("ShortcutsSetting"));
    EXPECT_EQ(TableShortcutsSetting::getSettingValue("shortcut_menu_help").toString(), QStringLiteral("Ctrl+Shift+Y"));
    EXPECT_EQ(fileValue(QStringLiteral("shortcut_menu_help"), QStringLiteral("ShortcutsSetting")),
              QStringLiteral("Ctrl+Shift+Y"));
    EXPECT_EQ(fileValue(QStringLiteral("shortcut_menu_setting"), QStringLiteral("ShortcutsSetting")),
              QStringLiteral("Ctrl+Shift+G"));
    EXPECT_TRUE(keyWorks("shortcut_menu_help", Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier));
    EXPECT_TRUE(keyWorks("shortcut_menu_setting", Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier));
    SettingPage dialog;
    EXPECT_EQ(cell(&dialog, "lineHkeyHelp")->getHotKey(), QStringLiteral("Ctrl+Shift+Y"));
    EXPECT_FALSE(cell(&dialog, "lineHkeyHelp")->isWarningVisible()) << "a new spelling is no clash";
}

TEST_F(SettingPageTest, AKeyTwoFunctionsHeldGoesToTheFirstAndTheOtherIsToldWhy)
{
    const struct {
        const char* name;
        QMap<QString, QString> stored;
        // Keys afterwards.
        QMap<QString, QString> keys;
        // Cells with a warning, and what it says.
        QMap<QString, QString> warnings;
    } cases[] = {
        {"TheLaterFallsBackToItsBuiltInKey",
         {{"shortcut_menu_help", "F2"}},
         {{"shortcut_menu_pic_analyze", "F2"}, {"shortcut_menu_help", "F7"}},
         {{"lineHkeyHelp", "F2 was also the hotkey of Picture, so this function was given its default hotkey F7."}}},
        {"ItsBuiltInKeyTakenItGetsNone",
         {{"shortcut_menu_help", "F2"}, {"shortcut_menu_setting", "F7"}},
         {{"shortcut_menu_pic_analyze", "F2"}, {"shortcut_menu_setting", "F7"}, {"shortcut_menu_help", ""}},
         {{"lineHkeyHelp", "F2 was also the hotkey of Picture, so this function now has no hotkey."}}},
        {"AFixedKeyStaysFixed",
         {{"shortcut_menu_file_manage", "Ctrl+S"}},
         {{"shortcut_custom_save", "Ctrl+S"}, {"shortcut_menu_file_manage", "F1"}},
         {{"lineHkeyFileManage",
           "Ctrl+S was also the hotkey of Save, so this function was given its default hotkey F1."}}},
        {"ATranslatedKeyClashesByItsMeaning",
         {{"shortcut_menu_help", "Strg+S"}},
         {{"shortcut_custom_save", "Ctrl+S"}, {"shortcut_menu_help", "F7"}},
         {{"lineHkeyHelp", "Ctrl+S was also the hotkey of Save, so this function was given its default hotkey F7."}}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        {
            MessageCapture log;
            storeInFile(entry.stored, QStringLiteral("ShortcutsSetting"));
            EXPECT_EQ(log.warnings().filter(QStringLiteral("holds too and keeps")).size(), entry.warnings.size());
        }
        for (auto key = entry.keys.constBegin(); key != entry.keys.constEnd(); ++key) {
            EXPECT_EQ(TableShortcutsSetting::getSettingValue(key.key()).toString(), key.value())
                << key.key().toStdString();
            EXPECT_EQ(fileValue(key.key(), QStringLiteral("ShortcutsSetting")), key.value()) << key.key().toStdString();
        }
        SettingPage dialog;
        dialog.ensureHotkeyPage();
        for (HotKeyLineEdit* hotkey : dialog.findChildren<HotKeyLineEdit*>()) {
            EXPECT_EQ(hotkey->warning(), entry.warnings.value(hotkey->objectName()))
                << hotkey->objectName().toStdString();
            if (entry.warnings.contains(hotkey->objectName())) {
                EXPECT_EQ(hotkey->findChild<QLabel*>(QStringLiteral("lbHkeyWarn"))->accessibleName(),
                          entry.warnings.value(hotkey->objectName()));
            }
        }
        storeBuiltInRows(SettingTable::Shortcuts);
    }
    EXPECT_TRUE(keyWorks("shortcut_menu_help", Qt::Key_F7, Qt::NoModifier));
}

namespace {

// A key press as the X server delivers it to Qt on xcb, as seen under Xvfb with "setxkbmap de" and
// "setxkbmap fr" and xdotool: AltGr is ISO_Level3_Shift, which Qt reports as Key_AltGr with the
// group-switch modifier already set; with AltGr held a key comes as the character it types (the
// toolkit's upper case, so µ is Greek capital mu), still with that modifier.
struct XPress {
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 keysym;
    quint32 nativeModifiers;
    const char* text;
};

const Qt::KeyboardModifiers kGroup = Qt::GroupSwitchModifier;
const XPress kAltGr = {Qt::Key_AltGr, kGroup, 92, 0xfe03, 0, ""};
const XPress kSuper = {Qt::Key_Super_L, Qt::NoModifier, 133, 0xffeb, 0, ""};
const XPress kModeSwitch = {Qt::Key_Mode_switch, kGroup, 203, 0xff7e, 0x80, ""};
const XPress kHyper = {Qt::Key_Hyper_L, Qt::ShiftModifier | Qt::MetaModifier, 207, 0xffed, 0x41, ""};
// ISO_Level5_Shift has no key code in the toolkit.
const XPress kLevelFive = {0, Qt::NoModifier, 8, 0xfe11, 0, ""};
const XPress kEuro = {0x20ac, kGroup, 26, 0x20ac, 0x80, "\u20ac"};
const XPress kControl = {Qt::Key_Control, Qt::ControlModifier, 37, 0xffe3, 0, ""};
const XPress kShiftWithControl = {Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier, 50, 0xffe1, 0x4, ""};

struct KeyboardLayout {
    const char* language;
    // Where AltGr+M (µ) and Q are: AZERTY has M where US has the semicolon, Q where US has A.
    XPress micro;
    XPress controlShiftQ;
};

const KeyboardLayout kLayouts[] = {
    {"german",
     {0x39c, kGroup, 58, 0xb5, 0x80, "\u00b5"},
     {Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, 24, 0x51, 0x5, "\x11"}},
    {"french",
     {0x39c, kGroup, 47, 0xb5, 0x80, "\u00b5"},
     {Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier, 38, 0x51, 0x5, "\x11"}},
};

void pressAsX(QWidget* target, const XPress& press)
{
    const QString text = QString::fromUtf8(press.text);
    QKeyEvent override(QEvent::ShortcutOverride, press.key, press.modifiers, press.scanCode, press.keysym,
                       press.nativeModifiers, text);
    QCoreApplication::sendEvent(target, &override);
    QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, press.scanCode, press.keysym, press.nativeModifiers,
                    text);
    QCoreApplication::sendEvent(target, &event);
}

// Every ShortcutsSetting value in the file is valid UTF-8 and a key (or no key, or the row's
// built-in text); the values by name.
QMap<QString, QString> checkedFileKeys(SqlFile& file)
{
    QMap<QString, QString> keys;
    for (const QVariantList& row :
         file.rows(QStringLiteral("SELECT setting_name, hex(setting_value) FROM ShortcutsSetting"))) {
        const QString name = row.at(0).toString();
        const QByteArray bytes = QByteArray::fromHex(row.at(1).toByteArray());
        const QString value = QString::fromUtf8(bytes);
        EXPECT_EQ(value.toUtf8(), bytes) << name.toStdString() << " is not valid UTF-8";
        EXPECT_TRUE(value.isEmpty() || !hotkeytext::keySequence(value).isEmpty() ||
                    value == TableShortcutsSetting::getDefaultValue(name).toString())
            << name.toStdString() << " holds " << value.toStdString();
        keys.insert(name, value);
    }
    return keys;
}

} // namespace

// Captured through the dialog on a German and a French keyboard: a modifier alone does nothing, an
// AltGr chord and a key held by another function (in another letter case) are refused and say why,
// the function keeps its key, and the file holds valid keys only.
TEST_F(SettingPageTest, KeysPressedOnGermanAndFrenchKeyboardsKeepTheKeyOrSayWhy)
{
    // Stored in other letter case by hand: the start stores it anew, and it clashes as a key.
    storeInFile({{"shortcut_menu_file_manage", "ctrl+shift+q"}}, QStringLiteral("ShortcutsSetting"));
    EXPECT_EQ(fileValue(QStringLiteral("shortcut_menu_file_manage"), QStringLiteral("ShortcutsSetting")),
              QStringLiteral("Ctrl+Shift+Q"));
    for (const KeyboardLayout& layout : kLayouts) {
        SCOPED_TRACE(layout.language);
        Translator::instance().changeLanguage(QLatin1String(layout.language));
        const QString altGrRefused = translateKey("SETTING_PAGE_HOTKEY_KEY_ALTGR");
        const QString heldBy = translateKey("SETTING_PAGE_HOTKEY_KEY_HELD");
        const struct {
            const char* name;
            QList<XPress> presses;
            // The reason on the cell; empty: no refusal, and nothing emitted.
            QString reason;
        } cases[] = {
            {"AltGrAlone", {kAltGr}, QString()},
            {"SuperAlone", {kSuper}, QString()},
            {"ModeSwitchAlone", {kModeSwitch}, QString()},
            {"HyperAlone", {kHyper}, QString()},
            {"LevelFiveShiftAlone", {kLevelFive}, QString()},
            {"AltGrM", {kAltGr, layout.micro}, altGrRefused.arg(QStringLiteral("AltGr+\u00b5"))},
            {"AltGrE", {kAltGr, kEuro}, altGrRefused.arg(QStringLiteral("AltGr+\u20ac"))},
            {"CaseOnlyClash",
             {kControl, kShiftWithControl, layout.controlShiftQ},
             heldBy.arg(hotkeytext::shownText(QStringLiteral("Ctrl+Shift+Q")),
                        translateKey("MENU_WINDOW_FILE_MANAGER"))},
        };
        for (const auto& keyCase : cases) {
            SCOPED_TRACE(keyCase.name);
            auto dialog = showDialog();
            EXPECT_EQ(dialog->windowTitle(), translateKey("MENU_WINDOW_APP_SETTING"));
            HotKeyLineEdit* help = cell(dialog.get(), "lineHkeyHelp");
            DoubleClickLineEdit* lineEdit = help->lineEdit();
            QSignalSpy finished(help, &HotKeyLineEdit::sigEditFinished);
            QTest::mouseDClick(lineEdit, Qt::LeftButton);
            for (const XPress& press : keyCase.presses)
                pressAsX(lineEdit, press);
            EXPECT_EQ(finished.count(), keyCase.reason.isEmpty() ? 0 : 1);
            EXPECT_EQ(help->warning(), keyCase.reason);
            EXPECT_NE(help->warning(), QStringLiteral("SETTING_PAGE_HOTKEY_KEY_ALTGR"));
            // A refused press shows the function's key again at once; a key held elsewhere shows
            // until the cell loses the focus.
            const bool isHeld = qstrcmp(keyCase.name, "CaseOnlyClash") == 0;
            EXPECT_EQ(lineEdit->text(),
                      isHeld ? hotkeytext::shownText(QStringLiteral("Ctrl+Shift+Q")) : QStringLiteral("F7"));
            QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
            QCoreApplication::sendEvent(lineEdit, &focusOut);
            EXPECT_EQ(help->getHotKey(), QStringLiteral("F7"));
            EXPECT_EQ(lineEdit->text(), QStringLiteral("F7"));

            // Confirm names the refusal and asks; the function keeps its key.
            DialogAnswerer answerer;
            if (!keyCase.reason.isEmpty())
                answerer.clickButton(QStringLiteral("btnCTBConfirm"));
            confirmAndWait(*dialog);
            ASSERT_EQ(answerer.seen().size(), keyCase.reason.isEmpty() ? 0 : 1);
            if (!keyCase.reason.isEmpty()) {
                EXPECT_TRUE(answerer.seen().at(0).text(QStringLiteral("labelCTBText")).contains(keyCase.reason));
            }
            const QMap<QString, QString> keys = checkedFileKeys(*fileSql());
            EXPECT_EQ(keys.value(QStringLiteral("shortcut_menu_help")), QStringLiteral("F7"));
            EXPECT_EQ(keys.value(QStringLiteral("shortcut_menu_file_manage")), QStringLiteral("Ctrl+Shift+Q"));
        }
    }
    Translator::instance().changeLanguage(QStringLiteral("english"));
}

// What an AltGr press alone stored before (bytes of no UTF-8 text) is replaced at start by the
// function's built-in key, and its cell says so; the key works again.
TEST_F(SettingPageTest, AStoredTextThatNamesNoKeyIsReplacedAtStartAndTold)
{
    fileSql()->run({QStringLiteral("UPDATE ShortcutsSetting SET setting_value = CAST(X'E19F84EDB483' AS TEXT) "
                                   "WHERE setting_name = 'shortcut_menu_report_edit'"),
                    QStringLiteral("UPDATE ShortcutsSetting SET setting_value = 'Strg+' "
                                   "WHERE setting_name = 'shortcut_menu_help'"),
                    QStringLiteral("UPDATE ShortcutsSetting SET setting_value = 'F7' "
                                   "WHERE setting_name = 'shortcut_menu_setting'")});
    {
        MessageCapture log;
        restart();
        EXPECT_EQ(log.warnings().filter(QStringLiteral("names no key")).size(), 2);
    }
    const QMap<QString, QString> keys = checkedFileKeys(*fileSql());
    EXPECT_EQ(keys.value(QStringLiteral("shortcut_menu_report_edit")), QStringLiteral("F4"));
    EXPECT_EQ(keys.value(QStringLiteral("shortcut_menu_help")), QString()) << "its built-in F7 is taken";
    SettingPage dialog;
    dialog.ensureHotkeyPage();
    EXPECT_EQ(cell(&dialog, "lineHkeyReportEdit")->warning(),
              QStringLiteral("The stored hotkey of this function could not be read, so it was given its default "
                             "hotkey F4."));
    EXPECT_EQ(cell(&dialog, "lineHkeyHelp")->warning(),
              QStringLiteral("The stored hotkey of this function could not be read, so it now has no hotkey."));
    EXPECT_TRUE(keyWorks("shortcut_menu_report_edit", Qt::Key_F4, Qt::NoModifier));
}

TEST(PreferenceImportHotkeys, NoKeyIsHeldTwiceAndARefusedKeyKeepsWhatItHad)
{
    using PreferenceValues::ImportedHotkey;
    const auto key = [](const char* name, const char* current, const char* builtIn, std::optional<QString> offered) {
        ImportedHotkey hotkey;
        hotkey.settingName = QLatin1String(name);
        hotkey.current = QLatin1String(current);
        hotkey.builtIn = QLatin1String(builtIn);
        hotkey.offered = std::move(offered);
        return hotkey;
    };
    const struct {
        const char* name;
        QList<ImportedHotkey> keys;
        // name=result, with "!" where the file's key was refused.
        QStringList results;
    } cases[] = {
        {"RepeatedAndFixedKeysKeepTheirOwn",
         {key("file", "F1", "F1", QStringLiteral("Ctrl+S")), key("report", "F4", "F4", QStringLiteral("Ctrl+Shift+Y")),
          key("help", "F7", "F7", QStringLiteral("Ctrl+Shift+Y"))},
         {"file=F1!", "report=Ctrl+Shift+Y", "help=F7!"}},
        {"ASwapIsTaken",
         {key("picture", "F2", "F2", QStringLiteral("F7")), key("help", "F7", "F7", QStringLiteral("F2"))},
         {"picture=F7", "help=F2"}},
        {"AKeptKeyTakenByTheFileFallsBackToItsBuiltIn",
         {key("picture", "F9", "F2", QStringLiteral("F7")), key("help", "F7", "F8", std::nullopt)},
         {"picture=F7", "help=F8!"}},
        {"NeitherFreeLeavesNoKey",
         {key("picture", "F2", "F2", QStringLiteral("F7")), key("setting", "F6", "F6", QStringLiteral("F8")),
          key("help", "F7", "F8", std::nullopt)},
         {"picture=F7", "setting=F8", "help=!"}},
        {"NoKeyInTheFileIsTaken", {key("help", "F7", "F7", QString())}, {"help="}},
    };
    for (auto entry : cases) {
        SCOPED_TRACE(entry.name);
        PreferenceValues::resolveImportedHotkeys({QStringLiteral("Ctrl+S"), QStringLiteral("Ctrl+")}, &entry.keys);
        QStringList results;
        for (const ImportedHotkey& hotkey : entry.keys)
            results.append(hotkey.settingName + QLatin1Char('=') + hotkey.result +
                           (hotkey.isRefused ? QStringLiteral("!") : QString()));
        EXPECT_EQ(results, entry.results);
    }
}
