// Reads arbitrary bytes as a protobuf-kind picture file, with the parameter-only reader and the
// full reader. No input may crash either, read out of bounds or convert out of range.
//
// Input: the file without its last 16 bytes; the target appends the kind's magic, so every input
// reaches the trailer and the message parser.

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Image readers look up their plugins through the application object.
    static int argc = 1;
    static char name[] = "fuzz_protobuf_pictures";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                    ? QStringLiteral("/dev/shm/orvel-XXXXXX")
                                    : QDir::tempPath() + QStringLiteral("/orvel-XXXXXX"));
    static const QString path = folder.filePath(QStringLiteral("IRI_0001.jpg"));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.write(reinterpret_cast<const char*>(kProtobufFileMagic), sizeof kProtobufFileMagic);
    file.close();

    InfraredImage parameters;
    if (!parameters.setFilePath(path))
        std::abort();
    parameters.openImageStaticParam();
    InfraredImage picture;
    picture.setFilePath(path);
    if (picture.openImage() && (picture.getWidth() <= 0 || picture.getHeight() <= 0))
        std::abort();
    return 0;
}
