#pragma once

// Radiometric JPEG files made by the measurement file library's own writer
// (saveFileWithExifAndMeasureInfo) from a description, and the combined kind: such a file with a
// grid block and trailer appended.

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include "OvFileAnalysis.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace calorix::testsupport {

// Everything the library's writer takes. radiometricJpegRecipe gives values that measure sensibly.
struct RadiometricJpegRecipe {
    FileImageParamInfo image{};
    MeasureParamInfo measure{};
    ExifSaveInfo exif{};
    // The calibration curve: entry i is -40.0 + i / 10 degrees.
    std::vector<int16_t> curve;
    std::vector<int16_t> y16;
    std::vector<std::vector<uint8_t>> visibleMarks;
    std::vector<uint8_t> audio;
    // The objects; analyserPoints[i] (when present) becomes object i's point list.
    std::vector<FileAnalyserInfo> analysers;
    std::vector<std::vector<FilePoint>> analyserPoints;
    // The picture the file shows; a small grey JPEG built byte by byte when empty.
    std::string frontJpeg;
};

// A width x height picture of catalogue camera model: emissivity 95, humidity 70, distance 2 m,
// reflected 20.0, ambient 23.0, palette 3, range 50.0 to -20.0, captured 2024-03-05 06:07:08,
// notes "roof, north side", raw values 500 + 7 i (distinct temperatures), no GPS, no objects.
RadiometricJpegRecipe radiometricJpegRecipe(int width = 4, int height = 3, const std::string& model = "QXa-05");
// An object record with the name (cut to 59 bytes), type and label position, everything else 0.
FileAnalyserInfo analyserRecord(const std::string& name, int type, int showType = 0);
// Writes the file to dir/name (which should end in ".jpg"); returns the path. Fails the test when
// the library refuses.
QString writeRadiometricJpeg(const TempDir& dir, const std::string& name, const RadiometricJpegRecipe& recipe);
// Appends the grid block of recipe and its trailer to the file at path (the trailer's offset is the
// file's length before); returns what was appended.
QByteArray appendGridBlock(const QString& path, const GridPictureRecipe& recipe);

} // namespace calorix::testsupport
