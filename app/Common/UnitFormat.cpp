#include "Common/UnitFormat.h"

#include "Common/TranslateKey.h"

#include "calorix/common/MeasureValues.h"

#include <cmath>
#include <limits>

namespace unitformat {

float toDisplayUnit(int tempUnit, float celsius)
{
    switch (tempUnit) {
    case TemperatureUnitKelvin:
        return celsiusToKelvin(celsius);
    case TemperatureUnitFahrenheit:
        return celsiusToFahrenheit(celsius);
    default:
        return celsius;
    }
}

const char* temperatureUnitKey(int tempUnit)
{
    switch (tempUnit) {
    case TemperatureUnitKelvin:
        return "PUBLIC_TEMP_UNIT_KELVIN";
    case TemperatureUnitFahrenheit:
        return "PUBLIC_TEMP_UNIT_FAHRENHEIT";
    default:
        return "PUBLIC_TEMP_UNIT_CELSIUS";
    }
}

// The displayed text of a value already in its display unit.
QString formatDisplayValue(int precision, float value)
{
    if (precision == 0)
        return QString::number(double(roundToInteger(value)), 'g', 6);
    return QString::number(double(value), 'f', 1);
}

} // namespace unitformat

float celsiusToFahrenheit(float celsius)
{
    return float(double(celsius) * 1.8 + 32.0);
}

float celsiusToKelvin(float celsius)
{
    return float(double(celsius) + 273.15);
}

float fahrenheitToCelsius(float fahrenheit)
{
    const float difference = fahrenheit - 32.0f;
    return float(double(difference) / 1.8);
}

float kelvinToCelsius(float kelvin)
{
    return float(double(kelvin) - 273.15);
}

float inchToMetre(float inches)
{
    return float(double(inches) * 0.0254);
}

float yardToMetre(float yards)
{
    return float(double(yards) * 0.9144);
}

float roundToInteger(float value)
{
    return value >= 0.0f ? std::trunc(value + 0.5f) : std::trunc(value - 0.5f);
}

float roundToOneDecimal(float value)
{
    return QString::number(double(value), 'f', 1).toFloat();
}

float roundToOneDecimalNumeric(float value)
{
    // A float has 24 significant bits, so value x 10 is exact in double; the text form rounds that
    // exact value half away from zero, as std::round does; parsing the digits gives the double
    // nearest n / 10, which the correctly rounded division yields too, and the float of that
    // double. Only the sign of zero differs: the text of -0.0 reads back as +0.
    if (value == 0.0f)
        return 0.0f;
    return float(std::round(double(value) * 10.0) / 10.0);
}

int temperatureToTenths(float value)
{
    const float tenths = roundToOneDecimal(value) * 10.0f;
    return truncateToInt(tenths);
}

int truncateToInt(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

float convertTemperature(int tempUnit, int precision, float celsius)
{
    const float value = unitformat::toDisplayUnit(tempUnit, celsius);
    if (precision == 0)
        return roundToInteger(value);
    if (precision == 1)
        return roundToOneDecimal(value);
    return value;
}

QString formatTemperature(int tempUnit, int precision, float celsius)
{
    return unitformat::formatDisplayValue(precision, unitformat::toDisplayUnit(tempUnit, celsius));
}

QString temperatureUnitText(int tempUnit)
{
    return translateKey(unitformat::temperatureUnitKey(tempUnit));
}

QString formatTemperatureWithUnit(int tempUnit, int precision, float celsius)
{
    return formatTemperature(tempUnit, precision, celsius) + temperatureUnitText(tempUnit);
}

QString formatDistance(int distanceUnit, int precision, float metres)
{
    float value = metres;
    if (distanceUnit == DistanceUnitInch)
        value = float(double(metres) / 0.0254);
    else if (distanceUnit == DistanceUnitYard)
        value = float(double(metres) / 0.9144);
    return unitformat::formatDisplayValue(precision, value);
}

QString formatGpsCoordinate(double degrees)
{
    const double wholeDegrees = std::trunc(degrees);
    const double minutesWithFraction = (degrees - wholeDegrees) * 60.0;
    const double wholeMinutes = std::trunc(minutesWithFraction);
    const double wholeSeconds = std::trunc((minutesWithFraction - wholeMinutes) * 60.0);
    // Written from the double, not cast to an integer type: coordinates come from files.
    return QString::number(wholeDegrees, 'f', 0) + translateKey("PUBLIC_GPS_UNIT_DEGREE") +
           QString::number(wholeMinutes, 'f', 0) + translateKey("PUBLIC_GPS_UNIT_MINUTE") +
           QString::number(wholeSeconds, 'f', 0) + translateKey("PUBLIC_GPS_UNIT_SECOND");
}

bool isValueInRange(float value, int upperTenths, int lowerTenths)
{
    const float upper = calorix::fromTenths(upperTenths);
    const float lower = calorix::fromTenths(lowerTenths);
    return lower <= value && value <= upper;
}

bool isAllInRange(float maxValue, float minValue, float avgValue, int upperTenths, int lowerTenths)
{
    return isValueInRange(maxValue, upperTenths, lowerTenths) && isValueInRange(minValue, upperTenths, lowerTenths) &&
           isValueInRange(avgValue, upperTenths, lowerTenths);
}
