/*
 * Plays the video analysis library from a script: setters store answers, the overridden library
 * calls record themselves and return those answers, and the send functions invoke the callbacks
 * that the last accepted open stored. One mutex guards the script, the records and the stored
 * callbacks, as the test and the player's threads may both come in. It is not recursive, so
 * callbacks and test functions run with it released, since they may call back into this object. An
 * accepted open that passes callbacks must come before any send function.
 */
#include "ScriptedVideoLibrary.h"

#include <sys/stat.h>

#include <cstring>
#include <stdexcept>

namespace calorix::apptest {

// Takes effect for the next open, while the format, sound and infrared answers change at once.
// With a handle other than kHandle, pause, resume and screenshot return -1 whatever setResult
// scripted.
void ScriptedVideoLibrary::setOpenResult(VideoHandle handle, int format, bool hasAudio, bool hasInfrared)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_openHandle = handle;
    m_format = format;
    m_hasAudio = hasAudio;
    m_hasInfrared = hasInfrared;
}

void ScriptedVideoLibrary::setResult(const std::string& call, int result)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_results[call] = result;
}

void ScriptedVideoLibrary::setSpeed(double rate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_speed = rate;
}

void ScriptedVideoLibrary::setReadStalled(bool isStalled)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_isReadStalled = isStalled;
}

void ScriptedVideoLibrary::setThrowing(const std::string& call, bool throws)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_throwing[call] = throws;
}

VideoOpenCallbacks ScriptedVideoLibrary::callbacks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_callbacks;
}

bool ScriptedVideoLibrary::askOpenGivenUp() const
{
    // Both pointers are copied under the lock and the question is asked after it is released, so
    // the answering function may use this object.
    int32_t (*isOpenGivenUp)(void*) = nullptr;
    void* user = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        isOpenGivenUp = m_isOpenGivenUp;
        user = m_callbacks.userData;
    }
    return isOpenGivenUp && isOpenGivenUp(user) != 0;
}

void ScriptedVideoLibrary::sendState(int code)
{
    // Works on a copy of the callbacks, so the mutex is free while the player's handler runs and
    // calls the library again.
    const VideoOpenCallbacks target = callbacks();
    target.onVideoStateChanged(code, target.userData);
}

void ScriptedVideoLibrary::sendPicture(const std::vector<uint8_t>& rgb, int width, int height, int64_t pts)
{
    const VideoOpenCallbacks target = callbacks();
    target.onVideoPicture(rgb.data(), width, height, pts, target.userData);
}

void ScriptedVideoLibrary::sendFrame(const FrameMeasureInfo& info, const std::vector<int16_t>& samples)
{
    {
        // Stored before the callback runs, because getFrameGrayData receives no length and a
        // handler may ask for the gray picture at once.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_frameSize = int(samples.size());
    }
    const VideoOpenCallbacks target = callbacks();
    target.onInfraredFrame(&info, samples.data(), int32_t(samples.size()), target.userData);
}

void ScriptedVideoLibrary::sendDisplay(int paletteIndex, bool isManual, int maximumTenths, int minimumTenths)
{
    const ImagePaletteParam palette{paletteIndex, paletteIndex, -1, -1, -1};
    const ImageMappingParam mapping{isManual ? 1 : 0, maximumTenths, minimumTenths};
    const VideoOpenCallbacks target = callbacks();
    target.onDisplayParams(&palette, &mapping, target.userData);
}

void ScriptedVideoLibrary::sendStreamInfo(const VideoStreamInfo& info)
{
    const VideoOpenCallbacks target = callbacks();
    target.onStreamParams(&info, target.userData);
}

std::vector<ScriptedVideoLibrary::Call> ScriptedVideoLibrary::calls() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

std::vector<ScriptedVideoLibrary::Call> ScriptedVideoLibrary::callsOf(const std::string& name) const
{
    std::vector<Call> found;
    // Walks a copy taken under the lock, so calls recorded meanwhile neither disturb the loop nor
    // appear in the result.
    for (const Call& call : calls()) {
        if (call.name == name)
            found.push_back(call);
    }
    return found;
}

