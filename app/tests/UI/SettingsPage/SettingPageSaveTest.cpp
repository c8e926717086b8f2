/*
 * Checks that saving settings changes the database file, the in-memory values and the hub signals
 * together, and that rows whose value is unchanged are left alone. Table-driven cases go through
 * the dialog and through a direct saveSettings() call, and both must give the same result. Other
 * tests cover a refused write, the moment memory takes a saved value, loading an index that is out
 * of range, destroying the dialog during a save, and reading settings while a save runs. The last
 * test checks the comparison rules without a dialog or a database. Fixture tests start from the
 * built-in rows, and storeInFile() must come before the dialog that should load its values.
 */
#include "SettingPageTestSupport.h"

#include "Common/GlobalAttribute.h"
#include "Database/TableCommonSetting.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/SettingsPage/SettingsSave.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPushButton>

#include <future>

using namespace calorix::apptest;
using calorix::testsupport::DialogAnswerer;

namespace {

// One line of the save table. The names listed in shown are the ones edited in the dialog or put
// into the snapshot, so a case names just the settings it is about.
struct SaveCase {
    const char* name;
    // CommonSetting values in the file before the start.
    QMap<QString, QString> stored;
    // Values the user gives (stored form); the dialog shows them after its load or an edit.
    QMap<QString, int> shown;
    // Expected hub events in order, without the closing sglUpdateShortcutEnable(true), which
    // eventsBeforeEnabledHotkeys() checks and removes. An empty list also means that no row may be
    // written.
    QStringList signalsSent;
    // File values afterwards.
    QMap<QString, QString> storedAfter;
};

// Filters the shared row list down to the CommonSetting table, the one these tests read through
// TableCommonSetting.
QList<SettingRow> generalRows()
{
    QList<SettingRow> rows;
    for (const SettingRow& row : settingRows()) {
        if (row.table == SettingTable::Common)
            rows.append(row);
    }
    return rows;
}

// Default of each general row as the number a widget would show. toInt() turns a default that is
// not a number into 0.
QMap<QString, int> builtInValues()
{
    QMap<QString, int> values;
    for (const SettingRow& row : generalRows())
        values.insert(QLatin1String(row.settingName), TableCommonSetting::getDefaultValue(row.settingName).toInt());
    return values;
}

// In a case that sends signals, storedAfter must name exactly the rows that change, because its
// keys double as the expected write log. In a case without signals it may list untouched rows, as
// NothingChanged does. The order matters too: ASecondConfirmWritesNothing takes the font size case
// by its index 1.
QList<SaveCase> saveCases()
{
    return {
        {"TextTwoEqualsIndexTwo",
         {{"temperature_unit", "2"}},
         {{"temperature_unit", 2}},
         {},
         {{"temperature_unit", "2"}}},
        {"FontSizeTwelveToEighteen",
         {},
         {{"thermo_scale_font_size", 5}},
         {"sglUpdateCurousFontSize(5)"},
         {{"thermo_scale_font_size", "5"}}},
        {"LinkStoredAsTwoIsStoredAsOne",
         {{"file_delete_link", "2"}},
         {{"file_delete_link", 1}},
         {"sglUpdateDeleteFileLinkLocal(true)"},
         {{"file_delete_link", "1"}}},
        {"ColourNineBecomesOrange",
         {{"thermo_scale_color", "9"}},
         {{"thermo_scale_color", 0}},
         {"sglUpdateCurousColor(0)"},
         {{"thermo_scale_color", "0"}}},
        {"ColourMinusOneBecomesOrange",
         {{"thermo_scale_font_color", "-1"}},
         {{"thermo_scale_font_color", 0}},
         {"sglUpdateFontColor(0)"},
         {{"thermo_scale_font_color", "0"}}},
        {"NothingChanged", {}, builtInValues(), {}, {{"temperature_unit", "0"}, {"thermo_scale_color", "7"}}},
    };
}

} // namespace

