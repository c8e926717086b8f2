#pragma once

#include "OrvelVideoAnalysis.h"

#include <cstdint>

// The calls the infrared video player makes into the video analysis library (OrvelVideoAnalysis.h
// holds the contract of each: handles, results, threads, callbacks). The program uses production(),
// which forwards to libOrvelVideoAnalysis.so; tests put a scripted library in its place.
// Implementations may be called from any thread, also from inside a callback. Exceptions are not
// part of the library's contract, but a caller guards every call as if one could come.
class VideoAnalysisLibrary {
public:
    virtual ~VideoAnalysisLibrary() = default;

    // OpenInfraredVideoCancellable: isOpenGivenUp (may be null) is asked with the callbacks' userData.
    virtual VideoHandle openInfraredVideo(const char* path, int32_t mode, const VideoOpenCallbacks* callbacks,
                                          int32_t (*isOpenGivenUp)(void* user)) = 0;
    // OpenInfraredVideoWithOutcome: why the open ended (a VideoOpenOutcome) into *outcome. This
    // default, for libraries that cannot tell, opens with openInfraredVideo and tells opened or
    // refused.
    virtual VideoHandle openInfraredVideoWithOutcome(const char* path, int32_t mode,
                                                     const VideoOpenCallbacks* callbacks,
                                                     int32_t (*isOpenGivenUp)(void* user), int32_t* outcome)
    {
        const VideoHandle handle = openInfraredVideo(path, mode, callbacks, isOpenGivenUp);
        if (outcome != nullptr)
            *outcome = handle != 0 ? VideoOpenOpened : VideoOpenRefused;
        return handle;
    }
    virtual void closeInfraredVideo(VideoHandle handle) = 0;
    virtual int32_t pauseInfraredVideo(VideoHandle handle) = 0;
    virtual int32_t resumeInfraredVideo(VideoHandle handle) = 0;
    virtual int32_t seekInfraredVideo(VideoHandle handle, int64_t positionUs) = 0;
    virtual int32_t nextInfraredVideoFrame(VideoHandle handle) = 0;
    virtual int32_t prevInfraredVideoFrame(VideoHandle handle) = 0;
    virtual int32_t setInfraredVideoSpeed(VideoHandle handle, double rate) = 0;
    virtual int32_t getInfraredVideoSpeed(VideoHandle handle, double* rate) = 0;
    virtual int32_t getInfraredStreamFormat(VideoHandle handle) = 0;
    virtual int32_t audioStreamEnabled(VideoHandle handle) = 0;
    virtual int32_t infraredMeasureEnabled(VideoHandle handle) = 0;
    // InfraredVideoReadStalled. This default, for libraries that cannot tell, answers -1 (not).
    virtual int32_t infraredVideoReadStalled(VideoHandle handle)
    {
        (void)handle;
        return -1;
    }
    virtual int32_t getFrameGrayData(VideoHandle handle, const int16_t* y16, uint8_t* gray, float* maxTemp,
                                     float* minTemp, int32_t rangeMode) = 0;
    virtual float getAdvancedTemperatureWithY16Ex(VideoHandle handle, int32_t y16, float emissivity, float distance,
                                                  int32_t humidity, float reflectedTemp) = 0;
    virtual float getAdvancedPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y, float emissivity,
                                                float distance, int32_t humidity, float reflectedTemp) = 0;
    virtual int32_t infraredScreenshot(VideoHandle handle, const char* destPath, const char* jpegPath,
                                       const void* analysers, int32_t length) = 0;

    // The library itself.
    static VideoAnalysisLibrary& production();
};
