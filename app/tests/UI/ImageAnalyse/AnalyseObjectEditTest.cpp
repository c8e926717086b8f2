/*
 * Drives the object edit dialog through its named child widgets and compares what it shows with
 * what it gives back. A record goes in through setAnalyser, a test changes widgets or leaves them
 * alone, and getAnalyser returns the result. The rule behind these tests is that a field changes
 * only when the user changed it, so values the widgets cannot show, or show cut short, must come
 * back as they were loaded. The display settings are shared by all dialogs, so they are set before
 * a dialog is built.
 */
#include "UI/ImageAnalyse/IAnalyseObjectEdit.h"

#include "Common/TranslateKey.h"

#include "AnalyseTestRecords.h"
#include "AppTestSupport.h"
#include "ImageAnalyseTestSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using calorix::apptest::child;
using calorix::apptest::DisplaySettings;
using calorix::apptest::typeAndFinish;
using calorix::apptest::typeOnly;

namespace {

// An object as the canvas hands it over: a rectangle with a name, points and measured values.
Analyser_T rectangleRecord()
{
    // Values are stored as scaled integers: 95 percent is shown as "0.95", 20 decimetres as "2.0"
    // metres and 800 tenths as "80.0" degrees. The maximum, average and minimum all differ, so two
    // fields swapped on the way back would be noticed.
    Analyser_T record = analyserRecord(QStringLiteral("R1"), 2);
    record.labelPosition = 2;
    record.emissivityPercent = 95;
    record.distanceDecimetres = 20;
    record.humidityPercent = 60;
    record.reflectedTenths = 250;
    record.markerType = 3;
    record.maxTenths = 412;
    record.avgTenths = 301;
    record.minTenths = 215;
    record.alarmType = 3;
    record.alarmUpperTenths = 800;
    record.alarmAverageTenths = 7;
    record.alarmLowerTenths = -100;
    record.points = {QPoint(10, 20), QPoint(110, 90)};
    return record;
}

// Gives every test the same starting units. googletest builds a new fixture for each test, so the
// units that one test switches to do not reach the next one.
class AnalyseObjectEditTest : public testing::Test {
protected:
    AnalyseObjectEditTest() { DisplaySettings::set(0, 0, 1); }

    // Shows the dialog as the active window, so focus moves as it does for a user.
    void showActive(QDialog& dialog)
    {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // A failed ASSERT ends only this helper, and the calling test runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
};

TEST_F(AnalyseObjectEditTest, ShowsTheRecordAndReturnsTheUnshownFieldsAsReceived)
{
    // Created ahead of the dialog, so that the marked form of the alarm text can be expected
    // below.
    calorix::apptest::MarkingTranslator language;
    IAnalyseObjectEdit dialog;
    const Analyser_T record = rectangleRecord();
    dialog.setAnalyser(record);

    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEName")->text(), QStringLiteral("R1"));
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEPos")->currentIndex(), 2);
    EXPECT_TRUE(child<QRadioButton>(dialog, "btnAOEDefine")->isChecked());
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEEmissivity")->currentText(), QStringLiteral("0.95"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEDistance")->text(), QStringLiteral("2.0"));
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEHumidity")->currentText(), QStringLiteral("60%"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEHTemper")->text(), QStringLiteral("80.0"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOELTemper")->text(), QStringLiteral("-10.0"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEReflex")->placeholderText(), QStringLiteral("-40.0-2000.0"));
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEAlarm")->currentText(),
              calorix::apptest::MarkingTranslator::marked(QStringLiteral("VIDEO_ANALYSE_HIGH_LOW_ALARM")));

    // Nothing was edited since loading, so this reads back the stored record. The marker type, the
    // measured values, the alarm average and the points are not checked on any widget, and only
    // this comparison shows that they survive.
    const Analyser_T returned = dialog.getAnalyser();
    EXPECT_EQ(returned.analyserType, record.analyserType);
    EXPECT_EQ(returned.markerType, record.markerType);
    EXPECT_EQ(returned.maxTenths, record.maxTenths);
    EXPECT_EQ(returned.avgTenths, record.avgTenths);
    EXPECT_EQ(returned.minTenths, record.minTenths);
    EXPECT_EQ(returned.alarmAverageTenths, record.alarmAverageTenths);
    EXPECT_EQ(returned.points, record.points);
    EXPECT_EQ(returned.emissivityPercent, 95);
    EXPECT_EQ(returned.humidityPercent, 60);
}

