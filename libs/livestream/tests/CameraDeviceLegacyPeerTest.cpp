/*
 * Runs a CameraDevice against a fake camera that speaks the older protocol, and checks commands,
 * the parameter cache, ranges, frame parsing, rotation and snapshot blocks. The camera is scripted
 * with a set of fixed parameters, prepareParameters() fetches it, and frames from
 * CameraFrameBuilder then select a calibration record and curve by gear, range and lens. A device
 * without such a set refuses frames, so most tests prepare first. Cases that change the declared
 * size or model script the camera anew and build a new device, because the set is taken at
 * preparation. A few tests need no camera and use no fixture.
 */
#include "FakeCamera.h"
#include "LiveTestSupport.h"

#include "calorix/common/LocalTime.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/CameraDevice.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace calorix::livestream {
namespace {

using test::FakeCamera;
using test::parseJson;
using testsupport::CameraFrameBuilder;

// Header rows of at least 150 values hold every header field, turned or not.
constexpr int kLegacyWidth = 160;
constexpr int kLegacyHeight = 150;

std::string modelFrom(ModelList list, size_t index = 0)
{
    return catalogue::models(list)[index];
}

// Gives the usual frame size unless a test wants the camera to declare another one.
std::string fixParams(const std::string& model, int width = kLegacyWidth, int height = kLegacyHeight)
{
    return test::legacyFixParams(model, width, height);
}

// The fixed parameters of the range-keyed camera: a record and a curve for range 2.
std::string rangeKeyedFixParams(int width = kLegacyWidth, int height = kLegacyHeight)
{
    // The record is the range key 2 followed by 33 values, 101 to 133, so value i is 100 + i. A
    // word read from the wrong place in the record therefore shows which value it took.
    std::string record = "[2";
    for (int i = 1; i <= 33; ++i)
        record += "," + std::to_string(100 + i);
    record += "]";
    // The curve has 600 rising steps of 5, from -200 to -200 + 5 * 599 = 2795. Its length differs
    // from the 8192 entries that other cameras' curves can have.
    std::string curve = "[";
    for (int i = 0; i < 600; ++i)
        curve += (i ? "," : "") + std::to_string(-200 + 5 * i);
    curve += "]";
    return R"({"model":")" + modelFrom(ModelList::LiveRangeKeyed) + R"(","width":)" + std::to_string(width) +
           R"(,"height":)" + std::to_string(height) + R"(,"records":[)" + record + R"(],"curves":[[2,)" + curve + "]]}";
}

// Starts the fake camera for each test and stops the test at once when it is not ready.
class CameraDeviceLegacyTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_camera.isReady()); }

    // A device for an older camera of this model, prepared (its set fetched).
    std::unique_ptr<CameraDevice> prepared(const std::string& model, ParamCacheCallback callback = nullptr)
    {
        // The model reaches the device through the fetched set, so the scenario must be in place
        // before prepareParameters() runs.
        m_camera.setScenario("camera", parseJson(R"({"fix_params":)" + fixParams(model) + "}"));
        auto device = std::make_unique<CameraDevice>(m_camera.address(), callback, "");
        EXPECT_TRUE(device->prepareParameters());
        return device;
    }

    test::DebugLines m_debug;
    FakeCamera m_camera{FakeCamera::Protocol::Legacy};
    RawFrameLayout m_layout;
};

// A single trailing space is enough to miss the catalogue entry. The family is already settled by
// the constructor, so no camera has to answer here.
TEST(CameraDeviceFamily, OnlyAnExactHttpModelSpeaksHttp)
{
    const std::string http = modelFrom(ModelList::LiveHttp);
    EXPECT_TRUE(CameraDevice("127.0.0.1", nullptr, http).isNewProtocol());
    EXPECT_FALSE(CameraDevice("127.0.0.1", nullptr, http + " ").isNewProtocol());
    EXPECT_FALSE(CameraDevice("127.0.0.1", nullptr, "").isNewProtocol());
}

