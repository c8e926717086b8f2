/*
 * Checks IAnalyseObjectBatchEdit, a dialog that gives several analysis objects the same parameters
 * at once. It hands back the ids of the ticked objects, a record of the values it shows and the
 * set of fields the user changed; withChangedFields then copies just those fields into an object's
 * own record. The tests keep shown and changed apart throughout, since a default taken for a
 * change would overwrite values in every ticked object. Most work on the fixture's dialog, filled
 * with three objects, through real clicks and finished entries.
 */
#include "UI/ImageAnalyse/IAnalyseObjectBatchEdit.h"
#include "UI/ImageAnalyse/MyCheckBox.h"

#include "AnalyseTestRecords.h"
#include "AppTestSupport.h"
#include "ImageAnalyseTestSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using calorix::apptest::child;
using calorix::apptest::DisplaySettings;
using calorix::apptest::typeAndFinish;

namespace {

// Three objects of a picture, each with values of its own.
QMap<qlonglong, Analyser_T> threeObjects()
{
    QMap<qlonglong, Analyser_T> objects;
    // The ids 10, 20 and 30 give the names R1, R2 and R3. Values such as emissivity 90 and
    // distance 45 differ from the dialog's defaults of 98 and 0, so a field overwritten by mistake
    // shows up.
    for (qlonglong id : {10, 20, 30}) {
        Analyser_T object = analyserRecord(QStringLiteral("R%1").arg(id / 10), 2);
        object.labelPosition = 3;
        object.emissivityPercent = 90;
        object.distanceDecimetres = 45;
        object.humidityPercent = 70;
        object.reflectedTenths = 215;
        object.alarmType = 2;
        object.alarmUpperTenths = 900;
        // Depends on the id, so the objects also differ from each other: 160, 170 and 180 tenths
        // for the low limit, and 410, 420 and 430 for the maximum.
        object.alarmLowerTenths = 150 + int(id);
        object.maxTenths = 400 + int(id);
        object.points = {QPoint(int(id), 5), QPoint(int(id) + 20, 40)};
        objects.insert(id, object);
    }
    return objects;
}

class BatchObjectEditTest : public testing::Test {
protected:
    BatchObjectEditTest()
    {
        // The display settings are set before the dialog is built. The dialog is held by pointer
        // for that order: a plain member would be constructed before this body runs.
        DisplaySettings::set(0, 0, 1);
        m_dialog = std::make_unique<IAnalyseObjectBatchEdit>();
        m_dialog->setAnalyseObjects(threeObjects());
    }

    MyCheckBox* box(qlonglong id) const
    {
        // Searches by the object's id and not by position, so the tests do not depend on the order
        // in which the dialog lays out its boxes.
        for (MyCheckBox* candidate : m_dialog->findChildren<MyCheckBox*>()) {
            if (candidate->id() == id)
                return candidate;
        }
        ADD_FAILURE() << "no box for " << id;
        return nullptr;
    }
    // A user's click on an object's box.
    void click(qlonglong id) const { QTest::mouseClick(box(id)->checkBox(), Qt::LeftButton); }
    // A real mouse click, so the box goes through its own change of state as it does for a user,
    // which setting the state directly would skip.
    void clickSelectAll() const { QTest::mouseClick(selectAll(), Qt::LeftButton); }
    QCheckBox* selectAll() const { return child<QCheckBox>(*m_dialog, "boxEADSelectAll"); }
    bool canConfirm() const { return child<QPushButton>(*m_dialog, "btnAOEConfirm")->isEnabled(); }

