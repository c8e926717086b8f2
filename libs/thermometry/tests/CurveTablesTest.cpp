/*
 * Pins the two curve tables by chosen rows and by overall shape: flat ends, a rise that never
 * falls and grows gentler with the index, and a count of distinct values. The second table is then
 * checked entry by entry against the first, so the first one's checks carry over to it.
 */
#include "calorix/thermo/CurveTables.h"

#include <gtest/gtest.h>

#include <set>

namespace calorix::thermo {
namespace {

TEST(CurveTables, T1PassesThroughEveryRow)
{
    const std::pair<int, int> rows[] = {
        {1812, -445},   {1900, 18},     {2000, 384},    {2500, 1377},   {3000, 2076},   {4000, 3130},
        {5000, 4049},   {6000, 4901},   {8000, 6439},   {10000, 7781},  {12000, 9082},  {16383, 11722},
        {20000, 13684}, {25000, 16073}, {30000, 18086}, {35000, 19725}, {40000, 20989}, {40048, 20999},
    };
    for (const auto& [index, value] : rows)
        EXPECT_EQ(T1[index], value) << "index " << index;
}

TEST(CurveTables, T1HoldsItsShape)
{
    for (int i = 0; i <= 1811; ++i)
        ASSERT_EQ(T1[i], -450) << i;
    for (int i = 40049; i < kT1Size; ++i)
        ASSERT_EQ(T1[i], 21000) << i;
    for (int i = 1; i < kT1Size; ++i)
        ASSERT_LE(T1[i - 1], T1[i]) << "falls at " << i;

    // Of the 21451 whole numbers from -450 to 21000 the table uses 20058, so its rise skips some
    // values and repeats others.
    EXPECT_EQ(std::set<int16_t>(T1, T1 + kT1Size).size(), 20058u);

    int run = 1;
    for (int i = 1813; i <= 40048; ++i) {
        run = T1[i] == T1[i - 1] ? run + 1 : 1;
        ASSERT_LE(run, 5) << "run ending at " << i;
    }

    // As the table never falls, this pair fixes 11094 as the first index to reach 8500, where T2
    // becomes flat.
    EXPECT_LT(T1[11093], 8500);
    EXPECT_GE(T1[11094], 8500);

    // The slope falls with the index: from 1900 on, a 100-entry window never rises more than
    // the previous one beyond the rounding of its ends.
    int previousRise = T1[2000] - T1[1900];
    for (int start = 2000; start + 100 <= 40048; start += 100) {
        const int rise = T1[start + 100] - T1[start];
        ASSERT_LE(rise, previousRise + 1) << "window at " << start;
        previousRise = rise;
    }
}

TEST(CurveTables, T2IsT1CappedAt8500)
{
    for (int i = 0; i < kT2Size; ++i)
        ASSERT_EQ(T2[i], T1[i] < 8500 ? T1[i] : 8500) << i;
    EXPECT_LT(T2[11093], 8500);
    EXPECT_EQ(T2[11094], 8500);
    EXPECT_EQ(T2[kT2Size - 1], 8500);
}

} // namespace
} // namespace calorix::thermo