TEST_F(CameraDeviceLegacyTest, CommandsGoOutInTheOlderProtocol)
{
    CameraDevice device(m_camera.address(), nullptr, "");
    EXPECT_TRUE(device.setPalette(3));
    EXPECT_FALSE(device.setPalette(6));
    EXPECT_TRUE(device.setFocus(7));
    EXPECT_TRUE(device.setShutter(5));
    EXPECT_TRUE(device.reopenRtspServer());
    // The exact list shows that palette 6 was refused without a request. It also shows the
    // translation into this protocol: focus 7 goes out as 0 and shutter 5 as 1, where the HTTP
    // interface gets the numbers unchanged. The list is compared before refreshGps(), which asks
    // the camera as well.
    EXPECT_EQ(m_camera.recordedNames(), (std::vector<std::string>{"set_color_palette=3", "set_focus=0", "set_shutter=1",
                                                                  "set_reconnect_rtsp=0"}));
    // Position: zero until it was asked for, then the camera's.
    EXPECT_EQ(device.getGps().latitude_d, 0);
    device.refreshGps();
    EXPECT_EQ(device.getGps().latitude_d, 48);
}

// The stages the cache callback saw and the paths it hands out.
struct CacheScript {
    std::vector<std::pair<int, int>> stages; // (stage, key)
    const char* readPath = nullptr;
    const char* writePath = nullptr;
};
// The callback has no argument for user data, so the test and recordStages() share this object.
// The test resets it before each preparation, or the stages of the previous one would still be in
// the list.
CacheScript g_script;

// Stages 1 and 3 are only recorded. A path is written only when the script holds one; otherwise
// the pointer is left as the device passed it. The script keeps bare pointers, so the strings
// behind them must outlive the preparation.
void recordStages(int stage, int key, const char** path)
{
    g_script.stages.emplace_back(stage, key);
    if (stage == 0 && g_script.readPath)
        *path = g_script.readPath;
    if (stage == 2 && g_script.writePath)
        *path = g_script.writePath;
}

TEST_F(CameraDeviceLegacyTest, TheCacheCallbackSeesItsStagesInOrder)
{
    testsupport::TempDir folder;
    const std::string cache = folder.filePath("set.cache");
    const std::string model = modelFrom(ModelList::LiveBorderStatistics);
    // The camera's record is not cleared between the steps, so the expected counts add up: 1, 2,
    // still 2 after the read from the file, then 3.
    const auto fetches = [this] {
        int count = 0;
        for (const std::string& name : m_camera.recordedNames())
            count += name == "get_fix_params=1";
        return count;
    };
    const std::vector<std::pair<int, int>> allStages = {{0, 4711}, {1, 4711}, {2, 4711}, {3, 4711}};

    // No path: no read, a fetch, stage 2 offered; a path left untouched writes nothing.
    g_script = CacheScript();
    auto device = prepared(model, recordStages);
    EXPECT_EQ(g_script.stages, allStages);
    EXPECT_EQ(fetches(), 1);
    EXPECT_FALSE(std::filesystem::exists(cache));

    // A path at stage 2: the set is written there.
    g_script = CacheScript();
    g_script.writePath = cache.c_str();
    device = prepared(model, recordStages);
    EXPECT_EQ(g_script.stages, allStages);
    EXPECT_EQ(fetches(), 2);
    ASSERT_TRUE(std::filesystem::exists(cache));

    // A path at stage 0: read there; the camera is not asked for its set.
    g_script = CacheScript();
    g_script.readPath = cache.c_str();
    device = prepared(model, recordStages);
    // With a set read from the file there is nothing new to store, so the stages 2 and 3 do not
    // come.
    EXPECT_EQ(g_script.stages, (std::vector<std::pair<int, int>>{{0, 4711}, {1, 4711}}));
    EXPECT_EQ(fetches(), 2);
    // The model was never sent in this step, so it can only come from the cached set.
    EXPECT_EQ(device->cameraModel(), model);

    // A file with the wrong magic: fetched, and written anew.
    const std::string wrong = folder.writeFile("wrong.cache", "****" + testsupport::readFileBytes(cache).substr(4));
    g_script = CacheScript();
    g_script.readPath = wrong.c_str();
    g_script.writePath = wrong.c_str();
    device = prepared(model, recordStages);
    EXPECT_EQ(g_script.stages, allStages);
    EXPECT_EQ(fetches(), 3);
    EXPECT_EQ(testsupport::readFileBytes(wrong).substr(0, 4), "OVIR");
    // The global outlives this test, but the strings its paths point to do not.
    g_script = CacheScript();
}

