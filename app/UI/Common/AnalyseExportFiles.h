#pragma once

#include "Common/ImageRecords.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

// The files of a picture's analysis data export: their names and their CSV text. Plain functions
// on copied data, so any thread may call them.
//
// Names: an object's name becomes part of a file name only when it is a plain name (not empty, not
// "." or "..", no separator, no control character); otherwise "Object" and the object's id stand
// in. A file never replaces another: a name already taken gets "_2", "_3", ... before its suffix.
//
// CSV: comma-separated, "\n" line ends, UTF-8 without byte-order mark. A text cell (an object name)
// is quoted as RFC 4180 asks when it holds a comma, a quote or a line break, and starts with an
// apostrophe when its text starts with "=", "+", "-" or "@", so a spreadsheet never takes it for a
// formula. Numbers are written as they are; a temperature cell is formatTemperature of its value in
// the unit and precision asked, and empty for a temperature without a value (NaN).
namespace analyseexport {

// An object's measured temperatures, degrees Celsius.
struct ObjectTemperatures {
    QString name;
    float maximum = 0.0f;
    float minimum = 0.0f;
    float average = 0.0f;
};

// "yyyyMMddHHmmss".
QString fileStamp(const QDateTime& when);
// name when it is a plain name, else "Object" + id.
QString safeObjectName(const QString& name, qint64 id);
// The export's file names in the order its write tries them, the first that names nothing taken (the
// free-name step of userfiles::FileToWrite): number 1 is folder + "/" + baseName + suffix, number n
// baseName + "_n" + suffix. From the text alone; empty when it would lie anywhere but directly
// inside folder.
QString numberedPath(const QString& folder, const QString& baseName, const QString& suffix, int number);

QByteArray textCell(const QString& text);
QByteArray temperatureCell(int unit, int precision, float celsius);

// Function 0: "Temp,Proportion", then per point the temperature and its share (general format, at
// most 6 significant digits).
QByteArray histogramCsv(const QList<QPointF>& points, int unit, int precision);
// Function 1: "Index,Temp", then per point its index (general format) and its temperature.
QByteArray profileCsv(const QList<QPointF>& points, int unit, int precision);
// Function 2: "Name,Max,Min,Avg", then per object its name and its three temperatures, each
// converted to the unit and rounded once to the precision; a value rounding to zero has no minus.
QByteArray objectTemperaturesCsv(const QList<ObjectTemperatures>& objects, int unit, int precision);
// Function 3: "Name,DeltaMax,DeltaMin,DeltaAvg", then per pair (i, j > i, in list order) the names
// joined by "&" and the absolute differences of the values converted to the unit and rounded to
// the precision, each with exactly one decimal.
QByteArray contrastCsv(const QList<ObjectTemperatures>& objects, int unit, int precision);
// Function 4: the whole picture, height lines of width cells, each cell of the list at its own
// (x, y) and every other cell empty. No header.
QByteArray rectangleMatrixCsv(const QList<AnalysePointTemp>& cells, int width, int height, int unit, int precision);
// Function 5: the whole temperature matrix (row by row), height lines of width cells. No header.
QByteArray fullMatrixCsv(const float* matrix, int width, int height, int unit, int precision);

// Writes bytes as the file at path, whole or not at all (an existing file is replaced only when
// the write succeeded). False when it could not be written.
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace analyseexport
