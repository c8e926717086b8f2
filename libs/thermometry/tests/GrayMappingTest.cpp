// The gray mappings of raw frames and temperature matrices.

#include "MeasureFixtures.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/GrayMapping.h"
#include "calorix/thermo/SeriesCMeasure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace calorix::thermo {
namespace {

constexpr int16_t kInvalid = -32768;

std::vector<int16_t> rampFrame(int count, int step = 1)
{
    std::vector<int16_t> frame(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        frame[static_cast<size_t>(i)] = static_cast<int16_t>(i * step);
    return frame;
}

TEST(GrayMapping, CurveChoiceFollowsTheCatalogue)
{
    int beginningWithC = 0;
    for (const char* model : catalogue::models(ModelList::MappingCountCut)) {
        const bool isC = model[0] == 'C';
        beginningWithC += isC ? 1 : 0;
        const MappingCurve expected = isC ? MappingCurve::PercentCut : MappingCurve::CountCut;
        EXPECT_EQ(mappingCurveFor(model, false), expected) << model;
        EXPECT_EQ(mappingCurveFor(model, true), expected) << model;
    }
    EXPECT_EQ(beginningWithC, 3);
    for (const char* model : catalogue::models(ModelList::MappingFrameEngine)) {
        EXPECT_EQ(mappingCurveFor(model, true), MappingCurve::FrameEngine) << model;
        EXPECT_EQ(mappingCurveFor(model, false), MappingCurve::MeanCentred) << model;
    }
    const std::string engineModel = catalogue::models(ModelList::MappingFrameEngine)[0];
    const std::string longer = engineModel + "x";
    for (const char* model : {"", "c-lower", longer.c_str(), static_cast<const char*>(nullptr)})
        EXPECT_EQ(mappingCurveFor(model, true), MappingCurve::MeanCentred) << (model ? model : "null");
    EXPECT_EQ(mappingCurveFor("C", false), MappingCurve::PercentCut);
}

TEST(GrayMapping, TailCutsChooseTheirEnds)
{
    MappingWorkArea work;
    const std::vector<int16_t> frame = rampFrame(1000);
    std::vector<uint8_t> out(frame.size());
    int16_t high = 0;
    int16_t low = 0;
    // Percent: 0.1 % of 65536 is 65 pixels from each end.
    grayMapPercentCut(frame.data(), out.data(), 100, 10, &high, &low, true, work);
    EXPECT_EQ(low, 64);
    EXPECT_EQ(high, 935);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[64], 0);
    EXPECT_EQ(out[935], 255);
    EXPECT_EQ(out[500], static_cast<uint8_t>((500 - 64) * 255.0f / 871.0f));
    // Count: more than 130 pixels from each end.
    grayMapCountCut(frame.data(), out.data(), 100, 10, &high, &low, true, work);
    EXPECT_EQ(low, 130);
    EXPECT_EQ(high, 869);
    // Invalid pixels take no part in the cut.
    std::vector<int16_t> withInvalid = frame;
    std::fill(withInvalid.begin(), withInvalid.begin() + 200, kInvalid);
    grayMapCountCut(withInvalid.data(), out.data(), 100, 10, &high, &low, true, work);
    EXPECT_EQ(low, 330);
    EXPECT_EQ(out[0], 0);
}

TEST(GrayMapping, AllInvalidFrameAndEqualManualEnds)
{
    MappingWorkArea work;
    const std::vector<int16_t> invalid(300, kInvalid);
    std::vector<uint8_t> out(invalid.size(), 9);
    int16_t high = 0;
    int16_t low = 0;
    grayMapPercentCut(invalid.data(), out.data(), 30, 10, &high, &low, true, work);
    EXPECT_EQ(high, 32767);
    EXPECT_EQ(low, 32767);
    EXPECT_EQ(out, std::vector<uint8_t>(300, 0));

    // Manual maximum = minimum: scale 255 and offset -255 x low, so only values above it light up.
    const std::vector<int16_t> frame = {99, 100, 101, kInvalid};
    high = low = 100;
    grayMapPercentCut(frame.data(), out.data(), 4, 1, &high, &low, false, work);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 4), (std::vector<uint8_t>{0, 0, 255, 0}));
    EXPECT_EQ(high, 100); // the manual range is left as given
}

