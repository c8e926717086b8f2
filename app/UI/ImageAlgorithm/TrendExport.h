#pragma once

#include "UI/ImageAlgorithm/TrendChartPoints.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

// The trend's export: a CSV table of the charted values or a PNG picture of the chart area. Plain
// functions on copies.
namespace trendexport {

enum class Format { Csv, Png };

// The save chooser's filters, in the order offered.
QString fileFilter();

struct Target {
    QString path;
    Format format = Format::Png;
};

// The file a chosen name leads to: ".csv" or ".png" in any case choose the format; a name ending
// in neither gets the suffix of the filter selected in the chooser (".png" unless it is the CSV
// one).
Target exportTarget(const QString& chosen, const QString& selectedFilter);

// Header "serial,time" then the checked lines (maximum, minimum, average in that order) and the
// unit text; one row per picture: its 1-based number, capture time "yyyy-MM-dd HH:mm:ss" and the
// checked values in general notation with 6 significant digits, empty for a picture without
// values. Texts follow the program's CSV cell rules; UTF-8 without BOM, "\n" line ends.
QByteArray trendCsv(const QList<trendchart::TrendRow>& rows, const QList<int>& lineTypes, int tempUnit);

// picture as the bytes of a PNG file; empty when it cannot be encoded.
QByteArray pngBytes(const QImage& picture);

} // namespace trendexport
