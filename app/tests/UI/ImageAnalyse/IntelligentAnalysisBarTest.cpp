/*
 * Drives an IntelligentAnalysisBar through its child widgets, found by object name, and checks the
 * texts, colours and getters that result, or the record saved with the picture. Each test writes a
 * picture into its own temporary folder and passes the path to the panel. The tests reach the same
 * picture object through ImageManagement by that path, so objects or a stored result must be put
 * there before the panel is constructed. Temperatures then come from the picture, from ticked
 * objects or from typing, and a device type other than the empty entry 0 turns them into a
 * verdict.
 */
#include "UI/ImageAnalyse/IntelligentAnalysisBar.h"

#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"

#include "AnalyseTestRecords.h"
#include "AppTestSupport.h"
#include "FaultPictureFixtures.h"
#include "ImageAnalyseTestSupport.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <QValidator>

#include <gtest/gtest.h>

#include <algorithm>

using calorix::apptest::child;
using calorix::apptest::FaultPictures;
using calorix::apptest::truncatedToHundredths;
using calorix::apptest::typeOnly;

namespace {

// Both styles are compared as whole strings, so even the spaces after the commas count: kRed has
// them, kGrey has none.
const QString kRed = QStringLiteral("background: rgba(255, 0, 0, 1)");
const QString kGrey = QStringLiteral("background: rgba(52,52,52,1)");

// Looks the name up as a line edit, then a label, then a text edit, and returns the first match.
// An unknown name records a failure as well as returning an empty string, so a check that expects
// empty text cannot pass because of a misspelt name.
QString text(const QWidget& panel, const char* name)
{
    if (auto* edit = panel.findChild<QLineEdit*>(QString::fromLatin1(name)))
        return edit->text();
    if (auto* label = panel.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text();
    if (auto* advice = panel.findChild<QTextEdit*>(QString::fromLatin1(name)))
        return advice->toPlainText();
    ADD_FAILURE() << "no text widget " << name;
    return QString();
}

// Rounds to two places, so a value that the panel truncates must go through truncatedToHundredths
// first: 55.237 would otherwise give 55.24 where the panel shows 55.23.
QString twoDecimals(float celsius)
{
    return QString::number(double(celsius), 'f', 2);
}

// The maximum is given in tenths of a degree, so 652 is shown as 65.20. Both points lie within the
// 8 by 6 picture that smallPicture writes.
Analyser_T objectWithMaximum(const char* name, int maxTenths)
{
    Analyser_T object = analyserRecord(QString::fromLatin1(name), 2);
    object.maxTenths = maxTenths;
    object.points = {QPoint(1, 1), QPoint(3, 2)};
    return object;
}

class IntelligentAnalysisBarTest : public testing::Test {
protected:
    // A small picture for what does not depend on the automatic temperatures.
    QString smallPicture(const std::string& name, float celsius = 30.0f)
    {
        return FaultPictures::write(m_dir, name, 8, 6, FaultPictures::uniform(8, 6, celsius));
    }
    // The registry's picture of path, open, with objects.
    InfraredImage* openWithObjects(const QString& path, const QMap<qint64, Analyser_T>& objects)
    {
        // The registry hands out the pointer and the tests do not delete it. The checks are
        // EXPECT, not ASSERT, because gtest's fatal checks need a function returning void.
        InfraredImage* picture = ImageManagement::instance()->getImage(path);
        EXPECT_TRUE(picture->openImage());
        EXPECT_TRUE(picture->setAnalysers(objects));
        return picture;
    }
    // Makes the temperatures editable and types them as a user would.
    static void typeTemperatures(IntelligentAnalysisBar& panel, const char* t0, const char* t1, const char* t2)
    {
        // The edits start read-only, so this click has to come before the typing.
        QTest::mouseClick(child<QPushButton>(panel, "ModifyButton"), Qt::LeftButton);
        typeOnly(child<QLineEdit>(panel, "text_T0"), QString::fromLatin1(t0));
        typeOnly(child<QLineEdit>(panel, "text_T1"), QString::fromLatin1(t1));
        typeOnly(child<QLineEdit>(panel, "text_T2"), QString::fromLatin1(t2));
    }

    // gtest builds a new fixture for each test, so this folder is not shared and two tests can
    // both write an IRI_warm.jpg.
    calorix::testsupport::TempDir m_dir;
};

TEST_F(IntelligentAnalysisBarTest, ANewPictureOpensWithTheWarmestRegionsTemperatures)
{
    const QString path = FaultPictures::write(m_dir, "IRI_warm.jpg", FaultPictures::kWidth, FaultPictures::kHeight,
                                              FaultPictures::warmDisk(55.237f));
    // The expected values are read back from the written file instead of taken from the generator,
    // so they are what the file really holds after encoding.
    const std::vector<float> temperatures = calorix::apptest::readTemperatures(path);
    const float hottest = *std::max_element(temperatures.begin(), temperatures.end());
    const float coolest = *std::min_element(temperatures.begin(), temperatures.end());
    InfraredImage* picture = ImageManagement::instance()->getImage(path);
    // Precondition for the later check that the panel closes what it opened itself.
    ASSERT_FALSE(picture->isOpened());

    IntelligentAnalysisBar panel(path);

    EXPECT_TRUE(child<QRadioButton>(panel, "radio_Auto")->isChecked());
    EXPECT_FALSE(child<QScrollArea>(panel, "AnalyserScrollArea")->isVisibleTo(&panel));
    EXPECT_EQ(text(panel, "TitleText"), QStringLiteral("IRI_warm.jpg"));
    EXPECT_EQ(text(panel, "text_T1"), twoDecimals(truncatedToHundredths(hottest)));
    // The literal pins the truncation: the disk's 55.237 degrees must show as 55.23, where
    // rounding would show 55.24.
    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("55.23"));
    EXPECT_EQ(text(panel, "text_T0"), twoDecimals(truncatedToHundredths(coolest))) << "the background's minimum";
    // The getter has to agree with the two decimals on screen, not with the finer value behind
    // them.
    EXPECT_EQ(panel.getT1(), text(panel, "text_T1").toFloat()) << "the value shown";
    EXPECT_EQ(text(panel, "lab_T1_1"), text(panel, "text_T1"));
    EXPECT_EQ(child<QComboBox>(panel, "DeviceTypeBox")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(panel, "DeviceTypeBox")->currentText(), QString());
    // The count includes the empty entry at index 0, so the real device types run from 1 to 19.
    EXPECT_EQ(child<QComboBox>(panel, "DeviceTypeBox")->count(), 20);
    EXPECT_EQ(text(panel, "text_FaultCateGory"), QString());
    EXPECT_EQ(text(panel, "text_ReferenceProposal"), QString());
    EXPECT_EQ(child<QFrame>(panel, "TitleFrame")->styleSheet(), kGrey);
    EXPECT_TRUE(child<QLineEdit>(panel, "text_T1")->isReadOnly());
    EXPECT_FALSE(picture->isOpened()) << "closed again, as it was";

    // The second half starts from an open picture. The panel must give the same temperature and
    // leave the picture open, since other code may still be using it.
    ASSERT_TRUE(picture->openImage());
    IntelligentAnalysisBar again(path);
    EXPECT_EQ(text(again, "text_T1"), QStringLiteral("55.23"));
    EXPECT_TRUE(picture->isOpened()) << "left open, as it was";
}

TEST_F(IntelligentAnalysisBarTest, AutomaticTemperaturesOfUniformAndTooHotPictures)
{
    const QString uniform =
        FaultPictures::write(m_dir, "uniform.jpg", FaultPictures::kWidth, FaultPictures::kHeight,
                             FaultPictures::uniform(FaultPictures::kWidth, FaultPictures::kHeight, 25.0f));
    // With one temperature everywhere the hottest region covers the whole picture, so T1 and T2
    // are both 25.00 and no background is left to take T0 from. T0 then falls back to the ambient
    // temperature, here 23.40.
    IntelligentAnalysisBar flat(uniform);
    EXPECT_EQ(text(flat, "text_T1"), QStringLiteral("25.00"));
    EXPECT_EQ(text(flat, "text_T2"), QStringLiteral("25.00"));
    EXPECT_EQ(text(flat, "text_T0"), QStringLiteral("23.40")) << "nothing lies outside: the ambient temperature";

    // Everything above 30 degrees is levelled to exactly 400, so the spot is flat and well beyond
    // the limit under test.
    std::vector<float> spot = FaultPictures::warmDisk(400.0f);
    std::replace_if(
        spot.begin(), spot.end(), [](float value) { return value > 30.0f; }, 400.0f);
    const QString tooHot = FaultPictures::write(m_dir, "hot.jpg", FaultPictures::kWidth, FaultPictures::kHeight, spot);
    IntelligentAnalysisBar hot(tooHot);
    // 327.67 is 32767 hundredths, the largest signed 16-bit number, so 400 degrees is capped there
    // instead of wrapping round to some other value.
    EXPECT_EQ(text(hot, "text_T1"), QStringLiteral("327.67")) << "the highest value the contour input holds";
}

TEST_F(IntelligentAnalysisBarTest, TheTemperatureEditsAcceptWholeDegreesFromMinus40To2000WithTwoDecimals)
{
    IntelligentAnalysisBar panel(smallPicture("validator.jpg"));
    const QValidator* validator = child<QLineEdit>(panel, "text_T0")->validator();
    ASSERT_NE(validator, nullptr);
    EXPECT_EQ(child<QLineEdit>(panel, "text_T2")->validator(), validator) << "one validator serves all three";
    // The range applies to the whole degrees and the decimals come on top, so -40.99 and 2000.99
    // pass although they lie beyond -40 and 2000. A trailing point and a negative zero are
    // acceptable too.
    for (const char* accepted : {"-40", "-40.99", "2000.99", "12.", "-0", "0", "375.5"}) {
        QString input = QString::fromLatin1(accepted);
        int position = 0;
        EXPECT_EQ(validator->validate(input, position), QValidator::Acceptable) << accepted;
    }
    // Besides the two values out of range, this covers a leading zero, a third decimal, an
    // exponent and a plus sign. The check is for "not acceptable", so an intermediate state, which
    // a user could still type on from, also counts as refused.
    for (const char* refused : {"-41", "2001", "01", "1.234", "1e3", "+5"}) {
        QString input = QString::fromLatin1(refused);
        // validate() takes the text and the cursor position by non-const reference, hence the
        // local variables.
        int position = 0;
        EXPECT_NE(validator->validate(input, position), QValidator::Acceptable) << refused;
    }
}

TEST_F(IntelligentAnalysisBarTest, AnEmptiedTemperatureReadsZero)
{
    IntelligentAnalysisBar panel(smallPicture("empty.jpg"));
    typeTemperatures(panel, "20", "45.5", "30");
    EXPECT_EQ(panel.getT1(), 45.5f);

    // An emptied edit must fill itself with "0" and reach the labels as 0.00, while T0 and T2 keep
    // their values. Without that the getter and the screen could disagree.
    typeOnly(child<QLineEdit>(panel, "text_T1"), QString());

    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("0"));
    EXPECT_EQ(panel.getT1(), 0.0f);
    EXPECT_EQ(panel.getT0(), 20.0f);
    EXPECT_EQ(panel.getT2(), 30.0f);
    EXPECT_EQ(text(panel, "lab_T1_2"), QStringLiteral("0.00"));
    // A lone minus is what the edit holds while a negative number is being typed, so it has to
    // give a defined value.
    typeOnly(child<QLineEdit>(panel, "text_T2"), QStringLiteral("-"));
    EXPECT_EQ(panel.getT2(), 0.0f) << "a lone minus reads 0";
}

