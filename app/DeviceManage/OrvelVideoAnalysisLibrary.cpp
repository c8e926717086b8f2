/*
 * Each method hands its arguments unchanged to a function in the global namespace and passes back
 * that function's result as it comes, so callers can work against the VideoAnalysisLibrary
 * interface while the library does the work. Nothing is kept on this side: the handle an open
 * returns is what ties later calls to that video, and the caller has to hold it. No lock is taken
 * and no result is checked here, so call order, threading and error handling stay with the
 * callers.
 */
#include "DeviceManage/OrvelVideoAnalysisLibrary.h"

VideoHandle OrvelVideoAnalysisLibrary::openInfraredVideo(const char* path, int32_t mode,
                                                         const VideoOpenCallbacks* callbacks,
                                                         int32_t (*isOpenGivenUp)(void* user))
{
    // There is no separate user argument for isOpenGivenUp, so the value it is called with is not
    // chosen in this layer.
    return ::OpenInfraredVideoCancellable(path, mode, callbacks, isOpenGivenUp);
}

VideoHandle OrvelVideoAnalysisLibrary::openInfraredVideoWithOutcome(const char* path, int32_t mode,
                                                                    const VideoOpenCallbacks* callbacks,
                                                                    int32_t (*isOpenGivenUp)(void* user),
                                                                    int32_t* outcome)
{
    // *outcome is neither set nor read here; what it holds afterwards is the export's doing alone.
    return ::OpenInfraredVideoWithOutcome(path, mode, callbacks, isOpenGivenUp, outcome);
}

// The handle is passed by value, so the caller's own copy is unchanged after the close and must be
// dropped there.
void OrvelVideoAnalysisLibrary::closeInfraredVideo(VideoHandle handle)
{
    ::CloseInfraredVideo(handle);
}

int32_t OrvelVideoAnalysisLibrary::pauseInfraredVideo(VideoHandle handle)
{
    return ::PauseInfraredVideo(handle);
}

int32_t OrvelVideoAnalysisLibrary::resumeInfraredVideo(VideoHandle handle)
{
    return ::ResumeInfraredVideo(handle);
}

int32_t OrvelVideoAnalysisLibrary::seekInfraredVideo(VideoHandle handle, int64_t positionUs)
{
    // The position goes through unscaled and 64 bits wide: counted in microseconds, 32 signed bits
    // would run out after about 35 minutes.
    return ::SeekInfraredVideo(handle, positionUs);
}

int32_t OrvelVideoAnalysisLibrary::nextInfraredVideoFrame(VideoHandle handle)
{
    return ::NextInfraredVideoFrame(handle);
}

int32_t OrvelVideoAnalysisLibrary::prevInfraredVideoFrame(VideoHandle handle)
{
    return ::PrevInfraredVideoFrame(handle);
}

int32_t OrvelVideoAnalysisLibrary::setInfraredVideoSpeed(VideoHandle handle, double rate)
{
    return ::SetInfraredVideoSpeed(handle, rate);
}

int32_t OrvelVideoAnalysisLibrary::getInfraredVideoSpeed(VideoHandle handle, double* rate)
{
    // The speed comes back through rate; the returned integer is the export's own result, not a
    // speed.
    return ::GetInfraredVideoSpeed(handle, rate);
}

int32_t OrvelVideoAnalysisLibrary::getInfraredStreamFormat(VideoHandle handle)
{
    return ::GetInfraredStreamFormat(handle);
}

int32_t OrvelVideoAnalysisLibrary::audioStreamEnabled(VideoHandle handle)
{
    return ::AudioStreamEnabled(handle);
}

int32_t OrvelVideoAnalysisLibrary::infraredMeasureEnabled(VideoHandle handle)
{
    return ::InfraredMeasureEnabled(handle);
}

int32_t OrvelVideoAnalysisLibrary::infraredVideoReadStalled(VideoHandle handle)
{
    return ::InfraredVideoReadStalled(handle);
}

int32_t OrvelVideoAnalysisLibrary::getFrameGrayData(VideoHandle handle, const int16_t* y16, uint8_t* gray,
                                                    float* maxTemp, float* minTemp, int32_t rangeMode)
{
    // No buffer lengths go with y16 and gray, so the caller has to size both for the video's
    // picture.
    return ::GetFrameGrayData(handle, y16, gray, maxTemp, minTemp, rangeMode);
}

float OrvelVideoAnalysisLibrary::getAdvancedTemperatureWithY16Ex(VideoHandle handle, int32_t y16, float emissivity,
                                                                 float distance, int32_t humidity, float reflectedTemp)
{
    return ::GetAdvancedTemperatureWithY16Ex(handle, y16, emissivity, distance, humidity, reflectedTemp);
}

float OrvelVideoAnalysisLibrary::getAdvancedPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y,
                                                               float emissivity, float distance, int32_t humidity,
                                                               float reflectedTemp)
{
    // humidity is an integer between floats: a fraction such as 0.5 would be cut to 0 on the way
    // in without an error.
    return ::GetAdvancedPointTemperatureEx(handle, x, y, emissivity, distance, humidity, reflectedTemp);
}

int32_t OrvelVideoAnalysisLibrary::infraredScreenshot(VideoHandle handle, const char* destPath, const char* jpegPath,
                                                      const void* analysers, int32_t length)
{
    return ::InfraredScreenshot(handle, destPath, jpegPath, analysers, length);
}