TEST_F(CameraDeviceLegacyTest, RangesFollowTheSubFamilyAndSubgroup)
{
    struct Case {
        const char* name;
        std::string model;
        int family;
        std::vector<std::pair<int32_t, int32_t>> ranges; // (max, min) for range indexes 0, 1, 2
    };
    // The limits are tenths, maximum first. Neighbouring models differ in a single number in
    // places, such as the minimum 1500 against 1000 in range 1 of the subgroups A and B, so a
    // model sorted into the wrong subgroup is noticed.
    const Case cases[] = {
        {"plain", modelFrom(ModelList::LiveBorderStatistics), 0, {{1500, -200}, {8000, 1500}, {15000, 8000}}},
        {"wide range", modelFrom(ModelList::LiveWideRange), 2, {{3500, -200}, {5000, -200}, {6500, -200}}},
        {"rotated, subgroup A",
         modelFrom(ModelList::LiveRotatedRangeA),
         1,
         {{1500, -200}, {6500, 1500}, {15000, 6500}}},
        {"rotated, subgroup B",
         modelFrom(ModelList::LiveRotatedRangeB),
         1,
         {{1500, -200}, {6500, 1000}, {15000, 6500}}},
        {"rotated, subgroup C",
         modelFrom(ModelList::LiveRotatedRangeC),
         1,
         {{3500, -200}, {8000, 1500}, {15000, 6500}}},
        {"rotated, no subgroup", modelFrom(ModelList::LiveRotated, 10), 1, {{1500, -200}, {8000, 1500}, {15000, 6500}}},
        {"flipped", modelFrom(ModelList::LiveFlipped), 1, {{1500, -200}, {8000, 1500}, {15000, 6500}}},
    };
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each model gets its own device, because the range limits are kept from frame to frame.
        auto device = prepared(c.model);
        RawFrameLayout layout;
        // The ranges are sent in rising order to one device. Range 3 follows range 2, so the
        // limits it leaves in place are those of range 2, which is what min(range, 2) picks. The
        // measure block still takes the 3 from the frame.
        for (int range = 0; range < 4; ++range) {
            std::vector<uint8_t> frame =
                CameraFrameBuilder().setRangeAndGear(range, 1).legacy(kLegacyWidth, kLegacyHeight, image);
            ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), layout)) << range;
            // Range 3 leaves the range as it was.
            const auto expected = c.ranges[static_cast<size_t>(std::min(range, 2))];
            EXPECT_EQ(device->rangeMax(), expected.first) << range;
            EXPECT_EQ(device->rangeMin(), expected.second) << range;
            EXPECT_EQ(device->measureBlock()->words[BlockWord::MeasureRange], range);
        }
        // The turned sensors share family 1 whether they are rotated or flipped; the subgroup
        // changes their limits and not the family.
        EXPECT_EQ(device->legacyFamily(), c.family);
    }
}

