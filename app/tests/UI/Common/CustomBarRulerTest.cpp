/*
 * Tests the temperature scale beside the picture: its two edit fields, the range behind them and
 * the colour bar it paints. The range is kept in degrees Celsius, while the fields show it in the
 * current unit and precision, which reach the ruler as signals of the shared GlobalAttribute
 * object. In automatic mapping setMappingValue fills the fields; in manual mapping finished edits
 * are checked, stored and announced through sglUpdateManualMapping. Units are numbered 0 for
 * Celsius, 1 for Kelvin and 2 for Fahrenheit.
 */
#include "UI/Common/CustomBarRuler.h"

#include "AppTestSupport.h"
#include "Common/GlobalAttribute.h"
#include "PanelsTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <limits>

using panelstest::PanelTest;

namespace {

// Holds one ruler at a time, which manual() replaces. The field helpers look the widget up on each
// call, so they follow the current ruler; a pointer kept from before manual() would point into the
// destroyed one. Some tests make their own local ruler instead.
class CustomBarRulerTest : public PanelTest {
protected:
    QLineEdit* field(const char* name) { return ruler->findChild<QLineEdit*>(QLatin1String(name)); }
    QLineEdit* high() { return field("editHighTemper"); }
    QLineEdit* low() { return field("editLowTemper"); }
    // Types into one field and leaves it, as the user does.
    void type(QLineEdit* edit, const QString& text)
    {
        // Setting the text in code does not make QLineEdit emit editingFinished, so the signal
        // that normally follows Return or a loss of focus is emitted by hand.
        edit->setText(text);
        emit edit->editingFinished();
    }
    // Starts over with a new ruler, whose range is 0 to 100 degrees Celsius. The ruler has to
    // exist before the unit is sent, because it learns the unit from the signal.
    void manual(int unit)
    {
        ruler = std::make_unique<CustomBarRuler>();
        emit GlobalAttribute::instance()->sglUpdateTempUnit(unit);
        ruler->setAutoMapping(false);
    }

