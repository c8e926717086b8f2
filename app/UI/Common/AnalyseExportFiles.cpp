/*
 * Turns temperature results into CSV bytes and puts them on disk. The CSV functions build their
 * whole text in memory from the data passed in: object names go through textCell and temperatures
 * through temperatureCell, while contrastCsv formats its differences itself. File names come from
 * separate functions that work on text alone, and writeFile takes a finished path and finished
 * bytes. No state is kept between calls.
 */
#include "UI/Common/AnalyseExportFiles.h"

#include "Common/UnitFormat.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace analyseexport {

namespace {

// Both separators are refused on every platform, and so are line breaks and tabs, which count as
// control characters.
bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void appendNumber(QByteArray& out, double value)
{
    // Six significant digits: 0.123456789 gives 0.123457, and 1234567 gives 1.23457e+06.
    out += QByteArray::number(value, 'g', 6);
}

// A measured temperature converted to the unit and rounded there once (rounding to tenths of a
// degree Celsius first read a tenth off in Fahrenheit); a value that rounds to zero reads without a
// minus sign.
QByteArray measuredCell(int unit, int precision, float celsius)
{
    QByteArray cell = temperatureCell(unit, precision, celsius);
    // True when each character besides the sign and the point is a zero: "-0.0" has 2 zeros and 4
    // - 1 - 1 = 2, so it loses its minus; "-0.5" has only 1 and keeps it.
    if (cell.startsWith('-') && cell.count('0') == cell.size() - 1 - cell.count('.'))
        cell.remove(0, 1);
    return cell;
}

} // namespace

QString fileStamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString safeObjectName(const QString& name, qint64 id)
{
    return isPlainName(name) ? name : QStringLiteral("Object") + QString::number(id);
}

QString numberedPath(const QString& folder, const QString& baseName, const QString& suffix, int number)
{
    // The number goes between two parts checked here and adds no separator, so this one check
    // covers numbered names too.
    if (!isPlainName(baseName + suffix) || number < 1)
        return QString();
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString name =
        number == 1 ? baseName + suffix : baseName + QLatin1Char('_') + QString::number(number) + suffix;
    const QString path = QDir::cleanPath(cleanFolder + QLatin1Char('/') + name);
    // Holds only when the cleaned path has the cleaned folder as its parent: "/out/a/../b" with
    // "img", ".csv" and 2 gives "/out/b/img_2.csv", while an empty folder gives an empty result.
    return QFileInfo(path).path() == cleanFolder ? path : QString();
}

