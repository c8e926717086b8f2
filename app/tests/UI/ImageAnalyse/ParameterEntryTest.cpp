/*
 * Checks how the single and the batch object editor turn typed temperatures and distances into
 * stored whole tenths, and what they do with text they refuse. Each case sets the display units
 * and precision, builds an editor holding known starting values, types into one field, and then
 * compares the record and the field's text. An accepted entry changes the record and leaves the
 * text as typed. A refused one leaves the record alone and puts the old value back in the current
 * unit and precision. The same tables run against both editors.
 */
#include "UI/ImageAnalyse/IAnalyseObjectBatchEdit.h"
#include "UI/ImageAnalyse/IAnalyseObjectEdit.h"

#include "AnalyseTestRecords.h"
#include "AppTestSupport.h"
#include "ImageAnalyseTestSupport.h"
#include "TypedTemperatures.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <tuple>

using calorix::apptest::child;
using calorix::apptest::DisplaySettings;
using calorix::apptest::typeAndFinish;

namespace {

enum class Editor { Single, Batch };

// One typed text and what it leaves: the stored tenths, or (refused) the old value and the text
// the edit gets back.
struct EntryCase {
    // The meaning depends on the suite: 0, 1, 2 are Celsius, Kelvin, Fahrenheit for temperatures
    // and metres, inches, yards for distances.
    int unit;
    int precision;
    const char* typed;
    bool isAccepted;
    // Read only for accepted entries; refused cases carry a 0 that is never compared.
    int storedTenths;
    // For an accepted entry this is the typed text itself: "35.27" stays in the field although 353
    // is stored.
    const char* shownAfterwards;
};

// Kept in the same namespace as EntryCase, because GoogleTest finds it by argument-dependent
// lookup when it prints a parameter.
void PrintTo(const EntryCase& entry, std::ostream* out)
{
    *out << "unit " << entry.unit << ", precision " << entry.precision << ", typed \"" << entry.typed << '"';
}

void PrintTo(Editor editor, std::ostream* out)
{
    *out << (editor == Editor::Single ? "single editor" : "batch editor");
}

// The reflected temperature starts at 25.0 degrees Celsius (stored 250); at 25.5 (255) for the
// whole-number precision, to show its rounding half away from zero. The distance starts at 2.0 m.
// The single editor loads them; in the batch editor, which starts at 0, the user types them first.
struct Start {
    int reflectedTenths;
    const char* typedReflected;
    int distanceTenths;
    const char* typedDistance;
};

Start startFor(int tempUnit, int distanceUnit, int precision)
{
    Start start{precision == 0 ? 255 : 250, "25", 20, "2"};
    if (tempUnit == 0 && precision == 0)
        start.typedReflected = "25.5";
    else if (tempUnit == 1)
        start.typedReflected = precision == 0 ? "298.7" : "298.2";
    else if (tempUnit == 2)
        start.typedReflected = "77";
    if (distanceUnit == 1)
        start.typedDistance = "78.8";
    else if (distanceUnit == 2)
        start.typedDistance = "2.2";
    return start;
}

// One of the two editors with the starting values in place.
class EditorUnderTest {
public:
    EditorUnderTest(Editor editor, int tempUnit, int distanceUnit, int precision)
    {
        // Must come before either editor is built, since the widgets read unit and precision at
        // construction.
        DisplaySettings::set(tempUnit, distanceUnit, precision);
        const Start start = startFor(tempUnit, distanceUnit, precision);
        if (editor == Editor::Single) {
            auto single = std::make_unique<IAnalyseObjectEdit>();
            Analyser_T record = analyserRecord(QStringLiteral("R1"), 2);
            record.reflectedTenths = start.reflectedTenths;
            record.distanceDecimetres = start.distanceTenths;
            single->setAnalyser(record);
            m_single = std::move(single);
            // Exactly one of the two pointers is ever set, and edit() and record() pick the editor
            // by testing m_single.
            return;
        }
        // Has to be created before the next lines, as edit() falls through to m_batch when there
        // is no single editor.
        m_batch = std::make_unique<IAnalyseObjectBatchEdit>();
        typeAndFinish(edit("editAOEReflex"), QString::fromLatin1(start.typedReflected));
        typeAndFinish(edit("editAOEDistance"), QString::fromLatin1(start.typedDistance));
        // The batch start values pass through the very conversion under test, so they are
        // confirmed here before a test relies on them.
        EXPECT_EQ(record().reflectedTenths, start.reflectedTenths);
        EXPECT_EQ(record().distanceDecimetres, start.distanceTenths);
    }

