#include "calorix/thermo/TableSearch.h"

#include "calorix/thermo/CurveTables.h"

#include <gtest/gtest.h>

namespace calorix::thermo {
namespace {

TEST(TableIndex, BoundsAndSearch)
{
    EXPECT_EQ(tableIndex(21000), 40959);
    EXPECT_EQ(tableIndex(30000), 40959);
    EXPECT_EQ(tableIndex(-450), 0);
    EXPECT_EQ(tableIndex(-2000), 0);
    // No entry equals -449; the search ends on its last probe, the first entry of the rise.
    EXPECT_EQ(tableIndex(-449), 1812);
    // 384 occurs once (the table rises by several tenths a step there).
    EXPECT_EQ(tableIndex(384), 2000);
}

TEST(TableIndex, RunsAndGapsLandNextToTheValue)
{
    // Inside a run of equal entries some index of the run results.
    int runStart = 30000;
    while (T1[runStart + 1] != T1[runStart])
        ++runStart;
    EXPECT_EQ(T1[tableIndex(T1[runStart])], T1[runStart]);

    // A value the table skips ends next to where it would stand.
    int gap = 1900;
    while (T1[gap + 1] - T1[gap] < 2)
        ++gap;
    const int missing = T1[gap] + 1;
    const int found = tableIndex(missing);
    EXPECT_TRUE(found == gap || found == gap + 1) << found;
}

TEST(TableIndex, FractionalIndexInterpolatesInsideGaps)
{
    int gap = 1900;
    while (T1[gap + 1] - T1[gap] < 4)
        ++gap;
    const int missing = T1[gap] + 1;
    const float fraction = tableFractionalIndex(missing);
    EXPECT_GT(fraction, static_cast<float>(gap));
    EXPECT_LT(fraction, static_cast<float>(gap + 1));
    EXPECT_EQ(tableFractionalIndex(384), 2000.0f);
    EXPECT_EQ(tableFractionalIndex(25000), 40959.0f);
}

// Apparent 100.0 degrees with the reflected temperature at 20.0 degrees.
TEST(TableBlends, EmissivityLimits)
{
    const int16_t t = 1000;
    const uint16_t r = static_cast<uint16_t>(tableIndex(200));
    const int16_t atIndex = T1[tableIndex(t)];

    EXPECT_EQ(tableBlendInverse(t, r, 0), 21000);
    EXPECT_EQ(tableBlendInverse(t, r, -3), 21000);
    EXPECT_EQ(tableBlendInverse(t, r, 100), t);
    EXPECT_EQ(tableBlendInverse(t, r, 140), t);
    EXPECT_EQ(tableBlendInverse(t, r, 99), atIndex); // the index stays at 99
    EXPECT_GT(tableBlendInverse(t, r, 98), atIndex);
    EXPECT_GT(tableBlendInverse(t, r, 1), tableBlendInverse(t, r, 98));

    EXPECT_EQ(tableBlendForward(t, r, 100), atIndex);
    EXPECT_EQ(tableBlendForward(t, r, 0), T1[r]);
    EXPECT_LT(tableBlendForward(t, r, 1), tableBlendForward(t, r, 99));

    EXPECT_EQ(tableBlendInverseFine(t, r, 0), 21000);
    EXPECT_EQ(tableBlendInverseFine(t, r, 99), t); // unchanged above 98
    EXPECT_EQ(tableBlendInverseFine(t, r, 100), t);
    EXPECT_GT(tableBlendInverseFine(t, r, 98), t);
    EXPECT_EQ(tableBlendInverseFineSingle(t, r, 99), t);
    EXPECT_NEAR(tableBlendInverseFineSingle(t, r, 90), tableBlendInverseFine(t, r, 90), 1);

    EXPECT_NEAR(tableBlendForwardFine(t, r, 100), t, 1);
    EXPECT_NEAR(tableBlendForwardFine(t, r, 0), T1[r], 1);
    EXPECT_LT(tableBlendForwardFine(t, r, 50), t);
}

TEST(TableBlends, NegativeMixedIndexGivesTheBottom)
{
    // Object at the bottom (index 0) with a weight above 100 pulls the mix below index 0.
    EXPECT_EQ(tableBlendForward(-450, 40000, 200), -450);
    EXPECT_EQ(tableBlendForwardFine(-450, 40000, 200), -450);
    // And beyond the top the forward blend gives the top.
    EXPECT_EQ(tableBlendForward(20000, 0, 300), 21000);
}

TEST(TableBlends, ForwardUndoesInverseWithinTheTableStep)
{
    const uint16_t r = static_cast<uint16_t>(tableIndex(200));
    for (int16_t apparent : {366, 800, 1500, 4000, 12000}) {
        const int16_t object = tableBlendInverse(apparent, r, 95);
        EXPECT_GT(object, apparent) << apparent;
        const int x = tableIndex(apparent);
        const int step = T1[x + 2] - T1[x - 2];
        EXPECT_NEAR(tableBlendForward(object, r, 95), apparent, step) << apparent;

        const int fine = tableBlendInverseFine(apparent, r, 95);
        EXPECT_NEAR(tableBlendForwardFine(static_cast<int16_t>(fine), r, 95), apparent, 2) << apparent;
    }
}

} // namespace
} // namespace calorix::thermo
