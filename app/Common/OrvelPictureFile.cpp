/*
 * Reads and writes pictures laid out as front bytes, a protobuf message and a fixed-size trailer
 * that says where the message starts. Parsing goes from the end of the file: the magic, then the
 * offset, then the message between the offset and the trailer; building appends the same parts in
 * order. Beside these stand small conversions for device names, capture times and numbers. No
 * state is shared, and the callers own the buffers.
 */
#include "Common/OrvelPictureFile.h"

#include "Common/PictureFileKind.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ModelCatalogue.h"

#include "image_file.pb.h"

#include <QDate>
#include <QFile>
#include <QTime>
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
    // readAll() has no failure result of its own, so a read that broke off shows only in error();
    // *bytes may then hold a part of the file.
    return file.error() == QFileDevice::NoError;
}

bool locateOrvelMessage(const QByteArray& file, OrvelMessageSpan* span)
{
    calorix::ByteReader reader(file.constData(), quint64(file.size()));
    if (reader.size() < kOrvelTrailerSize || !reader.seek(reader.size() - kOrvelTrailerSize))
        return false;
    const qint64 offset = reader.i32();
    // The message's length is not stored: it runs from the offset up to the trailer. An offset
    // equal to end is accepted and gives an empty message.
    const qint64 end = qint64(reader.size()) - kOrvelTrailerSize;
    if (!reader.ok() || offset < 0 || offset > end)
        return false;
    span->offset = offset;
    span->length = end - offset;
    return true;
}

bool parseOrvelPictureFile(const QByteArray& file, OrvelProto::OrvelIrImageData* message, OrvelMessageSpan* span)
{
    // The span is found into a local, so the caller's *span changes only on success. The size test
    // stands first because memcmp reads back from the end of the data, and the INT_MAX test
    // because ParseFromArray takes an int.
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
    // The message follows front directly, so its offset is front's size: 1000 bytes of front are
    // stored as E8 03 00 00.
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

OrvelCaptureTime parseOrvelCaptureTime(const QString& text)
{
    // Date and time apart: parsed together in local time, a time in a daylight-saving gap would
    // come back moved.
    OrvelCaptureTime result;
    // The fixed form puts the date at 0 to 9, the blank at 10 and the time from 11, as in
    // "2001-02-03 04:05:06". Any other text gives the result with its default values.
    if (text.size() != 19 || text.at(10) != QLatin1Char(' '))
        return result;
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime time = QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return result;
    result.year = date.year();
    result.month = date.month();
    result.day = date.day();
    result.hour = time.hour();
    result.minute = time.minute();
    result.second = time.second();
    return result;
}

qint32 truncateFileValue(float value)
{
    if (std::isnan(value))
        return 0;
    // Converting a float outside the range of qint32 is undefined, so both ends are caught before
    // the cast. float(INT_MAX) rounds up to 2147483648; the next float below, 2147483520, still
    // fits. The cast drops the fraction: -2.7 gives -2.
    if (value <= float(INT_MIN))
        return INT_MIN;
    if (value >= float(INT_MAX))
        return INT_MAX;
    return qint32(value);
}
