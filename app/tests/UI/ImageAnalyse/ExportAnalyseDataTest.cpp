/*
 * Drives the export dialog through its own child widgets and checks what it offers, when it can be
 * confirmed and what it hands back. Each test builds a fixture that loads a map of picture objects
 * into a fresh dialog, then picks a function, clicks object boxes and answers the folder chooser.
 * The function has to be picked before the boxes are clicked, because a switch clears the
 * selection and the format, while the chosen folder survives it. Two tests run the dialog modally,
 * with the button press arranged beforehand; the others use its widgets and slots directly.
 */
#include "UI/ImageAnalyse/ExportAnalyseData.h"
#include "UI/ImageAnalyse/MyCheckBox.h"

#include "AnalyseTestRecords.h"
#include "AppTestSupport.h"
#include "Common/TranslateKey.h"
#include "UI/Common/FileDialogs.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

using calorix::testsupport::DialogAnswerer;

namespace {

// Ids 1..6: a point, a rectangle, a line, an ellipse, a second rectangle, a difference line.
QMap<qlonglong, Analyser_T> pictureObjects()
{
    // The second argument is the type code, and it does not run in step with the id: id 3 is the
    // line with code 4, and id 4 the ellipse with code 3. A mix-up of ids and codes therefore
    // shows up in the expected lists.
    QMap<qlonglong, Analyser_T> objects;
    objects.insert(1, analyserRecord("P1", 1));
    objects.insert(2, analyserRecord("R1", 2));
    objects.insert(3, analyserRecord("L1", 4));
    objects.insert(4, analyserRecord("C1", 3));
    objects.insert(5, analyserRecord("R2", 2));
    objects.insert(6, analyserRecord("D1", 6));
    return objects;
}

// Owns one dialog that already holds its objects when the test body starts. Tables build a new
// fixture for each row, so no selection or folder leaks from one row into the next.
struct ExportFixture {
    explicit ExportFixture(const QMap<qlonglong, Analyser_T>& objects = pictureObjects())
    {
        dialog.setAnalyseObjects(objects);
    }

    // Looks a widget up by object name and type. A miss is recorded as a non-fatal failure and
    // null is returned, so a caller that uses the result at once crashes right after the message
    // naming the widget.
    template <typename T> T* child(const char* name) const
    {
        T* found = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QComboBox* functions() const { return child<QComboBox>("boxEADFunction"); }
    QComboBox* formats() const { return child<QComboBox>("boxEADType"); }
    QCheckBox* selectAll() const { return child<QCheckBox>("boxEADSelectAll"); }
    QPushButton* confirm() const { return child<QPushButton>("btnEADConfirm"); }

    // QComboBox sends no change signal when the index stays the same, so in that case the slot is
    // called by hand. Either way the dialog runs its function change once. An index of -1 leaves
    // the combo box without a current entry.
    void chooseFunction(int index)
    {
        if (functions()->currentIndex() == index)
            dialog.onFunctionChanged();
        else
            functions()->setCurrentIndex(index);
    }

    QList<MyCheckBox*> boxes() const
    {
        // findChildren follows the object tree, which need not match what is on screen, hence the
        // sort by row (y) and then by column (x).
        QList<MyCheckBox*> found = dialog.findChildren<MyCheckBox*>();
        // In the order the layout shows them.
        std::sort(found.begin(), found.end(), [](MyCheckBox* a, MyCheckBox* b) {
            return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
        });
        return found;
    }

    // The ids come in object tree order, so callers that compare them with a list sort them first.
    QList<qlonglong> boxIds() const
    {
        QList<qlonglong> ids;
        for (MyCheckBox* box : dialog.findChildren<MyCheckBox*>())
            ids.append(box->id());
        return ids;
    }

    // An unknown id records a failure and returns null; clickBox would then dereference that null.
    MyCheckBox* box(qlonglong id) const
    {
        for (MyCheckBox* box : dialog.findChildren<MyCheckBox*>()) {
            if (box->id() == id)
                return box;
        }
        ADD_FAILURE() << "no box for " << id;
        return nullptr;
    }

    // Clicks the inner QCheckBox as a user would. Calling setChecked on the MyCheckBox instead
    // would send no signal, and the dialog would not hear of the change.
    void clickBox(qlonglong id) { box(id)->checkBox()->click(); }

    QStringList formatItems() const
    {
        QStringList items;
        for (int i = 0; i < formats()->count(); ++i)
            items.append(formats()->itemText(i));
        return items;
    }

    void chooseFolder(const QString& folder)
    {
        // The answer must be queued before the click, since click() runs the chooser before it
        // returns, and the object must live until then.
        FileDialogAnswers answers;
        answers.answer(folder);
        child<QPushButton>("btnEADPos")->click();
    }

    ExportAnalyseData dialog;
};

} // namespace

TEST(ExportAnalyseDataTest, EachFunctionOffersItsObjectsAndFormats)
{
    const QStringList both = {".CSV", ".PNG"};
    const QStringList csv = {".CSV"};
    struct Case {
        int index;
        FUNCTIONTYPE function;
        QList<qlonglong> ids;
        QStringList formats;
        bool objectRowsShown;
    };
    const Case cases[] = {
        {0, FUNCTION_HISTOGRAM, {2, 3, 4, 5, 6}, both, true},
        {1, FUNCTION_LINE_PROFILE, {3}, both, true},
        {2, FUNCTION_OBJECT_TEMPERATURES, {1, 2, 3, 4, 5, 6}, csv, true},
        {3, FUNCTION_CONTRAST, {1, 2, 3, 4, 5, 6}, csv, true},
        {4, FUNCTION_RECTANGLE_MATRIX, {2, 5}, csv, true},
        {5, FUNCTION_FULL_MATRIX, {}, csv, false},
        {-1, FUNCTION_FULL_MATRIX, {}, csv, false},
    };
    for (const Case& c : cases) {
        ExportFixture fixture;
        fixture.chooseFunction(c.index);
        EXPECT_EQ(fixture.dialog.getFunctionType(), c.function) << c.index;
        QList<qlonglong> ids = fixture.boxIds();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids) << c.index;
        EXPECT_EQ(fixture.formatItems(), c.formats) << c.index;
        EXPECT_EQ(fixture.dialog.getExportType(), EXPORT_CSV) << c.index;
        // The test never shows the dialog, so isVisible() would be false for these widgets in
        // every row. isHidden() tells the ones hidden on purpose from the rest.
        EXPECT_EQ(fixture.child<QLabel>("labelEADSelect")->isHidden(), !c.objectRowsShown) << c.index;
        EXPECT_EQ(fixture.selectAll()->isHidden(), !c.objectRowsShown) << c.index;
        EXPECT_EQ(fixture.functions()->toolTip(), fixture.functions()->currentText()) << c.index;
    }

