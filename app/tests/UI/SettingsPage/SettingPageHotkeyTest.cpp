/*
 * Checks the hotkey settings page from its forms down to the stored rows. The first tests look at
 * the layout, the module list and the tab order; the next ones load stored keys into the cells and
 * the working record, edit them, confirm, and compare the signals sent and the rows written; the
 * last one drives the rules object without a dialog. The row table of the settings ties these
 * together, as it gives each cell's name, its stack page and whether it is saved. Stored values
 * have to be in place before the dialog is made, and the signal recorder before the confirm, or
 * neither would see what the test is about.
 */
#include "SettingPageTestSupport.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Database/TableShortcutsSetting.h"
#include "UI/SettingsPage/DoubleClickLineEdit.h"
#include "UI/SettingsPage/HotKeyLineEdit.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "ui_SettingHotkeyCustomTable.h"
#include "ui_SettingHotkeyFileManageTable.h"
#include "ui_SettingHotkeyMenuTable.h"
#include "ui_SettingHotkeyPage.h"
#include "ui_SettingHotkeyPicToolbarTable.h"
#include "ui_SettingHotkeyReportEditTable.h"
#include "ui_SettingHotkeyVideoToolbarTable.h"
#include "ui_SettingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>

#include <functional>

using namespace calorix::apptest;
using calorix::testsupport::DialogAnswerer;

namespace {

// Picks the hotkey rows out of the table of all settings. The tests below expect 34 of them, so a
// new function has to be added to that number, to the row counts per page and to the size of the
// record.
QList<SettingRow> hotkeyRows()
{
    QList<SettingRow> rows;
    for (const SettingRow& row : settingRows()) {
        if (row.kind == SettingRowKind::Hotkey)
            rows.append(row);
    }
    return rows;
}

// Finds a cell in a plain QDialog whose forms the test has set up itself. It gives null for an
// unknown name and builds nothing.
HotKeyLineEdit* cell(const QObject* dialog, const char* name)
{
    return dialog->findChild<HotKeyLineEdit*>(QLatin1String(name));
}
// The dialog's own overload builds the page first.
using calorix::apptest::cell;

} // namespace

