#include "Common/UnitFormat.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/TranslateKey.h"
#include "UI/Common/DisplayHelpers.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

TEST(UnitFormat, DisplayedTextsFollowUnitPrecisionAndRounding)
{
    const QString fahrenheit = translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT");
    const QString celsius = translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
    const struct {
        const char* call;
        std::function<QString()> text;
        QString expected;
    } cases[] = {
        {"formatTemperature(2, 0, 37)", [] { return formatTemperature(2, 0, 37.0f); }, "99"},
        {"formatTemperature(0, 1, 25.04)", [] { return formatTemperature(0, 1, 25.04f); }, "25.0"},
        // 25.05 is stored as 25.049999: one decimal shows the stored value.
        {"formatTemperature(0, 1, 25.05)", [] { return formatTemperature(0, 1, 25.05f); }, "25.0"},
        {"formatTemperature(0, 0, 37.5)", [] { return formatTemperature(0, 0, 37.5f); }, "38"},
        {"formatTemperature(0, 0, -2.5)", [] { return formatTemperature(0, 0, -2.5f); }, "-3"},
        {"formatTemperature(1, 0, -273.15)", [] { return formatTemperature(1, 0, -273.15f); }, "0"},
        {"formatTemperature(7, 1, 20) as Celsius", [] { return formatTemperature(7, 1, 20.0f); }, "20.0"},
        {"formatTemperature(0, 3, 36.6) one decimal", [] { return formatTemperature(0, 3, 36.6f); }, "36.6"},
        {"formatTemperatureWithUnit(2, 1, 100)", [] { return formatTemperatureWithUnit(2, 1, 100.0f); },
         "212.0" + fahrenheit},
        {"formatTemperatureWithUnit(9, 0, 20)", [] { return formatTemperatureWithUnit(9, 0, 20.0f); }, "20" + celsius},
        {"formatDistance(1, 1, 1)", [] { return formatDistance(1, 1, 1.0f); }, "39.4"},
        {"formatDistance(2, 0, 1)", [] { return formatDistance(2, 0, 1.0f); }, "1"},
        {"formatDistance(5, 1, 2.24) as metres", [] { return formatDistance(5, 1, 2.24f); }, "2.2"},
        {"formatGpsCoordinate(116.397)", [] { return formatGpsCoordinate(116.397); },
         "116" + translateKey("PUBLIC_GPS_UNIT_DEGREE") + "23" + translateKey("PUBLIC_GPS_UNIT_MINUTE") + "49" +
             translateKey("PUBLIC_GPS_UNIT_SECOND")},
        {"formatGpsCoordinate(30.5) truncates", [] { return formatGpsCoordinate(30.5); },
         "30" + translateKey("PUBLIC_GPS_UNIT_DEGREE") + "30" + translateKey("PUBLIC_GPS_UNIT_MINUTE") + "0" +
             translateKey("PUBLIC_GPS_UNIT_SECOND")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text(), c.expected) << c.call;
}

TEST(UnitFormat, NumbersKeepTheirSinglePrecisionTraps)
{
    const struct {
        const char* call;
        float value;
        float expected;
    } cases[] = {
        {"convertTemperature(0, 0, -2.5)", convertTemperature(0, 0, -2.5f), -3.0f},
        {"convertTemperature(0, 0, 2.5)", convertTemperature(0, 0, 2.5f), 3.0f},
        {"convertTemperature(0, 2, 25.07) unrounded", convertTemperature(0, 2, 25.07f), 25.07f},
        {"convertTemperature(2, 1, 36.6)", convertTemperature(2, 1, 36.6f), 97.9f},
        {"convertTemperature(1, 1, 0) of 273.149994", convertTemperature(1, 1, 0.0f), 273.1f},
        // trunc(x + 0.5) in single precision: the sum rounds up to 1.
        {"roundToInteger(0.49999997)", roundToInteger(0.49999997f), 1.0f},
        {"roundToInteger(-0.5)", roundToInteger(-0.5f), -1.0f},
        {"roundToOneDecimal(25.05)", roundToOneDecimal(25.05f), 25.0f},
        {"celsiusToFahrenheit(100)", celsiusToFahrenheit(100.0f), 212.0f},
        {"celsiusToKelvin(0)", celsiusToKelvin(0.0f), 273.15f},
        {"kelvinToCelsius(0)", kelvinToCelsius(0.0f), -273.15f},
        // The subtraction runs in single precision: double would give -82.661003.
        {"fahrenheitToCelsius(-116.7898)", fahrenheitToCelsius(-116.78980255126953f), -82.66099548339844f},
        {"inchToMetre(100)", inchToMetre(100.0f), 2.54f},
        {"yardToMetre(1)", yardToMetre(1.0f), 0.9144f},
        {"expandUpperBound(50)", expandUpperBound(50.0f), 52.0f},
        {"expandUpperBound(200)", expandUpperBound(200.0f), 204.0f},
        {"expandUpperBound(-10)", expandUpperBound(-10.0f), -8.0f},
        {"expandLowerBound(50)", expandLowerBound(50.0f), 48.0f},
        {"expandLowerBound(200)", expandLowerBound(200.0f), 196.0f},
        {"expandLowerBound(-10)", expandLowerBound(-10.0f), -12.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.call;

    EXPECT_EQ(temperatureToTenths(36.6f), 366);
    EXPECT_EQ(temperatureToTenths(25.05f), 250);
    EXPECT_EQ(temperatureToTenths(-2.55f), -25);
}

TEST(UnitFormat, RangeTestsUseSinglePrecisionBounds)
{
    const struct {
        float value;
        int upperTenths;
        int lowerTenths;
        bool inRange;
    } cases[] = {
        {25.0f, 300, 200, true},      {30.05f, 300, 200, false},     {30.0f, 300, 200, true},
        {20.0f, 300, 200, true},      {19.99f, 300, 200, false},     {-40.0f, 20000, -400, true},
        {2000.0f, 20000, -400, true}, {2000.1f, 20000, -400, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValueInRange(c.value, c.upperTenths, c.lowerTenths), c.inRange) << c.value;
    EXPECT_TRUE(isAllInRange(30.0f, 20.0f, 25.0f, 300, 200));
    EXPECT_FALSE(isAllInRange(30.0f, 19.0f, 25.0f, 300, 200));
}

TEST(DisplayHelpers, GeometryAndDigitHelpers)
{
    float scale = -1.0f;
    EXPECT_TRUE(getFitScale(640, 480, 640, 480, &scale));
    EXPECT_EQ(scale, 1.0f);
    EXPECT_TRUE(getFitScale(640, 480, 400, 300, &scale));
    EXPECT_EQ(scale, 0.5f);
    EXPECT_TRUE(getFitScale(640, 480, 300, 300, &scale));
    EXPECT_EQ(scale, 0.25f);
    scale = -1.0f;
    EXPECT_FALSE(getFitScale(640, 0, 300, 300, &scale));
    EXPECT_EQ(scale, -1.0f);

    // Halves round upward, also below zero (qRound would give -2).
    EXPECT_EQ(scalePoint(QPoint(1, -1), QSize(2, 2), QSize(3, 3)), QPoint(2, -1));
    EXPECT_EQ(scalePoint(QPoint(5, 5), QSize(), QSize(3, 3)), QPoint(0, 0));
    // Normalised first: Qt makes (10, 20, -4, -6) the rectangle from (5, 13) to (10, 20).
    EXPECT_EQ(scaleRect(QRect(10, 20, -4, -6), QSize(100, 100), QSize(50, 200)), QRect(3, 26, 3, 16));
    EXPECT_TRUE(scaleRect(QRect(1, 1, 2, 2), QSize(10, 10), QSize(0, 5)).isNull());

    const struct {
        int value;
        int count;
        int expected;
    } digits[] = {{1999, 2, 19}, {5, 2, 5}, {123, 0, 0}, {-123, 2, -1}, {-123, 1, 0}, {20240611, 4, 2024}};
    for (const auto& d : digits)
        EXPECT_EQ(getLeadingDigits(d.value, d.count), d.expected) << d.value << ", " << d.count;

    EXPECT_EQ(getFileSize(QString()), 0);
    EXPECT_EQ(getFileSize(QStringLiteral("/nonexistent/calorix/file")), 0);
    EXPECT_FALSE(getFileLastModified(QString()).isValid());
    EXPECT_FALSE(getFileLastModified(QStringLiteral("/nonexistent/calorix/file")).isValid());
}

QList<QPointF> numberedPoints(int count)
{
    QList<QPointF> points;
    for (int index = 0; index < count; ++index)
        points.append(QPointF(index, 0));
    return points;
}

TEST(DisplayHelpers, ThinningKeepsFirstStepMultiplesAndLast)
{
    QList<QPointF> output{QPointF(-1, -1)}; // cleared first
    thinPointList(numberedPoints(120), &output, 50);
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

TEST(DisplayHelpers, ProfileThinningKeepsExtremesInPlace)
{
    QList<AnalysePointTemp> profile;
    for (int index = 0; index < 120; ++index)
        profile.append({QPoint(index, 0), 20.0f});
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

TEST(AnalyseObjectKinds, KindsMapBothWays)
{
    const int graphicsToStored[] = {0, 1, 4, 6, 2, 3, 5, 7, 2, 0};
    const int storedToGraphics[] = {0, 1, 4, 5, 2, 6, 3, 7, 0, 0};
    for (int kind = 0; kind <= 9; ++kind) {
        EXPECT_EQ(graphicsTypeToAnalyserType(kind), graphicsToStored[kind]) << "graphics " << kind;
        EXPECT_EQ(analyserTypeToGraphicsType(kind), storedToGraphics[kind]) << "stored " << kind;
    }
    EXPECT_EQ(graphicsTypeToAnalyserType(-1), 0);
    EXPECT_EQ(analyserTypeToGraphicsType(-1), 0);
}

// Run in a fresh copy of the test program, where no other test has taken an id yet.
TEST(AnalyseObjectKindsDeathTest, TheFirstIdOfARunIsOne)
{
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::exit(generateObjectId() == 1 ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST(AnalyseObjectKinds, IdsStayUniqueAcrossThreads)
{
    constexpr int kThreads = 8;
    constexpr int kIdsPerThread = 5000;
    const qint64 before = generateObjectId();
    std::vector<std::vector<qint64>> taken(kThreads);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&taken, thread] {
            for (int index = 0; index < kIdsPerThread; ++index)
                taken[thread].push_back(generateObjectId());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    QSet<qint64> ids;
    for (const auto& list : taken) {
        for (qint64 id : list)
            ids.insert(id);
    }
    EXPECT_EQ(ids.size(), kThreads * kIdsPerThread);
    EXPECT_EQ(generateObjectId(), before + 1 + kThreads * kIdsPerThread) << "no id skipped";
}

} // namespace