// The parameter picks the path: true drives the real dialog, false calls saveSettings() with a
// snapshot.
class SettingsSaveTable : public SettingPageTest, public testing::WithParamInterface<bool> {
protected:
    // Runs the case through the dialog or the plain routine; returns what the hub sent.
    QStringList runSave(const SaveCase& saveCase, QStringList* failed)
    {
        // A new recorder for each run, connected before the dialog exists, so signals sent by
        // loading or editing would show up in the result as well as those of the save.
        HubRecorder hub;
        if (GetParam()) {
            auto dialog = showDialog();
            for (auto value = saveCase.shown.constBegin(); value != saveCase.shown.constEnd(); ++value)
                editRow(*dialog, value.key(), value.value());
            // On this path failed stays as the caller passed it; the dialog hiding itself is the
            // sign that the save went through.
            confirmAndWait(*dialog);
            EXPECT_TRUE(dialog->isHidden());
        } else {
            // The snapshot holds just the rows of the case, while the dialog has widgets for the
            // other settings too.
            SettingsSnapshot snapshot;
            for (auto value = saveCase.shown.constBegin(); value != saveCase.shown.constEnd(); ++value)
                snapshot.setValue(SettingTable::Common, value.key(), value.value());
            *failed = saveSettings(snapshot, SettingTableAccess(), *GlobalAttribute::instance()).failedSettings;
        }
        return hub.eventsBeforeEnabledHotkeys();
    }
};

TEST_P(SettingsSaveTable, OnlyChangedRowsAreWrittenAndAnnounced)
{
    for (const SaveCase& saveCase : saveCases()) {
        SCOPED_TRACE(saveCase.name);
        // Also empties the write log and restarts, so writtenRows() below reports this case alone.
        storeInFile(saveCase.stored);
        QStringList failed;
        EXPECT_EQ(runSave(saveCase, &failed), saveCase.signalsSent);
        EXPECT_TRUE(failed.isEmpty());

        // The font size case expects one signal, so the log must be exactly
        // {"thermo_scale_font_size"}. The case with stored text "2" and shown index 2 expects
        // none, so the log must be empty although storedAfter has an entry.
        EXPECT_EQ(writtenRows(), saveCase.signalsSent.isEmpty() ? QStringList() : saveCase.storedAfter.keys());
        for (auto value = saveCase.storedAfter.constBegin(); value != saveCase.storedAfter.constEnd(); ++value) {
            // File and memory are compared separately, as text: after the font size case both must
            // read "5".
            EXPECT_EQ(fileValue(value.key()), value.value()) << value.key().toStdString();
            EXPECT_EQ(TableCommonSetting::getSettingValue(value.key()).toString(), value.value());
        }
        // Back to the built-in rows for the next case.
        storeInFile({{"temperature_unit", "0"},
                     {"thermo_scale_font_size", "3"},
                     {"file_delete_link", "0"},
                     {"thermo_scale_color", "7"},
                     {"thermo_scale_font_color", "7"}});
    }
}

// The first run changes the font size from the built-in 3 to 5. The second finds 5 already stored,
// so it sends nothing, and the log, which is not cleared in between, still has one entry.
TEST_P(SettingsSaveTable, ASecondConfirmWritesNothing)
{
    const SaveCase fontSize = saveCases().at(1);
    QStringList failed;
    EXPECT_EQ(runSave(fontSize, &failed), fontSize.signalsSent);
    EXPECT_EQ(runSave(fontSize, &failed), QStringList());
    EXPECT_EQ(writtenRows(), QStringList{"thermo_scale_font_size"});
}

// Runs the tests above once per path and ends their names in a readable word instead of 0 or 1.
INSTANTIATE_TEST_SUITE_P(, SettingsSaveTable, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ThroughTheDialog" : "PlainRoutine";
                         });

