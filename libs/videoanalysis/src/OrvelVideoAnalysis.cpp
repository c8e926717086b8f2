/*
 * Puts C functions around the video sources, so that callers hold a number and no C++ object. An
 * open picks a file or camera source, opens it, attaches its thermometry and only then registers
 * it for a handle. Apart from opening and closing, the exported functions go through withSource,
 * which leases the source for the length of the call, so a close on another thread waits for it.
 * Temperature queries go one step further, into withLoadedFrame, which supplies the engine handle
 * they pass on. Exceptions end here as a refusal, because they must not cross the C boundary.
 */
#include "OrvelVideoAnalysis.h"

#include "BoundedInput.h"
#include "IRVideoKRtsp.h"
#include "IRVideoMP4.h"
#include "OrvelThermometry.h"
#include "VideoFileKind.h"
#include "VideoHandleRegistry.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/SteadyClock.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

using calorix::videoanalysis::CameraApiClient;
using calorix::videoanalysis::CameraDeviceInfo;
using calorix::videoanalysis::IRVideoBase;
using calorix::videoanalysis::VideoHandleRegistry;

namespace {

// Runs body on the handle's source, answering `refused` for bad handles and for any exception.
template <typename Result, typename Body> Result withSource(VideoHandle handle, Result refused, Body&& body)
{
    try {
        // The lease lives until body has returned and its result is built. The source therefore
        // cannot be closed under a running call, even when another thread closes the handle
        // meanwhile.
        VideoHandleRegistry::Lease source = VideoHandleRegistry::instance().find(handle);
        if (!source)
            return refused;
        return body(*source);
    } catch (...) {
        return refused;
    }
}

// The engine's matrix of the loaded frame into out when it measured at least one pixel; out stays as
// it was otherwise. A matrix of nothing but the no-value answer (no curve, every pixel invalid) is no
// measurement and must not pass for one. Called inside withLoadedFrame.
template <typename Query> int32_t measuredMatrix(const IRVideoBase& source, float* out, Query query)
{
    // Checked before the vector is sized: a negative count cast to size_t would ask for an
    // enormous allocation.
    const int64_t count = source.loadedPixelCount();
    if (count <= 0)
        return VideoResultInvalid;
    // The engine writes into a scratch matrix that starts as all no-value, so a pixel it leaves
    // alone counts as unmeasured and a failed query never touches out.
    std::vector<float> matrix(size_t(count), kThermometryNoTemperature);
    if (query(matrix.data()) != ThermometryResultOk)
        return VideoResultInvalid;
    // One measured pixel is enough. Of 4 pixels with three no-value and one 36.5, all 4 are
    // copied, and the caller still finds the no-value marks among them.
    if (std::all_of(matrix.begin(), matrix.end(), [](float value) { return value == kThermometryNoTemperature; }))
        return VideoResultInvalid;
    std::copy(matrix.begin(), matrix.end(), out);
    return VideoResultOk;
}

// Mode 0 is a file and mode 1 a camera; other modes give null. givesUp bounds only the reading of
// a file's kind, not the camera request.
std::unique_ptr<IRVideoBase> createSource(const char* pathOrAddress, int32_t mode, const std::function<bool()>& givesUp)
{
    using namespace calorix::videoanalysis;
    if (mode == 0) {
        const VideoFileKind kind = chooseVideoFileKind(pathOrAddress, givesUp);
        // The remaining kinds give null. An unanswered read looks the same as a refusal here;
        // openVideo tells them apart by the flag its givesUp sets.
        if (kind == VideoFileKind::Mp4 || kind == VideoFileKind::OtherIrov)
            return std::make_unique<IRVideoMP4>();
        return nullptr;
    }
    if (mode == 1) {
        // The camera is asked for its model before any stream source is built: a failed request or
        // a model outside the newest-line list ends the open here.
        const CameraApiClient client(pathOrAddress);
        CameraDeviceInfo info;
        if (client.getDeviceInfo(info) != 0 ||
            !calorix::catalogue::contains(calorix::ModelList::VideoNewestLine, info.device_name.c_str()))
            return nullptr;
        return std::make_unique<IRVideoKRtsp>(pathOrAddress);
    }
    return nullptr;
}

// The command is a plain function pointer, so callers pass lambdas without captures, and whatever
// value the command needs travels in argument.
int32_t cameraCommand(VideoHandle handle, int32_t (*command)(const CameraApiClient&, int32_t), int32_t argument)
{
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) {
        // A file has no camera to command: no request is sent.
        if (source.streamKind() != VideoStreamKindLiveCamera)
            return int32_t(VideoResultInvalid);
        return command(source.cameraClient(), argument);
    });
}