    std::unique_ptr<IAnalyseObjectBatchEdit> m_dialog;
};

TEST_F(BatchObjectEditTest, StartsAtTheDefaultsWithNothingSet)
{
    const IAnalyseObjectBatchEdit& dialog = *m_dialog;
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEPos")->currentIndex(), 1);
    // Described as what it shows ("Top"), not as the first entry.
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEPos")->toolTip(), child<QComboBox>(dialog, "boxAOEPos")->currentText());
    EXPECT_TRUE(child<QRadioButton>(dialog, "btnAOEDefine")->isChecked());
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEEmissivity")->currentText(), QStringLiteral("0.98"));
    // isHidden() and not isVisible(), because the dialog is never shown here and isVisible() would
    // be false for all its children.
    EXPECT_TRUE(child<QComboBox>(dialog, "boxAOEEmissivityType")->isHidden());
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEDistance")->text(), QStringLiteral("0.0"));
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEHumidity")->currentText(), QStringLiteral("0%"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEReflex")->text(), QStringLiteral("0.0"));
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEAlarm")->currentIndex(), 0);
    EXPECT_FALSE(child<QLineEdit>(dialog, "editAOEHTemper")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(dialog, "editAOELTemper")->isEnabled());
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("editAOEName")), nullptr) << "no name row";
    EXPECT_EQ(dialog.findChildren<MyCheckBox*>().size(), 3);
    EXPECT_EQ(selectAll()->checkState(), Qt::Unchecked);
    EXPECT_FALSE(canConfirm());

    // The record holds the shown values even though nobody set them: "0.98" comes back as 98
    // percent. On its own it cannot tell a default from a choice; the changed fields checked below
    // do that.
    const Analyser_T common = dialog.getAnalyser();
    EXPECT_EQ(common.labelPosition, 1);
    EXPECT_EQ(common.emissivityPercent, 98);
    EXPECT_EQ(common.emissivityType, 0);
    EXPECT_EQ(common.distanceDecimetres, 0);
    EXPECT_EQ(common.alarmType, 0);
    EXPECT_EQ(dialog.getChangedFields(), AnalyserFields()) << "showing the defaults ran no slot";
}

TEST_F(BatchObjectEditTest, ThePicturesParametersReplaceTheDefaultsAsShownNotAsSet)
{
    Analyser_T picture;
    picture.emissivityPercent = 96;
    picture.emissivityType = 1;
    picture.distanceDecimetres = 25;
    picture.humidityPercent = 55;
    picture.reflectedTenths = 180;
    // Set to a value other than the default so that the check on the alarm box below can tell that
    // it was not taken over.
    picture.alarmType = 2;
    m_dialog->setPictureParameters(picture);
    const IAnalyseObjectBatchEdit& dialog = *m_dialog;
    EXPECT_TRUE(child<QRadioButton>(dialog, "btnAOENormal")->isChecked()) << "a material, as the picture has it";
    // Type 1 is the first entry of the material list, so the index is the type less one; type 0
    // goes with the freely entered emissivity seen in the defaults.
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEEmissivityType")->currentIndex(), 0);
    // Stored as whole decimetres and shown with one decimal: 25 becomes 2.5. The reflected
    // temperature works the same way in tenths, 180 becoming 18.0.
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEDistance")->text(), QStringLiteral("2.5"));
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEHumidity")->currentText(), QStringLiteral("55%"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEReflex")->text(), QStringLiteral("18.0"));
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEPos")->currentIndex(), 1) << "not a parameter: the default";
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEAlarm")->currentIndex(), 0);
    EXPECT_EQ(dialog.getChangedFields(), AnalyserFields());

    // The list starts at 0% and goes up by one, so index 40 is 40%.
    child<QComboBox>(dialog, "boxAOEHumidity")->setCurrentIndex(40);
    EXPECT_EQ(dialog.getChangedFields(), AnalyserFields(AnalyserField::Humidity));
    EXPECT_EQ(dialog.getAnalyser().humidityPercent, 40);
    // The picture's distance is in the record, although only humidity is reported as changed.
    EXPECT_EQ(dialog.getAnalyser().distanceDecimetres, 25);
}

