#pragma once

// A video analysis library for tests of the infrared video player: it answers every call as the
// test scripted it, records the calls, and hands the callbacks of the open file to the test, which
// calls them on its own thread as the library would on one of its threads.

#include "DeviceManage/VideoAnalysisLibrary.h"

#include "calorix/common/InfraredParams.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace calorix::apptest {

class ScriptedVideoLibrary : public VideoAnalysisLibrary {
public:
    // One call with its numeric arguments (floats as given).
    struct Call {
        std::string name;
        std::vector<double> arguments;
    };

    // What the last screenshot was given, read during the call.
    struct Screenshot {
        std::string destPath;
        std::string picturePath;
        bool pictureExisted = false;
        int pictureMode = 0; // permission bits of the picture file
        int length = 0;
        std::vector<ImageAnalyserRecord> records;
        std::vector<std::vector<ImagePoint>> points;
    };

    static constexpr VideoHandle kHandle = 7;

    // Scripting: the handle an open returns (0 refuses), the stream format, and whether the file
    // has sound and radiometric data.
    void setOpenResult(VideoHandle handle, int format, bool hasAudio = false, bool hasInfrared = true);
    // The answer of one of "pause", "resume", "seek", "next", "prev", "setSpeed", "screenshot",
    // "gray" (default 0 for each).
    void setResult(const std::string& call, int result);
    // The rate getInfraredVideoSpeed reports.
    void setSpeed(double rate);
    // Whether infraredVideoReadStalled says the file's disk stopped answering (false at first).
    void setReadStalled(bool isStalled);
    // The named call throws std::runtime_error.
    void setThrowing(const std::string& call, bool throws);

    // Runs inside every open that is not refused, once the open's callbacks are stored: what the
    // library's threads send while an open runs (an empty function for nothing).
    void setDuringOpen(std::function<void()> duringOpen);
    // The callbacks of the last open (all null before one).
    VideoOpenCallbacks callbacks() const;
    // The last open's answer to its give-up question, asked as the library asks it; false without one.
    bool askOpenGivenUp() const;
    void sendState(int code);
    void sendPicture(const std::vector<uint8_t>& rgb, int width, int height, int64_t pts);
    void sendFrame(const FrameMeasureInfo& info, const std::vector<int16_t>& samples);
    void sendDisplay(int paletteIndex, bool isManual, int maximumTenths, int minimumTenths);
    void sendStreamInfo(const VideoStreamInfo& info);

    std::vector<Call> calls() const;
    std::vector<Call> callsOf(const std::string& name) const;
    Screenshot lastScreenshot() const;
    std::string lastOpenPath() const;

    // Temperatures: raw / 10 + (emissivity - 1) x 100 degrees, so a changed emissivity shows; a
    // pixel: 30 + x / 10 degrees. Gray: the low byte of each value; an automatic range writes 40
    // and 20 degrees.
    VideoHandle openInfraredVideo(const char* path, int32_t mode, const VideoOpenCallbacks* callbacks,
                                  int32_t (*isOpenGivenUp)(void* user)) override;
    void closeInfraredVideo(VideoHandle handle) override;
    int32_t pauseInfraredVideo(VideoHandle handle) override;
    int32_t resumeInfraredVideo(VideoHandle handle) override;
    int32_t seekInfraredVideo(VideoHandle handle, int64_t positionUs) override;
    int32_t nextInfraredVideoFrame(VideoHandle handle) override;
    int32_t prevInfraredVideoFrame(VideoHandle handle) override;
    int32_t setInfraredVideoSpeed(VideoHandle handle, double rate) override;
    int32_t getInfraredVideoSpeed(VideoHandle handle, double* rate) override;
    int32_t getInfraredStreamFormat(VideoHandle handle) override;
    int32_t audioStreamEnabled(VideoHandle handle) override;
    int32_t infraredMeasureEnabled(VideoHandle handle) override;
    int32_t infraredVideoReadStalled(VideoHandle handle) override;
    int32_t getFrameGrayData(VideoHandle handle, const int16_t* y16, uint8_t* gray, float* maxTemp, float* minTemp,
                             int32_t rangeMode) override;
    float getAdvancedTemperatureWithY16Ex(VideoHandle handle, int32_t y16, float emissivity, float distance,
                                          int32_t humidity, float reflectedTemp) override;
    float getAdvancedPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y, float emissivity, float distance,
                                        int32_t humidity, float reflectedTemp) override;
    int32_t infraredScreenshot(VideoHandle handle, const char* destPath, const char* jpegPath, const void* analysers,
                               int32_t length) override;

private:
    void note(const std::string& name, std::vector<double> arguments);
    int resultOf(const std::string& name) const;

    mutable std::mutex m_mutex;
    VideoHandle m_openHandle = kHandle;
    int m_format = 3;
    bool m_hasAudio = false;
    bool m_hasInfrared = true;
    double m_speed = 1.0;
    bool m_isReadStalled = false;
    VideoOpenCallbacks m_callbacks{};
    int32_t (*m_isOpenGivenUp)(void* user) = nullptr;
    std::function<void()> m_duringOpen;
    std::string m_openPath;
    int m_frameSize = 0;
    std::map<std::string, int> m_results;
    std::map<std::string, bool> m_throwing;
    std::vector<Call> m_calls;
    Screenshot m_screenshot;
};

} // namespace calorix::apptest
