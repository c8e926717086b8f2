#include "Common/UnitFormat.h"
#include "Common/TranslateKey.h"

#include <gtest/gtest.h>

#include <climits>

#include <functional>

namespace {

TEST(UnitFormat, DisplayedTextsFollowUnitPrecisionAndRounding)
{
    const QString fahrenheit = translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT");
    const QString celsius = translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
    const struct {
        const char* call;
        std::function<QString()> text;
        QString expected;
    } cases[] = {
        {"formatTemperature(2, 0, 37)", [] { return formatTemperature(2, 0, 37.0f); }, "99"},
        {"formatTemperature(0, 1, 25.04)", [] { return formatTemperature(0, 1, 25.04f); }, "25.0"},
        // 25.05 is stored as 25.049999: one decimal shows the stored value.
        {"formatTemperature(0, 1, 25.05)", [] { return formatTemperature(0, 1, 25.05f); }, "25.0"},
        {"formatTemperature(0, 0, 37.5)", [] { return formatTemperature(0, 0, 37.5f); }, "38"},
        {"formatTemperature(0, 0, -2.5)", [] { return formatTemperature(0, 0, -2.5f); }, "-3"},
        {"formatTemperature(1, 0, -273.15)", [] { return formatTemperature(1, 0, -273.15f); }, "0"},
        {"formatTemperature(1, 1, -273.15)", [] { return formatTemperature(1, 1, -273.15f); }, "0.0"},
        {"formatTemperature(7, 1, 20) as Celsius", [] { return formatTemperature(7, 1, 20.0f); }, "20.0"},
        {"formatTemperature(0, 3, 36.6) one decimal", [] { return formatTemperature(0, 3, 36.6f); }, "36.6"},
        {"formatTemperatureWithUnit(2, 1, 100)", [] { return formatTemperatureWithUnit(2, 1, 100.0f); },
         "212.0" + fahrenheit},
        {"formatTemperatureWithUnit(9, 0, 20)", [] { return formatTemperatureWithUnit(9, 0, 20.0f); }, "20" + celsius},
        {"formatDistance(1, 1, 1)", [] { return formatDistance(1, 1, 1.0f); }, "39.4"},
        {"formatDistance(2, 0, 1)", [] { return formatDistance(2, 0, 1.0f); }, "1"},
        {"formatDistance(5, 1, 2.24) as metres", [] { return formatDistance(5, 1, 2.24f); }, "2.2"},
        {"formatGpsCoordinate(116.397)", [] { return formatGpsCoordinate(116.397); },
         "116" + translateKey("PUBLIC_GPS_UNIT_DEGREE") + "23" + translateKey("PUBLIC_GPS_UNIT_MINUTE") + "49" +
             translateKey("PUBLIC_GPS_UNIT_SECOND")},
        {"formatGpsCoordinate(30.5) truncates", [] { return formatGpsCoordinate(30.5); },
         "30" + translateKey("PUBLIC_GPS_UNIT_DEGREE") + "30" + translateKey("PUBLIC_GPS_UNIT_MINUTE") + "0" +
             translateKey("PUBLIC_GPS_UNIT_SECOND")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text(), c.expected) << c.call;
}

TEST(UnitFormat, NumbersKeepTheirSinglePrecisionTraps)
{
    const struct {
        const char* call;
        float value;
        float expected;
    } cases[] = {
        {"convertTemperature(0, 0, -2.5)", convertTemperature(0, 0, -2.5f), -3.0f},
        {"convertTemperature(0, 0, 2.5)", convertTemperature(0, 0, 2.5f), 3.0f},
        {"convertTemperature(0, 2, 25.07) unrounded", convertTemperature(0, 2, 25.07f), 25.07f},
        {"convertTemperature(2, 1, 36.6)", convertTemperature(2, 1, 36.6f), 97.9f},
        // 0 degrees Celsius is 273.15 K: a half, rounded away from zero.
        {"convertTemperature(1, 1, 0)", convertTemperature(1, 1, 0.0f), 273.2f},
        {"convertTemperature(1, 0, 0.35) of 273.5", convertTemperature(1, 0, 0.35f), 274.0f},
        {"convertTemperature(2, 0, 2.5) of 36.5", convertTemperature(2, 0, 2.5f), 37.0f},
        // trunc(x + 0.5) in single precision: the sum rounds up to 1.
        {"roundToInteger(0.49999997)", roundToInteger(0.49999997f), 1.0f},
        {"roundToInteger(-0.5)", roundToInteger(-0.5f), -1.0f},
        {"roundToOneDecimal(25.05)", roundToOneDecimal(25.05f), 25.0f},
        {"celsiusToFahrenheit(100)", celsiusToFahrenheit(100.0f), 212.0f},
        {"celsiusToKelvin(0)", celsiusToKelvin(0.0f), 273.15f},
        {"kelvinToCelsius(0)", kelvinToCelsius(0.0f), -273.15f},
        // The subtraction runs in single precision: double would give -82.661003.
        {"fahrenheitToCelsius(-116.7898)", fahrenheitToCelsius(-116.78980255126953f), -82.66099548339844f},
        {"inchToMetre(100)", inchToMetre(100.0f), 2.54f},
        {"yardToMetre(1)", yardToMetre(1.0f), 0.9144f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.call;

    EXPECT_EQ(temperatureToTenths(36.6f), 366);
    EXPECT_EQ(temperatureToTenths(25.05f), 250);
    EXPECT_EQ(temperatureToTenths(-2.55f), -25);
}

// A typed number is taken to tenths from its decimal value, half away from zero, whatever binary
// number lies nearest it (temperatureToTenths of the float of 325.15 gives 3251).
TEST(UnitFormat, TypedNumbersAreTakenToTheTenthTyped)
{
    const struct {
        const char* typed;
        int tenths;
    } cases[] = {
        {"325.15", 3252}, {"298.65", 2987},  {"25.05", 251},     {"52.35", 524},     {"-12.35", -124},
        {"-0.05", -1},    {"0.04", 0},       {"12.34", 123},     {"2000.04", 20000}, {"2000.05", 20001},
        {" 25.5 ", 255},  {"1e30", INT_MAX}, {"-1e30", INT_MIN}, {"100", 1000},
    };
    for (const auto& c : cases) {
        int tenths = 7;
        EXPECT_TRUE(typedTenths(QString::fromLatin1(c.typed), &tenths)) << c.typed;
        EXPECT_EQ(tenths, c.tenths) << c.typed;
    }
    for (const char* notANumber : {"", "abc", "nan", "inf", "-inf", "25,5", "1.2.3"}) {
        int tenths = 7;
        EXPECT_FALSE(typedTenths(QString::fromLatin1(notANumber), &tenths)) << notANumber;
        EXPECT_EQ(tenths, 7) << notANumber;
    }
}

// Kelvin and Fahrenheit show the value in hundredths of a degree Celsius converted exactly and
// rounded half away from zero: a value on a half is not pulled below it by the binary 273.15 or 1.8,
// nor pushed to either side by the stored float's error below a hundredth, so every tenth of a degree
// Celsius reads the same Kelvin tenth.
TEST(UnitFormat, KelvinAndFahrenheitRoundTheValueInHundredthsExactly)
{
    const struct {
        int unit;
        int precision;
        float celsius;
        const char* shown;
    } cases[] = {
        {1, 1, 25.5f, "298.7"},   // 298.65
        {1, 1, 0.0f, "273.2"},    // 273.15
        {1, 1, -10.0f, "263.2"},  // 263.15
        {1, 1, 20.3f, "293.5"},   // stored as 20.2999992: 293.45 all the same
        {1, 1, 20.4f, "293.6"},   // stored as 20.3999996
        {1, 1, 25.46f, "298.6"},  // 298.61
        {1, 1, 26.85f, "300.0"},  // 300.00
        {1, 1, -273.15f, "0.0"},  // 0.00
        {1, 0, 0.35f, "274"},     // 273.5
        {1, 0, 25.46f, "299"},    // 298.61, not 298 from 25 first
        {2, 1, 25.25f, "77.5"},   // 77.45
        {2, 1, -17.79f, "0.0"},   // -0.022: no sign on a zero
        {2, 1, -40.0f, "-40.0"},  // -40.00
        {2, 1, -20.25f, "-4.5"},  // -4.45
        {2, 0, 2.5f, "37"},       // 36.5
        {2, 1, 80.145f, "176.3"}, // 176.261
        {0, 1, 25.25f, "25.3"},   // Celsius as it was: the stored value, ties away from zero
        {0, 1, 25.5f, "25.5"},    // Celsius
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "unit " << c.unit << " precision " << c.precision << " " << c.celsius);
        EXPECT_EQ(formatTemperature(c.unit, c.precision, c.celsius), QString::fromLatin1(c.shown));
        // The number the charts and tables take agrees with the text.
        EXPECT_EQ(convertTemperature(c.unit, c.precision, c.celsius), QString::fromLatin1(c.shown).toFloat());
    }
}

TEST(UnitFormat, RangeTestsUseSinglePrecisionBounds)
{
    const struct {
        float value;
        int upperTenths;
        int lowerTenths;
        bool inRange;
    } cases[] = {
        {25.0f, 300, 200, true},      {30.05f, 300, 200, false},     {30.0f, 300, 200, true},
        {20.0f, 300, 200, true},      {19.99f, 300, 200, false},     {-40.0f, 20000, -400, true},
        {2000.0f, 20000, -400, true}, {2000.1f, 20000, -400, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValueInRange(c.value, c.upperTenths, c.lowerTenths), c.inRange) << c.value;
    EXPECT_TRUE(isAllInRange(30.0f, 20.0f, 25.0f, 300, 200));
    EXPECT_FALSE(isAllInRange(30.0f, 19.0f, 25.0f, 300, 200));
}

} // namespace
