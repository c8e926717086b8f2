/*
 * Plays a live camera library for tests, which set beforehand what calls return, when they throw
 * and what callbacks receive. Callbacks run as tasks on one thread of the object's own, in the
 * order they were posted. One mutex guards the state, and one condition serves the worker waiting
 * for tasks, drain() waiting for idleness and waitForCalls() waiting for a recorded call, which is
 * why it is notified with notify_all. A test opens the camera first, because the send methods post
 * to the callbacks that the open stored, and drains before it looks at the effects.
 */
#include "calorix/testsupport/ScriptedLiveCamera.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace calorix::testsupport {

// By default a raw value of 253 reads as 25.3 and a point as 25. Members are built in the order of
// their declaration, so m_thread has to be declared after all that run() touches.
ScriptedLiveCamera::ScriptedLiveCamera()
    : m_cameraTypes{"QX-scripted"}, m_cameraTypeIsNull{false},
      m_rawTemperature([](short value) { return static_cast<float>(value) / 10.0f; }),
      m_pointTemperature([](int, int) { return 25.0f; }), m_thread([this] { run(); })
{
}

// Tasks still queued are run before the thread ends, so what their callbacks use must live until
// the join is over.
ScriptedLiveCamera::~ScriptedLiveCamera()
{
    {
        // Set under the mutex, or the worker could test its condition, miss the flag and then
        // sleep through the notification.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_isEnding = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

// Each open takes one script from the front, even an open that is refused because the camera is
// already open.
void ScriptedLiveCamera::queueOpen(const OpenScript& script)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openScripts.push_back(script);
}

void ScriptedLiveCamera::setResult(const std::string& call, int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_results[call] = result;
}

// Appends: {0} and then {1, 1} leave 0, 1, 1 to be taken in that order. Only methods that go
// through takeResult() look here; closeCamera(), for example, does not.
void ScriptedLiveCamera::queueResults(const std::string& call, const std::vector<int>& results)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& queue = m_queuedResults[call];
    queue.insert(queue.end(), results.begin(), results.end());
}

void ScriptedLiveCamera::setReopenEndsSession(bool endsSession)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reopenEndsSession = endsSession;
}

// A null entry makes getCameraType() return null at that turn. A std::string cannot hold null, so
// a second vector marks it, and the two must keep the same length: {"A", null} becomes the texts
// "A" and "" with the flags false and true.
void ScriptedLiveCamera::setCameraTypes(const std::vector<const char*>& texts)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cameraTypes.clear();
    m_cameraTypeIsNull.clear();
    for (const char* text : texts) {
        m_cameraTypes.emplace_back(text != nullptr ? text : "");
        m_cameraTypeIsNull.push_back(text == nullptr);
    }
    m_nextCameraType = 0;
}

void ScriptedLiveCamera::setSupportsNewProtocol(bool supports)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_supportsNewProtocol = supports;
}

// Stays on until switched off, unlike the throw of an open script, which one open uses up.
void ScriptedLiveCamera::setThrowing(const std::string& call, bool throws)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (throws)
        m_throwing.insert(call);
    else
        m_throwing.erase(call);
}

// The function must not be empty, since calling an empty std::function throws. It runs on the
// thread that asks for the temperature.
void ScriptedLiveCamera::setRawTemperature(std::function<float(short)> temperature)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_rawTemperature = std::move(temperature);
}

void ScriptedLiveCamera::setPointTemperature(std::function<float(int, int)> temperature)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pointTemperature = std::move(temperature);
}

// The callback is read now and not when the task runs, so codes posted before a close still go to
// the callback of that session.
void ScriptedLiveCamera::sendStates(const std::vector<int>& codes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const CameraStateCallback callback = m_callbacks.state;
    m_tasks.push_back([callback, codes] {
        for (const int code : codes) {
            if (callback != nullptr)
                callback(code);
        }
    });
    m_changed.notify_all();
}

// The picture and its pixels live only while the callback runs. An empty bgr gives a null pixel
// pointer with the width and height unchanged.
void ScriptedLiveCamera::sendPicture(int width, int height, const std::vector<uint8_t>& bgr)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const RgbFrameCallback callback = m_callbacks.rgb;
    m_tasks.push_back([callback, width, height, bgr] {
        // An exact-size copy, so a read past the rows shows under the address sanitizer.
        const std::unique_ptr<uint8_t[]> pixels(new uint8_t[bgr.size()]);
        std::copy(bgr.begin(), bgr.end(), pixels.get());
        const LiveVideoStreamRGBCallBack picture{bgr.empty() ? nullptr : pixels.get(), width, height};
        if (callback != nullptr)
            callback(&picture);
    });
    m_changed.notify_all();
}