TEST(GrayMapping, MeanCentredSpans)
{
    MappingWorkArea work;
    // 65 pixels at each end reach the percent cut: the cut range is the frame's, and one pixel
    // more in the middle gives the mean 63 (integer division).
    const auto cutFrame = [](int16_t lowest, int16_t highest, int16_t middle, std::vector<int16_t> beyond = {}) {
        std::vector<int16_t> frame(65, lowest);
        frame.insert(frame.end(), 65, highest);
        frame.push_back(middle);
        frame.insert(frame.end(), beyond.begin(), beyond.end());
        return frame;
    };
    int16_t high = 0;
    int16_t low = 0;
    // Span 128: divisor 128, gain 1224. Mean 63 maps to 76.5 + 25 (truncated: 101).
    const std::vector<int16_t> wide = cutFrame(0, 127, 63);
    std::vector<uint8_t> out(wide.size());
    grayMapMeanCentred(out.data(), wide.data(), int(wide.size()), 1, &high, &low, true, work);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 127);
    EXPECT_EQ((std::vector<uint8_t>{out[0], out[65], out[130]}), (std::vector<uint8_t>{26, 178, 101}));
    // Span 127: divisor 256 - 127 = 129, gain 1214.5.
    const std::vector<int16_t> narrow = cutFrame(0, 126, 63);
    grayMapMeanCentred(out.data(), narrow.data(), int(narrow.size()), 1, &high, &low, true, work);
    EXPECT_EQ((std::vector<uint8_t>{out[0], out[65], out[130]}), (std::vector<uint8_t>{26, 176, 101}));
    // Values beyond the cut clamp to its ends; invalid pixels are left out of the mean.
    const std::vector<int16_t> beyond = cutFrame(0, 127, 63, {500});
    const std::vector<int16_t> withInvalid = cutFrame(0, 127, 63, {500, kInvalid, kInvalid});
    std::vector<uint8_t> withInvalidOut(withInvalid.size());
    out.resize(beyond.size());
    grayMapMeanCentred(out.data(), beyond.data(), int(beyond.size()), 1, &high, &low, true, work);
    EXPECT_EQ(high, 127);
    EXPECT_EQ(out[131], out[65]);
    grayMapMeanCentred(withInvalidOut.data(), withInvalid.data(), int(withInvalid.size()), 1, &high, &low, true, work);
    EXPECT_EQ(std::vector<uint8_t>(withInvalidOut.begin(), withInvalidOut.begin() + 132), out);
    // A frame without a valid pixel maps to zeros.
    const std::vector<int16_t> invalid(3, kInvalid);
    grayMapMeanCentred(out.data(), invalid.data(), 3, 1, &high, &low, true, work);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 3), std::vector<uint8_t>(3, 0));
}

// A range the user set is not centred on the frame: its ends are the palette's ends, whatever the
// frame holds, and the values between share the 256 gray values equally.
TEST(GrayMapping, MeanCentredManualRangeSpansThePalette)
{
    MappingWorkArea work;
    struct Case {
        const char* what;
        int16_t low;
        int16_t high;
        std::vector<int16_t> values;
        std::vector<uint8_t> gray;
    };
    const Case cases[] = {
        {"ends, beyond them, between",
         100,
         612,
         {-5000, 100, 101, 356, 609, 611, 612, 9000, kInvalid},
         {0, 0, 0, 128, 254, 255, 255, 255, 0}},
        {"a range below every value: the hottest colour", -400, -100, {0, 50, 900}, {255, 255, 255}},
        {"a range above every value: the coldest colour", 5000, 6000, {0, 50, 900}, {0, 0, 0}},
        {"a span of one", 10, 11, {9, 10, 11, 12}, {0, 0, 255, 255}},
        {"equal ends: only what lies above", 10, 10, {9, 10, 11}, {0, 0, 255}},
        {"reversed ends: only what lies above the low one", 20, 10, {15, 20, 21}, {0, 0, 255}},
        {"the widest range", -32767, 32767, {-32767, 0, 32767}, {0, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out(c.values.size(), 7);
        int16_t high = c.high;
        int16_t low = c.low;
        grayMapMeanCentred(out.data(), c.values.data(), int(c.values.size()), 1, &high, &low, false, work);
        EXPECT_EQ(out, c.gray);
        EXPECT_EQ(high, c.high); // the range is left as given
        EXPECT_EQ(low, c.low);
    }
    // The rest of the frame plays no part: a value keeps its gray whatever surrounds it.
    const std::vector<int16_t> cold = {300, 0, 0, 0};
    const std::vector<int16_t> hot = {300, 600, 600, 600};
    std::vector<uint8_t> coldOut(4);
    std::vector<uint8_t> hotOut(4);
    int16_t high = 612;
    int16_t low = 100;
    grayMapMeanCentred(coldOut.data(), cold.data(), 4, 1, &high, &low, false, work);
    grayMapMeanCentred(hotOut.data(), hot.data(), 4, 1, &high, &low, false, work);
    EXPECT_EQ(coldOut[0], hotOut[0]);
    EXPECT_EQ(coldOut[0], (300 - 100) * 256 / 512);
}

// Four raw values a tenth of a degree (curve[i] = -400 + i / 4) under emissivity 0.9.
std::unique_ptr<SeriesCMeasure> tenthStepFamily()
{
    std::vector<int16_t> curve(12000);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i) / 4);
    return testing::loadedMeasure<SeriesCMeasure>(testing::neutralBlock({{BlockWord::Emissivity, 90}}), curve);
}