    // Loading the objects alone offers every object but the points, under the histogram.
    ExportFixture loaded;
    EXPECT_EQ(loaded.dialog.getFunctionType(), FUNCTION_HISTOGRAM);
    QList<qlonglong> ids;
    // Uses boxes() rather than boxIds(), because the order on screen is the point here and sorting
    // the ids would hide a wrong one.
    for (MyCheckBox* box : loaded.boxes())
        ids.append(box->id());
    EXPECT_EQ(ids, (QList<qlonglong>{2, 3, 4, 5, 6})) << "ascending id order";
    EXPECT_EQ(loaded.formatItems(), both);
    EXPECT_EQ(loaded.functions()->count(), 6);
    EXPECT_EQ(loaded.functions()->itemText(5), translateKey("IMAGE_ANALYSE_FULL_TEMP_MATRIX"));
    EXPECT_FALSE(loaded.confirm()->isEnabled());
}

TEST(ExportAnalyseDataTest, ConfirmNeedsAFolderAndEnoughCheckedObjects)
{
    struct Case {
        int function;
        QList<qlonglong> checked;
        bool folder;
        bool enabled;
    };
    // A folder is needed in every row that can be confirmed. The number of checked objects depends
    // on the function: one is enough for 0, 1, 2 and 4, the contrast (3) needs two, so {1} fails
    // and {1, 4} passes, and the full matrix (5) needs none.
    const Case cases[] = {
        {0, {}, true, false}, {0, {2}, false, false}, {0, {2}, true, true},    {1, {3}, true, true},
        {2, {1}, true, true}, {3, {1}, true, false},  {3, {1, 4}, true, true}, {3, {1, 4}, false, false},
        {4, {5}, true, true}, {5, {}, true, true},    {5, {}, false, false},
    };
    for (const Case& c : cases) {
        ExportFixture fixture;
        fixture.chooseFunction(c.function);
        if (c.folder)
            fixture.chooseFolder("/exports");
        for (qlonglong id : c.checked)
            fixture.clickBox(id);
        const std::string where = "function " + std::to_string(c.function) + " checked " +
                                  std::to_string(c.checked.size()) + (c.folder ? " with folder" : " without folder");
        EXPECT_EQ(fixture.confirm()->isEnabled(), c.enabled) << where;
        // Calls the slot directly, past the disabled button, so the slot's own check is tested
        // too. A dialog's result starts out equal to Rejected, so a refused confirm leaves it
        // there.
        fixture.dialog.onConfirm();
        EXPECT_EQ(fixture.dialog.result(), c.enabled ? QDialog::Accepted : QDialog::Rejected) << where;
    }
}

