#pragma once

// The searches T1 and T2 share: both tables never decrease and clamp at their ends.

#include "calorix/thermo/NumericGuards.h"

#include <cstdint>

namespace calorix::thermo::detail {

struct SortedTable {
    const int16_t* values;
    int lastIndex;
    int top;    // t at or above it gives the last index
    int bottom; // t at or below it gives 0
};

struct SortedTableHit {
    int index;
    bool isExact;
};

// The halving search (lo 0, hi lastIndex, mid rounded down) that stops on an equal entry or ends
// on its last probe; inside a run of equal entries the probe sequence decides the index.
inline SortedTableHit searchSortedTable(const SortedTable& table, int t)
{
    if (t >= table.top)
        return {table.lastIndex, true};
    if (t <= table.bottom)
        return {0, true};
    int lo = 0;
    int hi = table.lastIndex;
    int mid = 0;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        if (table.values[mid] < t)
            lo = mid + 1;
        else if (table.values[mid] > t)
            hi = mid - 1;
        else
            return {mid, true};
    }
    return {mid, false};
}

// The index of t, interpolated towards the neighbour when the search ends between two entries
// (in double, stored as float; only inside 1..lastIndex - 1).
inline float fractionalIndexIn(const SortedTable& table, int t)
{
    const SortedTableHit found = searchSortedTable(table, t);
    const int mid = found.index;
    const int16_t* v = table.values;
    if (found.isExact || mid < 1 || mid > table.lastIndex - 1 || v[mid] == t)
        return static_cast<float>(mid);
    // The search leaves the neighbour on the other side of t strictly beyond it, so the
    // difference below is never zero.
    if (t > v[mid])
        return static_cast<float>(mid + static_cast<double>(t - v[mid]) / (v[mid + 1] - v[mid]));
    return static_cast<float>(mid - static_cast<double>(v[mid] - t) / (v[mid] - v[mid - 1]));
}

// Linear interpolation at a fractional index; the index is clamped to the table and the upper
// neighbour to its last entry, so the ends hold their values.
inline int interpolateSortedTable(const SortedTable& table, float index)
{
    const int i = static_cast<int>(clampInt64(truncateToInt(index), 0, table.lastIndex));
    const int j = i + 1 > table.lastIndex ? table.lastIndex : i + 1;
    const int16_t* v = table.values;
    return truncateToInt(static_cast<float>(v[j] - v[i]) * (index - static_cast<float>(i)) + static_cast<float>(v[i]));
}

} // namespace calorix::thermo::detail
