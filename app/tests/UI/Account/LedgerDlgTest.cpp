/*
 * Drives the task ledger dialog as a user would and compares what its fields, its task rows and
 * the settings database hold afterwards. Tests store their tasks first and then call openLedger,
 * since the rows are filled from the stored records. Clicks and typing follow, and expectModeLook
 * checks which of the modes NoTask, NewTask and ModifyTask the dialog is in. Where a message or
 * question is due, its answer is queued in a DialogAnswerer before the triggering click, and the
 * boxes seen are examined after it. The width rule for names and places is also tested on its own,
 * without a dialog.
 */
#include "LedgerTestSupport.h"

#include "Common/TranslateKey.h"
#include "Database/SettingsDatabase.h"
#include "UI/Account/LedgerWidthRule.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace ledgerdlgtest {

using calorix::apptest::LedgerTest;
using calorix::testsupport::DialogAnswerer;

// Object name of the label that carries the text in the message box with the btnCWBConfirm button.
// The save question is another box and has its own label, labelCTBText.
const char kMessageText[] = "labelCWBText";

QString repeated(const QString& piece, int count)
{
    return piece.repeated(count);
}

// The limit is 40 units: an ideograph up to U+9FA5 takes 2 and the other characters tried here
// take 1. Cutting stops at the first character that would pass 40. With 39 letters, an ideograph
// and a letter, the ideograph would reach 41, so it goes and the last letter goes with it,
// although that letter alone would have fitted.
TEST(LedgerWidthRuleTest, KeepsFortyUnitsAndCutsAtTheFirstCharacterThatNoLongerFits)
{
    const QString latin = QStringLiteral("a");
    const QString ideograph = QString(QChar(0x4E2D));
    // This character lies outside the basic plane, so the QString holds it as a surrogate pair of
    // two QChars. The pair must count as one unit: after 39 letters it is kept, which would fail
    // if each half counted 1. Cutting between the halves would leave a broken character.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const struct {
        const char* what;
        QString text;
        QString kept;
    } cases[] = {
        {"40 letters", repeated(latin, 40), repeated(latin, 40)},
        {"41 letters", repeated(latin, 41), repeated(latin, 40)},
        {"20 ideographs", repeated(ideograph, 20), repeated(ideograph, 20)},
        {"21 ideographs", repeated(ideograph, 21), repeated(ideograph, 20)},
        {"38 letters and an ideograph", repeated(latin, 38) + ideograph, repeated(latin, 38) + ideograph},
        {"39 letters, an ideograph and a letter", repeated(latin, 39) + ideograph + latin, repeated(latin, 39)},
        {"U+9FA5 is the last wide one", repeated(QString(QChar(0x9FA5)), 21), repeated(QString(QChar(0x9FA5)), 20)},
        {"U+9FA6 counts 1", repeated(QString(QChar(0x9FA6)), 41), repeated(QString(QChar(0x9FA6)), 40)},
        {"kana count 1", repeated(QString(QChar(0x3042)), 41), repeated(QString(QChar(0x3042)), 40)},
        {"full-width forms count 1", repeated(QString(QChar(0xFF21)), 41), repeated(QString(QChar(0xFF21)), 40)},
        {"an emoji at the limit is kept whole", repeated(latin, 39) + emoji, repeated(latin, 39) + emoji},
        {"an emoji past the limit is dropped whole", repeated(latin, 40) + emoji, repeated(latin, 40)},
        {"empty", QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LedgerWidthRule::cut(c.text), c.kept) << c.what;
}

