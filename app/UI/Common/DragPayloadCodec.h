#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QVector>

// Readers of the two drag-and-drop payloads, on plain bytes. A payload is what QDataStream (Qt
// 5.15's default version) writes for its fields one after the other: big-endian integers; QString
// as a 32-bit byte length (0xFFFFFFFF for a null string) and UTF-16 code units; an image as a
// 32-bit marker (0 null) and a PNG file; lists as a 32-bit count and the elements; QPoint as two
// 32-bit integers.
//
// Drops can come from other applications, so the payload is outside input. Reading goes through
// calorix::ByteReader: every count is checked against the bytes left before anything is
// allocated, pictures are decoded only as PNG and only up to kMaxDragImageSide pixels a side.
// Reading stops at the first field that does not fit; that field and every later one stay empty
// (a contour list that fails part-way is emptied). A PNG that cannot be decoded gives a null image
// and reading goes on after it. Any thread (QImage only).

constexpr int kMaxDragImageSide = 8192;

struct FileItemDragImages {
    QString path;
    QImage image;
    QImage originalImage;
};

struct NineCellDragImages {
    qint32 id = 0;
    QString path;
    QImage image;
    QImage originalImage;
    QList<QVector<QPoint>> contours;
};

FileItemDragImages parseFileItemDragPayload(const QByteArray& payload);
NineCellDragImages parseNineCellDragPayload(const QByteArray& payload);