TEST_F(IntelligentAnalysisBarTest, TickedObjectsGiveTheHotSpotAndTheNormalPoint)
{
    const QString path = smallPicture("objects.jpg");
    // The keys are out of order on purpose; QMap sorts them. The maxima are 50.0, 65.2 and 41.5
    // degrees, and R3 is left unticked throughout, so its 50.0 must not turn up in a result.
    openWithObjects(
        path,
        {{30, objectWithMaximum("R3", 500)}, {10, objectWithMaximum("R1", 652)}, {20, objectWithMaximum("R2", 415)}});
    IntelligentAnalysisBar panel(path);
    // isVisible() is true only when the parents are shown too, so this test shows the panel, while
    // others use isVisibleTo() on a hidden one.
    panel.show();
    QTest::mouseClick(child<QRadioButton>(panel, "radio_Analyser"), Qt::LeftButton);
    ASSERT_TRUE(child<QScrollArea>(panel, "AnalyserScrollArea")->isVisible());
    QList<QCheckBox*> boxes = child<QWidget>(panel, "AnalyserScrollAreaWidgetContents")->findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 3);
    // Finds a box by its text, not by its place in the list. The iterator is dereferenced without
    // a check, so the name must belong to one of the three objects.
    const auto box = [&boxes](const char* name) {
        return *std::find_if(boxes.begin(), boxes.end(),
                             [name](QCheckBox* candidate) { return candidate->text() == QLatin1String(name); });
    };

    // A single ticked object is both the hottest and the coolest, so T1 equals T2 and both results
    // are zero.
    QTest::mouseClick(box("R1"), Qt::LeftButton);
    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("65.20"));
    EXPECT_EQ(text(panel, "text_T2"), QStringLiteral("65.20"));
    EXPECT_EQ(text(panel, "text_T0"), QStringLiteral("23.40")) << "the picture's ambient temperature";
    EXPECT_EQ(text(panel, "lab_Result2"), QStringLiteral("0.00K"));
    EXPECT_EQ(text(panel, "lab_Result1"), QStringLiteral("0.0%"));

    // With two ticks T1 takes the higher maximum and T2 the lower: 65.20 - 41.50 gives the 23.70K.
    QTest::mouseClick(box("R2"), Qt::LeftButton);
    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("65.20"));
    EXPECT_EQ(text(panel, "text_T2"), QStringLiteral("41.50"));
    EXPECT_EQ(text(panel, "lab_Result2"), QStringLiteral("23.70K"));

    // Unticking the hotter object recomputes from R2 alone, so T1 drops to 41.50. Removing the
    // last tick then changes nothing, because no object is left to compute from.
    QTest::mouseClick(box("R1"), Qt::LeftButton);
    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("41.50"));
    QTest::mouseClick(box("R2"), Qt::LeftButton);
    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("41.50")) << "no tick leaves T1 and T2";
    EXPECT_EQ(text(panel, "text_T2"), QStringLiteral("41.50"));
    EXPECT_EQ(text(panel, "text_T0"), QStringLiteral("23.40"));
}

TEST_F(IntelligentAnalysisBarTest, AStoredResultComesBackJudgedAfreshWithItsAdvice)
{
    const QString path = smallPicture("stored.jpg");
    // The object's maximum is 30.0 degrees. Ticking it would set T2 to 30.00 as well, so the 25.00
    // expected below shows that the stored values are used.
    InfraredImage* picture = openWithObjects(path, {{1, objectWithMaximum("R1", 300)}});
    IMAGE_FAULT_ANALYSIS_PARAM stored;
    stored.mode = 1;
    stored.deviceTypeIndex = 7;
    stored.partIndex = 1;
    stored.t0 = 20.0f;
    stored.t1 = 30.0f;
    stored.t2 = 25.0f;
    // The old type and level texts are ones the rules would not produce, so finding them on the
    // panel would mean the verdict was copied instead of worked out again. The advice is
    // different: a user may have edited it, so it must return word for word.
    stored.faultText = QStringLiteral("old type");
    stored.levelText = QStringLiteral("old level");
    stored.adviceText = QStringLiteral("Checked by hand: replace the clamp.");
    picture->setFaultAnalysisParam(stored);

    IntelligentAnalysisBar panel(path);

    EXPECT_TRUE(child<QRadioButton>(panel, "radio_Analyser")->isChecked());
    EXPECT_TRUE(child<QScrollArea>(panel, "AnalyserScrollArea")->isVisibleTo(&panel));
    EXPECT_FALSE(panel.findChild<QCheckBox*>()->isChecked()) << "ticks are not restored";
    EXPECT_EQ(child<QComboBox>(panel, "DeviceTypeBox")->currentIndex(), 7);
    // The part index counts from 0 but the translation keys count from 1, so part 1 of device type
    // 7 has the key ending in 7_2.
    EXPECT_EQ(child<QComboBox>(panel, "DeviceBox")->currentText(), translateKey("INTELLIGENT_ANALYSIS_SELECT_7_2"));
    EXPECT_EQ(text(panel, "text_T0"), QStringLiteral("20.00"));
    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("30.00"));
    EXPECT_EQ(text(panel, "text_T2"), QStringLiteral("25.00"));
    EXPECT_EQ(text(panel, "text_FaultCateGory"), translateKey("INTELLIGENT_ANALYSIS_FAULT_TYPE_2"));
    EXPECT_EQ(text(panel, "text_DamegeMultiolier"), translateKey("INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR"));
    EXPECT_EQ(text(panel, "text_ReferenceProposal"), stored.adviceText);
    EXPECT_EQ(child<QFrame>(panel, "TitleFrame")->styleSheet(), kRed);
}

