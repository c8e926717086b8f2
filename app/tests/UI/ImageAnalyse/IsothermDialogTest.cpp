/*
 * Loads isotherm records into an IsoThermEdit, works its buttons and edits as a user would, and
 * compares the texts and the record read back with getIsoParam(). Each record comes with the
 * picture's lowest and highest temperature, against which typed limits and defaults are measured.
 * Records hold degrees Celsius, while the edits show the unit and number of decimals from the
 * shared temperature settings, so a test sets those before it loads a dialog. Several tests are
 * tables in which every row gets a new dialog, so that no state passes from one row to the next.
 */
#include "UI/ImageAnalyse/IsoThermEdit.h"

#include "PaletteToolTestSupport.h"
#include "TypedTemperatures.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace calorix::apptest;
using calorix::testsupport::DialogAnswerer;

namespace {

// One byte for each channel, so that a colour can be written as a braced triple in the tables.
struct Rgb {
    quint8 red;
    quint8 green;
    quint8 blue;
};

// The high limit comes before the low one. The first colour goes to red, green and blue, the other
// to the second set. The defaults, red and yellow, are also what the dialog falls back to for an
// unknown colour, so a test about fallbacks has to pass something else.
IMAGE_ISO_PARAM isotherm(int type, float high, float low, Rgb colour = {255, 0, 0}, Rgb other = {255, 255, 0})
{
    IMAGE_ISO_PARAM iso;
    iso.isoType = type;
    iso.upperTemperature = high;
    iso.lowerTemperature = low;
    iso.red = colour.red;
    iso.green = colour.green;
    iso.blue = colour.blue;
    iso.secondRed = other.red;
    iso.secondGreen = other.green;
    iso.secondBlue = other.blue;
    return iso;
}

class IsothermDialogTest : public testing::Test {
protected:
    // Unit 0 with one decimal is degrees Celsius; the tables below use 1 for Kelvin and 2 for
    // Fahrenheit.
    void SetUp() override { useTemperatureSettings(0, 1); }
    // The tests after these read the settings too.
    void TearDown() override { useTemperatureSettings(0, 1); }

