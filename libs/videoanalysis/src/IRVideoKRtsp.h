#pragma once

// The live source: a camera of the newest line, whose picture stream (with optional sound) and
// radiometric stream it reads over RTSP on a thread each, and whose calibration and live values it
// asks through the camera's HTTP interface. Records pictures, sound and radiometric frames to MP4
// on request.

#include "IRVideoBase.h"
#include "LiveInfraredFrames.h"
#include "calorix/common/Thread.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class OrvelInfraredVideoRecorder;

namespace calorix::videoanalysis {

class IRVideoKRtsp : public IRVideoBase {
public:
    // address: the camera's dotted IPv4 text.
    explicit IRVideoKRtsp(const std::string& address);
    ~IRVideoKRtsp() override;

    // 0, VideoResultEmptyPath, or VideoResultOpenFailed (the calibration request failed; no thread
    // is started then).
    int32_t open(const char* address) override;
    // Stops both threads (at most the FFmpeg time-out of a blocked read) and finishes a recording.
    void close() override;
    int32_t pause() override { return VideoResultOk; }
    int32_t resume() override { return VideoResultOk; }
    int32_t recordStart(const char* path) override;
    int32_t recordStop() override;

    // The radiometric thread's handling of one stream packet (also driven directly by tests).
    void handleInfraredPacket(const uint8_t* data, size_t size);
    // Packets of the radiometric stream between position refreshes.
    void setGpsInterval(int32_t packets) { m_gpsInterval = packets; }

private:
    struct StreamRun;

    void videoThreadBody();
    void infraredThreadBody();
    template <typename Run> void runWithRetries(Run run);
    bool waitBeforeRetry();
    bool runVideoStream();
    bool runInfraredStream();
    void handleDecodedFrame(const int16_t* values, int64_t decoded);
    void readParameterRow(const LiveParameterRow& row, const int16_t* rowValues, int64_t rowValueCount);
    void handFrameOn();
    void refreshPosition();
    std::string recordingHeader() const;
    void writeRecorderIrFrame();

    std::string m_videoUrl;
    std::string m_infraredUrl;
    std::atomic<bool> m_recording{false};
    // Also cuts the camera requests of the frame in hand: each may wait out its time-out.
    std::atomic<bool> m_stopStreams{false};
    std::mutex m_stopMutex;
    std::condition_variable m_stopSignal;
    JoiningThread m_videoThread;
    JoiningThread m_infraredThread;

    // The radiometric thread's state.
    LiveFrameAssembler m_assembler;
    std::unique_ptr<LiveFrameDecoder> m_frameDecoder;
    int32_t m_gpsInterval = 60;
    int32_t m_packetCount = 0;
    bool m_firstFrame = true;
    int32_t m_rowPalette = 0;
    std::vector<int16_t> m_recordedRow; // the last row with the marker, as recordings store it

    // The calibration in force, written by the radiometric thread, read by recordStart.
    mutable std::mutex m_calibrationMutex;
    int32_t m_currentGear = -1;
    int32_t m_rangeHigh = 0;
    int32_t m_rangeLow = 0;

    // Guards the recorder pointer against writes while it is finished and destroyed.
    std::mutex m_recorderMutex;
    std::unique_ptr<OrvelInfraredVideoRecorder> m_recorder;
    // The recorder's picture and sound times count from the recording's start.
    int64_t m_recordStartUs = 0;
};

} // namespace calorix::videoanalysis
