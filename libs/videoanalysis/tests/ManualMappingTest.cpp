// A range the user sets, on a recorder-made recording of the newest line with emissivity, distance
// and reflected temperature in its rows, against the gray each pixel must get: the range's ends at
// the raw values where the temperatures the library answers cross them, and the 256 gray values
// shared equally between them, as the colour scale shows the range.

#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace manual_mapping_test {

using calorix::testsupport::TempDir;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

// Range 0's calibration: a rising curve of -20.0 .. 133.5 degrees in tenths (whole base64 groups;
// the library takes what decodes) and a gain of 0.78.
std::string calibrationMember()
{
    std::vector<int16_t> curve(4096);
    for (size_t index = 0; index < curve.size(); ++index)
        curve[index] = int16_t(-200 + int(index) * 3 / 8);
    return "\"measure_param\":[{\"range\":0,\"temp_max\":1500,\"temp_min\":-200,\"curve_length\":" +
           std::to_string(curve.size() * 2) + ",\"curve_data\":\"" + base64Of(curve) +
           "\",\"base_content\":{\"kf\":78,\"kf0\":78}}]";
}

class ManualMappingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each frame's row: emissivity 0.85, humidity 50 %, 5.0 m, reflected 30.0 degrees.
        irtesting::TestRecordingRecipe recipe = newestLineRecipe(kExtendedModel, 3, [](int) {
            return RowWords{{4, 2},    {10, 0x0300}, {130, -1},  {131, 85}, {132, 50},
                            {133, 50}, {134, 300},   {138, 600}, {139, 200}};
        });
        recipe.userData = deviceHeaderJson(calibrationMember());
        recipe.userDataAfterFrame = 0;
        recipe.userDataBeforeFrame = true;
        const std::string path = m_folder.filePath("manual.mp4");
        ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
        const VideoOpenCallbacks callbacks = m_log.callbacks();
        m_handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
        ASSERT_NE(m_handle, 0u);
        SetInfraredVideoSpeed(m_handle, 8.0);
        ASSERT_TRUE(m_log.waitForEnd());
        ASSERT_EQ(m_log.frames.size(), 3u);
        ASSERT_EQ(m_log.infos.back().emissivityHundredths, 85);
    }
    void TearDown() override { CloseInfraredVideo(m_handle); }

    float temperatureOf(int raw) const { return GetTemperatureWithY16Ex(m_handle, raw); }

    TempDir m_folder;
    CallbackLog m_log;
    VideoHandle m_handle = 0;
};

TEST_F(ManualMappingTest, EachPixelTakesTheGrayTheRangeGivesItsTemperature)
{
    const std::vector<int16_t>& frame = m_log.frames.back();
    const int lowestRaw = *std::min_element(frame.begin(), frame.end());
    const int highestRaw = *std::max_element(frame.begin(), frame.end());
    const float frameLow = temperatureOf(lowestRaw);
    const float frameHigh = temperatureOf(highestRaw);
    const float span = frameHigh - frameLow;
    ASSERT_GT(span, 10.0f);
    struct Range {
        const char* what;
        float low;
        float high;
    };
    const Range ranges[] = {
        {"narrower than the frame's, inside it", frameLow + 0.25f * span, frameLow + 0.6f * span},
        {"wider than the frame's", frameLow - 7.5f, frameHigh + 12.5f},
        {"over the frame's top", frameLow + 0.5f * span, frameHigh + 20.0f},
        {"below the frame's: every pixel the hottest colour", frameLow - 30.0f, frameLow - 5.0f},
    };
    for (const Range& range : ranges) {
        SCOPED_TRACE(std::string(range.what) + ": " + std::to_string(range.low) + " .. " + std::to_string(range.high));
        // The last raw value at or below the low end and the first at or above the high end.
        int lowRaw = lowestRaw - 3000;
        ASSERT_LE(temperatureOf(lowRaw), range.low) << "the range lies inside the calibration";
        while (temperatureOf(lowRaw + 1) <= range.low)
            ++lowRaw;
        int highRaw = highestRaw + 3000;
        ASSERT_GE(temperatureOf(highRaw), range.high) << "the range lies inside the calibration";
        while (temperatureOf(highRaw - 1) >= range.high)
            --highRaw;

        std::vector<uint8_t> gray(frame.size());
        float high = range.high;
        float low = range.low;
        ASSERT_EQ(GetFrameGrayData(m_handle, frame.data(), gray.data(), &high, &low, 1), 0);
        EXPECT_EQ(high, range.high);
        EXPECT_EQ(low, range.low);
        int worst = 0;
        for (size_t i = 0; i < frame.size(); ++i) {
            const int raw = std::clamp<int>(frame[i], lowRaw, highRaw);
            const int expected = std::min(255, (raw - lowRaw) * 256 / (highRaw - lowRaw));
            worst = std::max(worst, std::abs(expected - int(gray[i])));
        }
        EXPECT_LE(worst, 1);
    }

    // The range inside the frame's shows the whole scale: its coldest and hottest colours both.
    std::vector<uint8_t> gray(frame.size());
    float high = ranges[0].high;
    float low = ranges[0].low;
    ASSERT_EQ(GetFrameGrayData(m_handle, frame.data(), gray.data(), &high, &low, 1), 0);
    EXPECT_EQ(*std::min_element(gray.begin(), gray.end()), 0);
    EXPECT_EQ(*std::max_element(gray.begin(), gray.end()), 255);
}

} // namespace manual_mapping_test
