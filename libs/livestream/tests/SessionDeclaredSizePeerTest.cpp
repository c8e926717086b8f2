// A camera with broken firmware that declares a frame size its raw frames do not have: the frames
// are dropped as bad, the session goes on with its pictures, and no callback sees the size.
#include "DeviceManager.h"
#include "LiveTestSupport.h"
#include "SessionEvents.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/testsupport/FakeStreamingCamera.h"
#include "calorix/testsupport/RawStreamScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace calorix::livestream {
namespace {

using namespace std::chrono_literals;
using test::SessionEvents;
using testsupport::CameraFrameBuilder;
using testsupport::FakeStreamingCamera;

// The true size of the frames sent; both declared sizes below differ from it.
constexpr int kFrameWidth = 160;
constexpr int kFrameHeight = 120;

// The camera's calibration and device replies, declaring width x height.
std::string declaringScenario(const std::string& model, int width, int height)
{
    // All three requests get the same reply, so the session finds no right size in one of them to
    // correct the wrong one from another.
    const std::string prefix = "/api/v1/measure/";
    const std::string reply = R"({"device_name":")" + model + R"(","width":)" + std::to_string(width) +
                              R"(,"height":)" + std::to_string(height) + R"(,"fps":10,"transfer_type":0})";
    return "{\"" + prefix + "getDeviceInfo\":" + reply + ",\"" + prefix + "getBaseMeasureParam\":" + reply + ",\"" +
           prefix + "getRtspConfigInfo\":" + reply + "}";
}

TEST(SessionDeclaredSize, FramesOfABrokenDeclaredSizeAreDroppedAndTheSessionGoesOn)
{
    struct Declared {
        const char* name;
        int width;
        int height;
    };
    // The first pair overflows: 65535 * 65535 is 4294836225, past a signed 32-bit integer, and two
    // bytes a pixel pass an unsigned one too. The second is plausible but wrong: 4800 pixels
    // against the frames' 19200.
    const Declared cases[] = {{"65535 x 65535", 65535, 65535}, {"not the frames' own", 80, 60}};
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    for (const Declared& declared : cases) {
        SCOPED_TRACE(declared.name);
        // One instance serves both cases, so it is cleared first; otherwise pictures counted in
        // the first case would satisfy the second.
        SessionEvents& events = SessionEvents::instance();
        events.clear();
        test::DebugLines debug;
        FakeStreamingCamera::Options options;
        options.protocol = FakeStreamingCamera::Protocol::Http;
        options.commandScenario = declaringScenario(model, declared.width, declared.height);
        FakeStreamingCamera camera(options);
        ASSERT_TRUE(camera.isReady());
        testsupport::RawStreamScript script(1400, 10);
        // Whether the stream is sequenced follows from the model, so the script has to match what
        // the catalogue says of the model declared above.
        script.setSequenced(catalogue::contains(ModelList::LiveSequenced, model.c_str()));
        // The frame is sound in itself, built at 160 x 120. Only the declared size disagrees with
        // it, so a drop can be put down to that.
        script.addFrame(CameraFrameBuilder().setRangeAndGear(0, 0).http(
            kFrameWidth, kFrameHeight, CameraFrameBuilder::rampImage(kFrameWidth, kFrameHeight, 200)));
        const std::string scriptPath = camera.filePath("ramp.cxrs");
        script.write(scriptPath);
        // The script is set before the session opens, so the raw stream already has its frames
        // when the session asks for it.
        ASSERT_TRUE(camera.controlStreams(R"({"raw":{"script":")" + scriptPath + "\"}}"));

        deviceManager session;
        ASSERT_EQ(session.openDual(camera.address().c_str(), SessionEvents::onState, SessionEvents::onYuv,
                                   SessionEvents::onRgb, SessionEvents::onAudio, SessionEvents::onMeasure, nullptr),
                  LiveResultOk);
        // Counts the log lines that begin with this text. The spelling has to stay as it is
        // logged, or the count remains 0 and the wait below times out.
        const auto badFrames = [&] {
            const std::vector<std::string> lines = debug.lines();
            return std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.rfind("Invaild frmae, size is:", 0) == 0; });
        };
        // Waits for both at once: bad frames prove that the raw stream arrived and was judged,
        // pictures that the other stream ran beside it.
        ASSERT_TRUE(events.waitFor([&] { return badFrames() >= 3 && events.rgbFrames() >= 3; }, 15s));
        EXPECT_EQ(events.measureRecords(), 0) << "no callback sees the size";
        // Dropped frames must not be reported as a failed or ended raw stream.
        EXPECT_FALSE(events.hasCode(LiveStateRawFailed));
        EXPECT_FALSE(events.hasCode(LiveStateRawProcessingEnded));
        // Counted after the bad frames were seen, so the three further pictures awaited next must
        // come later than the drops.
        const int picturesBefore = events.rgbFrames();
        EXPECT_TRUE(events.waitFor([&] { return events.rgbFrames() > picturesBefore + 2; }, 10s)) << "it goes on";
        EXPECT_EQ(session.close(), 1);
    }
}

} // namespace
} // namespace calorix::livestream
