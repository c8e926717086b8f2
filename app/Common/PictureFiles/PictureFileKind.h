#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The still-picture file kinds, recognised by their trailers, never by their extensions.
enum PictureFileKind : int {
    PictureFileKindProtobuf = 0,            // JPEG + protobuf message + trailer ending in the protobuf magic
    PictureFileKindGrid = 1,                // picture + grid block + trailer ending in the grid magic
    PictureFileKindRadiometricJpeg = 2,     // read through the measurement file library
    PictureFileKindRadiometricJpegGrid = 3, // a radiometric JPEG with a grid block appended
};

// The last 16 bytes of each kind's files. The protobuf magic is the text "Brenquil" as UTF-16LE.
extern const uchar kProtobufFileMagic[16];
extern const uchar kGridFileMagic[16];

// Whether the first bytes of a file are a big-endian EXIF header: FF E1 at bytes 2 and 3 and, at
// bytes 6 to 19, "Exif", two zero bytes, "MM", the TIFF mark 42 and first-directory offset 8 (bytes
// 4 and 5, the segment length, are not compared). False for fewer than 20 bytes.
bool isExifHeader(const uchar* head, qint64 size);

// Recognises the kind of the file at path from its last 16 bytes and, for the grid magic, its first
// 20 (only those bytes are read, whatever the file's size). False when the file cannot be read or
// holds fewer than 16 bytes; otherwise *kind is one of PictureFileKind, the radiometric JPEG when
// no magic matches.
bool detectPictureFileKind(const QString& path, int* kind);

// The whole file at path; false when it cannot be read or holds 2 GiB or more (the most one
// QByteArray takes).
bool readWholePictureFile(const QString& path, QByteArray* bytes);
