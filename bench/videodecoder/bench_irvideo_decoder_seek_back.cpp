// A seek back into an earlier picture's span of a slow recording with sound (a picture every 20 s,
// AAC as a camera gives it), the decoder paused on the last picture: the time from the seek to its
// picture (picture_ms) and, once playing is resumed, to the first sound frame of the position
// sought (sound_ms); time_ms is the two together. The sound of that span has left the decoder's
// queues, so the seek reads the file anew. The decoder's private object runs on a manual clock,
// whose waits end at once: only the work of the seek is timed. Without sound the same seek is
// served from the queues; SeekBackWithoutSound is the floor beside it.
#include "InfraredVideoDecoderPrivate.h"
#include "TestRecording.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/MediaFixtures.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include <unistd.h>

using namespace calorix::irvideo::testing;

namespace {

constexpr double kRate = 0.05;
constexpr int kPictures = 12; // 0, 20, ... 220 s; the recording ends at 240 s
constexpr int64_t kLastPictureUs = 220000000;
// In the span of the picture at 40 s.
constexpr int64_t kTargetUs = 47000000;

// One small file per kind of sound, the process's own, removed at exit.
struct Recordings {
    ~Recordings()
    {
        for (const auto& [key, path] : paths)
            std::filesystem::remove(path);
    }
    std::map<int, std::string> paths;
};

const std::string& recordingPath(int sampleRate, int channels)
{
    static Recordings recordings;
    const int key = sampleRate * 10 + channels;
    std::string& path = recordings.paths[key];
    if (path.empty()) {
        calorix::testsupport::quietMediaLogs();
        path = (std::filesystem::temp_directory_path() /
                ("calorix-bench-seek-back-" + std::to_string(getpid()) + "-" + std::to_string(key) + ".mp4"))
                   .string();
        TestRecordingRecipe recipe;
        recipe.frames = kPictures;
        recipe.frameRate = kRate;
        recipe.ir = true;
        recipe.deviceName = "XT-900";
        recipe.audio = sampleRate > 0;
        recipe.audioFormat = AudioFrameFormatAac;
        recipe.aacUnitRepeated = true;
        recipe.sampleRate = sampleRate > 0 ? sampleRate : 44100;
        recipe.channels = channels;
        if (!writeTestRecording(path, recipe).ok)
            path = "/nonexistent";
    }
    return path;
}

struct Playback {
    std::mutex mutex;
    std::condition_variable changed;
    int64_t lastPictureUs = -1;
    int pictures = 0;
    int soundFrames = 0;
    InfraredVideoDecoderPrivate* decoder = nullptr;
    bool pausedOnTheLast = false;
};

OrvelDecoderCallbacks playbackCallbacks()
{
    OrvelDecoderCallbacks callbacks;
    callbacks.onDecodedVideo = [](const OrvelVideoFrameData* frame, void* user) {
        auto* playback = static_cast<Playback*>(user);
        std::lock_guard<std::mutex> lock(playback->mutex);
        playback->lastPictureUs = frame->timestamp;
        ++playback->pictures;
        // Paused from the callback, before the thread goes on past the last picture.
        if (frame->timestamp == kLastPictureUs && !playback->pausedOnTheLast) {
            playback->pausedOnTheLast = true;
            playback->decoder->pause();
        }
        playback->changed.notify_all();
    };
    callbacks.onDecodedAudio = [](const OrvelAudioFrameData*, void* user) {
        auto* playback = static_cast<Playback*>(user);
        std::lock_guard<std::mutex> lock(playback->mutex);
        ++playback->soundFrames;
        playback->changed.notify_all();
    };
    return callbacks;
}

void seekBack(benchmark::State& state, int sampleRate, int channels)
{
    const std::string& path = recordingPath(sampleRate, channels);
    double pictureSeconds = 0;
    double soundSeconds = 0;
    for (auto _ : state) {
        calorix::ManualClock clock(std::chrono::seconds(1000));
        InfraredVideoDecoderPrivate decoder(clock);
        Playback playback;
        playback.decoder = &decoder;
        decoder.setDecoderCallbacks(playbackCallbacks(), &playback);
        decoder.setVideoFilePath(path.c_str());
        OrvelVideoDecodeOptions options;
        options.audioSampleFormat = 1;
        options.audioChannels = channels;
        decoder.setDecodeOptions(options);
        if (!decoder.startVideoDecode()) {
            state.SkipWithError("the recording does not open");
            break;
        }
        std::unique_lock<std::mutex> lock(playback.mutex);
        if (!playback.changed.wait_for(lock, std::chrono::minutes(2), [&] { return playback.pausedOnTheLast; })) {
            state.SkipWithError("the last picture did not come");
            break;
        }
        lock.unlock();
        if (!decoder.waitForLoop([](uint64_t, bool idle) { return idle; }, std::chrono::minutes(2))) {
            state.SkipWithError("the decoder did not stand paused");
            break;
        }
        lock.lock();
        const int picturesBefore = playback.pictures;
        lock.unlock();

        const auto start = std::chrono::steady_clock::now();
        decoder.seek(kTargetUs);
        lock.lock();
        if (!playback.changed.wait_for(lock, std::chrono::minutes(2),
                                       [&] { return playback.pictures > picturesBefore; })) {
            state.SkipWithError("the seek showed nothing");
            break;
        }
        const auto pictureShown = std::chrono::steady_clock::now();
        const int soundBefore = playback.soundFrames;
        lock.unlock();
        decoder.resume();
        lock.lock();
        if (sampleRate > 0 && !playback.changed.wait_for(lock, std::chrono::minutes(2),
                                                         [&] { return playback.soundFrames > soundBefore; })) {
            state.SkipWithError("no sound came after the seek");
            break;
        }
        const auto soundCame = std::chrono::steady_clock::now();
        lock.unlock();
        const double picture = std::chrono::duration<double>(pictureShown - start).count();
        const double sound = std::chrono::duration<double>(soundCame - pictureShown).count();
        pictureSeconds += picture;
        soundSeconds += sound;
        state.SetIterationTime(picture + (sampleRate > 0 ? sound : 0.0));
        decoder.stopVideoDecode();
    }
    const double runs = double(std::max<int64_t>(1, state.iterations()));
    state.counters["picture_ms"] = pictureSeconds * 1e3 / runs;
    if (sampleRate > 0)
        state.counters["sound_ms"] = soundSeconds * 1e3 / runs;
}

void SeekBackWithSound(benchmark::State& state)
{
    seekBack(state, int(state.range(0)), int(state.range(1)));
}
BENCHMARK(SeekBackWithSound)
    ->ArgNames({"rate", "channels"})
    ->Args({8000, 1})
    ->Args({44100, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->UseManualTime();

void SeekBackWithoutSound(benchmark::State& state)
{
    seekBack(state, 0, 2);
}
BENCHMARK(SeekBackWithoutSound)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace
