/*
 * Drives the settings dialog through reset, export and import of preferences, with the file
 * choosers and message boxes answered by scripted helpers. A typical test stores rows, makes a
 * preference file by exporting them and editing the copy with SQL, shows the dialog, acts on it
 * and compares widgets, warning texts and stored rows. The order matters: the export copies what
 * is stored at that moment, and a shown dialog starts from the stored values. Reset and import
 * change only what the dialog holds; Confirm writes the rows that differ, while Cancel followed by
 * a new show returns to the stored values. The hotkey page is built on demand, so tests of an
 * unbuilt page ask hotkeyRules() for a key instead of a cell.
 */
#include "SettingPageTestSupport.h"

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/HotkeyText.h"
#include "Common/UserFiles/ReadThrough.h"
#include "Common/TranslateKey.h"
#include "Database/PreferenceFile.h"
#include "Database/SettingsDatabase.h"
#include "StallingFileReads.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>

#include <unistd.h>

using namespace calorix::apptest;
using calorix::testsupport::DialogAnswerer;

namespace {

// The key a cell shows; its page is built first when it is not.
QString hotkeyText(SettingPage* dialog, const char* cellName)
{
    // This changes the dialog, so a test that cares whether the page is unbuilt must make its
    // checks before calling this helper. The cell name must exist, since the found widget is used
    // without a null check.
    dialog->ensureHotkeyPage();
    return dialog->findChild<HotKeyLineEdit*>(QLatin1String(cellName))->getHotKey();
}

// Gives the position in the list, which is -1 for a combo box with no current item. An unknown
// widget name is not handled: findChild would return null.
int comboIndex(const QObject* dialog, const char* name)
{
    return dialog->findChild<QComboBox*>(QLatin1String(name))->currentIndex();
}

// Looks for QAbstractButton, the common base of check boxes and push buttons, so one helper serves
// both the check boxes and the colour swatches.
bool isChecked(const QObject* dialog, const char* name)
{
    return dialog->findChild<QAbstractButton*>(QLatin1String(name))->isChecked();
}

// A file that cannot be opened reads as empty, the same as a file with no bytes in it.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE leaves the function with a plain return; a failure ends this
// helper but not the calling test. WriteOnly cuts an existing file to nothing first, and the bytes
// are flushed when the QFile goes out of scope.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Qt keeps connection names for the whole process, so a connection that an import left registered
// is still found here after the import has returned.
bool hasPreferenceConnection()
{
    return QSqlDatabase::connectionNames().contains(QLatin1String(SettingsDatabase::specialConnectionName));
}

// The texts of the warning boxes the answerer saw.
QStringList warningTexts(const DialogAnswerer& answerer)
{
    // One text per recorded box, in the order of seen(). Comparing the result with a one-entry
    // list therefore also proves that no second box was recorded.
    QStringList texts;
    for (const auto& seen : answerer.seen())
        texts.append(seen.text(QStringLiteral("labelCWBText")));
    return texts;
}

} // namespace

// Holds what the preference tests share: a private folder, a way to make a file from the current
// store, and an import that collects its warnings.
class SettingPagePreferencesTest : public SettingPageTest {
protected:
    // A preference file made by the program's own export, then changed by plain SQL.
    QString makePreferenceFile(const QString& name, const QStringList& statements = {})
    {
        // The file holds whatever is stored at the time of the call, so storeInFile() has to come
        // first for values the file should carry. EXPECT is used because an ASSERT cannot return
        // from a function with a result.
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(SettingsDatabase::exportDatabaseFile(path));
        // Without statements the file stays exactly as the export wrote it, which is how the tests
        // get a good file.
        if (!statements.isEmpty())
            SqlFile(path).run(statements);
        return path;
    }

