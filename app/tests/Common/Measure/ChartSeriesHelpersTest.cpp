/*
 * Pins down the axis margins and the two point-thinning rules for charts. Plain thinning derives a
 * step from the list length and the limit, keeps the multiples of that step and adds the last
 * point. Profile thinning works the same way but also keeps points that reach the given extremes.
 * Test points carry their index as x, so the surviving x values show which ones were kept.
 */
#include "Common/Measure/ChartSeriesHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(ChartSeriesHelpers, AxisBoundsKeepTheirSinglePrecisionTraps)
{
    const struct {
        const char* call;
        float value;
        float expected;
    } cases[] = {
        {"expandUpperBound(50)", expandUpperBound(50.0f), 52.0f},
        {"expandUpperBound(200)", expandUpperBound(200.0f), 204.0f},
        {"expandUpperBound(-10)", expandUpperBound(-10.0f), -8.0f},
        {"expandLowerBound(50)", expandLowerBound(50.0f), 48.0f},
        {"expandLowerBound(200)", expandLowerBound(200.0f), 196.0f},
        {"expandLowerBound(-10)", expandLowerBound(-10.0f), -12.0f},
    };
    // The comparison is exact, so a change in the order or precision of the float arithmetic can
    // fail it. The margin is 2 at 50 and -10, but 4 at 200.
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.call;
}

QList<QPointF> numberedPoints(int count)
{
    QList<QPointF> points;
    for (int index = 0; index < count; ++index)
        points.append(QPointF(index, 0));
    return points;
}

TEST(ChartSeriesHelpers, ThinningKeepsFirstStepMultiplesAndLast)
{
    QList<QPointF> output{QPointF(-1, -1)}; // cleared first
    thinPointList(numberedPoints(120), &output, 50);
    // Indices 0 to 117 in steps of 3 give 40 points; 119 is no multiple and is added as the 41st.
    ASSERT_EQ(output.size(), 41) << "step 3";
    EXPECT_EQ(output.at(1).x(), 3);
    EXPECT_EQ(output.at(39).x(), 117);
    EXPECT_EQ(output.last().x(), 119);

    thinPointList(numberedPoints(51), &output, 50);
    EXPECT_EQ(output.size(), 26) << "step 2, the last index 50 is a multiple and comes once";
    EXPECT_EQ(output.last().x(), 50);

    thinPointList(numberedPoints(50), &output, 50);
    EXPECT_EQ(output, numberedPoints(50));

    thinPointList(QList<QPointF>(), &output, -1);
    EXPECT_TRUE(output.isEmpty());
}

TEST(ChartSeriesHelpers, ProfileThinningKeepsExtremesInPlace)
{
    QList<AnalysePointTemp> profile;
    for (int index = 0; index < 120; ++index)
        profile.append({QPoint(index, 0), 20.0f});
    // None of the changed indices is a multiple of 3, so only the extreme rule can keep them.
    profile[7].temperature = 45.04f;  // 45.0 after rounding: reaches the maximum
    profile[10].temperature = 44.94f; // 44.9: below it
    profile[62].temperature = -5.0f;  // the minimum
    profile[65].temperature = -4.96f; // -5.0 after rounding: the minimum too
    profile[67].temperature = -4.94f; // -4.9: above it
    QList<AnalysePointTemp> thinned;
    thinDiagramPoints(profile, &thinned, 60, 45.0f, -5.0f);

    QList<int> kept;
    for (const AnalysePointTemp& point : thinned)
        kept.append(point.point.x());
    // 120 / 3 = 40 <= 58, so the step is 3: its multiples, the last, and the extremes in order.
    QList<int> expected;
    for (int index = 0; index < 120; index += 3) {
        expected.append(index);
        if (index == 6)
            expected.append(7);
        if (index == 60)
            expected.append(62);
        if (index == 63)
            expected.append(65);
    }
    expected.append(119);
    EXPECT_EQ(kept, expected);
}

} // namespace