// Puts the forms together by hand, without the real dialog, so a fault in a form shows up here
// apart from the page's own logic. It then checks each row of the settings table against the
// widgets: right page, label beside its cell, and enabled just when the row can be saved.
TEST(SettingPageHotkeyForm, ThirteenRowsAPageAndEveryCellWhereTheRowTableSaysIt)
{
    QDialog dialog;
    Ui::SettingPage dialogForm;
    dialogForm.setupUi(&dialog);
    // The hotkey page's own form fills the dialog's page of its name.
    EXPECT_TRUE(dialogForm.hotkeySettingPage->children().isEmpty());
    Ui::SettingHotkeyPage form;
    form.setupUi(dialogForm.hotkeySettingPage);
    EXPECT_EQ(dialogForm.hotkeySettingPage->objectName(), QStringLiteral("hotkeySettingPage"));
    EXPECT_EQ(dialogForm.settingPageStackedWidget->indexOf(form.hotKeySettingWidget->parentWidget()), 2);

    ASSERT_EQ(form.hotkeyStackedWidget->count(), 6);
    // The form leaves the last page in front, while the finished dialog starts at page 0 (see the
    // module list test), so the form's own choice is not what the user gets.
    EXPECT_EQ(form.hotkeyStackedWidget->currentIndex(), 5) << "the form ends on the last page";
    // Each table's own form fills the hotkey form's page of its name.
    for (int page = 0; page < 6; ++page)
        EXPECT_TRUE(form.hotkeyStackedWidget->widget(page)->children().isEmpty()) << page;
    // The form objects are temporaries. That works because setupUi() makes the widgets children of
    // the page it is given, which owns them from then on.
    Ui::SettingHotkeyMenuTable().setupUi(form.hKeyMenuPage);
    Ui::SettingHotkeyCustomTable().setupUi(form.hKeyCustomPage);
    Ui::SettingHotkeyFileManageTable().setupUi(form.hKeyFileManagePage);
    Ui::SettingHotkeyPicToolbarTable().setupUi(form.hKeyPicToolbarPage);
    Ui::SettingHotkeyReportEditTable().setupUi(form.hKeyReportEditPage);
    Ui::SettingHotkeyVideoToolbarTable().setupUi(form.hKeyVideoToolbarPage);
    EXPECT_EQ(form.hotkeyStackedWidget->minimumSize(), QSize(491, 415));
    // Cells per page in stack order. They add up to 7 + 4 + 1 + 10 + 7 + 5 = 34, the number of
    // hotkey rows checked further down.
    const int functionRows[] = {7, 4, 1, 10, 7, 5};
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        QWidget* pageWidget = form.hotkeyStackedWidget->widget(page);
        auto* scroll = pageWidget->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        // No scroll bar is shown, so it takes no width from the two columns.
        EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        auto* table = qobject_cast<QFormLayout*>(scroll->widget()->layout());
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), 13);
        // Thirteen rows of 30 make the height of 390, and two columns of 245 make the width of
        // 490; any spacing or margin in the layout would break this sum.
        EXPECT_EQ(scroll->widget()->geometry(), QRect(0, 0, 490, 390));
        int cells = 0;
        for (int row = 0; row < 13; ++row) {
            QWidget* name = table->itemAt(row, QFormLayout::LabelRole)->widget();
            QWidget* key = table->itemAt(row, QFormLayout::FieldRole)->widget();
            EXPECT_EQ(name->minimumSize(), QSize(245, 30));
            EXPECT_EQ(key->maximumSize(), QSize(245, 30));
            const bool isCell = qobject_cast<HotKeyLineEdit*>(key) != nullptr;
            // Fillers keep short tables as tall as long ones. Page 2 has one function: row 0 holds
            // a cell, and rows 1 to 12 hold empty labels.
            EXPECT_EQ(isCell, row < functionRows[page]) << "function rows first, then fillers";
            cells += isCell ? 1 : 0;
            if (!isCell) {
                EXPECT_TRUE(qobject_cast<QLabel*>(key)->text().isEmpty());
            }
        }
        EXPECT_EQ(cells, functionRows[page]);
    }

    const QList<SettingRow> rows = hotkeyRows();
    ASSERT_EQ(rows.size(), 34);
    for (const SettingRow& row : rows) {
        HotKeyLineEdit* key = cell(&dialog, row.widgetName);
        ASSERT_NE(key, nullptr) << row.widgetName;
        QWidget* page = key;
        // Climbs from the cell to the widget directly below the stack, since indexOf() knows the
        // stack's own pages but not what lies deeper inside them.
        while (page && page->parentWidget() != form.hotkeyStackedWidget)
            page = page->parentWidget();
        EXPECT_EQ(form.hotkeyStackedWidget->indexOf(page), row.hotkeyPage) << row.widgetName;
        auto* label = dialog.findChild<QLabel*>(hotkeyLabelName(row));
        ASSERT_NE(label, nullptr) << row.widgetName;
        auto* table = qobject_cast<QFormLayout*>(key->parentWidget()->layout());
        int labelRow = -1, keyRow = -1;
        QFormLayout::ItemRole role;
        // The label is found by its name and the cell by its own, so equal rows prove that the
        // text beside a cell belongs to that cell's function.
        table->getWidgetPosition(label, &labelRow, &role);
        table->getWidgetPosition(key, &keyRow, &role);
        EXPECT_EQ(labelRow, keyRow) << row.widgetName;
        // A cell whose row is never saved must not be editable, or the user could enter a key that
        // is silently dropped.
        EXPECT_EQ(key->isEnabled(), row.save != SettingRowSave::Never) << "the five fixed cells are disabled";
    }

    // A disabled cell takes no double click, so it never captures.
    HotKeyLineEdit* save = cell(&dialog, "lineHkeyCustomSave");
    QSignalSpy doubleClicked(save, &HotKeyLineEdit::sigLineEditDoubleClicked);
    QTest::mouseDClick(save->lineEdit(), Qt::LeftButton);
    QTest::keyClick(save->lineEdit(), Qt::Key_F9);
    EXPECT_TRUE(doubleClicked.isEmpty());
    EXPECT_FALSE(save->lineEdit()->isCapturing());
    // No settings were loaded into these bare forms, so an empty text here means that F9 was not
    // taken.
    EXPECT_TRUE(save->getHotKey().isEmpty());
}

