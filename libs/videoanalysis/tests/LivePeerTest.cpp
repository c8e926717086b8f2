// The live source against whole fake cameras (command interface and both RTSP streams), each on
// its own loopback address.

#include "IRVideoKRtsp.h"
#include "IRVideoMP4.h"
#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/FakeStreamingCamera.h"
#include "calorix/testsupport/NewestLineIrScript.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <memory>
#include <string>

namespace live_peer_test {

using calorix::testsupport::FakeStreamingCamera;
using calorix::testsupport::NewestLineIrScript;
using calorix::testsupport::NewestLineRowWords;
using calorix::testsupport::TempDir;
using calorix::videoanalysis::IRVideoKRtsp;
using calorix::videoanalysis::IRVideoMP4;
using namespace calorix::videoanalysis::testing;

// Runs a live video source against a fake camera that serves a short script of known frames, then
// judges the source from both ends. LiveCamera writes the script, keeps its picture values and
// starts the camera; a test opens the camera's address and collects frames in a CallbackLog, whose
// contents are compared with the kept pictures. The camera's own command and stream records show
// which requests the source sent and how often. Tests that need exact request counts skip the
// threads and hand packets to the source directly. In the threaded tests with callbacks the source
// has to be closed before the log goes away.
constexpr int kLiveWidth = 160;
constexpr int kLiveHeight = 120;
const std::string kApi = "/api/v1/measure/";

// Both endpoints answer with the same settings, so the device query and the calibration query
// agree on model and size. The extra text is pasted straight before the closing brace and so must
// begin with its own comma, as in ,"content":{"camera_lens":3}.
std::string cameraScenario(const std::string& model, const std::string& extra = {})
{
    const std::string settings = R"({"device_name":")" + model + R"(","width":)" + std::to_string(kLiveWidth) +
                                 R"(,"height":)" + std::to_string(kLiveHeight) + R"(,"fps":25)" + extra + "}";
    return "{\"" + kApi + "getDeviceInfo\":" + settings + ",\"" + kApi + "getBaseMeasureParam\":" + settings + "}";
}

// Pairs of word index and value for the row that travels with a frame. Word 21 carries the gear;
// words 131 to 134 give emissivity 0.93, humidity 55 %, distance 2.5 m and reflected temperature
// 21.5 degrees as scaled integers.
NewestLineRowWords rowOf(int gear)
{
    return {{4, 1}, {10, 0x2315}, {21, int16_t(gear)}, {131, 93}, {132, 55}, {133, 25}, {134, 215}, {140, 400}};
}

// Closes a source when its scope ends, also when a check returns early: declared after the log the
// source writes to, so the source's threads never outlive it. A second close of a handle does nothing.
struct ClosesAtEnd {
    VideoHandle handle;
    // The tests build this before they check the handle, so after a failed open it passes 0 to the
    // close.
    ~ClosesAtEnd() { CloseInfraredVideo(handle); }
};

// A fake camera together with the frames it plays. The folder is declared before the camera and so
// is destroyed after it: the script file stays in place as long as the camera exists.
struct LiveCamera {
    TempDir folder;
    std::unique_ptr<FakeStreamingCamera> camera;
    std::vector<std::vector<int16_t>> pictures; // the frames' picture values, in script order

    // Takes the options by value and overwrites the script path, command scenario and video size,
    // so a caller's settings for those three are lost while modes such as videoMode or hasAudio
    // are kept. Whether the camera came up is left to isReady in each test, because a fatal gtest
    // assertion cannot be used in a constructor.
    LiveCamera(const std::string& model, FakeStreamingCamera::Options options = {}, int frames = 4,
               const std::string& scenarioExtra = {})
    {
        NewestLineIrScript script(kLiveWidth, kLiveHeight);
        for (int index = 0; index < frames; ++index) {
            // The values cover 160 x 124: the picture and 4 further rows. Only the first 160 * 120
            // = 19200 are kept for comparison, since the callbacks are expected to deliver the
            // picture without those rows.
            const std::vector<int16_t> values =
                calorix::testsupport::newestLineFrameValues(kLiveWidth, kLiveHeight, 4, index, rowOf(1));
            pictures.emplace_back(values.begin(), values.begin() + kLiveWidth * kLiveHeight);
            script.addFrame(values);
        }
        options.rawScriptPath = folder.filePath("ir.cxrs");
        // The script has to be on disk before the camera that is given its path is created below.
        script.write(options.rawScriptPath);
        options.commandScenario = cameraScenario(model, scenarioExtra);
        options.videoSize = std::to_string(kLiveWidth) + "x" + std::to_string(kLiveHeight);
        camera = std::make_unique<FakeStreamingCamera>(options);
    }