// A non-empty y16 replaces the record's own pointer and count with the task's copy of the values.
// With an empty one the record's pointer is passed on as it is, so its target must outlive the
// task.
void ScriptedLiveCamera::sendMeasure(const MeasureStreamCallBack& record, const std::vector<int16_t>& y16)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const MeasureFrameCallback callback = m_callbacks.measure;
    m_tasks.push_back([callback, record, y16] {
        MeasureStreamCallBack copy = record;
        if (!y16.empty()) {
            copy.y16 = y16.data();
            copy.y16Count = static_cast<int32_t>(y16.size());
        }
        if (callback != nullptr)
            callback(&copy);
    });
    m_changed.notify_all();
}

// Plays the codes to the callback that slap() stored and returns what it handed over. The three
// out-parameters keep their values from code to code, so a callback can fill them at one and clear
// them at a later one.
ScriptedLiveCamera::ScreenshotHandover ScriptedLiveCamera::runScreenshot(const std::vector<int>& codes)
{
    auto handover = std::make_shared<ScreenshotHandover>();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const ScreenshotCallback callback = m_screenshotCallback;
        const std::string path = m_screenshotPath;
        m_tasks.push_back([callback, path, codes, handover] {
            void* analysers = nullptr;
            int count = 0;
            void* header = nullptr;
            for (const int code : codes) {
                if (callback != nullptr)
                    callback(code, path.c_str(), &analysers, &count, &header);
                // Code 2 is the moment of the handover: everything is copied here, because a later
                // code may free it.
                if (code != 2)
                    continue;
                handover->count = count;
                if (header != nullptr) {
                    handover->hasHeader = true;
                    handover->header = *static_cast<const ExifSaveInfo*>(header);
                    if (handover->header.dateTime != nullptr)
                        handover->dateTime = handover->header.dateTime;
                }
                if (analysers != nullptr) {
                    handover->hasRecords = true;
                    const auto* records = static_cast<const FileAnalyserInfo*>(analysers);
                    for (int index = 0; index < count; ++index) {
                        FileAnalyserInfo copy = records[index];
                        std::vector<FilePoint> points;
                        if (copy.points != nullptr && copy.pointCount > 0)
                            points.assign(copy.points, copy.points + copy.pointCount);
                        // The copied pointer would dangle once the memory is freed, so the points
                        // are kept in a vector at the same index as their record.
                        copy.points = nullptr;
                        handover->records.push_back(copy);
                        handover->points.push_back(points);
                    }
                }
            }
            // Also true when the callback filled nothing at all, so it says something only
            // together with hasRecords or hasHeader.
            handover->isReleased = analysers == nullptr && header == nullptr && count == 0;
        });
        m_changed.notify_all();
    }
    drain();
    ScreenshotHandover result = *handover;
    result.header.dateTime = nullptr; // freed by the release step
    return result;
}

// Asks the callback stored by scopeStartTold() for its analysers and waits for the answer. Without
// a callback the count is 0 and the array null.
int ScriptedLiveCamera::pullRecordAnalysers(bool* isArrayNull)
{
    auto outcome = std::make_shared<std::pair<int, bool>>(-1, true);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const RecordAnalysersCallback callback = m_recordCallback;
        m_tasks.push_back([callback, outcome] {
            void* analysers = nullptr;
            int count = 0;
            if (callback != nullptr)
                callback(2, &analysers, &count);
            *outcome = {count, analysers == nullptr};
        });
        m_changed.notify_all();
    }
    drain();
    if (isArrayNull != nullptr)
        *isArrayNull = outcome->second;
    return outcome->first;
}

// closeCamera() leaves this callback and its context registered, so the context must live as long
// as a test may still end a recording.
void ScriptedLiveCamera::endRecording(int cause)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const RecordEndCallback callback = m_recordEndCallback;
    void* const context = m_recordEndContext;
    m_tasks.push_back([callback, context, cause] {
        if (callback != nullptr)
            callback(cause, context);
    });
    m_changed.notify_all();
}

// An empty queue alone is not enough, because run() takes a task off before running it and the
// last callback could still be under way. A callback that called this would wait for itself.
void ScriptedLiveCamera::drain()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [&] { return m_tasks.empty() && !m_isRunningTask; });
}

std::vector<ScriptedLiveCamera::Call> ScriptedLiveCamera::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

