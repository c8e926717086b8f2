/*
 * Takes apart and builds picture files that hold a protobuf message between the front part and a
 * trailer, and converts some of the values found in them. Parsing checks the magic, then lets
 * locateProtobufMessage find the message from the trailer's offset; building writes the same
 * layout.
 */
#include "Common/PictureFiles/ProtobufPictureFile.h"

#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/UnitFormat.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ModelCatalogue.h"

#include "image_file.pb.h"

#include <QtEndian>

#include <climits>
#include <cmath>
#include <cstring>

bool locateProtobufMessage(const QByteArray& file, ProtobufMessageSpan* span)
{
    calorix::ByteReader reader(file.constData(), quint64(file.size()));
    // The size is tested before the subtraction, which would otherwise go below zero.
    if (reader.size() < kProtobufTrailerSize || !reader.seek(reader.size() - kProtobufTrailerSize))
        return false;
    const qint64 offset = reader.i32();
    // The message fills everything from the offset to the trailer. An offset equal to end is
    // accepted and gives length 0.
    const qint64 end = qint64(reader.size()) - kProtobufTrailerSize;
    if (!reader.ok() || offset < 0 || offset > end)
        return false;
    span->offset = offset;
    span->length = end - offset;
    return true;
}

bool parseProtobufPictureFile(const QByteArray& file, OrvelProto::OrvelIrImageData* message, ProtobufMessageSpan* span)
{
    ProtobufMessageSpan found;
    // The size test protects the pointer arithmetic after it, and the length limit is there
    // because ParseFromArray takes an int.
    if (file.size() < kProtobufTrailerSize ||
        std::memcmp(file.constData() + file.size() - sizeof kProtobufFileMagic, kProtobufFileMagic,
                    sizeof kProtobufFileMagic) != 0 ||
        !locateProtobufMessage(file, &found) || found.length > INT_MAX)
        return false;
    if (!message->ParseFromArray(file.constData() + found.offset, int(found.length)))
        return false;
    // The span is optional and is written only after a successful parse.
    if (span)
        *span = found;
    return true;
}

QByteArray buildProtobufPictureFile(const QByteArray& front, const std::string& message)
{
    QByteArray file;
    file.reserve(front.size() + int(message.size()) + kProtobufTrailerSize);
    file.append(front);
    file.append(message.data(), int(message.size()));
    uchar offset[4];
    // The front's length is the offset at which the message starts.
    qToLittleEndian<qint32>(front.size(), offset);
    file.append(reinterpret_cast<const char*>(offset), sizeof offset);
    file.append(char(kProtobufFileVersion));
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

CaptureTime parseProtobufCaptureTime(const QString& text)
{
    // Ten date characters, a space and eight time characters make 19; other shapes give a default
    // CaptureTime.
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return CaptureTime();
    return parseCaptureTime(text.left(10), QStringLiteral("yyyy-MM-dd"), text.mid(11), QStringLiteral("HH:mm:ss"));
}

qint32 truncateFileValue(float value)
{
    return truncateToInt(value);
}
