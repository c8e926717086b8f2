#include "Common/UnitFormat.h"
#include "Common/TranslateKey.h"

#include <gtest/gtest.h>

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
        {"convertTemperature(1, 1, 0) of 273.149994", convertTemperature(1, 1, 0.0f), 273.1f},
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
