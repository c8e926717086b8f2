// Temperatures and gray images of the current frame against the engine's own answers for the same
// parameters, and the store rule of the advanced queries.

#include "IRVideoBase.h"
#include "OrvelThermometry.h"
#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace measurement_test {

using calorix::testsupport::TempDir;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

// Plays short recordings to their end and compares what the library answers for the last frame
// with an engine that the test loads itself. The fixture writes the calibration into the file;
// ExpectedEngine receives the last logged frame and the same curve as it comes out of the file, so
// results can be compared for exact equality. An advanced query changes the measuring values the
// library holds, so the engine must be given the same rounded values before plain queries are
// compared again. The rounding itself is tested on a source that plays nothing.
constexpr int kWidth = kRowWidth;
constexpr int kHeight = 64;

// A rising curve of raw value -> tenths of a degree, as base64 of its little-endian bytes.
std::vector<int16_t> testCurve()
{
    std::vector<int16_t> curve(4096);
    // Integer division makes the steps alternate between 1 and 2: indexes 0, 1, 2 give -200, -199,
    // -197. The last entry, -200 + 4095 * 3 / 2 = 5942, still fits 16 bits, so the curve rises
    // throughout.
    for (size_t index = 0; index < curve.size(); ++index)
        curve[index] = int16_t(-200 + int(index) * 3 / 2);
    return curve;
}

// The engine loaded as the test expects the library to load it for the file's last frame.
class ExpectedEngine {
public:
    // Opens the engine first and fills the whole parameter block before the single reload at the
    // end, because the engine is handed the block only there.
    explicit ExpectedEngine(const std::vector<int16_t>& frame, const std::vector<int16_t>& curve)
        : m_frame(frame), m_curve(curve)
    {
        m_handle = OpenThermometry(kPlainModel, ImageFormatNone);
        calorix::initVideoParam(m_param);
        m_param.attribute.width = kWidth;
        m_param.attribute.height = kHeight;
        std::strcpy(m_param.attribute.deviceName, kPlainModel);
        // The same limits, in tenths of a degree, as temp_max and temp_min in the calibration that
        // SetUp writes.
        m_param.measure.rangeMaximumTenths = 1500;
        m_param.measure.rangeMinimumTenths = -200;
        setExtra(110, 0);
        // The 1000, 20 and 5 set here are the kf, tk and k1 values of the recording's
        // base_content. They have to change together with the JSON in SetUp.
        setExtra(72, 1000);
        setExtra(96, 20);
        setExtra(74, 5);
        reload();
    }
    ~ExpectedEngine() { CloseThermometry(m_handle); }

    // Takes the values already scaled, as the library stores them: an emissivity of 0.13 is 13 and
    // a distance of 2.3 m is 23. Without the reload the engine would go on answering for the old
    // ones.
    void setMeasure(int emissivity, int distance, int humidity, int reflected)
    {
        m_param.measure.emissivityHundredths = emissivity;
        m_param.measure.distanceTenths = distance;
        m_param.measure.humidityPercent = humidity;
        m_param.measure.reflectedTenths = reflected;
        reload();
    }
    uint64_t handle() const { return m_handle; }

private:
    void setExtra(int word, int32_t value)
    {
        // The index counts 32-bit words from the start of the extra block, so word 72 is written
        // at byte 288. Copying the bytes avoids writing through a pointer of the wrong type.
        std::memcpy(reinterpret_cast<char*>(&m_param.extra) + word * 4, &value, 4);
    }
    // Passes the block to the engine again with the addresses and sizes of the two member vectors.
    void reload()
    {
        m_param.measureData.y16Count = int32_t(m_frame.size());
        m_param.measureData.y16 = m_frame.data();
        m_param.measureData.curveCount = int32_t(m_curve.size());
        m_param.measureData.curve = m_curve.data();
        SetThermometryInfoEx(m_handle, &m_param);
    }

    // Own copies of the frame and the curve, because m_param holds bare pointers into them.
    std::vector<int16_t> m_frame;
    std::vector<int16_t> m_curve;
    calorix::InfraredVideoParam m_param{};
    uint64_t m_handle = 0;
};

