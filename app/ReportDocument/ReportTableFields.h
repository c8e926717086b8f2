#pragma once

#include <QString>

// The cells of report tables: their kinds and the field codes of label and value cells, and the
// translation key of each code's label.

namespace ReportCellKind {
enum : int { Plain = 0, Label = 1, Value = 2 };
} // namespace ReportCellKind

namespace ReportTableField {
enum : int {
    None = 0,
    // Picture parameters (ImageArguments rows).
    FileName = 1,
    ReportDate = 2,
    ReportTime = 3,
    CaptureDate = 4,
    CaptureTime = 5,
    DeviceType = 6,
    Distance = 7,
    Emissivity = 8,
    Humidity = 9,
    MaxTemperature = 10,
    MinTemperature = 11,
    AvgTemperature = 12,
    Gps = 13,
    ReflectedTemperature = 14,
    AtmosphericTransmissivity = 15,
    WindowTransmissivity = 16,
    // Analysis objects (ObjectData columns).
    ObjectMax = 1001,
    ObjectMin = 1002,
    ObjectAvg = 1003,
    ObjectDistance = 1004,
    ObjectEmissivity = 1005,
    ObjectHumidity = 1006,
    ObjectReflected = 1007,
    ObjectAtmospheric = 1008,
    ObjectWindow = 1009,
    ObjectName = 1010,
    // Comparison columns (ObjectCompare).
    CompareMax = 1011,
    CompareMin = 1012,
    CompareAvg = 1013,
};
} // namespace ReportTableField

// The label translation key of codes 1..16 and 1001..1010; null for any other code.
const char* reportFieldLabelKey(int field);
// Its translation in the current language; empty for a code without label.
QString reportFieldLabel(int field);
