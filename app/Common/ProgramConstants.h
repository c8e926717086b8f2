#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>

// Constants several parts of the program share. Each is built on first use and read-only after,
// so any thread may read them.

// Written as "ReportDocumentVersion" of a report and "template_version" of a page template.
QString reportFormatVersion();
// Extension of report cache and history files.
QString reportCacheSuffix();
// Extension of page-template files; template folders are scanned for "*" + it.
QString templateSuffix();
// Name of the built-in template folder beside the program and of the user's one in the
// application-data folder.
QString templateFolderName();
// path with templateSuffix appended unless it already ends with it (in any letter case, as file
// names are compared): "abc" gives "abc.ovt", "abc.ovt" and "abc.OVT" stay.
QString withTemplateSuffix(const QString& path);

// Palette index shown for a device of palette type 13 -> the palette's index in its 26-palette
// group, as files store it.
const QMap<int, int>& paletteIndexMapType13();

// Line chart and histogram: axis labels and titles, and the background brush.
QColor chartTextColor();
QColor chartBackgroundColor();
// Outlines on pictures are drawn twice, a wide pen in the shadow colour and a narrower one in the
// outline colour on top, so a white line with a dark border shows on any picture.
QColor outlineShadowColor();
QColor outlineColor();
// Curve and legend colour of the video page's object i (0..14), in object order.
const QList<QColor>& objectCurveColors();
// The report page's zoom steps in percent, one per position of the page-size slider.
const QList<int>& pageScalePercents();
// The three series of the temperature trend chart: 0 red, 1 blue, 2 yellow.
const QMap<int, QColor>& trendSeriesColors();
