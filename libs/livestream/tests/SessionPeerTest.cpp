// The session against whole fake cameras (command interface and both RTSP streams), each on its
// own loopback address.
#include "DeviceManager.h"
#include "HeldDisk.h"
#include "LiveTestSupport.h"
#include "RawRecordLayout.h"
#include "SessionEvents.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/CameraDevice.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/testsupport/FakeStreamingCamera.h"
#include "calorix/testsupport/RawStreamScript.h"
#include "calorix/testsupport/SteppedClock.h"
#include "calorix/testsupport/TempDir.h"

#include "OvFileAnalysis.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace calorix::livestream {
namespace {

using namespace std::chrono_literals;
using test::SessionEvents;
using testsupport::CameraFrameBuilder;
using testsupport::FakeStreamingCamera;
using testsupport::RawStreamScript;

constexpr int kRawWidth = 160;
constexpr int kRawHeight = 120;
// How long a test waits for an event that should come. Waits end when it comes, so the margin only
// costs time when it does not: generous, for a machine loaded twice over under a sanitizer.
constexpr auto kEventWait = 60s;
const std::string kApiPrefix = "/api/v1/measure/";

// The clock of the visual watchdog's ticks and start time-outs: it stands still, so a camera the
// scheduler starves for a moment is neither restarted nor given up. The stall test steps its own.
testsupport::SteppedClock& standingClock()
{
    static testsupport::SteppedClock clock;
    return clock;
}

// The real-time limits only bound how long a healthy stream may be starved on a busy machine before
// a test fails: generous. Tests of a silent camera give their own.
StreamTimings testTimings()
{
    StreamTimings timings;
    timings.watchdogTick = 1000ms;
    timings.visualStartTimeout = 30s;
    timings.rawOpenTimeout = 30s;
    timings.rawReadPollLimit = 300;
    timings.visualClock = &standingClock();
    return timings;
}

// A close waits for nothing: it stops the streams' waits itself. Under these timings a stream that
// is only given up by its own time-outs takes minutes, so a close that returns within kCloseBound
// stopped them; the bound is many times a close's time on a machine loaded twice over.
StreamTimings closingTimings()
{
    StreamTimings timings = testTimings();
    timings.visualStartTimeout = 300s;
    timings.rawOpenTimeout = 300s;
    timings.rawReadPollLimit = 3000;
    return timings;
}
constexpr auto kCloseBound = 60s;

// Closes the session on a thread of its own and waits for that close to return; false when it did
// not within kCloseBound (the close is still waited for).
bool closesWithinBound(deviceManager& session, int& result)
{
    std::future<int> closing = std::async(std::launch::async, [&session] { return session.close(); });
    if (closing.wait_for(kCloseBound) != std::future_status::ready) {
        result = closing.get();
        return false;
    }
    result = closing.get();
    return true;
}

std::string httpScenario(const std::string& model, int transferType = 0)
{
    const std::string calibration = R"({"device_name":")" + model + R"(","width":)" + std::to_string(kRawWidth) +
                                    R"(,"height":)" + std::to_string(kRawHeight) + R"(,"fps":10,"transfer_type":)" +
                                    std::to_string(transferType) + "}";
    return "{\"" + kApiPrefix + "getDeviceInfo\":" + calibration + ",\"" + kApiPrefix +
           "getBaseMeasureParam\":" + calibration + ",\"" + kApiPrefix + "getRtspConfigInfo\":" + calibration + "}";
}

// The raw frames of an HTTP camera: a ramp with the given emissivity, as one script.
std::string writeHttpScript(const FakeStreamingCamera& camera, const std::string& model, const std::string& name,
                            int16_t emissivity)
{
    RawStreamScript script(1400, 10);
    script.setSequenced(catalogue::contains(ModelList::LiveSequenced, model.c_str()));
    CameraFrameBuilder builder;
    builder.setRangeAndGear(0, 0).set(CameraFrameBuilder::Emissivity, emissivity);
    script.addFrame(builder.http(kRawWidth, kRawHeight, CameraFrameBuilder::rampImage(kRawWidth, kRawHeight, 200)));
    const std::string path = camera.filePath(name);
    script.write(path);
    return path;
}

constexpr int kLegacyWidth = 160;
// Ramps of these sizes hold no frame marker (0x55 0xAA) inside.
constexpr int kLegacyHeight = 120;

std::string legacyModel()
{
    return catalogue::models(ModelList::LiveBorderStatistics)[0];
}

// The raw frames of an older camera: a ramp at the given gear, as one script.
std::string writeLegacyScript(const FakeStreamingCamera& camera, const std::string& name, int gear)
{
    RawStreamScript script(1400, 10);
    script.addFrame(CameraFrameBuilder().setRangeAndGear(0, gear).legacy(
        kLegacyWidth, kLegacyHeight, CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight, 300)));
    const std::string path = camera.filePath(name);
    script.write(path);
    return path;
}

std::string scriptControl(const std::string& path)
{
    return R"({"raw":{"script":")" + path + "\"}}";
}

// The SETUP requests the raw stream got, one line each.
std::vector<std::string> rawSetups(const FakeStreamingCamera& camera)
{
    std::vector<std::string> setups;
    const std::string records = camera.rtspRecords();
    size_t at = 0;
    while ((at = records.find("{\"method\": \"SETUP\"", at)) != std::string::npos) {
        const size_t end = records.find('\n', at);
        setups.push_back(records.substr(at, end - at));
        at = end;
    }
    return setups;
}

bool startsAsJpeg(const std::string& path)
{
    const std::string bytes = testsupport::readFileBytes(path);
    return bytes.size() > 2 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8;
}

// The codec names of a media file's streams, and whether its first video packet is a key frame.
std::vector<std::string> streamCodecs(const std::string& path, bool* firstVideoIsKey = nullptr)
{
    std::vector<std::string> codecs;
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0)
        return codecs;
    if (avformat_find_stream_info(context, nullptr) >= 0) {
        for (unsigned i = 0; i < context->nb_streams; ++i)
            codecs.push_back(avcodec_get_name(context->streams[i]->codecpar->codec_id));
        AVPacket* packet = av_packet_alloc();
        while (firstVideoIsKey != nullptr && av_read_frame(context, packet) >= 0) {
            const bool isVideo = context->streams[packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
            if (isVideo)
                *firstVideoIsKey = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            av_packet_unref(packet);
            if (isVideo)
                break;
        }
        av_packet_free(&packet);
    }
    avformat_close_input(&context);
    return codecs;
}

// A state callback that tries to close and open the session it is called from.
std::atomic<deviceManager*> g_reentrantSession{nullptr};
std::atomic<int> g_closeFromCallback{0};
std::atomic<int> g_openFromCallback{0};

int closeFromStateCallback(int code)
{
    if (code == 4) {
        g_closeFromCallback = g_reentrantSession.load()->close();
        g_openFromCallback = g_reentrantSession.load()->openVisualOnly("127.0.0.1", nullptr, nullptr, nullptr, nullptr);
    }
    return SessionEvents::onState(code);
}