// The list and the stack are linked by index alone, so their entries must keep the same order.
TEST_F(SettingPageTest, TheModuleListChoosesTheStackPage)
{
    auto dialog = showDialog();
    child<QPushButton>(dialog.get(), "btnHotkeySetting")->click();
    auto* modules = child<QComboBox>(dialog.get(), "cbModuleNameHkey");
    auto* stack = child<QStackedWidget>(dialog.get(), "hotkeyStackedWidget");
    EXPECT_EQ(modules->currentIndex(), 0);
    EXPECT_EQ(stack->currentIndex(), 0);
    // Jumps back and forth instead of counting up, and ends on 0, so that a return to the first
    // page is covered as well.
    for (int index : {3, 5, 1, 0}) {
        modules->setCurrentIndex(index);
        EXPECT_EQ(stack->currentIndex(), index);
        EXPECT_EQ(modules->toolTip(), modules->itemText(index));
    }
    EXPECT_EQ(stack->widget(5)->objectName(), QStringLiteral("hKeyVideoToolbarPage"));
    // Browsing the modules is not an edit, unlike a double click on a cell, which enables Confirm
    // by itself.
    EXPECT_FALSE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled()) << "no setting";
}

// The page is built in parts (its frame, then a table at a time), yet the keyboard goes through it
// as it reads, whichever way it was built: the module list, the visible table's cells, then the
// buttons beside the table and the box.
TEST_F(SettingPageTest, TheTabOrderFollowsThePageHoweverItWasBuilt)
{
    // The ways the page can come into being: in one call, part by part until nothing is left, or
    // part by part and then finished by the user opening it.
    enum class Build { AtOnce, ByIdleParts, PartlyThenShown };
    for (Build build : {Build::AtOnce, Build::ByIdleParts, Build::PartlyThenShown}) {
        SCOPED_TRACE(int(build));
        auto dialog = showDialog();
        if (build == Build::AtOnce) {
            dialog->ensureHotkeyPage();
        } else if (build == Build::ByIdleParts) {
            // Runs until the first false; by then the page has to be complete, as the assertion
            // after the branches demands.
            while (dialog->buildNextPart()) {
            }
        } else {
            EXPECT_TRUE(dialog->buildNextPart());
            EXPECT_TRUE(dialog->buildNextPart());
            EXPECT_TRUE(dialog->buildNextPart());
            // Three parts must leave something to do, or this run would be the same as the idle
            // one. The click then has to build the remainder before the page is used.
            EXPECT_FALSE(dialog->isHotkeyPageBuilt());
            child<QPushButton>(dialog.get(), "btnHotkeySetting")->click();
        }
        ASSERT_TRUE(dialog->isHotkeyPageBuilt());
        auto* page = child<QWidget>(dialog.get(), "hotkeySettingPage");
        // Skips widgets that take no Tab, and those outside the page: the focus chain runs through
        // the whole dialog, but the comparison is about this page.
        const auto takesTab = [page](const QWidget* widget) {
            return (widget->focusPolicy() & Qt::TabFocus) && page->isAncestorOf(widget);
        };
        // A key cell's own line edit is named by the cell.
        const auto nameOf = [](const QWidget* widget) {
            // Climbs to the enclosing key cell, if there is one. The inner line edit of Help's
            // cell thus counts as "lineHkeyHelp", which keeps a failed comparison readable.
            for (const QWidget* cell = widget; cell; cell = cell->parentWidget()) {
                if (qobject_cast<const HotKeyLineEdit*>(cell))
                    return cell->objectName();
            }
            return widget->objectName();
        };
        // The page's order: its widgets depth first, each parent's children as created (a stack's
        // pages in their order: showing one moves it among its siblings).
        QStringList expected;
        // A std::function because the lambda calls itself and so needs a name with a known type
        // inside its own body.
        const std::function<void(const QWidget*)> walk = [&](const QWidget* parent) {
            QList<QWidget*> children;
            if (auto* stack = qobject_cast<const QStackedWidget*>(parent)) {
                for (int index = 0; index < stack->count(); ++index)
                    children.append(stack->widget(index));
            } else {
                // Direct children only: the recursion reaches the deeper ones, and a full search
                // would list them again at every level.
                children = parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            }
            for (QWidget* widget : children) {
                if (takesTab(widget))
                    expected.append(nameOf(widget));
                // Descends after the widget itself was added, so a scroll area comes before the
                // cells inside it.
                walk(widget);
            }
        };
        walk(page);
        QStringList chain;
        // The focus chain is a ring, so the walk starts behind the dialog and stops on coming back
        // to it. Widgets on hidden stack pages are part of the ring too, which is why all the
        // tables can be compared at once.
        for (QWidget* widget = dialog->nextInFocusChain(); widget != dialog.get();
             widget = widget->nextInFocusChain()) {
            if (takesTab(widget))
                chain.append(nameOf(widget));
        }
        EXPECT_EQ(chain, expected);
        // Stops the test here when nothing was collected, as first() and last() must not be called
        // on an empty list.
        ASSERT_FALSE(chain.isEmpty());
        EXPECT_EQ(chain.first(), QStringLiteral("cbModuleNameHkey"));
        // Index 0 is the module list and index 1 the scroll area around the first table, so its
        // first cell is at index 2.
        EXPECT_EQ(chain.at(2), QStringLiteral("lineHkeyFileManage")) << "after the first table's scroll area";
        EXPECT_EQ(chain.last(), QStringLiteral("checkBDeactiveHkey"));
    }
}