    // Imports path through the dialog; warnings are confirmed.
    QStringList importFile(SettingPage& dialog, const QString& path)
    {
        // Both answerers must exist before onImportSpecialSetting() is called, because the chooser
        // and the boxes come up inside that call.
        FileDialogAnswers answers;
        answers.answer(path);
        DialogAnswerer answerer;
        // The busy box shows when the read takes longer than a moment (a busy machine).
        answerer.ignore(QStringLiteral("CustomLoadBox"));
        // Two answers are queued although the tests expect one warning at most. A surplus second
        // box is then confirmed as well and turns up in the returned list, where the caller's
        // comparison catches it.
        answerer.clickButton(QStringLiteral("btnCWBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
        dialog.onImportSpecialSetting();
        // An import asks for a file exactly once, also when the file turns out to be unusable; it
        // does not offer the chooser again.
        EXPECT_EQ(answers.requests().size(), 1);
        return warningTexts(answerer);
    }

    // Each test gets its own fixture object and so its own folder, removed with it. That is why
    // two tests can both use the name keys.db.
    QTemporaryDir m_folder;
};

// The built-in values after a reset, as a user sees them.
TEST_F(SettingPagePreferencesTest, ResetShowsTheBuiltInValuesAndStoresNothingUntilConfirm)
{
    // The stored values are picked to be away from the built-in ones, so a widget that the reset
    // skipped would show. For example the temperature unit is stored as 2 and must show 0 after
    // the reset.
    storeInFile({{"temperature_unit", "2"},
                 {"precision_level", "0"},
                 {"thermo_scale_color", "2"},
                 {"thermo_scale_font_color", "0"},
                 {"palette_save", "1"},
                 {"file_delete_link", "1"}});
    storeInFile({{"reports_format", "0"},
                 {"reports_thermo_scale_type", "1"},
                 {"image_embed_gps_info", "0"},
                 {"action_redo_count", "1"},
                 {"object_embed_optics_transmittance", "1"}},
                QStringLiteral("ReportSetting"));
    // The two keys take different paths: the reset shows built-in keys for both, but only
    // shortcut_menu_help is written by the later Confirm.
    storeInFile({{"shortcut_menu_help", "Ctrl+Shift+H"}, {"shortcut_custom_save", "Ctrl+Shift+J"}},
                QStringLiteral("ShortcutsSetting"));
    auto dialog = showDialog();
    // The language has no fixed expected number here. It is moved off the index it had when the
    // dialog was shown, without Confirm, and the reset has to bring that index back.
    auto* language = child<QComboBox>(dialog.get(), "cbLanguageSetting");
    const int configured = language->currentIndex();
    language->setCurrentIndex(configured == 0 ? 1 : 0);
    auto* confirm = child<QPushButton>(dialog.get(), "btnConfirmSetting");

    // Set when a value change is signalled while the question box is still visible. It shows that
    // the reset does its work before the box closes, not after.
    bool isQuestionUpDuringReset = false;
    QObject::connect(dialog.get(), &SettingPage::sglWidgetValueChanged, dialog.get(), [&] {
        for (auto* box : dialog->findChildren<CustomTipsBox*>())
            isQuestionUpDuringReset = isQuestionUpDuringReset || box->isVisible();
    });
    // The dialog owns more than one CustomMessageBox; the first is the reset's success notice, the
    // second belongs to the export. value(0) gives null on an empty list where at(0) would fail
    // hard, so the assertion below can report it.
    auto* notice = dialog->findChildren<CustomMessageBox*>().value(0);
    ASSERT_NE(notice, nullptr);
    // The second run resets a dialog that already shows the built-in values. It must still ask,
    // keep Confirm enabled and show the notice again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The notice of the first run may still be up, and would make the visibility check of the
        // second run pass by itself.
        notice->hide();
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCTBConfirm"));
        child<QPushButton>(dialog.get(), "btnRecoverFactorySetting")->click();
        // An assertion rather than an expectation, because the next line reads the first entry.
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCTBText")),
                  translateKey(QStringLiteral("SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY")));
        EXPECT_TRUE(isQuestionUpDuringReset);
        EXPECT_EQ(language->currentIndex(), configured);
        // For a combo box the value is a list position; for a button it is 1 when checked and 0
        // when not.
        struct Expected {
            const char* widget;
            int value;
        };
        const Expected combos[] = {{"cbTempUnitSetting", 0},      {"cbPrecisionUnitSetting", 1},
                                   {"cbFontSizeSetting", 3},      {"cbRetractNumSetting", 1},
                                   {"cbPaletteSaveShow", 0},      {"cbReportFormatSetting", 1},
                                   {"cbReportTempInfoSetting", 0}};
        for (const Expected& combo : combos)
            EXPECT_EQ(comboIndex(dialog.get(), combo.widget), combo.value) << combo.widget;
        // Swatch names count from 1 while the stored colour counts from 0: the stored 2 was
        // btnCurousColor3. The old swatch is checked to be off as well as the new one to be on, so
        // that two selected swatches would be noticed.
        const Expected checks[] = {{"btnCurousColor8", 1},
                                   {"btnCurousColor3", 0},
                                   {"btnFontColor8", 1},
                                   {"btnFontColor1", 0},
                                   {"checkBDeleteFileLinkLocal", 0},
                                   {"checkBPicAvgT", 1},
                                   {"checkBPicGPS", 0},
                                   {"checkBObjOpticalTrans", 0},
                                   {"checkBObjAtmosphericTrans", 0},
                                   {"checkBReportDate", 1},
                                   {"checkBObjAvgT", 1}};
        for (const Expected& check : checks)
            EXPECT_EQ(isChecked(dialog.get(), check.widget), check.value != 0) << check.widget;
        // The first run resets while the hotkey page is still unbuilt, and this call builds it.
        // The second run therefore resets a built page, and both ways must end with the same keys.
        EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QStringLiteral("F7"));
        EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyCustomSave"), QStringLiteral("Ctrl+S"));
        EXPECT_TRUE(confirm->isEnabled());
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->findChild<QLabel*>(QStringLiteral("labelCMBText"))->text(),
                  translateKey(QStringLiteral("SETTING_PAGE_TIPS_INFO_RECOVER_FACTORY_SUCCESS")));
    }
    // The notice hides itself.
    QSignalSpy hidden(notice->findChild<QTimer*>(), &QTimer::timeout);
    // Waits for the notice's own timer, with three seconds on top of its delay for a slow machine.
    // The wait also runs the event loop, without which the timer could not fire.
    ASSERT_TRUE(hidden.wait(CustomMessageBox::hideDelayMs + 3000));
    EXPECT_FALSE(notice->isVisible());

    // Nothing was stored; leaving without Confirm brings the stored values back.
    EXPECT_TRUE(writtenRows().isEmpty());
    // The store still has the 2 from the start although the dialog has shown 0 since the first
    // reset.
    EXPECT_EQ(fileValue("temperature_unit"), QStringLiteral("2"));
    dialog->onCancel();
    dialog->show();
    EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 2);
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QStringLiteral("Ctrl+Shift+H"));

    // Confirm after a reset stores exactly the rows that differed.
    {
        // The answerer lives only for this block, so it is gone before the save starts.
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCTBConfirm"));
        dialog->onRecoverFactorySetting();
    }
    // Created just before Confirm so that it records the events of the save and none from the
    // resets above.
    HubRecorder hub;
    confirmAndWait(*dialog);
    // The list comparison depends on order, so a change in the order of the reported rows fails
    // here too, not only a missing or extra row.
    EXPECT_EQ(writtenRows(), QStringList({"temperature_unit", "precision_level", "thermo_scale_color",
                                          "thermo_scale_font_color", "file_delete_link", "palette_save"}));
    EXPECT_EQ(writtenRows(QStringLiteral("ReportSetting")),
              QStringList({"reports_format", "reports_thermo_scale_type", "image_embed_gps_info", "action_redo_count",
                           "object_embed_optics_transmittance"}));
    EXPECT_EQ(writtenRows(QStringLiteral("ShortcutsSetting")), QStringList({"shortcut_menu_help"}))
        << "the fixed keys are not saved";
    EXPECT_EQ(fileValue("temperature_unit"), QStringLiteral("0"));
    // Six common rows, five report rows and one shortcut row make twelve written rows, but eleven
    // events, since rows of one group are announced together.
    EXPECT_EQ(hub.eventsBeforeEnabledHotkeys().size(), 11) << "one per changed row, a group once";
}

// Both ways of turning the question down are tried, on a dialog without edits and on one with an
// edit, because a refused reset must neither enable Confirm nor throw away the user's change.
TEST_F(SettingPagePreferencesTest, ResetCancelledOrClosedChangesNothing)
{
    for (const char* answer : {"btnCTBCancel", "btnCTBClose"}) {
        SCOPED_TRACE(answer);
        // A new dialog for each answer, since the edit made in the second inner round would
        // otherwise carry over into the next answer's unedited round.
        auto dialog = showDialog();
        auto* confirm = child<QPushButton>(dialog.get(), "btnConfirmSetting");
        // The unedited round has to come first. It expects Confirm disabled and index 0; the
        // edited round then sets index 2 and expects Confirm enabled and 2 still shown after the
        // question is refused.
        for (bool edited : {false, true}) {
            if (edited)
                child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(2);
            DialogAnswerer answerer;
            answerer.clickButton(QLatin1String(answer));
            child<QPushButton>(dialog.get(), "btnRecoverFactorySetting")->click();
            EXPECT_EQ(answerer.seen().size(), 1);
            EXPECT_EQ(confirm->isEnabled(), edited);
            EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), edited ? 2 : 0);
        }
    }
}

TEST_F(SettingPagePreferencesTest, ResetOverBuiltInValuesStillEnablesConfirm)
{
    // With the built-in rows stored, the reset finds nothing to change in these two tables.
    // Confirm must be enabled all the same, so it cannot depend on a widget changing its value.
    storeBuiltInRows(SettingTable::Common);
    storeBuiltInRows(SettingTable::Report);
    auto dialog = showDialog();
    auto* confirm = child<QPushButton>(dialog.get(), "btnConfirmSetting");
    // Makes sure the dialog opens with nothing to save; otherwise the check at the end would prove
    // nothing about the reset.
    ASSERT_FALSE(confirm->isEnabled());
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCTBConfirm"));
    dialog->onRecoverFactorySetting();
    EXPECT_TRUE(confirm->isEnabled());
}