    // Counts the requests recorded up to this call. The full path in front and the closing quote
    // behind keep a longer endpoint name that merely contains this one from being counted.
    size_t requests(const std::string& endpoint) const
    {
        const std::string records = camera->commandRecords();
        size_t count = 0;
        for (size_t at = records.find(kApi + endpoint + "\""); at != std::string::npos;
             at = records.find(kApi + endpoint + "\"", at + 1))
            ++count;
        return count;
    }
};

// Compares with each scripted frame and not with one expected index: the source may join the
// stream at some later frame, and the script repeats when a test waits for more frames than it
// holds. Size counts too, so a frame that still had its extra rows would not match.
bool isPictureOf(const std::vector<int16_t>& frame, const LiveCamera& live)
{
    for (const auto& picture : live.pictures) {
        if (frame == picture)
            return true;
    }
    return false;
}

// The first camera is up and still yields handle 0, so the refusal comes from its model and not
// from a missing peer. The second one is accepted, and its handle then has to give the answers of
// a live source.
TEST(LivePeer, OpensOnlyCamerasOfTheNewestLineAndSendsSignedCommands)
{
    LiveCamera older(calorix::catalogue::models(calorix::ModelList::LiveHttp)[0]);
    ASSERT_TRUE(older.camera->isReady());
    EXPECT_EQ(OpenInfraredVideo(older.camera->address().c_str(), 1, nullptr), 0u);

    LiveCamera newest("QTN-03-Z");
    ASSERT_TRUE(newest.camera->isReady());
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(newest.camera->address().c_str(), 1, &callbacks);
    const ClosesAtEnd closing{handle};
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(GetInfraredStreamFormat(handle), VideoStreamKindLiveCamera);
    // A value the library would have no reason to write: if it is still 3.0 after the failed
    // query, the output was left alone.
    double rate = 3.0;
    EXPECT_EQ(GetInfraredVideoSpeed(handle, &rate), -1);
    EXPECT_EQ(rate, 3.0);
    // Pause and resume are accepted on a live source, while seeking has a result code of its own.
    EXPECT_EQ(PauseInfraredVideo(handle), 0);
    EXPECT_EQ(ResumeInfraredVideo(handle), 0);
    EXPECT_EQ(SeekInfraredVideo(handle, 0), VideoResultSeekUnsupported);
    EXPECT_EQ(InfraredRecordStop(handle), 0); // nothing recording
    EXPECT_EQ(SetDeviceFocusing(handle, 3), 0);
    EXPECT_EQ(SetDeviceShutter(handle, 1), 0);
    ASSERT_TRUE(log.waitFor([](const CallbackLog& seen) { return seen.frames.size() >= 3; }));
    EXPECT_TRUE(isPictureOf(log.frames.back(), newest));
    EXPECT_EQ(InfraredMeasureEnabled(handle), 0);
    CloseInfraredVideo(handle);

    const std::string records = newest.camera->commandRecords();
    // The record holds the body as an escaped JSON string, so the raw literal looks for a
    // backslash followed by n or a quote, not for real line breaks. The spacing inside the body is
    // part of the match.
    EXPECT_NE(records.find(R"("body": "{\n  \"focus_action\" : 3\n}")"), std::string::npos) << records;
    // The records span the whole session, so a single command marked this way, even one sent
    // during the open, fails the test.
    EXPECT_EQ(records.find("bad-signature"), std::string::npos) << records;
}

// The two refusals happen at different depths: the empty address before a single command is sent,
// the bad calibration after one command but before either stream is contacted.
TEST(LivePeer, RefusesAnEmptyAddressAndAFailedCalibrationWithoutStartingStreams)
{
    LiveCamera live("QTN-01", {}, 1);
    ASSERT_TRUE(live.camera->isReady());
    IRVideoKRtsp unnamed(live.camera->address());
    EXPECT_EQ(unnamed.open(""), VideoResultEmptyPath);
    // Besides checking the refusal, the empty record gives the second half a clean start: the one
    // calibration request counted there must come from its own open.
    EXPECT_EQ(live.camera->commandRecords(), "");

    ASSERT_TRUE(live.camera->setCommandScenario("{\"" + kApi + "getBaseMeasureParam\":{\"reply\":\"other\"}}"));
    IRVideoKRtsp refused(live.camera->address());
    EXPECT_EQ(refused.open(live.camera->address().c_str()), VideoResultOpenFailed);
    refused.close();
    // Exactly one request: a calibration answer that cannot be used is not asked for again.
    EXPECT_EQ(live.requests("getBaseMeasureParam"), 1u);
    EXPECT_EQ(live.camera->rtspRecords(), "");
}

// The two streams are independent: losing the picture stream must neither fail the open nor hold
// up the radiometric frames, and the retries must come to an end.
TEST(LivePeer, ARefusedPictureStreamIsTriedThreeTimesWhileRadiometricFramesArrive)
{
    FakeStreamingCamera::Options options;
    options.videoMode = "refuse";
    LiveCamera live("QTN-01", options);
    ASSERT_TRUE(live.camera->isReady());
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(live.camera->address().c_str(), 1, &callbacks);
    const ClosesAtEnd closing{handle};
    ASSERT_NE(handle, 0u);
    // 75 frames at 25 a second outlast the three tries half a second apart.
    ASSERT_TRUE(log.waitFor([](const CallbackLog& seen) { return seen.frames.size() >= 75; }));
    // Closing ends the source's threads, so from here the log can be read without its lock and no
    // further try can be recorded.
    CloseInfraredVideo(handle);
    const std::string records = live.camera->rtspRecords();
    size_t refused = 0;
    for (size_t at = records.find("\"verdict\": \"refused\""); at != std::string::npos;
         at = records.find("\"verdict\": \"refused\"", at + 1))
        ++refused;
    // The tries fall at about 0, 0.5 and 1 second, while 75 frames take 3 seconds. A fourth try at
    // the same pace would have been recorded well before the close.
    EXPECT_EQ(refused, 3u) << records;
    EXPECT_EQ(log.pictures, 0);
    EXPECT_TRUE(log.streamInfos.empty());
    for (const auto& frame : log.frames)
        EXPECT_TRUE(isPictureOf(frame, live));
    // The 93 is word 131 of the row that rowOf builds, so it shows that the rows were read and not
    // just the pictures.
    EXPECT_EQ(log.infos.back().emissivityHundredths, 93);
    EXPECT_EQ(log.infos.back().rangeMaximumTenths, 1500); // the fake calibration's 150 degrees
    EXPECT_EQ(log.infos.back().atmosphericTransmittance, 95);
    EXPECT_EQ(log.infos.back().opticalTransmittance, 90);
}

// With plain settings a calibration set fits gear 1 and is kept. With the lens entry added to the
// answers none fits, so each row makes the source ask again.
TEST(LivePeer, FetchesTheCalibrationOncePerGearUnlessNoSetMatches)
{
    struct Case {
        std::string content;
        bool matches;
    };
    for (const Case& entry : {Case{"", true}, Case{R"(,"content":{"camera_lens":3})", false}}) {
        SCOPED_TRACE(entry.content);
        FakeStreamingCamera::Options options;
        options.hasVideo = false;
        LiveCamera live("QTN-01", options, 4, entry.content);
        ASSERT_TRUE(live.camera->isReady());
        CallbackLog log;
        const VideoOpenCallbacks callbacks = log.callbacks();
        const VideoHandle handle = OpenInfraredVideo(live.camera->address().c_str(), 1, &callbacks);
        const ClosesAtEnd closing{handle};
        ASSERT_NE(handle, 0u);
        // Five frames are one more than the script holds, and each carries gear 1, so a gear
        // change cannot be the cause of a further fetch.
        ASSERT_TRUE(log.waitFor([](const CallbackLog& seen) { return seen.frames.size() >= 5; }));
        CloseInfraredVideo(handle);
        // The palette is asked for on the first row only, the transmittances on every row.
        EXPECT_EQ(live.requests("getPaletteId"), 1u);
        // At least, not exactly: a row in hand when the close comes may have sent its requests
        // without its frame reaching the log.
        EXPECT_GE(live.requests("getAtmosphericTransmittance"), log.frames.size());
        EXPECT_GE(live.requests("getOpticalTransmittance"), log.frames.size());
        // With a matching set the count stays at 2 however many frames arrive. Without one, 5
        // logged frames mean at least 1 + 5 = 6 fetches.
        const size_t fetches = live.requests("getBaseMeasureParam");
        if (entry.matches)
            EXPECT_EQ(fetches, 2u); // opening, then the first row's gear
        else
            EXPECT_GE(fetches, 1u + log.frames.size());
    }
}

// The source is never opened, so packets are handled on the test's own thread and the request
// count is exact.
TEST(LivePeer, AsksForThePositionEveryOtherPacketAtTwentyFiveFrames)
{
    LiveCamera live("QTN-01", {}, 1);
    ASSERT_TRUE(live.camera->isReady());
    IRVideoKRtsp source(live.camera->address());
    source.setGpsInterval(calorix::videoanalysis::gpsPacketInterval(25.0));
    // Four bytes are far too few for a frame. The position request depends on the packet count,
    // not on what a packet holds.
    const uint8_t packet[] = {1, 2, 3, 4};
    for (int index = 0; index < 5; ++index)
        source.handleInfraredPacket(packet, sizeof packet);
    EXPECT_EQ(live.requests("getGpsInfo"), 3u); // packets 0, 2 and 4
    EXPECT_EQ(source.frameSnapshot().blocks.gps.isPresent, 1);
}

// A live source with the camera's stream size, fed whole frames directly.
class DrivenLiveSource : public IRVideoKRtsp {
public:
    // This source is never opened, so the constructor fills in the size and rate of the stream
    // itself.
    explicit DrivenLiveSource(const std::string& address) : IRVideoKRtsp(address)
    {
        changeStreamDescription([](calorix::videoanalysis::StreamDescription& stream) {
            stream.videoWidth = kLiveWidth;
            stream.videoHeight = kLiveHeight;
            stream.frameRate = 25.0;
        });
    }

    // Hands over picture and extra rows as one packet on the caller's thread, so the requests that
    // the frame causes can be counted once this returns.
    void feedFrame(int index, int gear)
    {
        const std::vector<int16_t> values =
            calorix::testsupport::newestLineFrameValues(kLiveWidth, kLiveHeight, 4, index, rowOf(gear));
        const std::vector<uint8_t> bytes =
            calorix::testsupport::newestLineFrameBytes(values, kLiveWidth, kLiveHeight + 4);
        handleInfraredPacket(bytes.data(), bytes.size());
    }
};

// Each request to a camera that stopped answering waits out its time-out, so a close must not
// wait for the requests the radiometric thread has not sent yet.
TEST(LivePeer, ACloseCutsTheCameraRequestsOfTheFrameInHand)
{
    LiveCamera live("QTN-01", {}, 1);
    ASSERT_TRUE(live.camera->isReady());
    const char* const endpoints[] = {"getGpsInfo", "getPaletteId", "getBaseMeasureParam", "getAtmosphericTransmittance",
                                     "getOpticalTransmittance"};
    DrivenLiveSource source(live.camera->address());
    // With an interval of 1 the second packet is due for a position request as well. With 2 it
    // would be skipped anyway, and an unchanged count would prove nothing about the close.
    source.setGpsInterval(1);
    source.feedFrame(0, 1);
    std::vector<size_t> asked;
    for (const char* endpoint : endpoints) {
        asked.push_back(live.requests(endpoint));
        // The first frame must have reached each endpoint; a count that stays at 0 would say
        // nothing about the cut.
        EXPECT_GE(asked.back(), 1u) << endpoint;
    }
    ASSERT_TRUE(source.hasRawFrame());
    source.close(); // as if it came while the thread handled the next frame
    // The gear changes from 1 to 2, which would normally call for a new calibration fetch, so the
    // unchanged count shows that the close held it back.
    source.feedFrame(1, 2);
    for (size_t index = 0; index < asked.size(); ++index)
        EXPECT_EQ(live.requests(endpoints[index]), asked[index]) << endpoints[index];
}

// Only the two streams are silent. The command interface still answers, so the open succeeds and
// the close meets a source that is waiting for stream data.
TEST(LivePeer, CloseEndsQuicklyAgainstASilentCamera)
{
    FakeStreamingCamera::Options options;
    options.videoMode = "silent";
    options.rawMode = "silent";
    LiveCamera live("QTN-01", options, 1);
    ASSERT_TRUE(live.camera->isReady());
    const VideoHandle handle = OpenInfraredVideo(live.camera->address().c_str(), 1, nullptr);
    ASSERT_NE(handle, 0u);
    const auto start = std::chrono::steady_clock::now();
    CloseInfraredVideo(handle);
    EXPECT_LE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

// Records from a running live source, then plays the file through IRVideoMP4 and checks that
// pictures, sound, measuring words and calibration curve survived the trip.
TEST(LivePeer, ARecordingPlaysBackWithTheLiveFramesSoundAndWords)
{
    FakeStreamingCamera::Options options;
    options.hasAudio = true;
    LiveCamera live("QTN-02", options, 4);
    ASSERT_TRUE(live.camera->isReady());
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(live.camera->address().c_str(), 1, &callbacks);
    const ClosesAtEnd closing{handle};
    ASSERT_NE(handle, 0u);
    // Recording starts only after frames, pictures and sound have each arrived, so both streams
    // are known to be running.
    ASSERT_TRUE(log.waitFor(
        [](const CallbackLog& seen) { return seen.frames.size() >= 2 && seen.pictures >= 2 && seen.audioBytes > 0; }));
    EXPECT_EQ(AudioStreamEnabled(handle), 0);
    ASSERT_EQ(log.streamInfos.size(), 1u);
    EXPECT_EQ(log.streamInfos[0].channels, 2);
    EXPECT_EQ(log.streamInfos[0].sampleRate, 44100);
    EXPECT_EQ(log.streamInfos[0].width, kLiveWidth);
    EXPECT_STREQ(log.streamInfos[0].modelName, "QTN-02");
    const std::string first = live.folder.filePath("first.mp4");
    const std::string second = live.folder.filePath("second.mp4");
    ASSERT_EQ(InfraredRecordStart(handle, first.c_str()), 0);
    // A second start while one is running answers 0 but is ignored; the stat call further down
    // checks that its file was never created.
    EXPECT_EQ(InfraredRecordStart(handle, second.c_str()), 0);
    size_t seen = 0;
    // The condition is true at once: waitFor serves here only to read the frame count under the
    // log's lock.
    log.waitFor([&](const CallbackLog& logged) {
        seen = logged.frames.size();
        return true;
    });
    // Twelve more frames are about half a second at 25 a second, well above the 5 that playback
    // has to deliver.
    ASSERT_TRUE(log.waitFor([&](const CallbackLog& logged) { return logged.frames.size() >= seen + 12; }));
    EXPECT_EQ(InfraredRecordStop(handle), 0);
    // Read under the log's lock: the live frames still come.
    FrameMeasureInfo liveInfo{};
    ASSERT_TRUE(log.waitFor([&](const CallbackLog& logged) {
        if (logged.infos.empty())
            return false;
        liveInfo = logged.infos.back();
        return true;
    }));
    CloseInfraredVideo(handle);
    struct stat status {};
    EXPECT_NE(stat(second.c_str(), &status), 0);

    CallbackLog played;
    IRVideoMP4 file;
    // The callbacks are set before the open so that the first played frames are logged too.
    const VideoOpenCallbacks playedCallbacks = played.callbacks();
    file.setCallbacks(&playedCallbacks);
    ASSERT_EQ(file.open(first.c_str()), 0);
    file.setSpeed(8.0);
    ASSERT_TRUE(played.waitForEnd());
    EXPECT_TRUE(file.hasAudio());
    EXPECT_GT(played.audioBytes, 0);
    ASSERT_GE(played.frames.size(), 5u);
    for (size_t index = 0; index < played.frames.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(isPictureOf(played.frames[index], live));
        const FrameMeasureInfo& info = played.infos[index];
        // One live info serves for the whole file because each scripted frame carries the same
        // row, rowOf(1).
        EXPECT_EQ(info.emissivityHundredths, liveInfo.emissivityHundredths);
        EXPECT_EQ(info.distanceTenths, liveInfo.distanceTenths);
        EXPECT_EQ(info.humidityPercent, liveInfo.humidityPercent);
        EXPECT_EQ(info.reflectedTenths, liveInfo.reflectedTenths);
        EXPECT_EQ(info.rangeMaximumTenths, liveInfo.rangeMaximumTenths);
        EXPECT_EQ(info.rangeMinimumTenths, liveInfo.rangeMinimumTenths);
    }
    // The fake camera's curve: 8192 values -200 + i * 1700 / 8191.
    const auto curve = file.frameSnapshot().curve;
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->size(), 8192u);
    EXPECT_EQ((*curve)[0], -200);
    // Multiplying before dividing keeps the integer step: 4096 * 1700 / 8191 is 850, so the entry
    // is 650, or 65.0 degrees. The last index gives -200 + 1700 = 1500, the 150 degrees of the
    // range's top.
    EXPECT_EQ((*curve)[4096], int16_t(-200 + 4096 * 1700 / 8191));
    file.close();
}

} // namespace live_peer_test
