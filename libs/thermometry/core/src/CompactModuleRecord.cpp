#include "calorix/thermo/CompactModuleRecord.h"

#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo::compact {

double backgroundKelvin(int16_t tenths)
{
    if (tenths < 210 || tenths > 250)
        return (tenths + 2735.0) / 10.0;
    return 296.5;
}

double fourthPowerOfTenths(int64_t tenths)
{
    const double kelvin = (static_cast<double>(tenths) + 2735.0) / 10.0;
    return kelvin * kelvin * kelvin * kelvin;
}

DistanceState DistanceState::of(const MeasureParamBlock& block)
{
    const int32_t* w = block.words;
    DistanceState state;
    const int32_t metres = w[BlockWord::Distance] / 10;
    if (metres == 0)
        return state;
    const auto m = static_cast<float>(metres);
    state.a = quotient(w[14], 1e9) * m + quotient(w[15], 1e8);
    state.b = m * quotient(w[16], 1e4) + quotient(w[17], 1e3);
    state.c = m * quotient(w[18], 100.0) + quotient(w[19], 10.0);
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
