#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class PictureSnapshot;

// Writing the result of an image algorithm tool as a radiometric picture of its source's kind.

// picture with the palette's colour bar painted at its right edge, vertically centred; a null
// image when the palette has no bar.
QImage withPaletteBar(const QImage& picture, int paletteType, int paletteIndex);

// folder + "/" + prefix + "yyyyMMdd_HHmmss" (the local time now) + ".jpg"; when that file exists,
// "_2", "_3" ... before ".jpg", so two saves in one second keep both.
QString freeResultPath(const QString& folder, const QString& prefix);

// The enlarged or stitched data of a picture: 16-bit values that are raw Y16 (hasY16) or
// temperatures x 100, width x height of them.
struct AlgorithmResultData {
    int width = 0;
    int height = 0;
    bool hasY16 = true;
    std::vector<int16_t> values;
};

// Writes data and picture to path through a private picture of sourcePath (read from sourceSnapshot,
// the room's read of it, or from its file when that is null, so a picture open on a page stays as it
// is), in the source's kind: raw values for the Y16 kinds, temperatures (values / 100 rounded to one
// decimal) otherwise. False when the source does not open, the data does not match its size or the
// writer fails (which writes atomically).
bool saveAlgorithmResult(const QString& sourcePath, const std::shared_ptr<const PictureSnapshot>& sourceSnapshot,
                         const QString& path, const AlgorithmResultData& data, const QImage& picture);
bool saveAlgorithmResult(const QString& sourcePath, const QString& path, const AlgorithmResultData& data,
                         const QImage& picture);

// Temperatures as hundredths of a degree in 16 bits: truncated toward zero and saturated to
// -327.68 .. 327.67 degrees; NaN gives the low end.
int16_t toHundredths(float celsius);
