/*
 * Converts between raw values and temperatures on a block of four lookup curves. A forward reading
 * corrects the raw value for lens and shutter drift, finds its place on the curves the range index
 * calls for, mixes them by focus temperature and optionally by distance, then applies emissivity
 * and transmittance. The inverse reads a raw value off each of the four curves and mixes those.
 * Curves 0 and 1 belong to the lower range, 2 and 3 to the upper, and the odd ones are the far
 * curves. The lens slope is worked out beforehand by moduleLensSlope and handed in through
 * ModuleConversion.
 */
#include "calorix/thermo/ModuleRoutines.h"

#include "calorix/thermo/CurveTables.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/TableSearch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace calorix::thermo {

namespace {

// Replaces the curve entry in curveRaw when the index falls outside the curve. The base, shutter,
// lens and gain steps still run on it, so the final raw value can differ from this number.
constexpr int32_t kBeyondCurveValue = 16383;

bool isHigh(ModuleGain gain)
{
    return gain == ModuleGain::High;
}

float nominalLensSlope(ModuleGain gain, const ModuleDetectorRecord& detector)
{
    return isHigh(gain) ? detector.initialHighLensCorrection : detector.initialLowLensCorrection;
}

float shutterCoefficient(ModuleGain gain, const ModuleDetectorRecord& detector)
{
    return isHigh(gain) ? detector.highShutterCorrectionCoefficient : detector.lowShutterCorrectionCoefficient;
}

bool isFarCurve(int curveIndex)
{
    return (curveIndex & 1) != 0;
}

float curveGain(int curveIndex, const ModuleDetectorRecord& detector)
{
    return isFarCurve(curveIndex) ? detector.farGain : detector.nearGain;
}

float curveOffset(int curveIndex, const ModuleDetectorRecord& detector)
{
    return isFarCurve(curveIndex) ? detector.farOffset : detector.nearOffset;
}

// Variants 1 and 3 place the curves by the real-time shutter temperature, 2 and 4 by the current
// one; inverse 2 always takes the current one.
float referenceTemperature(ModuleVariant variant, const ModuleDetectorRecord& detector)
{
    const bool isRealTime = variant == ModuleVariant::Variant1 || variant == ModuleVariant::Variant3;
    return isRealTime ? detector.realTimeShutterTemperature : detector.currentShutterTemperature;
}

// The slope the shutter values measured between the last and the current lens temperature.
std::optional<float> estimatedLensSlope(const ModuleDetectorRecord& detector)
{
    const float lensChange = detector.currentLensTemperature - detector.lastLensTemperature;
    // Written as a negated >= so that a NaN change also counts as no estimate. A last value of
    // exactly 0 is treated as not recorded.
    if (!(std::fabs(lensChange) >= 0.1) || detector.lastShutterValue == 0 || detector.lastLensTemperature == 0.0f)
        return std::nullopt;
    // A shutter value going from 8000 to 8050 while the lens warms from 30.0 to 32.5 gives 50 /
    // 2.5 = 20 counts per degree.
    const int shutterChange = detector.currentShutterValue - detector.lastShutterValue;
    return static_cast<float>(static_cast<double>(shutterChange) / lensChange);
}

// Compares magnitudes, but a replaced value takes the sign of the nominal slope. With nominal 10
// and factor 2, an estimate of 25 becomes 20, 3 becomes 5, and 12 or -12 stays as it is.
float clampedToNominal(float estimate, float nominal, float upperFactor)
{
    if (std::fabs(estimate) > upperFactor * std::fabs(nominal))
        return upperFactor * nominal;
    if (std::fabs(estimate) < 0.5f * std::fabs(nominal))
        return 0.5f * nominal;
    return estimate;
}

// The base value the curve entry at the reference temperature contributes: 0 outside the curve.
template <typename Value> int32_t referenceEntry(const Value* curve, int32_t length, float reference, float start)
{
    // Entries are a tenth of a degree apart: reference 25.0 with start -20.0 gives index 450.
    // Index 0 counts as outside, so a reference at the very start contributes 0 too.
    const int32_t index = truncateToInt(reference * 10.0f - start * 10.0f);
    return index > 0 && index < length ? static_cast<int32_t>(curve[index]) : 0;
}

// The upper weight goes to curves 2 and 3, the lower to curves 0 and 1.
struct RangeWeights {
    float upper;
    float lower;
};

// Where the focus temperature lies between range temperatures j and j + 1 (1-based); empty for a
// zero or NaN span.
std::optional<RangeWeights> rangeWeights(int32_t j, int32_t count, const ModuleDetectorRecord& detector,
                                         const ModuleCurveSetRecord& curveSet)
{
    // Tested before the count, so an index of 0 with a count of 0 takes the upper curves.
    // moduleForward relies on this order when it picks the curves to evaluate.
    if (j == 0)
        return RangeWeights{1.0f, 0.0f};
    if (j == count)
        return RangeWeights{0.0f, 1.0f};
    // Focus 25 between 20 and 40 gives a = 5, b = 15, hence upper 0.25 and lower 0.75. A focus
    // temperature outside the pair extrapolates: at 10 the weights are -0.5 and 1.5, still adding
    // up to 1.
    const float a = detector.realTimeFocusTemperature - curveSet.rangeTemperatures[j - 1];
    const float b = curveSet.rangeTemperatures[j] - detector.realTimeFocusTemperature;
    const float span = a + b;
    if (!(span != 0.0f) || !isFinite(span))
        return std::nullopt;
    return RangeWeights{1.0f - b / span, 1.0f - a / span};
}

struct BlendWeights {
    double nearWeight;
    double farWeight;
};

// Where the blend value lies between the near and the far threshold (double precision).
BlendWeights blendWeights(const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet)
{
    const double value = detector.realDistance;
    const double nearThreshold = curveSet.nearThreshold;
    const double farThreshold = curveSet.farThreshold;
    if (value <= nearThreshold)
        return {1.0, 0.0};
    if (value >= farThreshold)
        return {0.0, 1.0};
    // The returns above leave a value strictly between the thresholds, so the divisor is positive.
    // Value 2 between 1 and 5 gives near 0.75 and far 0.25.
    const double toNear = value - nearThreshold;
    const double toFar = farThreshold - value;
    return {1.0 - toNear / (toNear + toFar), 1.0 - toFar / (toNear + toFar)};
}

// The range index and count a routine works with: the count at most the ten range slots, the
// index at most the count.
struct RangePlace {
    int32_t index;
    int32_t count;
};

RangePlace rangePlace(const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet)
{
    // Limiting the count first keeps the top index used by rangeWeights within the slots, because
    // it reads entry j only when j differs from the count.
    const int32_t count = std::min<int32_t>(curveSet.rangeCount, ModuleCurveSetRecord::kRangeSlots);
    return {std::min<int32_t>(detector.focusGear, count), count};
}

bool isEmissivityStageOn(const ModuleDetectorRecord& detector, float emissivity)
{
    return detector.emissivityCorrectionSwitch != 0 && emissivity <= 0.98f;
}

bool isTransmittanceStageOn(const ModuleDetectorRecord& detector, float transmittance)
{
    // Both bounds are exclusive, and a NaN fails them, so the stage is skipped for it.
    return detector.transmittanceCorrectionSwitch != 0 && transmittance > 0.5f && transmittance < 1.0f;
}

// A quadratic in the temperature whose coefficients are linear in the emissivity. For temperature
// 100, emissivity 0.95 and reflected 20 it gives about 103.17 + 0.13 + 0.71 - 1.05 = 102.96. Its
// coefficients are repeated in removeEmissivityPolynomial, and the two must change together.
float emissivityPolynomial(float temperature, float emissivity, float reflectedTemp)
{
    const double e = emissivity;
    const double t = temperature;
    const double object =
        (1.744737 - 0.750542 * e) * t + (0.0001988507 * e - 0.0001762534) * t * t + (4.750041 - 4.247635 * e);
    // The float 0.9f widens to slightly less than the double 0.9, so that emissivity takes the
    // branch without the reflected term. The inverse makes the same comparison and so lands on the
    // same side.
    if (e >= 0.9)
        return narrowToFloat(object - (1.0 - e) / e * reflectedTemp);
    return narrowToFloat(object);
}

float emissivityTable(float temperature, float emissivity, float reflectedTemp)
{
    // The table works in tenths of a degree and hundredths of emissivity, with fractions cut off:
    // 36.57 degrees enters as 365. The result is in tenths as well, hence the 0.1 below.
    const uint16_t reflectedIndex = static_cast<uint16_t>(tableIndex(truncateToInt(reflectedTemp * 10.0f)));
    const int object = tableBlendInverseFine(clampToInt16(truncateToInt(temperature * 10.0f)), reflectedIndex,
                                             truncateToInt(emissivity * 100.0f));
    return static_cast<float>(0.1 * object);
}

// The apparent temperature whose emissivity polynomial gives `temperature` (inverse 1).
float removeEmissivityPolynomial(float temperature, float emissivity, float reflectedTemp)
{
    const double e = emissivity;
    // p is the negated linear coefficient of the forward polynomial, so the equation to solve is r
    // * t * t - p * t + (q - target) = 0.
    const double p = 0.750542 * e - 1.744737;
    const double q = 4.750041 - 4.247635 * e;
    const double r = 0.0001988507 * e - 0.0001762534;
    double target = temperature;
    // The forward subtracts the reflected share last, so it has to be added back before the
    // quadratic is solved.
    if (e >= 0.9)
        target += (1.0 - e) / e * reflectedTemp;
    const double discriminant = p * p - 4.0 * r * (q - target);
    // p is negative at the emissivities that switch this stage on, so the plus sign picks the root
    // that stays bounded as r approaches 0. The other root would run off towards infinity.
    return narrowToFloat((std::sqrt(discriminant) + p) / (2.0 * r));
}

// The raw value of one curve at a temperature (inverse 1 and 2): the curve entry less the entry at
// the reference temperature, with the shutter and lens corrections undone, over the curve's gain.
int32_t curveRaw(float temperature, const ModuleCurveBlock& block, int curveIndex, float reference, float lensSlope,
                 ModuleGain gain, const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet)
{
    const int16_t* curve = block.signedCurve(curveIndex);
    const int32_t length = block.length();
    const float start = curveSet.curveStartTemperature;
    // Taken as 16 bits unsigned, so a temperature below the start reads beyond the curve too.
    const auto index = static_cast<uint16_t>(
        static_cast<uint32_t>(truncateToInt((temperature - start - curveOffset(curveIndex, detector)) * 10.0f)));
    // With start -20.0 and no curve offset, 36.5 degrees gives index 565. A temperature of -20.5
    // gives -5, which wraps to 65531 and so lies past the end of a shorter curve.
    int32_t value = index < length ? curve[index] : kBeyondCurveValue;
    value -= referenceEntry(curve, length, reference, start);
    // The signs are opposite to those in moduleCurveStep, and the shutter is handled before the
    // lens. Every step truncates to an integer, so merging or swapping steps can move the result
    // by a count.
    if (detector.shutterCorrectionSwitch != 0) {
        const float shutterChange = detector.realTimeShutterTemperature - detector.originalShutterTemperature;
        value = truncateToInt(static_cast<float>(value) - shutterChange * shutterCoefficient(gain, detector));
    }
    if (detector.lensCorrectionSwitch != 0) {
        const float lensChange = detector.realTimeLensTemperature - detector.currentLensTemperature;
        value = truncateToInt(static_cast<float>(value) + lensChange * lensSlope);
    }
    return truncateToInt(static_cast<float>(value) / curveGain(curveIndex, detector));
}

// Takes the temperature with emissivity and transmittance already dealt with by the caller. The
// answer is 32 bits wide and not limited to the 16-bit range; toRaw in ProtobufMeasure clamps it.
int32_t inverseOnCurves(float temperature, const ModuleCurveBlock& block, float reference, float lensSlope,
                        ModuleGain gain, const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet)
{
    // Stops a NaN or infinity before it is turned into a curve index.
    if (!isFinite(temperature))
        return kInvalidRaw;
    int32_t raw[4];
    for (int k = 0; k < 4; ++k)
        raw[k] = curveRaw(temperature, block, k, reference, lensSlope, gain, detector, curveSet);
    const RangePlace place = rangePlace(detector, curveSet);
    const std::optional<RangeWeights> range = rangeWeights(place.index, place.count, detector, curveSet);
    if (!range)
        return kInvalidRaw;
    const float nearRaw = static_cast<float>(raw[2]) * range->upper + static_cast<float>(raw[0]) * range->lower;
    if (detector.distanceCompensationSwitch != 1)
        return truncateToInt(nearRaw);
    const float farRaw = static_cast<float>(raw[3]) * range->upper + static_cast<float>(raw[1]) * range->lower;
    const BlendWeights blend = blendWeights(detector, curveSet);
    // Both sides are cut to whole 16-bit values before weighting, not after. Near 7000.8 at 0.75
    // and far 7100.2 at 0.25 give 5250 + 1775 = 7025.
    const double blended =
        wrapToInt16(truncateToInt(farRaw)) * blend.farWeight + wrapToInt16(truncateToInt(nearRaw)) * blend.nearWeight;
    return truncateToInt(blended);
}

} // namespace