// A state callback that holds the thread reporting the code given to holdCode once, until letGo.
std::atomic<int> g_codeToHold{0};
std::mutex g_holdMutex;
std::condition_variable g_holdCondition;
bool g_isHeld = false;
bool g_isLetGo = false;

void holdUntilLetGo()
{
    std::unique_lock<std::mutex> lock(g_holdMutex);
    g_isHeld = true;
    g_holdCondition.notify_all();
    g_holdCondition.wait_for(lock, kEventWait, [] { return g_isLetGo; });
}

int holdingStateCallback(int code)
{
    int expected = code;
    if (code != 0 && g_codeToHold.compare_exchange_strong(expected, 0))
        holdUntilLetGo();
    return SessionEvents::onState(code);
}

// A planar picture callback that holds the decode thread once after holdNextPicture, until letGo.
std::atomic<bool> g_isPictureHoldArmed{false};

int holdingYuvCallback(const LiveVideoStreamYUVCallBack* picture)
{
    if (g_isPictureHoldArmed.exchange(false))
        holdUntilLetGo();
    return SessionEvents::onYuv(picture);
}

void holdCode(int code)
{
    std::lock_guard<std::mutex> lock(g_holdMutex);
    g_isHeld = false;
    g_isLetGo = false;
    g_codeToHold = code;
}

void holdNextPicture()
{
    std::lock_guard<std::mutex> lock(g_holdMutex);
    g_isHeld = false;
    g_isLetGo = false;
    g_isPictureHoldArmed = true;
}

bool waitUntilHeld()
{
    std::unique_lock<std::mutex> lock(g_holdMutex);
    return g_holdCondition.wait_for(lock, kEventWait, [] { return g_isHeld; });
}

void letGo()
{
    {
        std::lock_guard<std::mutex> lock(g_holdMutex);
        g_isLetGo = true;
    }
    g_holdCondition.notify_all();
}

class SessionPeerTest : public testing::Test {
protected:
    void SetUp() override { SessionEvents::instance().clear(); }
    void TearDown() override
    {
        m_session.reset();
        SessionEvents::instance().clear();
    }

    // An HTTP camera of model streaming its ramp; false when it did not start.
    std::unique_ptr<FakeStreamingCamera> httpCamera(const std::string& model, FakeStreamingCamera::Options options = {})
    {
        options.protocol = FakeStreamingCamera::Protocol::Http;
        if (options.commandScenario.empty())
            options.commandScenario = httpScenario(model);
        auto camera = std::make_unique<FakeStreamingCamera>(options);
        return camera;
    }

    // An older camera of legacyModel() streaming its ramp at gear 1 (gears 1 and 2 calibrated).
    std::unique_ptr<FakeStreamingCamera> legacyCamera(FakeStreamingCamera::Options options = {})
    {
        options.protocol = FakeStreamingCamera::Protocol::Legacy;
        options.commandScenario =
            R"({"camera":{"fix_params":)" + test::legacyFixParams(legacyModel(), kLegacyWidth, kLegacyHeight, 2) + "}}";
        return std::make_unique<FakeStreamingCamera>(options);
    }

    // A started HTTP camera of model streaming its ramp.
    std::unique_ptr<FakeStreamingCamera> streamingHttpCamera(const std::string& model,
                                                             FakeStreamingCamera::Options options = {})
    {
        auto camera = httpCamera(model, options);
        if (camera->isReady())
            camera->controlStreams(scriptControl(writeHttpScript(*camera, model, "ramp.cxrs", 92)));
        return camera;
    }

    // The next recording after one a test disturbed starts clean: without the write check, it
    // records and stops whole.
    void expectTheNextRecordingWhole(const testsupport::TempDir& folder)
    {
        m_session->setRawWriteCheck({});
        ASSERT_EQ(m_session->scopeStart(folder.filePath("y").c_str(), nullptr, 2), LiveRecordStarted);
        const int again = events().measureRecords();
        ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= again + 2; }, kEventWait));
        EXPECT_EQ(m_session->scopeStop(), LiveRecordStarted);
    }

    int openDual(const std::string& address)
    {
        return m_session->openDual(address.c_str(), SessionEvents::onState, SessionEvents::onYuv, SessionEvents::onRgb,
                                   SessionEvents::onAudio, SessionEvents::onMeasure, nullptr);
    }

    // A dual session on an older camera whose raw frames, after the first ones, are all rejected
    // (a gear it has no calibration for): a snapshot then waits after its JPEG, and a recording of
    // both streams for its first raw frame. Frames are processed in order, so once one was rejected
    // no good one follows.
    void openDualWithRejectedRawFrames(FakeStreamingCamera& camera, YuvFrameCallback yuv)
    {
        ASSERT_TRUE(camera.controlStreams(scriptControl(writeLegacyScript(camera, "gear1.cxrs", 1))));
        ASSERT_EQ(m_session->openDual(camera.address().c_str(), SessionEvents::onState, yuv, SessionEvents::onRgb,
                                      SessionEvents::onAudio, SessionEvents::onMeasure, nullptr),
                  LiveResultOk);
        ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= 1 && events().videoFrames() >= 1; },
                                     kEventWait));
        const auto rejections = [&] {
            const std::vector<std::string> lines = m_debug.lines();
            return std::count(lines.begin(), lines.end(), "无法获取温度曲线...");
        };
        const auto before = rejections();
        ASSERT_TRUE(camera.controlStreams(scriptControl(writeLegacyScript(camera, "gear9.cxrs", 9))));
        ASSERT_TRUE(events().waitFor([&] { return rejections() > before; }, kEventWait));
    }

    SessionEvents& events() { return SessionEvents::instance(); }
    bool waitForCodes(std::initializer_list<int> codes, std::chrono::milliseconds timeout = kEventWait)
    {
        return events().waitFor(
            [&] {
                for (const int code : codes) {
                    if (!events().hasCode(code))
                        return false;
                }
                return true;
            },
            timeout);
    }

    test::DebugLines m_debug;
    std::unique_ptr<deviceManager> m_session = std::make_unique<deviceManager>(testTimings());
};

