/*
 * Supplies fixed texts, colours and tables to the rest of the program. Single values are built at
 * each call; the tables are function-local statics, built once on first use and returned by
 * reference, which stays valid while the program runs.
 */
#include "Common/ProgramConstants.h"

QString reportFormatVersion()
{
    return QStringLiteral("V1.2");
}

QString reportCacheSuffix()
{
    return QStringLiteral(".ovc");
}

QString templateSuffix()
{
    return QStringLiteral(".ovt");
}

QString templateFolderName()
{
    return QStringLiteral("template");
}

QString withTemplateSuffix(const QString& path)
{
    return path.endsWith(templateSuffix(), Qt::CaseInsensitive) ? path : path + templateSuffix();
}

const QMap<int, int>& paletteIndexMapType13()
{
    // QMap::value gives 0 for a key outside 0 to 5, the same as for key 0; a caller that must tell
    // them apart checks contains first.
    static const QMap<int, int> table{{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 11}, {5, 9}};
    return table;
}

QColor chartTextColor()
{
    return QColor(221, 221, 221);
}

QColor chartBackgroundColor()
{
    return QColor(83, 83, 83);
}

QColor outlineShadowColor()
{
    return QColor(0, 0, 0);
}

QColor outlineColor()
{
    return QColor(255, 255, 255);
}

const QList<QColor>& objectCurveColors()
{
    static const QList<QColor> colours{
        QColor(255, 0, 0),     QColor(255, 127, 0),   QColor(255, 255, 0),   QColor(0, 255, 0),
        QColor(0, 255, 255),   QColor(0, 0, 255),     QColor(139, 0, 255),   QColor(159, 230, 184),
        QColor(255, 159, 127), QColor(251, 114, 147), QColor(231, 188, 243), QColor(55, 162, 218),
        QColor(157, 150, 245), QColor(150, 191, 255), QColor(255, 219, 92),
    };
    return colours;
}

const QList<int>& pageScalePercents()
{
    // Steps of 10 up to 100, then of 20, so a position cannot be computed from the percentage by
    // one formula; 100 percent is at position 5.
    static const QList<int> percents{50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200};
    return percents;
}

const QMap<int, QColor>& trendSeriesColors()
{
    static const QMap<int, QColor> colours{{0, QColor(255, 0, 0)}, {1, QColor(0, 0, 255)}, {2, QColor(255, 255, 0)}};
    return colours;
}