// Splits the array into four curves of equal length and ignores a remainder: 4003 values make
// curves of 1000. The block keeps the pointer without copying, so the array must outlive it. Null
// or fewer than four values leave the members at their defaults.
ModuleCurveBlock::ModuleCurveBlock(const int16_t* values, int64_t count)
{
    if (values == nullptr || count < 4)
        return;
    m_values = values;
    m_length = static_cast<int32_t>(std::min<int64_t>(count / 4, INT32_MAX));
    // Sortedness is checked once here, on the same unsigned view the forward reads, so that a
    // lookup need not scan the curve to choose its search method.
    for (int k = 0; k < 4; ++k) {
        const ModuleCurve view{reinterpret_cast<const uint16_t*>(signedCurve(k)), m_length, false};
        m_isNonDecreasing[static_cast<size_t>(k)] = std::is_sorted(view.values, view.values + view.length);
    }
}

// The index must be 0 to 3. The returned view borrows the block's array.
ModuleCurve ModuleCurveBlock::curve(int index) const
{
    // The forward reads the curves as unsigned values; signed and unsigned 16-bit may alias.
    return {reinterpret_cast<const uint16_t*>(signedCurve(index)), m_length,
            m_isNonDecreasing[static_cast<size_t>(index)]};
}

// Variant1 takes the nominal slope. The others start from the measured slope held near the nominal
// one, or from the loaded correction when nothing could be measured; Variants 2 and 4 may then
// adjust it.
float moduleLensSlope(ModuleVariant variant, ModuleGain gain, const ModuleDetectorRecord& detector)
{
    const float nominal = nominalLensSlope(gain, detector);
    if (variant == ModuleVariant::Variant1)
        return nominal;
    const float loaded = isHigh(gain) ? detector.highLensCorrection : detector.lowLensCorrection;
    const std::optional<float> estimate = estimatedLensSlope(detector);
    const float upperFactor = variant == ModuleVariant::Variant4 ? 1.5f : 2.0f;
    float slope = estimate ? clampedToNominal(*estimate, nominal, upperFactor) : loaded;
    const bool isNominalSwitchOn = detector.nucShutterSwitch != 0;
    // The nominal slope wins here even over a usable measurement.
    if (variant == ModuleVariant::Variant2 && isNominalSwitchOn)
        slope = nominal;
    if (variant == ModuleVariant::Variant4 && isNominalSwitchOn && detector.nucShutterStatus == 0) {
        // A large shutter step trusts the nominal slope more.
        const int step = std::abs(detector.currentShutterValue - detector.lastShutterValue);
        // The limits differ in kind: a step of exactly 36 is large at high gain, while exactly 100
        // is not at low gain.
        const bool isLargeStep = isHigh(gain) ? step >= 36 : step > 100;
        // With nominal 10 and slope 15, a large step gives 4 + 9 = 13 and a small one 2 + 12 = 14.
        slope = isLargeStep ? 0.4f * nominal + 0.6f * slope : 0.2f * nominal + 0.8f * slope;
    }
    return slope;
}