TEST_F(SessionPeerTest, ADualOpenOfAnHttpCameraDeliversPicturesRecordsAndTemperatures)
{
    m_session = std::make_unique<deviceManager>(closingTimings());
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    FakeStreamingCamera::Options options;
    options.commandScenario = httpScenario(model);
    auto camera = httpCamera(model, options);
    ASSERT_TRUE(camera->isReady());
    ASSERT_TRUE(
        camera->controlStreams(R"({"raw":{"script":")" + writeHttpScript(*camera, model, "ramp.cxrs", 92) + "\"}}"));

    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    EXPECT_EQ(openDual(camera->address()), LiveResultFailed) << "one camera at a time";
    ASSERT_TRUE(waitForCodes({1, 4, 7, 10})) << testing::PrintToString(events().codes());
    ASSERT_TRUE(
        events().waitFor([&] { return events().rgbFrames() >= 3 && events().measureRecords() >= 2; }, kEventWait));
    EXPECT_EQ(events().rgbWidth(), 640);
    EXPECT_EQ(events().rgbHeight(), 512);
    EXPECT_EQ(events().lastRgbFault(), "");
    EXPECT_STREQ(m_session->cameraType(), model.c_str());
    EXPECT_TRUE(m_session->supportsNewProtocol());

    std::vector<int16_t> y16;
    const MeasureStreamCallBack record = events().lastRecord(&y16);
    EXPECT_EQ(record.width, kRawWidth);
    EXPECT_EQ(record.height, kRawHeight);
    EXPECT_EQ(record.emissivityHundredths, 92);
    EXPECT_EQ(record.lensKey, -1);
    EXPECT_EQ(y16, CameraFrameBuilder::rampImage(kRawWidth, kRawHeight, 200));

    // The same frame measured by a device of the test's own.
    CameraDevice reference(camera->address(), nullptr, model);
    ASSERT_TRUE(reference.prepareParameters());
    CameraFrameBuilder builder;
    builder.setRangeAndGear(0, 0).set(CameraFrameBuilder::Emissivity, 92);
    std::vector<uint8_t> frame =
        builder.http(kRawWidth, kRawHeight, CameraFrameBuilder::rampImage(kRawWidth, kRawHeight, 200));
    RawFrameLayout layout;
    ASSERT_TRUE(reference.parseFrame(frame.data(), frame.size(), layout));
    EXPECT_FLOAT_EQ(m_session->pointTemperature(17, 33, -1.0f, -1.0f, -1, -1000.0f),
                    reference.pointTemperature(17, 33, -1.0f, -1.0f, -1, -1000.0f));
    EXPECT_NE(m_session->pointTemperature(17, 33, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);

    EXPECT_TRUE(m_session->setFocus(2));
    EXPECT_NE(camera->commandRecords().find("focus_action=2"), std::string::npos);

    int closed = 0;
    EXPECT_TRUE(closesWithinBound(*m_session, closed));
    EXPECT_EQ(closed, LiveResultOk);
    EXPECT_EQ(m_session->close(), LiveResultFailed);
    for (const int code : {3, 6, 9, 12})
        EXPECT_TRUE(events().hasCode(code)) << code << " " << testing::PrintToString(events().codes());
    EXPECT_EQ(m_session->cameraType(), nullptr);
}

TEST_F(SessionPeerTest, ADualOpenOfAnOlderCameraTakesItsModelFromTheCamera)
{
    auto camera = legacyCamera();
    ASSERT_TRUE(camera->isReady());
    ASSERT_TRUE(camera->controlStreams(scriptControl(writeLegacyScript(*camera, "gear1.cxrs", 1))));
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    ASSERT_TRUE(waitForCodes({1, 4, 7, 10})) << testing::PrintToString(events().codes());
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= 2; }, kEventWait));
    EXPECT_STREQ(m_session->cameraType(), legacyModel().c_str());
    EXPECT_FALSE(m_session->supportsNewProtocol());
    std::vector<int16_t> y16;
    const MeasureStreamCallBack record = events().lastRecord(&y16);
    EXPECT_EQ(record.width, kLegacyWidth);
    EXPECT_EQ(record.height, kLegacyHeight);
    EXPECT_GE(record.lensKey, 0);
    EXPECT_EQ(y16, CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight, 300));
    EXPECT_TRUE(m_session->setShutter(1));
    EXPECT_NE(camera->commandRecords().find("set_shutter=1"), std::string::npos);
    const std::vector<std::string> setups = rawSetups(*camera);
    ASSERT_FALSE(setups.empty());
    EXPECT_NE(setups[0].find("\"/ir/"), std::string::npos) << setups[0];
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

TEST_F(SessionPeerTest, TheRawAddressAndTransportFollowTheModel)
{
    std::string plainHttp;
    for (const char* model : catalogue::models(ModelList::LiveHttp)) {
        if (!catalogue::contains(ModelList::LiveSequenced, model) &&
            !catalogue::contains(ModelList::LivePartner, model))
            plainHttp = model;
    }
    const struct {
        std::string model;
        bool isUdp;
    } cases[] = {
        {plainHttp, true},                                     // the first channel asks for UDP
        {catalogue::models(ModelList::LivePartner)[0], false}, // its address is fixed, nothing more is asked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        SessionEvents::instance().clear();
        FakeStreamingCamera::Options options;
        options.commandScenario = httpScenario(c.model, 1);
        auto camera = streamingHttpCamera(c.model, options);
        ASSERT_TRUE(camera->isReady());
        ASSERT_EQ(openDual(camera->address()), LiveResultOk);
        ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= 1; }, kEventWait));
        const std::vector<std::string> setups = rawSetups(*camera);
        ASSERT_FALSE(setups.empty());
        EXPECT_NE(setups[0].find("\"/streamid=3/"), std::string::npos) << setups[0];
        EXPECT_EQ(setups[0].find("RTP/AVP/TCP") == std::string::npos, c.isUdp) << setups[0];
        EXPECT_EQ(m_session->close(), LiveResultOk);
    }
}

