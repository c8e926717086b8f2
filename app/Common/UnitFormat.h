#pragma once

#include <QString>

// Unit conversions, rounding and the texts of displayed values. Internally temperatures are
// single-precision degrees Celsius and distances single-precision metres. No shared state: any
// thread may call these.
//
// Unit codes are the user's settings: temperature 0 Celsius, 1 Kelvin, 2 Fahrenheit; distance
// 0 metre, 1 inch, 2 yard; any other code counts as Celsius or metre. Precision 0 means whole
// numbers, 1 one decimal.

enum TemperatureUnit { TemperatureUnitCelsius = 0, TemperatureUnitKelvin = 1, TemperatureUnitFahrenheit = 2 };
enum DistanceUnit { DistanceUnitMetre = 0, DistanceUnitInch = 1, DistanceUnitYard = 2 };

// Each computes in double precision on the float argument and rounds the result back to float.
float celsiusToFahrenheit(float celsius);
float celsiusToKelvin(float celsius);
// (x - 32) / 1.8, the subtraction in single precision.
float fahrenheitToCelsius(float fahrenheit);
float kelvinToCelsius(float kelvin);
float inchToMetre(float inches);
float yardToMetre(float yards);

// Half away from zero in single precision: trunc(x + 0.5) for x >= 0, else trunc(x - 0.5).
float roundToInteger(float value);
// The value written with one decimal (fixed notation of the value widened to double), read back.
float roundToOneDecimal(float value);
// roundToOneDecimal without the text round trip, for loops over every pixel: the same value for
// every float (NaN stays NaN, both zeros give +0).
float roundToOneDecimalNumeric(float value);
// roundToOneDecimal(value) times 10 in single precision, truncated toward zero. Typed temperatures
// and distances are stored in tenths with it.
int temperatureToTenths(float value);
// A number typed into a field, in tenths of its unit: its decimal value rounded half away from
// zero, as the fields round what they show (325.15 gives 3252, 25.05 gives 251, -12.35 gives -124,
// though the nearest binary number of each lies below the half and temperatureToTenths would keep
// the tenth below). Saturated at the int range; false for text that is no finite number. Every
// field where a temperature or a distance is typed reads it with this.
bool typedTenths(const QString& text, int* tenths);
// value truncated toward zero, saturated at the int range; NaN gives 0. Values read from files
// and stored as integers go through it, so no value can overflow the conversion.
int truncateToInt(double value);

// celsius in the display unit; precision 0 rounds to whole numbers, 1 to one decimal (Celsius with
// roundToInteger and roundToOneDecimal; Kelvin and Fahrenheit as formatTemperature does), any other
// precision leaves the converted value as it is.
float convertTemperature(int tempUnit, int precision, float celsius);
// The displayed number without unit: precision 0 gives the converted value rounded half away from
// zero in general notation with up to six significant digits ("37", "-3"); any other precision
// one decimal in fixed notation ("36.6"). Celsius shows the stored value (25.05 stored as
// 25.049999 is "25.0"); Kelvin and Fahrenheit convert the value taken to hundredths of a degree
// exactly and round that half away from zero (25.5 is 298.65 K, "298.7"; 20.3, stored as
// 20.2999992, is 293.45 K, "293.5"; 2.5 is 36.5 F, "37" in whole numbers).
QString formatTemperature(int tempUnit, int precision, float celsius);
// The translated unit text of a temperature unit code.
QString temperatureUnitText(int tempUnit);
// formatTemperature followed directly by the translated unit text.
QString formatTemperatureWithUnit(int tempUnit, int precision, float celsius);
// metres in the distance unit, written by the rules of formatTemperature; no unit text.
QString formatDistance(int distanceUnit, int precision, float metres);
// Whole degrees, minutes and seconds of a non-negative coordinate, each followed by its translated
// mark, without separators. Every step truncates: 30.5 gives 30 degrees 30 minutes 0 seconds.
// Callers add the hemisphere letter.
QString formatGpsCoordinate(double degrees);

// lowerTenths / 10 <= value <= upperTenths / 10 with the bounds in single precision, so
// (30.05, 300, 200) is false.
bool isValueInRange(float value, int upperTenths, int lowerTenths);
// All three values within the same bounds.
bool isAllInRange(float maxValue, float minValue, float avgValue, int upperTenths, int lowerTenths);
