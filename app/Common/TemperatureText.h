#pragma once

#include <QString>

// Texts of measured temperatures as the canvas, the value bar and the object tables show them.
// No shared state: any thread may call them.

// The edition that shows values beyond the measuring range as plain numbers.
constexpr int kEditionWithoutRangeMarks = 17;

// celsius by formatTemperatureWithUnit, except that a value above widenedUpper reads ">" and the
// formatted widenedUpper, and otherwise one below widenedLower "<" and the formatted widenedLower
// (the bounds already widened by expandUpperBound and expandLowerBound; infinite bounds clip
// nothing). Edition kEditionWithoutRangeMarks always shows the value. NaN (no value) gives an empty
// text.
QString formatTemperatureInRange(float celsius, float widenedUpper, float widenedLower, int tempUnit, int precision,
                                 int edition);
// The same without the unit text, for labels that show the unit beside the number (">153.0").
QString formatTemperatureNumberInRange(float celsius, float widenedUpper, float widenedLower, int tempUnit,
                                       int precision, int edition);

// A temperature difference in the display unit: scaled by 1.8 for Fahrenheit and left as it is for
// Celsius and Kelvin (no offset: it is no absolute temperature), written by formatTemperature's
// number rules and followed by the unit text. NaN gives an empty text.
QString formatTemperatureDifference(int tempUnit, int precision, float differenceCelsius);