TEST(ExportAnalyseDataTest, APictureWithOnlyPointsCanExportOnlyTheWholePictureOrPointValues)
{
    QMap<qlonglong, Analyser_T> points;
    points.insert(7, analyserRecord("P1", 1));
    points.insert(8, analyserRecord("P2", 1));
    ExportFixture fixture(points);
    fixture.chooseFolder("/exports");
    // Histogram, line profile and rectangle matrix have no box for a point, so they cannot be
    // confirmed even though the folder is set. The folder is chosen once, before the loop, and
    // carries over to each function.
    for (int function : {0, 1, 4}) {
        fixture.chooseFunction(function);
        EXPECT_TRUE(fixture.boxIds().isEmpty()) << function;
        EXPECT_FALSE(fixture.confirm()->isEnabled()) << function;
    }
    fixture.chooseFunction(2);
    fixture.clickBox(8);
    EXPECT_TRUE(fixture.confirm()->isEnabled());
    fixture.chooseFunction(5);
    EXPECT_TRUE(fixture.confirm()->isEnabled());
}

TEST(ExportAnalyseDataTest, SelectAllFollowsTheBoxesAndSetsThemAll)
{
    ExportFixture fixture;
    fixture.chooseFunction(4); // the two rectangles
    QCheckBox* all = fixture.selectAll();
    // One step on a dialog shared by the whole table: each row starts from the state the row
    // before it left, so rows cannot be reordered or dropped on their own. Zero is free to mean
    // select-all because the object ids start at 1.
    struct Step {
        qlonglong click; // 0: click select-all
        Qt::CheckState state;
        QList<qlonglong> selected;
    };
    // Clicking 2 gives a partial state and 5 completes it; 5 again takes it back to partial.
    // Select-all then fills both boxes, and a second click on it empties them.
    const Step steps[] = {
        {2, Qt::PartiallyChecked, {2}}, {5, Qt::Checked, {2, 5}},       {5, Qt::PartiallyChecked, {2}},
        {0, Qt::Checked, {2, 5}},       {0, Qt::Unchecked, {}},         {5, Qt::PartiallyChecked, {5}},
        {2, Qt::Checked, {2, 5}},       {2, Qt::PartiallyChecked, {5}}, {5, Qt::Unchecked, {}},
    };
    int number = 0;
    for (const Step& step : steps) {
        if (step.click == 0)
            all->click();
        else
            fixture.clickBox(step.click);
        EXPECT_EQ(all->checkState(), step.state) << "step " << number;
        // The list compares in order. Steps 5 and 6 click 5 and then 2, yet {2, 5} is expected, so
        // the ids come back ascending and not in click order.
        EXPECT_EQ(fixture.dialog.getSelectedIds(), step.selected) << "step " << number;
        EXPECT_EQ(fixture.box(2)->isChecked(), step.selected.contains(2)) << "step " << number;
        EXPECT_EQ(fixture.box(5)->isChecked(), step.selected.contains(5)) << "step " << number;
        ++number;
    }
    // From partly checked a click selects everything.
    fixture.clickBox(2);
    // The table ends with nothing selected, so ticking 2 alone has made select-all partly checked
    // again before this click.
    all->click();
    EXPECT_EQ(all->checkState(), Qt::Checked);
    EXPECT_EQ(fixture.dialog.getSelectedIds(), (QList<qlonglong>{2, 5}));
}

TEST(ExportAnalyseDataTest, ANewFunctionStartsOverButKeepsTheFolder)
{
    ExportFixture fixture;
    fixture.chooseFolder("/exports/site");
    fixture.clickBox(2);
    // Entry 1 is .PNG, which the histogram offers and the next function does not, so the format
    // has to fall back to CSV.
    fixture.formats()->setCurrentIndex(1);
    EXPECT_EQ(fixture.dialog.getExportType(), EXPORT_IMAGE);

    fixture.chooseFunction(2);
    EXPECT_EQ(fixture.formatItems(), QStringList{".CSV"});
    EXPECT_EQ(fixture.dialog.getExportType(), EXPORT_CSV);
    EXPECT_TRUE(fixture.dialog.getSelectedIds().isEmpty());
    EXPECT_EQ(fixture.selectAll()->checkState(), Qt::Unchecked);
    EXPECT_EQ(fixture.dialog.getExportPath(), "/exports/site");
    // The folder is still there; it is the emptied selection that disables the button.
    EXPECT_FALSE(fixture.confirm()->isEnabled());

    // Loading objects again leaves the selection, the format and the function list alone.
    fixture.clickBox(4);
    fixture.dialog.setAnalyseObjects(pictureObjects());
    EXPECT_EQ(fixture.dialog.getFunctionType(), FUNCTION_HISTOGRAM);
    EXPECT_EQ(fixture.functions()->currentIndex(), 2);
    EXPECT_EQ(fixture.dialog.getSelectedIds(), QList<qlonglong>{4});
    EXPECT_EQ(fixture.selectAll()->checkState(), Qt::PartiallyChecked);
}

