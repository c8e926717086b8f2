#pragma once

#include "Common/PictureModel/InfraredImage.h"

#include "calorix/testsupport/TempDir.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::picturetest {

// A radiometric JPEG as the file library's own writer makes it: a catalogue camera model, a rising
// calibration curve and the given raw frame (width x height values).
struct RadiometricPictureRecipe {
    int width = 3;
    int height = 2;
    int emissivityPercent = 95;
    int distanceDecimetres = 20;
    int humidityPercent = 70;
    int reflectedTenths = 250;
    std::vector<int16_t> y16;
};

// Writes the picture at name in dir; an empty path (and a test failure) when the writer fails.
QString writeRadiometricPicture(const testsupport::TempDir& dir, const std::string& name,
                                const RadiometricPictureRecipe& recipe);

// What the radiometric JPEG reader leaves behind as far as measuring goes: the picture open as kind
// 2 with the file's size, raw frame and measurement parameters, zeroed temperature, 8-bit and
// display buffers, the file's parameter record held and the library measuring the file. False when
// the library refuses the file.
bool openRadiometricPicture(InfraredImage& image, const QString& path);

} // namespace calorix::picturetest
