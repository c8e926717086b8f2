#include "calorix/thermo/SeriesJ2Measure.h"

#include "calorix/thermo/NumericGuards.h"

#include <cmath>

namespace calorix::thermo {

namespace seriesj2 {

// Record offsets (bytes from block byte 192) besides the shared ones.
enum : int {
    OffsetTemperature = 4,    // int16
    CubicTerm = 56,           // int64, set
    CubicReference = 64,      // int16
    TemperatureProduct = 72,  // int64, set
    RoundingSwitch = 108,     // uint8
    ResultBeforeOffset = 160, // int32, set
    ResultOffset = 184,
    Result = 188, // int32, set
    FinalOffset = 192,
    OffsetTemperatureInput = 196, // int16, block byte 388
    RawOffset = 198,
};

constexpr compact::RecordLayout kLayout = {
    80,  // gainResult
    84,  // gainFactor
    86,  // gainFactorHundredths
    88,  // rawSum
    90,  // scaleNumerator
    92,  // scaleBase
    96,  // scaledRaw
    100, // scaleDenominator
    102, // denominatorInput
    104, // curveIndex
    112, // curveValue
    116, // curveOffset
    118, // curveOffsetHundredths
    120, // offsetCurveValue
    124, // background
    128, // backgroundKelvin
    136, // backgroundPower
    144, // kelvin
    152, // kelvinPower
    168, // mixedPower
    176, // mixedRoot
    194, // emissivityLessOne
};

} // namespace seriesj2

void SeriesJ2Measure::refreshParams()
{
    using namespace compact;
    using namespace seriesj2;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    const auto in16 = [&](int offset) { return static_cast<int64_t>(read<int16_t>(block, offset)); };

    const int64_t start = in16(StartValue);
    const bool isStartFound = refreshStartIndex(start);
    refreshSharedFields(block, out, kLayout, isStartFound ? startIndex() : 0, start);

    write<int64_t>(out, OffsetProduct,
                   in16(Coefficient24) * 10 +
                       (in16(OffsetTemperatureInput) / 10 - in16(OffsetTemperature)) * in16(Coefficient26));
    const int64_t cubicReference = in16(CubicReference);
    const int64_t cubic =
        in16(Coefficient48) * 1000000 +
        cubicReference * (in16(Coefficient50) * 100 + read<int32_t>(block, Coefficient44) * cubicReference);
    write<int64_t>(out, CubicTerm, cubic);
    write<int64_t>(out, TemperatureProduct, wrappingProduct(start - cubicReference, cubic / 10));

    m_distance = DistanceState::of(block);
}

float SeriesJ2Measure::y16ToTemperature(int16_t raw, float, float, int, float)
{
    using namespace compact;
    using namespace seriesj2;
    if (curveCount() <= 0)
        return kInvalidTemperature;
    const MeasureParamBlock& block = params();
    MeasureParamBlock* out = writableParams();
    const auto in16 = [&](int offset) { return static_cast<int64_t>(read<int16_t>(block, offset)); };

    const int64_t shifted = read<int64_t>(block, OffsetProduct) / 100 + raw +
                            read<int64_t>(block, TemperatureProduct) / 1000000 -
                            read<int64_t>(block, QuadraticTerm) / 100000 - in16(RawOffset);
    const double kelvin = blendedKelvin(block, out, kLayout, shifted, curveData(), curveCount());
    if (!std::isfinite(kelvin))
        return kInvalidTemperature;

    int64_t result = truncateToInt((kelvin - 273.5) * 10.0) + in16(ResultOffset);
    write<int32_t>(out, ResultBeforeOffset, static_cast<int32_t>(result));
    if (read<uint8_t>(block, RoundingSwitch) != 0)
        result = (result + in16(FinalOffset)) / 10 * 10;
    else
        result += in16(FinalOffset);
    write<int32_t>(out, Result, static_cast<int32_t>(result));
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
