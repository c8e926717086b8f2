// Reads arbitrary bytes as a grid picture file with the full reader and the parameter-only reader.
// Grid pictures come from cameras, other programs and the user's folders, so no input may crash
// the readers, read out of bounds or leave a picture whose buffers do not match its size.
//
// Input: the whole file (picture, grid block, trailer).
//
// Qt 5.15's JSON parser leaks the earlier value of a repeated key that holds an array or object; the
// readers parse the block's document, so leak checking is paused while they read.

#include "Common/InfraredImage.h"

#include "InfraredImageTestAccess.h"

#include "calorix/testsupport/TempDir.h"

#include <QCoreApplication>
#include <QFile>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CALORIX_FUZZ_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CALORIX_FUZZ_LSAN 1
#endif
#ifdef CALORIX_FUZZ_LSAN
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Image readers (visible-light marks) look up their plugins through the application object.
    static int argc = 1;
    static char name[] = "fuzz_grid_pictures";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static calorix::testsupport::TempDir folder;
    static const QString path = QString::fromStdString(folder.filePath("IRI_fuzz.jpg"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    file.close();

    InfraredImage full;
    InfraredImage parameters;
#ifdef CALORIX_FUZZ_LSAN
    __lsan_disable();
#endif
    const bool isOpened = InfraredImageTestAccess::openPictureWithEletric(full, path);
    const bool isRead = InfraredImageTestAccess::openPictureWithEletricStaticParam(parameters, path);
#ifdef CALORIX_FUZZ_LSAN
    __lsan_enable();
#endif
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