QByteArray textCell(const QString& text)
{
    QString cell = text;
    if (!cell.isEmpty()) {
        // The apostrophe goes in before the quoting, so it ends up inside the quotes: =A,"B"
        // becomes "'=A,""B""".
        const QChar first = cell.at(0);
        if (first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-') ||
            first == QLatin1Char('@'))
            cell.prepend(QLatin1Char('\''));
    }
    const bool needsQuotes = cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')) ||
                             cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'));
    if (needsQuotes) {
        cell.replace(QLatin1Char('"'), QLatin1String("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell.toUtf8();
}

QByteArray temperatureCell(int unit, int precision, float celsius)
{
    if (std::isnan(celsius))
        return QByteArray();
    return formatTemperature(unit, precision, celsius).toLatin1();
}

QByteArray histogramCsv(const QList<QPointF>& points, int unit, int precision)
{
    QByteArray out("Temp,Proportion\n");
    for (const QPointF& point : points) {
        out += temperatureCell(unit, precision, float(point.x()));
        out += ',';
        appendNumber(out, point.y());
        out += '\n';
    }
    return out;
}

QByteArray profileCsv(const QList<QPointF>& points, int unit, int precision)
{
    QByteArray out("Index,Temp\n");
    for (const QPointF& point : points) {
        appendNumber(out, point.x());
        out += ',';
        out += temperatureCell(unit, precision, float(point.y()));
        out += '\n';
    }
    return out;
}

QByteArray objectTemperaturesCsv(const QList<ObjectTemperatures>& objects, int unit, int precision)
{
    QByteArray out("Name,Max,Min,Avg\n");
    for (const ObjectTemperatures& object : objects) {
        out += textCell(object.name);
        // The order must match the header line's Max, Min, Avg.
        for (const float value : {object.maximum, object.minimum, object.average}) {
            out += ',';
            out += measuredCell(unit, precision, value);
        }
        out += '\n';
    }
    return out;
}

QByteArray contrastCsv(const QList<ObjectTemperatures>& objects, int unit, int precision)
{
    QByteArray out("Name,DeltaMax,DeltaMin,DeltaAvg\n");
    auto difference = [unit, precision](float a, float b) {
        // Both values are converted before subtracting, so the offset between Celsius and
        // Fahrenheit or Kelvin cancels and the result is a plain difference in the unit.
        const float delta = std::fabs(convertTemperature(unit, precision, a) - convertTemperature(unit, precision, b));
        return QByteArray::number(double(delta), 'f', 1);
    };
    // Three objects give the rows 1&2, 1&3 and 2&3; fewer than two leave only the header.
    for (int i = 0; i + 1 < objects.size(); ++i) {
        const ObjectTemperatures& first = objects.at(i);
        for (int j = i + 1; j < objects.size(); ++j) {
            const ObjectTemperatures& second = objects.at(j);
            out += textCell(first.name + QLatin1Char('&') + second.name);
            out += ',';
            out += difference(first.maximum, second.maximum);
            out += ',';
            out += difference(first.minimum, second.minimum);
            out += ',';
            out += difference(first.average, second.average);
            out += '\n';
        }
    }
    return out;
}

QByteArray rectangleMatrixCsv(const QList<AnalysePointTemp>& cells, int width, int height, int unit, int precision)
{
    if (width <= 0 || height <= 0)
        return QByteArray();
    QHash<qint64, float> byPixel;
    byPixel.reserve(cells.size());
    for (const AnalysePointTemp& cell : cells) {
        const QPoint& p = cell.point;
        // A point outside must be dropped, as its key could name another pixel: at width 4, (4, 0)
        // would give 4, the key of (0, 1). For a repeated point the last value stays.
        if (p.x() >= 0 && p.y() >= 0 && p.x() < width && p.y() < height)
            byPixel.insert(qint64(p.y()) * width + p.x(), cell.temperature);
    }
    QByteArray out;
    // Each cell brings one separator, measured or not, and a measured one about six characters
    // more.
    out.reserve(int(qint64(width) * height + byPixel.size() * 6));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto found = byPixel.constFind(qint64(y) * width + x);
            if (found != byPixel.constEnd())
                out += temperatureCell(unit, precision, found.value());
            out += x + 1 < width ? ',' : '\n';
        }
    }
    return out;
}

QByteArray fullMatrixCsv(const float* matrix, int width, int height, int unit, int precision)
{
    // Beyond this check the matrix must hold width * height values, row after row.
    if (matrix == nullptr || width <= 0 || height <= 0)
        return QByteArray();
    QByteArray out;
    // About six characters a cell, so the text grows without copying itself over and over.
    out.reserve(int(std::min<qint64>(qint64(width) * height * 7, std::numeric_limits<int>::max() / 2)));
    for (int y = 0; y < height; ++y) {
        const float* row = matrix + qint64(y) * width;
        for (int x = 0; x < width; ++x) {
            out += temperatureCell(unit, precision, row[x]);
            out += x + 1 < width ? ',' : '\n';
        }
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    bool isWritten = file.open(QIODevice::WriteOnly);
    // A short write is cancelled and commit is then skipped; commit is what puts the new file in
    // place of an existing one.
    if (isWritten && file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        isWritten = false;
    }
    isWritten = isWritten && file.commit();
    if (isWritten)
        qInfo().noquote() << "exported:" << path;
    else
        qWarning().noquote() << "export not written:" << path << "-" << file.errorString();
    return isWritten;
}

} // namespace analyseexport
