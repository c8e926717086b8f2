// Decodes arbitrary bytes as a picture embedded in an infrared picture file (visible-light marks,
// companion pictures). No input may crash the decoder or give a picture beyond the size limit.
//
// Input: the picture's bytes.

#include "Common/PictureModel/VisiblePicture.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Image readers look up their plugins through the application object.
    static int argc = 1;
    static char name[] = "fuzz_embedded_pictures";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);

    const QImage picture =
        decodeEmbeddedPicture(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (picture.width() > kMaxVisiblePictureSide || picture.height() > kMaxVisiblePictureSide)
        std::abort();
    return 0;
}