TEST(ExportAnalyseDataTest, TheFolderChooserIsAskedForAFolderAndACancelKeepsTheLastOne)
{
    ExportFixture fixture;
    FileDialogAnswers answers;
    // Answers are used up in order: the first click gets the folder, the second a cancel, which
    // must leave both the path and the line edit as they were.
    answers.answer("/exports/first").cancel();
    QPushButton* choose = fixture.child<QPushButton>("btnEADPos");
    choose->click();
    choose->click();
    EXPECT_EQ(fixture.dialog.getExportPath(), "/exports/first");
    EXPECT_EQ(fixture.child<QLineEdit>("editEADPos")->text(), "/exports/first");
    // Fatal on purpose, because at(0) below needs a recorded request.
    ASSERT_EQ(answers.requests().size(), 2);
    const FileDialogRequest& request = answers.requests().at(0);
    EXPECT_EQ(request.kind, FileDialogKind::Folder);
    EXPECT_EQ(request.parent, &fixture.dialog);
    EXPECT_EQ(request.caption, translateKey("PUBLIC_MODULE_APP_OPEN"));
    EXPECT_TRUE(request.startFolder.isEmpty());
}

TEST(ExportAnalyseDataTest, CloseAndCancelRejectAndConfirmHandsBackTheChoice)
{
    for (const char* button : {"btnEADClose", "btnEADCancel"}) {
        ExportFixture fixture;
        // With a folder and a checked box the dialog could be confirmed, so the rejection below
        // can only come from the button pressed.
        fixture.chooseFolder("/exports");
        fixture.clickBox(2);
        DialogAnswerer answerer;
        // Has to be set up before exec(), which blocks until something closes the dialog.
        answerer.clickButton(button);
        EXPECT_EQ(fixture.dialog.exec(), QDialog::Rejected) << button;
    }

    ExportFixture fixture;
    fixture.formats()->setCurrentIndex(1);
    // Clicked as 5 and then 3, while the result below is expected as {3, 5}.
    fixture.clickBox(5);
    fixture.clickBox(3);
    fixture.chooseFolder("/exports/substation");
    DialogAnswerer answerer;
    answerer.clickButton("btnEADConfirm");
    ASSERT_EQ(fixture.dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(fixture.dialog.getFunctionType(), FUNCTION_HISTOGRAM);
    EXPECT_EQ(fixture.dialog.getExportType(), EXPORT_IMAGE);
    EXPECT_EQ(fixture.dialog.getSelectedIds(), (QList<qlonglong>{3, 5}));
    EXPECT_EQ(fixture.dialog.getExportPath(), "/exports/substation");
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelEADTitle"), translateKey("IMAGE_ANALYSE_EXPORT_DATA"));
    EXPECT_TRUE(fixture.dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(fixture.dialog.size(), QSize(600, 500));
}

TEST(ExportAnalyseDataTest, AnObjectBoxReportsClicksOnlyAndCutsLongNames)
{
    MyCheckBox box(42, "A very long object name");
    QSignalSpy changed(&box, &MyCheckBox::sigAnalyzeObjCheckedChange);
    // Setting the state from code must stay silent. It also leaves the box checked, so the click
    // that follows unchecks it and the signal carries id 42 and false.
    box.setChecked(true);
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(changed.isEmpty());
    box.checkBox()->click();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toLongLong(), 42);
    EXPECT_FALSE(changed.at(0).at(1).toBool());
    // The width stays at 50 however long the name is, and the accessible name keeps the full text.
    // The short name R1 below gets the same width and is shown whole.
    EXPECT_EQ(box.checkBox()->width(), 50);
    EXPECT_EQ(box.checkBox()->accessibleName(), "A very long object name");

    ExportFixture fixture;
    EXPECT_EQ(fixture.box(2)->width(), 50);
    EXPECT_EQ(fixture.box(2)->checkBox()->text(), "R1");
}