    std::unique_ptr<CustomBarRuler> ruler;
};

// Each end the user changed is judged on its own, against the other end: a refused one shows the
// stored value again, and the range stored goes out.
TEST_F(CustomBarRulerTest, EveryFinishedManualEditAnnouncesTheStoredRange)
{
    // An end that is refused falls back to the new ruler's 0 or 100. In Kelvin, 233.1 is -40.05
    // degrees, below the limit of -40, so the low end stays 0 and shows 273.15 rounded to 273.2;
    // 233.2 is -39.95 and passes. Equal ends are refused as well: with 50 and 50 the low end is
    // taken first, against the stored 100, and the high end then fails against 50.
    const struct {
        int unit;
        const char* lowText;
        const char* highText;
        float low;
        float high;
        const char* lowShown;
        const char* highShown;
    } cases[] = {
        {0, "-40", "2000", -40.0f, 2000.0f, "-40.0", "2000.0"},
        {0, "-40.1", "2000", 0.0f, 2000.0f, "0.0", "2000.0"},
        {0, "-40", "2000.1", -40.0f, 100.0f, "-40.0", "100.0"},
        {0, "50", "50", 50.0f, 100.0f, "50.0", "100.0"},
        {0, "12.34", "80", 12.3f, 80.0f, "12.3", "80.0"},
        {0, "nan", "80", 0.0f, 80.0f, "0.0", "80.0"},
        {0, "", "80", 0.0f, 80.0f, "0.0", "80.0"},
        {0, "150", "120", 0.0f, 120.0f, "0.0", "120.0"},
        {1, "233.1", "300", 0.0f, 26.85f, "273.2", "300.0"},
        {1, "233.2", "300", -39.95f, 26.85f, "233.2", "300.0"},
        {1, "-10", "300", 0.0f, 26.85f, "273.2", "300.0"},
        {2, "-40", "3632", -40.0f, 2000.0f, "-40.0", "3632.0"},
        {2, "-40", "3632.1", -40.0f, 100.0f, "-40.0", "212.0"},
    };
    for (const auto& c : cases) {
        manual(c.unit);
        QSignalSpy announced(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
        // Only the text is changed here, without a finished edit. The one editingFinished of the
        // high field then has to deal with both fields, which is why exactly one announcement is
        // expected.
        low()->setText(QString::fromLatin1(c.lowText));
        type(high(), QString::fromLatin1(c.highText));
        ASSERT_EQ(announced.count(), 1) << c.lowText << " " << c.highText;
        EXPECT_FLOAT_EQ(announced.at(0).at(0).toFloat(), c.low) << c.unit << " " << c.lowText;
        EXPECT_FLOAT_EQ(announced.at(0).at(1).toFloat(), c.high) << c.unit << " " << c.highText;
        EXPECT_EQ(low()->text(), QString::fromLatin1(c.lowShown)) << c.unit << " " << c.lowText;
        EXPECT_EQ(high()->text(), QString::fromLatin1(c.highShown)) << c.unit << " " << c.highText;
    }
}

// A video whose frames have no temperatures gives the libraries' "no value" (-1000.0) as its range:
// the scale shows none, in every unit, and keeps no number of it.
TEST_F(CustomBarRulerTest, ARangeThatIsNoTemperatureLeavesTheFieldsEmpty)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The last row has one plausible end, but -273.2 lies below absolute zero at -273.15, and one
    // such end is enough to make the whole range count as none.
    const struct {
        float low;
        float high;
    } nothing[] = {{-1000.0f, -1000.0f}, {-1000000.0f, -1000000.0f}, {nan, nan}, {-273.2f, 20.0f}};
    for (const int unit : {0, 1, 2}) {
        manual(unit);
        // manual() leaves the ruler in manual mapping, where setMappingValue is ignored, so it has
        // to be switched back first.
        ruler->setAutoMapping(true);
        for (const auto& range : nothing) {
            SCOPED_TRACE(testing::Message() << "unit " << unit << " range " << range.low << " .. " << range.high);
            // A real range goes in first each time, so that the empty field afterwards shows that
            // the old numbers were removed and not merely never written.
            ruler->setMappingValue(20.0f, 35.5f);
            ruler->setMappingValue(range.low, range.high);
            EXPECT_TRUE(low()->text().isEmpty()) << low()->text().toStdString();
            float lowT = 0.0f;
            float highT = 0.0f;
            EXPECT_FALSE(ruler->mappingRange(&lowT, &highT));
            // Sending the unit makes the ruler rewrite its fields, even when the unit is the same.
            // With no range stored there must be nothing to convert and write.
            emit GlobalAttribute::instance()->sglUpdateTempUnit(unit);
            EXPECT_TRUE(low()->text().isEmpty()) << "a unit change writes no number for none";
        }
        ruler->setMappingValue(-1000.0f, -1000.0f);
        EXPECT_TRUE(high()->text().isEmpty());
        // Having had no range must not stick: the next real one, here the two limits themselves,
        // is taken and read back in degrees Celsius.
        ruler->setMappingValue(-40.0f, 2000.0f);
        float lowT = 0.0f;
        float highT = 0.0f;
        ASSERT_TRUE(ruler->mappingRange(&lowT, &highT));
        EXPECT_FLOAT_EQ(lowT, -40.0f);
        EXPECT_FLOAT_EQ(highT, 2000.0f);
    }
}

// Manual mapping after a picture without a range: both fields are empty, and the user types the two
// ends in either order; the range goes out once both hold values.
TEST_F(CustomBarRulerTest, AManualRangeIsTypedEndByEndAfterARangeOfNone)
{
    // The last two numbers are the typed ends in degrees Celsius: 100 degrees Fahrenheit is 68 /
    // 1.8 = 37.7778, and 273.2 K is 0.05.
    const struct {
        int unit;
        bool highFirst;
        const char* lowText;
        const char* highText;
        float low;
        float high;
    } cases[] = {
        {0, true, "-10", "40", -10.0f, 40.0f},          // high first
        {0, false, "-10", "40", -10.0f, 40.0f},         // low first
        {0, false, "1500", "1999.5", 1500.0f, 1999.5f}, // near the top
        {2, true, "32", "100", 0.0f, 37.7778f},         // Fahrenheit
        {1, false, "273.2", "300", 0.05f, 26.85f},      // Kelvin
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << (c.highFirst ? " high first" : " low first"));
        manual(c.unit);
        // A range of none can only be set in automatic mapping, so the ruler goes there and back
        // to reach manual mapping with two empty fields.
        ruler->setAutoMapping(true);
        ruler->setMappingValue(-1000.0f, -1000.0f);
        ruler->setAutoMapping(false);
        QSignalSpy announced(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
        QLineEdit* first = c.highFirst ? high() : low();
        QLineEdit* second = c.highFirst ? low() : high();
        type(first, QString::fromLatin1(c.highFirst ? c.highText : c.lowText));
        EXPECT_EQ(announced.count(), 0) << "half a range";
        // Compared as numbers because the ruler rewrites the text in its own format: a typed "-10"
        // may come back as "-10.0".
        EXPECT_EQ(first->text().toFloat(), QString::fromLatin1(c.highFirst ? c.highText : c.lowText).toFloat())
            << "the typed end stays";
        EXPECT_TRUE(second->text().isEmpty());
        type(second, QString::fromLatin1(c.highFirst ? c.lowText : c.highText));
        ASSERT_EQ(announced.count(), 1);
        EXPECT_NEAR(announced.at(0).at(0).toFloat(), c.low, 1e-3);
        EXPECT_NEAR(announced.at(0).at(1).toFloat(), c.high, 1e-3);
        float lowT = 0.0f;
        float highT = 0.0f;
        ASSERT_TRUE(ruler->mappingRange(&lowT, &highT));
        EXPECT_NEAR(lowT, c.low, 1e-3);
    }

    // An end on the wrong side of the one typed first is refused and stays empty.
    manual(0);
    ruler->setAutoMapping(true);
    ruler->setMappingValue(-1000.0f, -1000.0f);
    ruler->setAutoMapping(false);
    QSignalSpy announced(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
    type(high(), "40");
    // 45 lies above the high end of 40 and is refused. There is no stored low end to put back, so
    // the field becomes empty and nothing is announced. The 5 typed next completes the range,
    // which shows that the 40 was kept meanwhile.
    type(low(), "45");
    EXPECT_TRUE(low()->text().isEmpty());
    EXPECT_EQ(announced.count(), 0);
    type(low(), "5");
    ASSERT_EQ(announced.count(), 1);
    EXPECT_FLOAT_EQ(announced.at(0).at(0).toFloat(), 5.0f);
}

// In the program's look each field shows a whole value of the ends the video sources report (-40 and
// 2000 degrees) in every unit: the minus sign of a negative one included.
// A typed end reads back as typed in every unit and precision: the field shows it rounded half
// away from zero as every displayed value is (325.15 K keeps 325.2, as 298.65 K shows 298.7; 78.5
// degrees Fahrenheit shows 79 in whole numbers), it stays so when the unit changes and comes back,
// and the range goes out as the typed tenth in degrees Celsius.
TEST_F(CustomBarRulerTest, ATypedEndReadsBackAsTypedInEveryUnitAndPrecision)
{
    // The typed value is first rounded to a tenth, and the whole number is made from that tenth:
    // 77.45 becomes 77.5 and then 78, where rounding it directly would give 77. The Celsius column
    // also starts from the tenth, so 325.15 K goes out as 325.2 - 273.15 = 52.05. The top of the
    // range in Kelvin is 2273.15, shown as 2273.2; typing it is accepted and goes out as 2000.05.
    const struct {
        int unit;
        const char* typed;
        const char* shownInTenths;
        const char* shownWhole;
        double celsius;
    } cases[] = {
        {1, "325.15", "325.2", "325", 52.05},      {1, "298.65", "298.7", "299", 25.55},
        {1, "298.5", "298.5", "299", 25.35},       {1, "233.25", "233.3", "233", -39.85},
        {1, "2273.15", "2273.2", "2273", 2000.05}, {1, "300", "300.0", "300", 26.85},
        {0, "25.05", "25.1", "25", 25.1},          {0, "-12.35", "-12.4", "-12", -12.4},
        {0, "12.5", "12.5", "13", 12.5},           {0, "1999.95", "2000.0", "2000", 2000.0},
        {0, "-39.95", "-40.0", "-40", -40.0},      {2, "77.45", "77.5", "78", 25.2778},
        {2, "78.5", "78.5", "79", 25.8333},        {2, "100.3", "100.3", "100", 37.9444},
        {2, "-39.95", "-40.0", "-40", -40.0},      {2, "3631.95", "3632.0", "3632", 2000.0},
        {2, "0.05", "0.1", "0", -17.7222},
    };
    for (const auto& c : cases) {
        for (const int precision : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "unit " << c.unit << " precision " << precision << " typed " << c.typed);
            manual(c.unit);
            emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(precision);
            // The other end at the unit's far end first, so that the typed value fits beside it.
            const char* const lowest[] = {"-40", "233.2", "-40"};
            const char* const highest[] = {"2000", "2273.2", "3632"};
            // Decides which field the value belongs in, by a threshold between the small and the
            // large values of the table. 2273.15 K is above 1000 and is typed as the high end
            // beside 233.2; 325.15 K is the low end beside 2273.2.
            const bool isLow = QString::fromLatin1(c.typed).toDouble() < (c.unit == 1 ? 1000.0 : 500.0);
            type(isLow ? high() : low(), QString::fromLatin1(isLow ? highest[c.unit] : lowest[c.unit]));
            QLineEdit* edit = isLow ? low() : high();
            // Made after the other end was typed, so that its announcement is not counted and the
            // one expected below belongs to the value under test.
            QSignalSpy announced(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
            type(edit, QString::fromLatin1(c.typed));
            const QString shown = QString::fromLatin1(precision == 1 ? c.shownInTenths : c.shownWhole);
            EXPECT_EQ(edit->text(), shown);
            ASSERT_EQ(announced.count(), 1);
            EXPECT_NEAR(announced.at(0).at(isLow ? 0 : 1).toFloat(), c.celsius, 1e-3);
            // Goes to the next unit, from 2 round to 0, and back. Both steps rewrite the field
            // from the stored range. In whole numbers 78.5 shows as 79 and must do so again, which
            // works only if the stored value is kept apart from the rounded text.
            emit GlobalAttribute::instance()->sglUpdateTempUnit((c.unit + 1) % 3);
            emit GlobalAttribute::instance()->sglUpdateTempUnit(c.unit);
            EXPECT_EQ(edit->text(), shown) << "after a unit change and back";
        }
    }
}

TEST_F(CustomBarRulerTest, TheWidestValuesOfEveryUnitShowWhole)
{
    calorix::apptest::ProgramLookInEnglish look;
    for (const int unit : {0, 1, 2}) {
        manual(unit);
        ruler->setAutoMapping(true);
        // The width is what the test depends on: the texts have to fit the fields of a ruler 90
        // pixels wide. Showing it and processing the events lets the layout settle before the
        // fields are measured.
        ruler->resize(90, 400);
        ruler->show();
        QCoreApplication::processEvents();
        for (const float value : {-40.0f, 2000.0f, -40.05f, 1999.95f}) {
            // Both ends get the same value, which automatic mapping takes although a typed pair of
            // equal ends is refused. Only the low field is measured.
            ruler->setMappingValue(value, value);
            QLineEdit* edit = low();
            const QString text = edit->text();
            SCOPED_TRACE(text.toStdString());
            ASSERT_FALSE(text.isEmpty());
            // The room QLineEdit paints its text in: its contents less two pixels at each side.
            QStyleOptionFrame option;
            // The style option is put together by hand because QLineEdit's own initStyleOption is
            // protected. A line width of 0 describes a field without a frame.
            option.initFrom(edit);
            option.rect = edit->rect();
            option.lineWidth = 0;
            const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            const QMargins margins = edit->textMargins();
            const int room = contents.width() - margins.left() - margins.right() - 2 * 2;
            // The text is measured with the field's own font. If it were wider than the room, part
            // of it, such as the minus sign or the last digit, would be out of sight.
            EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(text), room) << "unit " << unit;
        }
    }
}

TEST_F(CustomBarRulerTest, PrecisionShowsAtTheNextRewriteAndGettersReadTheFields)
{
    manual(0);
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0);
    EXPECT_EQ(high()->text(), "100.0") << "no rewrite on a precision change";
    QSignalSpy announced(ruler.get(), &CustomBarRuler::sglUpdateManualMapping);
    // The field shows 12 but 12.3 is stored and announced, so the precision affects the display
    // alone. The finished edit rewrites both fields, which is when the high one changes from 100.0
    // to 100.
    type(low(), "12.34");
    EXPECT_EQ(low()->text(), "12");
    EXPECT_EQ(high()->text(), "100");
    EXPECT_FLOAT_EQ(announced.at(0).at(0).toFloat(), 12.3f);