ConversionParams tenthStepParams()
{
    return {0.9f, 0.0f, 70, -1000.0f};
}

// The ends of a temperature range go where the family's own temperatures cross it, not where the
// inverse (which truncates to the curve's tenths) puts them; an end beyond the calibration goes
// where the line through the range reaches it.
TEST(GrayMapping, RangeEndsSitWhereTheTemperaturesCrossTheRange)
{
    // The inverse misses this curve by a step or more.
    const std::unique_ptr<SeriesCMeasure> family = tenthStepFamily();
    const ConversionParams params = tenthStepParams();
    const auto temperatureOf = [&](int32_t raw) {
        return family->y16ToTemperature(static_cast<int16_t>(raw), params.emissivity, params.distance, params.humidity,
                                        params.reflectedTemp);
    };
    const float bottom = temperatureOf(-32767);
    const float top = temperatureOf(32767);
    ASSERT_LT(bottom, -35.0f);
    ASSERT_GT(top, 250.0f);

    for (const auto& [minTemp, maxTemp] :
         {std::pair{20.0f, 30.0f}, std::pair{21.37f, 21.9f}, std::pair{-30.0f, 240.0f}}) {
        SCOPED_TRACE(std::to_string(minTemp) + " .. " + std::to_string(maxTemp));
        int16_t low = family->temperatureToY16Low(minTemp, params.emissivity, params.distance, params.humidity,
                                                  params.reflectedTemp);
        int16_t high = family->temperatureToY16High(maxTemp, params.emissivity, params.distance, params.humidity,
                                                    params.reflectedTemp);
        placeRangeEnds(*family, params, maxTemp, minTemp, &high, &low);
        EXPECT_LE(temperatureOf(low), minTemp);
        EXPECT_GT(temperatureOf(low + 1), minTemp);
        EXPECT_GE(temperatureOf(high), maxTemp);
        EXPECT_LT(temperatureOf(high - 1), maxTemp);
    }

    // A range that is no number leaves the answers as they are.
    int16_t nanHigh = 2900;
    int16_t nanLow = 2500;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    placeRangeEnds(*family, params, nan, nan, &nanHigh, &nanLow);
    EXPECT_EQ(nanHigh, 2900);
    EXPECT_EQ(nanLow, 2500);

    // No answer from the inverse: nothing to place.
    int16_t none = -32768;
    int16_t given = 500;
    placeRangeEnds(*family, params, 30.0f, 20.0f, &given, &none);
    EXPECT_EQ(none, -32768);
    EXPECT_EQ(given, 500);
}