TEST_F(SettingPagePreferencesTest, ExportWritesTheStoredSettingsAndReplacesOnlyWhenComplete)
{
    // Stored as 2 and then edited to 1 in the dialog without Confirm, so the number found in the
    // exported file tells which of the two was written.
    storeInFile({{"temperature_unit", "2"}});
    auto dialog = showDialog();
    child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(1);
    // The second message box is the export's success notice. It can be null here and is asserted
    // before it is used.
    auto* notice = dialog->findChildren<CustomMessageBox*>().value(1);

    // A typed name without suffix in a folder chain that does not exist yet.
    const QString typed = m_folder.filePath(QStringLiteral("a/b/prefs"));
    // The export adds the suffix itself: the typed a/b/prefs ends up as a/b/prefs.db, with both
    // folders created on the way.
    const QString written = typed + QStringLiteral(".db");
    {
        // The scope ends this set of chooser answers before the next export installs its own.
        FileDialogAnswers answers;
        answers.answer(typed);
        dialog->onExportSpecialSetting();
        // Has to stop the test on failure, because the following lines read the first request.
        ASSERT_EQ(answers.requests().size(), 1);
        EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::SaveFile);
        EXPECT_EQ(answers.requests().at(0).caption,
                  translateKey(QStringLiteral("SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING")));
        EXPECT_EQ(answers.requests().at(0).filter, translateKey("SETTING_PAGE_FILTER_DB"));
    }
    {
        SqlFile file(written);
        // rows() gives a list of rows, each a list of columns, so the expected result is one row
        // holding one value.
        EXPECT_EQ(file.rows(QStringLiteral("SELECT setting_value FROM CommonSetting WHERE setting_name = "
                                           "'temperature_unit'")),
                  QList<QVariantList>({{QStringLiteral("2")}}))
            << "what is stored, not the unconfirmed edit";
        // A preference file carries settings only; the tables with the user's records must not
        // travel with it.
        for (const char* recordTable : {"UserInfo", "Task", "FolderPath", "ReportRecentRecord"})
            EXPECT_FALSE(file.tableNames().contains(QLatin1String(recordTable))) << recordTable;
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());

    // Onto an existing file: replaced by a complete copy.
    const QString existing = m_folder.filePath(QStringLiteral("old.db"));
    // Plain text, so that a look at the first bytes is enough to tell the old file from an
    // exported one.
    writeBytes(existing, "old contents");
    {
        FileDialogAnswers answers;
        answers.answer(existing);
        dialog->onExportSpecialSetting();
    }
    // SQLite database files begin with this text. Finding it at the very start shows that the old
    // contents were replaced, not appended to.
    EXPECT_TRUE(fileBytes(existing).startsWith("SQLite format 3"));

    // A typed name whose ".db" form exists: the chooser never asked about that file, so the export
    // does; cancel keeps it, confirm replaces it.
    const QString typedOld = m_folder.filePath(QStringLiteral("old"));
    // Refusing comes first and confirming second, and the old contents are written anew each
    // round, so both start from the same file. The typed name "old" leads to the existing old.db.
    for (const bool confirmed : {false, true}) {
        writeBytes(existing, "old contents");
        FileDialogAnswers answers;
        answers.answer(typedOld);
        DialogAnswerer answerer;
        answerer.ignore(QStringLiteral("CustomLoadBox"));
        answerer.clickButton(confirmed ? QStringLiteral("btnCTBConfirm") : QStringLiteral("btnCTBCancel"));
        dialog->onExportSpecialSetting();
        // An answer still pending would mean that the question never came up. Without this check
        // the confirmed round would also pass for an export that overwrites without asking.
        EXPECT_EQ(answerer.pendingCount(), 0);
        EXPECT_EQ(fileBytes(existing).startsWith("SQLite format 3"), confirmed);
    }

    // A failing export: the old file stays byte for byte, nothing else is left, the user is told.
    writeBytes(existing, "old contents");
    // Stands in for the real writer: it leaves a half-written target and reports failure. The old
    // file can survive this only if the target handed to the writer is a path other than the one
    // the user chose. The replacement stays in place for the rest of the test.
    dialog->setPreferenceWriter([](const QString& target) {
        QFile part(target);
        part.open(QIODevice::WriteOnly);
        part.write("half");
        return false;
    });
    {
        FileDialogAnswers answers;
        answers.answer(existing);
        DialogAnswerer answerer;
        answerer.ignore(QStringLiteral("CustomLoadBox"));
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        dialog->onExportSpecialSetting();
        EXPECT_EQ(warningTexts(answerer),
                  QStringList({translateKey(QStringLiteral("SETTING_PAGE_TIPS_INFO_EXPORT_FAIL"))}));
    }
    EXPECT_EQ(fileBytes(existing), QByteArray("old contents"));
    // Hidden files are listed too, so a partial file with a leading dot would be noticed. The
    // folder made by the first export does not appear because only files are asked for.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.db"}));

    // Cancelled: nothing asked, nothing written.
    {
        FileDialogAnswers answers;
        answers.cancel();
        // No answers are queued; the answerer is here only to record a box, should one come up.
        DialogAnswerer answerer;
        dialog->onExportSpecialSetting();
        EXPECT_TRUE(answerer.seen().isEmpty());
    }
    EXPECT_EQ(fileBytes(existing), QByteArray("old contents"));
}

TEST_F(SettingPagePreferencesTest, ImportRoundTripBringsTheStoredValuesBackWithoutWritingTheFile)
{
    // These are the values the import has to bring back. They are stored before the file is made,
    // so the file and the store agree on them, which the end of the test relies on.
    storeInFile({{"temperature_unit", "2"}, {"thermo_scale_color", "3"}});
    storeInFile({{"reports_format", "0"}, {"image_embed_emissivity", "0"}}, QStringLiteral("ReportSetting"));
    storeInFile({{"shortcut_menu_help", "Ctrl+Shift+H"}}, QStringLiteral("ShortcutsSetting"));
    // The file also carries what the import leaves alone.
    const QString path = makePreferenceFile(
        QStringLiteral("prefs.db"),
        {QStringLiteral(
             "UPDATE ReportSetting SET setting_value = '1' WHERE setting_name = 'reports_thermo_scale_type'"),
         QStringLiteral(
             "UPDATE ShortcutsSetting SET setting_value = 'F6' WHERE setting_name = 'shortcut_custom_save'")});
    // Taken after the SQL edits, so any later difference in content or time comes from the import.
    const QByteArray bytes = fileBytes(path);
    const QDateTime modified = QFileInfo(path).lastModified();

    auto dialog = showDialog();
    {
        // Puts the built-in values into the dialog without storing them, so that the stored values
        // can come back only through the import.
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCTBConfirm"));
        dialog->onRecoverFactorySetting();
    }
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QStringLiteral("F7"));
    auto* language = child<QComboBox>(dialog.get(), "cbLanguageSetting");
    // The language is set away from its stored choice to show that the import does not touch it.
    const int otherLanguage = language->currentIndex() == 0 ? 1 : 0;
    language->setCurrentIndex(otherLanguage);
    // The edits move the widgets away from what the file holds. Temperature unit 1 is neither the
    // built-in 0 nor the file's 2, so a 2 after the import can come only from the file.
    child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(1);
    child<QPushButton>(dialog.get(), "btnCurousColor1")->click();
    child<QComboBox>(dialog.get(), "cbReportFormatSetting")->setCurrentIndex(1);
    // The file has 1 for this setting, as changed by SQL above. Staying at 0 shows that the import
    // skips it.
    child<QComboBox>(dialog.get(), "cbReportTempInfoSetting")->setCurrentIndex(0);
    child<QCheckBox>(dialog.get(), "checkBPicEmiss")->click();

    EXPECT_TRUE(importFile(*dialog, path).isEmpty()) << "a clean import says nothing";
    EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 2);
    // The stored colour 3 is the fourth swatch, because the swatch names count from 1.
    EXPECT_TRUE(isChecked(dialog.get(), "btnCurousColor4"));
    EXPECT_EQ(comboIndex(dialog.get(), "cbReportFormatSetting"), 0);
    EXPECT_FALSE(isChecked(dialog.get(), "checkBPicEmiss"));
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QStringLiteral("Ctrl+Shift+H"));
    // The cell and the record used for conflict checks are kept separately, so an import has to
    // update both.
    EXPECT_EQ(dialog->hotkeyRules().key(QStringLiteral("shortcut_menu_help")), QStringLiteral("Ctrl+Shift+H"));
    // Left alone.
    EXPECT_EQ(language->currentIndex(), otherLanguage);
    EXPECT_EQ(comboIndex(dialog.get(), "cbReportTempInfoSetting"), 0);
    // The file says F6 for this function, but its key is fixed and the import leaves it.
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyCustomSave"), QStringLiteral("Ctrl+S"));
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled());
    // The import opens the file under its own connection name and must remove that name again.
    EXPECT_FALSE(hasPreferenceConnection());
    EXPECT_EQ(fileBytes(path), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);

    // Confirm stores what was imported: back to the stored values, so only the language differs.
    language->setCurrentIndex(language->currentIndex() == 0 ? 1 : 0);
    // Created after the import so that only the save is recorded.
    HubRecorder hub;
    confirmAndWait(*dialog);
    // The imported values equal the stored ones and Confirm writes only rows that differ, so a
    // complete round trip leaves nothing to write and nothing to announce.
    EXPECT_TRUE(writtenRows().isEmpty());
    EXPECT_TRUE(writtenRows(QStringLiteral("ReportSetting")).isEmpty());
    EXPECT_TRUE(writtenRows(QStringLiteral("ShortcutsSetting")).isEmpty());
    EXPECT_TRUE(hub.eventsBeforeEnabledHotkeys().isEmpty());
}

