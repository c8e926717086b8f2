#pragma once

// Temperatures typed into a field in each unit (0 Celsius, 1 Kelvin, 2 Fahrenheit), with halves at
// hundredths and at tenths and the units' ends, and the tenth of its unit each stands for: the
// decimal value rounded half away from zero, as the fields round what they show, whatever binary
// number lies nearest (325.15 K is 325.2 K, 25.05 degrees Celsius 25.1, 77.45 F 77.5). All lie
// within -40 .. 2000.05 degrees Celsius.

#include <QString>

namespace calorix::apptest {

struct TypedTemperature {
    int unit;
    const char* typed;
    int tenths; // of the unit
};

inline constexpr TypedTemperature kTypedTemperatures[] = {
    {0, "52.35", 524},   {0, "25.05", 251},     {0, "37.95", 380},   {0, "-12.35", -124},   {0, "1999.95", 20000},
    {0, "-39.95", -400}, {0, "0.05", 1},        {1, "325.15", 3252}, {1, "298.65", 2987},   {1, "310.35", 3104},
    {1, "233.25", 2333}, {1, "2273.15", 22732}, {1, "298.5", 2985},  {1, "373.15", 3732},   {2, "77.45", 775},
    {2, "98.65", 987},   {2, "100.35", 1004},   {2, "-39.95", -400}, {2, "3631.95", 36320}, {2, "0.05", 1},
    {2, "78.5", 785},
};

// The typed tenth in degrees Celsius, computed exactly.
inline double typedCelsius(const TypedTemperature& entry)
{
    const double value = entry.tenths / 10.0;
    return entry.unit == 1 ? value - 273.15 : (entry.unit == 2 ? (value - 32.0) / 1.8 : value);
}

// The typed tenth as a field shows it with one decimal.
inline QString typedTenthText(const TypedTemperature& entry)
{
    return QString::number(entry.tenths / 10.0, 'f', 1);
}

} // namespace calorix::apptest
