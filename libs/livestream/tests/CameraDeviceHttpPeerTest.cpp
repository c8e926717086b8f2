/*
 * Runs a CameraDevice against a fake camera that answers over HTTP and checks what the device
 * sends and what it makes of raw frames. A test first scripts the camera's replies, then lets the
 * device fetch its parameters, and then feeds it frames made by CameraFrameBuilder. The
 * expectations read the device's measure block, raw values and counters, or the requests the
 * camera recorded. Replies are looked up when a request comes in, so a scenario has to be set
 * before the call that triggers the request.
 */
#include "FakeCamera.h"
#include "LiveTestSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/CameraDevice.h"
#include "calorix/testsupport/CameraFrames.h"

#include <gtest/gtest.h>

namespace calorix::livestream {
namespace {

using test::FakeCamera;
using test::parseJson;
using testsupport::CameraFrameBuilder;

// Header rows of 162 values hold every header field.
constexpr int kHttpWidth = 160;
constexpr int kHttpHeight = 120;

// The fake camera starts with the fixture, and SetUp() stops a test at once when it is not ready,
// so that later failures speak about the device and not about the connection.
class CameraDeviceHttpTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_camera.isReady()); }

    // Returns a device whose parameters are already fetched. The extra calibration is pasted into
    // the JSON text right behind the fps value, so it has to begin with a comma and must not close
    // the outer object.
    std::unique_ptr<CameraDevice> prepared(const std::string& model, const std::string& extraCalibration = "")
    {
        m_camera.setScenario(test::kApiPrefix + "getBaseMeasureParam",
                             parseJson(R"({"device_name":")" + model + R"(","width":160,"height":120,"fps":30)" +
                                       extraCalibration + "}"));
        auto device = std::make_unique<CameraDevice>(m_camera.address(), nullptr, model);
        EXPECT_TRUE(device->isNewProtocol());
        EXPECT_TRUE(device->prepareParameters());
        return device;
    }

    test::DebugLines m_debug;
    FakeCamera m_camera{FakeCamera::Protocol::Http};
    RawFrameLayout m_layout;
};

TEST_F(CameraDeviceHttpTest, CommandsAndPositionGoThroughTheHttpInterface)
{
    CameraDevice device(m_camera.address(), nullptr, catalogue::models(ModelList::LiveHttp)[0]);
    EXPECT_TRUE(device.setPalette(6));
    EXPECT_TRUE(device.setFocus(7));
    EXPECT_TRUE(device.setShutter(5));
    EXPECT_TRUE(device.reopenRtspServer());
    EXPECT_EQ(device.getGps().altitude, 519000);
    const auto records = m_camera.records();
    // Four commands and one position query make five requests. The count also shows that none of
    // the calls sends a second request.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].body, "palette_id=6");
    EXPECT_EQ(records[1].body, "focus_action=7");
    EXPECT_EQ(records[2].path, test::kApiPrefix + "shutter");
    EXPECT_EQ(records[2].body, "shutter_mode=5");
    EXPECT_EQ(records[3].body, "enable_server=2");
    // A failed position query keeps the position held; no older request is sent.
    m_camera.setScenario(test::kApiPrefix + "getGpsInfo", parseJson(R"({"reply":"other"})"));
    EXPECT_EQ(device.getGps().altitude, 519000);
    device.refreshGps();
    // The two position calls above add one request between them, from 5 to 6.
    EXPECT_EQ(m_camera.records().size(), 6u);
    // A reply that arrives but is not the expected one makes the command report failure.
    m_camera.setScenario(test::kApiPrefix + "setPaletteId", parseJson(R"({"reply":"other"})"));
    EXPECT_FALSE(device.setPalette(1));
}

