// Reads arbitrary bytes as both drag-and-drop payloads. Every count and length comes from the
// input, so no input may allocate beyond its own size, read past its end or decode a picture
// larger than the limit.
//
// Input: the payload itself; it is read as a file-list payload and as a tile payload.

#include "UI/Common/DragPayloadCodec.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Image readers look up their plugins through the application object.
    static int argc = 1;
    static char name[] = "fuzz_drag_payloads";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    const QByteArray payload = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const FileItemDragImages fileItem = parseFileItemDragPayload(payload);
    for (const QImage* image : {&fileItem.image, &fileItem.originalImage}) {
        if (image->width() > kMaxDragImageSide || image->height() > kMaxDragImageSide)
            std::abort();
    }
    const NineCellDragImages tile = parseNineCellDragPayload(payload);
    qint64 points = 0;
    for (const QVector<QPoint>& contour : tile.contours)
        points += contour.size();
    // Each point takes 8 bytes of input and each contour at least 4.
    if (points * 8 + qint64(tile.contours.size()) * 4 > qint64(size))
        std::abort();
    if (qint64(tile.path.size()) * 2 > qint64(size))
        std::abort();
    return 0;
}