TEST_F(CameraDeviceLegacyTest, AFrameFillsTheWordsCurveRecordAndDetectorBlock)
{
    auto device = prepared(modelFrom(ModelList::LiveBorderStatistics));
    CameraFrameBuilder builder;
    builder.setRangeAndGear(2, 1)
        .set(CameraFrameBuilder::LensOfSubFamily0, 1 << 2)
        .setIsotherm(2, 12, 5, 4)
        .set(CameraFrameBuilder::Emissivity, 93)
        .set(CameraFrameBuilder::Humidity, 55)
        .set(CameraFrameBuilder::Distance, 35)
        .set(CameraFrameBuilder::Reflected, 240)
        .set(CameraFrameBuilder::Field270, 260)
        .set(CameraFrameBuilder::Field272, 17)
        .set(CameraFrameBuilder::Temperature32, 315)
        .set(CameraFrameBuilder::IsothermHigh, 900)
        .set(CameraFrameBuilder::IsothermLow, 100)
        .set(CameraFrameBuilder::Detector1, 11)
        .set(CameraFrameBuilder::Detector2, 22);
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight);
    std::vector<uint8_t> frame = builder.legacy(kLegacyWidth, kLegacyHeight, image);
    ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), m_layout));
    EXPECT_TRUE(device->parametersReady());
    const thermo::MeasureParamBlock& block = *device->measureBlock();
    EXPECT_EQ(block.words[BlockWord::Width], kLegacyWidth);
    EXPECT_EQ(block.words[BlockWord::Emissivity], 93);
    EXPECT_EQ(block.words[BlockWord::Distance], 35);
    EXPECT_EQ(block.words[BlockWord::ResultOffset], 324);
    EXPECT_EQ(block.words[BlockWord::Ambient], 260);
    // The header holds tenths and the word whole units: 315 / 10 is cut to 31, not rounded up.
    EXPECT_EQ(block.words[BlockWord::CurrentTemperature], 31);
    EXPECT_EQ(block.words[BlockWord::CalibrationTemperature], 77);
    EXPECT_EQ(block.words[BlockWord::RawOffset], 17);
    EXPECT_EQ(block.words[BlockWord::OpticalTransmittance], 17);
    EXPECT_EQ(block.words[BlockWord::EmissivityMode], 1) << "the camera reports its emissivity mode";
    // Keys (gear 1, range 2, lens 1): the record's values in words 13-23, the curve of the keys.
    EXPECT_EQ(block.words[BlockWord::GainCoefficient], 2010);
    EXPECT_EQ(block.words[BlockWord::OffsetConstantTerm], 2020);
    EXPECT_EQ(device->curve().at(0), -198);
    EXPECT_EQ((std::tuple(device->currentGear(), device->currentRange(), device->currentLensKey())),
              std::tuple(1, 2, 1));
    EXPECT_EQ(device->paletteIndex(), 4);
    // The header row must not leak into the raw values: they have to equal the image from its
    // first pixel on.
    EXPECT_EQ(device->y16(), image);

    const DetectorParamBlock& detector = *device->detectorParams();
    EXPECT_EQ(detector.values[0], 1);
    EXPECT_EQ(detector.values[1], 11);
    EXPECT_EQ(detector.values[3], 2);
    // The frame did set the upper limit to 900, so the 0 shows that it was skipped on purpose for
    // this isotherm type, while the lower limit of 100 is taken.
    EXPECT_EQ(detector.values[4], 0) << "type 2 leaves the upper limit";
    EXPECT_EQ(detector.values[5], 100);
    // The colours have their top byte set and are negative as signed values, so they are compared
    // as unsigned numbers.
    EXPECT_EQ(static_cast<uint32_t>(detector.values[6]), 0xFFFF0000u) << "colour 12 is red";
    EXPECT_EQ(static_cast<uint32_t>(detector.values[7]), 0xFF00A2FFu);

    MeasureStreamCallBack record;
    // Filled in beforehand so that the check below can tell a field left alone from one set to
    // zero.
    record.hue = 77;
    device->fillMeasureRecord(record);
    EXPECT_EQ(record.y16Count, kLegacyWidth * kLegacyHeight);
    EXPECT_EQ(record.y16[3], image[3]);
    EXPECT_EQ(record.lensKey, 1);
    EXPECT_EQ(record.rangeMaxTenths, 15000);
    EXPECT_EQ(record.detector[5], 100);
    EXPECT_EQ(record.hue, 77) << "no image part: kept";

    // Temperatures now come from the frame.
    EXPECT_NE(device->pointTemperature(2, 3, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);
    std::vector<float> temperatures(kLegacyWidth * kLegacyHeight);
    EXPECT_EQ(device->frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f), LiveResultOk);
    // Point (2, 3) is column 2 in row 3, at index 3 * 160 + 2 = 482. The single value and the
    // whole picture must agree exactly.
    EXPECT_EQ(temperatures[3 * kLegacyWidth + 2], device->pointTemperature(2, 3, -1.0f, -1.0f, -1, -1000.0f));
}

TEST_F(CameraDeviceLegacyTest, TurnedSensorsAreStoredUpright)
{
    for (const std::string& model : {modelFrom(ModelList::LiveRotated), modelFrom(ModelList::LiveFlipped)}) {
        SCOPED_TRACE(model);
        // Rotation 2 is the half turn of the flipped sensor and 3 the quarter turn of the rotated
        // one.
        const int rotation = model == modelFrom(ModelList::LiveFlipped) ? 2 : 3;
        auto device = prepared(model);
        RawFrameLayout layout;
        const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight, -50);
        std::vector<uint8_t> frame =
            CameraFrameBuilder().setRangeAndGear(0, 1).legacy(kLegacyWidth, kLegacyHeight, image, rotation);
        ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), layout));
        EXPECT_EQ(layout.rotation, rotation);
        // One header row of two-byte values comes before the image. A quarter turn swaps the
        // sides, so that row has 150 values and takes 300 bytes; after a half turn it has 160 and
        // takes 320.
        EXPECT_EQ(layout.dataOffset, 2 * (rotation == 3 ? kLegacyHeight : kLegacyWidth));
        EXPECT_EQ(device->y16(), image);
    }
}

