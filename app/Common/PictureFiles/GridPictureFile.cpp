/*
 * Reads and writes a picture file that has a temperature grid and its capture data appended. The
 * trailer at the end of the file holds the offset where the block begins, which equals the
 * picture's length. Parsing starts from the trailer, walks the block in order and notes where the
 * temperatures lie; a separate call copies them out and needs the same file bytes. Building writes
 * the fields in the order in which parsing reads them, so a change to one side has to be made on
 * the other.
 */
#include "Common/PictureFiles/GridPictureFile.h"

#include "Common/PictureFiles/PictureFileKind.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"

#include <QtEndian>

#include <limits>

namespace gridpicturefile {

// The result of the read is not returned, so callers test the reader's ok() after a group of
// fields.
QByteArray readField(calorix::ByteReader& reader, int size)
{
    QByteArray field(size, '\0');
    reader.readBytes(field.data(), quint64(size));
    return field;
}

// A fixed-size byte field cut at its first NUL.
QByteArray untilNul(const QByteArray& field)
{
    const int nul = field.indexOf('\0');
    return nul < 0 ? field : field.left(nul);
}

} // namespace gridpicturefile

// The block is filled as reading goes on, so after a false result it may hold part of the data.
bool parseGridBlock(const QByteArray& file, GridBlock* block)
{
    using gridpicturefile::readField;
    const quint64 length = quint64(file.size());
    if (length < quint64(kGridTrailerSize))
        return false;
    calorix::ByteReader reader(file.constData(), length);
    reader.seek(length - kGridTrailerSize);
    const qint32 offset = reader.i32();
    // The sign is tested before the cast, which would turn a negative offset into a huge position.
    if (offset < 0 || !reader.seek(quint64(offset)))
        return false;
    block->pictureLength = offset;
    block->leadingWord = reader.i16();
    block->width = reader.u16();
    block->height = reader.u16();
    block->captureTime = readField(reader, kGridCaptureTimeSize);
    // Width and height decide how far to skip next, so a failed read has to stop here.
    if (!reader.ok())
        return false;
    block->temperatureOffset = qint64(reader.position());
    // Four bytes a pixel: a grid of 640 x 480 skips 1228800 bytes.
    if (!reader.skip(quint64(block->pixelCount()) * 4))
        return false;
    block->emissivity = reader.f32();
    block->ambientTemperature = reader.f32();
    block->lensAngle = reader.u8();
    block->distanceMetres = reader.i32();
    block->humidityPercent = reader.u8();
    block->reflectedTemperature = reader.f32();
    block->manufacturer = readField(reader, kGridTextFieldSize);
    block->deviceTypeName = readField(reader, kGridTextFieldSize);
    block->serialNumber = readField(reader, kGridTextFieldSize);
    block->longitude = reader.f64();
    block->latitude = reader.f64();
    block->altitude = reader.i32();
    const quint32 jsonLength = reader.u32();
    // The length comes from the file itself, so it is compared with the bytes left before anything
    // is copied.
    if (!reader.ok() || !reader.canRead(jsonLength))
        return false;
    block->json = QByteArray(file.constData() + reader.position(), int(jsonLength));
    return block->width != 0 && block->height != 0;
}

void readGridTemperatures(const QByteArray& file, const GridBlock& block, float* destination)
{
    // The offset and size must come from a successful parseGridBlock on this same file, and
    // destination must have room for pixelCount() floats.
    qFromLittleEndian<float>(file.constData() + block.temperatureOffset, block.pixelCount(), destination);
}

QString gridFieldText(const QByteArray& field)
{
    return QString::fromUtf8(gridpicturefile::untilNul(field));
}

CaptureTime parseGridCaptureTime(const QByteArray& field)
{
    const QString text = QString::fromLatin1(gridpicturefile::untilNul(field));
    // A field with an early NUL is shorter than the full size and gives a default CaptureTime.
    // Otherwise the first eight characters are the date and the rest the time.
    if (text.size() != kGridCaptureTimeSize)
        return CaptureTime();
    return parseCaptureTime(text.left(8), QStringLiteral("yyyyMMdd"), text.mid(8), QStringLiteral("HHmmss"));
}

QByteArray buildGridFile(const QByteArray& picture, const GridBlock& fields, const float* temperatures,
                         const QByteArray& json)
{
    const qint64 pixelCount = fields.pixelCount();
    const qint64 blockLength = kGridBlockFixedSize + pixelCount * 4 + json.size();
    const qint64 fileLength = picture.size() + blockLength + kGridTrailerSize;
    // The total is formed in 64 bits and tested before it is cast to int. The text fields must
    // come padded to their full size, since the writes below copy that many bytes whatever the
    // text's length.
    if (fileLength > std::numeric_limits<int>::max() - 64 || fields.captureTime.size() != kGridCaptureTimeSize ||
        fields.manufacturer.size() != kGridTextFieldSize || fields.deviceTypeName.size() != kGridTextFieldSize ||
        fields.serialNumber.size() != kGridTextFieldSize || (pixelCount > 0 && !temperatures))
        return QByteArray();
    // The buffer starts uninitialised, so the writes below have to fill exactly fileLength bytes;
    // a new field must also be counted in the block's fixed size.
    QByteArray file(int(fileLength), Qt::Uninitialized);
    calorix::ByteWriter writer(file.data(), quint64(fileLength));
    writer.writeBytes(picture.constData(), quint64(picture.size()));
    writer.writeI16(fields.leadingWord);
    writer.writeU16(fields.width);
    writer.writeU16(fields.height);
    writer.writeBytes(fields.captureTime.constData(), kGridCaptureTimeSize);
    for (qint64 pixel = 0; pixel < pixelCount; ++pixel)
        writer.writeF32(temperatures[pixel]);
    writer.writeF32(fields.emissivity);
    writer.writeF32(fields.ambientTemperature);
    writer.writeU8(fields.lensAngle);
    writer.writeI32(fields.distanceMetres);
    writer.writeU8(fields.humidityPercent);
    writer.writeF32(fields.reflectedTemperature);
    writer.writeBytes(fields.manufacturer.constData(), kGridTextFieldSize);
    writer.writeBytes(fields.deviceTypeName.constData(), kGridTextFieldSize);
    writer.writeBytes(fields.serialNumber.constData(), kGridTextFieldSize);
    writer.writeF64(fields.longitude);
    writer.writeF64(fields.latitude);
    writer.writeI32(fields.altitude);
    writer.writeU32(quint32(json.size()));
    writer.writeBytes(json.constData(), quint64(json.size()));
    // parseGridBlock reads this back as the block's offset: after a picture of 1000 bytes the
    // leading word stands at byte 1000.
    writer.writeI32(qint32(picture.size()));
    writer.writeBytes(kGridFileMagic, sizeof kGridFileMagic);
    return writer.ok() ? file : QByteArray();
}