TEST_F(LedgerTest, TypedNamesAndPlacesAreCutToTheWidthAndTheRowFollowsTheName)
{
    openLedger();
    click("btn_Add_Task");
    // Pasted at once: cut at the first character that no longer fits, narrower ones after it too.
    pasteInto("line_Name", repeated(QStringLiteral("n"), 39) + QString(QChar(0x4E2D)) + QStringLiteral("xyz"));
    // 39 letters plus 2 for the ideograph make 41, so the text ends before the ideograph and "xyz"
    // is lost with it.
    EXPECT_EQ(child<QLineEdit>("line_Name")->text(), repeated(QStringLiteral("n"), 39));
    EXPECT_EQ(taskList()->item(0)->text(), repeated(QStringLiteral("n"), 39));
    // Typed: every key is judged on its own, so a narrow one still fits after a refused wide one.
    typeInto("line_Name", repeated(QStringLiteral("n"), 39) + QString(QChar(0x4E2D)) + QStringLiteral("xyz"));
    // The ideograph is refused at 41, then "x" brings the width to exactly 40, and "y" and "z" are
    // refused.
    EXPECT_EQ(child<QLineEdit>("line_Name")->text(), repeated(QStringLiteral("n"), 39) + QStringLiteral("x"));
    EXPECT_EQ(taskList()->item(0)->text(), child<QLineEdit>("line_Name")->text());
    typeInto("line_Place", repeated(QString(QChar(0x5317)), 25));
    // 25 ideographs would take 50 units; 20 of them fill the 40.
    EXPECT_EQ(child<QLineEdit>("line_Place")->text(), repeated(QString(QChar(0x5317)), 20));
}

TEST_F(LedgerTest, NewTasksAreNamedAfterTheRowsAlreadyThere)
{
    // The order of the stored rows makes no difference here: with "New task" and "New task1" both
    // taken, the next name is "New task2" either way round. The plain name is used whenever it is
    // free, even if a numbered one exists.
    const struct {
        QStringList stored;
        QString expected;
    } cases[] = {
        {{}, QStringLiteral("New task")},
        {{QStringLiteral("New task"), QStringLiteral("New task1")}, QStringLiteral("New task2")},
        {{QStringLiteral("New task1"), QStringLiteral("New task")}, QStringLiteral("New task2")},
        {{QStringLiteral("New task1"), QStringLiteral("Other")}, QStringLiteral("New task")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.join(QStringLiteral(", ")).toStdString());
        // Album records live in this table too, so one statement clears all that the previous case
        // stored.
        SettingsDatabase::execute(QStringLiteral("DELETE FROM Task"));
        for (const QString& name : c.stored)
            storeTask(name, QStringLiteral("2024-03-05"), QStringLiteral("Hall"));
        // Opened anew for each case, because the proposed name depends on the rows the dialog
        // loaded.
        openLedger();
        click("btn_Add");
        EXPECT_EQ(child<QLineEdit>("line_Name")->text(), c.expected);
        EXPECT_EQ(taskList()->currentItem()->text(), c.expected);
        EXPECT_EQ(child<QDateEdit>("date_Time")->date(), QDate::currentDate());
    }
}

