/*
 * Fills in the page elements that the writers draw and works out cell lookup, logo size and header
 * distance. Each factory sets the fields its kind needs and leaves the others at their defaults,
 * so kind must be looked at before any other field is read.
 */
#include "calorix/wordexport/ExportModel.h"

#include <algorithm>

namespace calorix::wordexport {

ExportAlignment alignmentFromCode(int code)
{
    switch (code) {
    case 1:
        return ExportAlignment::Centre;
    case 2:
        return ExportAlignment::Right;
    default:
        return ExportAlignment::Left;
    }
}

ExportElement ExportElement::textBox(const QRectF& rect, const QString& text, const ExportFont& font,
                                     ExportAlignment alignment)
{
    ExportElement element;
    element.kind = Kind::TextBox;
    element.rect = rect;
    element.text = text;
    element.font = font;
    element.alignment = alignment;
    return element;
}

ExportElement ExportElement::dataTable(const QRectF& rect, const QString& title, int rowCount, int columnCount,
                                       const QStringList& cells, const ExportFont& font)
{
    ExportElement element;
    element.kind = Kind::DataTable;
    element.rect = rect;
    element.title = title;
    element.rowCount = rowCount;
    element.columnCount = columnCount;
    element.cells = cells;
    element.font = font;
    return element;
}

ExportElement ExportElement::pictureBox(const QRectF& rect, const QImage& picture)
{
    ExportElement element;
    element.kind = Kind::Picture;
    element.rect = rect;
    element.picture = picture;
    return element;
}

ExportElement ExportElement::emptyBox(const QRectF& rect)
{
    ExportElement element;
    element.kind = Kind::EmptyBox;
    element.rect = rect;
    return element;
}

// Cells lie row by row: with 3 columns, row 2 and column 1 is index 7. A list shorter than the
// table reads as empty text, not as an error.
QString ExportElement::cellText(int row, int column) const
{
    if (row < 0 || column < 0 || column >= columnCount)
        return {};
    // Multiplied in 64 bits, so a huge row cannot wrap round to a valid index.
    const qint64 index = qint64(row) * columnCount + column;
    return index < cells.size() ? cells.at(int(index)) : QString();
}

// Keeps the proportions and also enlarges a logo smaller than the box.
QSize fitLogoSize(const QSize& logoPixels)
{
    if (logoPixels.isEmpty())
        return {};
    return logoPixels.scaled(kLogoBoxWidth, kLogoBoxHeight, Qt::KeepAspectRatio);
}

// Without header text, a margin of 72 and a logo 40 high give 32; a logo 90 high would give -18
// and is held at 0.
double headerDistanceFor(double verticalMarginPoints, double logoHeightPoints, bool hasHeaderText)
{
    const double distance =
        verticalMarginPoints - logoHeightPoints - (hasHeaderText ? kHeaderTextAllowancePoints : 0.0);
    return std::max(0.0, distance);
}

} // namespace calorix::wordexport
