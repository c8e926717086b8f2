/*
 * Mixes an object temperature with a reflected one, and separates them again, in the index space
 * of table T1. A temperature in tenths is turned into a table index, the emissivity in hundredths
 * weighs it against the reflected index, and the result is turned back through the table. The
 * plain functions use whole indexes, the Fine ones fractional indexes with interpolation.
 */
#include "calorix/thermo/TableSearch.h"

#include "calorix/thermo/CurveTables.h"
#include "calorix/thermo/NumericGuards.h"

#include "SortedTableSearch.h"

namespace calorix::thermo {

namespace {

constexpr int kTableTop = 21000;
constexpr int kTableBottom = -450;
constexpr detail::SortedTable kT1Table{T1, kT1LastIndex, kTableTop, kTableBottom};

int interpolateT1(float index)
{
    return detail::interpolateSortedTable(kT1Table, index);
}

} // namespace

int tableIndex(int t)
{
    return detail::searchSortedTable(kT1Table, t).index;
}

float tableFractionalIndex(int t)
{
    return detail::fractionalIndexIn(kT1Table, t);
}

// With emissivity 50, object index 200 and reflected index 100 the mixed index is 150. An index
// outside the table gives the limit temperature on that side.
int16_t tableBlendForward(int16_t t, uint16_t r, int e100)
{
    const int64_t x = tableIndex(t);
    const int64_t mixed = (e100 * x + (100 - static_cast<int64_t>(e100)) * r) / 100;
    if (mixed < 0)
        return kTableBottom;
    if (mixed >= kT1Size)
        return kTableTop;
    return T1[mixed];
}

// Reverses the forward mix: index 150 with emissivity 50 and reflected index 100 gives (15000 -
// 5000) / 50 = 200. An emissivity of 0 or less cannot be divided by and gives the table top.
int16_t tableBlendInverse(int16_t t, uint16_t r, int e100)
{
    if (e100 <= 0)
        return kTableTop;
    if (e100 >= 100)
        return t;
    int64_t x = tableIndex(t);
    // At 99 the index stays: the unblend would move it by less than the table resolves.
    if (e100 <= 98)
        x = (x * 100 - (100 - static_cast<int64_t>(e100)) * r) / e100;
    return T1[clampInt64(x, 0, kT1LastIndex)];
}

int tableBlendForwardFine(int16_t t, uint16_t r, int e100)
{
    const float x = tableFractionalIndex(t);
    const float mixed =
        (static_cast<float>(e100) * x + static_cast<float>(100 - static_cast<int64_t>(e100)) * r) / 100.0f;
    return interpolateT1(mixed);
}

namespace {

// Shared body of the two fine inverses. They differ in the precision of the unmixing, which can
// change the truncated result near a whole tenth, so the variants are not interchangeable.
int inverseFine(int16_t t, uint16_t r, int e100, bool isSinglePrecision)
{
    if (e100 <= 0)
        return kTableTop;
    // Returns t itself at 99, where tableBlendInverse returns the table entry found for it.
    if (e100 > 98)
        return t;
    const float x = tableFractionalIndex(t);
    const float unmixed =
        isSinglePrecision
            ? (x * 100.0f - static_cast<float>(100 - e100) * static_cast<float>(r)) / static_cast<float>(e100)
            : static_cast<float>((static_cast<double>(x) * 100 - static_cast<double>(100 - e100) * r) / e100);
    return interpolateT1(unmixed);
}

} // namespace

int tableBlendInverseFine(int16_t t, uint16_t r, int e100)
{
    return inverseFine(t, r, e100, false);
}

int tableBlendInverseFineSingle(int16_t t, uint16_t r, int e100)
{
    return inverseFine(t, r, e100, true);
}

} // namespace calorix::thermo
