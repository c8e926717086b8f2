#pragma once

// The measurement values the parameter records and blocks store as integers (emissivity and
// transmittance in hundredths, distance in tenths of a metre, temperatures in tenths or
// hundredths of a degree, humidity in percent) in the units conversions take: a fraction, metres,
// degrees Celsius. Each conversion is written once, in the two roundings the code has always
// used:
//  - fromTenths, fromHundredths: the integer taken as float, then divided in float (the
//    libraries' measurement calls and the program);
//  - exactTenths, exactHundredths: divided in double and rounded once to float (the files'
//    stored floats and the families' formulas).
// The two agree for every integer below 2^24 in magnitude; beyond, float cannot hold the integer.

#include "calorix/common/ParamBlockWords.h"

#include <cstdint>

namespace calorix {

constexpr float fromTenths(int32_t tenths)
{
    return static_cast<float>(tenths) / 10.0f;
}

constexpr float fromHundredths(int32_t hundredths)
{
    return static_cast<float>(hundredths) / 100.0f;
}

constexpr float exactTenths(int64_t tenths)
{
    return static_cast<float>(static_cast<double>(tenths) / 10.0);
}

constexpr float exactHundredths(int64_t hundredths)
{
    return static_cast<float>(static_cast<double>(hundredths) / 100.0);
}

// The quotients themselves, for formulas that go on in double.
constexpr double tenthsInDouble(int64_t tenths)
{
    return static_cast<double>(tenths) / 10.0;
}

constexpr double hundredthsInDouble(int64_t hundredths)
{
    return static_cast<double>(hundredths) / 100.0;
}

// Whole metres or degrees of tenths, truncated toward zero.
constexpr int32_t wholeMetres(int32_t distanceTenths)
{
    return distanceTenths / 10;
}

constexpr int32_t wholeDegrees(int32_t temperatureTenths)
{
    return temperatureTenths / 10;
}

// The measurement values of a record or block.
struct MeasureValues {
    int32_t emissivityHundredths = 0;
    int32_t distanceTenths = 0;
    int32_t humidityPercent = 0;
    int32_t reflectedTenths = 0;
    int32_t ambientTenths = 0;

    // Block words 2, 5, 4, 6 and 9 of a parameter block's 163 words.
    static constexpr MeasureValues ofBlock(const int32_t* words)
    {
        return {words[BlockWord::Emissivity], words[BlockWord::Distance], words[BlockWord::Humidity],
                words[BlockWord::Reflected], words[BlockWord::Ambient]};
    }

    constexpr float emissivity() const { return fromHundredths(emissivityHundredths); }
    constexpr float distanceMetres() const { return fromTenths(distanceTenths); }
    constexpr int humidity() const { return humidityPercent; }
    constexpr float reflectedDegrees() const { return fromTenths(reflectedTenths); }
    constexpr float ambientDegrees() const { return fromTenths(ambientTenths); }
};

} // namespace calorix