// Each dialog is built after its own call to set, because the expected texts belong to the units
// valid at that moment. The limits are the Celsius range -40 to 2000 converted: -40 + 273.15 =
// 233.15 and 2000 + 273.15 = 2273.15, shown as 2273.2; in Fahrenheit 2000 x 1.8 + 32 = 3632, while
// -40 is the same in both scales.
TEST_F(AnalyseObjectEditTest, UnitTextsAndPlaceholdersFollowTheSettings)
{
    DisplaySettings::set(1, 1, 1);
    IAnalyseObjectEdit kelvinInches;
    EXPECT_EQ(child<QLineEdit>(kelvinInches, "editAOEHTemper")->placeholderText(), QStringLiteral("233.15-2273.2"));
    EXPECT_EQ(child<QLineEdit>(kelvinInches, "editAOEDistance")->placeholderText(), QStringLiteral("0.0-3937.1"));
    EXPECT_EQ(child<QLabel>(kelvinInches, "labelMeter")->text(), QStringLiteral("in"));
    EXPECT_EQ(child<QLabel>(kelvinInches, "labelUnit3")->text(), translateKey("PUBLIC_TEMP_UNIT_KELVIN"));

    DisplaySettings::set(2, 2, 1);
    IAnalyseObjectEdit fahrenheitYards;
    EXPECT_EQ(child<QLineEdit>(fahrenheitYards, "editAOEReflex")->placeholderText(), QStringLiteral("-40.0-3632.0"));
    EXPECT_EQ(child<QLineEdit>(fahrenheitYards, "editAOEDistance")->placeholderText(), QStringLiteral("0.0-109.4"));
    EXPECT_EQ(child<QLabel>(fahrenheitYards, "labelMeter")->text(), QStringLiteral("yd"));
}

// The emissivity is either a listed material or a plain value. emissivityType counts materials
// from 1 and the list counts from 0, so type 13 is index 12; type 0 means that the plain value
// applies.
TEST_F(AnalyseObjectEditTest, MaterialAndValueChoicesOfTheEmissivityRoundTrip)
{
    IAnalyseObjectEdit dialog;
    Analyser_T tape = rectangleRecord();
    tape.emissivityType = 13;
    tape.emissivityPercent = 96;
    dialog.setAnalyser(tape);
    // isVisible() is false for a child while its window is hidden, so the dialog has to be shown
    // before the two lists can be told apart.
    dialog.show();
    auto* materials = child<QComboBox>(dialog, "boxAOEEmissivityType");
    auto* values = child<QComboBox>(dialog, "boxAOEEmissivity");
    EXPECT_TRUE(child<QRadioButton>(dialog, "btnAOENormal")->isChecked());
    EXPECT_TRUE(materials->isVisible());
    EXPECT_FALSE(values->isVisible());
    EXPECT_EQ(materials->currentIndex(), 12) << "NORMAL_EMISS_ADHESIVE_TAPE";

    // Going over to the plain value keeps the 96 percent and drops the material, so the type
    // becomes 0.
    QTest::mouseClick(child<QRadioButton>(dialog, "btnAOEDefine"), Qt::LeftButton);
    EXPECT_EQ(values->currentText(), QStringLiteral("0.96"));
    EXPECT_TRUE(values->isVisible());
    EXPECT_EQ(dialog.getAnalyser().emissivityType, 0);
    EXPECT_EQ(dialog.getAnalyser().emissivityPercent, 96);

    // Going back looks the material up by its value. Several materials may share 0.96 and the
    // first one wins, so the result is type 1 and not the 13 that was loaded.
    QTest::mouseClick(child<QRadioButton>(dialog, "btnAOENormal"), Qt::LeftButton);
    EXPECT_EQ(materials->currentIndex(), 0) << "water, the first material of 0.96";
    EXPECT_EQ(dialog.getAnalyser().emissivityType, 1);
    EXPECT_EQ(dialog.getAnalyser().emissivityPercent, 96);

    // The single precision product matters here: in float, 0.06 x 100 rounds to exactly 6 and
    // truncates to 6. The same float widened to double first would give 5.9999999 and truncate to
    // 5.
    materials->setCurrentIndex(13);
    EXPECT_EQ(dialog.getAnalyser().emissivityType, 14);
    EXPECT_EQ(dialog.getAnalyser().emissivityPercent, 6) << "copper: 0.06 x 100 truncated in single precision";
}