// An import is all or nothing at the level of the file: a required table that is absent, lacks a
// column or is only a view makes the whole file unusable, including the tables that are in order.
TEST_F(SettingPagePreferencesTest, UnusableFilesApplyNothingAndSaySo)
{
    // An empty statement list marks the case that is not a database at all; the loop then writes a
    // text file instead of exporting one.
    struct UnusableFile {
        const char* name;
        QStringList statements;
    };
    // The view cases keep the right names and columns and would answer the same queries, so they
    // fail only because the import insists on real tables.
    const UnusableFile files[] = {
        {"NoReportSetting", {"DROP TABLE ReportSetting"}},
        {"NoShortcutsSetting", {"DROP TABLE ShortcutsSetting"}},
        {"ShortcutsWithoutModuleIndex",
         {"CREATE TABLE s2 AS SELECT setting_id, setting_name, setting_value, setting_value_type, setting_value_desc "
          "FROM ShortcutsSetting",
          "DROP TABLE ShortcutsSetting", "ALTER TABLE s2 RENAME TO ShortcutsSetting"}},
        {"CommonSettingView",
         {"ALTER TABLE CommonSetting RENAME TO c2", "CREATE VIEW CommonSetting AS SELECT * FROM c2"}},
        {"ShortcutsSettingView",
         {"ALTER TABLE ShortcutsSetting RENAME TO s2", "CREATE VIEW ShortcutsSetting AS SELECT * FROM s2"}},
        {"TextFile", {}},
    };
    // The exported files carry this 2 while the dialog is edited to 1. Still seeing 1 after a
    // refused import rules out both a partly applied file and a reload of the store.
    storeInFile({{"temperature_unit", "2"}});
    auto dialog = showDialog();
    for (const UnusableFile& file : files) {
        SCOPED_TRACE(file.name);
        QString path;
        if (file.statements.isEmpty()) {
            path = m_folder.filePath(QStringLiteral("text.db"));
            writeBytes(path, "not a database\n");
        } else {
            path = makePreferenceFile(QLatin1String(file.name) + QStringLiteral(".db"), file.statements);
        }
        // Cancel and show bring back the stored 2, so the edit to 1 is a real change in each round
        // and Confirm is enabled by this round, not by an earlier one.
        dialog->onCancel();
        dialog->show();
        child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(1);
        EXPECT_EQ(importFile(*dialog, path),
                  QStringList({translateKey(QStringLiteral("SETTING_PAGE_TIPS_INFO_IMPORT_FAIL"))}));
        EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 1);
        EXPECT_TRUE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled());
        EXPECT_FALSE(hasPreferenceConnection());
    }
    // A file that cannot be read (gone since it was chosen) is not called one without preferences.
    dialog->onCancel();
    dialog->show();
    child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(1);
    // The file is never created. The user gets the message for an unreadable file, not the one for
    // a file without preferences.
    EXPECT_EQ(importFile(*dialog, m_folder.filePath(QStringLiteral("gone.db"))),
              QStringList({translateKey(QStringLiteral("SETTING_PAGE_TIPS_INFO_IMPORT_UNREADABLE"))}));
    EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 1);
    EXPECT_FALSE(hasPreferenceConnection());

    // A good file after the failed ones.
    EXPECT_TRUE(importFile(*dialog, makePreferenceFile(QStringLiteral("good.db"))).isEmpty());
    // The file holds 2 and the dialog showed 1, so the earlier failures left nothing behind that
    // stops a good import.
    EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 2);

    // A cancelled chooser: nothing happens at all.
    dialog->onCancel();
    dialog->show();
    // Watches the change signal, because comparing values would miss an import that set the same
    // values again.
    QSignalSpy changed(dialog.get(), &SettingPage::sglWidgetValueChanged);
    FileDialogAnswers answers;
    answers.cancel();
    dialog->onImportSpecialSetting();
    EXPECT_EQ(changed.count(), 0);
}