TEST_F(LedgerTest, SavingRefusesEmptyFieldsAndTakenNamesWithTheirMessages)
{
    storeTask(QStringLiteral("Hall2"), QStringLiteral("2024-03-05"), QStringLiteral("North"));
    // A name or place made only of blanks counts as empty. The last case is refused because
    // btn_SaveAndContinue takes the blanks out before it compares, so "Hall 2" becomes the stored
    // "Hall2"; btn_Save would accept the same name.
    const struct {
        const char* button;
        QString name;
        QString place;
        const char* message;
    } cases[] = {
        {"btn_Save", QString(), QStringLiteral("North"), "LEDGER_PLEASE_ENTER_TASK_NAME"},
        {"btn_Save", QStringLiteral("   "), QStringLiteral("North"), "LEDGER_PLEASE_ENTER_TASK_NAME"},
        {"btn_Save", QStringLiteral("Hall3"), QString(), "LEDGER_PLEASE_ENTER_TASK_LOCATION"},
        {"btn_Save", QStringLiteral("Hall3"), QStringLiteral("  "), "LEDGER_PLEASE_ENTER_TASK_LOCATION"},
        {"btn_Save", QStringLiteral("Hall2"), QStringLiteral("North"), "LEDGER_TASK_NAME_REPEAT_TIPS"},
        {"btn_SaveAndContinue", QStringLiteral("   "), QStringLiteral("North"), "LEDGER_PLEASE_ENTER_TASK_NAME"},
        {"btn_SaveAndContinue", QStringLiteral("Hall3"), QString(), "LEDGER_PLEASE_ENTER_TASK_LOCATION"},
        {"btn_SaveAndContinue", QStringLiteral("Hall 2"), QStringLiteral("North"), "LEDGER_TASK_NAME_REPEAT_TIPS"},
    };
    openLedger();
    // One new task serves all the cases, since a refused save leaves the dialog in NewTask with
    // its row and fields in place.
    click("btn_Add");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " '" << c.name.toStdString() << "' '" << c.place.toStdString()
                                        << "'");
        typeInto("line_Name", c.name);
        typeInto("line_Place", c.place);
        // A fresh answerer for each case, so that the count of boxes seen below starts at zero.
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        click(c.button);
        ASSERT_EQ(answerer.seen().size(), 1);
        EXPECT_EQ(answerer.seen().at(0).text(kMessageText), translateKey(c.message));
        EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBTitle")),
                  translateKey("PUBLIC_MODULE_MESSAGE_TIPS"));
        expectModeLook(LedgerDlg::NewTask);
        // The refusal must not tidy the field: a name of three blanks is still three blanks
        // afterwards.
        EXPECT_EQ(child<QLineEdit>("line_Name")->text(), c.name);
        EXPECT_EQ(storedTaskNames(), QStringList{QStringLiteral("Hall2")});
    }
}

TEST_F(LedgerTest, SaveKeepsInnerBlanksWhileSaveAndContinueRemovesThem)
{
    storeTask(QStringLiteral("Hall2"), QStringLiteral("2024-03-05"), QStringLiteral("North"));
    openLedger();
    click("btn_Add");
    // Leading, trailing and doubled inner blanks together show that every blank is removed for
    // storing, not just those at the ends.
    typeInto("line_Name", QStringLiteral(" Hall 3  north "));
    typeInto("line_Place", QStringLiteral("Block B"));
    child<QDateEdit>("date_Time")->setDate(QDate(2024, 11, 20));
    click("btn_SaveAndContinue");

    // Stored without blanks; its row shows what was typed; the edit page waits for the next task.
    const QList<TaskData> tasks = storedTasks();
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks.at(1).Name, QStringLiteral("Hall3north"));
    EXPECT_EQ(tasks.at(1).Time, QStringLiteral("2024-11-20"));
    EXPECT_EQ(tasks.at(1).Place, QStringLiteral("Block B"));
    EXPECT_EQ(rowTexts(taskList()),
              QStringList({QStringLiteral("Hall2"), QStringLiteral(" Hall 3  north "), QStringLiteral("New task")}));
    expectModeLook(LedgerDlg::NewTask);
    EXPECT_EQ(taskList()->currentRow(), 2);
    // The default name is free again, because the row that bore it was renamed as the name was
    // typed.
    EXPECT_EQ(child<QLineEdit>("line_Name")->text(), QStringLiteral("New task"));
    EXPECT_TRUE(child<QLineEdit>("line_Place")->text().isEmpty());
    EXPECT_EQ(child<QDateEdit>("date_Time")->date(), QDate::currentDate());

    // "Hall 2" differs from "Hall2" for Save, which keeps the blank.
    typeInto("line_Name", QStringLiteral("Hall 2"));
    typeInto("line_Place", QStringLiteral("Block C"));
    click("btn_Save");
    EXPECT_EQ(storedTaskNames(),
              QStringList({QStringLiteral("Hall2"), QStringLiteral("Hall3north"), QStringLiteral("Hall 2")}));
    expectModeLook(LedgerDlg::NoTask);
    // The second row still shows the typed blanks although the record reads "Hall3north", so
    // saving the next task does not refill the list from the database.
    EXPECT_EQ(rowTexts(taskList()),
              QStringList({QStringLiteral("Hall2"), QStringLiteral(" Hall 3  north "), QStringLiteral("Hall 2")}));
}