VideoHandle openVideo(const char* pathOrAddress, int32_t mode, const VideoOpenCallbacks* callbacks,
                      int32_t (*isOpenGivenUp)(void* user), int32_t* outcome = nullptr)
{
    int32_t ignored = 0;
    // Binding to a local when the caller wants no outcome lets the code below write told without
    // checking. It starts as refused, so a null path or an exception needs no further write.
    int32_t& told = outcome ? *outcome : ignored;
    told = VideoOpenRefused;
    if (!pathOrAddress)
        return 0;
    void* const user = callbacks ? callbacks->userData : nullptr;
    // Why an open that ended without a handle ended: the caller's word first.
    const auto tellEnd = [&](bool stalled) {
        // Asked once more after the failure, so a caller who gave up is told so even if the time
        // limit had passed as well. With neither reason, told stays refused.
        if (isOpenGivenUp && isOpenGivenUp(user) != 0)
            told = VideoOpenGivenUp;
        else if (stalled)
            told = VideoOpenUnanswered;
    };
    try {
        VideoHandleRegistry& registry = VideoHandleRegistry::instance();
        // Reading a file's kind is part of its open: bounded by the stall limit and the caller's question.
        const calorix::SteadyClock& clock = calorix::SteadyClock::system();
        // Fixed once, before the source is chosen, so repeated questions during the read share one
        // limit and do not restart it.
        const calorix::SteadyClock::Duration deadline = clock.now() + calorix::irvideo::kOpenStallLimit;
        bool isKindUnanswered = false;
        const auto givesUp = [&clock, deadline, isOpenGivenUp, user, &isKindUnanswered] {
            // Returns before the clock is read, so isKindUnanswered becomes true only through the
            // deadline and never through the caller's own yes.
            if (isOpenGivenUp && isOpenGivenUp(user) != 0)
                return true;
            isKindUnanswered = clock.now() >= deadline;
            return isKindUnanswered;
        };
        std::unique_ptr<IRVideoBase> source = createSource(pathOrAddress, mode, givesUp);
        if (!source) {
            tellEnd(isKindUnanswered);
            return 0;
        }
        // The callbacks and the give-up question must be in place before open, since they are
        // meant to serve while it runs.
        source->setCallbacks(callbacks);
        source->setOpenGivenUp(isOpenGivenUp);
        if (source->open(pathOrAddress) != VideoResultOk) {
            tellEnd(source->hasOpenStalled());
            return 0;
        }
        // Done before the source is registered: once it has a handle, other threads can query
        // temperatures through it.
        source->openThermometry();
        const VideoHandle handle = registry.add(std::move(source));
        // A handle of 0 means no video to the caller, so it must not be reported as opened.
        told = handle != 0 ? VideoOpenOpened : VideoOpenRefused;
        return handle;
    } catch (...) {
        return 0;
    }
}

} // namespace

