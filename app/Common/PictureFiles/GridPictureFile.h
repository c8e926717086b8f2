#pragma once

#include "Common/ImageRecords.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The grid picture file (file kind 1): a complete picture file, the grid block and a 20-byte
// trailer, all numbers little-endian:
//
//   [0, O)          the picture; readers never decode it
//   [O, L - 20)     the grid block (n = width x height):
//                     0 int16 (not interpreted, carried over), 2 uint16 width, 4 uint16 height,
//                     6 capture time "yyyyMMddHHmmss" (14 bytes, no terminator),
//                     20 float32[n] temperatures in degrees, row by row,
//                     20+4n float32 emissivity (fraction), 24+4n float32 ambient temperature,
//                     28+4n uint8 lens angle, 29+4n int32 distance in whole metres,
//                     33+4n uint8 humidity, 34+4n float32 reflected temperature,
//                     38+4n, 70+4n, 102+4n char[32] manufacturer, device type name, serial number
//                     (UTF-8, NUL-padded, all 32 bytes may be text),
//                     134+4n float64 longitude, 142+4n float64 latitude, 150+4n int32 altitude,
//                     154+4n uint32 J, 158+4n the JSON document (J bytes)
//   [L - 20, L - 16) int32 O
//   [L - 16, L)     the grid magic (PictureFileKind.h)
//
// A radiometric JPEG may carry the same block and trailer at its end (file kind 3); there the
// block is kept as opaque bytes.
//
// Files are outside input: every field is checked against the file's length (64-bit sums) before
// it is read. No shared state; any thread.

constexpr int kGridTrailerSize = 20;
constexpr int kGridTextFieldSize = 32;
constexpr int kGridCaptureTimeSize = 14;
// The block's bytes besides the temperatures and the JSON document.
constexpr qint64 kGridBlockFixedSize = 158;

// The block's fields. Texts and the capture time stay the bytes the file holds, so that writers
// can carry them over unchanged.
struct GridBlock {
    // O: the picture's length, where the block starts.
    qint64 pictureLength = 0;
    qint16 leadingWord = 0;
    quint16 width = 0;
    quint16 height = 0;
    QByteArray captureTime;
    // Where the width x height float temperatures start in the file.
    qint64 temperatureOffset = 0;
    float emissivity = 0.0f;
    float ambientTemperature = 0.0f;
    quint8 lensAngle = 0;
    qint32 distanceMetres = 0;
    quint8 humidityPercent = 0;
    float reflectedTemperature = 0.0f;
    QByteArray manufacturer;
    QByteArray deviceTypeName;
    QByteArray serialNumber;
    double longitude = 0.0;
    double latitude = 0.0;
    qint32 altitude = 0;
    QByteArray json;

    qint64 pixelCount() const { return qint64(width) * height; }
};

// Locates and reads the block of a whole grid file. False, block partly filled, when the file is
// shorter than 20 bytes, its offset is negative, a field lies outside the file, or width or height
// is 0.
bool parseGridBlock(const QByteArray& file, GridBlock* block);
// Copies the block's width x height temperatures out of file (the file parseGridBlock accepted).
void readGridTemperatures(const QByteArray& file, const GridBlock& block, float* destination);
// A 32-byte text field up to its first NUL, as UTF-8.
QString gridFieldText(const QByteArray& field);
// The capture time of a block's 14 characters (up to the first NUL, if any) as "yyyyMMddHHmmss".
CaptureTime parseGridCaptureTime(const QByteArray& field);

// The whole file: picture, then the block made of fields (pictureLength and temperatureOffset are
// ignored), width x height temperatures and json, then the trailer. An empty array when it would
// not fit one array (2 GiB), or fields.captureTime or a text field has the wrong size.
QByteArray buildGridFile(const QByteArray& picture, const GridBlock& fields, const float* temperatures,
                         const QByteArray& json);