TEST_F(CameraDeviceHttpTest, AFrameTakesTheCalibrationOfItsRange)
{
    auto device = prepared(catalogue::models(ModelList::LiveHttp)[0]);
    EXPECT_EQ(device->frameRate(), 30);
    EXPECT_EQ(device->curve().size(), 8192u) << "the start-up step installs the first curve";
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kHttpWidth, kHttpHeight, 200);
    CameraFrameBuilder builder;
    // The values differ from one another, so a word filled from the wrong header field shows up:
    // 92 has to come back as the emissivity, 333 as the first shutter temperature, 4 as the second
    // curve offset and 5 as the palette index.
    builder.setRangeAndGear(0, 0)
        .setIsotherm(1, 0, 0, 5)
        .set(CameraFrameBuilder::Emissivity, 92)
        .set(CameraFrameBuilder::Field270, 333)
        .set(CameraFrameBuilder::Word12, 4);
    std::vector<uint8_t> frame = builder.http(kHttpWidth, kHttpHeight, image);
    ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), m_layout));
    EXPECT_TRUE(device->parametersReady());
    EXPECT_EQ(device->y16(), image);
    // The reference is kept and read again after later frames, so the test relies on the device
    // updating its block in place.
    const thermo::MeasureParamBlock& block = *device->measureBlock();
    EXPECT_EQ(block.words[BlockWord::Width], kHttpWidth);
    EXPECT_EQ(block.words[BlockWord::Emissivity], 92);
    EXPECT_EQ(block.words[BlockWord::CurveOffsetB], 4);
    EXPECT_EQ(block.words[BlockWord::FirstShutterTemperature], 333);
    EXPECT_EQ(block.words[BlockWord::EmissivityMode], 1);
    EXPECT_EQ(block.words[BlockWord::AtmosphericTransmittance], 95);
    EXPECT_EQ(block.words[BlockWord::OpticalTransmittance], 90);
    // The calibration set of the first curve's keys.
    EXPECT_EQ(block.words[BlockWord::GainCoefficient], 1000);
    EXPECT_EQ(block.words[BlockWord::GainFactor], 11);
    EXPECT_EQ(block.words[BlockWord::FocalTemperature], 17);
    EXPECT_EQ(block.words[BlockWord::MeasureGear], 1);
    EXPECT_EQ(block.words[BlockWord::DistanceCoefficient0], 100);
    EXPECT_EQ(block.words[BlockWord::DistanceCoefficient8], 108);
    EXPECT_EQ(block.words[BlockWord::EmissivityTerm5], 205);
    EXPECT_EQ(block.words[BlockWord::DriftTerm], 300);
    EXPECT_EQ(block.words[BlockWord::DriftFactor], 301);
    EXPECT_EQ(block.words[BlockWord::OffsetSquareTerm], 302);
    EXPECT_EQ(block.words[BlockWord::DivisorOffset], 312);
    EXPECT_EQ(block.words[BlockWord::OutputOffset], 400);
    EXPECT_EQ(block.words[BlockWord::OffsetConstantTerm], 401);
    EXPECT_EQ(device->rangeMax(), 1500);
    EXPECT_EQ(device->rangeMin(), -200);
    // The frame was built with gear 0, yet the device reports gear 1 next to range 0. The lens key
    // stays at -1.
    EXPECT_EQ(device->currentRange(), 0);
    EXPECT_EQ(device->currentGear(), 1);
    EXPECT_EQ(device->currentLensKey(), -1);
    EXPECT_EQ(device->paletteIndex(), 5);

    MeasureStreamCallBack record;
    device->fillMeasureRecord(record);
    EXPECT_EQ(record.palette, 3) << "palette_flag 0: the camera's palette id";
    EXPECT_EQ(record.hue, 10);
    EXPECT_EQ(record.saturability, 60);
    EXPECT_EQ(record.atmosphericTransmittance, 95);

    // A frame whose link values disagree updates the words but keeps the raw values.
    builder.set(CameraFrameBuilder::Emissivity, 80);
    // The ramp is built with 900 instead of 200, so if these raw values were taken over, y16()
    // would no longer equal the first image.
    std::vector<uint8_t> broken =
        builder.http(kHttpWidth, kHttpHeight, CameraFrameBuilder::rampImage(kHttpWidth, kHttpHeight, 900), 7);
    ASSERT_TRUE(device->parseFrame(broken.data(), broken.size(), m_layout));
    EXPECT_EQ(block.words[BlockWord::Emissivity], 80);
    EXPECT_EQ(device->y16(), image);
    // A frame of another length than the size the camera declared is a bad frame: nothing of it
    // is taken.
    builder.set(CameraFrameBuilder::Emissivity, 70);
    std::vector<uint8_t> longer = builder.http(kHttpWidth, kHttpHeight, image);
    // Two bytes are one raw value more than 160 x 120. The header is otherwise well formed and
    // carries emissivity 70, so the 80 read below proves that the header of a refused frame is not
    // used either.
    longer.resize(longer.size() + 2);
    EXPECT_EQ(device->rejectedFrames(), 0u);
    EXPECT_FALSE(device->parseFrame(longer.data(), longer.size(), m_layout));
    EXPECT_EQ(device->rejectedFrames(), 1u);
    EXPECT_EQ(block.words[BlockWord::Emissivity], 80);
    // The transmittances are asked with the first frame and again a second of frames (the camera's
    // 30) later, the bad frame not counting; a failing request then gives -1.
    m_camera.setScenario(test::kApiPrefix + "getOpticalTransmittance", parseJson(R"({"mode":"close_mid_reply"})"));
    // Without the extra value the frame is valid again and can be fed repeatedly.
    longer.resize(longer.size() - 2);
    // The first frame and the one with disagreeing link values are two accepted frames, and the
    // loop adds 28 for a rate of 30. The call after the loop is therefore the 31st accepted frame,
    // and that one repeats the request.
    for (int frameOfSecond = 2; frameOfSecond < device->frameRate(); ++frameOfSecond) {
        ASSERT_TRUE(device->parseFrame(longer.data(), longer.size(), m_layout));
        ASSERT_EQ(block.words[BlockWord::OpticalTransmittance], 90) << frameOfSecond;
    }
    ASSERT_TRUE(device->parseFrame(longer.data(), longer.size(), m_layout));
    EXPECT_EQ(block.words[BlockWord::OpticalTransmittance], -1);
    EXPECT_EQ(device->y16(), image);
}