TEST_F(SessionPeerTest, ARefusedRawStreamClosesTheDualSession)
{
    FakeStreamingCamera::Options options;
    options.rawMode = "refuse";
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = streamingHttpCamera(model, options);
    ASSERT_TRUE(camera->isReady());
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    ASSERT_TRUE(events().waitForCode(8, kEventWait)) << testing::PrintToString(events().codes());
    // The visual path ends with the session's own close.
    ASSERT_TRUE(waitForCodes({3, 6})) << testing::PrintToString(events().codes());
    EXPECT_FALSE(events().hasCode(7));
    EXPECT_EQ(m_session->close(), LiveResultFailed) << "the session closed itself";
    EXPECT_EQ(openDual(camera->address()), LiveResultOk) << "and can open again";
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

TEST_F(SessionPeerTest, VisualStallsRestartTheStreamAndALongOneEndsTheSession)
{
    // The watchdog's ticks and the restarted stream's start time-out run on a clock the test steps:
    // a stream the scheduler starves for a moment is never taken for a stalled one, and every tick
    // below is one the test gave, after the camera went quiet. FFmpeg's own time-out of a restarted
    // session stays on the real clock, many times the ticks' time.
    testsupport::SteppedClock clock;
    StreamTimings timings = testTimings();
    timings.visualStartTimeout = 20s;
    timings.visualClock = &clock;
    m_session = std::make_unique<deviceManager>(timings);
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = streamingHttpCamera(model);
    ASSERT_TRUE(camera->isReady());
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    ASSERT_TRUE(waitForCodes({1, 4, 7, 10}));
    ASSERT_TRUE(events().waitFor([&] { return events().videoFrames() >= 5; }, kEventWait));

    // The watchdog started with the first payload and waits for its first tick. A tick: the clock
    // moves on, and the watchdog has looked once it waits for the next one (or has ended the stream).
    SteadyClock::Duration nextTick = timings.watchdogTick;
    ASSERT_TRUE(clock.waitForPause(nextTick, kEventWait));
    const auto linesOf = [&](const std::string& text) {
        const std::vector<std::string> lines = m_debug.lines();
        return std::count(lines.begin(), lines.end(), text);
    };
    // A restart's session opens in real time: ticks wait for it, as the watchdog's real ticks would.
    const auto tick = [&] {
        if (!events().waitFor(
                [&] { return linesOf("Y8 reconnected\n") == linesOf("Y8 reconnect\n") || events().hasCode(3); },
                kEventWait))
            return false;
        clock.advance(timings.watchdogTick);
        nextTick += timings.watchdogTick;
        return events().waitFor(
            [&] {
                const std::vector<SteadyClock::Duration> paused = clock.pausedDeadlines();
                return events().hasCode(3) || std::find(paused.begin(), paused.end(), nextTick) != paused.end();
            },
            kEventWait);
    };

    // A stall: a tick without a new unit restarts the RTSP session (units still on their way may
    // make the first tick after the camera went quiet a busy one). Pictures come again once the
    // camera sends, and the restarted stream waits for its first one without a tick counting.
    ASSERT_TRUE(camera->controlStreams(R"({"video":{"stall_ms":600000}})"));
    constexpr int kMostBusyTicks = 100;
    for (int ticks = 0; linesOf("Y8 reconnect\n") == 0; ++ticks) {
        ASSERT_LT(ticks, kMostBusyTicks) << "no restart";
        ASSERT_TRUE(tick());
    }
    ASSERT_TRUE(camera->controlStreams(R"({"video":{"stall_ms":1}})"));
    const int framesAfterRestart = events().videoFrames();
    ASSERT_TRUE(events().waitFor([&] { return events().videoFrames() >= framesAfterRestart + 5; }, kEventWait))
        << "pictures come again after the restart";
    EXPECT_FALSE(events().hasCode(3));
    EXPECT_EQ(linesOf("Y8 reconnect\n"), 1);

    // A long one: a tick without a unit and two restarts without a first picture within the start
    // time-out (or a restart the quiet camera refuses) end the stream, and the session closes itself.
    ASSERT_TRUE(camera->controlStreams(R"({"video":{"stall_ms":600000}})"));
    const int mostTicks = 2 * int(timings.visualStartTimeout / timings.watchdogTick) + kMostBusyTicks;
    for (int ticks = 0; !events().hasCode(3); ++ticks) {
        ASSERT_LT(ticks, mostTicks) << "the stream did not end";
        ASSERT_TRUE(tick());
    }
    ASSERT_TRUE(waitForCodes({3, 6, 9, 12}, 2 * kEventWait)) << testing::PrintToString(events().codes());
    EXPECT_EQ(m_session->close(), LiveResultFailed);
}

TEST_F(SessionPeerTest, AnEndOfStreamEndsTheVisualPath)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = streamingHttpCamera(model);
    ASSERT_TRUE(camera->isReady());
    ASSERT_EQ(m_session->openVisualOnly(camera->address().c_str(), SessionEvents::onState, SessionEvents::onYuv,
                                        SessionEvents::onRgb, SessionEvents::onAudio),
              1);
    ASSERT_TRUE(events().waitFor([&] { return events().videoFrames() >= 3; }, kEventWait));
    ASSERT_TRUE(camera->controlStreams(R"({"video":{"end":true}})"));
    ASSERT_TRUE(waitForCodes({3, 6})) << testing::PrintToString(events().codes());
    EXPECT_FALSE(events().hasCode(2));
    EXPECT_EQ(m_session->close(), LiveResultFailed);
}

TEST_F(SessionPeerTest, SilentStreamsFailToStartAndCloseQuickly)
{
    FakeStreamingCamera::Options options;
    options.videoMode = "silent";
    options.rawMode = "silent";
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = httpCamera(model, options);
    ASSERT_TRUE(camera->isReady());

    // The camera is silent on purpose, so nothing healthy races the shipped start time-out.
    m_session = std::make_unique<deviceManager>(StreamTimings{});
    ASSERT_EQ(m_session->openVisualOnly(camera->address().c_str(), SessionEvents::onState, nullptr, nullptr, nullptr),
              1);
    ASSERT_TRUE(events().waitForCode(2, kEventWait)) << testing::PrintToString(events().codes());
    EXPECT_FALSE(events().hasCode(1));
    EXPECT_EQ(m_session->close(), LiveResultFailed);

    // Streams that never start: the close stops the opens that wait for them.
    m_session = std::make_unique<deviceManager>(closingTimings());
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    int closed = 0;
    EXPECT_TRUE(closesWithinBound(*m_session, closed));
    EXPECT_EQ(closed, LiveResultOk);
}

TEST_F(SessionPeerTest, ARawOnlyOpenDeliversRecords)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    FakeStreamingCamera::Options options;
    options.hasVideo = false;
    auto camera = streamingHttpCamera(model, options);
    ASSERT_TRUE(camera->isReady());
    ASSERT_EQ(
        m_session->openRawOnly(camera->address().c_str(), SessionEvents::onState, SessionEvents::onMeasure, nullptr),
        1);
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= 2; }, kEventWait));
    EXPECT_EQ(events().lastRecord().emissivityHundredths, 92);
    EXPECT_NE(m_session->pointTemperature(1, 1, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);
    EXPECT_EQ(m_session->slap("x.jpg", nullptr), LiveSnapshotNoVisualStream) << "no visual stream";
    EXPECT_EQ(m_session->scopeStart("x", nullptr, 1), LiveRecordStreamNotRunning);
    EXPECT_EQ(m_session->close(), LiveResultOk);
    EXPECT_TRUE(events().hasCode(12));
}

TEST_F(SessionPeerTest, AnOpenWhileTheFailedRawStreamIsEndingKeepsItsOwnDevice)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    FakeStreamingCamera::Options options;
    options.hasVideo = false;
    auto camera = streamingHttpCamera(model, options);
    ASSERT_TRUE(camera->isReady());
    const auto open = [&] {
        return m_session->openRawOnly(camera->address().c_str(), holdingStateCallback, SessionEvents::onMeasure,
                                      nullptr);
    };
    ASSERT_EQ(open(), 1);
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= 2; }, kEventWait));

    // The raw stream fails; its ending is held while the processing thread reports its end.
    holdCode(12);
    ASSERT_TRUE(camera->controlStreams(R"({"raw":{"mode":"refuse","drop":true}})"));
    ASSERT_TRUE(waitUntilHeld());
    ASSERT_TRUE(camera->controlStreams(R"({"raw":{"mode":"serve"}})"));
    const int recordsBefore = events().measureRecords();
    const int opened = open();
    letGo();
    ASSERT_EQ(opened, 1);
    ASSERT_TRUE(events().waitForCode(8, kEventWait));
    // The ended stream's teardown leaves the new session's camera in place.
    EXPECT_NE(m_session->cameraType(), nullptr);
    EXPECT_TRUE(events().waitFor([&] { return events().measureRecords() >= recordsBefore + 2; }, kEventWait));
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

