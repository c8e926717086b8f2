/*
 * Turns raw module values into temperatures through four curve segments, and temperatures back
 * into raw values by inverting those segments. Even segments belong to the near distance and odd
 * ones to the far distance; 0 and 1 go with the lower focus temperature, 2 and 3 with the upper.
 * The forward path corrects and looks up each segment, blends by focus and then by distance, and
 * ends with the emissivity and transmittance steps. The reverse path blends raw values with the
 * same weights. The forward segment steps share the call's copy of the environment, so their order
 * affects the result.
 */
#include "ModuleFamilies.h"

#include "calorix/thermo/ModuleRecords.h"
#include "calorix/thermo/ModuleRoutines.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calorix::modulemeasure {

using thermo::clampToInt16;
using thermo::narrowToFloat;
using thermo::truncateToInt;
using thermo::wrapToInt16;

// Named rather than anonymous: the unity build puts the library's sources into one unit.
namespace families {

// Bounds both what setParaConfig stores and what focusPlace lets the weights index.
constexpr int kFocusSlots = 10;

bool isHigh(MeasuringRange range)
{
    return range == MeasuringRange::High;
}

bool isFarSegment(int segment)
{
    // Segments 1 and 3 are the far ones and take the far gain and offset; 0 and 2 take the near
    // pair.
    return (segment & 1) != 0;
}

float segmentGain(int segment, const ModuleEnvParams& env)
{
    return isFarSegment(segment) ? env.fFarKf : env.fNearKf;
}

float segmentOffset(int segment, const ModuleEnvParams& env)
{
    return isFarSegment(segment) ? env.fFarB : env.fNearB;
}

float shutterCoefficient(MeasuringRange range, const ModuleEnvParams& env)
{
    return isHigh(range) ? env.fHighShutterCorrCoff : env.fLowShutterCorrCoff;
}

float currentLensSlope(MeasuringRange range, const ModuleEnvParams& env)
{
    return isHigh(range) ? env.fHighLensCorrK : env.fLowLensCorrK;
}

// The stored slope is what slopeInputs hands to the next segment step as the current correction.
void storeCurrentLensSlope(MeasuringRange range, float slope, ModuleEnvParams& env)
{
    (isHigh(range) ? env.fHighLensCorrK : env.fLowLensCorrK) = slope;
}

float calibratedLensSlope(MeasuringRange range, const ModuleEnvParams& env)
{
    return isHigh(range) ? env.fInitHighLensCorrK : env.fInitLowLensCorrK;
}

// The engine's lens slope rules serve the families: family 0 is its variant 1, family 1 its
// variant 2, family 2 its variant 4 and family 3 its variant 3.
thermo::ModuleVariant slopeVariant(int familyType)
{
    switch (familyType) {
    case 0:
        return thermo::ModuleVariant::Variant1;
    case 1:
        return thermo::ModuleVariant::Variant2;
    case 2:
        return thermo::ModuleVariant::Variant4;
    // Stands for family 3 alone, as the entry points turn away unknown families before any segment
    // step.
    default:
        return thermo::ModuleVariant::Variant3;
    }
}

// The fields the engine's slope rules read.
thermo::ModuleDetectorRecord slopeInputs(const ModuleEnvParams& env)
{
    // Built anew for each step, so that the slope and status written by the step before are seen.
    thermo::ModuleDetectorRecord detector;
    detector.nucShutterSwitch = env.bNUCShutter;
    detector.nucShutterStatus = env.nucshutter_status;
    detector.lastShutterValue = env.sLastShutterValue;
    detector.currentShutterValue = env.sCurrentShutterValue;
    detector.currentLensTemperature = env.fCurrentLensTemp;
    detector.lastLensTemperature = env.fLastLensTemp;
    detector.initialHighLensCorrection = env.fInitHighLensCorrK;
    detector.initialLowLensCorrection = env.fInitLowLensCorrK;
    detector.highLensCorrection = env.fHighLensCorrK;
    detector.lowLensCorrection = env.fLowLensCorrK;
    return detector;
}

// The lens slope of one segment step. Families 1 to 3 keep it in the working copy, where the later
// steps of the call start from it; family 2 marks it smoothed, so only the first step smooths.
float segmentLensSlope(int familyType, MeasuringRange range, ModuleEnvParams& env)
{
    const thermo::ModuleGain gain = isHigh(range) ? thermo::ModuleGain::High : thermo::ModuleGain::Low;
    const float slope = thermo::moduleLensSlope(slopeVariant(familyType), gain, slopeInputs(env));
    // Family 0 returns before the store, leaving the current slope in the environment as the
    // caller gave it.
    if (familyType == 0)
        return slope;
    storeCurrentLensSlope(range, slope, env);
    if (familyType == 2)
        env.nucshutter_status = env.bNUCShutter != 0 ? 1 : 0;
    return slope;
}

// The entry of a segment at the reference temperature: 0 outside the segment.
int32_t referenceEntry(const uint16_t* segment, int32_t length, int32_t index)
{
    // Index 0 counts as outside too, so a reference exactly at the table start adds nothing.
    return index > 0 && index < length ? static_cast<int32_t>(segment[index]) : 0;
}

// One segment step: the raw value corrected for the lens and shutter temperatures, scaled and
// shifted to the reference temperature, then placed on the segment.
float segmentTemperature(int16_t raw, const CurveBlock& curves, int segment, int familyType, MeasuringRange range,
                         ModuleEnvParams& env, const ModuleParamConfig& config)
{
    const uint16_t* values = curves.segment(segment);
    const int32_t length = curves.segmentLength;
    int32_t value = raw;
    if (env.bLensCorrection != 0) {
        const float slope = segmentLensSlope(familyType, range, env);
        // Each correction is cut to a whole number before the next one: raw 1000 with the lens 2
        // degrees warmer and a slope of 1.5 becomes 997.
        value = truncateToInt(static_cast<float>(value) - (env.fRealTimeLensTemp - env.fCurrentLensTemp) * slope);
    }
    if (env.bShutterCorrection != 0) {
        value = truncateToInt(static_cast<float>(wrapToInt16(value)) +
                              (env.fRealTimeShutterTemp - env.fOrinalShutterTemp) * shutterCoefficient(range, env));
    }
    const bool isRealTimeReference = familyType == 0 || familyType == 3;
    const float reference = isRealTimeReference ? env.fRealTimeShutterTemp : env.fCurrentShutterTemp;
    // The curves hold one entry per tenth of a degree from the table start: a reference of 25
    // degrees with a start of -20 reads entry 450.
    const int32_t base =
        referenceEntry(values, length, truncateToInt(reference * 10.0f - config.tableStartTemp * 10.0f));
    // The raw value is a difference from the curve at the reference temperature, so that entry is
    // added back after the gain: 300 at gain 1 on a base of 5000 looks up 5300.
    const int32_t scaled =
        truncateToInt(static_cast<float>(wrapToInt16(value)) * segmentGain(segment, env) + static_cast<float>(base));
    // The position counts tenths above the table start: 450 from -20 is 25 degrees before the
    // segment offset. Values off the curve are pinned to its ends, the upper end being length, one
    // past the last index.
    int32_t position = 0;
    if (scaled < values[0])
        position = 0;
    else if (scaled >= values[length - 1])
        position = length;
    else
        position = thermo::firstEntryAbove({values, length, false}, scaled);
    // Summed in double: the float sum of the three terms rounds differently.
    return static_cast<float>(static_cast<double>(config.tableStartTemp) + position / 10.0 +
                              static_cast<double>(segmentOffset(segment, env)));
}

// The upper weight applies to segments 2 and 3, the lower one to segments 0 and 1.
struct FocusWeights {
    float upper;
    float lower;
};

// Where the focus temperature lies between focusTemps[k - 1] and focusTemps[k]; a span that is not
// positive weighs both halves alike instead of dividing by zero.
FocusWeights focusWeights(int gear, int count, const ModuleEnvParams& env, const ModuleParamConfig& config)
{
    // These two returns also keep gear - 1 and gear inside the stored temperatures. With a count
    // of 0 the gear is 0 as well, and the upper segments take everything.
    if (gear == 0)
        return {1.0f, 0.0f};
    if (gear == count)
        return {0.0f, 1.0f};
    // Between 20 and 30 degrees a focus temperature of 23 gives below 3 and above 7, so upper is 1
    // - 0.7 = 0.3 and lower 0.7.
    const float below = env.fRealTimeFocusTemp - config.focusTemps[gear - 1];
    const float above = config.focusTemps[gear] - env.fRealTimeFocusTemp;
    const float span = below + above;
    // Written as a negated comparison so that a NaN span also lands here.
    if (!(span > 0.0f))
        return {0.5f, 0.5f};
    return {1.0f - above / span, 1.0f - below / span};
}

struct DistanceWeights {
    float nearWeight;
    float farWeight;
};

DistanceWeights distanceWeights(const ModuleEnvParams& env, const ModuleParamConfig& config)
{
    const float distance = env.fRealDistance;
    // Past both returns the distance lies strictly between the two calibration distances, so the
    // sum divided by below is positive.
    if (distance <= config.nearDistance)
        return {1.0f, 0.0f};
    if (distance >= config.farDistance)
        return {0.0f, 1.0f};
    // With calibration at 1 and 5, a distance of 2 gives toNear 1 and toFar 3: near weighs 0.75
    // and far 0.25.
    const double toNear = static_cast<double>(distance) - config.nearDistance;
    const double toFar = static_cast<double>(config.farDistance) - distance;
    return {static_cast<float>(1.0 - toNear / (toNear + toFar)), static_cast<float>(1.0 - toFar / (toNear + toFar))};
}

// The focus gear and count a call works with: the count at most the ten slots, the gear at most
// the count.
struct FocusPlace {
    int gear;
    int count;
};

FocusPlace focusPlace(const ModuleEnvParams& env, const ModuleParamConfig& config)
{
    const int count = std::min<int>(config.count, kFocusSlots);
    // A gear beyond the count is treated as the count, which puts the whole weight on segments 0
    // and 1.
    return {std::min<int>(env.ucFocusGear, count), count};
}

bool isEmissivityStepOn(const ModuleEnvParams& env, const ModuleParamConfig& config)
{
    // Compared in double on purpose of precision: the float nearest 0.98 lies slightly above 0.98,
    // so a configured 0.98f leaves the step off.
    return env.bEmissCorrection != 0 && static_cast<double>(config.emissivity) <= 0.98;
}

bool isTransmittanceStepOn(const ModuleEnvParams& env, const ModuleParamConfig& config)
{
    // Both bounds are exclusive. They keep zero out of the forward division, and a transmittance
    // of 1 needs no step.
    return env.bTranssCorrection != 0 && config.transmittance > 0.5f && config.transmittance < 1.0f;
}

// The reflected part only counts for emissivities of 0.9 and above.
bool usesReflectedTerm(float emissivity)
{
    // The double comparison matters here too: the float nearest 0.9 lies just below 0.9, so 0.9f
    // itself leaves the reflected part out.
    return static_cast<double>(emissivity) >= 0.9;
}

float reflectedTerm(const ModuleParamConfig& config)
{
    // Callers check usesReflectedTerm first, so the divisor is never near zero. Emissivity 0.95
    // with 20 degrees reflected gives 0.05 / 0.95 x 20, about 1.05.
    return (1.0f - config.emissivity) / config.emissivity * config.reflectedTemp;
}

float emissivityPolynomial(float temperature, const ModuleParamConfig& config)
{
    // For emissivity 0.95 and 40 degrees the polynomial gives about 42.00; taking off 1.05 for 20
    // degrees reflected leaves about 40.95.
    const double e = config.emissivity;
    const double t = temperature;
    float object = narrowToFloat((1.744737 - 0.750542 * e) * t + (0.0001988507 * e - 0.0001762534) * t * t +
                                 (4.750041 - 4.247635 * e));
    if (usesReflectedTerm(config.emissivity))
        object -= reflectedTerm(config);
    return object;
}

// Family 2: the apparent temperature unmixed from the reflected one on T1.
float emissivityTable(float temperature, const ModuleParamConfig& config)
{
    const auto reflectedIndex = static_cast<uint16_t>(thermo::tableIndex(truncateToInt(config.reflectedTemp * 10.0f)));
    // Temperatures go in as tenths and the emissivity as whole percent, so the result moves in
    // steps of 0.1 degrees.
    const int object = thermo::tableBlendInverseFine(clampToInt16(truncateToInt(temperature * 10.0f)), reflectedIndex,
                                                     truncateToInt(config.emissivity * 100.0f));
    return static_cast<float>(wrapToInt16(object) * 0.1);
}

// The apparent temperature whose polynomial gives the temperature (family 0's reverse).
float removeEmissivityPolynomial(float temperature, const ModuleParamConfig& config)
{
    const double e = config.emissivity;
    // a and c are the forward coefficients, while b is the forward linear coefficient with its
    // sign turned, so the equation solved is a t² - b t + c = target.
    const double a = 0.0001988507 * e - 0.0001762534;
    const double b = 0.750542 * e - 1.744737;
    const double c = 4.750041 - 4.247635 * e;
    float target = temperature;
    // The forward step takes the reflected part off last, so it is added back before solving.
    if (usesReflectedTerm(config.emissivity))
        target += reflectedTerm(config);
    double discriminant = b * b - 4.0 * a * (c - target);
    // Far outside the polynomial's range: the vertex rather than no value.
    if (discriminant < 0.0)
        discriminant = 0.0;
    // Of the two roots this is the one near the target. At emissivity 0.95 the other lies beyond
    // minus 80,000 degrees.
    return narrowToFloat((std::sqrt(discriminant) + b) / (2.0 * a));
}

// The raw value of one segment at a temperature: the corrections are undone in table units, before
// the division by the gain.
int16_t segmentRaw(float temperature, const CurveBlock& curves, int segment, int32_t referenceIndex, float lensSlope,
                   MeasuringRange range, const ModuleEnvParams& env, const ModuleParamConfig& config)
{
    const uint16_t* values = curves.segment(segment);
    const int32_t length = curves.segmentLength;
    // Taken as 16 bits unsigned, so a temperature below the table start reads beyond the segment.
    const auto index = static_cast<uint16_t>(
        truncateToInt((temperature - config.tableStartTemp - segmentOffset(segment, env)) * 10.0f));
    // A position outside the segment yields a marker value that still passes through the
    // reference, correction and gain steps below.
    const int32_t value = index < length ? values[index] : int32_t{ModuleBeyondSegmentRaw};
    // Takes off the reference entry that segmentTemperature adds. The shutter and lens terms below
    // likewise have the opposite signs to the forward step.
    int32_t raw = wrapToInt16(value - referenceEntry(values, length, referenceIndex));
    if (env.bShutterCorrection != 0) {
        raw = truncateToInt(static_cast<float>(raw) -
                            (env.fRealTimeShutterTemp - env.fOrinalShutterTemp) * shutterCoefficient(range, env));
    }
    if (env.bLensCorrection != 0)
        raw = truncateToInt(static_cast<float>(raw) + (env.fRealTimeLensTemp - env.fCurrentLensTemp) * lensSlope);
    return wrapToInt16(truncateToInt(static_cast<float>(wrapToInt16(raw)) / segmentGain(segment, env)));
}

} // namespace families