    // An emptied field is refilled with the stored value and the stored range goes out again.
    type(high(), "");
    ASSERT_EQ(announced.count(), 2);
    EXPECT_EQ(high()->text(), "100");
    EXPECT_FLOAT_EQ(announced.at(1).at(1).toFloat(), 100.0f);

    // No edit is finished here, so the stored high end is still 100, yet the getter returns the
    // 451.5 in the field. Text that is no finite number reads as 0. For the same reason the low
    // getter gives the displayed 12 and not the stored 12.3.
    high()->setText("451.5");
    EXPECT_FLOAT_EQ(ruler->getHighTemperValue(), 451.5f);
    high()->setText("inf");
    EXPECT_FLOAT_EQ(ruler->getHighTemperValue(), 0.0f);
    EXPECT_FLOAT_EQ(ruler->getLowTemperValue(), 12.0f);
}

TEST_F(CustomBarRulerTest, AutomaticMappingFollowsTheSliderAndIgnoresEdits)
{
    // A new ruler starts in automatic mapping, so this test does without manual().
    CustomBarRuler automatic;
    EXPECT_TRUE(automatic.findChild<QLineEdit*>("editHighTemper")->isReadOnly());
    QSignalSpy announced(&automatic, &CustomBarRuler::sglUpdateManualMapping);
    automatic.setMappingValue(20.0f, 35.5f);
    EXPECT_EQ(automatic.findChild<QLineEdit*>("editHighTemper")->text(), "35.5");
    EXPECT_EQ(automatic.findChild<QLineEdit*>("editLowTemper")->text(), "20.0");
    // The field is read-only, but the signal can still arrive, for instance when it loses the
    // focus. It must not announce a manual range.
    emit automatic.findChild<QLineEdit*>("editLowTemper")->editingFinished();
    EXPECT_EQ(announced.count(), 0);

    automatic.setAutoMapping(false);
    EXPECT_FALSE(automatic.findChild<QLineEdit*>("editHighTemper")->isReadOnly());
    automatic.setMappingValue(1.0f, 2.0f);
    EXPECT_EQ(automatic.findChild<QLineEdit*>("editHighTemper")->text(), "35.5") << "manual mapping keeps its values";

    automatic.setEditEnabled(false);
    automatic.setEditEnabled(true);
    EXPECT_FALSE(automatic.findChild<QLineEdit*>("editHighTemper")->isEnabled());
}