// Loading sets widgets by program, which may fire the same signals as a user's choice. These three
// cases hold stored values that the widgets cannot repeat, so a dialog that took its own loading
// for an edit would overwrite them.
TEST_F(AnalyseObjectEditTest, LoadingChangesNothingTheUserLeftAlone)
{
    IAnalyseObjectEdit mismatched;
    Analyser_T tape = rectangleRecord();
    tape.emissivityType = 13;
    tape.emissivityPercent = 50;
    mismatched.setAnalyser(tape);
    EXPECT_EQ(child<QComboBox>(mismatched, "boxAOEEmissivityType")->currentIndex(), 12);
    EXPECT_EQ(mismatched.getAnalyser().emissivityPercent, 50) << "shown as the material, kept as stored";

    IAnalyseObjectEdit untouched;
    // With type 0 and percent 0 there is neither a material nor a value to select. The value
    // button is checked, its list stays at index -1, and the 0 must come back as 0.
    Analyser_T unset = rectangleRecord();
    unset.emissivityType = 0;
    unset.emissivityPercent = 0;
    untouched.setAnalyser(unset);
    EXPECT_TRUE(child<QRadioButton>(untouched, "btnAOEDefine")->isChecked());
    EXPECT_EQ(child<QComboBox>(untouched, "boxAOEEmissivity")->currentIndex(), -1);
    EXPECT_EQ(untouched.getAnalyser().emissivityPercent, 0) << "the picture's own emissivity applies";

    // Values outside a list select nothing and stay as they were.
    IAnalyseObjectEdit outside;
    Analyser_T odd = rectangleRecord();
    odd.humidityPercent = 150;
    odd.labelPosition = 9;
    odd.alarmType = 7;
    outside.setAnalyser(odd);
    // An index of -1 read from a list without a selection must not replace the stored number.
    EXPECT_EQ(outside.getAnalyser().humidityPercent, 150);
    EXPECT_EQ(outside.getAnalyser().labelPosition, 9);
    EXPECT_EQ(outside.getAnalyser().alarmType, 7);
}

// Type 1 enables the upper limit, 2 the lower, 3 both and 0 none. A disabled limit is still
// returned with its stored value, so switching types back and forth loses nothing.
TEST_F(AnalyseObjectEditTest, TheAlarmTypeEnablesItsLimitsAndNeverChangesThem)
{
    struct Enabling {
        int alarmType;
        bool isHighEnabled;
        bool isLowEnabled;
    };
    IAnalyseObjectEdit dialog;
    const Analyser_T record = rectangleRecord();
    dialog.setAnalyser(record);
    auto* alarm = child<QComboBox>(dialog, "boxAOEAlarm");
    // The record starts with type 3, and each row differs from the one before. That matters
    // because QComboBox reports no index change when the current index is set again, so beginning
    // with 3 would test nothing.
    for (const Enabling& row :
         {Enabling{1, true, false}, Enabling{0, false, false}, Enabling{2, false, true}, Enabling{3, true, true}}) {
        alarm->setCurrentIndex(row.alarmType);
        EXPECT_EQ(child<QLineEdit>(dialog, "editAOEHTemper")->isEnabled(), row.isHighEnabled) << row.alarmType;
        EXPECT_EQ(child<QLineEdit>(dialog, "editAOELTemper")->isEnabled(), row.isLowEnabled) << row.alarmType;
        EXPECT_EQ(dialog.getAnalyser().alarmType, row.alarmType);
        EXPECT_EQ(dialog.getAnalyser().alarmUpperTenths, record.alarmUpperTenths);
        EXPECT_EQ(dialog.getAnalyser().alarmLowerTenths, record.alarmLowerTenths);
    }
}

TEST_F(AnalyseObjectEditTest, CancelCloseAndEscapeRejectWhateverWasTyped)
{
    // The empty string stands for the Escape key, the others are object names of buttons.
    for (const char* answer : {"btnAOECancel", "btnAOEClose", ""}) {
        IAnalyseObjectEdit dialog;
        dialog.setAnalyser(rectangleRecord());
        typeAndFinish(child<QLineEdit>(dialog, "editAOEReflex"), QStringLiteral("99"));
        // The answer has to be queued before exec(), which blocks in its own event loop until the
        // dialog closes.
        calorix::testsupport::DialogAnswerer answerer;
        if (*answer == '\0')
            answerer.pressEscape();
        else
            answerer.clickButton(QString::fromLatin1(answer));
        EXPECT_EQ(dialog.exec(), QDialog::Rejected) << answer;
        EXPECT_TRUE(answerer.errors().isEmpty());
    }
}

// The field is shorter than the stored name: "Transformer bushing A" has 21 characters and 10 are
// shown. Writing the shown text back without an edit would cut the name.
TEST_F(AnalyseObjectEditTest, TheNameIsTakenOnlyWhenTheUserEditedIt)
{
    IAnalyseObjectEdit dialog;
    Analyser_T record = rectangleRecord();
    record.name = QStringLiteral("Transformer bushing A");
    dialog.setAnalyser(record);
    showActive(dialog);
    auto* name = child<QLineEdit>(dialog, "editAOEName");
    EXPECT_EQ(name->text(), QStringLiteral("Transforme")) << "the field holds 10 characters";

    // Each Tab goes to whichever widget has the focus by then, so the loop walks along the tab
    // order. Leaving the name field this way ends its editing without any change to the text.
    name->setFocus();
    for (int step = 0; step < 6; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(dialog, "editAOEReflex")) << "six rows on";
    EXPECT_EQ(dialog.getAnalyser().name, record.name) << "passing through kept the longer name";

    typeAndFinish(name, QStringLiteral("Bushing B1"));
    EXPECT_EQ(dialog.getAnalyser().name, QStringLiteral("Bushing B1"));
    // An emptied field is an edit too, so the name becomes empty and does not fall back to the
    // loaded one.
    typeAndFinish(name, QString());
    EXPECT_EQ(dialog.getAnalyser().name, QString());
}