// The chosen file is read in the room, off the window's thread: on a disk that stops answering the
// user's Cancel ends the wait and changes nothing at all, and without it the import says at the
// stall limit that the file cannot be read. A file larger than any preference file (a database
// picked by mistake) is refused from its size, as no preference file.
TEST_F(SettingPagePreferencesTest, AnImportOnADiskThatStopsAnsweringEndsAtCancelOrTheStallLimit)
{
    storeInFile({{"temperature_unit", "2"}});
    auto dialog = showDialog();
    // Made before the stalling reads are installed, so only the import meets them. The file holds
    // 2 and the dialog is set to 1, which would expose an import that went through.
    const QString path = makePreferenceFile(QStringLiteral("stalled.db"));
    child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(1);
    QSignalSpy changed(dialog.get(), &SettingPage::sglWidgetValueChanged);
    {
        // With the clock standing still the stall limit is never reached, so the click on Cancel
        // is the only thing that can end the wait.
        StallingFileReads disk(StallingFileReads::StallClock::StandsStill, false, 0);
        FileDialogAnswers answers;
        answers.answer(path);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCLBCancel"));
        dialog->onImportSpecialSetting();
        // Confirms that a read really was stuck; otherwise a quick import that changed nothing
        // could look the same.
        EXPECT_TRUE(disk.isBlocked());
        EXPECT_EQ(answerer.seen().size(), 1) << "the busy box, and no message after it";
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 1);

    {
        // Now the clock goes past the limit. importFile() leaves the busy box alone, so the wait
        // must end by itself and report the file as unreadable.
        StallingFileReads disk(StallingFileReads::StallClock::PassesTheLimit, false, 0);
        EXPECT_EQ(importFile(*dialog, path),
                  QStringList({translateKey(QStringLiteral("SETTING_PAGE_TIPS_INFO_IMPORT_UNREADABLE"))}));
    }
    EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 1);

    // A good preference file that grew past any such file's size.
    const QString huge = makePreferenceFile(QStringLiteral("huge.db"));
    // Extends the file to one byte over the limit without writing data. The database at its start
    // is left as it was, so the size alone can be the reason for refusing it. Where the file
    // system does not allow this the test is skipped from here, after the stall checks have run.
    if (::truncate(QFile::encodeName(huge).constData(), off_t(kLargestPreferenceFileBytes) + 1) != 0)
        GTEST_SKIP() << "the temporary folder's file system takes no sparse file";
    // The text is the one for a file without usable preferences, which keeps the size limit apart
    // from the unreadable case above.
    EXPECT_EQ(importFile(*dialog, huge),
              QStringList({translateKey(QStringLiteral("SETTING_PAGE_TIPS_INFO_IMPORT_FAIL"))}));
    EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 1);
    EXPECT_FALSE(hasPreferenceConnection());
}

TEST_F(SettingPagePreferencesTest, MissingAndRepeatedRowsOfAFile)
{
    storeInFile({{"temperature_unit", "2"}, {"thermo_scale_color", "3"}});
    storeInFile({{"image_embed_emissivity", "1"}}, QStringLiteral("ReportSetting"));
    storeInFile({{"shortcut_menu_help", "Ctrl+Shift+H"}}, QStringLiteral("ShortcutsSetting"));
    // Three kinds of table lose rows, and thermo_scale_font_size gets a second one. Its value 5
    // differs from the built-in 3, so the combo box tells which of the two rows was used.
    const QString path = makePreferenceFile(
        QStringLiteral("rows.db"),
        {"DELETE FROM CommonSetting WHERE setting_name IN ('temperature_unit', 'thermo_scale_color')",
         "DELETE FROM ReportSetting WHERE setting_name = 'image_embed_emissivity'",
         "DELETE FROM ShortcutsSetting WHERE setting_name = 'shortcut_menu_help'",
         "INSERT INTO CommonSetting (setting_id, setting_name, setting_value, setting_value_type, setting_value_desc) "
         "VALUES (900, 'thermo_scale_font_size', '5', 1, '')"});
    auto dialog = showDialog();
    // A missing row keeps what the dialog shows, and is named.
    EXPECT_EQ(importFile(*dialog, path),
              QStringList({QStringLiteral("These settings were missing from the file, or their values were unreadable "
                                          "or out of range, and were not applied; each keeps its current value:\n"
                                          "Temperature unit setting\nMarker color\nPicture parameters: Emissivity\n\n"
                                          "The file's hotkeys for these functions are missing, reserved, repeated or "
                                          "invalid and were not taken; each function has the hotkey shown:\n"
                                          "Help: Ctrl+Shift+H")}));
    // The value comes from the store by way of the shown dialog; the file has no row for it, and a
    // missing row does not fall back to the built-in 0.
    EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), 2);
    EXPECT_TRUE(isChecked(dialog.get(), "btnCurousColor4"));
    EXPECT_TRUE(isChecked(dialog.get(), "checkBPicEmiss"));
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QStringLiteral("Ctrl+Shift+H"));
    EXPECT_EQ(comboIndex(dialog.get(), "cbFontSizeSetting"), 5) << "the last row of a name wins";
}

