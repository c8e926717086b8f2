#pragma once

// Infrared MP4 files for tests, written by the recorder from generated pictures, sound and IR
// frames. Per picture the recorder gets, in this order: the picture, the sound up to the next
// picture, then the IR frame.

#include "OrvelInfraredVideoRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace calorix::irvideo::testing {

struct TestRecordingRecipe {
    int width = 64;
    int height = 48;
    double frameRate = 25.0;
    int frames = 10;
    // Times of the pictures in microseconds; empty: i x 1000000 / frameRate.
    std::vector<int64_t> pictureTimesUs;

    bool audio = false;
    bool audioSilent = false;              // an audio stream that is given no sound
    int audioFormat = AudioFrameFormatPcm; // PCM: signed 16-bit interleaved; AAC: units of a tone
    bool aacUnitRepeated = false;          // AAC: the first unit over and over, minutes of sound at no cost
    // Above 0: this much sound after each picture, whatever the next picture's time, as a camera
    // whose sound runs on while its picture clock jumps gives it; 0: the sound up to the next picture.
    int64_t soundPerPictureUs = 0;
    int sampleRate = 44100;
    int channels = 2;

    bool ir = false;
    std::string deviceName; // empty: no tag, no device or metadata document
    int compressFormat = IrCompressFormatNone;
    int dataFormat = IrDataFormatRaw16;
    int irWidth = 64;
    int irHeight = 48;
    int parameterRows = 1;
    int headerType = 1; // rows before the picture
    std::vector<int16_t> curve;
    std::vector<AnalysisObjectInfo> objects;
    // User bytes written after the IR frame of picture userDataAfterFrame (-1: none), or before it
    // with userDataBeforeFrame.
    std::string userData;
    int userDataAfterFrame = -1;
    bool userDataBeforeFrame = false;
    // Above 0: writing the file past this many bytes fails, as on a full disk (the process's file
    // size limit is lowered while the recorder writes).
    uint64_t fileSizeLimit = 0;
    // Rewrites the parameter rows (width x parameterRows values) of IR frame `index` after
    // makeIrFrame has filled them.
    std::function<void(int index, int16_t* rows)> fillParameterRows;
    // Runs after everything of picture `index` was handed over.
    std::function<void(int index)> afterPicture;
};

struct TestRecording {
    bool ok = false;                            // every call the recorder answered true
    std::vector<std::vector<int16_t>> irFrames; // as handed over
    std::vector<int64_t> pictureTimesUs;
    int64_t audioSamplesWritten = 0; // per channel
    int firstRefusedPicture = -1;    // the first picture writeVideoFrame answered false for
    std::vector<bool> pictureAnswers; // writeVideoFrame's answer for each picture
};

// IR frame `index` of w x (h + rows) values: parameter rows (0x55AA first, then the index) where
// headerType puts them, and a smooth picture that moves from frame to frame.
std::vector<int16_t> makeIrFrame(int width, int height, int rows, int headerType, int index);

OrvelIrStreamAllParams irParamsFor(const TestRecordingRecipe& recipe);

// The record of a packed RGB24 picture.
OrvelVideoFrameData rgbPictureFrame(const std::vector<uint8_t>& rgb, int64_t timeUs, int width, int height);

// A camera-sized recording: 640 x 512 pictures and offset-coded IR frames, with sound and a device
// name.
TestRecordingRecipe cameraRecordingRecipe(int frames);

// frames pictures with sound and an IR stream, a device name and a curve: every kind of packet.
TestRecordingRecipe everyStreamRecipe(int frames);

TestRecording writeTestRecording(const std::string& path, const TestRecordingRecipe& recipe);

} // namespace calorix::irvideo::testing