    // Looks for a push button unless another type is named. A missing widget is reported by name
    // before the caller uses the pointer, which makes a failure that follows easy to trace.
    template <typename Widget = QPushButton> static Widget* child(const QDialog& dialog, const char* name)
    {
        auto* widget = dialog.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static void click(QDialog& dialog, const char* name)
    {
        // The first click shows the dialog and it stays shown for later ones, which is why the
        // confirm test has to hide it again before exec().
        if (!dialog.isVisible())
            dialog.show();
        QTest::mouseClick(child(dialog, name), Qt::LeftButton);
    }
    // Types the text into an edit and finishes with Enter.
    static void enter(const QDialog& dialog, const char* editName, const QString& text)
    {
        auto* edit = child<QLineEdit>(dialog, editName);
        edit->clear();
        QTest::keyClicks(edit, text);
        // Enter finishes the entry and starts the check of the typed text; setText() alone does
        // not.
        QTest::keyClick(edit, Qt::Key_Return);
    }
    static QString text(const QDialog& dialog, const char* editName)
    {
        return child<QLineEdit>(dialog, editName)->text();
    }
};

TEST_F(IsothermDialogTest, LoadsEachTypeWithoutTestingItsLimits)
{
    // An empty high or low text also means that the edit is disabled, and an empty style means
    // that the style is not compared. The two Rgb values are what getIsoParam() must return, which
    // differs from the record wherever a colour was replaced.
    struct Case {
        const char* name;
        IMAGE_ISO_PARAM record;
        const char* checked;
        QString high;
        QString low;
        bool colourShown;
        bool otherShown;
        Rgb colour;
        Rgb other;
        QString colourStyle;
        QString otherStyle;
    } cases[] = {
        {"type 0 resets both colours",
         isotherm(0, 35, 15, {0, 0, 255}, {0, 255, 0}),
         "btnNone",
         "",
         "",
         false,
         false,
         {255, 0, 0},
         {255, 255, 0},
         "QPushButton{background:rgb(255,0,0);}",
         "QPushButton{background:rgb(255,255,0);}"},
        {"type 1, a colour not among the nine becomes red",
         isotherm(1, 35, 15, {1, 2, 3}),
         "btnHigh",
         "35.0",
         "",
         true,
         false,
         {255, 0, 0},
         {255, 255, 0},
         "QPushButton{background:rgb(255,0,0);}",
         "QPushButton{background:rgb(255,255,0);}"},
        {"type 2 shows its colour on the low row",
         isotherm(2, 35, 15, {0, 0, 255}),
         "btnLow",
         "",
         "15.0",
         false,
         true,
         {0, 0, 255},
         {255, 255, 0},
         "QPushButton{background:rgb(255,0,0);}",
         "QPushButton{background:rgb(0,0,255);}"},
        {"type 2, an unknown colour becomes yellow",
         isotherm(2, 35, 15, {1, 2, 3}),
         "btnLow",
         "",
         "15.0",
         false,
         true,
         {255, 255, 0},
         {255, 255, 0},
         "QPushButton{background:rgb(255,0,0);}",
         "QPushButton{background:rgb(255,255,0);}"},
        {"type 3 checks the fifth button; limits outside the range stay",
         isotherm(3, 90, -5, {0, 255, 0}),
         "btnBothEnd",
         "90.0",
         "-5.0",
         true,
         false,
         {0, 255, 0},
         {255, 255, 0},
         "QPushButton{background:rgb(0,255,0);}",
         ""},
        {"type 4 checks the fourth button; an unknown other colour becomes yellow",
         isotherm(4, 35, 15, {128, 0, 255}, {9, 9, 9}),
         "btnMiddle",
         "35.0",
         "15.0",
         true,
         true,
         {128, 0, 255},
         {255, 255, 0},
         "QPushButton{background:rgb(128,0,255);}",
         "QPushButton{background:rgb(255,255,0);}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IsoThermEdit dialog;
        dialog.setIsoParam(c.record, 10.04f, 39.96f);
        // All five buttons are compared, so a second one left checked fails as well.
        for (const char* button : {"btnNone", "btnHigh", "btnLow", "btnMiddle", "btnBothEnd"})
            EXPECT_EQ(child(dialog, button)->isChecked(), QByteArray(button) == c.checked) << button;
        EXPECT_EQ(text(dialog, "editHighTemp"), c.high);
        EXPECT_EQ(text(dialog, "editLowTemp"), c.low);
        EXPECT_EQ(child<QLineEdit>(dialog, "editHighTemp")->isEnabled(), !c.high.isEmpty());
        EXPECT_EQ(child<QLineEdit>(dialog, "editLowTemp")->isEnabled(), !c.low.isEmpty());
        // The dialog is not shown in this test, so isVisible() would be false for every widget.
        // isHidden() tells whether the button itself was hidden.
        EXPECT_EQ(!child(dialog, "btnColor")->isHidden(), c.colourShown);
        EXPECT_EQ(!child(dialog, "btnOtherColor")->isHidden(), c.otherShown);
        if (!c.colourStyle.isEmpty()) {
            EXPECT_EQ(child(dialog, "btnColor")->styleSheet(), c.colourStyle);
        }
        if (!c.otherStyle.isEmpty()) {
            EXPECT_EQ(child(dialog, "btnOtherColor")->styleSheet(), c.otherStyle);
        }
        const IMAGE_ISO_PARAM result = dialog.getIsoParam();
        EXPECT_EQ(result.isoType, c.record.isoType);
        // Both limits must survive even when an edit is blank: the type 1 record still returns its
        // 15 although the low edit shows nothing.
        EXPECT_EQ(result.upperTemperature, c.record.upperTemperature);
        EXPECT_EQ(result.lowerTemperature, c.record.lowerTemperature);
        // The channels are widened to int so that a failure prints numbers and not characters. The
        // extra parentheses keep the preprocessor from splitting the braced lists at their commas.
        EXPECT_EQ((std::array<int, 6>{result.red, result.green, result.blue, result.secondRed, result.secondGreen,
                                      result.secondBlue}),
                  (std::array<int, 6>{c.colour.red, c.colour.green, c.colour.blue, c.other.red, c.other.green,
                                      c.other.blue}));
    }
}

TEST_F(IsothermDialogTest, TypeButtonsPutInDefaultsWhereTheLimitsDoNotServe)
{
    IsoThermEdit dialog;
    // Both stored limits are 0, outside the range of 10 to 40, so neither can serve when a type is
    // chosen.
    dialog.setIsoParam(isotherm(0, 0, 0), 10, 40);
    click(dialog, "btnHigh"); // the edit is empty: two thirds up the range
    EXPECT_EQ(dialog.getIsoParam().isoType, 1);
    EXPECT_EQ(text(dialog, "editHighTemp"), QStringLiteral("30.0"));
    EXPECT_FLOAT_EQ(dialog.getIsoParam().upperTemperature, 30.0f);
    enter(dialog, "editHighTemp", QStringLiteral("33"));
    click(dialog, "btnNone"); // keeps the texts
    EXPECT_EQ(dialog.getIsoParam().isoType, 0);
    EXPECT_EQ(text(dialog, "editHighTemp"), QStringLiteral("33"));
    EXPECT_FALSE(child<QLineEdit>(dialog, "editHighTemp")->isEnabled());
    click(dialog, "btnHigh"); // the old limit lies in the range: kept
    EXPECT_FLOAT_EQ(dialog.getIsoParam().upperTemperature, 33.0f);
    // The stored low limit is still 0, so the default of one third up the range goes in: 10 + 30 /
    // 3 = 20.0.
    click(dialog, "btnLow");
    EXPECT_EQ(text(dialog, "editLowTemp"), QStringLiteral("20.0"));
    EXPECT_EQ(dialog.getIsoParam().isoType, 2);
    EXPECT_EQ(text(dialog, "editHighTemp"), QString()) << "blank, as a loaded type 2 shows it";
    // The fourth button makes type 4, the fifth type 3.
    click(dialog, "btnMiddle");
    // The high edit was blank under type 2, so it gets the default of 30.0 again and not the 33
    // typed earlier.
    EXPECT_EQ(dialog.getIsoParam().isoType, 4);
    EXPECT_EQ(text(dialog, "editHighTemp"), QStringLiteral("30.0"));
    EXPECT_TRUE(child(dialog, "btnMiddle")->isChecked());
    click(dialog, "btnBothEnd");
    EXPECT_EQ(dialog.getIsoParam().isoType, 3);
    EXPECT_FALSE(child(dialog, "btnMiddle")->isChecked());
    EXPECT_TRUE(child(dialog, "btnBothEnd")->isChecked());
}

TEST_F(IsothermDialogTest, AOneLimitTypeLeavesTheOtherLimitBlankSoNoPairReadsOutOfOrder)
{
    IsoThermEdit dialog;
    // Type 3 uses both limits, so each can be typed while its edit is enabled.
    dialog.setIsoParam(isotherm(3, 35, 15), 10, 40);
    enter(dialog, "editHighTemp", QStringLiteral("31.7"));
    click(dialog, "btnLow");
    // 37.3 lies above the 31.7 just typed as the high limit. Type 2 accepts it because it has one
    // limit and nothing to compare it with.
    enter(dialog, "editLowTemp", QStringLiteral("37.3")); // below 37.3: one limit, no pair
    EXPECT_EQ(text(dialog, "editHighTemp"), QString());
    EXPECT_EQ(text(dialog, "editLowTemp"), QStringLiteral("37.3"));
    EXPECT_FLOAT_EQ(dialog.getIsoParam().lowerTemperature, 37.3f);
    // Going back to the high limit blanks the low edit, so 31.7 and 37.3 are not shown together as
    // a pair in the wrong order.
    click(dialog, "btnHigh");
    EXPECT_EQ(text(dialog, "editLowTemp"), QString());
    EXPECT_EQ(text(dialog, "editHighTemp"), QStringLiteral("31.7")) << "the stored high limit, in the range";
}

TEST_F(IsothermDialogTest, TypeButtonsTestTheTextForANumberButTheStoredLimitForTheRange)
{
    IsoThermEdit outside;
    // Loading does not test limits, so the 50 gets in; choosing btnHigh does, and replaces it with
    // 10 + 20 = 30.
    outside.setIsoParam(isotherm(2, 50, 15), 10, 40); // a high limit beyond the range, not tested on load
    click(outside, "btnHigh");
    EXPECT_FLOAT_EQ(outside.getIsoParam().upperTemperature, 30.0f);

    IsoThermEdit crossed;
    // Both limits lie within 10 to 40 and would pass one by one. Only their order is wrong, and
    // then both are replaced, by 30 and 20.
    crossed.setIsoParam(isotherm(4, 20, 35), 10, 40); // low above high
    click(crossed, "btnBothEnd");
    EXPECT_FLOAT_EQ(crossed.getIsoParam().upperTemperature, 30.0f);
    EXPECT_FLOAT_EQ(crossed.getIsoParam().lowerTemperature, 20.0f);

    IsoThermEdit typed;
    typed.setIsoParam(isotherm(1, 35, 15), 10, 40);
    // The stored limit is still 35 and in the range, so a test of the stored value alone would
    // keep it. The text that is not a number is what brings in the default.
    child<QLineEdit>(typed, "editHighTemp")->setText(QStringLiteral("warm")); // not finished: no check yet
    click(typed, "btnMiddle");
    EXPECT_EQ(text(typed, "editHighTemp"), QStringLiteral("30.0"));
    EXPECT_EQ(text(typed, "editLowTemp"), QStringLiteral("20.0")); // emptied by the type 1 load
}

// One entry typed into one edit. The record, the picture's range and the stored result are in
// degrees Celsius; the typed and shown texts are in the row's unit. An accepted entry keeps the
// text as typed, while a refused one is replaced by the old limit, formatted with the row's
// precision.
struct IsothermEntryCase {
    const char* name;
    int unit;
    int precision;
    IMAGE_ISO_PARAM record;
    float minimum;
    float maximum;
    const char* edit;
    QString typed;
    std::optional<float> stored; // nullopt: refused
    QString shown;               // the edit afterwards
};

TEST_F(IsothermDialogTest, ChecksEntriesByUnitRangePictureRangeAndTheOtherLimit)
{
    // Qt reads "nan" and "inf" as numbers, so they need rows apart from "abc". In Fahrenheit 3632
    // is (3632 - 32) / 1.8 = 2000 degrees, and 3633 is just beyond. In Kelvin 233.2 is -39.95
    // degrees, while 233.1 is -40.05 and below the picture. The 2000.1 row has a picture reaching
    // 3000 degrees, so what refuses it is the fixed limit and not the picture.
    const IsothermEntryCase cases[] = {
        {"rounded to one decimal, typed text kept", 0, 1, isotherm(1, 35, 15), 10, 40, "editHighTemp", "35.27", 35.3f,
         "35.27"},
        {"letters", 0, 1, isotherm(1, 35, 15), 10, 40, "editHighTemp", "abc", std::nullopt, "35.0"},
        {"nan", 0, 1, isotherm(1, 35, 15), 10, 40, "editHighTemp", "nan", std::nullopt, "35.0"},
        {"inf", 0, 1, isotherm(1, 35, 15), 10, 40, "editHighTemp", "inf", std::nullopt, "35.0"},
        {"above the picture", 0, 1, isotherm(1, 35, 15), 10, 40, "editHighTemp", "45", std::nullopt, "35.0"},
        {"below the picture", 0, 1, isotherm(1, 35, 15), 10, 40, "editHighTemp", "5", std::nullopt, "35.0"},
        {"type 1 does not consult the low limit", 0, 1, isotherm(1, 35, 20), 10, 40, "editHighTemp", "12", 12.0f, "12"},
        {"type 3: high below low", 0, 1, isotherm(3, 35, 20), 10, 40, "editHighTemp", "15", std::nullopt, "35.0"},
        {"type 4: low above high", 0, 1, isotherm(4, 35, 20), 10, 40, "editLowTemp", "36", std::nullopt, "20.0"},
        {"type 3: low between", 0, 1, isotherm(3, 35, 20), 10, 40, "editLowTemp", "25", 25.0f, "25"},
        {"beyond 2000 degrees", 0, 1, isotherm(1, 35, 15), -40, 3000, "editHighTemp", "2000.1", std::nullopt, "35.0"},
        {"Fahrenheit upper end", 2, 1, isotherm(1, 35, 15), -40, 2000, "editHighTemp", "3632", 2000.0f, "3632"},
        {"Fahrenheit beyond", 2, 1, isotherm(1, 35, 15), -40, 2000, "editHighTemp", "3633", std::nullopt, "95.0"},
        {"Kelvin below", 1, 1, isotherm(1, 35, 15), -40, 2000, "editHighTemp", "233.1", std::nullopt, "308.2"},
        {"Kelvin lower end", 1, 1, isotherm(1, 35, 15), -40, 2000, "editHighTemp", "233.2", -39.95f, "233.2"},
        {"whole numbers when restored", 0, 0, isotherm(1, 35.5f, 15), 10, 40, "editHighTemp", "x", std::nullopt, "36"},
    };
    for (const IsothermEntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the dialog is created, so that the loaded limits already appear in the row's
        // unit; TearDown puts the usual settings back.
        useTemperatureSettings(c.unit, c.precision);
        IsoThermEdit dialog;
        dialog.setIsoParam(c.record, c.minimum, c.maximum);
        enter(dialog, c.edit, c.typed);
        // QByteArray compares the characters, where two const char pointers would be compared by
        // address.
        const bool high = QByteArray(c.edit) == "editHighTemp";
        const IMAGE_ISO_PARAM result = dialog.getIsoParam();
        const float stored = high ? result.upperTemperature : result.lowerTemperature;
        const float before = high ? c.record.upperTemperature : c.record.lowerTemperature;
        // For a refused entry the expected value is the limit the record came with, so the check
        // also shows that a refusal leaves the stored limit alone.
        EXPECT_FLOAT_EQ(stored, c.stored.value_or(before));
        EXPECT_EQ(text(dialog, c.edit), c.shown);
    }
}

// A typed limit is taken to the tenth typed, a half rounded away from zero whatever binary number
// lies nearest (325.15 K was kept as 325.1, 52.35 degrees as 52.3), and the dialog opened again on
// the edited record shows it as typed.
TEST_F(IsothermDialogTest, ATypedLimitComesBackAsTyped)
{
    for (const TypedTemperature& entry : kTypedTemperatures) {
        SCOPED_TRACE(::testing::Message() << "unit " << entry.unit << " typed " << entry.typed);
        useTemperatureSettings(entry.unit, 1);
        IsoThermEdit dialog;
        // The range reaches one degree beyond -40 and 2000 at both ends, so that a typed value
        // near either is not refused because of the picture.
        dialog.setIsoParam(isotherm(1, 35, 15), -41, 2001);
        enter(dialog, "editHighTemp", QString::fromLatin1(entry.typed));
        // The tolerance is well under the smallest step that can be typed: a tenth of a degree
        // Fahrenheit is about 0.056 degrees Celsius, so a limit that lands on the neighbouring
        // tenth fails in each unit.
        EXPECT_NEAR(dialog.getIsoParam().upperTemperature, typedCelsius(entry), 0.005);
        // A second dialog is needed because the first keeps the typed text in its edit. Here the
        // text has to be made from the record, which shows whether the limit survived the
        // conversion to Celsius and back.
        IsoThermEdit again;
        again.setIsoParam(dialog.getIsoParam(), -41, 2001);
        EXPECT_EQ(text(again, "editHighTemp"), typedTenthText(entry));
    }
}

TEST_F(IsothermDialogTest, SwatchesSetTheColourOfTheirRow)
{
    // The button opens the panel, and the swatch inside it sets the colour. The two Rgb values are
    // the whole result, so a swatch that also changed the other colour would fail.
    struct Case {
        int type;
        const char* button;
        const char* panel;
        const char* swatch;
        Rgb colour;
        Rgb other;
    } cases[] = {
        {1, "btnColor", "colorPanel", "btnColor6", {255, 0, 255}, {255, 255, 0}},
        // Type 2's single band takes the colour, though its swatches sit on the low row.
        {2, "btnOtherColor", "otherColorPanel", "btnOtherColor3", {0, 255, 0}, {255, 255, 0}},
        {4, "btnOtherColor", "otherColorPanel", "btnOtherColor3", {255, 0, 0}, {0, 255, 0}},
        {4, "btnColor", "colorPanel", "btnColor9", {128, 0, 255}, {255, 255, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.swatch) + " type " + std::to_string(c.type));
        IsoThermEdit dialog;
        dialog.setIsoParam(isotherm(c.type, 35, 15), 10, 40);
        dialog.show();
        // Visibility and geometry are checked below, so the window has to be on screen and laid
        // out first.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* panel = child<QFrame>(dialog, c.panel);
        EXPECT_FALSE(panel->isVisible());
        click(dialog, c.button);
        EXPECT_TRUE(panel->isVisible());
        // The panel floats inside the dialog with all nine swatches.
        EXPECT_TRUE(dialog.rect().contains(panel->geometry()));
        // Choosing a swatch also closes the panel, with no further click.
        click(dialog, c.swatch);
        EXPECT_FALSE(panel->isVisible());
        // The same swatch btnOtherColor3 ends in different fields: for type 2 green becomes the
        // first colour and yellow stays second, for type 4 red stays first and green becomes the
        // second.
        const IMAGE_ISO_PARAM result = dialog.getIsoParam();
        EXPECT_EQ((std::array<int, 6>{result.red, result.green, result.blue, result.secondRed, result.secondGreen,
                                      result.secondBlue}),
                  (std::array<int, 6>{c.colour.red, c.colour.green, c.colour.blue, c.other.red, c.other.green,
                                      c.other.blue}));
    }
}

TEST_F(IsothermDialogTest, OnlyConfirmAcceptsAndTheCallersRecordStaysItsOwn)
{
    const IMAGE_ISO_PARAM record = isotherm(1, 35, 15);
    for (const char* button : {"btnAOEConfirm", "btnAOECancel", "btnAOEClose"}) {
        SCOPED_TRACE(button);
        IsoThermEdit dialog;
        dialog.setIsoParam(record, 10, 40);
        // Changes the type from 1 to 2, so that the edited state differs from the caller's record
        // when the dialog closes.
        click(dialog, "btnLow");
        dialog.hide(); // the answerer answers dialogs as they show
        // Set up before exec(), which does not return until the dialog is closed, so the click has
        // to be arranged in advance.
        DialogAnswerer answerer;
        answerer.clickButton(QString::fromLatin1(button));
        EXPECT_EQ(dialog.exec(), QByteArray(button) == "btnAOEConfirm" ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_TRUE(answerer.errors().isEmpty());
        // value(0) gives an empty entry when no dialog was seen, so the check fails with a message
        // where at(0) would abort.
        EXPECT_EQ(answerer.seen().value(0).text(QStringLiteral("labelAOETitle")),
                  QStringLiteral("IMAGE_ANALYSE_TEMPER_LINE"));
        EXPECT_EQ(record, isotherm(1, 35, 15));
        // getIsoParam() returns the edited type 2 after cancel and close as well. A caller must
        // look at the result of exec() before taking the record over.
        EXPECT_EQ(dialog.getIsoParam().isoType, 2);
    }
}

} // namespace