// Sizes a camera with broken firmware declares: every frame is bad, counted, and no size of them
// reaches the measure record.
TEST_F(CameraDeviceHttpTest, FramesOfADeclaredSizeOutOfRangeOrNotTheirOwnAreBad)
{
    struct Declared {
        const char* name;
        int width;
        int height;
    };
    // Each size goes wrong in its own way. 65535 x 65535 does not fit a signed 32-bit product;
    // -160 x -120 multiplies to 19200, exactly the frame's own count, so the sides must be checked
    // before the product; 4097 x 1 is a small product with one long side; 80 x 60 is a plausible
    // size that asks for 4800 values where the frame holds 19200.
    const Declared cases[] = {
        {"65535 x 65535", 65535, 65535}, {"0 x 0", 0, 0},          {"negative", -160, -120},
        {"one side too long", 65535, 2}, {"4097 a side", 4097, 1}, {"not the frame's", 80, 60},
    };
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kHttpWidth, kHttpHeight, 200);
    CameraFrameBuilder builder;
    builder.setRangeAndGear(0, 0);
    std::vector<uint8_t> frame = builder.http(kHttpWidth, kHttpHeight, image);
    for (const Declared& declared : cases) {
        SCOPED_TRACE(declared.name);
        const std::string model = catalogue::models(ModelList::LiveHttp)[0];
        m_camera.setScenario(test::kApiPrefix + "getBaseMeasureParam",
                             parseJson(R"({"device_name":")" + model + R"(","width":)" +
                                       std::to_string(declared.width) + R"(,"height":)" +
                                       std::to_string(declared.height) + R"(,"fps":30})"));
        // A new device per case fetches the newly scripted size. The result of prepareParameters()
        // is left open, because the case is about the frames that follow.
        CameraDevice device(m_camera.address(), nullptr, model);
        device.prepareParameters();
        test::expectEveryFrameBad(device, frame, m_layout);
    }
}