// A 0 in these four fields means that the object follows the picture. The second argument of
// setAnalyser supplies the values to show, the first one the values to return while the user
// leaves them alone.
TEST_F(AnalyseObjectEditTest, AnObjectThatFollowsThePictureShowsItsValuesAndKeepsFollowingWhatIsNotChanged)
{
    Analyser_T follows = rectangleRecord();
    follows.emissivityPercent = 0;
    follows.distanceDecimetres = 0;
    follows.humidityPercent = 0;
    follows.reflectedTenths = 0;
    // Copied from the following record, so the two differ only in the four values the picture
    // supplies.
    Analyser_T measuredWith = follows;
    measuredWith.emissivityPercent = 70;
    measuredWith.distanceDecimetres = 35;
    measuredWith.humidityPercent = 45;
    measuredWith.reflectedTenths = 215;

    IAnalyseObjectEdit dialog;
    dialog.setAnalyser(follows, measuredWith);
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEEmissivity")->currentText(), QStringLiteral("0.70"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEDistance")->text(), QStringLiteral("3.5"));
    EXPECT_EQ(child<QComboBox>(dialog, "boxAOEHumidity")->currentText(), QStringLiteral("45%"));
    EXPECT_EQ(child<QLineEdit>(dialog, "editAOEReflex")->text(), QStringLiteral("21.5"));
    const Analyser_T untouched = dialog.getAnalyser();
    EXPECT_EQ(untouched.emissivityPercent, 0);
    EXPECT_EQ(untouched.distanceDecimetres, 0);
    EXPECT_EQ(untouched.humidityPercent, 0);
    EXPECT_EQ(untouched.reflectedTenths, 0);

    // One value changed, one typed again as it was shown, one changed and back: only the first is
    // the object's own now.
    showActive(dialog);
    // The emissivity list begins at 0.01, so index 79 is 0.80 and is returned as 80 percent. It
    // differs from the 0.70 shown and therefore becomes the object's own.
    child<QComboBox>(dialog, "boxAOEEmissivity")->setCurrentIndex(79);
    typeAndFinish(child<QLineEdit>(dialog, "editAOEDistance"), QStringLiteral("3.5"));
    child<QComboBox>(dialog, "boxAOEHumidity")->setCurrentIndex(50);
    // The humidity list begins at 0%, so index 45 is the 45% shown at first. The final value is
    // what counts, not the number of changes, and the field goes on returning 0.
    child<QComboBox>(dialog, "boxAOEHumidity")->setCurrentIndex(45);
    QTest::mouseClick(child<QPushButton>(dialog, "btnAOEConfirm"), Qt::LeftButton);
    const Analyser_T edited = dialog.getAnalyser();
    EXPECT_EQ(edited.emissivityPercent, 80);
    EXPECT_EQ(edited.emissivityType, 0);
    EXPECT_EQ(edited.distanceDecimetres, 0);
    EXPECT_EQ(edited.humidityPercent, 0);
    EXPECT_EQ(edited.reflectedTenths, 0);
    EXPECT_EQ(edited.alarmUpperTenths, follows.alarmUpperTenths);
}

// Both fields are typed into without finishing the edit, so Confirm has to collect the pending
// text itself. The typed 31.5 is returned as 315 tenths.
TEST_F(AnalyseObjectEditTest, AValueTypedJustBeforeConfirmCounts)
{
    IAnalyseObjectEdit dialog;
    dialog.setAnalyser(rectangleRecord());
    showActive(dialog);
    typeOnly(child<QLineEdit>(dialog, "editAOEReflex"), QStringLiteral("31.5"));
    typeOnly(child<QLineEdit>(dialog, "editAOEName"), QStringLiteral("Hot joint"));

    QTest::mouseClick(child<QPushButton>(dialog, "btnAOEConfirm"), Qt::LeftButton);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The record is read after the dialog was accepted, the order in which a caller of exec()
    // would do it.
    EXPECT_EQ(dialog.getAnalyser().reflectedTenths, 315);
    EXPECT_EQ(dialog.getAnalyser().name, QStringLiteral("Hot joint"));
}

} // namespace
