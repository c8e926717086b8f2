#include "calorix/thermo/SeriesJ2Measure.h"

#include "calorix/thermo/NumericGuards.h"

#include <cmath>

namespace calorix::thermo {

namespace seriesj2 {

// Record offsets (bytes from block byte 192).
enum : int {
    StartValue = 0, // int16, tenths
    RawBase = 2,    // uint16, set to the start index when that is not 0
    OffsetTemperature = 4,
    OffsetProduct = 8,  // int64, set
    QuadraticTerm = 16, // int64, set
    Coefficient24 = 24,
    Coefficient26 = 26,
    Coefficient28 = 28,
    Coefficient30 = 30,
    Coefficient32 = 32,
    Coefficient36 = 36,
    QuadraticReference = 40,
    Coefficient44 = 44, // int32
    Coefficient48 = 48,
    Coefficient50 = 50,
    Coefficient52 = 52,
    CubicTerm = 56, // int64, set
    CubicReference = 64,
    TemperatureProduct = 72, // int64, set
    GainResult = 80,         // int32, set
    GainFactor = 84,         // uint16, ten-thousandths
    GainFactorHundredths = 86,
    RawSum = 88,         // uint16, set
    ScaleNumerator = 90, // uint16, set
    ScaleBase = 92,
    ScaledRaw = 96,         // int32, set
    ScaleDenominator = 100, // uint16, set
    DenominatorInput = 102,
    CurveIndex = 104,     // int32, set
    RoundingSwitch = 108, // uint8
    CurveValue = 112,     // int32, set
    CurveOffset = 116,    // int16, set
    CurveOffsetHundredths = 118,
    OffsetCurveValue = 120,   // int32, set
    Background = 124,         // int16, tenths
    BackgroundKelvin = 128,   // double, set
    BackgroundPower = 136,    // double, set
    Kelvin = 144,             // double, set
    KelvinPower = 152,        // double, set
    ResultBeforeOffset = 160, // int32, set
    MixedPower = 168,         // double, set
    MixedRoot = 176,          // double, set
    ResultOffset = 184,
    Result = 188, // int32, set
    FinalOffset = 192,
    EmissivityLessOne = 194, // uint16, hundredths minus one
    OffsetTemperatureInput = 196,
    RawOffset = 198,
};

constexpr int32_t kLastIndex = 16383;

} // namespace seriesj2

void SeriesJ2Measure::refreshParams()
{
    using namespace seriesj2;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    const auto in16 = [&](int offset) { return static_cast<int64_t>(compact::read<int16_t>(block, offset)); };

    const int64_t start = in16(StartValue);
    if (refreshStartIndex(start) && startIndex() != 0)
        compact::write<uint16_t>(out, RawBase, static_cast<uint16_t>(startIndex()));

    compact::write<int64_t>(out, OffsetProduct,
                            in16(Coefficient24) * 10 +
                                (in16(OffsetTemperatureInput) / 10 - in16(OffsetTemperature)) * in16(Coefficient26));

    const int64_t fromReference = wrapToInt16(start - in16(QuadraticReference));
    compact::write<int64_t>(out, QuadraticTerm,
                            in16(Coefficient52) * 100000 +
                                fromReference * (in16(Coefficient28) * fromReference + in16(Coefficient30) * 10));

    const int64_t cubicReference = in16(CubicReference);
    const int64_t cubic =
        in16(Coefficient48) * 1000000 +
        cubicReference * (in16(Coefficient50) * 100 + compact::read<int32_t>(block, Coefficient44) * cubicReference);
    compact::write<int64_t>(out, CubicTerm, cubic);
    compact::write<int64_t>(out, TemperatureProduct, compact::wrappingProduct(start - cubicReference, cubic / 10));

    compact::write<uint16_t>(out, ScaleNumerator, static_cast<uint16_t>(5060 - in16(ScaleBase)));
    const int64_t denominatorInput = in16(DenominatorInput) - 5;
    compact::write<uint16_t>(
        out, ScaleDenominator,
        static_cast<uint16_t>(denominatorInput * (in16(Coefficient32) * denominatorInput - in16(Coefficient36)) +
                              10000));
    compact::write<int16_t>(out, CurveOffset, static_cast<int16_t>(in16(CurveOffsetHundredths) / 100));

    const double background = compact::backgroundKelvin(compact::read<int16_t>(block, Background));
    compact::write<double>(out, BackgroundKelvin, background);
    compact::write<double>(out, BackgroundPower, background * background * background * background);

    m_distance = compact::DistanceState::of(block);
}

float SeriesJ2Measure::y16ToTemperature(int16_t raw, float, float, int, float)
{
    using namespace seriesj2;
    if (curveCount() <= 0)
        return kInvalidTemperature;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    const auto in64 = [&](int offset) { return compact::read<int64_t>(block, offset); };
    const auto in16 = [&](int offset) { return static_cast<int64_t>(compact::read<int16_t>(block, offset)); };
    const auto inU16 = [&](int offset) { return static_cast<int64_t>(compact::read<uint16_t>(block, offset)); };

    // The raw value with the offset, quadratic and temperature terms, times the two gain factors.
    const int64_t shifted = in64(OffsetProduct) / 100 + raw + in64(TemperatureProduct) / 1000000 -
                            in64(QuadraticTerm) / 100000 - in16(RawOffset);
    const int64_t gained = compact::wrappingProduct(compact::wrappingProduct(shifted, inU16(GainFactor)) / 10000,
                                                    in16(GainFactorHundredths)) /
                           100;
    compact::write<int32_t>(out, GainResult, static_cast<int32_t>(gained));

    const auto sum = static_cast<uint16_t>(inU16(RawBase) + gained);
    compact::write<uint16_t>(out, RawSum, sum);
    const int64_t scaled = inU16(ScaleNumerator) * sum / 5000;
    compact::write<int32_t>(out, ScaledRaw, static_cast<int32_t>(scaled));
    const int64_t denominator = inU16(ScaleDenominator);
    int64_t index = denominator != 0 ? clampInt64(scaled * 10000 / denominator, 0, kLastIndex) : 0;
    compact::write<int32_t>(out, CurveIndex, static_cast<int32_t>(index));
    if (index >= curveCount())
        index = curveCount() - 1;

    const int32_t curveTenths = curveValue(static_cast<int32_t>(index));
    compact::write<int32_t>(out, CurveValue, curveTenths);
    const int64_t offsetTenths = curveTenths - in16(CurveOffset);
    compact::write<int32_t>(out, OffsetCurveValue, static_cast<int32_t>(offsetTenths));

    const double kelvin = (offsetTenths + 2735.0) / 10.0;
    const double power = kelvin * kelvin * kelvin * kelvin;
    const double backgroundPower = compact::read<double>(block, BackgroundPower);
    const double mixed = (power - backgroundPower) * 100.0 / (inU16(EmissivityLessOne) + 1) + backgroundPower;
    const double root = std::pow(mixed, 0.25);
    compact::write<double>(out, Kelvin, kelvin);
    compact::write<double>(out, KelvinPower, power);
    compact::write<double>(out, MixedPower, mixed);
    compact::write<double>(out, MixedRoot, root);
    if (!std::isfinite(root))
        return kInvalidTemperature;

    int64_t result = truncateToInt((root - 273.5) * 10.0) + in16(ResultOffset);
    compact::write<int32_t>(out, ResultBeforeOffset, static_cast<int32_t>(result));
    if (compact::read<uint8_t>(block, RoundingSwitch) != 0)
        result = (result + in16(FinalOffset)) / 10 * 10;
    else
        result += in16(FinalOffset);
    compact::write<int32_t>(out, Result, static_cast<int32_t>(result));
    return finiteOrInvalid(m_distance.apply(static_cast<int32_t>(result)));
}

int16_t SeriesJ2Measure::temperatureToY16Low(float, float, float, int, float)
{
    return 0;
}

int16_t SeriesJ2Measure::temperatureToY16High(float, float, float, int, float)
{
    return 0;
}

float SeriesJ2Measure::y16ToCurveTemperature(int16_t, float, float, int, float)
{
    return 0.0f;
}

} // namespace calorix::thermo
