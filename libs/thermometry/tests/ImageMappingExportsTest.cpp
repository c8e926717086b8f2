// The four mapping exports, driven as the still-image and video libraries drive them.

#include "ProtobufImageFixture.h"
#include "RecordFixtures.h"

#include "OrvelThermometry.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/GrayMapping.h"
#include "calorix/thermo/Y16ImageProcessor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace calorix::thermometry {
namespace {

using testing::OpenHandle;
using testing::StillImage;

constexpr int16_t kInvalid = -32768;

// The sample picture's parameters with a 20 x 20 frame rising from raw 0 to 1995.
StillImage rampImage()
{
    StillImage image = testing::sampleStillImage();
    image.param.attribute.width = 20;
    image.param.attribute.height = 20;
    image.frame.clear();
    for (int i = 0; i < 400; ++i)
        image.frame.push_back(static_cast<int16_t>(i * 5));
    image.attach();
    return image;
}

const char* engineModel()
{
    return catalogue::models(ModelList::MappingFrameEngine)[0];
}

TEST(ImageMappingExports, RefusalsWriteNothing)
{
    StillImage image = rampImage();
    const OpenHandle unloaded("qx-centred", ImageFormatExif);
    const OpenHandle loaded("qx-centred", ImageFormatExif);
    SetThermometryInfo(loaded.get(), &image.param);
    std::vector<uint8_t> gray(400, 7);
    std::vector<float> temperatures(400, 20.0f);
    float maxTemp = 50.0f;
    float minTemp = 10.0f;
    const auto untouched = [&] { return gray == std::vector<uint8_t>(400, 7) && maxTemp == 50.0f && minTemp == 10.0f; };

    for (const uint64_t handle : {uint64_t{0}, unloaded.get(), loaded.get() + 1000}) {
        EXPECT_EQ(ImageMapping(handle, gray.data(), &maxTemp, &minTemp, true), ThermometryResultFailed);
        EXPECT_EQ(ImageMappingEx(handle, gray.data(), 255, 128, &maxTemp, &minTemp, true), ThermometryResultFailed);
        EXPECT_EQ(ImageMappingByTemp(handle, temperatures.data(), gray.data(), &maxTemp, &minTemp, true),
                  ThermometryResultFailed);
        EXPECT_EQ(ImageMappingByY16(handle, image.frame.data(), gray.data(), &maxTemp, &minTemp, true),
                  ThermometryResultFailed);
    }
    const uint64_t h = loaded.get();
    EXPECT_EQ(ImageMapping(h, nullptr, &maxTemp, &minTemp, true), ThermometryResultFailed);
    EXPECT_EQ(ImageMapping(h, gray.data(), nullptr, &minTemp, true), ThermometryResultFailed);
    EXPECT_EQ(ImageMappingEx(h, gray.data(), 255, 128, &maxTemp, nullptr, true), ThermometryResultFailed);
    EXPECT_EQ(ImageMappingByTemp(h, nullptr, gray.data(), &maxTemp, &minTemp, true), ThermometryResultFailed);
    EXPECT_EQ(ImageMappingByY16(h, nullptr, gray.data(), &maxTemp, &minTemp, true), ThermometryResultFailed);
    EXPECT_EQ(ImageMappingByY16(h, image.frame.data(), nullptr, &maxTemp, &minTemp, true), ThermometryResultFailed);
    EXPECT_TRUE(untouched());

    // A loaded frame one value short of width x height: the raw-frame exports refuse it (under
    // the address sanitizer this also shows that nothing reads past it).
    image.frame.resize(399);
    image.attach();
    SetThermometryInfo(h, &image.param);
    EXPECT_EQ(ImageMapping(h, gray.data(), &maxTemp, &minTemp, true), ThermometryResultFailed);
    EXPECT_EQ(ImageMappingEx(h, gray.data(), 255, 128, &maxTemp, &minTemp, false), ThermometryResultFailed);
    EXPECT_TRUE(untouched());

    // Parameters without a frame size.
    image.param.attribute.width = 0;
    SetThermometryInfo(h, &image.param);
    EXPECT_EQ(ImageMappingByTemp(h, temperatures.data(), gray.data(), &maxTemp, &minTemp, true),
              ThermometryResultFailed);
    EXPECT_EQ(ImageMappingByY16(h, image.frame.data(), gray.data(), &maxTemp, &minTemp, true), ThermometryResultFailed);
    EXPECT_TRUE(untouched());
}

TEST(ImageMappingExports, AutomaticRangeReportsTheTemperaturesOfItsEnds)
{
    StillImage image = rampImage();
    // A model beginning with "C" takes the percent cut (65 of the 400 pixels from each end: raw
    // 64 x 5 and 335 x 5); an unknown model the centred mapping over the same cut.
    for (const char* model : {"C-percent", "qx-centred"}) {
        const OpenHandle handle(model, ImageFormatExif);
        SetThermometryInfo(handle.get(), &image.param);
        std::vector<uint8_t> gray(400);
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        ASSERT_EQ(ImageMapping(handle.get(), gray.data(), &maxTemp, &minTemp, true), ThermometryResultOk) << model;
        EXPECT_EQ(maxTemp, GetTemperatureWithY16Value(handle.get(), 335 * 5)) << model;
        EXPECT_EQ(minTemp, GetTemperatureWithY16Value(handle.get(), 64 * 5)) << model;
        EXPECT_LT(gray[10], gray[390]) << model;

        // The given frame maps as the loaded one for models outside the frame-engine list.
        std::vector<uint8_t> viaY16(400);
        float maxY16 = 0.0f;
        float minY16 = 0.0f;
        ASSERT_EQ(ImageMappingByY16(handle.get(), image.frame.data(), viaY16.data(), &maxY16, &minY16, true),
                  ThermometryResultOk);
        EXPECT_EQ(viaY16, gray);
        EXPECT_EQ(maxY16, maxTemp);
    }
}

TEST(ImageMappingExports, ManualRangeMapsBetweenTheGivenTemperatures)
{
    StillImage image = rampImage();
    // The percent cut's model and one of the centred curve (whose automatic mapping centres the
    // frame's mean): a range the user sets spans the palette either way.
    for (const char* model : {"C-percent", "qx-centred"}) {
        SCOPED_TRACE(model);
        const OpenHandle handle(model, ImageFormatExif);
        SetThermometryInfo(handle.get(), &image.param);
        float maxTemp = GetTemperatureWithY16Value(handle.get(), 1500);
        float minTemp = GetTemperatureWithY16Value(handle.get(), 500);
        const float givenMax = maxTemp;
        std::vector<uint8_t> gray(400);
        ASSERT_EQ(ImageMapping(handle.get(), gray.data(), &maxTemp, &minTemp, false), ThermometryResultOk);
        EXPECT_EQ(maxTemp, givenMax); // the manual range is not written back
        EXPECT_EQ(gray[50], 0);       // raw 250: below the range
        EXPECT_EQ(gray[350], 255);    // raw 1750: above it
        EXPECT_GT(gray[200], 100);    // raw 1000: about the middle
        EXPECT_LT(gray[200], 155);
    }
}

// The centred curve's manual range against the gray each pixel must get: the range's ends at the
// last raw value whose temperature (as the library answers it) is at or below the low end and the
// first at or above the high end, and the 256 gray values shared equally between them.
TEST(ImageMappingExports, CentredManualRangeFollowsTheLibrarysTemperatures)
{
    // The ramp moved up by raw 400, so that a range around it stays inside the calibration.
    StillImage image = rampImage();
    for (int16_t& value : image.frame)
        value = static_cast<int16_t>(value + 400);
    image.attach();
    const OpenHandle handle("qx-centred", ImageFormatExif);
    SetThermometryInfo(handle.get(), &image.param);
    const auto temperatureOf = [&](int raw) { return GetTemperatureWithY16Value(handle.get(), int16_t(raw)); };
    const float frameLow = temperatureOf(400);
    const float frameHigh = temperatureOf(2395);
    const float span = frameHigh - frameLow;
    const std::pair<float, float> ranges[] = {
        {frameLow + 0.3f * span, frameLow + 0.6f * span},  // inside the frame's
        {frameLow - 0.1f * span, frameHigh + 0.1f * span}, // around it
        {frameHigh + 1.0f, frameHigh + 0.2f * span},       // above it: every pixel the coldest colour
    };
    for (const auto& [minTemp, maxTemp] : ranges) {
        SCOPED_TRACE(std::to_string(minTemp) + " .. " + std::to_string(maxTemp));
        int lowRaw = -3000;
        while (temperatureOf(lowRaw + 1) <= minTemp)
            ++lowRaw;
        int highRaw = 5000;
        while (temperatureOf(highRaw - 1) >= maxTemp)
            --highRaw;
        ASSERT_GT(highRaw, lowRaw);
        std::vector<uint8_t> gray(400);
        float maxGiven = maxTemp;
        float minGiven = minTemp;
        ASSERT_EQ(ImageMappingByY16(handle.get(), image.frame.data(), gray.data(), &maxGiven, &minGiven, false),
                  ThermometryResultOk);
        for (size_t i = 0; i < gray.size(); ++i) {
            const int raw = std::clamp<int>(image.frame[i], lowRaw, highRaw);
            const int expected = std::min(255, (raw - lowRaw) * 256 / (highRaw - lowRaw));
            ASSERT_NEAR(gray[i], expected, 1) << "raw " << image.frame[i];
        }
    }
}

// Raw -30000 .. 32767 unevenly, a third of the pixels past each end of the sample curve's
// calibration (raw 0 and 3000), pixel 7 invalid.
StillImage beyondTheCalibrationImage()
{
    StillImage image = rampImage();
    for (int i = 0; i < 400; ++i)
        image.frame[size_t(i)] =
            static_cast<int16_t>(i < 133 ? -30000 + i * 225 : (i < 266 ? (i - 133) * 23 : 3000 + (i - 266) * 222));
    image.frame[7] = kInvalid;
    image.attach();
    return image;
}

// The sample picture's curve reads from -48.3 degrees (raw 0 and below) to 263.1 (raw 3000 and
// above). A range with an end beyond that paints every pixel whose temperature (as the library
// answers it) is below the range 0 and above it 255, through both exports that map the centred
// curve, and the pixels past the calibration's ends, which read its end temperatures, one colour each.
TEST(ImageMappingExports, CentredManualRangeBeyondTheCalibrationKeepsEachPixelsSide)
{
    StillImage image = beyondTheCalibrationImage();
    const OpenHandle handle("qx-centred", ImageFormatExif);
    SetThermometryInfo(handle.get(), &image.param);
    const auto temperatureOf = [&](int raw) { return GetTemperatureWithY16Value(handle.get(), int16_t(raw)); };
    ASSERT_NEAR(temperatureOf(-30000), -48.3f, 0.05f);
    ASSERT_NEAR(temperatureOf(32767), 263.1f, 0.05f);

    const std::pair<float, float> ranges[] = {
        {-70.0f, -60.0f},  // wholly below: every pixel the hottest colour
        {270.0f, 280.0f},  // wholly above: every pixel the coldest
        {-650.0f, 60.9f},  // the low end far below (and below absolute zero)
        {250.0f, 280.0f},  // the high end above
        {-100.0f, 400.0f}, // both beyond
        {-48.3f, -48.3f},  // equal ends at the coldest temperature
    };
    for (const auto& [minTemp, maxTemp] : ranges) {
        SCOPED_TRACE(std::to_string(minTemp) + " .. " + std::to_string(maxTemp));
        for (const bool isLoadedFrame : {true, false}) {
            std::vector<uint8_t> gray(400, 7);
            float maxGiven = maxTemp;
            float minGiven = minTemp;
            ASSERT_EQ(isLoadedFrame ? ImageMapping(handle.get(), gray.data(), &maxGiven, &minGiven, false)
                                    : ImageMappingByY16(handle.get(), image.frame.data(), gray.data(), &maxGiven,
                                                        &minGiven, false),
                      ThermometryResultOk);
            EXPECT_EQ(gray[7], 0) << "the invalid pixel";
            std::vector<std::pair<float, uint8_t>> byTemperature;
            for (size_t i = 0; i < gray.size(); ++i) {
                if (i == 7)
                    continue;
                const float t = temperatureOf(image.frame[i]);
                if (t < minTemp) {
                    ASSERT_EQ(gray[i], 0) << "raw " << image.frame[i] << " at " << t;
                } else if (t > maxTemp) {
                    ASSERT_EQ(gray[i], 255) << "raw " << image.frame[i] << " at " << t;
                }
                byTemperature.emplace_back(t, gray[i]);
            }
            std::sort(byTemperature.begin(), byTemperature.end());
            for (size_t i = 1; i < byTemperature.size(); ++i) {
                const auto& [t, level] = byTemperature[i];
                const auto& [before, levelBefore] = byTemperature[i - 1];
                ASSERT_TRUE(t == before ? level == levelBefore : level >= levelBefore)
                    << t << " painted " << int(level) << " after " << before << " painted " << int(levelBefore);
            }
        }
    }
}

// The linear curves (a model beginning with "C", the count-cut list, the frame engine of the
// video line) keep their arithmetic between the ends, but a range with an end beyond the
// calibration still paints every pixel below it 0 and above it 255.
TEST(ImageMappingExports, LinearManualRangesBeyondTheCalibrationKeepEachPixelsSide)
{
    StillImage image = beyondTheCalibrationImage();
    const std::pair<float, float> ranges[] = {
        {-70.0f, -60.0f}, {270.0f, 280.0f}, {-650.0f, 60.9f}, {250.0f, 280.0f}, {-100.0f, 400.0f}, {20.0f, 60.0f},
    };
    for (const char* model : {"Cx-percent", "QXk-03", "QXn-01"}) {
        const bool isFrameEngine = std::string(model) == "QXn-01";
        const OpenHandle handle(model, ImageFormatExif);
        SetThermometryInfo(handle.get(), &image.param);
        const auto temperatureOf = [&](int raw) { return GetTemperatureWithY16Value(handle.get(), int16_t(raw)); };
        for (const auto& [minTemp, maxTemp] : ranges) {
            SCOPED_TRACE(std::string(model) + ": " + std::to_string(minTemp) + " .. " + std::to_string(maxTemp));
            // The frame engine maps only frames the video library hands in.
            for (const bool isLoadedFrame : {true, false}) {
                if (isFrameEngine && isLoadedFrame)
                    continue;
                std::vector<uint8_t> gray(400, 7);
                float maxGiven = maxTemp;
                float minGiven = minTemp;
                ASSERT_EQ(isLoadedFrame ? ImageMapping(handle.get(), gray.data(), &maxGiven, &minGiven, false)
                                        : ImageMappingByY16(handle.get(), image.frame.data(), gray.data(), &maxGiven,
                                                            &minGiven, false),
                          ThermometryResultOk);
                int wrongSide = 0;
                for (size_t i = 0; i < gray.size(); ++i) {
                    if (i == 7)
                        continue;
                    const float t = temperatureOf(image.frame[i]);
                    if ((t < minTemp && gray[i] != 0) || (t > maxTemp && gray[i] != 255))
                        ++wrongSide;
                }
                EXPECT_EQ(wrongSide, 0) << "pixels on the wrong side of the range";
            }
        }
    }
}

// A manual range against the rule its colour scale shows, for every curve and every 16-bit value
// (a 256 x 256 frame holding each once): a pixel whose temperature (as the library answers it)
// lies below the range paints 0 and above it 255, whatever the curve and however near the ends
// lie; ends that are equal or reversed paint the pixels above the minimum 255 and the rest 0.
// Between the ends the colours rise with the raw values, on each curve's own line: the cut curves
// 255 x (value - low) / (high - low), the frame engine its manual line (about 510 gray values over
// the span, a span below 128 values widened by 8 times what it lacks, so it saturates halfway), the
// centred curve 256 x (value - low) / (high - low); low is the last value reading at or below the
// minimum and high the first reading at or above the maximum. The sample curve reads -48.3 degrees
// at raw 0 and below and 263.1 at raw 3000 and above.
StillImage everyValueImage()
{
    StillImage image = testing::sampleStillImage();
    image.param.attribute.width = 256;
    image.param.attribute.height = 256;
    image.frame.resize(65536);
    for (int i = 0; i < 65536; ++i)
        image.frame[size_t(i)] = static_cast<int16_t>(i - 32768);
    image.attach();
    return image;
}

struct ManualRange {
    float minTemp;
    float maxTemp;
};

std::vector<ManualRange> manualRanges()
{
    std::vector<ManualRange> ranges = {
        {50.4f, 50.4f},      // equal: the percent cut painted pixels above it 0
        {50.0f, 50.0f},      // the frame engine painted 58.7 degrees 42 and 79.5 degrees 143
        {-48.3f, -48.3f},    // equal at the coldest temperature
        {263.1f, 263.1f},    // and at the hottest
        {100.0f, 100.01f},   // close: the frame engine painted values up to 100.09 degrees 0
        {80.0f, 80.05f},     //
        {80.0f, 95.0f},      // ordinary: the frame engine painted 79.89 degrees 3
        {20.0f, 60.0f},      //
        {-20.0f, 200.0f},    //
        {95.0f, 80.0f},      // reversed
        {100.01f, 100.0f},   //
        {-1393.0f, -729.0f}, // wholly below the calibration: the engine painted -48.3 degrees 1
        {-70.0f, -60.0f},    //
        {270.0f, 280.0f},    // wholly above it
        {-650.0f, 60.9f},    // one end beyond it
        {250.0f, 280.0f},    //
        {-100.0f, 400.0f},   // both
    };
    // Ranges from a fixed sequence over the calibration and a little beyond, a fifth of them reversed.
    uint32_t seed = 20261218u;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 40; ++i) {
        const float a = -60.0f + next() * 340.0f;
        const float b = a + (next() < 0.5f ? next() * 2.0f : next() * 120.0f);
        ranges.push_back(i % 5 == 4 ? ManualRange{b, a} : ManualRange{a, b});
    }
    return ranges;
}