ScriptedVideoLibrary::Screenshot ScriptedVideoLibrary::lastScreenshot() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_screenshot;
}

std::string ScriptedVideoLibrary::lastOpenPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_openPath;
}

// Must be called without the mutex held. The call is recorded before the scripted exception is
// thrown, so a failing call still shows in calls(); the lock guard releases the mutex on the way
// out.
void ScriptedVideoLibrary::note(const std::string& name, std::vector<double> arguments)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_calls.push_back(Call{name, std::move(arguments)});
    const auto throwing = m_throwing.find(name);
    if (throwing != m_throwing.end() && throwing->second)
        throw std::runtime_error("scripted failure of " + name);
}

int ScriptedVideoLibrary::resultOf(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto result = m_results.find(name);
    // A call that was never scripted answers 0. Looking it up with find keeps the map unchanged,
    // as this const method requires.
    return result == m_results.end() ? 0 : result->second;
}

VideoHandle ScriptedVideoLibrary::openInfraredVideo(const char* path, int32_t mode, const VideoOpenCallbacks* callbacks,
                                                    int32_t (*isOpenGivenUp)(void* user))
{
    note("open", {double(mode)});
    std::function<void()> duringOpen;
    VideoHandle handle = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_openPath = path;
        m_isOpenGivenUp = isOpenGivenUp;
        // A refused open, or one without callbacks, leaves the callbacks of the earlier open in
        // place, though the path and the give-up question are already replaced.
        if (m_openHandle != 0 && callbacks != nullptr)
            m_callbacks = *callbacks;
        handle = m_openHandle;
        if (handle != 0)
            duringOpen = m_duringOpen;
    }
    // Runs after the lock's block has ended, so the function can use the send functions, which
    // lock the mutex themselves. The handle is returned only afterwards, so whatever is sent here
    // reaches the player before it knows the handle.
    if (duringOpen)
        duringOpen();
    return handle;
}

void ScriptedVideoLibrary::setDuringOpen(std::function<void()> duringOpen)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_duringOpen = std::move(duringOpen);
}

void ScriptedVideoLibrary::closeInfraredVideo(VideoHandle handle)
{
    note("close", {double(handle)});
}

int32_t ScriptedVideoLibrary::pauseInfraredVideo(VideoHandle handle)
{
    note("pause", {double(handle)});
    // Only kHandle gets the scripted answer, so a call with a stale or zero handle shows as -1.
    return handle == kHandle ? resultOf("pause") : -1;
}

int32_t ScriptedVideoLibrary::resumeInfraredVideo(VideoHandle handle)
{
    note("resume", {double(handle)});
    return handle == kHandle ? resultOf("resume") : -1;
}

int32_t ScriptedVideoLibrary::seekInfraredVideo(VideoHandle handle, int64_t positionUs)
{
    note("seek", {double(handle), double(positionUs)});
    return resultOf("seek");
}

int32_t ScriptedVideoLibrary::nextInfraredVideoFrame(VideoHandle handle)
{
    note("next", {double(handle)});
    return resultOf("next");
}

int32_t ScriptedVideoLibrary::prevInfraredVideoFrame(VideoHandle handle)
{
    note("prev", {double(handle)});
    return resultOf("prev");
}

int32_t ScriptedVideoLibrary::setInfraredVideoSpeed(VideoHandle handle, double rate)
{
    note("setSpeed", {double(handle), rate});
    // Locked only after note has returned, as note takes the same mutex. If note throws, the
    // previous rate stays.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_speed = rate;
    return 0;
}

int32_t ScriptedVideoLibrary::getInfraredVideoSpeed(VideoHandle handle, double* rate)
{
    note("getSpeed", {double(handle)});
    std::lock_guard<std::mutex> lock(m_mutex);
    *rate = m_speed;
    return 0;
}

int32_t ScriptedVideoLibrary::getInfraredStreamFormat(VideoHandle handle)
{
    note("format", {double(handle)});
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_format;
}

