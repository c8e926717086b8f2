#pragma once

// A camera stream library for tests of the live camera source: it answers every call as the test
// scripted it, records the calls, and calls the source's callbacks from a thread of its own, as the
// real library does (state codes, BGR pictures, measurement records, screenshot sequences, the
// recording's analysis-object requests). Like the library it holds at most one open camera, and a
// close waits until every callback posted before it has run.

#include "DeviceManage/LiveCameraLibrary.h"

#include "OvFileAnalysis.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace calorix::testsupport {

class ScriptedLiveCamera : public LiveCameraLibrary {
public:
    // What one open does: its result, the state codes it then sends, or an exception.
    struct OpenScript {
        int result = 1;
        std::vector<int> codes;
        bool throws = false;
    };

    // One call the source made, with its integer arguments and its text argument.
    struct Call {
        std::string name;
        std::vector<long long> arguments;
        std::string text;
    };

    // What the screenshot callback handed over at its fill step, copied before the release.
    struct ScreenshotHandover {
        bool hasHeader = false;
        ExifSaveInfo header{};
        std::string dateTime;
        bool hasRecords = false;
        std::vector<FileAnalyserInfo> records; // points pointers cleared; the points are below
        std::vector<std::vector<FilePoint>> points;
        int count = 0;
        // The three variables after the last code of the sequence.
        bool isReleased = false;
    };

    ScriptedLiveCamera();
    ~ScriptedLiveCamera() override;
    ScriptedLiveCamera(const ScriptedLiveCamera&) = delete;
    ScriptedLiveCamera& operator=(const ScriptedLiveCamera&) = delete;

    // Scripting. Opens take the queued scripts in order, then {1, no codes}.
    void queueOpen(const OpenScript& script);
    // Answers of the boolean and integer calls ("reopenServer", "setFocusing", "shutter",
    // "scopeStartTold", "scopeStop", "scopeStopQueued", "scopeWaitFinished", "slap", "closeCamera" when a
    // camera is open); queued answers are taken in order before the standing one.
    void setResult(const std::string& call, int result);
    void queueResults(const std::string& call, const std::vector<int>& results);
    // A reopen that succeeds also ends the session as the library does: codes 3 and 6, then the
    // camera counts as closed. Like the library, a reopen without an open camera answers false.
    void setReopenEndsSession(bool endsSession);
    // Answers of getCameraType while a camera is open, in order, the last one repeated (by default
    // "QX-scripted"); nullptr stands for "no text". Without an open camera it answers null.
    void setCameraTypes(const std::vector<const char*>& texts);
    void setSupportsNewProtocol(bool supports);
    // The named call throws std::runtime_error.
    void setThrowing(const std::string& call, bool throws);
    // Temperatures: of a raw value (default value / 10 degrees) and of a pixel (default 25.0).
    void setRawTemperature(std::function<float(short)> temperature);
    void setPointTemperature(std::function<float(int, int)> temperature);

    // Callbacks, run on the camera's thread after everything posted before.
    void sendStates(const std::vector<int>& codes);
    // width x height pixels of three bytes (blue, green, red), rows packed.
    void sendPicture(int width, int height, const std::vector<uint8_t>& bgr);
    void sendMeasure(const MeasureStreamCallBack& record, const std::vector<int16_t>& y16);
    // Runs a screenshot sequence with the callback of the last accepted slap: every code in order
    // with the same three variables, as the library would. Returns what the code 2 step handed over.
    ScreenshotHandover runScreenshot(const std::vector<int>& codes);
    // Asks the last recording's callback for its analysis objects; returns the count it gave (and
    // whether it left the array null).
    int pullRecordAnalysers(bool* isArrayNull = nullptr);
    // Tells the last recording's end callback, on the camera's thread, that it ended by itself for
    // cause (a LiveRecordEnd code), as the library does; nothing without one.
    void endRecording(int cause);
    // Waits until everything posted so far has run.
    void drain();

    // Inspection.
    std::vector<Call> calls() const;
    int callCount(const std::string& name) const;
    // Waits (real time) until the named call was made at least count times.
    bool waitForCalls(const std::string& name, int count, std::chrono::milliseconds timeout) const;
    bool isOpen() const;

    // LiveCameraLibrary
    int openY8AndY16Camera(const char* address, const StreamCallbacks& callbacks) override;
    int closeCamera() override;
    bool reopenServer() override;
    const char* getCameraType() override;
    bool getWhetherSupportNewProtocol() override;
    bool setFocusing(int action) override;
    bool shutter(int mode) override;
    float getFramePointTemperature(int x, int y) override;
    float getFrameTemperatureWithY16(short y16) override;
    int scopeStartTold(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                       RecordEndCallback ended, void* context) override;
    int scopeStop() override;
    int scopeStopQueued() override;
    // Answers "scopeWaitFinished"'s scripted result (default 1); -1 without a stop queued before.
    int scopeWaitFinished(int timeoutMs) override;
    int scopeAbandon() override;
    int slap(const char* jpgPath, ScreenshotCallback callback) override;

private:
    void record(const std::string& name, std::vector<long long> arguments = {}, const std::string& text = {});
    void throwIfScripted(const std::string& name) const;
    int takeResult(const std::string& name, int fallback);
    void run();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::deque<std::function<void()>> m_tasks;
    bool m_isRunningTask = false;
    bool m_isEnding = false;

    std::vector<Call> m_calls;
    std::deque<OpenScript> m_openScripts;
    std::map<std::string, int> m_results;
    std::map<std::string, std::deque<int>> m_queuedResults;
    std::set<std::string> m_throwing;
    bool m_reopenEndsSession = false;
    std::vector<std::string> m_cameraTypes;
    std::vector<bool> m_cameraTypeIsNull;
    size_t m_nextCameraType = 0;
    std::string m_cameraType;
    bool m_supportsNewProtocol = true;
    std::function<float(short)> m_rawTemperature;
    std::function<float(int, int)> m_pointTemperature;

    bool m_isOpen = false;
    StreamCallbacks m_callbacks;
    ScreenshotCallback m_screenshotCallback = nullptr;
    std::string m_screenshotPath;
    RecordAnalysersCallback m_recordCallback = nullptr;
    RecordEndCallback m_recordEndCallback = nullptr;
    void* m_recordEndContext = nullptr;
    // Stops queued whose files a wait has not yet seen finished.
    int m_stopsToWaitFor = 0;

    std::thread m_thread;
};

} // namespace calorix::testsupport