// A range with an end beyond the calibration (which no value reads): every value whose temperature
// lies below the range paints 0 and above it 255, the rest rises with the temperature as the scale
// does, and the values past the calibration's ends, which all read the end's temperature, share
// its colour. Checked against the family's own temperature of each value, over every 16-bit value.
TEST(GrayMapping, ARangeBeyondTheCalibrationPaintsEachValueOnItsTemperaturesSide)
{
    const std::unique_ptr<SeriesCMeasure> family = tenthStepFamily();
    const ConversionParams params = tenthStepParams();
    const auto temperatureOf = [&](int32_t raw) {
        return family->y16ToTemperature(static_cast<int16_t>(raw), params.emissivity, params.distance, params.humidity,
                                        params.reflectedTemp);
    };
    const float bottom = temperatureOf(-32767);
    const float top = temperatureOf(32767);
    // Every seventh value and both ends: the flat stretches past the calibration and the curve.
    std::vector<int16_t> frame;
    for (int raw = -32767; raw < 32767; raw += 7)
        frame.push_back(static_cast<int16_t>(raw));
    frame.push_back(32767);
    frame.push_back(kInvalid);

    const struct {
        const char* what;
        float minTemp;
        float maxTemp;
    } ranges[] = {
        {"wholly below", bottom - 30.0f, bottom - 10.0f},
        {"wholly above", top + 5.0f, top + 20.0f},
        {"the low end far below", -650.0f, 60.9f},
        {"the high end above", 100.0f, top + 300.0f},
        {"both ends beyond", bottom - 20.0f, top + 40.0f},
        {"the low end at the coldest", bottom, 20.0f},
        {"inside", 20.0f, 30.0f},
        {"equal ends below", bottom - 5.0f, bottom - 5.0f},
        {"equal ends above", top + 5.0f, top + 5.0f},
        {"equal ends inside", 25.0f, 25.0f},
    };
    for (const auto& range : ranges) {
        SCOPED_TRACE(::testing::Message() << range.what << ": " << range.minTemp << " .. " << range.maxTemp);
        const int16_t answeredHigh = family->temperatureToY16High(range.maxTemp, params.emissivity, params.distance,
                                                                  params.humidity, params.reflectedTemp);
        const int16_t answeredLow = family->temperatureToY16Low(range.minTemp, params.emissivity, params.distance,
                                                                params.humidity, params.reflectedTemp);
        const RawRangeLine line =
            placeTemperatureRange(*family, params, range.maxTemp, range.minTemp, answeredHigh, answeredLow);
        std::vector<uint8_t> gray(frame.size(), 7);
        grayMapRangeLine(gray.data(), frame.data(), int(frame.size()), 1, line);
        // The 16-bit ends through the centred mapping keep every value on its side too.
        int16_t high = answeredHigh;
        int16_t low = answeredLow;
        placeRangeEnds(*family, params, range.maxTemp, range.minTemp, &high, &low);
        std::vector<uint8_t> centred(frame.size(), 7);
        MappingWorkArea work;
        grayMapMeanCentred(centred.data(), frame.data(), int(frame.size()), 1, &high, &low, false, work);

        EXPECT_EQ(gray.back(), 0) << "the invalid marker";
        const double span = double(range.maxTemp) - range.minTemp;
        int worst = 0;
        for (size_t i = 0; i + 1 < frame.size(); ++i) {
            const float t = temperatureOf(frame[i]);
            SCOPED_TRACE(::testing::Message() << "raw " << frame[i] << " at " << t);
            if (t < range.minTemp) {
                ASSERT_EQ(gray[i], 0);
                ASSERT_EQ(centred[i], 0);
            } else if (t > range.maxTemp) {
                ASSERT_EQ(gray[i], 255);
                ASSERT_EQ(centred[i], 255);
            } else if (span > 0.0) {
                const double even = std::min(255.0, std::floor((t - range.minTemp) * 256.0 / span));
                worst = std::max(worst, int(std::lround(std::abs(gray[i] - even))));
            }
            if (i > 0) {
                ASSERT_GE(gray[i], gray[i - 1]) << "the colours rise with the temperatures";
                if (t == temperatureOf(frame[i - 1])) {
                    ASSERT_EQ(gray[i], gray[i - 1]) << "one temperature, one colour";
                }
            }
        }
        // The raw values share the gray values evenly; this curve bends a little (emissivity 0.9).
        EXPECT_LE(worst, 6) << "the scale's place of each temperature";
    }
}

