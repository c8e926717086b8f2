#pragma once

// Video files for the decoder's tests, made at test time by the project's own writers.

#include "calorix/testsupport/TempDir.h"

#include <cstdint>
#include <string>
#include <vector>

namespace decodrix::testing {

struct PlainVideoRecipe {
    int width = 64;
    int height = 48;
    int frames = 10;
    int frameRate = 25;
    int keyInterval = 4; // a key frame every this many pictures
};

// An MP4 of H.264 pictures only (makeRgbPicture's content), with its index in front.
std::string writePlainMp4(const calorix::testsupport::TempDir& dir, const std::string& name,
                          const PlainVideoRecipe& recipe = {});

// The whole file as bytes.
std::vector<uint8_t> fileBytes(const std::string& path);

} // namespace decodrix::testing