TEST_F(SettingPageTest, ALoadFillsEveryCellAndTheRecordOfAllStoredKeys)
{
    // One NULL and one changed key on a fixed function: the first must load as an empty cell, the
    // second must show up although the user cannot edit it.
    storeInFile({{"shortcut_menu_help", QString()}, {"shortcut_custom_save", "Ctrl+Alt+S"}},
                QStringLiteral("ShortcutsSetting"));
    auto dialog = showDialog();
    for (const SettingRow& row : hotkeyRows()) {
        const QString name = QLatin1String(row.settingName);
        EXPECT_EQ(cell(dialog.get(), row.widgetName)->getHotKey(),
                  TableShortcutsSetting::getSettingValue(name).toString())
            << row.settingName;
        // Each line edit must carry the setting name of its row, so that a captured key can be
        // matched to the right function.
        EXPECT_EQ(cell(dialog.get(), row.widgetName)->lineEdit()->getHotKeyName(), name);
    }
    EXPECT_EQ(cell(dialog.get(), "lineHkeyHelp")->getHotKey(), QString()) << "null loads as no key";
    const QMap<QString, QString>& record = dialog->hotkeyRules().hotkeyTexts();
    // As many entries as there are hotkey rows, the fixed functions included. Their keys have to
    // be in the record for a conflict with them to be noticed.
    EXPECT_EQ(record.size(), 34);
    EXPECT_EQ(record.value("shortcut_custom_save"), QStringLiteral("Ctrl+Alt+S"));
    // The stored name has two underscores before "tdiff"; with a single one the lookup would give
    // an empty text.
    EXPECT_EQ(record.value("shortcut_pic_toolbar_paint__tdiff_line"), QStringLiteral("D"));
    // A function without a key still has its entry; value() alone could not tell an empty key from
    // a missing one.
    EXPECT_TRUE(record.contains("shortcut_menu_help"));
}

