// Reads arbitrary bytes as a grid picture file with the full reader and the parameter-only reader.
// Grid pictures come from cameras, other programs and the user's folders, so no input may crash
// the readers, read out of bounds or leave a picture whose buffers do not match its size.
//
// Input: the whole file (picture, grid block, trailer).
//
// Leak checking is paused only inside Qt's JSON parser, which the readers call on the block's JSON
// document (QtJsonLeakPause.cpp); it stays on for the readers and the pictures they make.

#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"

#include "FuzzSupport.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Image readers (visible-light marks) look up their plugins through the application object.
    static int argc = 1;
    static char name[] = "fuzz_grid_pictures";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    const QString path = calorix::fuzzsupport::writeInputFile(data, size, "IRI_fuzz.jpg");

    InfraredImage full;
    InfraredImage parameters;
    const bool isOpened = InfraredImageTestAccess::openPictureWithEletric(full, path);
    const bool isRead = InfraredImageTestAccess::openPictureWithEletricStaticParam(parameters, path);
    // Both readers accept the same files.
    if (isOpened != isRead)
        std::abort();
    if (!isOpened)
        return 0;
    const qint64 pixelCount = qint64(full.getWidth()) * full.getHeight();
    if (pixelCount <= 0 || InfraredImageTestAccess::temperatures(full).count() != pixelCount ||
        InfraredImageTestAccess::fileTemperatures(full).count() != pixelCount ||
        InfraredImageTestAccess::y8(full).count() != pixelCount ||
        InfraredImageTestAccess::display(full).count() != pixelCount * 4)
        std::abort();
    if (full.getIrImage().size() != QSize(full.getWidth(), full.getHeight()))
        std::abort();
    return 0;
}