extern "C" {

// With no give-up question, only the stall limit can end the reading of a file's kind, and a
// failed open shows as 0 without a reason.
VideoHandle OpenInfraredVideo(const char* pathOrAddress, int32_t mode, const VideoOpenCallbacks* callbacks)
{
    return openVideo(pathOrAddress, mode, callbacks, nullptr);
}

// isOpenGivenUp receives callbacks->userData, or null without callbacks, and ends the open by
// answering nonzero. It can be asked repeatedly, also after a failure, so its answer should stay
// yes once given.
VideoHandle OpenInfraredVideoCancellable(const char* pathOrAddress, int32_t mode, const VideoOpenCallbacks* callbacks,
                                         int32_t (*isOpenGivenUp)(void* user))
{
    return openVideo(pathOrAddress, mode, callbacks, isOpenGivenUp);
}

// outcome may be null. Otherwise it is written on success and failure alike, and separates a
// refusal, the caller's give-up and an unanswered open, which all return 0.
VideoHandle OpenInfraredVideoWithOutcome(const char* pathOrAddress, int32_t mode, const VideoOpenCallbacks* callbacks,
                                         int32_t (*isOpenGivenUp)(void* user), int32_t* outcome)
{
    return openVideo(pathOrAddress, mode, callbacks, isOpenGivenUp, outcome);
}

void CloseInfraredVideo(VideoHandle handle)
{
    try {
        // Blocks until calls running on this handle have returned. An unknown handle, or a close
        // made while the source is calling back, does nothing, and the caller is not told.
        VideoHandleRegistry::instance().close(handle);
    } catch (...) {
    }
}

int32_t PauseInfraredVideo(VideoHandle handle)
{
    return withSource(handle, int32_t(VideoResultInvalid), [](IRVideoBase& source) { return source.pause(); });
}

int32_t ResumeInfraredVideo(VideoHandle handle)
{
    return withSource(handle, int32_t(VideoResultInvalid), [](IRVideoBase& source) { return source.resume(); });
}

int32_t SeekInfraredVideo(VideoHandle handle, int64_t position)
{
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) { return source.seek(position); });
}

int32_t NextInfraredVideoFrame(VideoHandle handle)
{
    // The step itself reports nothing, so an Ok says that the handle was good, not that another
    // frame existed.
    return withSource(handle, int32_t(VideoResultInvalid), [](IRVideoBase& source) {
        source.nextFrame();
        return int32_t(VideoResultOk);
    });
}

int32_t PrevInfraredVideoFrame(VideoHandle handle)
{
    return withSource(handle, int32_t(VideoResultInvalid), [](IRVideoBase& source) {
        source.prevFrame();
        return int32_t(VideoResultOk);
    });
}

int32_t SetInfraredVideoSpeed(VideoHandle handle, double rate)
{
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // rates.
    if (!(rate > 0.0))
        return VideoResultInvalid;
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) {
        source.setSpeed(rate);
        return int32_t(VideoResultOk);
    });
}

int32_t GetInfraredVideoSpeed(VideoHandle handle, double* rate)
{
    if (!rate)
        return VideoResultInvalid;
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) {
        const double speed = source.speed();
        // kNoSpeed marks a source without a speed to tell. It becomes a refusal and leaves the
        // caller's rate untouched.
        if (speed == IRVideoBase::kNoSpeed)
            return int32_t(VideoResultInvalid);
        *rate = speed;
        return int32_t(VideoResultOk);
    });
}

int32_t GetInfraredStreamFormat(VideoHandle handle)
{
    // A bad handle answers with the kind "none" here, not with VideoResultInvalid, so the result
    // can be read as a stream kind in every case.
    return withSource(handle, int32_t(VideoStreamKindNone), [](IRVideoBase& source) { return source.streamKind(); });
}

int32_t AudioStreamEnabled(VideoHandle handle)
{
    return withSource(handle, int32_t(VideoResultInvalid), [](IRVideoBase& source) {
        return source.hasAudio() ? int32_t(VideoResultOk) : int32_t(VideoResultInvalid);
    });
}