TEST_F(SettingPageTest, AFailedWriteStoresNothingAndKeepsTheDialogOpen)
{
    // The trigger makes the update of distance_unit fail. In SQLite, ABORT undoes just the failing
    // statement and leaves the transaction open, so the temperature_unit written earlier
    // disappears only if the save itself rolls back.
    fileSql()->run(
        {QStringLiteral("CREATE TRIGGER refuse_distance BEFORE UPDATE ON CommonSetting WHEN "
                        "new.setting_name = 'distance_unit' BEGIN SELECT RAISE(ABORT, 'refused by test'); END")});
    auto dialog = showDialog();
    editRow(*dialog, "temperature_unit", 2);
    editRow(*dialog, "distance_unit", 1);
    QSignalSpy hidden(dialog.get(), &SettingPage::sglDoHideSettingPage);
    HubRecorder hub;
    // Lives outside the inner block because the boxes it has seen are checked after the save has
    // ended.
    DialogAnswerer answerer;
    {
        MessageCapture capture;
        // Must be connected before onConfirm(), or the end of the save could be missed.
        QSignalSpy finished(dialog.get(), &SettingPage::sglConfirmFinished);
        dialog->onConfirm();
        // Queued only now: the busy box, modal too, is up already and must not take the answer.
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        ASSERT_TRUE(finished.wait(10000));
        EXPECT_FALSE(capture.warnings().filter(QStringLiteral("distance_unit")).isEmpty());
    }

    // The unit written before the refused row is rolled back with it.
    EXPECT_EQ(hub.events(), QStringList{"sglUpdateShortcutEnable(true)"});
    // Stops the test here if there was no box, since at(0) below needs one.
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
              QStringLiteral("The settings could not be saved and keep their previous values."));
    EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join(", ").toStdString();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(hidden.isEmpty());
    EXPECT_TRUE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled());
    EXPECT_EQ(child<QComboBox>(dialog.get(), "cbDistanceUnitSetting")->currentIndex(), 1) << "the edit stays";
    // Neither setting may have moved in memory or in the file, the refused one as little as the
    // one written before it.
    EXPECT_EQ(TableCommonSetting::getSettingValue("distance_unit").toString(), QStringLiteral("0"));
    EXPECT_EQ(fileValue("distance_unit"), QStringLiteral("0"));
    EXPECT_EQ(fileValue("temperature_unit"), QStringLiteral("0"));
    EXPECT_EQ(TableCommonSetting::getSettingValue("temperature_unit").toString(), QStringLiteral("0"));
    // Carries out pending deleteLater() calls now. Without this, a busy box that is merely
    // scheduled for deletion would still be found as a child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog->findChildren<CustomLoadBox*>().isEmpty()) << "the busy box is gone";

    // With the trigger gone, the same dialog is confirmed again without new edits. The recorder
    // keeps its earlier entry, so the expected list starts with the enable event of the failed
    // attempt and then shows both units and a second enable event.
    fileSql()->run({QStringLiteral("DROP TRIGGER refuse_distance")});
    confirmAndWait(*dialog);
    EXPECT_EQ(hub.events(), (QStringList{"sglUpdateShortcutEnable(true)", "sglUpdateTempUnit(2)",
                                         "sglUpdateDistanceUnit(1)", "sglUpdateShortcutEnable(true)"}));
    EXPECT_EQ(fileValue("distance_unit"), QStringLiteral("1"));
    EXPECT_EQ(fileValue("temperature_unit"), QStringLiteral("2"));
    // The spy has been listening since before the failed attempt, so a count of 1 proves that just
    // the second confirm asked to hide the page.
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_TRUE(dialog->isHidden());
}

