#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One picture of an image list, as the scanner and the search deliver it. An infrared picture
// carries the path of its visible partner; the partner has no record of its own. The capture data
// (captureTime, deviceName, importantLevel) hold placeholders until a search that sorts by them
// fills its own copy.
struct FileSort {
    QString filePath;
    // The visible partner of an infrared picture when that file exists; empty otherwise.
    QString visiblePath;
    QString fileName;
    qint64 fileSize = 0;
    QDateTime modifiedTime;
    // Invalid until filled, and when the picture holds an impossible date.
    QDateTime captureTime;
    QString deviceName;
    // 5 marked as favourite, 0 not marked, -1 not filled.
    qint32 importantLevel = -1;

    // A record with the placeholders of unfilled capture data.
    static FileSort unfilled();
    bool isFilled() const;
};

// The device name of a record whose capture data were never filled.
inline const QLatin1String kUnfilledDeviceName("ZZZZZZZZ");

// The orders of a search; the numbers are the rows of the lists' sort boxes.
enum SORTTYPE {
    SORT_NAME = 0,    // file name ascending, numbers by value (IRI_2 before IRI_10)
    SORT_SIZE = 1,    // largest first
    SORT_CTIME = 2,   // modified most recently first
    SORT_PTIME = 3,   // captured most recently first; unknown capture times last
    SORT_DEVICE = 4,  // device name ascending by UTF-16 units, case-sensitive
    SORT_COLLECT = 5, // favourites first, unfilled last
};