TEST_F(BatchObjectEditTest, TheSelectAllBoxFollowsTheObjectsBoxes)
{
    struct Step {
        const char* what;
        qlonglong clickedId; // 0: the select-all box
        Qt::CheckState selectAllState;
        bool canConfirm;
        QList<qlonglong> selected;
    };
    // The steps share one dialog, and each starts from the state the one before left, so their
    // order matters. Clicking select-all when it is unchecked has to go straight to checked; a
    // tristate QCheckBox left to itself would stop at partly checked first. Partly checked also
    // leads to checked, so clearing everything from there takes two clicks.
    const Step steps[] = {
        {"one of three", 20, Qt::PartiallyChecked, true, {20}},
        {"two of three", 10, Qt::PartiallyChecked, true, {10, 20}},
        {"all three", 30, Qt::Checked, true, {10, 20, 30}},
        {"one unchecked again", 20, Qt::PartiallyChecked, true, {10, 30}},
        {"select all from partly checked", 0, Qt::Checked, true, {10, 20, 30}},
        {"select all from checked clears all", 0, Qt::Unchecked, false, {}},
        {"select all from unchecked", 0, Qt::Checked, true, {10, 20, 30}},
        {"then one unchecked", 30, Qt::PartiallyChecked, true, {10, 20}},
        {"and the others", 10, Qt::PartiallyChecked, true, {20}},
        {"none left", 20, Qt::Unchecked, false, {}},
    };
    for (const Step& step : steps) {
        if (step.clickedId == 0)
            clickSelectAll();
        else
            click(step.clickedId);
        // Four views of the same selection must agree after each step: the select-all box, the
        // confirm button, the reported ids and, in the loop below, each object's own box.
        EXPECT_EQ(selectAll()->checkState(), step.selectAllState) << step.what;
        EXPECT_EQ(canConfirm(), step.canConfirm) << step.what;
        EXPECT_EQ(m_dialog->getSelectedIds(), step.selected) << step.what;
        for (qlonglong id : {10, 20, 30})
            EXPECT_EQ(box(id)->isChecked(), step.selected.contains(id)) << step.what << ", box " << id;
    }
}

TEST_F(BatchObjectEditTest, SelectedIdsAscendWhateverTheOrderOfTheClicks)
{
    click(30);
    click(10);
    click(20);
    EXPECT_EQ(m_dialog->getSelectedIds(), (QList<qlonglong>{10, 20, 30}));
}

TEST_F(BatchObjectEditTest, APictureWithoutObjectsCanOnlyBeCancelled)
{
    // A dialog of its own, since the fixture's already holds three objects.
    IAnalyseObjectBatchEdit empty;
    empty.setAnalyseObjects({});
    // Ticking select-all with no objects must not enable the confirm button, which depends on
    // objects being selected.
    QTest::mouseClick(child<QCheckBox>(empty, "boxEADSelectAll"), Qt::LeftButton);
    EXPECT_TRUE(empty.getSelectedIds().isEmpty());
    EXPECT_FALSE(child<QPushButton>(empty, "btnAOEConfirm")->isEnabled());
    calorix::testsupport::DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnAOECancel"));
    EXPECT_EQ(empty.exec(), QDialog::Rejected);
}

