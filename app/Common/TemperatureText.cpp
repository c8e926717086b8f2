#include "Common/TemperatureText.h"

#include "Common/UnitFormat.h"

#include <cmath>

QString formatTemperatureInRange(float celsius, float widenedUpper, float widenedLower, int tempUnit, int precision,
                                 int edition)
{
    if (std::isnan(celsius))
        return QString();
    if (edition != kEditionWithoutRangeMarks) {
        if (celsius > widenedUpper)
            return QStringLiteral(">") + formatTemperatureWithUnit(tempUnit, precision, widenedUpper);
        if (celsius < widenedLower)
            return QStringLiteral("<") + formatTemperatureWithUnit(tempUnit, precision, widenedLower);
    }
    return formatTemperatureWithUnit(tempUnit, precision, celsius);
}

QString formatTemperatureDifference(int tempUnit, int precision, float differenceCelsius)
{
    if (std::isnan(differenceCelsius))
        return QString();
    const float scaled =
        tempUnit == TemperatureUnitFahrenheit ? float(double(differenceCelsius) * 1.8) : differenceCelsius;
    return formatTemperature(TemperatureUnitCelsius, precision, scaled) + temperatureUnitText(tempUnit);
}
