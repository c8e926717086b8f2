/*
 * Prepares a trend export in memory: exportTarget settles format and path from what was chosen in
 * a file dialog, and trendCsv or pngBytes produces the content. Nothing is written to disk here.
 */
#include "UI/ImageAlgorithm/TrendExport.h"

#include "Common/TranslateKey.h"
#include "UI/Common/AnalyseExportFiles.h"
#include "UI/ImageAlgorithm/TrendChart.h"

#include <QBuffer>
#include <QDateTime>
#include <QImageWriter>

#include <cmath>

namespace trendexport {

namespace {

// fileFilter offers this text and exportTarget compares the selection with it, so both have to use
// the same constant.
const char* const kCsvFilter = "(*.csv)";

const char* lineKey(int lineType)
{
    switch (lineType) {
    case trendchart::LineMaximum:
        return "IMAGE_ANALYSE_SHOW_HIGH";
    case trendchart::LineMinimum:
        return "IMAGE_ANALYSE_SHOW_LOW";
    default:
        return "IMAGE_ANALYSE_SHOW_AVERAGE";
    }
}

} // namespace

QString fileFilter()
{
    return QStringLiteral("(*.png);;") + QLatin1String(kCsvFilter);
}

Target exportTarget(const QString& chosen, const QString& selectedFilter)
{
    Target target;
    target.path = chosen;
    // A typed ending wins over the selected filter: a.CSV stays as it is under the PNG filter,
    // while a.b under the CSV filter becomes a.b.csv.
    if (chosen.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
        target.format = Format::Csv;
    } else if (chosen.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        target.format = Format::Png;
    } else if (selectedFilter == QLatin1String(kCsvFilter)) {
        target.format = Format::Csv;
        target.path += QStringLiteral(".csv");
    } else {
        target.format = Format::Png;
        target.path += QStringLiteral(".png");
    }
    return target;
}

QByteArray trendCsv(const QList<trendchart::TrendRow>& rows, const QList<int>& lineTypes, int tempUnit)
{
    QByteArray out = analyseexport::textCell(translateKey("PUBLIC_MODULE_SERIAL_NUMBER")) + ',' +
                     analyseexport::textCell(translateKey("PUBLIC_MODULE_GENERATE_TIME"));
    // Columns follow the line type order, not that of lineTypes, here and in the rows below, so
    // headings and values line up.
    for (int lineType = 0; lineType < trendchart::LineTypeCount; ++lineType) {
        if (lineTypes.contains(lineType))
            out += ',' + analyseexport::textCell(translateKey(lineKey(lineType)));
    }
    out += ',' + analyseexport::textCell(trendchart::unitText(tempUnit)) + '\n';
    for (int row = 0; row < rows.size(); ++row) {
        const trendchart::TrendRow& trendRow = rows.at(row);
        out += QByteArray::number(row + 1) + ',';
        out += analyseexport::textCell(
            QDateTime::fromMSecsSinceEpoch(trendRow.captureTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        for (int lineType = 0; lineType < trendchart::LineTypeCount; ++lineType) {
            if (!lineTypes.contains(lineType))
                continue;
            out += ',';
            // A missing value leaves its cell empty; the comma is already written, so later
            // columns keep their place.
            if (trendRow.hasValue && !std::isnan(trendRow.values[lineType]))
                out += QByteArray::number(trendRow.values[lineType], 'g', 6);
        }
        out += '\n';
    }
    return out;
}

QByteArray pngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The format is named because a buffer has no file ending to derive it from. Any failure gives
    // an empty array, never a partly written picture.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !QImageWriter(&buffer, "png").write(picture))
        return QByteArray();
    return bytes;
}

} // namespace trendexport