// The frame engine's manual line of the documented rule.
int engineLevel(int value, int low, int high, bool isSmallSpan)
{
    const int64_t fewest = isSmallSpan ? 64 : 128;
    int64_t span = int64_t(high) - low + 1;
    if (span < fewest)
        span += (fewest - span) * (isSmallSpan ? 16 : 8);
    if (span == 0)
        span = 1;
    const int64_t gain = std::min<int64_t>(522240 / span, 4096);
    return int(std::clamp<int64_t>(-(int64_t(low) * gain / 1024) + int64_t(value) * gain / 1024, 0, 255));
}

TEST(ImageMappingExports, EveryManualRangePaintsEachValueOnItsSideOfTheRange)
{
    StillImage image = everyValueImage();
    const std::vector<ManualRange> ranges = manualRanges();
    enum class Line { Cut, Engine, Centred };
    const struct {
        const char* model;
        Line line;
        int measureRange; // the frame engine's small-span switch when not 0
    } curves[] = {
        {"Cx-percent", Line::Cut, 0}, {"QXk-03", Line::Cut, 0},    {"QXn-01", Line::Engine, 0},
        {"QXn-02", Line::Engine, 0},  {"QXn-01", Line::Engine, 1}, {"qx-centred", Line::Centred, 0},
    };
    for (const auto& curve : curves) {
        image.param.extra.measureRange = curve.measureRange;
        image.attach();
        const OpenHandle handle(curve.model, ImageFormatExif);
        SetThermometryInfo(handle.get(), &image.param);
        std::vector<float> temperatureOf(65536);
        for (int raw = -32767; raw <= 32767; ++raw)
            temperatureOf[size_t(raw + 32768)] = GetTemperatureWithY16Value(handle.get(), int16_t(raw));
        // A line over the raw values paints them by their temperatures where those rise with them:
        // family K's shifted values wrap round below its first few (raw -32767 reads 268.1 degrees).
        int firstRaw = 32767;
        while (firstRaw > -32767 &&
               temperatureOf[size_t(firstRaw - 1 + 32768)] <= temperatureOf[size_t(firstRaw + 32768)])
            --firstRaw;
        ASSERT_LT(firstRaw, -32000) << curve.model;
        for (const ManualRange& range : ranges) {
            // The frame engine maps only frames the video library hands in.
            for (const bool isLoadedFrame : {false, true}) {
                if (curve.line == Line::Engine && isLoadedFrame)
                    continue;
                SCOPED_TRACE(::testing::Message() << curve.model << " (" << curve.measureRange << ") "
                                                  << (isLoadedFrame ? "ImageMapping " : "ImageMappingByY16 ")
                                                  << range.minTemp << " .. " << range.maxTemp);
                std::vector<uint8_t> gray(65536, 7);
                float maxGiven = range.maxTemp;
                float minGiven = range.minTemp;
                ASSERT_EQ(isLoadedFrame ? ImageMapping(handle.get(), gray.data(), &maxGiven, &minGiven, false)
                                        : ImageMappingByY16(handle.get(), image.frame.data(), gray.data(), &maxGiven,
                                                            &minGiven, false),
                          ThermometryResultOk);
                // The ends a user's range has among the 16-bit values (none beyond the calibration).
                int low = -32768;
                int high = 32768;
                for (int raw = firstRaw; raw <= 32767; ++raw) {
                    const float t = temperatureOf[size_t(raw + 32768)];
                    if (t <= range.minTemp)
                        low = raw;
                    if (t >= range.maxTemp && high == 32768)
                        high = raw;
                }
                const bool isRangeOfOneValue = range.maxTemp <= range.minTemp;
                int wrong = 0;
                int previous = 0;
                for (int raw = firstRaw; raw <= 32767; ++raw) {
                    const int level = gray[size_t(raw + 32768)];
                    const float t = temperatureOf[size_t(raw + 32768)];
                    int expected = -1; // any level that keeps the colours rising
                    int tolerance = 0;
                    if (isRangeOfOneValue) {
                        expected = t > range.minTemp ? 255 : 0;
                    } else if (t < range.minTemp) {
                        expected = 0;
                    } else if (t > range.maxTemp) {
                        expected = 255;
                    } else if (low > -32768 && high < 32768 && raw > low && raw < high) {
                        // The cut and centred lines in single precision may land a level off at a
                        // whole level.
                        tolerance = curve.line == Line::Engine ? 0 : 1;
                        expected = curve.line == Line::Engine ? engineLevel(raw, low, high, curve.measureRange != 0)
                                   : curve.line == Line::Cut  ? (raw - low) * 255 / (high - low)
                                                              : std::min(255, (raw - low) * 256 / (high - low));
                    }
                    const bool isWrong = (expected >= 0 && std::abs(level - expected) > tolerance) ||
                                         (raw > firstRaw && level < previous);
                    if (isWrong && ++wrong <= 3)
                        ADD_FAILURE() << "raw " << raw << " at " << t << " degrees painted " << level << ", expected "
                                      << expected << ", after " << previous;
                    previous = level;
                }
                EXPECT_EQ(wrong, 0) << "values painted wrong (ends " << low << " .. " << high << ")";
            }
        }
    }
}

