#include "Common/PictureFiles/ProtobufPictureFile.h"

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/UnitFormat.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ModelCatalogue.h"

#include "image_file.pb.h"

#include <QFile>
#include <QtEndian>

#include <climits>
#include <cmath>
#include <cstring>

bool readWholePictureFile(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() >= INT_MAX)
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool locateOrvelMessage(const QByteArray& file, OrvelMessageSpan* span)
{
    calorix::ByteReader reader(file.constData(), quint64(file.size()));
    if (reader.size() < kOrvelTrailerSize || !reader.seek(reader.size() - kOrvelTrailerSize))
        return false;
    const qint64 offset = reader.i32();
    const qint64 end = qint64(reader.size()) - kOrvelTrailerSize;
    if (!reader.ok() || offset < 0 || offset > end)
        return false;
    span->offset = offset;
    span->length = end - offset;
    return true;
}

bool parseOrvelPictureFile(const QByteArray& file, OrvelProto::OrvelIrImageData* message, OrvelMessageSpan* span)
{
    OrvelMessageSpan found;
    if (file.size() < kOrvelTrailerSize ||
        std::memcmp(file.constData() + file.size() - sizeof kProtobufFileMagic, kProtobufFileMagic,
                    sizeof kProtobufFileMagic) != 0 ||
        !locateOrvelMessage(file, &found) || found.length > INT_MAX)
        return false;
    if (!message->ParseFromArray(file.constData() + found.offset, int(found.length)))
        return false;
    if (span)
        *span = found;
    return true;
}

QByteArray buildOrvelPictureFile(const QByteArray& front, const std::string& message)
{
    QByteArray file;
    file.reserve(front.size() + int(message.size()) + kOrvelTrailerSize);
    file.append(front);
    file.append(message.data(), int(message.size()));
    uchar offset[4];
    qToLittleEndian<qint32>(front.size(), offset);
    file.append(reinterpret_cast<const char*>(offset), sizeof offset);
    file.append(char(kOrvelFileVersion));
    file.append(reinterpret_cast<const char*>(kProtobufFileMagic), sizeof kProtobufFileMagic);
    return file;
}

bool isModuleSeriesDevice(const QString& deviceName)
{
    return calorix::catalogue::matchPattern(calorix::PatternTable::ModuleSeries, deviceName.toUtf8().constData(), 0) ==
           1;
}

int moduleFamilyOfDevice(const QString& deviceName)
{
    return calorix::catalogue::matchPattern(calorix::PatternTable::ModuleFamily, deviceName.toUtf8().constData(), 1);
}

CaptureTime parseOrvelCaptureTime(const QString& text)
{
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return CaptureTime();
    return parseCaptureTime(text.left(10), QStringLiteral("yyyy-MM-dd"), text.mid(11), QStringLiteral("HH:mm:ss"));
}

qint32 truncateFileValue(float value)
{
    return truncateToInt(value);
}
