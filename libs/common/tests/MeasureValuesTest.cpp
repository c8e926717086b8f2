/*
 * Checks how whole-number measure words become physical values, with tenths and hundredths
 * compared bit for bit. It also shows where the two ways of dividing agree and where they part.
 */
#include "calorix/common/MeasureValues.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix {
namespace {

// Unlike ==, this tells 0.0 from -0.0 and treats a NaN as equal to an identical NaN.
bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(MeasureValues, TakesTheMeasureWordsOfABlock)
{
    int32_t words[BlockWord::kWordCount] = {};
    words[BlockWord::Emissivity] = 95;
    words[BlockWord::Distance] = 25;
    words[BlockWord::Humidity] = 60;
    words[BlockWord::Reflected] = -215;
    words[BlockWord::Ambient] = 231;
    const MeasureValues values = MeasureValues::ofBlock(words);
    // Emissivity is held in hundredths, distance and temperatures in tenths, and humidity as it
    // stands: 25 becomes 2.5 metres.
    EXPECT_TRUE(sameBits(values.emissivity(), 95.0f / 100.0f));
    EXPECT_TRUE(sameBits(values.distanceMetres(), 2.5f));
    EXPECT_EQ(values.humidity(), 60);
    EXPECT_TRUE(sameBits(values.reflectedDegrees(), -215.0f / 10.0f));
    EXPECT_TRUE(sameBits(values.ambientDegrees(), 231.0f / 10.0f));
}

TEST(MeasureValues, BothRoundingsAgreeWhereFloatHoldsTheInteger)
{
    // Beyond 2^24 float drops the integer's low bits before dividing; the exact forms do not.
    const int32_t cases[] = {0, 1, -1, 7, 95, 99, 1234, -4567, 16777215, -16777216};
    for (const int32_t value : cases) {
        EXPECT_TRUE(sameBits(fromTenths(value), exactTenths(value))) << value;
        EXPECT_TRUE(sameBits(fromHundredths(value), exactHundredths(value))) << value;
    }
    // As a float, 2147483600 becomes 2147483648 before the division, so the quotients differ.
    EXPECT_FALSE(sameBits(fromTenths(2147483600), exactTenths(2147483600)));
    // The division drops the fraction toward zero: -19 tenths gives -1, not -2, and 239 gives 23,
    // not 24.
    EXPECT_EQ(wholeMetres(-19), -1);
    EXPECT_EQ(wholeDegrees(239), 23);
}

} // namespace
} // namespace calorix
