/*
 * Turns temperatures in degrees Celsius into display texts. Both range functions go through
 * formatClipped and differ only in the formatter they pass; the bounds are compared in Celsius,
 * before the formatter sees the display unit. Differences take a path of their own, because a
 * unit's offset must not be added to them.
 */
#include "Common/TemperatureText.h"

#include "Common/UnitFormat.h"

#include <cmath>

namespace temperaturetext {

QString formatClipped(float celsius, float widenedUpper, float widenedLower, int edition,
                      QString (*format)(int, int, float), int tempUnit, int precision)
{
    // NaN compares false with both bounds and would otherwise reach the formatter as a number.
    if (std::isnan(celsius))
        return QString();
    if (edition != kEditionWithoutRangeMarks) {
        // With widenedUpper 153, a value of 160 reads ">" and the formatted 153, while 153 itself
        // is shown plainly.
        if (celsius > widenedUpper)
            return QStringLiteral(">") + format(tempUnit, precision, widenedUpper);
        if (celsius < widenedLower)
            return QStringLiteral("<") + format(tempUnit, precision, widenedLower);
    }
    return format(tempUnit, precision, celsius);
}

} // namespace temperaturetext

QString formatTemperatureInRange(float celsius, float widenedUpper, float widenedLower, int tempUnit, int precision,
                                 int edition)
{
    return temperaturetext::formatClipped(celsius, widenedUpper, widenedLower, edition, formatTemperatureWithUnit,
                                          tempUnit, precision);
}

QString formatTemperatureNumberInRange(float celsius, float widenedUpper, float widenedLower, int tempUnit,
                                       int precision, int edition)
{
    return temperaturetext::formatClipped(celsius, widenedUpper, widenedLower, edition, formatTemperature, tempUnit,
                                          precision);
}

QString formatTemperatureDifference(int tempUnit, int precision, float differenceCelsius)
{
    if (std::isnan(differenceCelsius))
        return QString();
    // A difference of 10 degrees Celsius becomes 18 in Fahrenheit, not the 50 of an absolute
    // temperature. The number is then formatted as Celsius so that it is not converted again, and
    // only the unit text follows tempUnit.
    const float scaled =
        tempUnit == TemperatureUnitFahrenheit ? float(double(differenceCelsius) * 1.8) : differenceCelsius;
    return formatTemperature(TemperatureUnitCelsius, precision, scaled) + temperatureUnitText(tempUnit);
}
