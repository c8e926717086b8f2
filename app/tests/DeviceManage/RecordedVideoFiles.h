#pragma once

// The recorded videos of the recorded-video sources' tests and benchmarks, made at run time by the
// project's writers.

#include "calorix/testsupport/TempDir.h"

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::apptest {

// An MP4 of H.264 pictures only (a key picture every fourth). Each writer returns the path, or an
// empty text when it could not write the file.
std::string writePlainMp4(const testsupport::TempDir& dir, const std::string& name, int frames = 10, int width = 64,
                          int height = 48, int frameRate = 25);

// An infrared MP4 of the newest camera line (model "QTN-02" with its parameter rows and
// calibration, by default 160 x 64 pictures and raw frames), written by the recorder; withInfrared
// false leaves the raw stream out (a video-only file).
std::string writeInfraredMp4(const testsupport::TempDir& dir, const std::string& name, int frames,
                             bool withInfrared = true, int width = 160, int height = 64);
// The same with a picture at each of the times given (microseconds, as the camera stamped them).
std::string writeInfraredMp4AtTimes(const testsupport::TempDir& dir, const std::string& name,
                                    const std::vector<int64_t>& pictureTimesUs, bool withInfrared = true,
                                    int width = 160, int height = 64);
// The same recording from a camera that sent no calibration and no mapping range: its frames have
// no temperatures (the library answers its "no value" for them) and its mapping records are
// automatic with 0 at both ends.
std::string writeInfraredMp4WithoutTemperatures(const testsupport::TempDir& dir, const std::string& name, int frames,
                                                int width = 160, int height = 64);

// A raw record written by the measurement file library's own writer.
struct RawRecordRecipe {
    int width = 32;
    int height = 24;
    int frames = 10;
    int frameRate = 25;
    std::string model = "QXa-01";
    int paletteIndex = 3;
    int rangeUpperTenths = 1500;
    int rangeLowerTenths = -200;
    int emissivity = 95;
    int distance = 20;
    int humidity = 70;
    int reflectedTenths = 200;
};
std::string writeRawRecord(const testsupport::TempDir& dir, const std::string& name,
                           const RawRecordRecipe& recipe = {});
// Frame index's raw values: a slope with a warm spot that moves from frame to frame.
std::vector<int16_t> rawRecordFrame(int width, int height, int index);

} // namespace calorix::apptest