TEST_F(SessionPeerTest, AnOpenIsRefusedUntilTheEndedVisualStreamHasLetGoOfThePictureBuffers)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = streamingHttpCamera(model);
    ASSERT_TRUE(camera->isReady());
    const auto open = [&] {
        return m_session->openVisualOnly(camera->address().c_str(), holdingStateCallback, SessionEvents::onYuv,
                                         SessionEvents::onRgb, nullptr);
    };
    ASSERT_EQ(open(), 1);
    ASSERT_TRUE(events().waitFor([&] { return events().videoFrames() >= 3; }, kEventWait));

    // The stream ends; its receive thread is held while the decode thread reports its end.
    holdCode(6);
    ASSERT_TRUE(camera->controlStreams(R"({"video":{"end":true}})"));
    ASSERT_TRUE(waitUntilHeld());
    const int openedWhileEnding = open();
    letGo();
    EXPECT_EQ(openedWhileEnding, -1) << "the ending stream still owns the picture buffers";
    ASSERT_TRUE(events().waitForCode(3, kEventWait));
    EXPECT_EQ(open(), 1) << "once it has ended";
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

TEST_F(SessionPeerTest, SnapshotsOfAVisualSessionAreJpegFilesWithTheCallersExif)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = httpCamera(model);
    ASSERT_TRUE(camera->isReady());
    testsupport::TempDir folder;
    EXPECT_EQ(m_session->slap(folder.filePath("early.jpg").c_str(), SessionEvents::onSnapshot),
              LiveSnapshotNoVisualStream);
    ASSERT_EQ(m_session->openVisualOnly(camera->address().c_str(), SessionEvents::onState, holdingYuvCallback, nullptr,
                                        nullptr),
              1);
    ASSERT_TRUE(events().waitFor([&] { return events().videoFrames() >= 2; }, kEventWait));
    for (const char* refused : {"x.jpeg", "x", "a.jpg/x", "a.jpg\\x", ".jpg.png"})
        EXPECT_EQ(m_session->slap(folder.filePath(refused).c_str(), SessionEvents::onSnapshot), LiveSnapshotNotJpeg)
            << refused;
    EXPECT_EQ(m_session->scopeStart(folder.filePath("raw").c_str(), nullptr, 2), LiveRecordStreamNotRunning);
    EXPECT_EQ(m_session->scopeStart(folder.filePath("raw").c_str(), nullptr, 7), LiveRecordUnknownType);
    EXPECT_EQ(m_session->scopeStart("", nullptr, 1), LiveRecordNoStream);

    // The decode thread is held in a picture callback, before it looks for a snapshot to take: the
    // first request is still pending when the second comes, however late the scheduler runs this.
    const std::string path = folder.filePath("A.JPG");
    holdNextPicture();
    ASSERT_TRUE(waitUntilHeld());
    const int queued = m_session->slap(path.c_str(), SessionEvents::onSnapshot);
    const int pending = m_session->slap(path.c_str(), SessionEvents::onSnapshot);
    letGo();
    ASSERT_EQ(queued, LiveSnapshotQueued);
    EXPECT_EQ(pending, LiveSnapshotPending) << "one at a time";
    ASSERT_TRUE(events().waitFor([&] { return events().snapshotCodes().size() >= 2; }, kEventWait));
    EXPECT_EQ(events().snapshotCodes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(openFile(path.c_str()), 1) << "a plain JPEG with the caller's EXIF";
    FileExifInfo exif{};
    EXPECT_EQ(getFileExifInfo(&exif), 1);
    closeFile();

    SessionEvents::instance().clear();
    const std::string plain = folder.filePath("b.jpg");
    ASSERT_EQ(m_session->slap(plain.c_str(), SessionEvents::onSnapshotWithoutExif), LiveSnapshotQueued);
    ASSERT_TRUE(events().waitFor([&] { return events().snapshotCodes().size() >= 2; }, kEventWait));
    EXPECT_EQ(events().snapshotCodes(), (std::vector<int>{1, -1}));
    EXPECT_TRUE(startsAsJpeg(plain));
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

TEST_F(SessionPeerTest, DualSnapshotsAreRadiometricWithTheFramesValuesAndTheCamerasPosition)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = httpCamera(model);
    ASSERT_TRUE(camera->isReady());
    testsupport::TempDir folder;
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    ASSERT_TRUE(waitForCodes({4, 7}));
    ASSERT_TRUE(events().waitFor([&] { return events().videoFrames() >= 2; }, kEventWait));
    // No raw frame has come yet: nothing radiometric can be written.
    EXPECT_EQ(m_session->slap(folder.filePath("x.jpg").c_str(), SessionEvents::onSnapshot), LiveSnapshotNotReady);
    EXPECT_EQ(m_session->scopeStart(folder.filePath("x").c_str(), nullptr, 3), LiveRecordNotReady);

    ASSERT_TRUE(camera->controlStreams(scriptControl(writeHttpScript(*camera, model, "ramp.cxrs", 92))));
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= 1; }, kEventWait));
    const std::string path = folder.filePath("dual.jpg");
    ASSERT_EQ(m_session->slap(path.c_str(), SessionEvents::onSnapshot), LiveSnapshotQueued);
    ASSERT_TRUE(events().waitFor([&] { return events().snapshotCodes().size() >= 2; }, kEventWait));
    EXPECT_EQ(events().snapshotCodes(), (std::vector<int>{2, 4}));
    ASSERT_EQ(openFile(path.c_str()), 2);
    int count = 0;
    const int16_t* y16 = getFileY16Info(&count);
    ASSERT_EQ(count, kRawWidth * kRawHeight);
    EXPECT_EQ(std::vector<int16_t>(y16, y16 + count), CameraFrameBuilder::rampImage(kRawWidth, kRawHeight, 200));
    getFileCurveInfo(&count);
    EXPECT_EQ(count, 8192);
    FileExifInfo exif{};
    ASSERT_EQ(getFileExifInfo(&exif), 1);
    EXPECT_NEAR(exif.altitude, 519.0, 1e-3) << "the camera's position";
    closeFile();

    // Without an EXIF record the raw side refuses and the file stays a plain JPEG.
    SessionEvents::instance().clear();
    const std::string noExif = folder.filePath("noexif.jpg");
    ASSERT_EQ(m_session->slap(noExif.c_str(), SessionEvents::onSnapshotWithoutExif), LiveSnapshotQueued);
    ASSERT_TRUE(events().waitFor([&] { return events().snapshotCodes().size() >= 2; }, kEventWait));
    EXPECT_EQ(events().snapshotCodes(), (std::vector<int>{2, -2}));
    EXPECT_TRUE(startsAsJpeg(noExif));

    // Without a callback the snapshot stays a plain JPEG.
    const std::string plain = folder.filePath("plain.jpg");
    ASSERT_EQ(m_session->slap(plain.c_str(), nullptr), LiveSnapshotQueued);
    ASSERT_TRUE(events().waitFor(
        [&] { return m_session->slap(folder.filePath("next.jpg").c_str(), SessionEvents::onSnapshot) != -2; },
        kEventWait));
    EXPECT_TRUE(startsAsJpeg(plain));
    EXPECT_NE(openFile(plain.c_str()), 2);
    closeFile();
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

