// Reads arbitrary bytes as a radiometric JPEG that may carry a grid block at its end, with the
// reader that keeps that block. No input may crash it or make it keep bytes that are not the
// file's tail from the trailer's offset on.
//
// Input: the whole file.

#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"

#include "FuzzSupport.h"

#include <QtEndian>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = calorix::fuzzsupport::writeInputFile(data, size, "IRI_fuzz.jpg");
    InfraredImage image;
    InfraredImageTestAccess::readAppendedBlock(image, path);
    const QByteArray block = InfraredImageTestAccess::appendedBlock(image);
    if (block.isEmpty())
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const qint32 start = qFromLittleEndian<qint32>(data + size - 20);
    if (block.size() < 20 || start < 0 || bytes.mid(start) != block)
        std::abort();
    return 0;
}