// Calls the rotation directly on a block small enough to check by hand. The sides differ, 3 and 2,
// so mixing up width and height changes the result.
TEST(RotateFrame, QuarterAndHalfTurns)
{
    // Writes each value low byte first, as the raw frames hold it. The cast to unsigned comes
    // before the shift, so that a negative value gives its plain upper byte.
    auto block = [](std::vector<int16_t> values) {
        std::vector<uint8_t> bytes;
        for (int16_t value : values) {
            bytes.push_back(static_cast<uint8_t>(value));
            bytes.push_back(static_cast<uint8_t>(static_cast<uint16_t>(value) >> 8));
        }
        return bytes;
    };
    std::vector<int16_t> scratch;
    // W = 3, H = 2: rows [a b], [c d], [e f] become [b d f], [a c e].
    std::vector<uint8_t> quarter = block({1, 2, 3, 4, 5, 6});
    // Width and height are those of the upright result. Read as three rows of two, the second
    // column 2 4 6 becomes the first row and the first column 1 3 5 the second.
    rotateFrame(quarter.data(), 3, 2, 3, scratch);
    EXPECT_EQ(quarter, block({2, 4, 6, 1, 3, 5}));
    std::vector<uint8_t> half = block({1, 2, 3, 4, 5, 6});
    // A half turn is the same as reversing the order of the values. The scratch buffer still holds
    // the previous turn, which must not matter.
    rotateFrame(half.data(), 3, 2, 2, scratch);
    EXPECT_EQ(half, block({6, 5, 4, 3, 2, 1}));
    std::vector<uint8_t> none = block({1, 2, 3, 4, 5, 6});
    rotateFrame(none.data(), 3, 2, 0, scratch);
    EXPECT_EQ(none, block({1, 2, 3, 4, 5, 6}));
}