// Returns the index of the first entry strictly greater than t, or the length if there is none. In
// 10, 20, 20, 30 a t of 20 gives 3 and a t of 30 gives 4.
int32_t firstEntryAbove(const ModuleCurve& curve, int32_t t)
{
    const uint16_t* end = curve.values + curve.length;
    // Binary search needs ordered entries, so an unsorted curve falls through to the linear scan,
    // which has the same definition of a match. Both compare as int32_t, so a negative t stays
    // below the unsigned entries.
    if (curve.isNonDecreasing)
        return static_cast<int32_t>(
            std::upper_bound(curve.values, end, t, [](int32_t value, uint16_t entry) { return value < entry; }) -
            curve.values);
    const uint16_t* found =
        std::find_if(curve.values, end, [t](uint16_t entry) { return t < static_cast<int32_t>(entry); });
    return static_cast<int32_t>(found - curve.values);
}

// Gives the temperature of one raw value on one curve. The curve must have at least one entry,
// since both its ends are read.
float moduleCurveStep(int16_t raw, const ModuleCurve& curve, int curveIndex, const ModuleConversion& conversion,
                      const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet)
{
    const float start = curveSet.curveStartTemperature;
    int32_t value = raw;
    if (detector.lensCorrectionSwitch != 0) {
        const float lensChange = detector.realTimeLensTemperature - detector.currentLensTemperature;
        value = truncateToInt(static_cast<float>(value) - lensChange * conversion.lensSlope);
    }
    if (detector.shutterCorrectionSwitch != 0) {
        const float shutterChange = detector.realTimeShutterTemperature - detector.originalShutterTemperature;
        value =
            truncateToInt(static_cast<float>(value) + shutterChange * shutterCoefficient(conversion.gain, detector));
    }
    // The curve is placed relative to its entry at the reference temperature, so the corrected raw
    // value acts as a distance from that entry.
    const int32_t base =
        referenceEntry(curve.values, curve.length, referenceTemperature(conversion.variant, detector), start);
    const int32_t scaled =
        truncateToInt(static_cast<float>(value) * curveGain(curveIndex, detector) + static_cast<float>(base));
    int32_t position = 0;
    // The ends are tested before the search, which matters on an unsorted curve: a value above the
    // last entry yields the length even if an earlier entry is larger.
    if (scaled < curve.values[0])
        position = 0;
    else if (curve.values[curve.length - 1] < scaled)
        position = curve.length;
    else
        position = firstEntryAbove(curve, scaled);
    // Start -20.0, position 565 and curve offset 0.3 give -20 + 56.5 + 0.3 = 36.8. A position
    // equal to the length lands one step past the last entry.
    return start + static_cast<float>(position) / 10.0f + curveOffset(curveIndex, detector);
}