TEST_F(CustomBarRulerTest, AUnitChangeRewritesTheFields)
{
    // This local ruler hides the fixture's member of the same name, which stays empty in this
    // test. Its starting range of 0 to 100 degrees gives the 32.0 and 212.0 below.
    CustomBarRuler ruler;
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    EXPECT_EQ(ruler.findChild<QLineEdit*>("editLowTemper")->text(), "32.0");
    EXPECT_EQ(ruler.findChild<QLineEdit*>("editHighTemper")->text(), "212.0");
    EXPECT_EQ(ruler.findChild<QLabel*>("labelHighTemper")->text(), "PUBLIC_TEMP_UNIT_FAHRENHEIT");
    // The precision alone rewrites nothing; sending the unit again, although it is the same,
    // brings the field from 212.0 to 212.
    emit GlobalAttribute::instance()->sglUpdatePrecisionUnit(0);
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    EXPECT_EQ(ruler.findChild<QLineEdit*>("editHighTemper")->text(), "212");
}

TEST_F(CustomBarRulerTest, TheSquaresContinueTheBarsEnds)
{
    CustomBarRuler ruler;
    ruler.resize(90, 400);
    // The sample points lie 30 pixels from the top and the bottom, inside the squares at the bar's
    // ends. They are taken from the real height, in case the ruler does not accept the 400 asked
    // for.
    const int h = ruler.height();
    QImage plain = ruler.grab().toImage();
    EXPECT_EQ(plain.pixelColor(80, 30), QColor(255, 254, 199)) << "default gradient's top";
    EXPECT_EQ(plain.pixelColor(80, h - 30), QColor(5, 0, 35));

    // A bar whose colour tells the row: pure red at row 0, pure blue at row 255 and an even mix
    // between them, so a sampled pixel shows which part of the image was painted there.
    QImage bar(20, 256, QImage::Format_RGB888);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 20; ++x)
            bar.setPixelColor(x, y, QColor(255 - y, 0, y));
    }
    // The first colour belongs to the lower square and the second to the upper one, matching the
    // bar's last and first rows. Swapped, the squares would no longer continue the bar.
    ruler.setPaletteImage(bar, QColor(0, 0, 255), QColor(255, 0, 0));
    const QImage shown = ruler.grab().toImage();
    EXPECT_EQ(shown.pixelColor(80, 30), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(80, h - 30), QColor(0, 0, 255));
    const QColor middle = shown.pixelColor(80, h / 2);
    // Halfway down, the image is at about row 128, where red is 127 and blue 128. The tolerance of
    // 8 allows for the scaling of 256 rows to the painted height.
    EXPECT_NEAR(middle.red(), 128, 8);
    EXPECT_NEAR(middle.blue(), 128, 8);
}

} // namespace
