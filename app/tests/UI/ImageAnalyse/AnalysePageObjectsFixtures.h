#pragma once

// Pictures of the three kinds over one temperature field, made by testsupport's builders, whose
// temperatures follow a change of the picture's emissivity: a grid picture of a module the picture
// model corrects, with its second set of parameters; a radiometric JPEG with a measuring range wide
// enough for the field; a protobuf picture whose module corrects for the emissivity.

#include "calorix/testsupport/TempDir.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace analysepageobjects {

// Degrees Celsius at pixel (x, y).
using TemperatureField = std::function<float(int x, int y)>;

struct PictureKind {
    const char* name;
    // Writes a picture of this kind under name into the folder; its path.
    std::function<QString(const calorix::testsupport::TempDir& folder, const std::string& name)> write;
};

// The grid, radiometric JPEG and protobuf kinds, width x height pixels of field (up to 79 degrees,
// the protobuf curve's end).
std::vector<PictureKind> pictureKinds(int width, int height, const TemperatureField& field);

} // namespace analysepageobjects