TEST_F(SessionPeerTest, RecordingBothStreamsWritesAnMp4AndARawRecordWithCurvesAtGearChanges)
{
    FakeStreamingCamera::Options options;
    options.hasAudio = true;
    auto camera = legacyCamera(options);
    ASSERT_TRUE(camera->isReady());
    ASSERT_TRUE(camera->controlStreams(scriptControl(writeLegacyScript(*camera, "gear1.cxrs", 1))));
    testsupport::TempDir folder;
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    ASSERT_TRUE(events().waitFor(
        [&] { return events().measureRecords() >= 1 && events().videoFrames() >= 2 && events().audioFrames() >= 1; },
        kEventWait));
    EXPECT_EQ(m_session->scopeStart(folder.filePath("x").c_str(), nullptr, 7), LiveRecordUnknownType);
    EXPECT_EQ(m_session->scopeStart(folder.filePath("missing/x").c_str(), nullptr, 3), LiveRecordFileFailed);
    const std::string path = folder.filePath("x");
    ASSERT_EQ(m_session->scopeStart(path.c_str(), nullptr, 3), LiveRecordStarted);
    EXPECT_EQ(m_session->scopeStart(path.c_str(), nullptr, 3), LiveRecordAlreadyRecording);
    const int before = events().measureRecords();
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= before + 4; }, kEventWait));
    ASSERT_TRUE(camera->controlStreams(scriptControl(writeLegacyScript(*camera, "gear2.cxrs", 2))));
    const int atChange = events().measureRecords();
    // Long enough for the visual stream's next key frame (one a second).
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= atChange + 15; }, kEventWait));
    // A close while recording finishes both files.
    EXPECT_EQ(m_session->close(), LiveResultOk);

    bool firstVideoIsKey = false;
    EXPECT_EQ(streamCodecs(path + ".mp4", &firstVideoIsKey), (std::vector<std::string>{"h264", "aac"}));
    EXPECT_TRUE(firstVideoIsKey);

    // Curves in the first frame and in the first one of the new gear.
    const std::vector<test::RawFrameRecord> frames =
        test::rawFrameRecords(testsupport::readFileBytes(path + ".irov"), DeviceHeaderBlock::kBytes);
    ASSERT_GE(frames.size(), 8u);
    std::vector<int> framesWithCurve;
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        if (frames[frame].has(0xFFE3))
            framesWithCurve.push_back(static_cast<int>(frame));
    }
    ASSERT_EQ(framesWithCurve.size(), 2u) << testing::PrintToString(framesWithCurve);
    ASSERT_EQ(openRecord((path + ".irov").c_str()), 1) << "the measurement file library replays it";
    RecordHeaderInfo header{};
    ASSERT_EQ(getRecordHeaderInfo(&header), 1);
    EXPECT_EQ(header.frameCount, static_cast<int>(frames.size()));
    int count = 0;
    const int16_t* y16 = getRecordCurrFrameY16Data(&count);
    ASSERT_EQ(count, kLegacyWidth * kLegacyHeight);
    EXPECT_EQ(std::vector<int16_t>(y16, y16 + count), CameraFrameBuilder::rampImage(kLegacyWidth, kLegacyHeight, 300));
    closeRecord();
    EXPECT_EQ(framesWithCurve[0], 0);
}

TEST_F(SessionPeerTest, ARawStreamFailingUnderAPendingSnapshotEndsIt)
{
    auto camera = legacyCamera();
    ASSERT_TRUE(camera->isReady());
    testsupport::TempDir folder;
    ASSERT_NO_FATAL_FAILURE(openDualWithRejectedRawFrames(*camera, SessionEvents::onYuv));
    const int records = events().measureRecords();
    ASSERT_EQ(m_session->slap(folder.filePath("x.jpg").c_str(), SessionEvents::onSnapshot), LiveSnapshotQueued);
    ASSERT_TRUE(
        events().waitFor([&] { return testsupport::readFileBytes(folder.filePath("x.jpg")).size() > 0; }, kEventWait));
    // The raw stream breaks and cannot come back.
    ASSERT_TRUE(camera->controlStreams(R"({"raw":{"mode":"refuse","drop":true}})"));
    ASSERT_TRUE(events().waitForCode(8, kEventWait)) << testing::PrintToString(events().codes());
    EXPECT_EQ(events().snapshotCodes(), (std::vector<int>{-2}));
    EXPECT_EQ(events().measureRecords(), records);
    ASSERT_TRUE(waitForCodes({3, 6})) << "the session closes itself";
    EXPECT_EQ(m_session->close(), LiveResultFailed);
}

TEST_F(SessionPeerTest, ASessionEndingUnderAPendingDualSnapshotEndsItAsFailed)
{
    struct Case {
        const char* name;
        bool isSelfClose; // the visual stream ends and the session closes itself; else the caller closes
    };
    for (const Case& c : {Case{"close", false}, Case{"self-close", true}}) {
        SCOPED_TRACE(c.name);
        SessionEvents::instance().clear();
        auto camera = legacyCamera();
        ASSERT_TRUE(camera->isReady());
        testsupport::TempDir folder;
        ASSERT_NO_FATAL_FAILURE(openDualWithRejectedRawFrames(*camera, SessionEvents::onYuv));
        const std::string path = folder.filePath("x.jpg");
        ASSERT_EQ(m_session->slap(path.c_str(), SessionEvents::onSnapshot), LiveSnapshotQueued);
        ASSERT_TRUE(events().waitFor([&] { return testsupport::readFileBytes(path).size() > 0; }, kEventWait));
        if (c.isSelfClose) {
            ASSERT_TRUE(camera->controlStreams(R"({"video":{"end":true}})"));
            ASSERT_TRUE(waitForCodes({3, 6, 9, 12})) << testing::PrintToString(events().codes());
            // Waits for the self-close to finish.
            EXPECT_EQ(m_session->close(), LiveResultFailed);
        } else {
            EXPECT_EQ(m_session->close(), LiveResultOk);
        }
        EXPECT_EQ(events().snapshotCodes(), (std::vector<int>{-2}));
        EXPECT_TRUE(startsAsJpeg(path)) << "the plain JPEG stays";
    }
}