TEST_F(CameraDeviceLegacyTest, RejectedFramesAndNotReadyValues)
{
    // Without a fixed-parameter header every frame is refused and nothing is measured.
    CameraDevice unprepared(m_camera.address(), nullptr, "");
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight);
    std::vector<uint8_t> frame = CameraFrameBuilder().legacy(kLegacyWidth, kLegacyHeight, image);
    // The frame itself is complete and is the basis for a shortened one below; here it is refused
    // because the device has no set yet.
    EXPECT_FALSE(unprepared.parseFrame(frame.data(), frame.size(), m_layout));
    EXPECT_FALSE(unprepared.parametersReady());
    std::vector<float> temperatures(kLegacyWidth * kLegacyHeight);
    EXPECT_EQ(unprepared.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f), LiveResultFailed);
    // Without a set the caller's own fallback, -1000, comes back unchanged.
    EXPECT_EQ(unprepared.pointTemperature(0, 0, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);
    EXPECT_EQ(unprepared.rawTemperature(100, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);
    EXPECT_FALSE(unprepared.cameraModel());
    EXPECT_EQ(unprepared.frameRate(), -1);

    auto device = prepared(modelFrom(ModelList::LiveBorderStatistics));
    EXPECT_EQ(device->frameRate(), 9);
    // One raw value is missing at the end, so the length no longer fits the declared size.
    std::vector<uint8_t> shortFrame(frame.begin(), frame.end() - 2);
    EXPECT_FALSE(device->parseFrame(shortFrame.data(), shortFrame.size(), m_layout));
    std::vector<uint8_t> wrongMagic =
        CameraFrameBuilder().setMagic(0x55, 0xAB).legacy(kLegacyWidth, kLegacyHeight, image);
    EXPECT_FALSE(device->parseFrame(wrongMagic.data(), wrongMagic.size(), m_layout));
    // Just the two magic bytes: the length has to be checked before any header field is read.
    std::vector<uint8_t> tiny = {0x55, 0xAA};
    EXPECT_FALSE(device->parseFrame(tiny.data(), tiny.size(), m_layout));
    // Three refused frames leave the device as unready as before.
    EXPECT_FALSE(device->parametersReady());
    // Keys without a curve: refused, and asked again with the next frame.
    std::vector<uint8_t> unknownGear =
        CameraFrameBuilder().setRangeAndGear(0, 9).legacy(kLegacyWidth, kLegacyHeight, image);
    EXPECT_FALSE(device->parseFrame(unknownGear.data(), unknownGear.size(), m_layout));
    // The set has no curve for gear 9. The keys of the refused frame are not taken over, so the
    // gear stays at -1 and the next frame looks for its curve again.
    EXPECT_EQ(device->currentGear(), -1);
}

// Sizes an older camera with broken firmware declares in its fixed parameters: every frame is bad,
// counted, and no size of them reaches the measure record.
TEST_F(CameraDeviceLegacyTest, FramesOfADeclaredSizeOutOfRangeOrNotTheirOwnAreBad)
{
    struct Declared {
        const char* name;
        std::string model;
        int width;
        int height;
    };
    const std::string mainModel = modelFrom(ModelList::LiveBorderStatistics);
    const std::string rangeKeyed = modelFrom(ModelList::LiveRangeKeyed);
    // The main model and the range-keyed one have different frame layouts, so both are tried. -160
    // x -120 gives a positive product, 19200, and gets past a check of the product alone. 320 x
    // 300 needs four times the 24000 values that the frame holds, and the range-keyed 320 x 150
    // twice as many.
    const Declared cases[] = {
        {"65535 x 65535", mainModel, 65535, 65535},
        {"0 x 0", mainModel, 0, 0},
        {"negative", mainModel, -160, -120},
        {"4097 a side", mainModel, 4097, 1},
        {"larger than the frame", mainModel, 2 * kLegacyWidth, 2 * kLegacyHeight},
        {"range-keyed, 65535 x 65535", rangeKeyed, 65535, 65535},
        {"range-keyed, larger than the frame", rangeKeyed, 2 * kLegacyWidth, kLegacyHeight},
    };
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight);
    for (const Declared& declared : cases) {
        SCOPED_TRACE(declared.name);
        const std::string params = declared.model == rangeKeyed
                                       ? rangeKeyedFixParams(declared.width, declared.height)
                                       : fixParams(declared.model, declared.width, declared.height);
        m_camera.setScenario("camera", parseJson(R"({"fix_params":)" + params + "}"));
        CameraDevice device(m_camera.address(), nullptr, "");
        device.prepareParameters();
        // Proves that the set was read despite the size in it, so the frames are refused for their
        // size and not for want of parameters.
        ASSERT_EQ(device.cameraModel().value_or(""), declared.model);
        // The range-keyed camera answers in the older protocol but sends its frames in the layout
        // of the HTTP cameras.
        std::vector<uint8_t> frame = declared.model == rangeKeyed
                                         ? CameraFrameBuilder().http(kLegacyWidth, kLegacyHeight, image)
                                         : CameraFrameBuilder().legacy(kLegacyWidth, kLegacyHeight, image);
        test::expectEveryFrameBad(device, frame, m_layout);
    }
}

TEST_F(CameraDeviceLegacyTest, AFailedRefetchKeepsMeasuringWithTheSetHeld)
{
    auto device = prepared(modelFrom(ModelList::LiveBorderStatistics));
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight);
    std::vector<uint8_t> first = CameraFrameBuilder().setRangeAndGear(0, 1).legacy(kLegacyWidth, kLegacyHeight, image);
    ASSERT_TRUE(device->parseFrame(first.data(), first.size(), m_layout));
    // Set after the first fetch and the first frame, so the device already holds a set when the
    // camera begins to break the connection.
    m_camera.setScenario("get_fix_params", parseJson(R"({"mode":"reset"})"));
    std::vector<uint8_t> second = CameraFrameBuilder().setRangeAndGear(1, 1).legacy(kLegacyWidth, kLegacyHeight, image);
    EXPECT_TRUE(device->parseFrame(second.data(), second.size(), m_layout));
    EXPECT_EQ(device->currentRange(), 1);
    // The gain for range 1 comes from the set that was fetched at the start.
    EXPECT_EQ(device->measureBlock()->words[BlockWord::GainCoefficient], 1000);
    // A second change of range shows that one failed fetch does not use up the held set.
    std::vector<uint8_t> third = CameraFrameBuilder().setRangeAndGear(2, 1).legacy(kLegacyWidth, kLegacyHeight, image);
    EXPECT_TRUE(device->parseFrame(third.data(), third.size(), m_layout));
    EXPECT_TRUE(device->cameraModel());
}

