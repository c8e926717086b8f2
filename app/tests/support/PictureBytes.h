#pragma once

// Picture files built for tests of the picture readers: encoded by Qt, or the parts Qt's writers
// do not write (an EXIF orientation) and headers that claim what no picture holds.

#include <QByteArray>
#include <QImage>
#include <QtGlobal>

namespace calorix::apptest {

// picture encoded by Qt's writer of format ("png", "jpeg", "bmp", ...) at its best quality.
QByteArray encodePicture(const QImage& picture, const char* format);
// A JPEG of picture that stores an EXIF orientation (1 to 8) as cameras do. Built by hand: Qt's
// writers turn the pixels instead of storing the orientation.
QByteArray jpegWithOrientation(const QImage& picture, int orientation);
// A valid PNG start claiming width x height, with an empty data chunk: enough for a size.
QByteArray pngHeader(quint32 width, quint32 height);

} // namespace calorix::apptest
