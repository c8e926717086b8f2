/*
 * An adapter that puts the infrared video functions behind the VideoAnalysisLibrary interface, so
 * the code using them can be given another implementation instead. It declares no data members of
 * its own; a video is told apart by the handle passed to each call, not by the object the call is
 * made on.
 */
#pragma once

#include "DeviceManage/VideoAnalysisLibrary.h"

// VideoAnalysisLibrary over libOrvelVideoAnalysis.so: each call forwards to the export of the same
// name (the open to OpenInfraredVideoCancellable).
class OrvelVideoAnalysisLibrary : public VideoAnalysisLibrary {
public:
    // isOpenGivenUp is a plain function pointer, so a lambda that captures anything cannot be
    // passed; its state has to arrive through user.
    VideoHandle openInfraredVideo(const char* path, int32_t mode, const VideoOpenCallbacks* callbacks,
                                  int32_t (*isOpenGivenUp)(void* user)) override;
    VideoHandle openInfraredVideoWithOutcome(const char* path, int32_t mode, const VideoOpenCallbacks* callbacks,
                                             int32_t (*isOpenGivenUp)(void* user), int32_t* outcome) override;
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
    // maxTemp comes before minTemp. Both are float pointers, so swapping them compiles and gives
    // the range upside down.
    int32_t getFrameGrayData(VideoHandle handle, const int16_t* y16, uint8_t* gray, float* maxTemp, float* minTemp,
                             int32_t rangeMode) override;
    float getAdvancedTemperatureWithY16Ex(VideoHandle handle, int32_t y16, float emissivity, float distance,
                                          int32_t humidity, float reflectedTemp) override;
    float getAdvancedPointTemperatureEx(VideoHandle handle, int32_t x, int32_t y, float emissivity, float distance,
                                        int32_t humidity, float reflectedTemp) override;
    // analysers is untyped, so the compiler cannot check what it points to; the caller must keep
    // pointer and length matching.
    int32_t infraredScreenshot(VideoHandle handle, const char* destPath, const char* jpegPath, const void* analysers,
                               int32_t length) override;
};