int32_t ScriptedVideoLibrary::audioStreamEnabled(VideoHandle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Here 0 means yes and -1 means no. This question and the two after it are not recorded, so
    // they never show in calls().
    return m_hasAudio ? 0 : -1;
}

int32_t ScriptedVideoLibrary::infraredMeasureEnabled(VideoHandle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_hasInfrared ? 0 : -1;
}

int32_t ScriptedVideoLibrary::infraredVideoReadStalled(VideoHandle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_isReadStalled ? 0 : -1;
}

int32_t ScriptedVideoLibrary::getFrameGrayData(VideoHandle handle, const int16_t* y16, uint8_t* gray, float* maxTemp,
                                               float* minTemp, int32_t rangeMode)
{
    // Records the limits as they came in, before an automatic range overwrites them below.
    note("gray", {double(handle), double(*maxTemp), double(*minTemp), double(rangeMode)});
    int size = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        size = m_frameSize;
    }
    // Covers as many values as the last sendFrame delivered, so y16 and gray must both hold that
    // many; before any frame nothing is written. A raw value of 300 (0x12C) becomes gray 44
    // (0x2C).
    for (int index = 0; index < size; ++index)
        gray[index] = uint8_t(y16[index] & 0xFF);
    // Mode 1 keeps the caller's limits; every other mode replaces them with 40 and 20 degrees.
    if (rangeMode != 1) {
        *maxTemp = 40.0f;
        *minTemp = 20.0f;
    }
    return resultOf("gray");
}

float ScriptedVideoLibrary::getAdvancedTemperatureWithY16Ex(VideoHandle handle, int32_t y16, float emissivity,
                                                            float distance, int32_t humidity, float reflectedTemp)
{
    note("temperature",
         {double(handle), double(y16), double(emissivity), double(distance), double(humidity), double(reflectedTemp)});
    // Raw 300 gives 30 degrees at emissivity 1.0 and 25 degrees at 0.95. Distance, humidity and
    // reflected temperature do not change the result and can only be checked in the recorded
    // arguments.
    return float(y16) / 10.0f + (emissivity - 1.0f) * 100.0f;
}

float ScriptedVideoLibrary::getAdvancedPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y, float emissivity,
                                                          float distance, int32_t humidity, float reflectedTemp)
{
    note("point", {double(handle), double(x), double(y), double(emissivity), double(distance), double(humidity),
                   double(reflectedTemp)});
    // Depends on the column alone: x = 50 gives 35 degrees on every row.
    return 30.0f + float(x) / 10.0f;
}

int32_t ScriptedVideoLibrary::infraredScreenshot(VideoHandle handle, const char* destPath, const char* jpegPath,
                                                 const void* analysers, int32_t length)
{
    note("screenshot", {double(handle), double(length)});
    Screenshot shot;
    shot.destPath = destPath;
    shot.picturePath = jpegPath;
    struct stat status {};
    // Examined during the call, so the result holds even if the caller removes the picture
    // afterwards. An empty file counts as not there.
    shot.pictureExisted = ::stat(jpegPath, &status) == 0 && status.st_size > 0;
    shot.pictureMode = int(status.st_mode & 0777);
    shot.length = length;
    const auto* records = static_cast<const ImageAnalyserRecord*>(analysers);
    // The length is in bytes, and a trailing part smaller than one record is ignored. The cast
    // keeps the division signed, so a negative length yields no records rather than a huge count.
    for (int index = 0; index < length / int(sizeof(ImageAnalyserRecord)); ++index) {
        shot.records.push_back(records[index]);
        // The points belong to the caller, so they are copied here, at the same index as their
        // record. The pointer in the stored record is then cleared so that nobody follows it after
        // the call.
        shot.points.emplace_back(records[index].points, records[index].points + records[index].pointCount);
        shot.records.back().points = nullptr;
    }
    // Taken only now, since note needed the mutex and the file check and copying work on local
    // data. The screenshot is stored whatever the handle or the scripted result.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_screenshot = shot;
    return handle == kHandle ? m_results["screenshot"] : -1;
}

} // namespace calorix::apptest
