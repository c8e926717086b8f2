#pragma once

#include <QImage>

// The byte order of a packed picture's three-byte pixels.
enum class PackedOrder { Rgb, Bgr };

// width x height packed pixels of three bytes (rows bytesPerLine apart) as a picture of its own in
// QImage::Format_RGB32, the format the canvas draws without converting. Converted on the calling
// thread: the sources call it on their own threads with every frame (QImage's generic conversion,
// which BGR pictures would take, hands the rows to a thread pool). Null for no pixels or an empty size.
QImage packedToRgb32(const uchar* pixels, int width, int height, qsizetype bytesPerLine, PackedOrder order);