TEST_F(CameraDeviceHttpTest, TheRangeIsAskedForAgainUntilACalibrationSetMatches)
{
    auto device = prepared(catalogue::models(ModelList::LiveHttp)[0], R"(,"content":{"measure_gear":5})");
    const auto baseMeasureRequests = [this] {
        int count = 0;
        for (const std::string& path : m_camera.recordedNames())
            count += path == test::kApiPrefix + "getBaseMeasureParam";
        return count;
    };
    const std::vector<int16_t> image = CameraFrameBuilder::rampImage(kHttpWidth, kHttpHeight);
    std::vector<uint8_t> frame = CameraFrameBuilder().setRangeAndGear(0, 0).http(kHttpWidth, kHttpHeight, image);
    ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), m_layout));
    ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), m_layout));
    // One request comes from preparing the device and one from each of the two frames. Both frames
    // are still accepted, but the range stays at -1.
    EXPECT_EQ(baseMeasureRequests(), 3) << "no set matched the curve, so every frame asks";
    EXPECT_EQ(device->currentRange(), -1);
}

TEST_F(CameraDeviceHttpTest, TheExtendedHeaderPairComputesWord13)
{
    const std::string model = catalogue::models(ModelList::LiveExtendedHeader)[0];
    struct Case {
        const char* name;
        int16_t word155;
        std::string calibration;
        int32_t word13;
    };
    const Case cases[] = {
        // t_k 13 at or above 1000 / 100: word 146.
        {"t_k at or above", 1000, "", 200},
        // ((23 - 13) / 202 * 201 + 203) / 10 + 200 = 221.29...
        {"t_k below", 2300, "", 221},
        // A zero divisor keeps word 13 (k_f).
        {"word 148 is 0", 2300,
         R"(,"content":{"emission":[{"id":0,"value":200},{"id":1,"value":201},{"id":2,"value":0}]})", 1000},
    };
    // In the second case 2300 / 100 is 23, so 10 / 202 * 201 is about 9.95; with 203 added,
    // divided by 10 and raised by 200 this is 221.3, stored as 221. The third case sets the
    // divisor 202 to 0 through emission id 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = prepared(model, c.calibration);
        CameraFrameBuilder builder;
        builder.setRangeAndGear(0, 0)
            .set(CameraFrameBuilder::Temperature32, c.word155)
            .set(CameraFrameBuilder::Temperature58, 32)
            .set(CameraFrameBuilder::Field270, 245)
            .set(CameraFrameBuilder::Low100, 1024)
            .set(CameraFrameBuilder::High102, 2)
            .set(CameraFrameBuilder::FlagByte, 1)
            .set(CameraFrameBuilder::Detector1, 9);
        std::vector<uint8_t> frame =
            builder.http(kHttpWidth, kHttpHeight, CameraFrameBuilder::rampImage(kHttpWidth, kHttpHeight));
        RawFrameLayout layout;
        ASSERT_TRUE(device->parseFrame(frame.data(), frame.size(), layout));
        const thermo::MeasureParamBlock& block = *device->measureBlock();
        // The same word that elsewhere holds the set's gain value is overwritten by the computed
        // result for this model.
        EXPECT_EQ(block.words[BlockWord::GainCoefficient], c.word13);
        EXPECT_EQ(block.words[BlockWord::ShutterTemperature], c.word155);
        EXPECT_EQ(block.words[BlockWord::SensorTemperatureA], 200);
        EXPECT_EQ(block.words[BlockWord::Ambient], 245);
        // The header carries the value in two halves, High102 above Low100: 2 * 65536 + 1024 is
        // 132096, and divided by 512 it gives 258.
        EXPECT_EQ(block.words[BlockWord::DriftFactor], (2 * 65536 + 1024) / 512);
        // The flag bits are set: detector values 0-2 are all 0 for this pair.
        EXPECT_EQ(device->detectorParams()->values[1], 0);
    }
}

} // namespace
} // namespace calorix::livestream