TEST(ImageMappingExports, MeanLevelTakesRangeAndLevelFromItsArguments)
{
    StillImage image = testing::sampleProtobufImage();
    // A flat 30 x 25 frame: span 1, every pixel at the level.
    image.param.attribute.width = 30;
    image.param.attribute.height = 25;
    image.frame.assign(750, 5000);
    image.attach();
    const OpenHandle handle("", ImageFormatProtobuf);
    SetThermometryInfo(handle.get(), &image.param);
    std::vector<uint8_t> gray(750);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    ASSERT_EQ(ImageMappingEx(handle.get(), gray.data(), 255, 77, &maxTemp, &minTemp, true), ThermometryResultOk);
    EXPECT_EQ(gray, std::vector<uint8_t>(750, 77));
    EXPECT_FLOAT_EQ(maxTemp, 68.1f); // raw 5000 on the module curves
    EXPECT_FLOAT_EQ(minTemp, 68.1f);

    // Manual: both ends through the module inverse, which gives the same raw value from either
    // slot, so a degenerate range behaves alike however it is asked.
    image.frame[0] = 3000;
    image.frame[1] = 7000;
    SetThermometryInfo(handle.get(), &image.param);
    maxTemp = 80.0f;
    minTemp = 50.0f;
    ASSERT_EQ(ImageMappingEx(handle.get(), gray.data(), 255, 128, &maxTemp, &minTemp, false), ThermometryResultOk);
    EXPECT_LT(gray[0], gray[2]);
    EXPECT_LT(gray[2], gray[1]);
    EXPECT_EQ(maxTemp, 80.0f);
}

