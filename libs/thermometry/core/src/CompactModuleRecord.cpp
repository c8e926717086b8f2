/*
 * Computes temperatures from a parameter record in which each step also stores its intermediate
 * value, at offsets given by a layout. refreshSharedFields prepares the scale, curve offset and
 * background fields, and blendedKelvin reads them back for each raw value, so both have to work on
 * the same record, in that order. DistanceState holds the separate polynomial that corrects the
 * result for distance.
 */
#include "calorix/thermo/CompactModuleRecord.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/NumericGuards.h"

#include <cmath>

namespace calorix::thermo::compact {

namespace {

constexpr int64_t kLastIndex = 16383;

double fourthPower(double value)
{
    return value * value * value * value;
}

// The background temperature in kelvin (273.5 offset): 296.5 for 21.0 to 25.0 degrees.
double backgroundKelvin(int16_t tenths)
{
    // Both limits belong to the band: 210 and 250 give 296.5, the same as 230 tenths, while 251
    // gives 298.6.
    if (tenths < 210 || tenths > 250)
        return (tenths + 2735.0) / 10.0;
    return 296.5;
}

} // namespace

// Takes tenths of a degree: 265 becomes 300 kelvin and returns 8.1e9.
double fourthPowerOfTenths(int64_t tenths)
{
    return fourthPower((static_cast<double>(tenths) + 2735.0) / 10.0);
}

void refreshSharedFields(const MeasureParamBlock& block, MeasureParamBlock* out, const RecordLayout& layout,
                         int32_t startIndex, int64_t temperature)
{
    const auto in16 = [&](int offset) { return static_cast<int64_t>(read<int16_t>(block, offset)); };
    if (startIndex != 0)
        write<uint16_t>(out, RawBase, static_cast<uint16_t>(startIndex));

    const int64_t fromReference = wrapToInt16(temperature - in16(QuadraticReference));
    // A quadratic in the distance from the reference. With a difference of 100 and coefficients 1,
    // 2 and 3 for 52, 28 and 30, it is 100000 + 100 * (200 + 30) = 123000.
    write<int64_t>(out, QuadraticTerm,
                   in16(Coefficient52) * 100000 +
                       fromReference * (in16(Coefficient28) * fromReference + in16(Coefficient30) * 10));

    // Both scale fields have a neutral point that blendedKelvin divides out: a base of 60 gives
    // 5000 over 5000, and a denominator input of 5 gives 10000 over 10000.
    write<uint16_t>(out, layout.scaleNumerator, static_cast<uint16_t>(5060 - in16(layout.scaleBase)));
    const int64_t denominatorInput = in16(layout.denominatorInput) - 5;
    write<uint16_t>(out, layout.scaleDenominator,
                    static_cast<uint16_t>(
                        denominatorInput * (in16(Coefficient32) * denominatorInput - in16(Coefficient36)) + 10000));
    write<int16_t>(out, layout.curveOffset, static_cast<int16_t>(in16(layout.curveOffsetHundredths) / 100));

    const double background = backgroundKelvin(read<int16_t>(block, layout.background));
    write<double>(out, layout.backgroundKelvin, background);
    write<double>(out, layout.backgroundPower, fourthPower(background));
}

// Needs a curve with at least one entry, because count - 1 is the highest index it may use. The
// divisions truncate one after another, so merging them would change results.
double blendedKelvin(const MeasureParamBlock& block, MeasureParamBlock* out, const RecordLayout& layout,
                     int64_t shifted, const int16_t* curve, int32_t count)
{
    const auto in16 = [&](int offset) { return static_cast<int64_t>(read<int16_t>(block, offset)); };
    const auto inU16 = [&](int offset) { return static_cast<int64_t>(read<uint16_t>(block, offset)); };

    // With shifted 2000, gain factor 12000 and hundredths 100, gained is 2400. A raw base of 1000
    // makes the sum 3400, and neutral scale fields keep 3400 as the index.
    const int64_t gained =
        wrappingProduct(wrappingProduct(shifted, inU16(layout.gainFactor)) / 10000, in16(layout.gainFactorHundredths)) /
        100;
    write<int32_t>(out, layout.gainResult, static_cast<int32_t>(gained));
    // The sum is kept in 16 bits, so it wraps at 65536 before scaling.
    const auto sum = static_cast<uint16_t>(inU16(RawBase) + gained);
    write<uint16_t>(out, layout.rawSum, sum);
    const int64_t scaled = inU16(layout.scaleNumerator) * sum / 5000;
    write<int32_t>(out, layout.scaledRaw, static_cast<int32_t>(scaled));
    const int64_t denominator = inU16(layout.scaleDenominator);
    int64_t index = denominator != 0 ? clampInt64(scaled * 10000 / denominator, 0, kLastIndex) : 0;
    write<int32_t>(out, layout.curveIndex, static_cast<int32_t>(index));
    // The record keeps the index from before this limit; only the lookup is held to the curve's
    // real length.
    if (index >= count)
        index = count - 1;

    const int32_t curveTenths = curve[index];
    write<int32_t>(out, layout.curveValue, curveTenths);
    const int64_t offsetTenths = curveTenths - in16(layout.curveOffset);
    write<int32_t>(out, layout.offsetCurveValue, static_cast<int32_t>(offsetTenths));

    const double kelvin = (static_cast<double>(offsetTenths) + 2735.0) / 10.0;
    const double power = fourthPower(kelvin);
    const double backgroundPower = read<double>(block, layout.backgroundPower);
    // The stored field is one less than the emissivity in hundredths, so the divisor is at least
    // 1. A stored 99 divides by 100 and returns the curve's own kelvin value. Far below the
    // background the mix can turn negative and its root NaN, which resultOf reports as invalid.
    const double mixed = (power - backgroundPower) * 100.0 / (inU16(layout.emissivityLessOne) + 1) + backgroundPower;
    const double root = std::pow(mixed, 0.25);
    write<double>(out, layout.kelvin, kelvin);
    write<double>(out, layout.kelvinPower, power);
    write<double>(out, layout.mixedPower, mixed);
    write<double>(out, layout.mixedRoot, root);
    return root;
}

DistanceState DistanceState::of(const MeasureParamBlock& block)
{
    const int32_t* w = block.words;
    DistanceState state;
    const int32_t metres = wholeMetres(w[BlockWord::Distance]);
    if (metres == 0)
        return state;
    const auto m = static_cast<float>(metres);
    state.a = quotient(w[BlockWord::DistanceCoefficient0], 1e9) * m + quotient(w[BlockWord::DistanceCoefficient1], 1e8);
    state.b = m * quotient(w[BlockWord::DistanceCoefficient2], 1e4) + quotient(w[BlockWord::DistanceCoefficient3], 1e3);
    state.c =
        m * quotient(w[BlockWord::DistanceCoefficient4], 100.0) + quotient(w[BlockWord::DistanceCoefficient5], 10.0);
    // Mode 2 marks a usable polynomial. If a and b are both 0, c alone would give one constant for
    // every input, so apply returns the plain tenths instead.
    state.mode = state.a != 0.0f || state.b != 0.0f ? 2 : 1;
    return state;
}

float DistanceState::apply(int32_t tenths) const
{
    if (mode != 2)
        return static_cast<float>(tenths) / 10.0f;
    const float u = static_cast<float>(tenths) / 10.0f + 273.5f;
    return (u * a * u + u * b + c) / 10.0f - 273.5f;
}

} // namespace calorix::thermo::compact