// A save writes inside its transaction and sets memory only after the commit: until then every
// thread reads the stored value, and a rollback puts nothing back over what another writer set.
TEST_F(SettingPageTest, MemoryTakesASavedValueOnlyOnceItsTransactionIsCommitted)
{
    const QString unit = QStringLiteral("temperature_unit");
    // std::launch::async forces a separate thread, and get() waits for it, so the read is complete
    // before the next step and the captured reference stays valid.
    const auto readOnAnotherThread = [&unit] {
        return std::async(std::launch::async, [&unit] { return TableCommonSetting::getSettingValue(unit).toInt(); })
            .get();
    };
    const SettingTableAccess tables;
    ASSERT_TRUE(tables.beginTransaction());
    // Changes the row inside the open transaction. Memory must still give the built-in 0 to the
    // other thread.
    ASSERT_TRUE(tables.writeValue(SettingTable::Common, unit, 2));
    EXPECT_EQ(readOnAnotherThread(), 0);
    ASSERT_TRUE(TableCommonSetting::setMemoryValue(unit, 1)); // another writer, meanwhile
    // The file returns to 0, while memory keeps the 1 set by the other writer. A rollback that
    // restored the old memory value would fail the next check.
    tables.rollbackTransaction();
    EXPECT_EQ(TableCommonSetting::getSettingValue(unit).toInt(), 1);
    EXPECT_EQ(fileValue(unit), QStringLiteral("0"));

    // A whole save: memory follows once the file holds the value.
    SettingsSnapshot snapshot;
    // Memory holds 1 and the file 0 at this point, so 2 is a change against both.
    snapshot.setValue(SettingTable::Common, unit, 2);
    EXPECT_TRUE(saveSettings(snapshot, tables, *GlobalAttribute::instance()).failedSettings.isEmpty());
    EXPECT_EQ(readOnAnotherThread(), 2);
    EXPECT_EQ(fileValue(unit), QStringLiteral("2"));
}

TEST_F(SettingPageTest, AStoredIndexOutsideTheListLoadsTheBuiltInValue)
{
    storeInFile({{"temperature_unit", "7"}});
    HubRecorder hub;
    std::unique_ptr<SettingPage> dialog;
    {
        // The warning is expected while the dialog loads, so the capture covers the load and ends
        // before the save.
        MessageCapture capture;
        dialog = showDialog();
        EXPECT_FALSE(capture.warnings().filter(QStringLiteral("temperature_unit")).isEmpty());
    }
    EXPECT_EQ(child<QComboBox>(dialog.get(), "cbTempUnitSetting")->currentIndex(), 0);

    // Nothing was edited, yet the shown 0 differs from the stored "7". The confirm therefore
    // repairs the row and announces the value.
    confirmAndWait(*dialog);
    EXPECT_EQ(hub.eventsBeforeEnabledHotkeys(), QStringList{"sglUpdateTempUnit(0)"});
    EXPECT_EQ(fileValue("temperature_unit"), QStringLiteral("0"));
}

TEST_F(SettingPageTest, DestroyingTheDialogWaitsForItsSave)
{
    // Given to the hub so that the busy box becomes its child. The fixture's destructor clears
    // that pointer again.
    QWidget mainWindow;
    GlobalAttribute::instance()->setMainWindow(&mainWindow);
    auto dialog = showDialog();
    editRow(*dialog, "action_redo_count", 3);
    dialog->onConfirm();
    ASSERT_EQ(mainWindow.findChildren<CustomLoadBox*>().size(), 1) << "the busy box stands over the main window";
    // No event loop runs between onConfirm() and this line. Finding 3 in memory right afterwards
    // shows that the destructor waited for the write to end.
    dialog.reset();

    EXPECT_EQ(TableCommonSetting::getSettingValue("action_redo_count").toInt(), 3);
    // The box belongs to the main window, so destroying the dialog does not delete it by itself;
    // its pending deletion has to be carried out here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mainWindow.findChildren<CustomLoadBox*>().isEmpty());
}

