/*
 * Plays one short recording from start to finish and prints what the decoder reported. The
 * callbacks turn each event into a line of text in a shared log, under its mutex, while the test
 * thread waits for the line of state 3. The test requires that the file is written, that decoding
 * starts and that this state comes within ten seconds; the printed lines themselves are not
 * compared with anything.
 */
#include "InfraredVideoDecoderPrivate.h"
#include "TestRecording.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

namespace calorix::irvideo::testing {
namespace {

TEST(Decoder, Smoke)
{
    calorix::testsupport::TempDir dir;
    TestRecordingSpec spec;
    spec.audio = true;
    spec.ir = true;
    spec.deviceName = "XT-900";
    spec.compressFormat = 2;
    spec.curve = {1, 2, 3};
    spec.frames = 30;
    const std::string path = dir.filePath("a.mp4");
    ASSERT_TRUE(writeTestRecording(path, spec).ok);
    calorix::ManualClock clock;
    InfraredVideoDecoderPrivate decoder(clock);
    struct Log {
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> events;
        calorix::ManualClock* clock;
    } log;
    // Lets the picture callback note the manual clock's time next to the picture's own timestamp.
    log.clock = &clock;
    OrvelDecoderCallbacks callbacks;
    // Captures nothing; the log reaches it as u, the second argument given to setDecoderCallbacks.
    callbacks.onDecodedVideo = [](const OrvelVideoFrameData* f, void* u) {
        auto* l = static_cast<Log*>(u);
        std::lock_guard<std::mutex> lock(l->mutex);
        l->events.push_back("V " + std::to_string(f->timestamp) + " at " + std::to_string(l->clock->nowMs()));
    };
    callbacks.onDecodedAudio = [](const OrvelAudioFrameData* f, void* u) {
        auto* l = static_cast<Log*>(u);
        std::lock_guard<std::mutex> lock(l->mutex);
        l->events.push_back("A " + std::to_string(f->timestamp) + " n " + std::to_string(f->sampleCount));
    };
    callbacks.onDecodedIr = [](const OrvelIrFrameData* f, void* u) {
        auto* l = static_cast<Log*>(u);
        std::lock_guard<std::mutex> lock(l->mutex);
        // Logs the number of values and the second one as a sample, so a frame needs at least two
        // values.
        l->events.push_back("I " + std::to_string(f->count) + " " + std::to_string(f->data[1]));
    };
    callbacks.onStreamInfo = [](int what, void* u) {
        auto* l = static_cast<Log*>(u);
        std::lock_guard<std::mutex> lock(l->mutex);
        l->events.push_back("S " + std::to_string(what));
    };
    callbacks.onDecodeState = [](int state, void* u) {
        auto* l = static_cast<Log*>(u);
        std::lock_guard<std::mutex> lock(l->mutex);
        l->events.push_back("D " + std::to_string(state));
        // Only state changes wake the waiting test, as it waits for nothing else.
        l->changed.notify_all();
    };
    decoder.setVideoFilePath(path.c_str());
    decoder.setDecoderCallbacks(callbacks, &log);
    OrvelVideoDecodeOptions options;
    options.audioSampleFormat = 1;
    options.audioChannels = 2;
    decoder.setDecodeOptions(options);
    ASSERT_TRUE(decoder.startVideoDecode());
    {
        std::unique_lock<std::mutex> lock(log.mutex);
        ASSERT_TRUE(log.changed.wait_for(lock, std::chrono::seconds(10), [&] { return log.events.back() == "D 3"; }));
    }
    // Comes before the printing because the loop below reads the log without taking its mutex.
    decoder.stopVideoDecode();
    for (auto& e : log.events)
        std::printf("%s\n", e.c_str());
    std::printf("duration %lld\n", (long long)decoder.getVideoDuration());
}

} // namespace
} // namespace calorix::irvideo::testing