bool isKnownFamily(int familyType)
{
    // Guards every conversion entry point and setParaConfig; slopeVariant relies on it.
    return familyType >= 0 && familyType <= 3;
}

void setParaConfig(ModuleParamConfig* out, const float* focusTemps, uint8_t count, float farDistance,
                   float nearDistance, float tableStartTemp, float upperTemp, float emissivity, float reflectedTemp,
                   float transmittance, int familyType)
{
    using namespace families;
    // A refused call leaves the record untouched.
    if (out == nullptr || focusTemps == nullptr || !isKnownFamily(familyType))
        return;
    // focusTemps needs to hold only this many values. Slots past the stored count keep their old
    // content, which the clamped gear never reaches.
    const auto stored = static_cast<uint8_t>(std::min<int>(count, kFocusSlots));
    out->count = stored;
    std::copy_n(focusTemps, stored, out->focusTemps);
    out->marker = 2;
    out->nearDistance = nearDistance;
    out->farDistance = farDistance;
    out->emissivity = emissivity;
    out->transmittance = transmittance;
    out->reflectedTemp = reflectedTemp;
    out->tableStartTemp = tableStartTemp;
    out->upperTemp = upperTemp;
}

// env is taken by value because the segment steps write to it; the caller's slopes and status stay
// as they were.
float moduleTemperature(uint16_t raw, const CurveBlock& curves, ModuleEnvParams env, const ModuleParamConfig& config,
                        int familyType, MeasuringRange range)
{
    using namespace families;
    if (!isKnownFamily(familyType) || !curves.isUsable())
        return std::numeric_limits<float>::quiet_NaN();
    const FocusPlace place = focusPlace(env, config);
    // Zeroed because segments that are not run still enter the blends, with weight 0.
    float segmentTemperatures[4] = {};
    // Captures env by reference, so a slope stored by one run is the starting point of the next.
    const auto run = [&](int segment) {
        segmentTemperatures[segment] =
            segmentTemperature(static_cast<int16_t>(raw), curves, segment, familyType, range, env, config);
    };
    // The order matters: family 2 smooths its lens slope in the first step only.
    if (place.gear != 0) {
        run(0);
        run(1);
    }
    // The test for gear 0 covers a count of 0, where gear equals count but the weights still call
    // for segments 2 and 3.
    if (place.gear == 0 || place.gear != place.count) {
        run(2);
        run(3);
    }
    const FocusWeights focus = focusWeights(place.gear, place.count, env, config);
    const float nearTemperature = focus.upper * segmentTemperatures[2] + focus.lower * segmentTemperatures[0];
    float temperature = nearTemperature;
    // Only the value 1 brings in the far curves. Their segments are run regardless, and in
    // families 1 to 3 they still pass their slope on to later steps.
    if (env.bDistanceCompensate == 1) {
        const DistanceWeights distance = distanceWeights(env, config);
        const float farTemperature = focus.upper * segmentTemperatures[3] + focus.lower * segmentTemperatures[1];
        temperature = distance.farWeight * farTemperature + distance.nearWeight * nearTemperature;
    }
    if (isEmissivityStepOn(env, config))
        temperature =
            familyType == 2 ? emissivityTable(temperature, config) : emissivityPolynomial(temperature, config);
    // Transmittance comes after emissivity, and moduleRawValue undoes the two in the opposite
    // order: 36 degrees at 0.9 becomes 40.
    if (isTransmittanceStepOn(env, config))
        temperature /= config.transmittance;
    return temperature;
}