TEST_F(IntelligentAnalysisBarTest, SavingKeepsTheShownResultWithThePicture)
{
    const QString path = smallPicture("save.jpg");
    IntelligentAnalysisBar panel(path);
    typeTemperatures(panel, "10", "80", "20");
    auto* deviceType = child<QComboBox>(panel, "DeviceTypeBox");
    // Device type 5 leaves the part box empty, and an empty combo box has the current index -1,
    // which is the partIndex expected in the saved record.
    deviceType->setCurrentIndex(5);
    EXPECT_EQ(child<QComboBox>(panel, "DeviceBox")->count(), 0) << "metal cables have no parts";
    QTest::mouseClick(child<QPushButton>(panel, "text_ModifyButton"), Qt::LeftButton);
    auto* advice = child<QTextEdit>(panel, "text_ReferenceProposal");
    EXPECT_FALSE(advice->isReadOnly());
    // Text is added after the generated advice, so the check below can tell the edited text from a
    // freshly generated one.
    advice->setPlainText(advice->toPlainText() + QStringLiteral(" Next week."));

    panel.onSaveButtonClicked();

    // Read back through the registry by path, which shows that the result went to the picture and
    // not just to the panel. The mode is still 0 although the temperatures were typed, because the
    // automatic button stayed checked.
    const IMAGE_FAULT_ANALYSIS_PARAM saved = ImageManagement::instance()->getImage(path)->getFaultAnalysisParam();
    EXPECT_EQ(saved.mode, 0);
    EXPECT_EQ(saved.deviceTypeIndex, 5);
    EXPECT_EQ(saved.partIndex, -1);
    EXPECT_EQ(saved.t0, 10.0f);
    EXPECT_EQ(saved.t1, 80.0f);
    EXPECT_EQ(saved.t2, 20.0f);
    EXPECT_EQ(saved.faultText, translateKey("INTELLIGENT_ANALYSIS_FAULT_TYPE_1"));
    EXPECT_EQ(saved.levelText, translateKey("INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID"));
    EXPECT_EQ(saved.adviceText,
              translateKey("INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1") + QStringLiteral(" Next week."));
}