// The mapping of a placed line: ends beyond the 16-bit values, bounds, the invalid marker.
TEST(GrayMapping, RangeLineMapsBetweenItsEndsWithinItsBounds)
{
    const struct {
        const char* what;
        RawRangeLine line;
        std::vector<int16_t> values;
        std::vector<uint8_t> gray;
    } cases[] = {
        {"unbounded",
         {100, 612, -32767, 32767},
         {-32767, 100, 101, 356, 611, 612, 32767, kInvalid},
         {0, 0, 0, 128, 255, 255, 255, 0}},
        {"ends beyond the values, bounded",
         {-100000, 100000, -1000, 1000},
         {-32767, -1000, 0, 1000, 32767},
         {126, 126, 128, 129, 129}},
        {"below the lowest bound", {-40000, -32767, -32767, 32767}, {-32767, 0, 32767, kInvalid}, {255, 255, 255, 0}},
        {"above the highest bound", {32767, 40000, -32767, 32767}, {-32767, 0, 32767, kInvalid}, {0, 0, 0, 0}},
        {"equal ends", {10, 10, -32767, 32767}, {9, 10, 11, kInvalid}, {0, 0, 255, 0}},
        {"equal ends above the highest bound", {10, 10, -32767, 5}, {9, 10, 11}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out(c.values.size(), 7);
        grayMapRangeLine(out.data(), c.values.data(), int(c.values.size()), 1, c.line);
        EXPECT_EQ(out, c.gray);
    }
}

TEST(GrayMapping, MeanLevel)
{
    std::vector<uint8_t> out(1000);
    int16_t high = 0;
    int16_t low = 0;
    // Fewer than 655 pixels: neither end is reached.
    const std::vector<int16_t> small = rampFrame(600);
    grayMapMeanLevel(small.data(), out.data(), 600, 255, 128, &high, &low, true);
    EXPECT_EQ(low, -16385);
    EXPECT_EQ(high, -16383);

    // 1000 values 0..999: ends at 654 and 345; a reversed range widens like a narrow one.
    const std::vector<int16_t> ramp = rampFrame(1000);
    grayMapMeanLevel(ramp.data(), out.data(), 1000, 255, 128, &high, &low, true);
    EXPECT_EQ(low, 654);
    EXPECT_EQ(high, 345);

    // Manual 0..1000 with range 255, level 128: gain 260, the mean of the inner values (500) at 128.
    high = 1000;
    low = 0;
    grayMapMeanLevel(ramp.data(), out.data(), 1000, 255, 128, &high, &low, false);
    EXPECT_EQ(out[500], 128);
    EXPECT_EQ(out[0], 2); // the offset: 128 - 500 x 260 / 1024 (126, truncated)
    // No value strictly inside: the level sits at the middle of the range. A reversed range
    // counts as span 1 instead of dividing by zero.
    high = 2000;
    low = 1500;
    grayMapMeanLevel(ramp.data(), out.data(), 1000, 255, 128, &high, &low, false);
    high = -5;
    low = 5;
    grayMapMeanLevel(ramp.data(), out.data(), 1000, 255, 128, &high, &low, false);
    EXPECT_EQ(out[999], 255);
}

TEST(GrayMapping, TemperatureScale)
{
    // Manual range -273.15..100.0: k from 0 to 37315 (not 37314: no fused multiply-add).
    const std::vector<float> temperatures = {-273.15f, 0.0f, 100.0f, std::nanf(""), 1000.0f, -400.0f};
    std::vector<uint8_t> out(temperatures.size());
    float maxTemp = 100.0f;
    float minTemp = -273.15f;
    grayMapTemperatures(temperatures.data(), out.data(), 6, &maxTemp, &minTemp, false);
    EXPECT_FLOAT_EQ(maxTemp, 100.0f);
    EXPECT_FLOAT_EQ(minTemp, -273.15f);
    // NaN and the too cold end at k = 0 with -273.15; the too hot at 65535.
    EXPECT_EQ(out[3], out[0]);
    EXPECT_EQ(out[5], out[0]);
    EXPECT_EQ(out[4], 255);

    // Automatic: 1 % of 1000 pixels from each end of 0.00..9.99 degrees.
    std::vector<float> ramp(1000);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<float>(i) / 100.0f;
    std::vector<uint8_t> rampOut(ramp.size());
    grayMapTemperatures(ramp.data(), rampOut.data(), 1000, &maxTemp, &minTemp, true);
    EXPECT_NEAR(minTemp, 0.09f, 0.011f);
    EXPECT_NEAR(maxTemp, 9.90f, 0.011f);
    EXPECT_LT(rampOut[0], rampOut[999]);

    // A reversed manual range counts as span 1.
    maxTemp = 10.0f;
    minTemp = 20.0f;
    grayMapTemperatures(ramp.data(), rampOut.data(), 1000, &maxTemp, &minTemp, false);
    EXPECT_FLOAT_EQ(maxTemp, 10.0f);
}

TEST(GrayMapping, ValidExtremes)
{
    const std::vector<int16_t> frame = {kInvalid, 5, -7, 32767, kInvalid};
    int16_t high = 0;
    int16_t low = 0;
    ASSERT_TRUE(validExtremes(frame.data(), 5, &high, &low));
    EXPECT_EQ(high, 32767);
    EXPECT_EQ(low, -7);
    const std::vector<int16_t> invalid(4, kInvalid);
    EXPECT_FALSE(validExtremes(invalid.data(), 4, &high, &low));
    EXPECT_EQ(high, 32767);
}

} // namespace
} // namespace calorix::thermo