// Each test gets its own recording, played to the end. From then on the current frame is the last
// one logged, so m_log.frames.back() is the frame the library measures.
class MeasurementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        irtesting::TestRecordingRecipe recipe = newestLineRecipe(kPlainModel, 3);
        const std::vector<int16_t> curve = testCurve();
        // The curve_length member counts bytes, not values: 4096 values are 8192.
        const std::string calibration =
            "{\"range\":0,\"temp_max\":1500,\"temp_min\":-200,\"curve_length\":" + std::to_string(curve.size() * 2) +
            ",\"curve_data\":\"" + base64Of(curve) + "\",\"base_content\":{\"kf\":1000,\"tk\":20,\"k1\":5}}";
        recipe.userData = deviceHeaderJson("\"measure_param\":[" + calibration + "]");
        recipe.userDataAfterFrame = 0;
        recipe.userDataBeforeFrame = true;
        const std::string path = m_folder.filePath("measure.mp4");
        ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
        const VideoOpenCallbacks callbacks = m_log.callbacks();
        m_handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
        ASSERT_NE(m_handle, 0u);
        SetInfraredVideoSpeed(m_handle, 8.0);
        ASSERT_TRUE(m_log.waitForEnd());
        ASSERT_EQ(m_log.frames.size(), 3u);
        // Whole base64 groups only: one value less than the curve.
        m_curve.assign(curve.begin(), curve.end() - 1);
    }
    // Runs after a failed SetUp too, when the handle may still be 0. The log is a member and
    // outlives this call, so the source is closed while its callbacks still have a target.
    void TearDown() override { CloseInfraredVideo(m_handle); }

    TempDir m_folder;
    CallbackLog m_log;
    VideoHandle m_handle = 0;
    // The curve as the library decodes it: 8192 bytes are 2730 whole groups of 3 bytes, or 8190
    // bytes, which leaves 4095 values.
    std::vector<int16_t> m_curve;
};

TEST_F(MeasurementTest, PointsAndMatricesEqualTheEnginesForTheSameParameters)
{
    ExpectedEngine engine(m_log.frames.back(), m_curve);
    // Two opposite corners and an inner point, then one column past the right edge and a negative
    // one, where both sides must still agree.
    const std::pair<int, int> points[] = {{0, 0}, {17, 5}, {kWidth - 1, kHeight - 1}, {kWidth, 0}, {-1, 3}};
    // Two sides that both answer -1000, the value for no temperature, would also be equal. At
    // least one point has to give a real temperature for the comparison to mean something.
    bool measured = false;
    for (const auto& [x, y] : points) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        const float expected = GetTemperatureByPoint(engine.handle(), x, y);
        EXPECT_EQ(GetPointTemperatureEx(m_handle, x, y), expected);
        measured = measured || expected != -1000.0f;
    }
    EXPECT_TRUE(measured);
    EXPECT_EQ(GetTemperatureWithY16Ex(m_handle, 2100), GetTemperatureWithY16Value(engine.handle(), 2100));

    std::vector<float> expected(size_t(kWidth) * kHeight);
    std::vector<float> matrix(expected.size());
    ASSERT_EQ(GetTemperatureMatrix(engine.handle(), expected.data()), ThermometryResultOk);
    ASSERT_EQ(GetVideoTemperature(m_handle, matrix.data()), 0);
    EXPECT_EQ(matrix, expected);
    EXPECT_EQ(GetVideoTemperature(m_handle, nullptr), -1);

    // The advanced queries pass the caller's values on unchanged and store them rounded.
    EXPECT_EQ(GetAdvancedPointTemperatureEx(m_handle, 17, 5, 0.125f, 2.25f, 40, -0.25f),
              GetAdvancedTemperatureByPoint(engine.handle(), 17, 5, 0.125f, 2.25f, 40, -0.25f));
    // The values the advanced query left behind: 0.125 is 12.5 hundredths and becomes 13, 2.25 is
    // 22.5 tenths and becomes 23, -0.25 is -2.5 tenths and becomes -3. Plain queries agree again
    // only once the engine has them.
    engine.setMeasure(13, 23, 40, -3);
    EXPECT_EQ(GetPointTemperatureEx(m_handle, 17, 5), GetTemperatureByPoint(engine.handle(), 17, 5));
    ASSERT_EQ(GetAdvancedVideoTemperature(m_handle, matrix.data(), 0.9f, 1.0f, 60, 21.0f), 0);
    ASSERT_EQ(GetAdvancedTemperatureMatrix(engine.handle(), expected.data(), 0.9f, 1.0f, 60, 21.0f),
              ThermometryResultOk);
    EXPECT_EQ(matrix, expected);
    EXPECT_EQ(GetAdvancedTemperatureWithY16Ex(m_handle, 2100, 0.9f, 1.0f, 60, 21.0f),
              GetAdvancedTemperatureWithY16Value(engine.handle(), 2100, 0.9f, 1.0f, 60, 21.0f));
}

// Modes 0 and 2 match the engine with its last argument true, where it picks the range and reports
// it back. Mode 1 matches false, where the caller's range is used and returned unchanged.
TEST_F(MeasurementTest, GrayModesZeroAndTwoChooseTheRangeAndOneKeepsTheCallers)
{
    ExpectedEngine engine(m_log.frames.back(), m_curve);
    const std::vector<int16_t>& frame = m_log.frames.back();
    const size_t count = frame.size();
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        std::vector<uint8_t> gray(count), expected(count);
        // Limits far from a plausible result, so a call that failed to write them back would show
        // up against the engine's.
        float maxTemp = 999.0f, minTemp = -999.0f, expectedMax = 0.0f, expectedMin = 0.0f;
        ASSERT_EQ(GetFrameGrayData(m_handle, frame.data(), gray.data(), &maxTemp, &minTemp, mode), 0);
        ASSERT_EQ(ImageMappingByY16(engine.handle(), frame.data(), expected.data(), &expectedMax, &expectedMin, true),
                  ThermometryResultOk);
        EXPECT_EQ(gray, expected);
        EXPECT_EQ(maxTemp, expectedMax);
        EXPECT_EQ(minTemp, expectedMin);
    }
    std::vector<uint8_t> gray(count), expected(count);
    float maxTemp = 40.0f, minTemp = 20.0f, expectedMax = 40.0f, expectedMin = 20.0f;
    ASSERT_EQ(GetFrameGrayData(m_handle, frame.data(), gray.data(), &maxTemp, &minTemp, 1), 0);
    ASSERT_EQ(ImageMappingByY16(engine.handle(), frame.data(), expected.data(), &expectedMax, &expectedMin, false),
              ThermometryResultOk);
    EXPECT_EQ(gray, expected);
    EXPECT_EQ(maxTemp, 40.0f);
    EXPECT_EQ(minTemp, 20.0f);
    EXPECT_EQ(GetFrameGrayData(m_handle, nullptr, gray.data(), &maxTemp, &minTemp, 0), -1);
}

