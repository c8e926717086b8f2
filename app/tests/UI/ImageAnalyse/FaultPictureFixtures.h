#pragma once

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QString>

#include <string>
#include <vector>

class InfraredImage;

namespace calorix::apptest {

// Grid pictures for the fault diagnosis, written by the grid fixture writer (ambient 23.4
// degrees). The warm picture is 640 x 512: a background rising from 19.876 degrees at the top left
// corner by 0.002 degrees per pixel of x + y, and a disk of radius 102 around (320, 256) at 55.2
// degrees less 0.1 per pixel from its centre, whose centre pixel reads centreCelsius.
struct FaultPictures {
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 512;

    static std::vector<float> warmDisk(float centreCelsius);
    static std::vector<float> uniform(int width, int height, float celsius);

    // Writes the temperatures as dir/name and returns the path.
    static QString write(const testsupport::TempDir& dir, const std::string& name, int width, int height,
                         const std::vector<float>& temperatures);
};

// The temperatures the program reads from the picture at path, from a picture object of the test's
// own (the registry's stays as it is).
std::vector<float> readTemperatures(const QString& path);
// A temperature as the contour library sees it and the panel shows it: truncated to hundredths.
float truncatedToHundredths(float celsius);

} // namespace calorix::apptest
