#pragma once

#include "Common/ImageRecords.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <string>

namespace OrvelProto {
class OrvelIrImageData;
} // namespace OrvelProto

// The protobuf picture kind's file: a picture (a complete JPEG), one serialized
// OrvelProto::OrvelIrImageData message and a 21-byte trailer:
//   S - 21  int32 little-endian: J, the message's offset (the picture's length)
//   S - 17  version byte, written 1, never examined
//   S - 16  the magic kProtobufFileMagic (PictureFileKind.h)
// The message is [J, S - 21); an empty message is valid.
constexpr int kProtobufTrailerSize = 21;
constexpr quint8 kProtobufFileVersion = 1;

// Where a file's message lies.
struct ProtobufMessageSpan {
    qint64 offset = 0;
    qint64 length = 0;
};

// The message span of file from its trailer. False when the file holds fewer than 21 bytes or the
// offset lies outside 0..S - 21. The magic is not checked: the kind detection did that.
bool locateProtobufMessage(const QByteArray& file, ProtobufMessageSpan* span);

// Locates and parses the message of file. False when the file does not end in the magic, as
// locateProtobufMessage, or when the message does not parse (malformed, a string field that is not
// UTF-8, 2 GiB or more).
bool parseProtobufPictureFile(const QByteArray& file, OrvelProto::OrvelIrImageData* message,
                              ProtobufMessageSpan* span = nullptr);

// front, the message and the trailer with J = front's length.
QByteArray buildProtobufPictureFile(const QByteArray& front, const std::string& message);

// Whether a device of this model is a small module whose frames the readers enlarge threefold (at
// most 120 x 120 pixels): the catalogue's module series.
bool isModuleSeriesDevice(const QString& deviceName);
// The module family (0..3) handed to the module measurement library for this model: the
// catalogue's module family table, 1 for a model it does not name.
int moduleFamilyOfDevice(const QString& deviceName);

// The capture time "yyyy-MM-dd HH:mm:ss" as its six numbers. A text that does not match gives
// year, month and day 0 and hour, minute and second -1, which is what an invalid date and time
// report.
CaptureTime parseProtobufCaptureTime(const QString& text);

// A value from a file truncated toward zero, as the readers convert units; NaN gives 0 and values
// beyond the range of int32 the nearest end, where a plain conversion would be undefined.
qint32 truncateFileValue(float value);
