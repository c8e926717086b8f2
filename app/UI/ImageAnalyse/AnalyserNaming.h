#pragma once

#include "Common/ImageRecords.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QString>

// Names and places of new analysis objects (pasted copies, automatic contours). Plain functions.
namespace analysernaming {

// The letter of a stored kind: "P" point, "R" rectangle (three-phase boxes too), "C" ellipse,
// "L" line, "S" polygon, "D" temperature-difference line, "O" anything else (contours).
QString namePrefix(int analyserType);
// The smallest n from 1 to 998 that no record of the same stored kind uses: a name's text after
// its first character, read as a decimal number (anything else reads 0). 0 when all are taken.
int smallestFreeNumber(const QMap<qint64, Analyser_T>& analysers, int analyserType);
// The prefix and the smallest free number.
QString newObjectName(const QMap<qint64, Analyser_T>& analysers, int analyserType);
// A pasted copy's points: each moved by (+10, +10) when every moved point stays inside a picture of
// width x height (x + 10 <= width and y + 10 <= height), else the points as they are.
QList<QPoint> pastedPoints(const QList<QPoint>& points, int width, int height);

} // namespace analysernaming
