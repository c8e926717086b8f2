#pragma once

// The file source: plays an infrared MP4 file through one OrvelInfraredVideoDecoder, forwards its
// pictures and sound, turns each IR frame into the current frame's state and reads the
// deviceParamHeader of files from earlier cameras. The decoder is built in (not the shared one), so
// its open also hands over the container's device tag.

#include "BoundedInput.h"
#include "DeviceParamHeader.h"
#include "IRVideoBase.h"
#include "calorix/common/SteadyClock.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class InfraredVideoDecoderPrivate;
struct OrvelVideoFrameData;
struct OrvelAudioFrameData;
struct OrvelIrFrameData;

namespace calorix::videoanalysis {

class IRVideoMP4 : public IRVideoBase {
public:
    IRVideoMP4();
    ~IRVideoMP4() override;

    // 0, VideoResultEmptyPath, or VideoResultOpenFailed (the file cannot be played or has no
    // device type).
    int32_t open(const char* path) override;
    void close() override;
    int32_t pause() override;
    int32_t resume() override;
    int32_t seek(int64_t positionUs) override;
    void nextFrame() override;
    void prevFrame() override;
    void setSpeed(double rate) override;
    double speed() const override;
    bool hasOpenStalled() const override { return m_hasOpenStalled; }
    bool hasReadStalled() const override;

    // Where the recording is read from and the clock the open's progress is timed on, for tests
    // of slow media (InfraredVideoDecoderPrivate::setRecordingSource); before open. The clock must
    // outlive the source.
    void setRecordingSource(irvideo::RecordingOpener opener, const SteadyClock& openClock);
    // The clock playback is paced on (tests); before the first open. It must outlive the source.
    void setPlaybackClock(SteadyClock& clock) { m_playbackClock = &clock; }

    // The decode thread's handlers (public for the decoder's plain callbacks).
    void handlePicture(const OrvelVideoFrameData& frame);
    void handleAudio(const OrvelAudioFrameData& frame);
    void handleIrFrame(const OrvelIrFrameData& frame);
    void handleUserData(const void* data, int length);
    void handleDecodeState(int state);

private:
    void releaseDecoder();
    bool m_hasOpenStalled = false;
    // The decode thread starts inside open; its handlers wait until open has stored the stream
    // description (or given up).
    void settleOpening();
    void waitUntilOpened();

    std::unique_ptr<InfraredVideoDecoderPrivate> m_decoder;
    irvideo::RecordingOpener m_recordingOpener;
    const SteadyClock* m_openClock = &SteadyClock::system();
    SteadyClock* m_playbackClock = &SteadyClock::system();
    bool m_running = false;
    std::string m_path;
    bool m_extendedRow = false;
    // Decode thread only.
    int32_t m_currentRange = -1;
    std::vector<MeasureCalibration> m_calibrations;
    std::vector<uint8_t> m_packedPicture;
    int32_t m_videoState = 1;
    int32_t m_audioState = 11;
    int32_t m_infraredState = 6;
    std::mutex m_openMutex;
    std::condition_variable m_openSettledSignal;
    bool m_openSettled = true;
};

} // namespace calorix::videoanalysis