TEST_F(SessionPeerTest, ARawRecordThatCannotBeWrittenEndsWithItsWholeFramesAndStopSaysSo)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = streamingHttpCamera(model);
    ASSERT_TRUE(camera->isReady());
    testsupport::TempDir folder;
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= 1; }, kEventWait));
    // The disk fills during the third frame.
    const uint64_t frameBytes = 6 + 548 + 6 + 232 + 6 + 2 * kRawWidth * kRawHeight + 4;
    const uint64_t limit = 4 + 1480 + 2 * frameBytes + 8192 * 2 + 6 + frameBytes / 2;
    m_session->setRawWriteCheck([limit](uint64_t offset, size_t length) { return offset + length <= limit; });
    const std::string path = folder.filePath("x");
    ASSERT_EQ(m_session->scopeStart(path.c_str(), nullptr, 2), LiveRecordStarted);
    const int before = events().measureRecords();
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= before + 5; }, kEventWait));
    EXPECT_EQ(m_session->scopeStop(), LiveRecordFileFailed);
    EXPECT_EQ(m_session->scopeStop(), LiveRecordNoStream);
    const std::vector<test::RawFrameRecord> frames =
        test::rawFrameRecords(testsupport::readFileBytes(path + ".irov"), 1480);
    EXPECT_EQ(frames.size(), 2u);
    ASSERT_EQ(openRecord((path + ".irov").c_str()), 1);
    RecordHeaderInfo header{};
    ASSERT_EQ(getRecordHeaderInfo(&header), 1);
    EXPECT_EQ(header.frameCount, 2);
    closeRecord();
    ASSERT_NO_FATAL_FAILURE(expectTheNextRecordingWhole(folder));
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

// A raw record whose disk stops answering: the records go on reaching the caller, a stop returns at
// once and leaves its wait to the caller, and an abandon leaves the file as it is: its wait ends and
// no write begins after it, also once the disk answers again.
TEST_F(SessionPeerTest, ARecordingWhoseDiskStopsAnsweringHoldsNeitherTheStreamsNorTheStop)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = streamingHttpCamera(model);
    ASSERT_TRUE(camera->isReady());
    testsupport::TempDir folder;
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= 1; }, kEventWait));
    struct Disk {
        std::mutex mutex;
        std::condition_variable changed;
        bool answers = true;
        int frameWrites = 0; // begun
        int held = 0;
    };
    auto disk = std::make_shared<Disk>();
    const uint64_t frameStart = 4 + 1480;
    m_session->setRawWriteCheck([disk, frameStart](uint64_t offset, size_t) {
        std::unique_lock<std::mutex> lock(disk->mutex);
        if (offset < frameStart)
            return true;
        ++disk->frameWrites;
        ++disk->held;
        disk->changed.notify_all();
        disk->changed.wait(lock, [&] { return disk->answers; });
        --disk->held;
        disk->changed.notify_all();
        return true;
    });
    const auto waitForDisk = [&](const std::function<bool(const Disk&)>& condition) {
        std::unique_lock<std::mutex> lock(disk->mutex);
        return disk->changed.wait_for(lock, kEventWait, [&] { return condition(*disk); });
    };
    const std::string path = folder.filePath("x");
    ASSERT_EQ(m_session->scopeStart(path.c_str(), nullptr, 2), LiveRecordStarted);
    ASSERT_TRUE(waitForDisk([](const Disk& d) { return d.frameWrites >= 2 && d.held == 0; }));
    {
        std::lock_guard<std::mutex> lock(disk->mutex);
        disk->answers = false;
    }
    ASSERT_TRUE(waitForDisk([](const Disk& d) { return d.held == 1; })) << "a frame's write waits on the disk";
    const int recordsAtStall = events().measureRecords();
    EXPECT_TRUE(events().waitFor([&] { return events().measureRecords() >= recordsAtStall + 5; }, kEventWait))
        << "the records go on while the disk is silent";

    std::future<int> stopping = std::async(std::launch::async, [this] { return m_session->scopeStopQueued(); });
    ASSERT_EQ(stopping.wait_for(kEventWait), std::future_status::ready) << "the stop waits for no disk";
    EXPECT_EQ(stopping.get(), LiveRecordStarted);
    EXPECT_EQ(m_session->scopeStopQueued(), LiveRecordNoStream);
    EXPECT_EQ(m_session->scopeWaitFinished(50), 0) << "the file is not finished while its disk is silent";

    EXPECT_EQ(m_session->scopeAbandon(), 1);
    std::future<int> waiting = std::async(std::launch::async, [this] { return m_session->scopeWaitFinished(-1); });
    ASSERT_EQ(waiting.wait_for(kEventWait), std::future_status::ready) << "an abandon ends the wait";
    EXPECT_EQ(waiting.get(), LiveRecordFileFailed);
    int writesAtAbandon = 0;
    {
        std::lock_guard<std::mutex> lock(disk->mutex);
        writesAtAbandon = disk->frameWrites;
        disk->answers = true;
        disk->changed.notify_all();
    }
    ASSERT_TRUE(waitForDisk([](const Disk& d) { return d.held == 0; }));
    const int recordsAfter = events().measureRecords();
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= recordsAfter + 5; }, kEventWait));
    {
        std::lock_guard<std::mutex> lock(disk->mutex);
        EXPECT_EQ(disk->frameWrites, writesAtAbandon) << "no write begins after the abandon";
    }
    const std::string bytes = testsupport::readFileBytes(path + ".irov");
    EXPECT_EQ(readInt32At(bytes.data(), 4 + 16), 0) << "left as it was: no count written";
    EXPECT_LE(test::rawFrameRecords(bytes, 1480).size(), static_cast<size_t>(writesAtAbandon));

    ASSERT_NO_FATAL_FAILURE(expectTheNextRecordingWhole(folder));
    EXPECT_EQ(m_session->scopeWaitFinished(0), LiveRecordNoStream) << "nothing left to wait for";
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

// Told of a recording's end by itself: how often and why.
struct RecordingEnd {
    static void onEnded(int cause, void* context)
    {
        auto* end = static_cast<RecordingEnd*>(context);
        const std::lock_guard<std::mutex> lock(end->mutex);
        end->causes.push_back(cause);
        end->changed.notify_all();
    }
    std::vector<int> told()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return causes;
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> causes;
};

// A recording of both streams whose raw record's disk stops answering until more waits for it than
// the queue's limit: the recording ends there at once and says why, the next start waits for the
// caller's stop, and once the disk answers both files are whole: the raw record holds and counts
// every frame it took, and the MP4 file plays.
TEST_F(SessionPeerTest, ARecordingWhoseDiskFallsBehindEndsAtOnceAndKeepsEveryFrameItTook)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = streamingHttpCamera(model);
    ASSERT_TRUE(camera->isReady());
    testsupport::TempDir folder;
    ASSERT_EQ(openDual(camera->address()), LiveResultOk);
    ASSERT_TRUE(
        events().waitFor([&] { return events().measureRecords() >= 1 && events().videoFrames() >= 2; }, kEventWait));
    EXPECT_EQ(m_session->scopeSetQueueLimit((1 << 20) - 1), LiveResultFailed);
    ASSERT_EQ(m_session->scopeSetQueueLimit(1 << 20), LiveResultOk);
    test::HeldDisk disk;
    m_session->setRawWriteCheck(disk.check(4 + 1480));
    RecordingEnd end;
    const std::string path = folder.filePath("x");
    ASSERT_EQ(m_session->scopeStart(path.c_str(), nullptr, 3, RecordingEnd::onEnded, &end), LiveRecordStarted);
    {
        std::unique_lock<std::mutex> lock(end.mutex);
        ASSERT_TRUE(end.changed.wait_for(lock, kEventWait, [&] { return !end.causes.empty(); }));
    }
    EXPECT_EQ(end.told(), (std::vector<int>{LiveRecordEndDiskSilent}));
    EXPECT_EQ(m_session->scopeStart(folder.filePath("y").c_str(), nullptr, 3), LiveRecordAlreadyRecording)
        << "until the caller stops it";
    const int recordsAtEnd = events().measureRecords();
    ASSERT_TRUE(events().waitFor([&] { return events().measureRecords() >= recordsAtEnd + 2; }, kEventWait))
        << "the streams go on";
    EXPECT_EQ(m_session->scopeStopQueued(), LiveRecordStarted);
    EXPECT_EQ(m_session->scopeStopQueued(), LiveRecordNoStream);
    EXPECT_EQ(m_session->scopeWaitFinished(50), 0) << "the raw record waits for its disk";
    disk.answer();
    EXPECT_EQ(m_session->scopeWaitFinished(-1), LiveRecordFellBehind);
    EXPECT_EQ(end.told().size(), 1u) << "told once";

    const std::string bytes = testsupport::readFileBytes(path + ".irov");
    const std::vector<test::RawFrameRecord> frames = test::rawFrameRecords(bytes, 1480);
    EXPECT_EQ(frames.size(), static_cast<size_t>(disk.passed())) << "every frame taken is written";
    ASSERT_FALSE(frames.empty());
    EXPECT_GT(bytes.size() - (4 + 1480) + static_cast<size_t>(frames.back().length), size_t(1) << 20)
        << "the limit's worth: one frame more would have passed it";
    EXPECT_EQ(readInt32At(bytes.data(), 4 + 16), static_cast<int32_t>(frames.size()));
    ASSERT_EQ(openRecord((path + ".irov").c_str()), 1);
    RecordHeaderInfo header{};
    ASSERT_EQ(getRecordHeaderInfo(&header), 1);
    EXPECT_EQ(header.frameCount, static_cast<int>(frames.size()));
    closeRecord();
    bool firstVideoIsKey = false;
    EXPECT_EQ(streamCodecs(path + ".mp4", &firstVideoIsKey), (std::vector<std::string>{"h264"}));

    ASSERT_NO_FATAL_FAILURE(expectTheNextRecordingWhole(folder));
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

// Recording modes 2 (raw only) and 3 (both streams).
class RecordingModePeerTest : public SessionPeerTest, public testing::WithParamInterface<int> {};

TEST_P(RecordingModePeerTest, ARecordingWhoseRawStreamFailsBeforeItsFirstFrameStopsAsTooShort)
{
    const int mode = GetParam();
    auto camera = legacyCamera();
    ASSERT_TRUE(camera->isReady());
    testsupport::TempDir folder;
    ASSERT_NO_FATAL_FAILURE(openDualWithRejectedRawFrames(*camera, holdingYuvCallback));
    const std::string path = folder.filePath("x");
    ASSERT_EQ(m_session->scopeStart(path.c_str(), nullptr, mode), LiveRecordStarted);
    // The decode thread is held in a picture callback, so the session cannot close itself before the
    // stop below.
    holdNextPicture();
    ASSERT_TRUE(waitUntilHeld());
    ASSERT_TRUE(camera->controlStreams(R"({"raw":{"mode":"refuse","drop":true}})"));
    const bool hasFailed = events().waitForCode(8, kEventWait);
    const int stopped = m_session->scopeStop();
    letGo();
    ASSERT_TRUE(hasFailed) << testing::PrintToString(events().codes());
    EXPECT_EQ(stopped, LiveRecordTooShort) << "no file holds a frame";
    const std::string record = testsupport::readFileBytes(path + ".irov");
    EXPECT_GT(record.size(), DeviceHeaderBlock::kBytes) << "the raw record is kept";
    EXPECT_EQ(test::rawFrameRecords(record, DeviceHeaderBlock::kBytes).size(), 0u);
    ASSERT_TRUE(waitForCodes({3, 6})) << "the session closes itself";
    EXPECT_EQ(m_session->close(), LiveResultFailed);
}

INSTANTIATE_TEST_SUITE_P(RawAndBoth, RecordingModePeerTest, testing::Values(2, 3));

TEST_F(SessionPeerTest, ACustomPaletteRecoloursThePicturesUntilItIsRemoved)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = httpCamera(model);
    ASSERT_TRUE(camera->isReady());
    ASSERT_EQ(m_session->openVisualOnly(camera->address().c_str(), SessionEvents::onState, SessionEvents::onYuv,
                                        SessionEvents::onRgb, nullptr),
              1);
    ASSERT_TRUE(events().waitFor([&] { return events().rgbFrames() >= 2; }, kEventWait));
    const auto isUniform = [](const std::vector<uint8_t>& plane, uint8_t value) {
        return !plane.empty() && std::all_of(plane.begin(), plane.end(), [value](uint8_t v) { return v == value; });
    };
    const std::vector<uint8_t> luma(256, 77);
    const std::vector<uint8_t> chromaU(256, 100);
    const std::vector<uint8_t> chromaV(256, 150);
    m_session->setCustomPalette(luma.data(), chromaU.data(), chromaV.data(), 256);
    EXPECT_TRUE(events().waitFor(
        [&] { return isUniform(events().lastLuma(), 77) && isUniform(events().lastChromaU(), 100); }, kEventWait));
    const int frames = events().rgbFrames();
    ASSERT_TRUE(events().waitFor([&] { return events().rgbFrames() >= frames + 2; }, kEventWait));
    EXPECT_EQ(events().lastRgbFault(), "") << "the BGR picture is the recoloured one";

    m_session->setCustomPalette(nullptr, nullptr, nullptr, 0);
    EXPECT_TRUE(events().waitFor([&] { return !isUniform(events().lastLuma(), 77); }, kEventWait));
    EXPECT_EQ(m_session->close(), LiveResultOk);
}

TEST_F(SessionPeerTest, ACallbackCannotCloseOrOpenTheSessionItRunsIn)
{
    const std::string model = catalogue::models(ModelList::LiveHttp)[0];
    auto camera = httpCamera(model);
    ASSERT_TRUE(camera->isReady());
    g_reentrantSession = m_session.get();
    ASSERT_EQ(m_session->openVisualOnly(camera->address().c_str(), closeFromStateCallback, nullptr, nullptr, nullptr),
              1);
    ASSERT_TRUE(events().waitForCode(4, kEventWait));
    EXPECT_EQ(g_closeFromCallback.load(), -1);
    EXPECT_EQ(g_openFromCallback.load(), -1);
    EXPECT_EQ(m_session->close(), LiveResultOk);
    g_reentrantSession = nullptr;
}

} // namespace
} // namespace calorix::livestream