// What a file may hold in place of a value: no row, a text that is no number, bytes, a key capture
// never gives or the same key in other letter case. Each keeps the value the dialog shows and is
// named in the one box; what the file gives well is taken.
TEST_F(SettingPagePreferencesTest, AValueMissingOrUnreadableInTheFileKeepsTheCurrentOneAndIsNamed)
{
    // The starting point for each case: values away from the built-in ones, so that keeping the
    // current value can be told from falling back to a default. They are stored again at the end
    // of each round.
    storeInFile({{"temperature_unit", "2"}, {"distance_unit", "1"}, {"file_delete_link", "1"}});
    storeInFile({{"shortcut_menu_help", "Ctrl+Shift+H"}, {"shortcut_menu_report_edit", "Ctrl+Shift+R"}},
                QStringLiteral("ShortcutsSetting"));
    // The value goes into the statement as it is, so callers write the SQL quotes themselves. That
    // leaves room for blobs and CAST expressions as well as text. Passing the strings in one arg()
    // call keeps a percent sign in one of them from being taken as a placeholder.
    const auto update = [](const char* table, const char* name, const char* value) {
        return QStringLiteral("UPDATE %1 SET setting_value = %2 WHERE setting_name = '%3'")
            .arg(QLatin1String(table), QString::fromUtf8(value), QLatin1String(name));
    };
    // The warning has up to two parts, settings and hotkeys, with a blank line between them. A
    // part with nothing to name is left out, so the cases below put together only the parts they
    // expect.
    const QString valuesHead = QStringLiteral("These settings were missing from the file, or their values were "
                                              "unreadable or out of range, and were not applied; each keeps its "
                                              "current value:\n");
    const QString keysHead = QStringLiteral("The file's hotkeys for these functions are missing, reserved, repeated "
                                            "or invalid and were not taken; each function has the hotkey shown:\n");
    const QString unit = QStringLiteral("Temperature unit setting");
    const QString distance = QStringLiteral("Distance unit setting");
    const QString deleteLink = QStringLiteral("Deleting also removes local files");
    // An empty message marks the case where all values are taken; the loop derives the expected
    // widget states from it.
    struct Case {
        const char* name;
        QStringList statements;
        // The box's text: the settings named, then the functions with the key each has.
        QString message;
        // Help's and Report's keys afterwards.
        const char* help;
        const char* report;
    };
    // A number counts only in the form the program writes: '2.0', '02' and ' 1' are all refused,
    // although a lenient conversion would accept them. When two functions have the same key, the
    // earlier function gets it. Report comes before Help, so ctrl+shift+k goes to Report, shown as
    // Ctrl+Shift+K, and Help keeps Ctrl+Shift+H. That order is the program's own, not that of the
    // statements.
    const Case cases[] = {
        {"MissingRows",
         {"DELETE FROM CommonSetting WHERE setting_name IN ('temperature_unit', 'file_delete_link')",
          "DELETE FROM ShortcutsSetting WHERE setting_name = 'shortcut_menu_help'"},
         valuesHead + unit + QLatin1Char('\n') + deleteLink + QStringLiteral("\n\n") + keysHead +
             QStringLiteral("Help: Ctrl+Shift+H"),
         "Ctrl+Shift+H",
         "Ctrl+Shift+R"},
        {"WrongTypes",
         {update("CommonSetting", "temperature_unit", "'abc'"), update("CommonSetting", "distance_unit", "'2.0'"),
          update("CommonSetting", "file_delete_link", "'yes'")},
         valuesHead + unit + QLatin1Char('\n') + distance + QLatin1Char('\n') + deleteLink,
         "Ctrl+Shift+H",
         "Ctrl+Shift+R"},
        {"NumbersNotAsTheProgramWritesThem",
         {update("CommonSetting", "temperature_unit", "'02'"), update("CommonSetting", "distance_unit", "' 1'")},
         valuesHead + unit + QLatin1Char('\n') + distance,
         "Ctrl+Shift+H",
         "Ctrl+Shift+R"},
        {"NulLedBlobs",
         {update("CommonSetting", "temperature_unit", "X'0031'"),
          update("ShortcutsSetting", "shortcut_menu_help", "X'00463130'")},
         valuesHead + unit + QStringLiteral("\n\n") + keysHead + QStringLiteral("Help: Ctrl+Shift+H"),
         "Ctrl+Shift+H",
         "Ctrl+Shift+R"},
        {"KeysCaptureCannotMake",
         {update("ShortcutsSetting", "shortcut_menu_help", "'Ctrl+Shift+\u00c4'"),
          // The bytes an AltGr press alone stored before: not UTF-8.
          update("ShortcutsSetting", "shortcut_menu_report_edit", "CAST(X'E19F84EDB483' AS TEXT)")},
         keysHead + QStringLiteral("Report: Ctrl+Shift+R\nHelp: Ctrl+Shift+H"),
         "Ctrl+Shift+H",
         "Ctrl+Shift+R"},
        {"OneKeyInTwoLetterCases",
         {update("ShortcutsSetting", "shortcut_menu_report_edit", "'ctrl+shift+k'"),
          update("ShortcutsSetting", "shortcut_menu_help", "'CTRL+SHIFT+K'")},
         keysHead + QStringLiteral("Help: Ctrl+Shift+H"),
         "Ctrl+Shift+H",
         "Ctrl+Shift+K"},
        {"GoodValuesAreTaken",
         {update("CommonSetting", "temperature_unit", "'1'"), update("CommonSetting", "file_delete_link", "'0'"),
          update("ShortcutsSetting", "shortcut_menu_help", "'F9'")},
         QString(),
         "F9",
         "Ctrl+Shift+R"},
    };
    for (const Case& importCase : cases) {
        SCOPED_TRACE(importCase.name);
        // Exported while the store holds the starting values, so the file differs from the dialog
        // only by this case's statements.
        const QString path =
            makePreferenceFile(QLatin1String(importCase.name) + QStringLiteral(".db"), importCase.statements);
        auto dialog = showDialog();
        const QStringList shown = importFile(*dialog, path);
        EXPECT_EQ(shown, importCase.message.isEmpty() ? QStringList() : QStringList{importCase.message});
        const bool isGood = importCase.message.isEmpty();
        // The stored 2 stays in the cases that name a problem; the good file brings 1. The
        // distance unit is 1 either way, because the good file leaves it as exported.
        EXPECT_EQ(comboIndex(dialog.get(), "cbTempUnitSetting"), isGood ? 1 : 2);
        EXPECT_EQ(comboIndex(dialog.get(), "cbDistanceUnitSetting"), 1);
        // Stored as 1 and therefore checked at first; only the good file's '0' clears it.
        EXPECT_EQ(isChecked(dialog.get(), "checkBDeleteFileLinkLocal"), !isGood);
        EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QLatin1String(importCase.help));
        EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyReportEdit"), QLatin1String(importCase.report));
        // Confirm stores only keys that are keys, as valid text.
        confirmAndWait(*dialog);
        // Reads the store instead of the cells, because a refused key could be hidden from view
        // and still be saved.
        for (const char* name : {"shortcut_menu_help", "shortcut_menu_report_edit"}) {
            const QString stored = fileValue(QLatin1String(name), QStringLiteral("ShortcutsSetting"));
            EXPECT_TRUE(hotkeytext::isPortableKey(stored)) << name << " " << stored.toStdString();
        }
        EXPECT_EQ(fileValue("temperature_unit"), isGood ? QStringLiteral("1") : QStringLiteral("2"));
        // Confirm may have stored this case's values, such as F9 for Help, and the next file is
        // exported from the store. Without this the cases would depend on their order.
        storeInFile({{"temperature_unit", "2"}, {"distance_unit", "1"}, {"file_delete_link", "1"}});
        storeInFile({{"shortcut_menu_help", "Ctrl+Shift+H"}, {"shortcut_menu_report_edit", "Ctrl+Shift+R"}},
                    QStringLiteral("ShortcutsSetting"));
    }
}

// Mixes refused and acceptable values in one file to show that each row is judged by itself: a bad
// one keeps the current value and does not stop the good ones.
TEST_F(SettingPagePreferencesTest, HostileValuesAreNotApplied)
{
    storeInFile({{"shortcut_menu_help", "Ctrl+Shift+H"}, {"shortcut_menu_setting", "Ctrl+Shift+J"}},
                QStringLiteral("ShortcutsSetting"));
    // Unlike the helper of the previous test this one adds the quotes, so a value must not contain
    // a single quote.
    auto update = [](const char* table, const char* name, const QString& value) {
        return QStringLiteral("UPDATE %1 SET setting_value = '%2' WHERE setting_name = '%3'")
            .arg(QLatin1String(table), value, QLatin1String(name));
    };
    // The rows cover numbers above and below the range, keys a function may not have, the fixed
    // save key in two letter cases, a text of 10,000 letters and F9 given to two functions. The
    // font size, the first F9, Space and Ctrl+Shift+K are good and must arrive.
    const QString path = makePreferenceFile(
        QStringLiteral("hostile.db"),
        {update("CommonSetting", "temperature_unit", "9"), update("CommonSetting", "distance_unit", "-1"),
         update("CommonSetting", "thermo_scale_color", "9"), update("CommonSetting", "thermo_scale_font_size", "5"),
         update("ShortcutsSetting", "shortcut_menu_help", "Ctrl+C"),
         update("ShortcutsSetting", "shortcut_menu_setting", "Ctrl+1"),
         update("ShortcutsSetting", "shortcut_menu_file_manage", "ctrl+s"),
         update("ShortcutsSetting", "shortcut_menu_pic_analyze", QString(10000, QLatin1Char('F'))),
         update("ShortcutsSetting", "shortcut_menu_report_edit", "F9"),
         update("ShortcutsSetting", "shortcut_pic_toolbar_paint_point", "F9"),
         update("ShortcutsSetting", "shortcut_pic_toolbar_paint_line", "Ctrl+S"),
         update("ShortcutsSetting", "shortcut_video_toolbar_start_pause", "Space"),
         update("ShortcutsSetting", "shortcut_pic_toolbar_paint_rect", "Ctrl+Shift+K")});
    auto dialog = showDialog();
    // Unsaved edits, so that keeping the current value means the 1 on screen and not the stored
    // value.
    child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(1);
    child<QComboBox>(dialog.get(), "cbDistanceUnitSetting")->setCurrentIndex(1);
    // These two functions have no key stored by the test, so their keys are read before the import
    // and used in the expected text. Reading them also builds the hotkey page, so this import
    // works on a built page.
    const QString fileManage = hotkeyText(dialog.get(), "lineHkeyFileManage");
    const QString picAnalyze = hotkeyText(dialog.get(), "lineHkeyPicAnalyze");

    // One box: the values out of range, then every function whose key was not taken, with the key
    // it keeps.
    EXPECT_EQ(importFile(*dialog, path),
              QStringList({QStringLiteral("These settings were missing from the file, or their values were "
                                          "unreadable or out of range, and were not applied; each keeps its current "
                                          "value:\nTemperature unit setting\nDistance unit setting\nMarker color\n\n"
                                          "The file's hotkeys for these functions are missing, reserved, repeated or "
                                          "invalid and were not taken; each function has the hotkey shown:\n"
                                          "File: %1\nPicture: %2\nSetting: Ctrl+Shift+J\nHelp: Ctrl+Shift+H\n"
                                          "Point: P\nLine: L")
                               .arg(fileManage, picAnalyze)}));
    auto* unit = child<QComboBox>(dialog.get(), "cbTempUnitSetting");
    // The file's 9 is outside the three items. The combo box must neither move to another item nor
    // lose its selection.
    EXPECT_EQ(unit->currentIndex(), 1);
    EXPECT_EQ(unit->count(), 3) << "the list keeps its items";
    EXPECT_EQ(comboIndex(dialog.get(), "cbDistanceUnitSetting"), 1);
    EXPECT_TRUE(isChecked(dialog.get(), "btnCurousColor8")) << "the marker colour keeps its current swatch";
    EXPECT_EQ(comboIndex(dialog.get(), "cbFontSizeSetting"), 5) << "the rest is applied";
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QStringLiteral("Ctrl+Shift+H"));
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeySetting"), QStringLiteral("Ctrl+Shift+J"));
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyFileManage"), fileManage);
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyPicAnalyze"), picAnalyze);
    // Report comes before Point in the program's order, so it takes F9, and Point is the one
    // refused.
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyReportEdit"), QStringLiteral("F9"));
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyPaintPoint"), QStringLiteral("P"))
        << "the later of two functions on F9 keeps its key";
    // The conflict record has to agree with the cell; if it held the refused F9, later checks
    // would compare against a key that no cell shows.
    EXPECT_EQ(dialog->hotkeyRules().key(QStringLiteral("shortcut_pic_toolbar_paint_point")), QStringLiteral("P"));
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyPaintLine"), QStringLiteral("L")) << "the fixed save key is not taken";
    // Space is a valid key for this function even without a modifier.
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyVideoStart"), QStringLiteral("Space"));
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyPaintRect"), QStringLiteral("Ctrl+Shift+K"));
    EXPECT_FALSE(hasPreferenceConnection());
}

