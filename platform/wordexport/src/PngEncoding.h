#pragma once
// Pictures as PNG for the document's media: 8-bit RGB (RGBA where the picture has an alpha channel,
// grey where it is grey), every row filtered by the one above it and deflated at the fastest level.
// A report's pictures are photograph-like frames that no filter choice or higher level shrinks much,
// while libpng's per-row filter search and zlib's slower levels took most of a Word export's time.
#include <QByteArray>

class QImage;

namespace calorix::wordexport::detail {

// Empty for a null picture or when memory runs out.
QByteArray encodePng(const QImage& picture);

} // namespace calorix::wordexport::detail
