#pragma once

// What a session's callbacks delivered, for the session tests. The library's callbacks are plain
// function pointers, so one process-wide collector takes them; a test clears it first.

#include "OvLiveStream.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace calorix::livestream::test {

class SessionEvents {
public:
    static SessionEvents& instance();
    void clear();

    std::vector<int> codes() const;
    bool hasCode(int code) const;
    int videoFrames() const;
    int rgbFrames() const;
    int audioFrames() const;
    int measureRecords() const;
    // The latest measurement record, its raw values copied (y16 then points at nothing).
    MeasureStreamCallBack lastRecord(std::vector<int16_t>* y16 = nullptr) const;
    // The latest BGR picture's size and whether its rows matched the YUV picture's luma.
    std::string lastRgbFault() const;
    // The latest planar picture's luma and U planes, copied.
    std::vector<uint8_t> lastLuma() const;
    std::vector<uint8_t> lastChromaU() const;
    int rgbWidth() const;
    int rgbHeight() const;
    // Snapshot codes in order.
    std::vector<int> snapshotCodes() const;

    // Waits until ready() holds (checked after every callback); false after timeout.
    bool waitFor(const std::function<bool()>& ready, std::chrono::milliseconds timeout) const;
    bool waitForCode(int code, std::chrono::milliseconds timeout) const;

    // The callbacks to hand to the session.
    static int onState(int code);
    static int onYuv(const LiveVideoStreamYUVCallBack* picture);
    static int onRgb(const LiveVideoStreamRGBCallBack* picture);
    static int onAudio(const LiveAudioStreamCallBack* sound);
    static int onMeasure(const MeasureStreamCallBack* record);
    // Hands over an ExifSaveInfo (no analysis objects) on the request codes 1 and 2.
    static int onSnapshot(int code, const char* path, void** extraData, int* extraCount, void** exifInfo);
    // Like onSnapshot, without an EXIF record.
    static int onSnapshotWithoutExif(int code, const char* path, void** extraData, int* extraCount, void** exifInfo);

private:
    void changed();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_condition;
    std::vector<int> m_codes;
    std::vector<int> m_snapshotCodes;
    int m_videoFrames = 0;
    int m_rgbFrames = 0;
    int m_audioFrames = 0;
    int m_measureRecords = 0;
    MeasureStreamCallBack m_lastRecord;
    std::vector<int16_t> m_lastY16;
    std::vector<uint8_t> m_lastLuma;
    std::vector<uint8_t> m_lastChromaU;
    int m_lumaWidth = 0;
    std::string m_rgbFault;
    int m_rgbWidth = 0;
    int m_rgbHeight = 0;
};

} // namespace calorix::livestream::test