TEST_F(LedgerTest, ModesFollowAddOpenSaveCancelAndDelete)
{
    storeTask(QStringLiteral("Pumps"), QStringLiteral("2024-03-05"), QStringLiteral("West"));
    storeTask(QStringLiteral("Valves"), QStringLiteral("2024-03-06"), QStringLiteral("East"));
    openLedger();
    expectModeLook(LedgerDlg::NoTask);
    EXPECT_EQ(rowTexts(taskList()), QStringList({QStringLiteral("Pumps"), QStringLiteral("Valves")}));

    click("btn_Add_Task");
    expectModeLook(LedgerDlg::NewTask);
    // Cancelling a new task takes its row away and leaves no row current. Cancelling an opened
    // stored task, further down, only leaves the edit page and removes nothing.
    click("btn_TaskCancel");
    expectModeLook(LedgerDlg::NoTask);
    EXPECT_EQ(taskList()->count(), 2) << "the unsaved row is gone";
    EXPECT_EQ(taskList()->currentItem(), nullptr);

    clickRow(taskList(), 1);
    expectModeLook(LedgerDlg::ModifyTask);
    EXPECT_EQ(child<QLineEdit>("line_Name")->text(), QStringLiteral("Valves"));
    EXPECT_EQ(child<QLineEdit>("line_Place")->text(), QStringLiteral("East"));
    EXPECT_EQ(child<QDateEdit>("date_Time")->date(), QDate(2024, 3, 6));
    click("btn_TaskCancel");
    expectModeLook(LedgerDlg::NoTask);
    EXPECT_EQ(storedTaskNames(), QStringList({QStringLiteral("Pumps"), QStringLiteral("Valves")}));

    // Row 0 is Pumps. Saving a modified task moves it to the end, so the rows are Valves, Pumps
    // from here on, which matters for the deletions below.
    clickRow(taskList(), 0);
    typeInto("line_Place", QStringLiteral("West hall"));
    click("btn_Save");
    expectModeLook(LedgerDlg::NoTask);

    click("btn_Add");
    typeInto("line_Name", QStringLiteral("Cables"));
    typeInto("line_Place", QStringLiteral("Tunnel"));
    click("btn_SaveAndContinue");
    expectModeLook(LedgerDlg::NewTask);
    // Only the place is typed; the name stays at the proposed "New task". After the save the rows
    // are Valves, Pumps, Cables and New task.
    typeInto("line_Place", QStringLiteral("Tunnel 2"));
    click("btn_Save");
    expectModeLook(LedgerDlg::NoTask);

    // Delete leaves the mode as it was; with a task open it shows the start page all the same.
    taskList()->item(0)->setCheckState(Qt::Checked);
    click("btn_Del");
    expectModeLook(LedgerDlg::NoTask);
    // Valves has been deleted, so row 0 is now Pumps, which is opened and then deleted while its
    // edit page is showing.
    clickRow(taskList(), 0);
    taskList()->item(0)->setCheckState(Qt::Checked);
    click("btn_Del");
    // The mode and the page are checked separately here, because expectModeLook expects the two to
    // agree and after this deletion they do not: the mode is still ModifyTask while the start page
    // is shown.
    EXPECT_EQ(ledger().editMode(), LedgerDlg::ModifyTask);
    EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentIndex(), 0);
    EXPECT_FALSE(child<QPushButton>("btn_TaskUpload")->isEnabled());
}