TEST_F(IntelligentAnalysisBarTest, TheEmptyDeviceTypeClearsTheVerdictAndStoresNothing)
{
    const QString path = smallPicture("empty_type.jpg");
    IntelligentAnalysisBar panel(path);
    // A high, red verdict is produced first, so that the cleared texts and the grey title after
    // the change to entry 0 are a visible change and not the starting state.
    typeTemperatures(panel, "0", "100", "4");
    auto* deviceType = child<QComboBox>(panel, "DeviceTypeBox");
    deviceType->setCurrentIndex(1);
    EXPECT_EQ(text(panel, "text_DamegeMultiolier"), translateKey("INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH"));
    EXPECT_EQ(child<QFrame>(panel, "TitleFrame")->styleSheet(), kRed);

    deviceType->setCurrentIndex(0);
    EXPECT_EQ(text(panel, "text_FaultCateGory"), QString());
    EXPECT_EQ(text(panel, "text_DamegeMultiolier"), QString());
    EXPECT_EQ(text(panel, "text_ReferenceProposal"), QString());
    EXPECT_EQ(child<QFrame>(panel, "TitleFrame")->styleSheet(), kGrey);

    panel.onSaveButtonClicked();
    EXPECT_EQ(ImageManagement::instance()->getImage(path)->getFaultAnalysisParam().deviceTypeIndex, 0);
}

TEST_F(IntelligentAnalysisBarTest, InputsTheCableTerminalRulesLeaveOpenShowNoEarlierVerdict)
{
    IntelligentAnalysisBar panel(smallPicture("cable.jpg"));
    // T1 - T2 is 3 degrees here and again in the second set (20 - 17, 40 - 37), while T1 - T0
    // grows from 12 to 30. The first set gives a fault for type 19, the second gives no verdict.
    typeTemperatures(panel, "8", "20", "17");
    child<QComboBox>(panel, "DeviceTypeBox")->setCurrentIndex(19);
    // Fatal, because without an earlier verdict the checks below would have nothing to clear and
    // would pass without proving anything.
    ASSERT_TRUE(panel.isFault());

    typeTemperatures(panel, "10", "40", "37");

    EXPECT_FALSE(panel.isFault());
    EXPECT_EQ(text(panel, "text_FaultCateGory"), QString());
    EXPECT_EQ(text(panel, "text_ReferenceProposal"), QString());
    EXPECT_EQ(child<QFrame>(panel, "TitleFrame")->styleSheet(), kGrey);
}

