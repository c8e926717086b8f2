/*
 * Works out the name and position of a newly added analysis object. A name is a letter for the
 * kind followed by a number counted separately for each stored kind, so the records passed in must
 * include those already present. Nothing is stored here; the caller has to add the new record
 * before asking for the next name.
 */
#include "UI/ImageAnalyse/AnalyserNaming.h"

#include "Common/Measure/AnalyseObjectKinds.h"

#include <QSet>

namespace analysernaming {

namespace {

constexpr int kHighestNumber = 998;
constexpr int kPasteOffset = 10;

} // namespace

QString namePrefix(int analyserType)
{
    switch (analyserType) {
    case StoredKindPoint:
        return QStringLiteral("P");
    case StoredKindRectangle:
        return QStringLiteral("R");
    case StoredKindEllipse:
        return QStringLiteral("C");
    case StoredKindLine:
        return QStringLiteral("L");
    case StoredKindPolygon:
        return QStringLiteral("S");
    case StoredKindTemperatureDifferenceLine:
        return QStringLiteral("D");
    default:
        return QStringLiteral("O");
    }
}

int smallestFreeNumber(const QMap<qint64, Analyser_T>& analysers, int analyserType)
{
    QSet<int> taken;
    for (const Analyser_T& record : analysers) {
        if (record.analyserType != analyserType)
            continue;
        bool isNumber = false;
        const int number = record.name.mid(1).toInt(&isNumber, 10);
        // Names without a number count as 0, which the search below never tries, so they block
        // nothing: "R1", "R3" and "Rbox" give 2.
        taken.insert(isNumber ? number : 0);
    }
    for (int number = 1; number <= kHighestNumber; ++number) {
        if (!taken.contains(number))
            return number;
    }
    return 0;
}

QString newObjectName(const QMap<qint64, Analyser_T>& analysers, int analyserType)
{
    return namePrefix(analyserType) + QString::number(smallestFreeNumber(analysers, analyserType));
}

QList<QPoint> pastedPoints(const QList<QPoint>& points, int width, int height)
{
    for (const QPoint& point : points) {
        // One point over the edge keeps all of them in place, so the shape is never distorted. At
        // width 640, x = 630 still moves and 631 does not.
        if (point.x() + kPasteOffset > width || point.y() + kPasteOffset > height)
            return points;
    }
    QList<QPoint> moved;
    moved.reserve(points.size());
    for (const QPoint& point : points)
        moved.append(point + QPoint(kPasteOffset, kPasteOffset));
    return moved;
}

} // namespace analysernaming
