#pragma once

#include "Common/UserFiles/ReadThrough.h"
#include "UI/Common/FileSort.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QVector>

#include <functional>

// The thumbnails of a picture list (the file manager's, the report pages' browser): each picture's
// view, and its visible partner's, read through (ReadThrough.h) by one reader, then drawn by the page
// from what was read, never read again by path. Plain images only, made on a worker thread: a read
// waits for its disk up to the stall limit.
namespace thumbnailreads {

// What was read of one picture.
struct Views {
    ReadThroughResult read = ReadThroughResult::GivenUp;
    // When Read: the picture's view, and its partner's (empty without a partner, or when the partner
    // named is no longer there: the picture alone).
    QByteArray bytes;
    QByteArray partnerBytes;
};

// How a page draws one picture from what was read (views.read says how it went); it may read more
// of the picture through reader, and sets views.read to what those reads gave.
using Draw = std::function<QImage(const FileSort& entry, Views& views, FileReadThrough& reader)>;

// The thumbnails of entries begin .. begin + num - 1 that exist, in order, each drawn by draw. A
// picture whose disk did not answer for the stall limit, or larger than any picture, is logged. Once
// givesUp (may be empty; asked between and during the reads) says yes, no more are made, a read
// still held by its disk given up rather than waited for: the list ends there.
QVector<QImage> drawEach(const QList<FileSort>& entries, int begin, int num, const std::function<bool()>& givesUp,
                         const Draw& draw);

} // namespace thumbnailreads