int32_t InfraredMeasureEnabled(VideoHandle handle)
{
    return withSource(handle, int32_t(VideoResultInvalid), [](IRVideoBase& source) {
        return source.hasInfrared() ? int32_t(VideoResultOk) : int32_t(VideoResultInvalid);
    });
}

int32_t InfraredVideoReadStalled(VideoHandle handle)
{
    // Ok is the yes of this question: it means that reading has stalled. Invalid covers both a
    // source that has not stalled and a bad handle.
    return withSource(handle, int32_t(VideoResultInvalid), [](IRVideoBase& source) {
        return source.hasReadStalled() ? int32_t(VideoResultOk) : int32_t(VideoResultInvalid);
    });
}

int32_t GetFrameGrayData(VideoHandle handle, const int16_t* y16, uint8_t* gray, float* maxTemp, float* minTemp,
                         int32_t rangeMode)
{
    if (!y16 || !gray || !maxTemp || !minTemp)
        return VideoResultInvalid;
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) {
        const int mapped = source.withLoadedFrame([&](uint64_t thermometry) {
            // Only a rangeMode of exactly 1 passes false to the engine; 0, 2 or any other value
            // passes true.
            return ImageMappingByY16(thermometry, y16, gray, maxTemp, minTemp, rangeMode != 1);
        });
        return mapped == 1 ? int32_t(VideoResultOk) : int32_t(VideoResultInvalid);
    });
}

int32_t ConvertGrayToBGRAEx(VideoHandle handle, uint32_t* bgra, const uint8_t* gray, int32_t paletteIndex)
{
    if (!bgra || !gray)
        return VideoResultInvalid;
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) {
        source.convertGrayToBgra(bgra, gray, paletteIndex);
        return int32_t(VideoResultOk);
    });
}

// Only the low 16 bits of y16 count, read as signed: 40000 reaches the engine as -25536.
float GetTemperatureWithY16Ex(VideoHandle handle, int32_t y16)
{
    return withSource(handle, kVideoBadHandleTemperature, [&](IRVideoBase& source) {
        return source.withLoadedFrame(
            [&](uint64_t thermometry) { return GetTemperatureWithY16Value(thermometry, int16_t(y16)); });
    });
}

float GetAdvancedTemperatureWithY16Ex(VideoHandle handle, int32_t y16, float emissivity, float distance,
                                      int32_t humidity, float reflectedTemp)
{
    return withSource(handle, kVideoBadHandleTemperature, [&](IRVideoBase& source) {
        // The overrides are stored in the source as well as passed to this query, so they remain
        // there after the call, even when the query yields no temperature.
        source.storeMeasureOverrides(emissivity, distance, humidity, reflectedTemp);
        return source.withLoadedFrame([&](uint64_t thermometry) {
            return GetAdvancedTemperatureWithY16Value(thermometry, int16_t(y16), emissivity, distance, humidity,
                                                      reflectedTemp);
        });
    });
}

float GetPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y)
{
    return withSource(handle, kVideoBadHandleTemperature, [&](IRVideoBase& source) {
        return source.withLoadedFrame([&](uint64_t thermometry) { return GetTemperatureByPoint(thermometry, x, y); });
    });
}

float GetAdvancedPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y, float emissivity, float distance,
                                    int32_t humidity, float reflectedTemp)
{
    return withSource(handle, kVideoBadHandleTemperature, [&](IRVideoBase& source) {
        source.storeMeasureOverrides(emissivity, distance, humidity, reflectedTemp);
        return source.withLoadedFrame([&](uint64_t thermometry) {
            return GetAdvancedTemperatureByPoint(thermometry, x, y, emissivity, distance, humidity, reflectedTemp);
        });
    });
}