namespace {

// One save from start to finish: what the file holds before, what the user does, and what must be
// sent and stored afterwards.
struct ShortcutSaveCase {
    const char* name;
    // ShortcutsSetting values in the file before the start (a null text for NULL).
    QMap<QString, QString> stored;
    // Runs on the shown dialog, just before it is confirmed.
    std::function<void(SettingPage&)> edit;
    // Exact and in order. The enable switch ends each list, even where no key has changed.
    QStringList signalsSent;
    // ShortcutsSetting file values afterwards, and how many rows were written.
    QMap<QString, QString> storedAfter;
    // Counts writes made by the start as well as by the save: the letter case example has 1
    // although its save changes nothing.
    int writes;
};

// The cases cover the edges of "changed": no edit at all, a cleared key, the same key in other
// letters, NULL against empty, and cells that are shown but not saved. Backspace in a capturing
// cell clears it, which stores an empty text and not NULL.
QList<ShortcutSaveCase> shortcutSaveCases()
{
    return {
        {"NothingChanged", {}, [](SettingPage&) {}, {"sglUpdateShortcutEnable(true)"}, {}, 0},
        {"HelpKeyCleared",
         {},
         [](SettingPage& dialog) { capture(&dialog, "lineHkeyHelp", Qt::Key_Backspace); },
         {"sglUpdateShortcutMenuHelp()", "sglUpdateShortcutEnable(true)"},
         {{"shortcut_menu_help", ""}},
         1},
        // Stored anew by the start, so the same key captured again changes nothing.
        {"OtherLetterCaseIsStoredAnewAtStart",
         {{"shortcut_report_edit_insert_analyzeobj", "CTRL+K"}},
         [](SettingPage& dialog) { capture(&dialog, "lineHkeyInsertAnalyzeObj", Qt::Key_K, Qt::ControlModifier); },
         {"sglUpdateShortcutEnable(true)"},
         {{"shortcut_report_edit_insert_analyzeobj", "Ctrl+K"}},
         1},
        {"NullEqualsEmpty",
         {{"shortcut_menu_help", QString()}},
         [](SettingPage&) {},
         {"sglUpdateShortcutEnable(true)"},
         {{"shortcut_menu_help", QString()}},
         0},
        {"DeactivatedOnEveryConfirm",
         {},
         [](SettingPage& dialog) {
             // The page is built on demand, so it must exist before the lookup; findChild() would
             // otherwise give null and the click would go through a null pointer.
             dialog.ensureHotkeyPage();
             dialog.findChild<QCheckBox*>(QStringLiteral("checkBDeactiveHkey"))->click();
         },
         {"sglUpdateShortcutEnable(false)"},
         {},
         0},
        {"TwoUnderscoresInTheStoredName",
         {},
         [](SettingPage& dialog) { capture(&dialog, "lineHkeyPaintTDiff", Qt::Key_G); },
         {"sglUpdateShortcutPicPaintDiffT(G)", "sglUpdateShortcutEnable(true)"},
         {{"shortcut_pic_toolbar_paint__tdiff_line", "G"}},
         1},
        {"FixedCellsAreNeverSaved",
         {},
         [](SettingPage& dialog) {
             // Restoring all and then setting F12 straight into a fixed cell gets past its
             // disabled state. The save still has to leave Alt+F4 in the file and write no row.
             dialog.onRecoverFactoryHotkey();
             cell(&dialog, "lineHkeyCustomQuit")->setHotKey("F12", "shortcut_custom_quit");
         },
         {"sglUpdateShortcutEnable(true)"},
         {{"shortcut_custom_quit", "Alt+F4"}},
         0},
    };
}

} // namespace