    QLineEdit* edit(const char* name) const
    {
        return m_single ? child<QLineEdit>(*m_single, name) : child<QLineEdit>(*m_batch, name);
    }
    Analyser_T record() const { return m_single ? m_single->getAnalyser() : m_batch->getAnalyser(); }

private:
    std::unique_ptr<IAnalyseObjectEdit> m_single;
    std::unique_ptr<IAnalyseObjectBatchEdit> m_batch;
};

class TemperatureEntryTest : public testing::TestWithParam<std::tuple<Editor, EntryCase>> {};

TEST_P(TemperatureEntryTest, StoresTenthsOfCelsiusOrRestoresTheStoredValue)
{
    const auto& [editor, entry] = GetParam();
    EditorUnderTest dialog(editor, entry.unit, 0, entry.precision);
    // Taken after construction, so a refused entry is compared with the starting value really in
    // place.
    const int before = dialog.record().reflectedTenths;
    QLineEdit* edit = dialog.edit("editAOEReflex");

    typeAndFinish(edit, QString::fromUtf8(entry.typed));

    EXPECT_EQ(dialog.record().reflectedTenths, entry.isAccepted ? entry.storedTenths : before);
    EXPECT_EQ(edit->text(), QString::fromUtf8(entry.shownAfterwards));
}

// Combine pairs each entry with both editors. Typed text is rounded to a tenth first and the
// Celsius result then truncated: 35.27 becomes 35.3 and 353, while 233.2 K is -39.95 degrees and
// becomes -399. 233.14 K rounds to 233.1, which is -40.05 degrees and below the limit. Refused
// Kelvin entries restore 25.0 as 298.15, shown as 298.2, and without decimals 25.5 as 298.65,
// shown as 299.
INSTANTIATE_TEST_SUITE_P(
    Units, TemperatureEntryTest,
    testing::Combine(testing::Values(Editor::Single, Editor::Batch),
                     testing::Values(
                         // Celsius.
                         EntryCase{0, 1, "35.27", true, 353, "35.27"}, EntryCase{0, 1, "2000", true, 20000, "2000"},
                         EntryCase{0, 1, "-40", true, -400, "-40"}, EntryCase{0, 1, "2000.05", false, 0, "25.0"},
                         EntryCase{0, 1, "-40.1", false, 0, "25.0"}, EntryCase{0, 1, "nan", false, 0, "25.0"},
                         EntryCase{0, 1, "", false, 0, "25.0"}, EntryCase{0, 1, "warm", false, 0, "25.0"},
                         EntryCase{0, 1, "1e30", false, 0, "25.0"}, EntryCase{0, 1, "-inf", false, 0, "25.0"},
                         // Whole numbers: decimals are still taken to one place; a restore rounds half away from zero.
                         EntryCase{0, 0, "35.27", true, 353, "35.27"}, EntryCase{0, 0, "abc", false, 0, "26"},
                         // Fahrenheit.
                         EntryCase{2, 1, "98.6", true, 370, "98.6"}, EntryCase{2, 1, "212", true, 1000, "212"},
                         EntryCase{2, 1, "3632", true, 20000, "3632"}, EntryCase{2, 1, "-40", true, -400, "-40"},
                         EntryCase{2, 1, "3632.1", false, 0, "77.0"}, EntryCase{2, 1, "-40.1", false, 0, "77.0"},
                         // Kelvin: a typed half is a half (373.15 is 373.2 K, 233.15 is 233.2 K).
                         EntryCase{1, 1, "233.2", true, -399, "233.2"}, EntryCase{1, 1, "373.15", true, 1000, "373.15"},
                         EntryCase{1, 1, "2273.2", true, 20000, "2273.2"},
                         EntryCase{1, 1, "233.15", true, -399, "233.15"}, EntryCase{1, 1, "233.14", false, 0, "298.2"},
                         EntryCase{1, 1, "2273.3", false, 0, "298.2"}, EntryCase{1, 0, "0", false, 0, "299"})));

// Every typed temperature of the shared table is taken to the tenth typed, a half rounded away from
// zero whatever binary number lies nearest, and stored in tenths of a degree Celsius, truncated.
TEST(TypedTemperatureEntry, IsTakenToTheTenthTypedInEveryUnit)
{
    for (const Editor editor : {Editor::Single, Editor::Batch}) {
        for (const calorix::apptest::TypedTemperature& entry : calorix::apptest::kTypedTemperatures) {
            SCOPED_TRACE(::testing::Message()
                         << testing::PrintToString(editor) << ", unit " << entry.unit << ", typed " << entry.typed);
            EditorUnderTest dialog(editor, entry.unit, 0, 1);
            typeAndFinish(dialog.edit("editAOEReflex"), QString::fromLatin1(entry.typed));
            const int stored = dialog.record().reflectedTenths;
            // Truncation may drop any fraction of a tenth, so the stored number has to be less
            // than one whole tenth from the exact one; -399 against -399.5 passes, a neighbouring
            // tenth does not.
            EXPECT_LT(std::abs(stored - calorix::apptest::typedCelsius(entry) * 10.0), 1.0) << stored;
        }
    }
    // The tests after this one read the settings too.
    DisplaySettings::set(0, 0, 1);
}

class DistanceEntryTest : public testing::TestWithParam<std::tuple<Editor, EntryCase>> {};

TEST_P(DistanceEntryTest, StoresTenthsOfAMetreOrRestoresTheStoredValue)
{
    const auto& [editor, entry] = GetParam();
    // Here the entry's unit goes into the distance argument and the temperature stays in Celsius,
    // the reverse of the temperature test.
    EditorUnderTest dialog(editor, 0, entry.unit, entry.precision);
    const int before = dialog.record().distanceDecimetres;
    QLineEdit* edit = dialog.edit("editAOEDistance");

    typeAndFinish(edit, QString::fromUtf8(entry.typed));

    EXPECT_EQ(dialog.record().distanceDecimetres, entry.isAccepted ? entry.storedTenths : before);
    EXPECT_EQ(edit->text(), QString::fromUtf8(entry.shownAfterwards));
}

// Stored decimetres are truncated: 3937 inches are 99.9998 m and give 999, and 1 yard is 0.9144 m
// and gives 9. The upper ends agree with 100 m rounded to a tenth in each unit, 3937.0 inches and
// 109.4 yards, so 109.4 is taken although it is slightly more than 100 m. A restored 2.0 m reads
// 78.7 or 79 inches.
INSTANTIATE_TEST_SUITE_P(
    Units, DistanceEntryTest,
    testing::Combine(testing::Values(Editor::Single, Editor::Batch),
                     testing::Values(
                         // Metres.
                         EntryCase{0, 1, "0", true, 0, "0"}, EntryCase{0, 1, "100", true, 1000, "100"},
                         EntryCase{0, 1, "100.1", false, 0, "2.0"}, EntryCase{0, 1, "-1", false, 0, "2.0"},
                         EntryCase{0, 1, "", false, 0, "2.0"}, EntryCase{0, 1, "far", false, 0, "2.0"},
                         EntryCase{0, 1, "nan", false, 0, "2.0"}, EntryCase{0, 0, "-1", false, 0, "2"},
                         // Inches: the placeholder's 3937.1 is refused.
                         EntryCase{1, 1, "100", true, 25, "100"}, EntryCase{1, 1, "3937", true, 999, "3937"},
                         EntryCase{1, 1, "3937.1", false, 0, "78.7"}, EntryCase{1, 0, "3937.1", false, 0, "79"},
                         // Yards.
                         EntryCase{2, 1, "1", true, 9, "1"}, EntryCase{2, 1, "109.4", true, 1000, "109.4"},
                         EntryCase{2, 1, "109.5", false, 0, "2.2"})));

} // namespace