TEST(ImageMappingExports, TemperatureMatrices)
{
    StillImage image = rampImage();
    const OpenHandle handle("", ImageFormatGrid);
    SetThermometryInfo(handle.get(), &image.param);
    std::vector<float> temperatures(400);
    for (size_t i = 0; i < temperatures.size(); ++i)
        temperatures[i] = 20.0f + static_cast<float>(i) / 10.0f;
    std::vector<uint8_t> gray(400);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    ASSERT_EQ(ImageMappingByTemp(handle.get(), temperatures.data(), gray.data(), &maxTemp, &minTemp, true),
              ThermometryResultOk);
    EXPECT_NEAR(minTemp, 20.3f, 0.011f); // 1 % of 400 pixels from each end
    EXPECT_NEAR(maxTemp, 59.6f, 0.011f);
    EXPECT_LT(gray[0], gray[399]);

    maxTemp = 100.0f;
    minTemp = -273.15f;
    ASSERT_EQ(ImageMappingByTemp(handle.get(), temperatures.data(), gray.data(), &maxTemp, &minTemp, false),
              ThermometryResultOk);
    EXPECT_FLOAT_EQ(maxTemp, 100.0f);
    EXPECT_FLOAT_EQ(minTemp, -273.15f);
}

TEST(ImageMappingExports, FrameEngineModelsMapVideoFramesThroughTheEngine)
{
    testing::VideoFrame video = testing::sampleVideoFrame();
    video.param.attribute.width = 20;
    video.param.attribute.height = 20;
    video.frame.assign(400, 0);
    for (size_t i = 0; i < 400; ++i)
        video.frame[i] = static_cast<int16_t>(200 + 4 * i);
    video.frame[7] = kInvalid;
    video.attach();
    const OpenHandle handle(engineModel(), ImageFormatNone);
    SetThermometryInfoEx(handle.get(), &video.param);

    std::vector<uint8_t> gray(400);
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    ASSERT_EQ(ImageMappingByY16(handle.get(), video.frame.data(), gray.data(), &maxTemp, &minTemp, true),
              ThermometryResultOk);
    std::vector<uint8_t> engine(400);
    thermo::Y16ImageProcessor::mapFrame(video.frame.data(), engine.data(), 20, 20, 0, 0, 0, true);
    EXPECT_EQ(gray, engine);
    // The frame's own valid extremes; the invalid pixel is not the minimum.
    EXPECT_EQ(maxTemp, GetTemperatureWithY16Value(handle.get(), 200 + 4 * 399));
    EXPECT_EQ(minTemp, GetTemperatureWithY16Value(handle.get(), 200));

    const std::vector<int16_t> invalid(400, kInvalid);
    ASSERT_EQ(ImageMappingByY16(handle.get(), invalid.data(), gray.data(), &maxTemp, &minTemp, true),
              ThermometryResultOk);
    EXPECT_EQ(maxTemp, -1000.0f);
    EXPECT_EQ(minTemp, -1000.0f);

    // The loaded frame of ImageMapping never takes the engine.
    float loadedMax = 0.0f;
    float loadedMin = 0.0f;
    ASSERT_EQ(ImageMapping(handle.get(), gray.data(), &loadedMax, &loadedMin, true), ThermometryResultOk);
    EXPECT_NE(gray, engine);
}

} // namespace
} // namespace calorix::thermometry
