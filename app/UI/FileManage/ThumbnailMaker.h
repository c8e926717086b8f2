#pragma once

#include "UI/Common/FileSort.h"

#include <QImage>
#include <QList>
#include <QVector>

#include <functional>

// The file manager's thumbnails: 120 x 120 transparent pictures with a grey frame around the picture
// scaled into them, the visible partner inset in its bottom-right quarter. The file's own JPEG view
// serves when it reads and is at least 90 x 90; otherwise the radiometric data are rendered by a
// picture object of the maker's own, so pictures open on other pages are never touched. Plain
// images only, so any thread may make them.
namespace thumbnailmaker {

constexpr int kSide = 120;
constexpr int kMinimumViewSide = 90;

// The thumbnails of entries begin .. begin + num - 1 that exist. Each file is read through first
// (ThumbnailReads.h), its open included: one whose disk stopped answering gets the empty canvas at
// the stall limit, and once givesUp (may be empty; asked between and during the reads) says yes no
// more are made, a read still held by its disk given up rather than waited for.
QVector<QImage> makeThumbnails(const QList<FileSort>& entries, int begin, int num,
                               const std::function<bool()>& givesUp = {});
// The picture placed on the canvas with its frame.
QImage placeOnCanvas(const QImage& picture);
// The visible partner of an infrared file name by its prefix ("IRI" -> "VIS", "SRIR" -> "SRVI",
// "PIR" -> "PVI"), in the same folder, whether or not it exists; empty for other names.
QString partnerPath(const QString& path);

} // namespace thumbnailmaker
