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

// Kelvin or Fahrenheit rounded half away from zero to whole numbers (decimals 0) or tenths
// (decimals 1), in those units, from celsius taken to hundredths of a degree. Converting through the
// nearest double of 273.15 or 1.8 and a float puts a value that lies on a half on either side of it
// by chance (25.5 degrees Celsius, 298.65 K, read 298.6), and so does the stored float's own error
// below a hundredth (20.3 is stored as 20.2999992): in hundredths every step below is exact, and a
// tenth of a degree Celsius reads the same Kelvin tenth (plus 273.2) wherever it is stored.
double roundedDisplayUnits(int tempUnit, float celsius, int decimals)
{
    const double hundredths = std::round(double(celsius) * 100.0);
    // Kelvin in hundredths, Fahrenheit in thousandths: whole numbers, exact in double precision.
    const bool isKelvin = tempUnit == TemperatureUnitKelvin;
    const double exact = isKelvin ? hundredths + 27315.0 : hundredths * 18.0 + 32000.0;
    const double stepsPerUnit = (isKelvin ? 100.0 : 1000.0) / (decimals == 1 ? 10.0 : 1.0);
    // One correctly rounded division keeps a half a half. Plus zero: a value that rounds to zero is
    // written without a sign.
    return std::round(exact / stepsPerUnit) + 0.0;
}

bool isConvertedUnit(int tempUnit)
{
    return tempUnit == TemperatureUnitKelvin || tempUnit == TemperatureUnitFahrenheit;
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

bool typedTenths(const QString& text, int* tenths)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    // The nearest double of a number typed with a few decimals lies within a few units of its last
    // place: far less than this nudge, far more than any digit a user types.
    const double scaled = value * 10.0;
    *tenths = truncateToInt(std::round(scaled + std::copysign(std::abs(scaled) * 1e-12, scaled)));
    return true;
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
    if (unitformat::isConvertedUnit(tempUnit) && (precision == 0 || precision == 1))
        return float(unitformat::roundedDisplayUnits(tempUnit, celsius, precision) / (precision == 1 ? 10.0 : 1.0));
    const float value = unitformat::toDisplayUnit(tempUnit, celsius);
    if (precision == 0)
        return roundToInteger(value);
    if (precision == 1)
        return roundToOneDecimal(value);
    return value;
}

QString formatTemperature(int tempUnit, int precision, float celsius)
{
    if (!unitformat::isConvertedUnit(tempUnit))
        return unitformat::formatDisplayValue(precision, celsius);
    if (precision == 0)
        return QString::number(unitformat::roundedDisplayUnits(tempUnit, celsius, 0), 'g', 6);
    return QString::number(unitformat::roundedDisplayUnits(tempUnit, celsius, 1) / 10.0, 'f', 1);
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
