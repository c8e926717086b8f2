/*
 * Checks the file library's series G conversion against the engine's class of the same name and
 * against values rebuilt from the engine's blend table. The tests take a parameter block from
 * windowBlock, pass it with one shared curve through loaded, and compare the conversions of the
 * resulting families in both directions. Compared blocks mostly differ in a few words, so an equal
 * or unequal result can be traced to those words.
 */
#include "FileSeriesGMeasure.h"

#include "calorix/thermo/SeriesGMeasure.h"
#include "calorix/thermo/TableSearch.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace calorix::fileanalysis {
namespace {

using WordChanges = std::vector<std::pair<int, int32_t>>;

// Entries are tenths of a degree and rise by one per index: entry 0 is -400, entry 1500 is 1100,
// entry 2999 is 2599. Static storage keeps the pointer given to setCurve valid for the whole run,
// whether or not a family copies the values.
const std::vector<int16_t>& linearCurve()
{
    static const std::vector<int16_t> curve = [] {
        std::vector<int16_t> values(3000);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = static_cast<int16_t>(-400 + static_cast<int>(i));
        return values;
    }();
    return curve;
}

// A window-family block: one raw step per curve entry (rising raw values, falling indices, from
// index 1500 = 110.0 degrees at raw 0), no window (type 3), transmission unset,
// a distance model that warms a 2 m target by a few degrees, stored distance 2 m.
thermo::MeasureParamBlock windowBlock(const WordChanges& changes = {})
{
    thermo::MeasureParamBlock block = thermo::MeasureParamBlock::withDefaults();
    block.words[BlockWord::Width] = 4;
    block.words[BlockWord::Height] = 3;
    // Tenths of a metre: 20 / 10 is the 2.0f that the round-trip tests pass to the forward
    // conversion.
    block.words[BlockWord::Distance] = 20;
    block.words[BlockWord::Reflected] = 200;
    block.words[BlockWord::Ambient] = 250;
    block.words[BlockWord::CurveStartValue] = 1100; // between entries 1499 and 1501: start index 1500
    block.words[BlockWord::GainCoefficient] = -100;
    block.words[BlockWord::DistanceCoefficient1] = 100;    // q = 1e-7
    block.words[BlockWord::DistanceCoefficient2] = 100000; // l = 0.1 d + 10
    block.words[BlockWord::DistanceCoefficient3] = 10000000;
    block.words[BlockWord::DistanceCoefficient4] = -500; // c = -0.5 d
    block.words[BlockWord::OffsetSquareTerm] = 500;      // window slope 0.05
    block.words[BlockWord::OffsetConstantTerm] = 2000;   // window constant 0.2
    block.words[BlockWord::OffsetLinearTerm] = 230;
    block.words[BlockWord::MeasureRange] = 3;
    block.words[BlockWord::OpticalTransmittance] = -1;
    // Applied last, so a change overrides the setup above. The keys are plain word numbers, and a
    // number given twice ends with its later value.
    for (const auto& [word, value] : changes)
        block.words[word] = value;
    return block;
}

// Callers pass temporary blocks that die with the calling statement, so they rely on the family
// not reading the block through its address afterwards. The refresh comes last because it has to
// see both the block and the curve.
template <typename Family> std::unique_ptr<Family> loaded(const thermo::MeasureParamBlock& block)
{
    auto family = std::make_unique<Family>();
    family->setParams(block);
    family->setCurve(linearCurve().data(), static_cast<int32_t>(linearCurve().size()));
    family->refreshParams();
    return family;
}

// Both -1 and 0 count as "no transmission". Word 27 is set to 1 so that the window step takes part
// in the comparison, and the floats must be equal to the last bit.
TEST(FileSeriesG, WithoutTransmissionItConvertsAsTheEngine)
{
    for (const int32_t transmission : {-1, 0}) {
        const auto block = windowBlock({{137, transmission}, {27, 1}});
        const auto file = loaded<SeriesGMeasure>(block);
        const auto engine = loaded<thermo::SeriesGMeasure>(block);
        for (const int16_t raw : {-300, 0, 250, 900})
            EXPECT_EQ(file->y16ToTemperature(raw, 0.9f, 3.0f, 50, 20.0f),
                      engine->y16ToTemperature(raw, 0.9f, 3.0f, 50, 20.0f))
                << transmission << " " << raw;
    }
}

// The expected value is rebuilt from a twin family whose word 137 is 0. Its temperature is blended
// with the table entry for 23 tenths, using the stored 95 directly as the weight argument.
TEST(FileSeriesG, TransmissionBlendsAtTwoPointThreeDegreesWithWord137AsStored)
{
    const auto without = loaded<SeriesGMeasure>(windowBlock({{137, 0}}));
    const auto with = loaded<SeriesGMeasure>(windowBlock({{137, 95}}));
    for (const int16_t raw : {-300, 250, 900}) {
        const float untransmitted = without->y16ToTemperature(raw, 1.0f, 2.0f, 50, -1000.0f);
        // The cast cuts towards zero instead of rounding: 25.37 degrees becomes 253 tenths.
        // Rounding here would give 254 and could miss the exact comparison below.
        const int16_t tenths = static_cast<int16_t>(static_cast<int>(untransmitted * 10.0f));
        const float expected = static_cast<float>(thermo::tableBlendInverseFine(
                                   tenths, static_cast<uint16_t>(thermo::tableIndex(23)), 95)) /
                               10.0f;
        EXPECT_EQ(with->y16ToTemperature(raw, 1.0f, 2.0f, 50, -1000.0f), expected) << raw;
        // Shows that the blend moves the value; otherwise a conversion that skipped it could pass
        // as well.
        EXPECT_NE(expected, untransmitted);
    }
}

// The forward conversion gets its distance as an argument, while the inverse takes it from the
// block. The round trip therefore closes only when the argument equals the stored 2 m.
TEST(FileSeriesG, TheInverseRemovesTheDistanceAtTheStoredDistanceExactly)
{
    const auto family = loaded<SeriesGMeasure>(windowBlock());
    for (const int16_t raw : {-300, 0, 250, 900}) {
        const float temperature = family->y16ToTemperature(raw, 1.0f, 2.0f, 50, -1000.0f); // 2 m = word 5 / 10
        // The distance argument is 0 here and 77 in the low search below, yet both must give the
        // same raw value. The strictly rising curve has no equal entries on which the two searches
        // could part.
        const int16_t back = family->temperatureToY16High(temperature, 1.0f, 0.0f, 50, -1000.0f);
        EXPECT_LE(std::abs(back - raw), 1) << raw;
        EXPECT_EQ(family->temperatureToY16Low(temperature, 1.0f, 77.0f, 50, -1000.0f), back)
            << "the distance argument plays no part";
    }

    // A stored distance of 0 leaves the value: as if there were no distance model.
    const auto atZero = loaded<SeriesGMeasure>(windowBlock({{5, 0}}));
    // Words 15 to 18 are the four distance coefficients; clearing them removes the model
    // altogether.
    const auto noModel = loaded<SeriesGMeasure>(windowBlock({{5, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}}));
    for (const float temperature : {-10.0f, 25.0f, 80.0f})
        EXPECT_EQ(atZero->temperatureToY16High(temperature, 1.0f, 2.0f, 50, -1000.0f),
                  noModel->temperatureToY16High(temperature, 1.0f, 2.0f, 50, -1000.0f));
}

// Type 2 keeps its window coefficients in one family and has words 21 and 23 cleared in the other.
// Equal results show that the coefficients are ignored for that type, and type 1 with the same
// coefficients has to differ.
TEST(FileSeriesG, OnlyWindowTypes0And1HaveAWindowStep)
{
    const auto typeTwo = loaded<SeriesGMeasure>(windowBlock({{27, 2}}));
    const auto noWindow = loaded<SeriesGMeasure>(windowBlock({{27, 2}, {21, 0}, {23, 0}}));
    const auto typeOne = loaded<SeriesGMeasure>(windowBlock({{27, 1}}));
    for (const float temperature : {5.0f, 40.0f}) {
        EXPECT_EQ(typeTwo->temperatureToY16High(temperature, 0.95f, 2.0f, 50, -1000.0f),
                  noWindow->temperatureToY16High(temperature, 0.95f, 2.0f, 50, -1000.0f));
        EXPECT_NE(typeOne->temperatureToY16High(temperature, 0.95f, 2.0f, 50, -1000.0f),
                  noWindow->temperatureToY16High(temperature, 0.95f, 2.0f, 50, -1000.0f));
        // Type 1: the inverse undoes the forward window step.
        const int16_t raw = typeOne->temperatureToY16High(temperature, 1.0f, 2.0f, 50, -1000.0f);
        // The distance of 2 m matches the stored one, so only rounding to a whole raw value
        // remains, for which the tolerance leaves room.
        EXPECT_NEAR(typeOne->y16ToTemperature(raw, 1.0f, 2.0f, 50, -1000.0f), temperature, 0.25f) << "one raw step";
    }
}

} // namespace
} // namespace calorix::fileanalysis