TEST_F(CameraDeviceLegacyTest, LocalModeReplacesWordsTwoToSixFromTheNextFrame)
{
    auto device = prepared(modelFrom(ModelList::LiveBorderStatistics));
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight);
    CameraFrameBuilder builder;
    builder.setRangeAndGear(0, 1).set(CameraFrameBuilder::Emissivity, 95).set(CameraFrameBuilder::Distance, 20);
    std::vector<uint8_t> frame = builder.legacy(kLegacyWidth, kLegacyHeight, image);
    // The five values go to the words 2 to 6 in this order and differ from the frame's own 95 and
    // 20, so it is clear which source a word came from.
    EXPECT_EQ(device->setLocalParam({50, 7, 40, 123, -55}), LiveResultOk);
    device->setLocalParamEnabled(true);
    EXPECT_EQ(device->localParam().distanceDecimetres, 123);
    // The local values are accepted before any frame, but there is no block to put them in yet.
    EXPECT_EQ(device->measureBlock(), nullptr);
    ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), m_layout));
    const thermo::MeasureParamBlock& block = *device->measureBlock();
    // The end of the range is exclusive: words 2 up to and including 6.
    EXPECT_EQ(std::vector<int32_t>(block.words + 2, block.words + 7), (std::vector<int32_t>{50, 7, 40, 123, -55}));
    device->setLocalParamEnabled(false);
    EXPECT_EQ(block.words[BlockWord::Emissivity], 50) << "until the next frame";
    frame = builder.legacy(kLegacyWidth, kLegacyHeight, image);
    ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), m_layout));
    // The frame's values are back: 95 and 20 as set in the builder, and 0 for the three fields it
    // was not given.
    EXPECT_EQ(std::vector<int32_t>(block.words + 2, block.words + 7), (std::vector<int32_t>{95, 0, 0, 20, 0}));
}

// Copies the bytes because the offset need not suit an int32_t's alignment. The value is read in
// the machine's own byte order, and four bytes must be left from the offset on.
int32_t int32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

TEST_F(CameraDeviceLegacyTest, SnapshotStatisticsLeaveOutTheBorderOfBorderModels)
{
    // The border is 10 values wide on each side, which leaves 364 columns and 268 rows. The last
    // column inside is 384 - 10 - 1 = 373 and the last row 288 - 10 - 1 = 277.
    constexpr int width = 384;
    constexpr int height = 288;
    const std::string model = modelFrom(ModelList::LiveBorderStatistics);
    m_camera.setScenario("camera", parseJson(R"({"fix_params":)" + fixParams(model, width, height) + "}"));
    CameraDevice device(m_camera.address(), nullptr, "");
    ASSERT_TRUE(device.prepareParameters());
    EXPECT_TRUE(device.buildSnapshotParams().empty()) << "nothing before the first frame";
    EXPECT_FALSE(device.recordStartInfo());

    std::vector<int16_t> image(static_cast<size_t>(width * height), 100);
    const auto at = [&](int column, int row) -> int16_t& { return image[static_cast<size_t>(row * width + column)]; };
    // Both border values are more extreme than anything inside, so counting the border would
    // change the maximum and the minimum along with their positions.
    at(5, 5) = 9000;     // in the border: left out
    at(380, 280) = -900; // in the border: left out
    at(30, 20) = 4000;   // the hottest ...
    at(200, 100) = 4000; // ... twice: the first one counts
    at(373, 277) = -100; // the coldest, at the last column and row inside the border
    std::vector<uint8_t> frame = CameraFrameBuilder().setRangeAndGear(1, 1).legacy(width, height, image);
    ASSERT_TRUE(device.parseFrame(frame.data(), frame.size(), m_layout));

    // A fixed clock makes the date fields predictable, and both blocks are built while it is set.
    // It is given back before the first ASSERT below, since a failing ASSERT leaves the test and
    // later tests would keep this time.
    setLocalTimeSource([] { return LocalDateTime{2026, 12, 14, 9, 30, 5}; });
    const std::vector<uint8_t> block = device.buildSnapshotParams();
    const std::optional<DeviceHeaderBlock> stamp = device.recordStartInfo();
    setLocalTimeSource({});
    ASSERT_EQ(block.size(), 2236u);
    // Computes the expected number through the device itself: the temperature times ten, plus 0.5,
    // cut to an integer, so that 12.7 becomes 13.
    const auto tenths = [&device](int16_t raw) {
        const float temperature = device.rawTemperature(static_cast<uint16_t>(raw), -1.0f, -1.0f, -1, -1000.0f) * 10.0f;
        return static_cast<int32_t>(static_cast<double>(temperature) + 0.5);
    };
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(block.data())), model);
    // Each extreme is a group of three numbers: the temperature in tenths, the column and the row.
    EXPECT_EQ(int32At(block, 16), tenths(4000));
    EXPECT_EQ(int32At(block, 20), 30);
    EXPECT_EQ(int32At(block, 24), 20);
    EXPECT_EQ(int32At(block, 28), tenths(-100));
    EXPECT_EQ(int32At(block, 32), 373);
    EXPECT_EQ(int32At(block, 36), 277);
    // 268 x 364 values: all 100 but two of 4000 and one of -100.
    const int64_t count = 268 * 364;
    // The sum is 9762800 over 97552 values, which the integer division cuts to 100. The average is
    // thus formed from raw values and converted once, not averaged over temperatures.
    const int64_t sum = 100 * (count - 3) + 2 * 4000 - 100;
    EXPECT_EQ(int32At(block, 40), tenths(static_cast<int16_t>(sum / count)));
    // The frame was sent with range 1, whose limits for this model are 8000 and 1500.
    EXPECT_EQ(int32At(block, 44), 8000);
    EXPECT_EQ(int32At(block, 48), 1500);
    // The date is six numbers from offset 52 on, so the second, 5, is at 52 + 5 * 4 = 72.
    EXPECT_EQ((std::vector<int32_t>{int32At(block, 52), int32At(block, 56), int32At(block, 72)}),
              (std::vector<int32_t>{2026, 12, 5}));
    EXPECT_EQ(int32At(block, 1584 + 4 * 13), 1000) << "the measure block follows the image part";

    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->int32At(32), 8000);
    // The same six numbers start at offset 40 here, which puts the hour at 52 and the second at
    // 60.
    EXPECT_EQ(stamp->int32At(40), 2026);
    EXPECT_EQ(stamp->int32At(60), 5);
    EXPECT_EQ(device.measureParams().deviceHeader()->int32At(52), 9) << "the held header carries the stamp";
}