TEST_F(LedgerTest, AModifiedTaskIsStoredAnewAtTheEndWithTheAlbumsShown)
{
    makeFolders({QStringLiteral("Site/Trafo"), QStringLiteral("Site/Kabel"), QStringLiteral("Site/Halle")});
    addRoot(QStringLiteral("Site"));
    // The id is kept to prove later that the replaced task's album records are gone, and that the
    // saved task has received a new id.
    const QString pumps = storeTask(QStringLiteral("Pumps"), QStringLiteral("2024-03-05"), QStringLiteral("West"),
                                    {QStringLiteral("Trafo"), QStringLiteral("Kabel")});
    storeTask(QStringLiteral("Valves"), QStringLiteral("2024-03-06"), QStringLiteral("East"),
              {QStringLiteral("Halle")});
    openLedger();
    // Marks Valves, a row the edit does not touch. It moves from index 1 to 0 when Pumps is stored
    // anew, and its mark has to move with it.
    taskList()->item(1)->setCheckState(Qt::Checked);

    clickRow(taskList(), 0);
    // An opened task lists its albums in stored order, Trafo before Kabel, while the tree gives
    // its checked items in its own order, Kabel before Trafo.
    EXPECT_EQ(rowTexts(albumList()), QStringList({QStringLiteral("Trafo"), QStringLiteral("Kabel")}));
    EXPECT_EQ(checkedTreeTexts(), QStringList({QStringLiteral("Kabel"), QStringLiteral("Trafo")}))
        << "the tree checks the stored albums by name (tree order)";
    doubleClickRow(albumList(), 0);
    // A click in the tree rebuilds the list in tree order, so Halle comes before the Kabel that
    // was already there. Site stays unchecked and is therefore not listed.
    clickCheckBox(treeItem(QStringLiteral("Halle")));
    const QStringList shown = rowTexts(albumList());
    EXPECT_EQ(shown, QStringList({QStringLiteral("Halle"), QStringLiteral("Kabel")}));
    click("btn_Save");

    const QList<TaskData> tasks = storedTasks();
    ASSERT_EQ(tasks.size(), 2);
    EXPECT_EQ(tasks.at(0).Name, QStringLiteral("Valves"));
    EXPECT_EQ(tasks.at(1).Name, QStringLiteral("Pumps"));
    EXPECT_NE(tasks.at(1).Id, pumps);
    // A UUID in text form has 36 characters; the two braces make 38.
    EXPECT_EQ(tasks.at(1).Id.size(), 38);
    EXPECT_TRUE(tasks.at(1).Id.startsWith(QLatin1Char('{')) && tasks.at(1).Id.endsWith(QLatin1Char('}')));
    EXPECT_EQ(storedAlbums(tasks.at(1).Id), shown);
    EXPECT_TRUE(storedAlbums(pumps).isEmpty()) << "the old album records are gone";
    EXPECT_EQ(rowTexts(taskList()), QStringList({QStringLiteral("Valves"), QStringLiteral("Pumps")}));
    EXPECT_EQ(taskList()->item(0)->checkState(), Qt::Checked) << "other rows keep their check marks";
}

