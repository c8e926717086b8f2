#pragma once

#include "UI/VideoAnalyse/VideoCurveStore.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The CSV table of the object temperature curves. Plain functions on copied data.
//
// Layout: a header "Number,Time" and one column per shown object, named by the object's name and
// a tag of its series ("[Max(" / "[Min(" / "[Avg(" + unit text + ")]"); then one line per
// measurement time, oldest first, at most the newest 3000: its number from 1, the time as
// "yyyy-MM-dd hh:mm:ss" and each object's value at that time (formatTemperature; empty when the
// object has no sample then); then an empty line. Samples of equal time pair up in their order,
// so a source that stamps several passes alike loses none. Without a column the table is one line
// end. UTF-8, "\n" line ends; text cells follow the program's CSV cell rules (RFC 4180 quoting, an
// apostrophe before a leading = + - @).
namespace videocurveexport {

constexpr int kMaximumRows = 3000;

struct CurveColumn {
    QString name;
    // 0 maximum, 1 minimum, 2 average.
    int curveType = 0;
    // Oldest first.
    QList<CurveSample> samples;
};

// The header line with its line end; empty without a column.
QByteArray header(const QList<CurveColumn>& columns, const QString& unitText);
// The data lines and the closing line end.
QByteArray rows(const QList<CurveColumn>& columns, int tempUnit, int precision);

} // namespace videocurveexport