int16_t moduleRawValue(float temperature, const CurveBlock& curves, MeasuringRange range, const ModuleEnvParams& env,
                       const ModuleParamConfig& config, int familyType)
{
    using namespace families;
    if (!isKnownFamily(familyType))
        return wrapToInt16(familyType);
    // An infinite or NaN temperature is turned away here, before it could be truncated to a table
    // index.
    if (!curves.isUsable() || !std::isfinite(temperature))
        return ModuleInvalidRaw;
    float target = temperature;
    const bool isCalibratedFamily = familyType == 0;
    if (isCalibratedFamily) {
        // Undoes the last forward step first: 40 degrees at a transmittance of 0.9 goes back to 36
        // before the emissivity is removed.
        if (isTransmittanceStepOn(env, config))
            target *= config.transmittance;
        if (isEmissivityStepOn(env, config))
            target = removeEmissivityPolynomial(target, config);
    }
    const float reference = isCalibratedFamily ? env.fRealTimeShutterTemp : env.fCurrentShutterTemp;
    const int32_t referenceIndex = truncateToInt((reference - config.tableStartTemp) * 10.0f);
    // No slope is estimated here. Families 1 to 3 use the one in the caller's environment, which
    // moduleTemperature does not update because it works on a copy.
    const float lensSlope = isCalibratedFamily ? calibratedLensSlope(range, env) : currentLensSlope(range, env);
    int16_t raw[4];
    // All four segments are computed, as these steps change nothing shared; those not needed drop
    // out through a weight of 0.
    for (int segment = 0; segment < 4; ++segment)
        raw[segment] = segmentRaw(target, curves, segment, referenceIndex, lensSlope, range, env, config);
    const FocusPlace place = focusPlace(env, config);
    const FocusWeights focus = focusWeights(place.gear, place.count, env, config);
    const float nearRaw = static_cast<float>(raw[2]) * focus.upper + static_cast<float>(raw[0]) * focus.lower;
    if (env.bDistanceCompensate != 1)
        return wrapToInt16(truncateToInt(nearRaw));
    const float farRaw = static_cast<float>(raw[3]) * focus.upper + static_cast<float>(raw[1]) * focus.lower;
    const DistanceWeights distance = distanceWeights(env, config);
    // Both halves are cut to whole 16-bit values before the distance blend, which affects the
    // result: 102.6 and 101.6 at equal weights become 102 and 101, then 101.5, and finally 101
    // rather than 102.
    const int16_t far16 = wrapToInt16(truncateToInt(farRaw));
    const int16_t near16 = wrapToInt16(truncateToInt(nearRaw));
    return wrapToInt16(truncateToInt(static_cast<float>(far16) * distance.farWeight +
                                     static_cast<float>(near16) * distance.nearWeight));
}

} // namespace calorix::modulemeasure