int ScriptedLiveCamera::callCount(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(
        std::count_if(m_calls.begin(), m_calls.end(), [&](const Call& call) { return call.name == name; }));
}

// Counts from the creation of the camera, not from this call: after two shutters a test waits for
// count 3 to see the next one.
bool ScriptedLiveCamera::waitForCalls(const std::string& name, int count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] {
        return std::count_if(m_calls.begin(), m_calls.end(), [&](const Call& call) { return call.name == name; }) >=
               count;
    });
}

bool ScriptedLiveCamera::isOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_isOpen;
}

// A result above 0 opens the camera and keeps the callbacks; a camera already open gives -1
// whatever the script says. The worker may deliver the script's codes before this method returns.
int ScriptedLiveCamera::openY8AndY16Camera(const char* address, const StreamCallbacks& callbacks)
{
    const std::string text = address != nullptr ? address : "";
    int result = -1;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        OpenScript script;
        if (!m_openScripts.empty()) {
            script = m_openScripts.front();
            m_openScripts.pop_front();
        }
        // Recorded here because the throw skips the record at the end, and directly because
        // record() would lock m_mutex a second time.
        if (script.throws) {
            m_calls.push_back(Call{"openY8AndY16Camera", {}, text});
            m_changed.notify_all();
            throw std::runtime_error("scripted open failure");
        }
        result = m_isOpen ? -1 : script.result;
        if (result > 0) {
            m_isOpen = true;
            m_callbacks = callbacks;
            const CameraStateCallback callback = callbacks.state;
            const std::vector<int> codes = script.codes;
            m_tasks.push_back([callback, codes] {
                for (const int code : codes) {
                    if (callback != nullptr)
                        callback(code);
                }
            });
        }
    }
    // Recorded once its codes are posted, so a test that saw the call can drain them.
    record("openY8AndY16Camera", {}, text);
    return result;
}

// Must not be called from a callback, since drain() would wait for that very callback. A scripted
// throw comes before any change and leaves the camera open.
int ScriptedLiveCamera::closeCamera()
{
    record("closeCamera");
    throwIfScripted("closeCamera");
    // Like the library, a close ends only after every callback under way.
    drain();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_isOpen)
        return -1;
    m_isOpen = false;
    m_callbacks = StreamCallbacks();
    m_screenshotCallback = nullptr;
    m_recordCallback = nullptr;
    return 1;
}

// The scripted result is taken before the open state is checked, so a reopen of a closed camera
// returns false and still uses one up.
bool ScriptedLiveCamera::reopenServer()
{
    record("reopenServer");
    throwIfScripted("reopenServer");
    const bool accepted = takeResult("reopenServer", 1) != 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_isOpen)
        return false;
    if (!accepted || !m_reopenEndsSession)
        return accepted;
    // The session ends by itself: its last codes, then nothing is open.
    const CameraStateCallback callback = m_callbacks.state;
    m_tasks.push_back([callback] {
        for (const int code : {LiveStateVisualEnded, LiveStateDecodingEnded}) {
            if (callback != nullptr)
                callback(code);
        }
    });
    m_changed.notify_all();
    m_isOpen = false;
    m_callbacks = StreamCallbacks();
    return accepted;
}

// Steps through the texts and stays on the last: with three texts, five calls use the indices 0,
// 1, 2, 2, 2. The empty check also keeps size() - 1 from wrapping around.
const char* ScriptedLiveCamera::getCameraType()
{
    record("getCameraType");
    throwIfScripted("getCameraType");
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_isOpen || m_cameraTypes.empty())
        return nullptr;
    const size_t index = std::min(m_nextCameraType, m_cameraTypes.size() - 1);
    m_nextCameraType = std::min(m_nextCameraType + 1, m_cameraTypes.size() - 1);
    if (m_cameraTypeIsNull[index])
        return nullptr;
    // Kept in a member so the returned pointer outlives the call; it holds until a later call
    // assigns the next text.
    m_cameraType = m_cameraTypes[index];
    return m_cameraType.c_str();
}

bool ScriptedLiveCamera::getWhetherSupportNewProtocol()
{
    record("getWhetherSupportNewProtocol");
    throwIfScripted("getWhetherSupportNewProtocol");
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_supportsNewProtocol;
}

bool ScriptedLiveCamera::setFocusing(int action)
{
    record("setFocusing", {action});
    throwIfScripted("setFocusing");
    return takeResult("setFocusing", 1) != 0;
}

bool ScriptedLiveCamera::shutter(int mode)
{
    record("shutter", {mode});
    throwIfScripted("shutter");
    return takeResult("shutter", 1) != 0;
}

