/*
 * Checks the temperature texts shown to the user: a reading that is marked when it lies outside
 * the measuring range, and a difference between two readings. Both take a Celsius value and
 * convert it to the chosen unit, 0 for Celsius, 1 for Kelvin and 2 for Fahrenheit.
 */
#include "Common/TemperatureText.h"

#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/TranslateKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Read once, before any test runs, so the expected units hold only if the same language is
// installed then and during the tests.
const QString kCelsius = translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
const QString kFahrenheit = translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT");
const QString kKelvin = translateKey("PUBLIC_TEMP_UNIT_KELVIN");

TEST(TemperatureText, ValuesBeyondTheWidenedRangeShowTheLimit)
{
    const float upper = expandUpperBound(150.0f); // 153
    const float lower = expandLowerBound(20.0f);  // 18
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // Outside the bounds the text shows the bound behind a mark, converted like a value: 200 is
    // above 153, and 153 x 1.8 + 32 = 307.4 gives >307. The comparison is strict, so 153.0 itself
    // has no mark.
    const struct {
        const char* what;
        float value, upper, lower;
        int unit, precision, edition;
        QString expected;
    } cases[] = {
        {"inside", 36.6f, upper, lower, 0, 1, 0, "36.6" + kCelsius},
        {"above", 153.5f, upper, lower, 0, 1, 0, ">153.0" + kCelsius},
        {"below", 17.9f, upper, lower, 0, 1, 0, "<18.0" + kCelsius},
        {"on the bound is plain", 153.0f, upper, lower, 0, 1, 0, "153.0" + kCelsius},
        {"above in Fahrenheit, whole", 200.0f, upper, lower, 2, 0, 0, ">307" + kFahrenheit},
        {"below in Kelvin", 0.0f, upper, lower, 1, 1, 0, "<291.2" + kKelvin},
        {"edition 17 shows the value", 200.0f, upper, lower, 0, 1, kEditionWithoutRangeMarks, "200.0" + kCelsius},
        {"no range yet clips nothing", 1000.0f, infinity, -infinity, 0, 0, 0, "1000" + kCelsius},
        {"NaN is no value", nan, upper, lower, 0, 1, 0, ""},
        {"NaN in edition 17 too", nan, upper, lower, 0, 1, kEditionWithoutRangeMarks, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTemperatureInRange(c.value, c.upper, c.lower, c.unit, c.precision, c.edition), c.expected)
            << c.what;
}

TEST(TemperatureText, DifferencesAreScaledWithoutOffset)
{
    // Only the size of the degree matters: 12.5 x 1.8 = 22.5 in Fahrenheit, without the 32, and
    // Kelvin leaves the number as it is. NaN gives an empty text without a unit.
    const struct {
        int unit, precision;
        float difference;
        QString expected;
    } cases[] = {
        {0, 1, 12.5f, "12.5" + kCelsius},    {2, 1, 12.5f, "22.5" + kFahrenheit}, {1, 1, 12.5f, "12.5" + kKelvin},
        {2, 0, -10.0f, "-18" + kFahrenheit}, {0, 1, std::nanf(""), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatTemperatureDifference(c.unit, c.precision, c.difference), c.expected)
            << c.unit << " " << c.difference;
}

} // namespace