TEST_F(IntelligentAnalysisBarTest, AutoStrokeRecomputesUnderABusyBox)
{
    const QString path = FaultPictures::write(m_dir, "again.jpg", FaultPictures::kWidth, FaultPictures::kHeight,
                                              FaultPictures::warmDisk(55.237f));
    IntelligentAnalysisBar panel(path);
    // Typed values far from 55.23 make the recomputation visible; with the first automatic result
    // still in place, a click that did nothing would look the same.
    typeTemperatures(panel, "1", "2", "3");
    // A new panel starts with the automatic button checked, so the mode has to be left before a
    // click on it can count as a change.
    QTest::mouseClick(child<QRadioButton>(panel, "radio_Analyser"), Qt::LeftButton);

    QTest::mouseClick(child<QRadioButton>(panel, "radio_Auto"), Qt::LeftButton);

    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("55.23"));
    EXPECT_FALSE(child<QScrollArea>(panel, "AnalyserScrollArea")->isVisibleTo(&panel));
}

// The automatic temperatures of a picture below freezing find no region: said only when that is
// because the outline module could not be loaded, by "Auto stroke" itself and to the panel's owner.
// A warm picture's region is found by the test's own library: nothing to say.
TEST_F(IntelligentAnalysisBarTest, AutoStrokeSaysWhenTheOutlineModuleIsMissing)
{
    const QString uniform =
        FaultPictures::write(m_dir, "frozen.jpg", FaultPictures::kWidth, FaultPictures::kHeight,
                             FaultPictures::uniform(FaultPictures::kWidth, FaultPictures::kHeight, -5.0f));
    const QString warm = FaultPictures::write(m_dir, "IRI_warm.jpg", FaultPictures::kWidth, FaultPictures::kHeight,
                                              FaultPictures::warmDisk(55.237f));
    calorix::testsupport::DialogAnswerer answerer;
    // The load box is ignored so that it does not count among the dialogs seen; what remains is
    // the message box under test, which is confirmed.
    answerer.ignore(QStringLiteral("CustomLoadBox")).clickButton(QStringLiteral("btnCWBConfirm"));
    {
        // The control case, in a scope of its own so that this panel is gone before the module
        // failure begins: no region is found either, but nothing may be reported.
        IntelligentAnalysisBar loaded(uniform);
        EXPECT_FALSE(loaded.isContourModuleMissing());
        QTest::mouseClick(child<QRadioButton>(loaded, "radio_Analyser"), Qt::LeftButton);
        QTest::mouseClick(child<QRadioButton>(loaded, "radio_Auto"), Qt::LeftButton);
        EXPECT_TRUE(answerer.seen().isEmpty());
    }

    // Must be a named object, since a temporary would end with the statement and take the failure
    // with it. It stays in force until the end of the test, so the warm picture below is opened
    // under it as well.
    const calorix::apptest::PluginModuleFailure missing(kContouraModule, "GetContour");
    IntelligentAnalysisBar panel(uniform);
    EXPECT_TRUE(panel.isContourModuleMissing());
    EXPECT_TRUE(answerer.seen().isEmpty()) << "a new panel leaves it to its owner";
    // Without a region T1 stays at 0.00 instead of showing the picture's -5.00.
    EXPECT_EQ(text(panel, "text_T1"), QStringLiteral("0.00"));
    QTest::mouseClick(child<QRadioButton>(panel, "radio_Analyser"), Qt::LeftButton);
    QTest::mouseClick(child<QRadioButton>(panel, "radio_Auto"), Qt::LeftButton);
    // Exactly one message, from the click and not from the constructor. The check is fatal because
    // at(0) on an empty list would abort the whole test run.
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text(QStringLiteral("labelCWBText")),
              pluginModuleMissingText("IMAGE_CONTOUR_MODULE_MISSING", kContouraModule));

    IntelligentAnalysisBar found(warm);
    EXPECT_FALSE(found.isContourModuleMissing());
    EXPECT_EQ(text(found, "text_T1"), QStringLiteral("55.23"));
}

} // namespace
