#include "calorix/thermo/TableSearch.h"

#include "calorix/thermo/CurveTables.h"
#include "calorix/thermo/NumericGuards.h"

namespace calorix::thermo {

namespace {

constexpr int kTableTop = 21000;
constexpr int kTableBottom = -450;

struct SearchResult {
    int index;
    bool isExact;
};

SearchResult searchT1(int t)
{
    if (t >= kTableTop)
        return {kT1LastIndex, true};
    if (t <= kTableBottom)
        return {0, true};
    int lo = 0;
    int hi = kT1LastIndex;
    int mid = 0;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        if (T1[mid] < t)
            lo = mid + 1;
        else if (T1[mid] > t)
            hi = mid - 1;
        else
            return {mid, true};
    }
    return {mid, false};
}

// Linear interpolation inside T1 at a fractional index; the index is clamped to the table and
// the upper neighbour to its last entry.
int interpolateT1(float index)
{
    const int i = static_cast<int>(clampInt64(truncateToInt(index), 0, kT1LastIndex));
    const int j = i + 1 > kT1LastIndex ? kT1LastIndex : i + 1;
    const float value = static_cast<float>(T1[j] - T1[i]) * (index - static_cast<float>(i)) + static_cast<float>(T1[i]);
    return truncateToInt(value);
}

} // namespace

int tableIndex(int t)
{
    return searchT1(t).index;
}

float tableFractionalIndex(int t)
{
    const SearchResult found = searchT1(t);
    const int mid = found.index;
    if (found.isExact || mid < 1 || mid > kT1LastIndex - 1 || T1[mid] == t)
        return static_cast<float>(mid);
    // The search leaves the neighbour on the other side of t strictly beyond it, so the
    // difference below is never zero.
    if (t > T1[mid])
        return static_cast<float>(mid + static_cast<double>(t - T1[mid]) / (T1[mid + 1] - T1[mid]));
    return static_cast<float>(mid - static_cast<double>(T1[mid] - t) / (T1[mid] - T1[mid - 1]));
}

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

int inverseFine(int16_t t, uint16_t r, int e100, bool isSinglePrecision)
{
    if (e100 <= 0)
        return kTableTop;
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