TEST_F(SettingPageTest, ShortcutRowsAreSavedExactlyAndTheSwitchEndsEverySave)
{
    for (const ShortcutSaveCase& saveCase : shortcutSaveCases()) {
        SCOPED_TRACE(saveCase.name);
        // Before showDialog(), because the stored keys are read, and if need be rewritten, at the
        // start.
        storeInFile(saveCase.stored, QStringLiteral("ShortcutsSetting"));
        HubRecorder hub;
        {
            // The inner block destroys the dialog before the file is read, so the checks see what
            // the save left behind and not an open page.
            auto dialog = showDialog();
            saveCase.edit(*dialog);
            confirmAndWait(*dialog);
            EXPECT_TRUE(dialog->isHidden());
        }
        EXPECT_EQ(hub.events(), saveCase.signalsSent);
        for (auto value = saveCase.storedAfter.constBegin(); value != saveCase.storedAfter.constEnd(); ++value) {
            const QString stored = fileValue(value.key(), QStringLiteral("ShortcutsSetting"));
            EXPECT_EQ(stored, value.value()) << value.key().toStdString();
            // A null QString compares equal to an empty one, so the comparison above cannot see a
            // NULL that was turned into an empty text. This one can.
            EXPECT_EQ(stored.isNull(), value.value().isNull()) << value.key().toStdString() << " null or empty";
        }
        EXPECT_EQ(writtenRows(QStringLiteral("ShortcutsSetting")).size(), saveCase.writes);

        // Puts the built-in keys back, so that a case does not start with the edits of the one
        // before.
        storeBuiltInRows(SettingTable::Shortcuts);
    }
}

// In this edition the video function must not be saved, even if its cell holds a key that differs
// from the stored one.
TEST_F(SettingPageEditionEightTest, TheVideoRowIsSkippedWhateverItsCellHolds)
{
    auto dialog = showDialog();
    HubRecorder hub;
    // As an import would put it there: the cell is hidden in this edition.
    cell(dialog.get(), "lineHkeyVideoAnalyze")->setHotKey("Ctrl+Shift+V", "shortcut_menu_video_analyze");
    // A second, ordinary edit proves that the save really ran. Without it, the untouched video row
    // could just as well mean that nothing was saved.
    capture(dialog.get(), "lineHkeyReportEdit", Qt::Key_F11);
    confirmAndWait(*dialog);
    EXPECT_EQ(hub.events(), (QStringList{"sglUpdateShortcutMenuReportEdit(F11)", "sglUpdateShortcutEnable(true)"}));
    EXPECT_EQ(fileValue("shortcut_menu_video_analyze", QStringLiteral("ShortcutsSetting")), QStringLiteral("F3"));
    EXPECT_EQ(writtenRows(QStringLiteral("ShortcutsSetting")), QStringList{"shortcut_menu_report_edit"});
}

// Calls the save routine without a dialog, on a snapshot filled by hand. This way it can be given
// a fixed function's key, which the disabled cell would not let a user enter.
TEST_F(SettingPageTest, TheSaveOfThePlainRoutineSendsTheSwitchAsTheSnapshotSays)
{
    for (const bool enabled : {true, false}) {
        HubRecorder hub;
        SettingsSnapshot snapshot;
        snapshot.setHotkeysEnabled(enabled);
        // Never compared, written or announced, even when a snapshot holds it.
        snapshot.setValue(SettingTable::Shortcuts, QStringLiteral("shortcut_custom_save"), QStringLiteral("F12"));
        snapshot.setValue(SettingTable::Shortcuts, QStringLiteral("shortcut_menu_help"), QStringLiteral("F9"));
        const SettingsSaveResult result = saveSettings(snapshot, SettingTableAccess(), *GlobalAttribute::instance());
        EXPECT_TRUE(result.failedSettings.isEmpty());
        // Looks at the last event only, because a changed Help key may be announced before the
        // switch.
        EXPECT_EQ(hub.events().last(), enabled ? QStringLiteral("sglUpdateShortcutEnable(true)")
                                               : QStringLiteral("sglUpdateShortcutEnable(false)"));
        EXPECT_EQ(TableShortcutsSetting::getSettingValue("shortcut_custom_save").toString(), QStringLiteral("Ctrl+S"));
    }
    // Both rounds ask for F9, which the first has already stored, and the list still names Help's
    // row just once. The fixed save key does not appear in it.
    EXPECT_EQ(writtenRows(QStringLiteral("ShortcutsSetting")), QStringList{"shortcut_menu_help"});
}