// The function is copied under the mutex and called without it, so it may call the camera itself.
float ScriptedLiveCamera::getFramePointTemperature(int x, int y)
{
    std::function<float(int, int)> temperature;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        temperature = m_pointTemperature;
    }
    record("getFramePointTemperature", {x, y});
    return temperature(x, y);
}

float ScriptedLiveCamera::getFrameTemperatureWithY16(short y16)
{
    std::function<float(short)> temperature;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        temperature = m_rawTemperature;
    }
    return temperature(y16);
}

// A refused start leaves the callbacks of an earlier recording in place.
int ScriptedLiveCamera::scopeStartTold(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                                       RecordEndCallback ended, void* context)
{
    record("scopeStartTold", {type}, pathWithoutExtension != nullptr ? pathWithoutExtension : "");
    throwIfScripted("scopeStartTold");
    const int result = takeResult("scopeStartTold", 1);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (result > 0) {
        m_recordCallback = callback;
        m_recordEndCallback = ended;
        m_recordEndContext = context;
    }
    return result;
}

int ScriptedLiveCamera::scopeStop()
{
    record("scopeStop");
    throwIfScripted("scopeStop");
    return takeResult("scopeStop", 1);
}

int ScriptedLiveCamera::scopeStopQueued()
{
    record("scopeStopQueued");
    throwIfScripted("scopeStopQueued");
    const int result = takeResult("scopeStopQueued", 1);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (result > 0)
        ++m_stopsToWaitFor;
    return result;
}

// Without a queued stop it returns -1 and takes no scripted result. Results 0 and 2 keep the stops
// pending, others clear them all: after two queued stops and the results {0, 1}, three waits
// return 0, 1 and -1.
int ScriptedLiveCamera::scopeWaitFinished(int timeoutMs)
{
    record("scopeWaitFinished", {timeoutMs});
    throwIfScripted("scopeWaitFinished");
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopsToWaitFor == 0)
            return -1;
    }
    const int result = takeResult("scopeWaitFinished", 1);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (result != 0 && result != 2)
        m_stopsToWaitFor = 0;
    return result;
}

// The answer comes from the pending stops alone, so setResult() and setThrowing() have no effect
// on it.
int ScriptedLiveCamera::scopeAbandon()
{
    record("scopeAbandon");
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool hadFiles = m_stopsToWaitFor > 0;
    m_stopsToWaitFor = 0;
    return hadFiles ? 1 : 0;
}

int ScriptedLiveCamera::slap(const char* jpgPath, ScreenshotCallback callback)
{
    record("slap", {}, jpgPath != nullptr ? jpgPath : "");
    throwIfScripted("slap");
    const int result = takeResult("slap", 1);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (result > 0) {
        m_screenshotCallback = callback;
        m_screenshotPath = jpgPath != nullptr ? jpgPath : "";
    }
    return result;
}

// Locks m_mutex itself, as do throwIfScripted() and takeResult(); the mutex is not recursive, so
// callers must not hold it.
void ScriptedLiveCamera::record(const std::string& name, std::vector<long long> arguments, const std::string& text)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_calls.push_back(Call{name, std::move(arguments), text});
    }
    m_changed.notify_all();
}

void ScriptedLiveCamera::throwIfScripted(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_throwing.count(name) != 0)
        throw std::runtime_error("scripted failure of " + name);
}

// Queued results come first, then the standing one, then the fallback. With {0, 1} queued for
// shutter and a standing 0, four shutters take 0, 1, 0, 0.
int ScriptedLiveCamera::takeResult(const std::string& name, int fallback)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto queued = m_queuedResults.find(name);
    if (queued != m_queuedResults.end() && !queued->second.empty()) {
        const int result = queued->second.front();
        queued->second.pop_front();
        return result;
    }
    const auto standing = m_results.find(name);
    return standing != m_results.end() ? standing->second : fallback;
}

void ScriptedLiveCamera::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_isEnding || !m_tasks.empty(); });
        // The queue is looked at before the ending flag counts, so posted work is finished first.
        if (m_tasks.empty())
            return;
        std::function<void()> task = std::move(m_tasks.front());
        m_tasks.pop_front();
        // Set under the same lock as the pop, so drain() cannot take the worker for idle in
        // between. The task itself runs unlocked, which lets a callback call back into the camera.
        m_isRunningTask = true;
        lock.unlock();
        task();
        lock.lock();
        m_isRunningTask = false;
        m_changed.notify_all();
    }
}

} // namespace calorix::testsupport