TEST_F(BatchObjectEditTest, ReportsOnlyTheFieldsTheUserSet)
{
    click(10);
    click(30);
    const QMap<qlonglong, Analyser_T> objects = threeObjects();

    // Nothing set: confirming changes nothing.
    EXPECT_EQ(m_dialog->getChangedFields(), AnalyserFields());
    // With no changed fields the object keeps its own distance of 45, although the dialog's record
    // says 0.
    const Analyser_T untouched = withChangedFields(objects[10], m_dialog->getAnalyser(), m_dialog->getChangedFields());
    EXPECT_EQ(untouched.distanceDecimetres, 45);
    EXPECT_EQ(untouched.emissivityPercent, 90);
    EXPECT_EQ(untouched.labelPosition, 3);

    // A material alone.
    QTest::mouseClick(child<QRadioButton>(*m_dialog, "btnAOENormal"), Qt::LeftButton);
    // Index 18 is type 19, one more than the index. Choosing a material also sets its emissivity,
    // here 80 percent.
    child<QComboBox>(*m_dialog, "boxAOEEmissivityType")->setCurrentIndex(18);
    // One flag covers both the material type and the percentage, so the two are always copied
    // together.
    EXPECT_EQ(m_dialog->getChangedFields(), AnalyserFields(AnalyserField::Emissivity));
    EXPECT_EQ(m_dialog->getAnalyser().emissivityType, 19) << "rust";
    EXPECT_EQ(m_dialog->getAnalyser().emissivityPercent, 80);
    const Analyser_T rusty = withChangedFields(objects[30], m_dialog->getAnalyser(), m_dialog->getChangedFields());
    EXPECT_EQ(rusty.emissivityType, 19);
    EXPECT_EQ(rusty.emissivityPercent, 80);
    EXPECT_EQ(rusty.distanceDecimetres, 45) << "the other fields stay the object's own";
    EXPECT_EQ(rusty.reflectedTenths, 215);
    // 150 + 30, the object's own low limit.
    EXPECT_EQ(rusty.alarmLowerTenths, 180);
    EXPECT_EQ(rusty.name, QStringLiteral("R3"));
    EXPECT_EQ(rusty.points, objects[30].points);
    EXPECT_EQ(rusty.maxTenths, objects[30].maxTenths);
}

TEST_F(BatchObjectEditTest, AHighLimitSetsTheAlarmTypeItNeedsAndNothingElse)
{
    // At least one object has to be ticked, or the confirm button stays disabled and the click on
    // it further down does nothing.
    click(20);
    // The type comes first because the limit entries are disabled while the alarm box is at index
    // 0.
    child<QComboBox>(*m_dialog, "boxAOEAlarm")->setCurrentIndex(1);
    typeAndFinish(child<QLineEdit>(*m_dialog, "editAOEHTemper"), QStringLiteral("85"));
    QTest::mouseClick(child<QPushButton>(*m_dialog, "btnAOEConfirm"), Qt::LeftButton);

    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    // Two flags: the limit that was typed and the alarm type chosen for it. The low limit is not
    // among them.
    EXPECT_EQ(m_dialog->getChangedFields(), AnalyserField::AlarmType | AnalyserField::AlarmUpper);
    const Analyser_T alarmed =
        withChangedFields(threeObjects()[20], m_dialog->getAnalyser(), m_dialog->getChangedFields());
    // The object had type 2 and a high limit of 900. Type 1 replaces the first, and the 85 degrees
    // typed replace the second as 850 tenths.
    EXPECT_EQ(alarmed.alarmType, 1);
    EXPECT_EQ(alarmed.alarmUpperTenths, 850);
    // 150 + 20, the object's own value.
    EXPECT_EQ(alarmed.alarmLowerTenths, 170) << "the low limit stays";
    EXPECT_EQ(alarmed.emissivityPercent, 90);
    EXPECT_EQ(alarmed.humidityPercent, 70);
}

TEST_F(BatchObjectEditTest, ARefusedEntrySetsNothing)
{
    click(10);
    // A number below the allowed range here and a text that is no number in the next line: both
    // refusals must leave the fields unmarked.
    typeAndFinish(child<QLineEdit>(*m_dialog, "editAOEDistance"), QStringLiteral("-3"));
    typeAndFinish(child<QLineEdit>(*m_dialog, "editAOEReflex"), QStringLiteral("hot"));
    EXPECT_EQ(m_dialog->getChangedFields(), AnalyserFields());
    // The refused text is not left standing; the entry goes back to the value it showed before.
    EXPECT_EQ(child<QLineEdit>(*m_dialog, "editAOEDistance")->text(), QStringLiteral("0.0"));
}

} // namespace