// Makes the database refuse one of two changed rows. The switch is still sent, but no key is, and
// the dialog stays open with the user's edits so that they can be tried again.
TEST_F(SettingPageTest, ARefusedShortcutWriteStoresNothingAndKeepsTheDialogOpen)
{
    // The trigger stops updates of Help's row and lets the others through. In SQLite, RAISE(ABORT)
    // undoes the failing statement but not the earlier ones of the transaction, so the file
    // manager's F11 has to be taken back by the save itself.
    fileSql()->run(
        {QStringLiteral("CREATE TRIGGER refuse_help BEFORE UPDATE ON ShortcutsSetting WHEN "
                        "new.setting_name = 'shortcut_menu_help' BEGIN SELECT RAISE(ABORT, 'refused'); END")});
    auto dialog = showDialog();
    capture(dialog.get(), "lineHkeyFileManage", Qt::Key_F11);
    capture(dialog.get(), "lineHkeyHelp", Qt::Key_F9);
    HubRecorder hub;
    DialogAnswerer answerer;
    QSignalSpy hidden(dialog.get(), &SettingPage::sglDoHideSettingPage);
    {
        MessageCapture capture;
        // Set up before onConfirm(), so that the end of the save cannot be missed.
        QSignalSpy finished(dialog.get(), &SettingPage::sglConfirmFinished);
        dialog->onConfirm();
        // The answer is given after onConfirm() has returned and before the wait, whose event loop
        // then lets the warning appear and be closed.
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        ASSERT_TRUE(finished.wait(10000));
    }
    // All or nothing: the row written before the refused one is rolled back too.
    EXPECT_EQ(hub.events(), QStringList{"sglUpdateShortcutEnable(true)"});
    EXPECT_EQ(answerer.seen().size(), 1) << "the warning";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(hidden.isEmpty());
    EXPECT_EQ(cell(dialog.get(), "lineHkeyHelp")->getHotKey(), QStringLiteral("F9")) << "the edit stays";
    for (const auto& [name, stored] :
         {std::pair{"shortcut_menu_help", "F7"}, std::pair{"shortcut_menu_file_manage", "F1"}}) {
        // Checked twice, through the table class and in the file, so that the running program and
        // the database cannot disagree about a key that was refused.
        EXPECT_EQ(TableShortcutsSetting::getSettingValue(name).toString(), QLatin1String(stored)) << name;
        EXPECT_EQ(fileValue(name, QStringLiteral("ShortcutsSetting")), QLatin1String(stored)) << name;
    }
}