// The limit bounds the work an oversized table can cause. Rows past it count as missing, so they
// keep the current key and are named like other missing rows.
TEST_F(SettingPagePreferencesTest, OnlyTheFirstThousandRowsOfATableAreRead)
{
    // The new table starts empty with the same columns, as WHERE 0 copies no rows. It then gets
    // 4,966 filler rows under names no function has, and the real rows only after them, so the
    // first real row is number 4,967.
    const QString path = makePreferenceFile(
        QStringLiteral("long.db"),
        {"CREATE TABLE s2 AS SELECT * FROM ShortcutsSetting WHERE 0",
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4966) "
         "INSERT INTO s2 (setting_id, setting_name, setting_value, setting_value_type, setting_module_index, "
         "setting_value_desc) SELECT i, 'filler' || i, 'F9', 1, 0, '' FROM n",
         "INSERT INTO s2 SELECT * FROM ShortcutsSetting", "DROP TABLE ShortcutsSetting",
         "ALTER TABLE s2 RENAME TO ShortcutsSetting"});
    // Guards the set-up: 4,966 fillers and 34 real rows make 5,000. If the number of shortcut rows
    // changes, this fails before the import is judged.
    ASSERT_EQ(SqlFile(path).rows(QStringLiteral("SELECT count(*) FROM ShortcutsSetting")).at(0).at(0).toInt(), 5000);
    auto dialog = showDialog();
    const QStringList shown = importFile(*dialog, path);
    ASSERT_EQ(shown.size(), 1);
    // The line breaks on both sides make sure that a whole line for Help is found, not a part of
    // another entry.
    EXPECT_TRUE(shown.at(0).contains(QStringLiteral("\nHelp: F7\n"))) << shown.at(0).toStdString();
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QStringLiteral("F7"))
        << "its row lies beyond the 1,000th: missing, so kept";
}