TEST_F(LedgerTest, AFailedWriteKeepsTheStoredTaskTheModeAndTheFields)
{
    const QString pumps = storeTask(QStringLiteral("Pumps"), QStringLiteral("2024-03-05"), QStringLiteral("West"),
                                    {QStringLiteral("Trafo"), QStringLiteral("Kabel")});
    openLedger();
    // Tasks and their albums share one table, and an album row is one whose Pid is filled. The
    // trigger refuses only those, so a save fails halfway, after its task row has gone in. In
    // SQLite, ABORT undoes just the failing statement, so the earlier changes disappear only if
    // the save itself rolls them back, which is what the checks below depend on.
    ASSERT_TRUE(SettingsDatabase::execute(
        QStringLiteral("CREATE TRIGGER refuse_albums BEFORE INSERT ON Task WHEN NEW.Pid IS NOT NULL AND NEW.Pid <> '' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));

    // Modifying: the replacement's task row goes in, its albums are refused, all is undone.
    clickRow(taskList(), 0);
    typeInto("line_Place", QStringLiteral("West hall"));
    // Lives until the end of the test, so seen() keeps growing: one box after this save, three
    // after the two saves of the new task.
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    click("btn_Save");
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(kMessageText), translateKey("LEDGER_TASK_SAVE_FAIL"));
    expectModeLook(LedgerDlg::ModifyTask);
    EXPECT_EQ(child<QLineEdit>("line_Place")->text(), QStringLiteral("West hall"));
    const QList<TaskData> tasks = storedTasks();
    ASSERT_EQ(tasks.size(), 1);
    // The same id, the old place "West" and both albums show that the removal of the old task was
    // undone along with the insertion of its replacement.
    EXPECT_EQ(tasks.at(0).Id, pumps);
    EXPECT_EQ(tasks.at(0).Place, QStringLiteral("West"));
    EXPECT_EQ(storedAlbums(pumps), QStringList({QStringLiteral("Trafo"), QStringLiteral("Kabel")}));
    EXPECT_EQ(rowTexts(taskList()), QStringList{QStringLiteral("Pumps")});

    // A new task (it starts with the albums chosen last): nothing stored, the row and fields stay.
    click("btn_TaskCancel");
    click("btn_Add");
    // The two albums carried over matter here: a task without albums inserts no row with a Pid,
    // the trigger would not fire, and the save would succeed.
    EXPECT_EQ(albumList()->count(), 2);
    typeInto("line_Name", QStringLiteral("Cables"));
    typeInto("line_Place", QStringLiteral("Tunnel"));
    // Two answers for two failing saves. The first leaves the task unsaved and the fields filled,
    // so the second button can try again with the same input.
    answerer.clickButton(QStringLiteral("btnCWBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
    click("btn_Save");
    click("btn_SaveAndContinue");
    ASSERT_EQ(answerer.seen().size(), 3);
    EXPECT_EQ(answerer.seen().at(2).text(kMessageText), translateKey("LEDGER_TASK_SAVE_FAIL"));
    expectModeLook(LedgerDlg::NewTask);
    EXPECT_EQ(child<QLineEdit>("line_Name")->text(), QStringLiteral("Cables"));
    // The list and the database differ on purpose here: the Cables row stands for unsaved work and
    // has no record yet.
    EXPECT_EQ(rowTexts(taskList()), QStringList({QStringLiteral("Pumps"), QStringLiteral("Cables")}));
    EXPECT_EQ(storedTaskNames(), QStringList{QStringLiteral("Pumps")});

    // Once the table takes it again, the same edits save.
    ASSERT_TRUE(SettingsDatabase::execute(QStringLiteral("DROP TRIGGER refuse_albums")));
    // No field is filled in again; the save works from what the two failures left in place.
    click("btn_Save");
    expectModeLook(LedgerDlg::NoTask);
    EXPECT_EQ(storedTaskNames(), QStringList({QStringLiteral("Pumps"), QStringLiteral("Cables")}));
}

TEST_F(LedgerTest, DeleteRemovesEveryCheckedTaskWithItsAlbumsAndNothingElse)
{
    const QString first =
        storeTask(QStringLiteral("A"), QStringLiteral("2024-03-05"), QStringLiteral("P"), {QStringLiteral("x")});
    const QString second =
        storeTask(QStringLiteral("B"), QStringLiteral("2024-03-05"), QStringLiteral("P"), {QStringLiteral("y")});
    const QString third = storeTask(QStringLiteral("C"), QStringLiteral("2024-03-05"), QStringLiteral("P"),
                                    {QStringLiteral("z"), QStringLiteral("w")});
    openLedger();
    click("btn_Del");
    EXPECT_EQ(storedTaskNames().size(), 3) << "nothing checked, nothing deleted";

    // The first and third rows are checked, so the task that must survive sits between two deleted
    // ones. A deletion that let row numbers shift while it ran would hit the wrong task.
    taskList()->item(0)->setCheckState(Qt::Checked);
    taskList()->item(2)->setCheckState(Qt::Checked);
    // No answer is queued; the answerer is here only to record whether a box appears.
    DialogAnswerer answerer;
    click("btn_Del");
    EXPECT_TRUE(answerer.seen().isEmpty()) << "no question";
    EXPECT_EQ(storedTaskNames(), QStringList{QStringLiteral("B")});
    EXPECT_TRUE(storedAlbums(first).isEmpty());
    EXPECT_TRUE(storedAlbums(third).isEmpty());
    EXPECT_EQ(storedAlbums(second), QStringList{QStringLiteral("y")});
    EXPECT_EQ(rowTexts(taskList()), QStringList{QStringLiteral("B")});
    // The remaining row moves up into the place of a checked one and must not take over its mark.
    EXPECT_EQ(taskList()->item(0)->checkState(), Qt::Unchecked);

    // Check-all follows its box.
    child<QCheckBox>("check_Task")->setChecked(true);
    EXPECT_EQ(taskList()->item(0)->checkState(), Qt::Checked);
    child<QCheckBox>("check_Task")->setChecked(false);
    EXPECT_EQ(taskList()->item(0)->checkState(), Qt::Unchecked);
}

TEST_F(LedgerTest, TheSaveQuestionSavesAndGoesOnOrKeepsTheEdits)
{
    storeTask(QStringLiteral("Pumps"), QStringLiteral("2024-03-05"), QStringLiteral("West"));
    storeTask(QStringLiteral("Valves"), QStringLiteral("2024-03-06"), QStringLiteral("East"));
    openLedger();
    // Finds Pumps by its text rather than by a fixed index, because a confirmed save moves it to
    // the end. It expects no unsaved edits when called, or the row click would bring up the
    // question.
    const auto openPumpsAndEditPlace = [this](const QString& place) {
        clickRow(taskList(), rowTexts(taskList()).indexOf(QStringLiteral("Pumps")));
        typeInto("line_Place", place);
    };

    // Unchanged: another task opens without a question.
    clickRow(taskList(), 0);
    // Shared by the rest of the test, so the later checks look at the last box seen, and the final
    // checks cover all the answers queued.
    DialogAnswerer answerer;
    clickRow(taskList(), 1);
    EXPECT_TRUE(answerer.seen().isEmpty());
    EXPECT_EQ(child<QLineEdit>("line_Name")->text(), QStringLiteral("Valves"));

    // Cancel and the close button keep the edit page and its fields.
    for (const char* answer : {"btnCTBCancel", "btnCTBClose"}) {
        SCOPED_TRACE(answer);
        // In the first round Valves is still open but unedited, so switching to Pumps asks
        // nothing.
        openPumpsAndEditPlace(QStringLiteral("West hall"));
        answerer.clickButton(QLatin1String(answer));
        clickRow(taskList(), rowTexts(taskList()).indexOf(QStringLiteral("Valves")));
        EXPECT_EQ(answerer.seen().last().text(QStringLiteral("labelCTBText")),
                  translateKey("SETTING_PAGE_TIPS_INFO_SAVING"));
        expectModeLook(LedgerDlg::ModifyTask);
        EXPECT_EQ(child<QLineEdit>("line_Name")->text(), QStringLiteral("Pumps"));
        EXPECT_EQ(child<QLineEdit>("line_Place")->text(), QStringLiteral("West hall"));
        // The click went to Valves, so the current row has to be set back to Pumps, or the list
        // would point at a task other than the one being edited.
        EXPECT_EQ(taskList()->currentItem()->text(), QStringLiteral("Pumps"));
        EXPECT_EQ(storedTasks().at(0).Place, QStringLiteral("West"));
        // Drops the edit, so the next round opens Pumps again with its stored place "West".
        click("btn_TaskCancel");
    }

    // Confirmed with an empty place: the place message, and the edits stay.
    openPumpsAndEditPlace(QString());
    // Two boxes follow each other from one click: confirming the question starts the save, and the
    // empty place then brings up the message. The answers are used in the order they are queued.
    answerer.clickButton(QStringLiteral("btnCTBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
    click("btn_Add");
    EXPECT_EQ(answerer.seen().last().text(kMessageText), translateKey("LEDGER_PLEASE_ENTER_TASK_LOCATION"));
    expectModeLook(LedgerDlg::ModifyTask);
    EXPECT_EQ(child<QLineEdit>("line_Name")->text(), QStringLiteral("Pumps"));
    EXPECT_EQ(taskList()->count(), 2) << "no new task was started";
    click("btn_TaskCancel");

    // Confirmed: saved (Pumps moves to the end), then the clicked task opens.
    openPumpsAndEditPlace(QStringLiteral("West hall"));
    answerer.clickButton(QStringLiteral("btnCTBConfirm"));
    // Row 1 is Valves at the time of the click. The save moves Pumps to the end and Valves up to
    // row 0, so the dialog must remember the clicked task and not its index; going by index 1
    // would reopen Pumps.
    clickRow(taskList(), 1);
    EXPECT_EQ(storedTaskNames(), QStringList({QStringLiteral("Valves"), QStringLiteral("Pumps")}));
    EXPECT_EQ(storedTasks().at(1).Place, QStringLiteral("West hall"));
    expectModeLook(LedgerDlg::ModifyTask);
    EXPECT_EQ(child<QLineEdit>("line_Name")->text(), QStringLiteral("Valves"));
    EXPECT_EQ(taskList()->currentItem()->text(), QStringLiteral("Valves"));
    // No answer is left over, so each queued answer met its box. A question that failed to appear
    // would show up here.
    EXPECT_EQ(answerer.pendingCount(), 0);
    EXPECT_TRUE(answerer.errors().isEmpty()) << answerer.errors().join(QStringLiteral("; ")).toStdString();
}

TEST_F(LedgerTest, ClosingAsksNothingAndStoresNothing)
{
    openLedger();
    click("btn_Add");
    typeInto("line_Name", QStringLiteral("Unsaved"));
    typeInto("line_Place", QStringLiteral("Nowhere"));
    DialogAnswerer answerer;
    // This button closes the whole dialog, unlike btn_TaskCancel, which only leaves the edit page.
    // The new task has both fields filled, so it could have been saved, and still neither a
    // question nor a record results.
    click("btn_Cancel");
    EXPECT_FALSE(ledger().isVisible());
    EXPECT_EQ(ledger().result(), QDialog::Rejected);
    EXPECT_TRUE(answerer.seen().isEmpty());
    EXPECT_TRUE(storedTasks().isEmpty());
}

TEST_F(LedgerTest, DraggingTheTitleBarMovesTheDialog)
{
    openLedger();
    QWidget* head = child<QWidget>("HeadWidget");
    const QPoint start = ledger().pos();
    QTest::mousePress(head, Qt::LeftButton, {}, QPoint(200, 10));
    // Built by hand to look like a drag: a move event changes no button, hence NoButton, but
    // reports the left one as held.
    QMouseEvent move(QEvent::MouseMove, QPoint(260, 50), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the move is handled ahead of the release
    // below.
    QApplication::sendEvent(head, &move);
    QTest::mouseRelease(head, Qt::LeftButton, {}, QPoint(260, 50));
    // The dialog shifts by the distance between press and move: 260 - 200 = 60 across and 50 - 10
    // = 40 down. The release at the same point adds nothing.
    EXPECT_EQ(ledger().pos(), start + QPoint(60, 40));
}

} // namespace ledgerdlgtest
