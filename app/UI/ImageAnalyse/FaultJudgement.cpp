/*
 * Turns a device type, a part and three temperatures into a verdict expressed as translation keys.
 * judgeFault computes the two differences, findRule picks the row of kRules for the type and part,
 * judgeFamily applies the conditions of the row's family, and faultText and levelKey turn the
 * resulting level into keys. The tables are constant, so no call affects a later one. A type's
 * entry in kDeviceTypes and its rows in kRules have to change together, because the part ranges in
 * the rules are indices into that entry's part list. The functions at the end format values and
 * the strip colour for display.
 */
#include "UI/ImageAnalyse/FaultJudgement.h"

#include <array>
#include <optional>

namespace faultjudgement {

namespace rules {

// The name key of one device type and the keys of its parts; a part's position in the array is the
// part index that the rules compare with.
struct DeviceType {
    const char* key;
    // Elements that a row leaves out become null. Type 2 fills all seven and so has no closing
    // null, which means that a reader must also stop at the end of the array.
    std::array<const char*, 7> parts;
};

// Index = device type code - 1; a null part ends the list.
const std::array<DeviceType, kDeviceTypeCount> kDeviceTypes = {{
    {"INTELLIGENT_ANALYSIS_SELECT_1", {"INTELLIGENT_ANALYSIS_SELECT_1_1"}},
    {"INTELLIGENT_ANALYSIS_SELECT_2",
     {"INTELLIGENT_ANALYSIS_SELECT_2_1", "INTELLIGENT_ANALYSIS_SELECT_2_2", "INTELLIGENT_ANALYSIS_SELECT_2_3",
      "INTELLIGENT_ANALYSIS_SELECT_2_4", "INTELLIGENT_ANALYSIS_SELECT_2_5", "INTELLIGENT_ANALYSIS_SELECT_2_6",
      "INTELLIGENT_ANALYSIS_SELECT_2_7"}},
    {"INTELLIGENT_ANALYSIS_SELECT_3", {"INTELLIGENT_ANALYSIS_SELECT_3_1", "INTELLIGENT_ANALYSIS_SELECT_3_2"}},
    {"INTELLIGENT_ANALYSIS_SELECT_4", {"INTELLIGENT_ANALYSIS_SELECT_4_1"}},
    {"INTELLIGENT_ANALYSIS_SELECT_5", {}},
    {"INTELLIGENT_ANALYSIS_SELECT_6", {"INTELLIGENT_ANALYSIS_SELECT_6_1", "INTELLIGENT_ANALYSIS_SELECT_6_2"}},
    {"INTELLIGENT_ANALYSIS_SELECT_7",
     {"INTELLIGENT_ANALYSIS_SELECT_7_1", "INTELLIGENT_ANALYSIS_SELECT_7_2", "INTELLIGENT_ANALYSIS_SELECT_7_3"}},
    {"INTELLIGENT_ANALYSIS_SELECT_8", {"INTELLIGENT_ANALYSIS_SELECT_8_1"}},
    {"INTELLIGENT_ANALYSIS_SELECT_9", {"INTELLIGENT_ANALYSIS_SELECT_9_1"}},
    {"INTELLIGENT_ANALYSIS_SELECT_10", {"INTELLIGENT_ANALYSIS_SELECT_10_1"}},
    {"INTELLIGENT_ANALYSIS_SELECT_11", {"INTELLIGENT_ANALYSIS_SELECT_11_1"}},
    {"INTELLIGENT_ANALYSIS_SELECT_12", {"INTELLIGENT_ANALYSIS_SELECT_12_1", "INTELLIGENT_ANALYSIS_SELECT_12_2"}},
    {"INTELLIGENT_ANALYSIS_SELECT_13", {"INTELLIGENT_ANALYSIS_SELECT_13_1", "INTELLIGENT_ANALYSIS_SELECT_13_2"}},
    {"INTELLIGENT_ANALYSIS_SELECT_14", {"INTELLIGENT_ANALYSIS_SELECT_14_1"}},
    {"INTELLIGENT_ANALYSIS_SELECT_15", {}},
    {"INTELLIGENT_ANALYSIS_SELECT_16", {}},
    {"INTELLIGENT_ANALYSIS_SELECT_17", {}},
    {"INTELLIGENT_ANALYSIS_SELECT_18", {"INTELLIGENT_ANALYSIS_SELECT_18_1", "INTELLIGENT_ANALYSIS_SELECT_18_2"}},
    {"INTELLIGENT_ANALYSIS_SELECT_19", {}},
}};

// The order matters: faultText subtracts General to get the index 0 to 3 into Rule::adviceKeys, so
// a level inserted or moved here needs the same change there.
enum class Level { Normal, General, Serious, Emergency, Malfunction };

// A: relative difference with hot-spot limits; B: hot-spot limits alone above the lower one;
// C: the converter valve's fixed limits; D: temperature difference against one limit;
// E: porcelain insulators; F: cable terminals.
enum class Family { A, B, C, D, E, F };

// Kept apart from -1, which stands for no part, and from real part indices, which start at 0.
constexpr int kAnyPart = -2;

// Fault types.
constexpr const char* kPoorContact = "INTELLIGENT_ANALYSIS_FAULT_TYPE_1";
constexpr const char* kCoreShortCircuit = "INTELLIGENT_ANALYSIS_FAULT_TYPE_2";
constexpr const char* kDielectricLoss = "INTELLIGENT_ANALYSIS_FAULT_TYPE_3";
constexpr const char* kFuseCapacity = "INTELLIGENT_ANALYSIS_FAULT_TYPE_4";
constexpr const char* kCoreConsumption = "INTELLIGENT_ANALYSIS_FAULT_TYPE_5";
constexpr const char* kFluxLeakage = "INTELLIGENT_ANALYSIS_FAULT_TYPE_6";
constexpr const char* kCorePartialShort = "INTELLIGENT_ANALYSIS_FAULT_TYPE_7";
constexpr const char* kInsulatorLeakage = "INTELLIGENT_ANALYSIS_FAULT_TYPE_8";
constexpr const char* kInsulatorHeating = "INTELLIGENT_ANALYSIS_FAULT_TYPE_9";
constexpr const char* kDamagedOrWet = "INTELLIGENT_ANALYSIS_FAULT_TYPE_10";
constexpr const char* kMoistureOrDegraded = "INTELLIGENT_ANALYSIS_FAULT_TYPE_11";

// Advice.
constexpr const char* kLow1 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_1";
constexpr const char* kLow2 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_2";
constexpr const char* kLow3 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_3";
constexpr const char* kLow5 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_5";
constexpr const char* kLow6 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_LOW_6";
constexpr const char* kMid1 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_1";
constexpr const char* kMid2 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_2";
constexpr const char* kMid3 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_3";
constexpr const char* kMid5 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_MID_5";
constexpr const char* kHigh1 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_1";
constexpr const char* kHigh2 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_2";
constexpr const char* kHigh3 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_3";
constexpr const char* kHigh5 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_HIGH_5";
constexpr const char* kError1 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_1";
constexpr const char* kError2 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_2";
constexpr const char* kError3 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_3";
constexpr const char* kError4 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_4";
constexpr const char* kError5 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_5";
constexpr const char* kError6 = "INTELLIGENT_ANALYSIS_FAULT_RESULT_ERROR_6";

// One row of the judgement: the type and parts it covers, how their temperatures are judged and
// which keys a fault receives.
struct Rule {
    int deviceType;
    // Parts firstPart..lastPart, or kAnyPart in both (the part is not consulted, -1 included).
    int firstPart;
    int lastPart;
    // Selects the conditions in judgeFamily. Families C, E and F have their limits written there
    // and ignore both limit fields, and D ignores upperLimit; those fields are 0 in the table.
    Family family;
    // a and b of families A and B; k of family D in lowerLimit.
    float lowerLimit;
    float upperLimit;
    const char* faultTypeKey;
    // The advice of a general, serious, emergency and malfunction fault; null for levels the
    // family never gives.
    std::array<const char*, 4> adviceKeys;
    // The fault type of a general fault where it differs from faultTypeKey.
    const char* generalFaultTypeKey = nullptr;
};

// Types 5, 15, 16, 17 and 19 have no parts in kDeviceTypes and therefore use kAnyPart. The part
// ranges of the other types do not overlap within a type, so at most one row fits and the order of
// the rows has no effect.
const Rule kRules[] = {
    {1, 0, 0, Family::A, 90.0f, 130.0f, kPoorContact, {kLow1, kMid1, kHigh1, nullptr}},
    {2, 0, 6, Family::A, 90.0f, 130.0f, kPoorContact, {kLow1, kMid1, kHigh1, nullptr}},
    {3, 0, 0, Family::A, 90.0f, 130.0f, kPoorContact, {kLow1, kMid1, kHigh1, nullptr}},
    {3, 1, 1, Family::A, 90.0f, 130.0f, kPoorContact, {kLow2, kMid2, kHigh2, nullptr}},
    {4, 0, 0, Family::A, 80.0f, 110.0f, kPoorContact, {kLow1, kMid1, kHigh1, nullptr}},
    {5, kAnyPart, kAnyPart, Family::A, 80.0f, 110.0f, kPoorContact, {kLow1, kMid1, kHigh1, nullptr}},
    {6, 0, 1, Family::A, 55.0f, 80.0f, kPoorContact, {kLow2, kMid2, kHigh2, nullptr}},
    {7, 0, 0, Family::A, 55.0f, 80.0f, kPoorContact, {kLow2, kMid2, kHigh2, nullptr}},
    {7, 1, 1, Family::D, 4.0f, 0.0f, kCoreShortCircuit, {nullptr, nullptr, nullptr, kError1}},
    {7, 2, 2, Family::D, 2.0f, 0.0f, kDielectricLoss, {nullptr, nullptr, nullptr, kError2}},
    {8, 0, 0, Family::A, 55.0f, 80.0f, kPoorContact, {kLow1, kMid1, kHigh1, nullptr}},
    {9, 0, 0, Family::A, 55.0f, 80.0f, kFuseCapacity, {kLow3, kMid3, kHigh3, nullptr}},
    {10, 0, 0, Family::C, 0.0f, 0.0f, kCoreConsumption, {kLow1, kMid1, kHigh1, nullptr}},
    {11, 0, 0, Family::B, 85.0f, 105.0f, kFluxLeakage, {kLow5, kMid5, kHigh5, nullptr}},
    {12, 0, 1, Family::B, 130.0f, 155.0f, kCorePartialShort, {kLow1, kMid1, kHigh1, nullptr}},
    {13, 0, 0, Family::D, 4.0f, 0.0f, kCoreShortCircuit, {nullptr, nullptr, nullptr, kError3}},
    {13, 1, 1, Family::D, 2.0f, 0.0f, kDielectricLoss, {nullptr, nullptr, nullptr, kError4}},
    {14, 0, 0, Family::D, 2.0f, 0.0f, kDielectricLoss, {nullptr, nullptr, nullptr, kError5}},
    {15, kAnyPart, kAnyPart, Family::D, 2.0f, 0.0f, kDielectricLoss, {nullptr, nullptr, nullptr, kError5}},
    {16, kAnyPart, kAnyPart, Family::D, 2.0f, 0.0f, kDielectricLoss, {nullptr, nullptr, nullptr, kError5}},
    {17, kAnyPart, kAnyPart, Family::D, 0.5f, 0.0f, kDielectricLoss, {nullptr, nullptr, nullptr, kError5}},
    {18, 0, 0, Family::E, 0.0f, 0.0f, kInsulatorHeating, {kLow6, kLow6, nullptr, nullptr}, kInsulatorLeakage},
    {18, 1, 1, Family::D, 0.5f, 0.0f, kDamagedOrWet, {nullptr, nullptr, nullptr, kError6}},
    {19, kAnyPart, kAnyPart, Family::F, 0.0f, 0.0f, kMoistureOrDegraded, {kLow1, kLow1, nullptr, nullptr}},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null when no
// row covers the type and part.
const Rule* findRule(int deviceType, int part)
{
    for (const Rule& rule : kRules) {
        if (rule.deviceType != deviceType)
            continue;
        // A range never matches -1, so a type with parts has no rule until a part is given: type 7
        // with part 2 finds the row with limit 2.0, with part -1 it finds none.
        if (rule.firstPart == kAnyPart || (part >= rule.firstPart && part <= rule.lastPart))
            return &rule;
    }
    return nullptr;
}

// The last two conditions of families A and B, below the hot-spot limits.
std::optional<Level> generalOrNormal(double relative, float t1, float a)
{
    // With a = 90 and t1 = 60, a relative difference of 0.5 is General and one of 0.2 is Normal.
    if (relative >= 0.35 && t1 < a)
        return Level::General;
    if (relative <= 0.35)
        return Level::Normal;
    // Both callers have already returned for t1 >= a, so one of the two conditions holds for
    // ordinary numbers and only a NaN gets here.
    return std::nullopt;
}

// The relative difference is compared in double with decimal constants, so the float nearest 0.35
// (just below) is below 0.35; temperatures and differences are compared as floats.
std::optional<Level> judgeFamily(const Rule& rule, float t1, float deltaT, float delta)
{
    const double relative = double(delta);
    const float a = rule.lowerLimit;
    const float b = rule.upperLimit;
    switch (rule.family) {
    case Family::A:
        // Conditions run from the worst level down and the first match wins. With limits 90 and
        // 130, t0 = 20, t1 = 100 and t2 = 21 give 79 / 80 = 0.9875, an Emergency; with t2 = 60 the
        // ratio is 0.5, but 100 lies between the limits and is still Serious.
        if (t1 > b || (relative >= 0.95 && t1 > a))
            return Level::Emergency;
        // A high ratio is Serious even below the lower limit: t0 = 20, t1 = 60 and t2 = 25 give 35
        // / 40 = 0.875.
        if (relative >= 0.8 || (a <= t1 && t1 <= b))
            return Level::Serious;
        return generalOrNormal(relative, t1, a);
    case Family::B:
        // The relative difference cannot raise the level above General here: with a = 85, t1 = 60
        // and a ratio of 0.9 is General, where family A would answer Serious.
        if (t1 > b)
            return Level::Emergency;
        if (a <= t1 && t1 <= b)
            return Level::Serious;
        return generalOrNormal(relative, t1, a);
    case Family::C:
        // The hot-spot limits come before the temperature difference, so t1 = 65 with a difference
        // of 3 K is Serious, not Normal.
        if (t1 > 70.0f)
            return Level::Emergency;
        if ((60.0f <= t1 && t1 <= 70.0f) || relative > 10.0)
            return Level::Serious;
        if (deltaT > 5.0f && t1 < 60.0f)
            return Level::General;
        if (deltaT <= 5.0f)
            return Level::Normal;
        return std::nullopt;
    case Family::D:
        // Reaching the limit counts as exceeding it: with 2.0 in the row, a difference of 2.0 K is
        // a Malfunction and 1.9 K is Normal.
        if (deltaT >= a)
            return Level::Malfunction;
        if (deltaT < a)
            return Level::Normal;
        // The two comparisons cover every number, so only a NaN difference ends here.
        return std::nullopt;
    case Family::E:
        if (deltaT >= 1.0f)
            return Level::Serious;
        // A difference of 0.7 K is General, while exactly 1.0 K has already been taken as Serious
        // above.
        if (0.5f <= deltaT && deltaT < 1.0f)
            return Level::General;
        if (deltaT < 0.5f)
            return Level::Normal;
        return std::nullopt;
    case Family::F:
        // The ratio is tested first, so it can make even a small difference Serious: t0 = 20, t1 =
        // 21 and t2 = 20.7 differ by only 0.3 K but give a ratio of about 0.3.
        if (relative >= 0.2 || (5.0f <= deltaT && deltaT <= 10.0f))
            return Level::Serious;
        if (0.5f <= deltaT && deltaT <= 1.0f)
            return Level::General;
        if (deltaT < 0.5f)
            return Level::Normal;
        // Ordinary input can get here: t0 = 3, t1 = 23 and t2 = 20 give 3 K, between the General
        // and Serious ranges, and 3 / 20 = 0.15, below 0.2. judgeFault reports this as NoVerdict.
        return std::nullopt;
    }
    return std::nullopt;
}

const char* levelKey(Level level)
{
    // There is no default case, so a compiler that checks switches over enums can report a level
    // added without a key.
    switch (level) {
    case Level::Normal:
        return "INTELLIGENT_ANALYSIS_FAULT_NORMAL";
    case Level::General:
        return "INTELLIGENT_ANALYSIS_FAULT_LEVEL_LOW";
    case Level::Serious:
        return "INTELLIGENT_ANALYSIS_FAULT_LEVEL_MID";
    case Level::Emergency:
        return "INTELLIGENT_ANALYSIS_FAULT_LEVEL_HIGH";
    case Level::Malfunction:
        return "INTELLIGENT_ANALYSIS_FAULT_LEVEL_ERROR";
    }
    return nullptr;
}

struct FaultText {
    const char* faultTypeKey;
    const char* adviceKey;
};

// A fault's texts at one of the levels General..Malfunction.
FaultText faultText(const Rule& rule, Level level)
{
    // General gives 0 and Malfunction gives 3. Normal must not be passed, as the unsigned
    // subtraction would wrap to a huge index; judgeFault returns before this for Normal.
    const size_t index = size_t(level) - size_t(Level::General);
    // Only the row of type 18, part 0 sets this key: a General result there names
    // kInsulatorLeakage, a Serious one kInsulatorHeating.
    if (level == Level::General && rule.generalFaultTypeKey != nullptr)
        return {rule.generalFaultTypeKey, rule.adviceKeys[index]};
    return {rule.faultTypeKey, rule.adviceKeys[index]};
}

} // namespace rules

const char* deviceTypeKey(int deviceType)
{
    if (deviceType < 1 || deviceType > kDeviceTypeCount)
        return nullptr;
    // Codes start at 1 and the table at 0, so code 19 reads index 18.
    return rules::kDeviceTypes[size_t(deviceType - 1)].key;
}

QStringList partKeys(int deviceType)
{
    QStringList keys;
    if (deviceType < 1 || deviceType > kDeviceTypeCount)
        return keys;
    for (const char* part : rules::kDeviceTypes[size_t(deviceType - 1)].parts) {
        if (part == nullptr)
            break;
        // The position in this list is the part index that judgeFault expects, so a list built
        // from it has to keep the order.
        keys.append(QString::fromLatin1(part));
    }
    return keys;
}

FaultJudgement judgeFault(int deviceType, int part, float t0, float t1, float t2)
{
    FaultJudgement judgement;
    // Both differences are filled in before any return, so they can be shown even when the outcome
    // is NoRule or NoVerdict.
    judgement.temperatureDifference = t1 - t2;
    // The test avoids a division by zero. For t0 = 20, t1 = 60 and t2 = 40 the result is 20 / 40 =
    // 0.5.
    judgement.relativeDifference = t1 == t0 ? 0.0f : judgement.temperatureDifference / (t1 - t0);

    const rules::Rule* rule = rules::findRule(deviceType, part);
    if (rule == nullptr)
        return judgement;
    const std::optional<rules::Level> level =
        rules::judgeFamily(*rule, t1, judgement.temperatureDifference, judgement.relativeDifference);
    if (!level) {
        judgement.outcome = Outcome::NoVerdict;
        return judgement;
    }
    // A normal result has no fault type, so the key for normal fills that field as well as the
    // level.
    if (*level == rules::Level::Normal) {
        judgement.outcome = Outcome::Normal;
        judgement.faultTypeKey = rules::levelKey(rules::Level::Normal);
        judgement.levelKey = rules::levelKey(rules::Level::Normal);
        judgement.adviceKey = "INTELLIGENT_ANALYSIS_FAULT_NOTHING";
        return judgement;
    }
    const rules::FaultText text = rules::faultText(*rule, *level);
    judgement.outcome = Outcome::Fault;
    judgement.faultTypeKey = text.faultTypeKey;
    judgement.levelKey = rules::levelKey(*level);
    judgement.adviceKey = text.adviceKey;
    return judgement;
}

QString relativeDifferenceText(float relativeDifference)
{
    // A value of 0.5 becomes "50.0%". QString::number ignores the locale, so the decimal separator
    // is a point in every language.
    return QString::number(double(relativeDifference * 100.0f), 'f', 1) + QLatin1Char('%');
}

QString temperatureDifferenceText(float temperatureDifference)
{
    return QString::number(double(temperatureDifference), 'f', 2) + QLatin1Char('K');
}

QString judgementTemperatureText(float celsius)
{
    return QString::number(double(celsius), 'f', 2);
}

QString titleStripStyle(bool isFault, int deviceType)
{
    // Type 0 keeps the strip grey even when isFault is set.
    return isFault && deviceType > 0 ? QStringLiteral("background: rgba(255, 0, 0, 1)")
                                     : QStringLiteral("background: rgba(52,52,52,1)");
}

} // namespace faultjudgement