TEST_F(SettingPageTest, TheGuiThreadReadsSettingsWhileASaveWrites)
{
    auto dialog = showDialog();
    for (const SettingRow& row : generalRows())
        editRow(*dialog, row.settingName, 1);
    QSignalSpy finished(dialog.get(), &SettingPage::sglConfirmFinished);
    dialog->onConfirm();
    // A manual loop replaces finished.wait(), because the reads must happen on this thread while
    // the save is under way. The deadline ends the loop if the save never finishes.
    const QDeadlineTimer deadline(10000);
    int reads = 0;
    while (finished.isEmpty() && !deadline.hasExpired()) {
        for (const SettingRow& row : generalRows()) {
            const int value = TableCommonSetting::getSettingValue(row.settingName).toInt();
            // During the save a reader may see the old default or the new 1, but nothing else.
            EXPECT_TRUE(value == 1 || value == TableCommonSetting::getDefaultValue(row.settingName).toInt());
            ++reads;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_FALSE(finished.isEmpty());
    EXPECT_GT(reads, 0);
    for (const SettingRow& row : generalRows())
        EXPECT_EQ(TableCommonSetting::getSettingValue(row.settingName).toInt(), 1) << row.settingName;
}

namespace {

// Looks in all tables and returns the first match. An unknown name marks the test as failed and
// yields the first row, so the caller still gets a valid reference.
const SettingRow& rowNamed(const char* name)
{
    for (const SettingRow& row : settingRows()) {
        if (QLatin1String(row.settingName) == QLatin1String(name))
            return row;
    }
    ADD_FAILURE() << name;
    return settingRows().at(0);
}

} // namespace

TEST(SettingValueRules, StoredValuesCompareAsValues)
{
    const SettingRow& combo = rowNamed("temperature_unit");
    const SettingRow& colour = rowNamed("thermo_scale_color");
    const SettingRow& box = rowNamed("file_delete_link");
    struct Case {
        const SettingRow* row;
        // A QVariant, so that a case can hold text, a number, a null string or, as QVariant(), a
        // missing value.
        QVariant stored;
        int shown;
        bool isChanged;
    };
    // A combo or colour row counts as unchanged when the stored value, written as text, is exactly
    // the shown number: 2.0 gives "2" and matches, while "02" does not, and a missing value
    // differs even from 0. A check box is more lenient on the off side, where "yes" and a missing
    // value both match 0, but the on state must be stored as 1, so "2" is a change.
    const Case cases[] = {
        {&combo, QStringLiteral("2"), 2, false},
        {&combo, 2, 2, false},
        {&combo, 2.0, 2, false},
        {&combo, QStringLiteral("02"), 2, true},
        {&combo, QStringLiteral("2.0"), 2, true},
        {&combo, QStringLiteral(" 2"), 2, true},
        {&combo, QVariant(), 0, true},
        {&combo, QString(), 0, true},
        {&combo, QStringLiteral("3"), 2, true},
        {&colour, QStringLiteral("9"), 0, true},
        {&colour, QStringLiteral("7"), 7, false},
        {&box, QStringLiteral("1"), 1, false},
        {&box, QStringLiteral("2"), 1, true},
        {&box, QStringLiteral("yes"), 0, false},
        {&box, QVariant(), 0, false},
        {&box, QVariant(), 1, true},
        {&box, 0, 1, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(isSettingChanged(*test.row, test.stored, test.shown), test.isChanged)
            << test.row->settingName << " stored " << test.stored.toString().toStdString() << " shown " << test.shown;
    }

    // With 3 choices the valid indexes are 0 to 2. Text that is no number and a missing value read
    // as choice 0, whereas a real number outside the range, 3 or -1, gives no index at all.
    EXPECT_EQ(storedChoiceIndex(QStringLiteral("2"), 3), std::optional<int>(2));
    EXPECT_EQ(storedChoiceIndex(QStringLiteral("abc"), 3), std::optional<int>(0)) << "not a number reads 0";
    EXPECT_EQ(storedChoiceIndex(QVariant(), 3), std::optional<int>(0)) << "a missing row reads 0";
    EXPECT_EQ(storedChoiceIndex(QStringLiteral("3"), 3), std::nullopt);
    EXPECT_EQ(storedChoiceIndex(QStringLiteral("-1"), 3), std::nullopt);
}