// out needs room for one float per pixel of the loaded frame. It is written only on success, so
// after a refusal it still holds the caller's earlier contents.
int32_t GetVideoTemperature(VideoHandle handle, float* out)
{
    if (!out)
        return VideoResultInvalid;
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) {
        return source.withLoadedFrame([&](uint64_t thermometry) {
            return measuredMatrix(source, out,
                                  [&](float* matrix) { return GetTemperatureMatrix(thermometry, matrix); });
        });
    });
}

int32_t GetAdvancedVideoTemperature(VideoHandle handle, float* out, float emissivity, float distance, int32_t humidity,
                                    float reflectedTemp)
{
    if (!out)
        return VideoResultInvalid;
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) {
        // Stored before the query and kept whatever its result, so a refused matrix still changes
        // the source's stored measure settings.
        source.storeMeasureOverrides(emissivity, distance, humidity, reflectedTemp);
        return source.withLoadedFrame([&](uint64_t thermometry) {
            return measuredMatrix(source, out, [&](float* matrix) {
                return GetAdvancedTemperatureMatrix(thermometry, matrix, emissivity, distance, humidity, reflectedTemp);
            });
        });
    });
}

int32_t SetDeviceFocusing(VideoHandle handle, int32_t action)
{
    return cameraCommand(
        handle, [](const CameraApiClient& client, int32_t value) { return client.setFocus(value); }, action);
}

int32_t SetDeviceShutter(VideoHandle handle, int32_t mode)
{
    return cameraCommand(
        handle, [](const CameraApiClient& client, int32_t value) { return client.shutter(value); }, mode);
}

int32_t ReopenVideoServer(VideoHandle handle)
{
    // This command takes no value; the 0 only fills the parameter that the shared function pointer
    // type requires.
    return cameraCommand(
        handle, [](const CameraApiClient& client, int32_t) { return client.setRtspServerEnable(); }, 0);
}

// Measures the current frame first, hands the temperatures to the source and only then lets it
// write the picture, so a frame that cannot be measured produces no screenshot call.
int32_t InfraredScreenshot(VideoHandle handle, const char* destPath, const char* jpegPath, const void* analysers,
                           int32_t length)
{
    if (!destPath || !jpegPath)
        return VideoResultInvalid;
    return withSource(handle, int32_t(VideoResultInvalid), [&](IRVideoBase& source) {
        if (!source.hasRawFrame())
            return int32_t(VideoResultInvalid);
        const calorix::ImageAttributeParam attribute = source.frameSnapshot().blocks.attribute;
        // Widened before multiplying, so large sides cannot overflow int32. The sign check must
        // come before the vector is sized, since two negative sides would give a positive count.
        const int64_t count = int64_t(attribute.width) * int64_t(attribute.height);
        if (attribute.width <= 0 || attribute.height <= 0)
            return int32_t(VideoResultInvalid);
        std::vector<float> matrix(size_t(count), 0.0f);
        const int written = source.withLoadedFrame(
            [&](uint64_t thermometry) { return GetTemperatureMatrix(thermometry, matrix.data()); });
        // Success is judged by the engine's answer alone. Unlike measuredMatrix, this path accepts
        // a matrix holding nothing but no-value pixels.
        if (written != 1)
            return int32_t(VideoResultInvalid);
        // Must precede screenshot, which gets no matrix argument of its own. The local matrix
        // outlives both calls.
        source.setTemperatureMatrix(matrix.data(), count);
        return source.screenshot(destPath, jpegPath, analysers, length);
    });
}

int32_t InfraredRecordStart(VideoHandle handle, const char* path)
{
    if (!path)
        return VideoResultInvalid;
    // The source's own result is returned, so a recording that could not start is reported to the
    // caller.
    return withSource(handle, int32_t(VideoResultInvalid),
                      [&](IRVideoBase& source) { return source.recordStart(path); });
}

int32_t InfraredRecordStop(VideoHandle handle)
{
    return withSource(handle, int32_t(VideoResultInvalid), [](IRVideoBase& source) { return source.recordStop(); });
}

} // extern "C"