TEST_F(CameraDeviceLegacyTest, TheRangeKeyedCameraReadsItsRecordByRange)
{
    m_camera.setScenario("camera", parseJson(R"({"fix_params":)" + rangeKeyedFixParams() + "}"));
    CameraDevice device(m_camera.address(), nullptr, "");
    ASSERT_TRUE(device.prepareParameters());
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight);
    CameraFrameBuilder builder;
    // The frame says range 1 and the device is expected to report range 2, the key of the only
    // record and curve in the scripted set.
    builder.setRangeAndGear(1, 0)
        .set(CameraFrameBuilder::Temperature58, 160)
        .set(CameraFrameBuilder::Field270, 95)
        .set(CameraFrameBuilder::Low100, 0)
        .set(CameraFrameBuilder::High102, 1);
    std::vector<uint8_t> frame = builder.http(kLegacyWidth, kLegacyHeight, image);
    ASSERT_TRUE(device.parseFrame(frame.data(), frame.size(), m_layout));
    EXPECT_EQ(device.rangeMax(), 12000);
    EXPECT_EQ(device.rangeMin(), -200);
    EXPECT_EQ(device.currentRange(), 2);
    const thermo::MeasureParamBlock& block = *device.measureBlock();
    EXPECT_EQ(block.words[BlockWord::MeasureRange], 2);
    // Record values 1, 26 and 33, which are 101, 126 and 133, land in these three words.
    EXPECT_EQ(block.words[BlockWord::DistanceCoefficient0], 101);
    EXPECT_EQ(block.words[BlockWord::GainCoefficient], 126);
    EXPECT_EQ(block.words[BlockWord::FocalTemperature], 133);
    EXPECT_EQ(block.words[BlockWord::SensorTemperatureA], 1000);
    EXPECT_EQ(block.words[BlockWord::OutputScale], 95);
    // The upper half is 1 and the lower 0, so the value is 65536, and divided by 512 it gives 128.
    EXPECT_EQ(block.words[BlockWord::DriftFactor], 65536 / 512);
    EXPECT_EQ(device.curve().size(), 600u);
    EXPECT_EQ(device.y16(), image);
    // The image is not turned: one header row of 160 two-byte values puts it at byte 320.
    EXPECT_EQ(m_layout.dataOffset, 2 * kLegacyWidth);
}

} // namespace
} // namespace calorix::livestream