// A recording without a calibration curve: the engine has no value for any pixel, and the matrix
// queries say so instead of handing out a frame of no-value answers as a measurement.
TEST(MeasurementWithoutCurve, MatrixQueriesRefuseAFrameWithNoValueAndLeaveTheBufferAlone)
{
    TempDir folder;
    CallbackLog log;
    const std::string path = folder.filePath("uncalibrated.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 3)).ok);
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    SetInfraredVideoSpeed(handle, 8.0);
    ASSERT_TRUE(log.waitForEnd());
    // A single point may still answer with the no-value number; only the matrix queries turn it
    // into a failure.
    EXPECT_EQ(GetPointTemperatureEx(handle, 17, 5), -1000.0f);

    // The 7.5 fill makes a stray write visible, including one of the no-value number.
    std::vector<float> matrix(size_t(kWidth) * kHeight, 7.5f);
    EXPECT_EQ(GetVideoTemperature(handle, matrix.data()), -1);
    EXPECT_EQ(GetAdvancedVideoTemperature(handle, matrix.data(), 0.9f, 1.0f, 60, 21.0f), -1);
    EXPECT_EQ(matrix, std::vector<float>(matrix.size(), 7.5f));
    CloseInfraredVideo(handle);
}

// A source without threads, to reach the store rule directly.
class StillSource : public calorix::videoanalysis::IRVideoBase {
public:
    // The overrides answer success and do nothing, so the state the test reads comes from the base
    // class alone.
    int32_t open(const char*) override { return 0; }
    void close() override {}
    int32_t pause() override { return 0; }
    int32_t resume() override { return 0; }
};

TEST(MeasureOverrides, RoundHalvesAwayFromZeroAndStoreOnlyOnChange)
{
    struct Case {
        float emissivity, distance;
        int humidity;
        float reflected;
        int32_t words[4]; // emissivity, distance, humidity, reflected as stored
    };
    // The halves in the first and third rows are exact in binary, so they test the rounding
    // direction itself. In the second, 0.04 m is 0.4 tenths and drops to 0. Humidity is stored as
    // given, even -1. The lowest 32-bit value is written as a subtraction because 2147483648 does
    // not fit an int.
    const Case cases[] = {
        {0.125f, 2.25f, 50, -0.25f, {13, 23, 50, -3}},
        {0.955f, 0.04f, 0, 25.04f, {95, 0, 0, 250}}, // 0.955f is slightly below 0.955
        {-0.125f, -2.25f, -1, 0.25f, {-13, -23, -1, 3}},
        {1e30f, -1e30f, 100, 3e9f, {2147483647, -2147483647 - 1, 100, 2147483647}}, // saturated
    };
    for (const Case& entry : cases) {
        // A fresh source per case, so values stored by the case before cannot hide a missing
        // store.
        StillSource source;
        source.storeMeasureOverrides(entry.emissivity, entry.distance, entry.humidity, entry.reflected);
        const calorix::ImageMeasureParam measure = source.frameSnapshot().blocks.measure;
        EXPECT_EQ(measure.emissivityHundredths, entry.words[0]) << entry.emissivity;
        EXPECT_EQ(measure.distanceTenths, entry.words[1]) << entry.distance;
        EXPECT_EQ(measure.humidityPercent, entry.words[2]);
        EXPECT_EQ(measure.reflectedTenths, entry.words[3]) << entry.reflected;
        const FrameMeasureInfo info = source.frameMeasureInfo();
        EXPECT_EQ(info.emissivityHundredths, entry.words[0]);
        // Storing the four overrides leaves both transmittances at -1, their value while none is
        // known.
        EXPECT_EQ(info.atmosphericTransmittance, -1);
        EXPECT_EQ(info.opticalTransmittance, -1);

        // Taken after the first store. Storing the same values again must leave the version as it
        // is, so an advanced query repeated with the same parameters does not count as a change.
        const uint64_t version = source.frameSnapshot().version;
        source.storeMeasureOverrides(entry.emissivity, entry.distance, entry.humidity, entry.reflected);
        EXPECT_EQ(source.frameSnapshot().version, version);
    }
}

} // namespace measurement_test
