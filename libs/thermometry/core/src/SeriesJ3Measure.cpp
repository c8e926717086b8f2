#include "calorix/thermo/SeriesJ3Measure.h"

#include "CorrectionSteps.h"

#include "calorix/thermo/NumericGuards.h"

#include <cmath>

namespace calorix::thermo {

namespace seriesj3 {

// Record offsets (bytes from block byte 192).
enum : int {
    StartValue = 0,     // int16, tenths
    RawBase = 2,        // uint16, set to the start index when that is not 0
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
    CubicValue = 56,         // float, set
    ModuleTemperature = 60,  // int16, tenths
    TemperatureProduct = 64, // int64, set
    GainResult = 72,         // int32, set
    GainFactor = 76,         // uint16, ten-thousandths
    GainFactorHundredths = 78,
    RawSum = 80,         // uint16, set
    ScaleNumerator = 82, // uint16, set
    ScaleBase = 84,
    ScaledRaw = 88,        // int32, set
    ScaleDenominator = 92, // uint16, set
    DenominatorInput = 94,
    CurveIndex = 96,   // int32, set
    CurveValue = 104,  // int32, set
    CurveOffset = 108, // int16, set
    CurveOffsetHundredths = 110,
    OffsetCurveValue = 112,   // int32, set
    Background = 116,         // int16, tenths
    BackgroundKelvin = 120,   // double, set
    BackgroundPower = 128,    // double, set
    Kelvin = 136,             // double, set
    KelvinPower = 144,        // double, set
    ResultBeforeOffset = 152, // int32, set
    MixedPower = 160,         // double, set
    MixedRoot = 168,          // double, set
    ResultOffset = 176,
    Result = 180, // int32, set
    FinalOffset = 184,
    EmissivityLessOne = 186, // uint16, hundredths minus one
    RawOffset = 190,
    OffsetTemperatureInput = 192, // block byte 384
};

constexpr int32_t kLastIndex = 16383;

int64_t lowWord(int64_t value)
{
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}

} // namespace seriesj3

void SeriesJ3Measure::refreshParams()
{
    using namespace seriesj3;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    const auto in16 = [&](int offset) { return static_cast<int64_t>(compact::read<int16_t>(block, offset)); };

    const int64_t start = in16(StartValue);
    // The first entry at or above start / 10: above start / 10 - 1 in integers.
    if (refreshStartIndex(start / 10 - 1) && startIndex() != 0)
        compact::write<uint16_t>(out, RawBase, static_cast<uint16_t>(startIndex()));

    const int64_t module = in16(ModuleTemperature);
    m_hasZeroDivisor = false;
    int64_t offsetProduct = 0;
    if (in16(Coefficient26) != 0 || in16(Coefficient24) != 0) {
        const double divisor =
            in16(Coefficient26) / 100.0 * static_cast<double>(start - module) + in16(Coefficient24) / 10.0;
        m_hasZeroDivisor = divisor == 0.0;
        if (!m_hasZeroDivisor) {
            offsetProduct = truncateSaturating<int64_t>(1000.0 / divisor * 100.0 *
                                                        static_cast<double>(in16(OffsetTemperatureInput) - start));
        }
    }
    compact::write<int64_t>(out, OffsetProduct, offsetProduct);

    const int64_t fromReference = wrapToInt16(module - in16(QuadraticReference));
    compact::write<int64_t>(out, QuadraticTerm,
                            in16(Coefficient52) * 100000 +
                                fromReference * (in16(Coefficient28) * fromReference + in16(Coefficient30) * 10));

    const auto cubic = static_cast<float>(module * module * compact::read<int32_t>(block, Coefficient44) / 100 +
                                          module * in16(Coefficient50) * 10 + in16(Coefficient48));
    compact::write<float>(out, CubicValue, cubic);
    compact::write<int64_t>(out, TemperatureProduct,
                            truncateSaturating<int64_t>(static_cast<float>(start - module) * cubic / 1000.0f));

    const int64_t denominatorInput = in16(DenominatorInput) - 5;
    compact::write<uint16_t>(
        out, ScaleDenominator,
        static_cast<uint16_t>(denominatorInput * (in16(Coefficient32) * denominatorInput - in16(Coefficient36)) +
                              10000));
    compact::write<uint16_t>(out, ScaleNumerator, static_cast<uint16_t>(5060 - in16(ScaleBase)));
    compact::write<int16_t>(out, CurveOffset, static_cast<int16_t>(in16(CurveOffsetHundredths) / 100));

    const double background = compact::backgroundKelvin(compact::read<int16_t>(block, Background));
    compact::write<double>(out, BackgroundKelvin, background);
    compact::write<double>(out, BackgroundPower, background * background * background * background);

    m_distance = compact::DistanceState::of(block);
}

float SeriesJ3Measure::y16ToTemperature(int16_t raw, float, float, int, float)
{
    using namespace seriesj3;
    if (curveCount() <= 0 || m_hasZeroDivisor)
        return kInvalidTemperature;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    const auto in64 = [&](int offset) { return compact::read<int64_t>(block, offset); };
    const auto in16 = [&](int offset) { return static_cast<int64_t>(compact::read<int16_t>(block, offset)); };
    const auto inU16 = [&](int offset) { return static_cast<int64_t>(compact::read<uint16_t>(block, offset)); };

    const int64_t shifted = in64(OffsetProduct) / 100 + lowWord(in64(TemperatureProduct)) + raw -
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
    result += in16(FinalOffset);
    compact::write<int32_t>(out, Result, static_cast<int32_t>(result));
    return finiteOrInvalid(m_distance.apply(static_cast<int32_t>(result)));
}

int16_t SeriesJ3Measure::toRaw(float temperature)
{
    using namespace seriesj3;
    const MeasureParamBlock& block = params();
    const auto in64 = [&](int offset) { return compact::read<int64_t>(block, offset); };
    const auto in16 = [&](int offset) { return static_cast<int64_t>(compact::read<int16_t>(block, offset)); };
    const auto inU16 = [&](int offset) { return static_cast<int64_t>(compact::read<uint16_t>(block, offset)); };
    const double gainFactor =
        (static_cast<float>(inU16(GainFactor)) / 10000.0f) * (static_cast<float>(in16(GainFactorHundredths)) / 100.0f);
    if (curveCount() <= 0 || m_hasZeroDivisor || inU16(ScaleNumerator) == 0 || gainFactor == 0.0 ||
        !isFinite(temperature))
        return kInvalidRaw;

    // Undo the offsets and the emissivity blend: the curve value this temperature comes from.
    const int64_t tenths = truncateToInt(temperature * 10.0f);
    const double kelvin = static_cast<double>(tenths - in16(FinalOffset) - in16(ResultOffset)) * 0.1 + 273.5;
    const double backgroundPower = compact::read<double>(block, BackgroundPower);
    const double power = static_cast<double>(inU16(EmissivityLessOne) + 1) *
                             (kelvin * kelvin * kelvin * kelvin - backgroundPower) * 0.01 +
                         backgroundPower;
    const double root = std::pow(power, 0.25);
    if (!std::isfinite(root))
        return kInvalidRaw;
    const int64_t target = truncateToInt(root * 10.0 - 2735.0) + in16(CurveOffset);
    const int32_t index = steps::firstIndexAtLeast(curveData(), curveCount(), target);

    // Undo the scale and the gain: the raw value of that index.
    const int64_t scaled =
        truncateToInt(static_cast<double>(index) * static_cast<double>(inU16(ScaleDenominator)) * 0.0001);
    const int64_t sum = wrapToInt16(scaled * 5000 / inU16(ScaleNumerator));
    const double shifted = static_cast<double>(in64(OffsetProduct) / 100 + lowWord(in64(TemperatureProduct)) -
                                               in64(QuadraticTerm) / 100000) -
                           static_cast<double>(sum - inU16(RawBase)) / gainFactor;
    return static_cast<int16_t>(static_cast<uint16_t>(in16(RawOffset) - truncateToInt(shifted)));
}

int16_t SeriesJ3Measure::temperatureToY16Low(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

int16_t SeriesJ3Measure::temperatureToY16High(float temperature, float, float, int, float)
{
    return toRaw(temperature);
}

float SeriesJ3Measure::y16ToCurveTemperature(int16_t, float, float, int, float)
{
    return 0.0f;
}

} // namespace calorix::thermo