float moduleForward(int16_t raw, const ModuleCurveBlock& block, const ModuleConversion& conversion,
                    const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet)
{
    const RangePlace place = rangePlace(detector, curveSet);
    const auto step = [&](int k) { return moduleCurveStep(raw, block.curve(k), k, conversion, detector, curveSet); };
    float curveTemperatures[4] = {};
    // Curves left out keep temperature 0 and get weight 0 from rangeWeights, so these two
    // conditions must stay in step with its special cases.
    if (place.index != 0) {
        curveTemperatures[0] = step(0);
        curveTemperatures[1] = step(1);
    }
    if (place.index == 0 || place.index != place.count) {
        curveTemperatures[2] = step(2);
        curveTemperatures[3] = step(3);
    }
    const std::optional<RangeWeights> range = rangeWeights(place.index, place.count, detector, curveSet);
    if (!range)
        return kInvalidTemperature;
    const float nearTemperature = range->upper * curveTemperatures[2] + range->lower * curveTemperatures[0];
    float temperature = nearTemperature;
    // Needs exactly 1, unlike the lens and shutter switches, which accept any nonzero value.
    if (detector.distanceCompensationSwitch == 1) {
        const float farTemperature = range->upper * curveTemperatures[3] + range->lower * curveTemperatures[1];
        const BlendWeights blend = blendWeights(detector, curveSet);
        temperature = narrowToFloat(farTemperature * blend.farWeight + nearTemperature * blend.nearWeight);
    }
    // Emissivity comes before transmittance; the Variant1 inverse undoes them in the opposite
    // order.
    if (isEmissivityStageOn(detector, curveSet.emissivity)) {
        temperature = conversion.variant == ModuleVariant::Variant4
                          ? emissivityTable(temperature, curveSet.emissivity, curveSet.reflectedTemperature)
                          : emissivityPolynomial(temperature, curveSet.emissivity, curveSet.reflectedTemperature);
    }
    if (isTransmittanceStageOn(detector, curveSet.transmittance))
        temperature /= curveSet.transmittance;
    return finiteOrInvalid(temperature);
}

int32_t moduleInverse(float temperature, const ModuleCurveBlock& block, const ModuleConversion& conversion,
                      const ModuleDetectorRecord& detector, const ModuleCurveSetRecord& curveSet)
{
    // These variants look up the given temperature directly, without the transmittance and
    // emissivity stages.
    if (conversion.variant != ModuleVariant::Variant1)
        return inverseOnCurves(temperature, block, detector.currentShutterTemperature, conversion.lensSlope,
                               conversion.gain, detector, curveSet);
    if (isTransmittanceStageOn(detector, curveSet.transmittance))
        temperature *= curveSet.transmittance;
    if (isEmissivityStageOn(detector, curveSet.emissivity))
        temperature = removeEmissivityPolynomial(temperature, curveSet.emissivity, curveSet.reflectedTemperature);
    return inverseOnCurves(temperature, block, detector.realTimeShutterTemperature,
                           nominalLensSlope(conversion.gain, detector), conversion.gain, detector, curveSet);
}

} // namespace calorix::thermo
