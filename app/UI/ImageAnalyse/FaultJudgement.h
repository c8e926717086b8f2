#pragma once

#include <QString>
#include <QStringList>

// The electrical fault judgement: from the kind of equipment (device type and part) and three
// temperatures in degrees Celsius (T0 reference, T1 hot spot, T2 normal point) it classifies the
// heating as normal or as a fault of a named type at one of four levels, with a recommended action.
// The device, part and rule tables are data in the source; the judgement keeps no state and returns
// translation keys, never texts. Any thread.

namespace faultjudgement {

// Device type codes run from 1 to kDeviceTypeCount; 0 is the empty entry (no type chosen).
constexpr int kDeviceTypeCount = 19;

// The translation key of a device type 1..19; null for any other code.
const char* deviceTypeKey(int deviceType);
// The translation keys of the type's parts in list order; empty for a type without parts and for
// codes outside 1..19.
QStringList partKeys(int deviceType);

enum class Outcome {
    // No row of the rule table for the device type and part (type 0 included): the previous
    // result stands.
    NoRule,
    // A row applies but none of its family's conditions holds (gaps of the cable-terminal rule):
    // there is no verdict, and no earlier verdict may stand in for one.
    NoVerdict,
    Normal,
    Fault,
};

struct FaultJudgement {
    // T1 - T2 in single precision.
    float temperatureDifference = 0.0f;
    // (T1 - T2) / (T1 - T0) in single precision; 0 when T1 equals T0.
    float relativeDifference = 0.0f;
    Outcome outcome = Outcome::NoRule;
    // Set for Normal and Fault: the keys of the fault type, the level and the advice. Null otherwise.
    const char* faultTypeKey = nullptr;
    const char* levelKey = nullptr;
    const char* adviceKey = nullptr;
};

// Judges one piece of equipment. part is the index in the type's part list, -1 when there is none.
FaultJudgement judgeFault(int deviceType, int part, float t0, float t1, float t2);

// The formula's values as shown: relative difference x 100 with one decimal and "%", the
// temperature difference with two decimals and "K", and a temperature with two decimals.
QString relativeDifferenceText(float relativeDifference);
QString temperatureDifferenceText(float temperatureDifference);
QString judgementTemperatureText(float celsius);

// The style sheet of the panel's title strip: red while a fault is shown for a chosen device type,
// dark grey otherwise.
QString titleStripStyle(bool isFault, int deviceType);

} // namespace faultjudgement