// The full round trip of one key: captured, announced, stored, and read again after a restart, so
// the second dialog cannot owe it to the first.
TEST_F(SettingPageTest, ACapturedKeyIsSentOnConfirmAndShownByTheNextDialog)
{
    {
        auto dialog = showDialog();
        HubRecorder hub;
        capture(dialog.get(), "lineHkeyPicAnalyze", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        // The text names Ctrl before Shift; the same spelling must come back from storage below.
        EXPECT_EQ(cell(dialog.get(), "lineHkeyPicAnalyze")->getHotKey(), QStringLiteral("Ctrl+Shift+P"));
        EXPECT_TRUE(child<QPushButton>(dialog.get(), "btnConfirmSetting")->isEnabled());
        confirmAndWait(*dialog);
        EXPECT_EQ(hub.events(),
                  (QStringList{"sglUpdateShortcutMenuPicAnalyze(Ctrl+Shift+P)", "sglUpdateShortcutEnable(true)"}));
    }
    restart();
    SettingPage reopened;
    // This dialog was never shown; the lookup builds its page first, so the cell is there to be
    // read.
    EXPECT_EQ(cell(&reopened, "lineHkeyPicAnalyze")->getHotKey(), QStringLiteral("Ctrl+Shift+P"));
    EXPECT_EQ(reopened.hotkeyRules().key("shortcut_menu_pic_analyze"), QStringLiteral("Ctrl+Shift+P"));
}

// Tests the rules on their own, with five functions in place of all 34. The steps share one
// record, so their order is part of the test.
TEST(HotkeyEditRules, ConflictsClearingAndRestoringOverTheRecord)
{
    HotkeyEditRules rules;
    QList<ShortcutsSettingData> rows;
    for (const char* name : {"shortcut_custom_save", "shortcut_menu_help", "shortcut_menu_setting",
                             "shortcut_pic_toolbar_paint_point", "shortcut_video_toolbar_stop"}) {
        ShortcutsSettingData row;
        row.setting_name = QLatin1String(name);
        row.setting_value = TableShortcutsSetting::getDefaultValue(name);
        rows.append(row);
    }
    // Index 4 is the video stop function, the last name in the list above; reordering that list
    // would take the key from another function.
    rows[4].setting_value = QVariant(QString()); // a null value: no key
    rules.load(rows);
    ASSERT_EQ(rules.hotkeyTexts().size(), 5);
    EXPECT_EQ(rules.key("shortcut_video_toolbar_stop"), QString());

    // A key offered to a function, whether it is taken, and what the record says next. A refusal
    // must leave the entry as it was.
    struct Judgement {
        const char* function;
        const char* key;
        bool isTaken;
        // The function's entry afterwards.
        const char* entry;
    };
    // Each line starts from the record the previous ones left. F7 is refused for Setting at first
    // because Help holds it, and taken further down, once Help has been cleared. Letter case must
    // not matter, or "f7" would slip past Help's F7. The empty key is exempt from being unique, so
    // Help, stop and paint point can all be without one.
    const Judgement judgements[] = {
        {"shortcut_menu_setting", "F7", false, "F6"},     // help holds it
        {"shortcut_menu_setting", "Ctrl+S", false, "F6"}, // the fixed save key counts
        {"shortcut_menu_setting", "Ctrl+C", false, "F6"}, // reserved
        {"shortcut_menu_setting", "Alt+A", false, "F6"},  // reserved
        {"shortcut_menu_setting", "f7", false, "F6"},     // help's key in other letter case
        {"shortcut_menu_setting", "ctrl+c", false, "F6"}, // reserved in any case
        {"shortcut_menu_setting", "F6", true, "F6"},      // its own key again
        {"shortcut_menu_help", "", true, ""},             // cleared: F7 is free
        {"shortcut_menu_setting", "F7", true, "F7"},
        {"shortcut_video_toolbar_stop", "", true, ""}, // two functions without a key
        {"shortcut_pic_toolbar_paint_point", "", true, ""},
    };
    for (const Judgement& judgement : judgements) {
        EXPECT_EQ(rules.judgeCapturedKey(judgement.function, judgement.key), judgement.isTaken)
            << judgement.function << " " << judgement.key;
        EXPECT_EQ(rules.key(judgement.function), QLatin1String(judgement.entry)) << judgement.function;
    }

    // Restoring: the built-in key unless another function holds it; reserved keys not looked at.
    EXPECT_EQ(rules.restoreKey("shortcut_menu_help", "F7"), QStringLiteral("")) << "setting holds F7";
    // Setting has held F7 since the judgements above, so Help gets no key and its entry stays
    // empty; restoring does not take a key away from another function.
    EXPECT_EQ(rules.key("shortcut_menu_help"), QString());
    EXPECT_EQ(rules.restoreKey("shortcut_pic_toolbar_paint_point", "P"), QStringLiteral("P"));
    EXPECT_EQ(rules.restoreKey("shortcut_video_toolbar_stop", "Ctrl+C"), QStringLiteral("Ctrl+C"));
    EXPECT_FALSE(rules.isHeldByOther(QString(), "shortcut_menu_help"));
    // Paint point had been cleared above, so P can conflict here only because restoreKey() also
    // wrote it into the record.
    EXPECT_TRUE(rules.isInConflict("P", "shortcut_menu_setting"));
}