// The hotkey page is built when first needed. Until then a save leaves the stored keys alone,
// unless a reset or an import gave the page keys: those are saved, and shown once the page is built
// (by its button or by the main window's idle steps), as on a page built from the start. A page
// partly built by idle steps (some of its tables) counts as unbuilt until its last table.
TEST_F(SettingPagePreferencesTest, AHotkeyPageBuiltLateKeepsStoredKeysAndTakesAResetOrAnImport)
{
    // Made once, before the loop changes the store. Its save key is therefore not the Ctrl+Alt+S
    // stored later, which lets the cases show that an import does not take it.
    const QString path = makePreferenceFile(
        QStringLiteral("keys.db"),
        {QStringLiteral("UPDATE ShortcutsSetting SET setting_value = 'Ctrl+Shift+K' "
                        "WHERE setting_name = 'shortcut_menu_help'"),
         QStringLiteral("UPDATE CommonSetting SET setting_value = '1' WHERE setting_name = 'temperature_unit'")});
    // The first enum is what the user does, the second is when the hotkey page gets built in
    // relation to it.
    enum class Change { UnitOnly, Import, Reset };
    enum class Built { Never, ByButton, WhenIdle, BeforeTheChange };
    // helpKey is checked in three places: the conflict record right after the change, the cell if
    // it is built, and the store after Confirm.
    struct Case {
        const char* name;
        Change change;
        Built built;
        // Idle steps taken before the change: the page's frame, then a table each.
        int partsBefore;
        // What the help cell shows once built, and what is stored after Confirm.
        const char* helpKey;
        // The events that Confirm must send, in order. The list also shows that an untouched
        // hotkey is not announced.
        QStringList announced;
    };
    // The unit is stored as 2 in each case, so both 1 and the reset's 0 count as changes and are
    // announced.
    const QStringList unitOnly = {"sglUpdateTempUnit(1)"};
    const QStringList imported = {"sglUpdateTempUnit(1)", "sglUpdateShortcutMenuHelp(Ctrl+Shift+K)"};
    const QStringList reset = {"sglUpdateTempUnit(0)", "sglUpdateShortcutMenuHelp(F7)"};
    // The count of early steps includes the page's frame: 3 means the frame and two tables. A
    // partly built page appears with each kind of change, because its existing cells could
    // disagree with the keys still waiting for the tables to come.
    const Case cases[] = {
        {"UnitOnlyUnbuilt", Change::UnitOnly, Built::Never, 0, "Ctrl+Shift+H", unitOnly},
        {"UnitOnlyThenButton", Change::UnitOnly, Built::ByButton, 0, "Ctrl+Shift+H", unitOnly},
        {"UnitOnlyPartlyBuilt", Change::UnitOnly, Built::Never, 3, "Ctrl+Shift+H", unitOnly},
        {"ImportUnbuilt", Change::Import, Built::Never, 0, "Ctrl+Shift+K", imported},
        {"ImportThenButton", Change::Import, Built::ByButton, 0, "Ctrl+Shift+K", imported},
        {"ImportThenIdle", Change::Import, Built::WhenIdle, 0, "Ctrl+Shift+K", imported},
        {"ImportOnBuiltPage", Change::Import, Built::BeforeTheChange, 0, "Ctrl+Shift+K", imported},
        {"ImportOnPartlyBuiltPage", Change::Import, Built::Never, 2, "Ctrl+Shift+K", imported},
        {"ImportOnPartlyBuiltPageThenButton", Change::Import, Built::ByButton, 3, "Ctrl+Shift+K", imported},
        {"ResetUnbuilt", Change::Reset, Built::Never, 0, "F7", reset},
        {"ResetThenButton", Change::Reset, Built::ByButton, 0, "F7", reset},
        {"ResetOnBuiltPage", Change::Reset, Built::BeforeTheChange, 0, "F7", reset},
        {"ResetOnPartlyBuiltPageThenIdle", Change::Reset, Built::WhenIdle, 2, "F7", reset},
    };
    for (const Case& keyCase : cases) {
        SCOPED_TRACE(keyCase.name);
        // The previous case has confirmed its change, so all common and shortcut rows are put back
        // before this case's three values are stored over them.
        storeBuiltInRows(SettingTable::Common);
        storeBuiltInRows(SettingTable::Shortcuts);
        storeInFile({{"temperature_unit", "2"}});
        storeInFile({{"shortcut_menu_help", "Ctrl+Shift+H"}, {"shortcut_custom_save", "Ctrl+Alt+S"}},
                    QStringLiteral("ShortcutsSetting"));
        auto dialog = showDialog();
        // Each call builds one part and returns true as long as there was one to build.
        for (int part = 0; part < keyCase.partsBefore; ++part)
            EXPECT_TRUE(dialog->buildNextPart());
        // This case alone builds the page ahead of the change, so the new keys go straight into
        // existing cells.
        if (keyCase.built == Built::BeforeTheChange) {
            dialog->ensureHotkeyPage();
            EXPECT_FALSE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled())
                << "building the page is no edit";
        }
        // Each branch acts through the dialog as a user would and leaves the change unconfirmed.
        switch (keyCase.change) {
        case Change::UnitOnly:
            child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(1);
            break;
        case Change::Import:
            EXPECT_TRUE(importFile(*dialog, path).isEmpty());
            break;
        case Change::Reset: {
            DialogAnswerer answerer;
            answerer.clickButton(QStringLiteral("btnCTBConfirm"));
            dialog->onRecoverFactorySetting();
            break;
        }
        }
        // None of the changes builds the page by itself, and one with only some of its tables does
        // not count as built.
        EXPECT_EQ(dialog->isHotkeyPageBuilt(), keyCase.built == Built::BeforeTheChange);
        // The record the conflict checks use holds the page's keys, built or not.
        EXPECT_EQ(dialog->hotkeyRules().key(QStringLiteral("shortcut_menu_help")), QLatin1String(keyCase.helpKey));
        if (keyCase.built == Built::ByButton) {
            child<QPushButton>(dialog.get(), "btnHotkeySetting")->click();
        } else if (keyCase.built == Built::WhenIdle) {
            // The frame and six tables, the ones already built aside.
            for (int part = keyCase.partsBefore; part < 7; ++part)
                EXPECT_TRUE(dialog->buildNextPart()) << part;
            // The frame and six tables make seven steps. With two taken beforehand the loop takes
            // the other five, and this further call must find no work.
            EXPECT_FALSE(dialog->buildNextPart()) << "nothing left to build";
        }
        if (keyCase.built != Built::Never) {
            EXPECT_TRUE(dialog->isHotkeyPageBuilt());
            // Uses a plain lookup and not hotkeyText(), which would build the page itself and hide
            // a failure of the button or the idle steps.
            auto* help = child<HotKeyLineEdit>(dialog.get(), "lineHkeyHelp");
            EXPECT_EQ(help->getHotKey(), QLatin1String(keyCase.helpKey));
            // A key placed while the page is built must not be taken for a conflict with itself or
            // with a key it replaces.
            EXPECT_FALSE(help->isWarningVisible());
            // A fixed key is never imported, and the reset shows its built-in one.
            EXPECT_EQ(child<HotKeyLineEdit>(dialog.get(), "lineHkeyCustomSave")->getHotKey(),
                      keyCase.change == Change::Reset ? QStringLiteral("Ctrl+S") : QStringLiteral("Ctrl+Alt+S"));
        }
        // Created after the building steps, so the comparison covers only what the save sends.
        HubRecorder hub;
        confirmAndWait(*dialog);
        EXPECT_EQ(hub.eventsBeforeEnabledHotkeys(), keyCase.announced) << "the hotkeys stay on";
        EXPECT_EQ(fileValue("shortcut_menu_help", QStringLiteral("ShortcutsSetting")), QLatin1String(keyCase.helpKey));
        // Holds even after a reset whose cell shows Ctrl+S: a fixed key is displayed but not
        // written.
        EXPECT_EQ(fileValue("shortcut_custom_save", QStringLiteral("ShortcutsSetting")), QStringLiteral("Ctrl+Alt+S"));
        // An import and a reset each write the Help row alone. After a change of the unit no key
        // is written, built page or not.
        EXPECT_EQ(writtenRows(QStringLiteral("ShortcutsSetting")).size(), keyCase.change == Change::UnitOnly ? 0 : 1);
        EXPECT_EQ(dialog->isHotkeyPageBuilt(), keyCase.built != Built::Never) << "a save builds nothing";
    }
}

// An import given up with Cancel is forgotten: the next show reloads the stored keys, so a save of
// another change while the page is still unbuilt writes no key.
TEST_F(SettingPagePreferencesTest, AnImportCancelledBeforeTheHotkeyPageIsBuiltLeavesTheKeys)
{
    // Nothing is stored first, so Help has its built-in F7 and the file's key is the only other
    // one in play.
    const QString path = makePreferenceFile(
        QStringLiteral("keys.db"), {QStringLiteral("UPDATE ShortcutsSetting SET setting_value = 'Ctrl+Shift+K' "
                                                   "WHERE setting_name = 'shortcut_menu_help'")});
    auto dialog = showDialog();
    // The hotkey page is not built at this point, so the imported key is held outside any cell.
    // That is the state Cancel has to clear.
    EXPECT_TRUE(importFile(*dialog, path).isEmpty());
    dialog->onCancel();
    dialog->show();
    // Asks the record, because reading the cell would build the page and end the state this test
    // is about.
    EXPECT_EQ(dialog->hotkeyRules().key(QStringLiteral("shortcut_menu_help")), QStringLiteral("F7"));
    child<QComboBox>(dialog.get(), "cbTempUnitSetting")->setCurrentIndex(1);
    confirmAndWait(*dialog);
    // A key left over from the cancelled import would show up as a shortcut row in the next check.
    EXPECT_EQ(writtenRows(), QStringList{"temperature_unit"});
    EXPECT_TRUE(writtenRows(QStringLiteral("ShortcutsSetting")).isEmpty());
    // The page is built only now, after the save, and must fill its cell from the stored key and
    // not from the abandoned import.
    EXPECT_EQ(hotkeyText(dialog.get(), "lineHkeyHelp"), QStringLiteral("F7"));
}
