/*
 * Turns page elements, arrows, text and pictures into WordprocessingML, written straight into a
 * QXmlStreamWriter that the caller owns. writeElement picks a table writer by kind, and that
 * writer nests table, row, cell and paragraph through the start functions, which leave their
 * element open for the caller to close. Pictures go through DocxMedia, which stores the PNG, and
 * DocxRelationships, which gives the id that the XML refers to. DocxPartContext carries both along
 * with the last drawing id and the failure text. Pictures can be encoded ahead in parallel with
 * prepare; add encodes those that were not.
 */
#include "DocxParts.h"

#include "ExportChecks.h"
#include "PngEncoding.h"

#include <QImage>
#include <QThread>
#include <QXmlStreamWriter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <initializer_list>
#include <thread>
#include <vector>

namespace calorix::wordexport::detail {
namespace {

// Tables, rows and spacing are measured in twips, drawings in EMU. The A4 width of 595 points is
// 11900 twips or 7556500 EMU.
constexpr int kPointsToTwips = 20;
constexpr int kPointsToEmu = 12700;
// Single frame and grid lines: w:sz counts eighths of a point.
const QString kSingleBorderEighths = QString::number(int(kBorderWidthPoints * 8));
// Word numbers the z-order of floating shapes from here up.
constexpr qint64 kFirstRelativeHeight = 251659264;
// Size of the paragraph marks and runs that only carry something else (a table, a picture, a break),
// in half-points: the smallest a word processor takes, so they add next to no height.
const QString kTinyHalfPoints = QStringLiteral("2");
// Used twice, as the namespace declared by startPartRoot and as the uri of a:graphicData. The two
// have to agree for a reader to recognise the content, and the same holds for kShapeUri.
const QString kPictureUri = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
const QString kShapeUri = QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingShape");

QString number(qint64 value)
{
    return QString::number(value);
}

// QXmlStreamWriter keeps an empty element open for attributes until something else is written, so
// attributes must follow their element directly.
void writeValueElement(QXmlStreamWriter& xml, const QString& name, const QString& value)
{
    xml.writeEmptyElement(name);
    xml.writeAttribute(QStringLiteral("w:val"), value);
}

// The type "dxa" means twips, so callers convert points first.
void writeWidthElement(QXmlStreamWriter& xml, const QString& name, qint64 twips)
{
    xml.writeEmptyElement(name);
    xml.writeAttribute(QStringLiteral("w:w"), number(twips));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("dxa"));
}

// Must be called while the current element still takes attributes, before any child or text is
// written.
void writeZeroAttributes(QXmlStreamWriter& xml, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        xml.writeAttribute(QLatin1String(name), QStringLiteral("0"));
}

// wp:extent and a zero wp:effectExtent of a drawing.
void writeDrawingExtent(QXmlStreamWriter& xml, const QString& width, const QString& height)
{
    xml.writeEmptyElement(QStringLiteral("wp:extent"));
    xml.writeAttribute(QStringLiteral("cx"), width);
    xml.writeAttribute(QStringLiteral("cy"), height);
    xml.writeEmptyElement(QStringLiteral("wp:effectExtent"));
    writeZeroAttributes(xml, {"l", "t", "r", "b"});
}

// The name has to contain %1, which is replaced by the id: "Arrow %1" with id 7 gives "Arrow 7".
void writeDrawingName(QXmlStreamWriter& xml, int id, const QString& name)
{
    xml.writeEmptyElement(QStringLiteral("wp:docPr"));
    xml.writeAttribute(QStringLiteral("id"), number(id));
    xml.writeAttribute(QStringLiteral("name"), name.arg(id));
}

// a:xfrm and a:prstGeom of a shape's properties.
void writeShapeGeometry(QXmlStreamWriter& xml, const QString& width, const QString& height, const QString& preset,
                        bool flipHorizontally = false, bool flipVertically = false)
{
    xml.writeStartElement(QStringLiteral("a:xfrm"));
    if (flipHorizontally)
        xml.writeAttribute(QStringLiteral("flipH"), QStringLiteral("1"));
    if (flipVertically)
        xml.writeAttribute(QStringLiteral("flipV"), QStringLiteral("1"));
    // The offset stays zero because the place on the page comes from the surrounding wp:anchor or
    // wp:inline; only the size matters here.
    xml.writeEmptyElement(QStringLiteral("a:off"));
    writeZeroAttributes(xml, {"x", "y"});
    xml.writeEmptyElement(QStringLiteral("a:ext"));
    xml.writeAttribute(QStringLiteral("cx"), width);
    xml.writeAttribute(QStringLiteral("cy"), height);
    xml.writeEndElement(); // xfrm
    xml.writeStartElement(QStringLiteral("a:prstGeom"));
    xml.writeAttribute(QStringLiteral("prst"), preset);
    xml.writeEmptyElement(QStringLiteral("a:avLst"));
    xml.writeEndElement();
}

// Serves for runs and, inside w:pPr, for the paragraph mark. Without it there, the mark would keep
// the default font size and could make the line taller than its content.
void writeTinyRunProperties(QXmlStreamWriter& xml)
{
    xml.writeStartElement(QStringLiteral("w:rPr"));
    writeValueElement(xml, QStringLiteral("w:sz"), kTinyHalfPoints);
    writeValueElement(xml, QStringLiteral("w:szCs"), kTinyHalfPoints);
    xml.writeEndElement();
}

// A paragraph one point high that carries no text.
void startTinyParagraph(QXmlStreamWriter& xml, bool pageBreakBefore = false)
{
    // Leaves w:p open so that the caller can add runs before closing it. The schema fixes the
    // order inside w:pPr: page break, then spacing, then run properties.
    xml.writeStartElement(QStringLiteral("w:p"));
    xml.writeStartElement(QStringLiteral("w:pPr"));
    if (pageBreakBefore)
        xml.writeEmptyElement(QStringLiteral("w:pageBreakBefore"));
    xml.writeEmptyElement(QStringLiteral("w:spacing"));
    // With the exact rule the value is in twips, so 20 makes the line one point high whatever it
    // holds.
    xml.writeAttribute(QStringLiteral("w:line"), number(kPointsToTwips));
    xml.writeAttribute(QStringLiteral("w:lineRule"), QStringLiteral("exact"));
    writeTinyRunProperties(xml);
    xml.writeEndElement(); // pPr
}

// An absent border is written as "nil" rather than left out, which states outright that there is
// none. A single one gets w:sz 4, from 0.5 points times eight.
void writeBorder(QXmlStreamWriter& xml, const QString& name, bool single)
{
    xml.writeEmptyElement(name);
    if (single) {
        xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("single"));
        xml.writeAttribute(QStringLiteral("w:sz"), kSingleBorderEighths);
        xml.writeAttribute(QStringLiteral("w:space"), QStringLiteral("0"));
        xml.writeAttribute(QStringLiteral("w:color"), QStringLiteral("000000"));
    } else {
        xml.writeAttribute(QStringLiteral("w:val"), QStringLiteral("nil"));
    }
}

enum class Frame { None, Outside, OutsideAndInside };

// Opens w:tbl with its properties and grid: placed at the rectangle's top-left corner relative to the
// page, fixed layout, the given column widths.
void startPlacedTable(QXmlStreamWriter& xml, const QRectF& rect, const QVector<qint64>& columnTwips, Frame frame,
                      double cellMarginPoints)
{
    xml.writeStartElement(QStringLiteral("w:tbl"));
    xml.writeStartElement(QStringLiteral("w:tblPr"));
    // The children of w:tblPr follow the sequence the schema demands, from position through width
    // and borders to cell margins. Keep that order when adding one, because Word can reject a part
    // that breaks it.
    xml.writeEmptyElement(QStringLiteral("w:tblpPr"));
    for (const char* side : {"w:leftFromText", "w:rightFromText", "w:topFromText", "w:bottomFromText"})
        xml.writeAttribute(QLatin1String(side), QStringLiteral("0"));
    // Both anchors are the page, not the margin or the text, so the model's coordinates can be
    // used without subtracting the document margins.
    xml.writeAttribute(QStringLiteral("w:vertAnchor"), QStringLiteral("page"));
    xml.writeAttribute(QStringLiteral("w:horzAnchor"), QStringLiteral("page"));
    xml.writeAttribute(QStringLiteral("w:tblpX"), number(toTwips(rect.left())));
    xml.writeAttribute(QStringLiteral("w:tblpY"), number(toTwips(rect.top())));
    // Permits floating tables to overlap, so that rectangles that touch or intersect need not be
    // pushed apart.
    writeValueElement(xml, QStringLiteral("w:tblOverlap"), QStringLiteral("overlap"));
    writeWidthElement(xml, QStringLiteral("w:tblW"), toTwips(rect.width()));
    xml.writeStartElement(QStringLiteral("w:tblBorders"));
    const bool outside = frame != Frame::None;
    const bool inside = frame == Frame::OutsideAndInside;
    writeBorder(xml, QStringLiteral("w:top"), outside);
    writeBorder(xml, QStringLiteral("w:left"), outside);
    writeBorder(xml, QStringLiteral("w:bottom"), outside);
    writeBorder(xml, QStringLiteral("w:right"), outside);
    writeBorder(xml, QStringLiteral("w:insideH"), inside);
    writeBorder(xml, QStringLiteral("w:insideV"), inside);
    xml.writeEndElement(); // tblBorders
    // Fixed layout takes the column widths from the grid instead of fitting them to the content,
    // so long text wraps and leaves the widths alone.
    xml.writeEmptyElement(QStringLiteral("w:tblLayout"));
    xml.writeAttribute(QStringLiteral("w:type"), QStringLiteral("fixed"));
    writeCellMargins(xml, QStringLiteral("w:tblCellMar"), cellMarginPoints);
    xml.writeEndElement(); // tblPr

    xml.writeStartElement(QStringLiteral("w:tblGrid"));
    // One grid column for each width. They should add up to w:tblW, which columnWidths takes care
    // of for data tables. w:tbl stays open for the rows.
    for (qint64 width : columnTwips) {
        xml.writeEmptyElement(QStringLiteral("w:gridCol"));
        xml.writeAttribute(QStringLiteral("w:w"), number(width));
    }
    xml.writeEndElement();
}

void startRow(QXmlStreamWriter& xml, double heightPoints)
{
    xml.writeStartElement(QStringLiteral("w:tr"));
    xml.writeStartElement(QStringLiteral("w:trPr"));
    xml.writeEmptyElement(QStringLiteral("w:trHeight"));
    xml.writeAttribute(QStringLiteral("w:val"), number(toTwips(heightPoints)));
    // The height is a minimum: text that needs more room makes the row grow instead of being cut
    // off, and the table then reaches below its rectangle. w:tr stays open for the cells.
    xml.writeAttribute(QStringLiteral("w:hRule"), QStringLiteral("atLeast"));
    xml.writeEndElement();
}

// Opens w:tc with its width, span and (for pictures) own side margins.
void startCell(QXmlStreamWriter& xml, qint64 widthTwips, int span, const double* sideMarginPoints)
{
    xml.writeStartElement(QStringLiteral("w:tc"));
    xml.writeStartElement(QStringLiteral("w:tcPr"));
    writeWidthElement(xml, QStringLiteral("w:tcW"), widthTwips);
    // A span of 1 is the default and is left out. For a larger span, the width passed in must
    // cover all the spanned columns.
    if (span > 1)
        writeValueElement(xml, QStringLiteral("w:gridSpan"), number(span));
    // A null pointer means the cell keeps the margins of its table; a pointer to 0.0 sets them to
    // zero explicitly.
    if (sideMarginPoints)
        writeCellMargins(xml, QStringLiteral("w:tcMar"), *sideMarginPoints);
    xml.writeEndElement();
}

// Writes a complete cell, closed again on return. A null alignment leaves out w:jc, so the
// paragraph keeps the default alignment.
void writeTextCell(QXmlStreamWriter& xml, qint64 widthTwips, int span, const QString& text, const ExportFont& font,
                   const ExportAlignment* alignment)
{
    startCell(xml, widthTwips, span, nullptr);
    writeTextParagraph(xml, text, font, alignment);
    xml.writeEndElement(); // tc
}

// Column widths in twips that add up to the table's width exactly.
QVector<qint64> columnWidths(double widthPoints, int columnCount)
{
    QVector<qint64> widths;
    widths.reserve(columnCount);
    qint64 previous = 0;
    for (int column = 1; column <= columnCount; ++column) {
        // Rounds the running boundary, not the single width, so rounding errors don't add up. For
        // 100 points in 3 columns the boundaries are 667, 1333 and 2000 twips, giving widths of
        // 667, 666 and 667; rounding each third alone would give 2001. A count of 0 skips the loop
        // and its division.
        const qint64 boundary = toTwips(widthPoints * column / columnCount);
        widths.append(boundary - previous);
        previous = boundary;
    }
    return widths;
}

void writeTextBoxTable(QXmlStreamWriter& xml, const ExportElement& element)
{
    const qint64 width = toTwips(element.rect.width());
    // The only grid column is as wide as the table itself. The frame has no inner lines, as there
    // is nothing to divide.
    startPlacedTable(xml, element.rect, {width}, Frame::Outside, kTextCellMarginPoints);
    startRow(xml, element.rect.height());
    writeTextCell(xml, width, 1, element.text, element.font, &element.alignment);
    xml.writeEndElement(); // tr
    xml.writeEndElement(); // tbl
}

void writeDataTable(QXmlStreamWriter& xml, const ExportElement& element)
{
    const int columns = element.columnCount;
    const QVector<qint64> widths = columnWidths(element.rect.width(), columns);
    // The title takes one row of the same height as the data rows. A rectangle 120 points high
    // with 5 data rows gives six rows of 20 points, or 400 twips. Heights are rounded row by row,
    // so unlike the column widths their sum can differ from the rectangle by a few twips.
    const double rowHeight = element.rect.height() / (element.rowCount + 1);
    startPlacedTable(xml, element.rect, widths, Frame::OutsideAndInside, kTextCellMarginPoints);

    startRow(xml, rowHeight);
    // The title cell spans all columns, and its width equals the sum of the column widths because
    // both come from the same rounded total.
    writeTextCell(xml, toTwips(element.rect.width()), columns, element.title, element.font, nullptr);
    xml.writeEndElement(); // tr
    for (int row = 0; row < element.rowCount; ++row) {
        startRow(xml, rowHeight);
        // cellText returns an empty text where the list is short, so each row still gets its full
        // number of cells.
        for (int column = 0; column < columns; ++column)
            writeTextCell(xml, widths.at(column), 1, element.cellText(row, column), element.font, nullptr);
        xml.writeEndElement(); // tr
    }
    xml.writeEndElement(); // tbl
}

void writeEmptyBoxTable(QXmlStreamWriter& xml, const ExportElement& element)
{
    const qint64 width = toTwips(element.rect.width());
    startPlacedTable(xml, element.rect, {width}, Frame::Outside, kTextCellMarginPoints);
    startRow(xml, element.rect.height());
    startCell(xml, width, 1, nullptr);
    // A table cell must contain at least one paragraph even when it shows nothing; the tiny one
    // keeps the box from growing beyond its rectangle.
    startTinyParagraph(xml);
    xml.writeEndElement(); // p
    xml.writeEndElement(); // tc
    xml.writeEndElement(); // tr
    xml.writeEndElement(); // tbl
}

bool writePictureTable(QXmlStreamWriter& xml, const ExportElement& element, DocxPartContext& context)
{
    const qint64 width = toTwips(element.rect.width());
    const double noMargin = 0.0;
    // Zero margins are set on the table and again on the cell. The picture is as wide as the cell,
    // so any side margin would leave too little room for it.
    startPlacedTable(xml, element.rect, {width}, Frame::None, noMargin);
    startRow(xml, element.rect.height());
    startCell(xml, width, 1, &noMargin);
    // Not a tiny paragraph: an exact line height of one point would clip an inline picture to that
    // height. Only the paragraph mark is made small.
    xml.writeStartElement(QStringLiteral("w:p"));
    xml.writeStartElement(QStringLiteral("w:pPr"));
    writeTinyRunProperties(xml);
    xml.writeEndElement();
    // On failure the run is missing, but the elements below are still closed, so the XML stays
    // well formed while the result reports the error.
    const bool stored = writeInlinePictureRun(xml, element.picture, element.rect.size(), context);
    xml.writeEndElement(); // p
    xml.writeEndElement(); // tc
    xml.writeEndElement(); // tr
    xml.writeEndElement(); // tbl
    return stored;
}

void writeArrowRun(QXmlStreamWriter& xml, const ExportArrow& arrow, DocxPartContext& context)
{
    const int id = ++context.lastDrawingId;
    // The shape's box starts at the smaller coordinate on each axis, whichever way the arrow
    // points. From (100, 200) to (40, 260), left is 40, top is 200 and the box is 60 by 60 points,
    // or 762000 EMU a side. The end lies left of the start, so only the horizontal flip is set,
    // and the line runs from the top right to the bottom left.
    const double left = std::min(arrow.start.x(), arrow.end.x());
    const double top = std::min(arrow.start.y(), arrow.end.y());
    const QString width = number(toEmu(std::fabs(arrow.end.x() - arrow.start.x())));
    const QString height = number(toEmu(std::fabs(arrow.end.y() - arrow.start.y())));

    xml.writeStartElement(QStringLiteral("w:r"));
    writeTinyRunProperties(xml);
    // There is no mc:Fallback, so a reader that doesn't know the shape namespace shows no arrow.
    // "Requires" holds a prefix, not a uri, so the root element must declare wps under that very
    // name, as startPartRoot does.
    xml.writeStartElement(QStringLiteral("mc:AlternateContent"));
    xml.writeStartElement(QStringLiteral("mc:Choice"));
    xml.writeAttribute(QStringLiteral("Requires"), QStringLiteral("wps"));
    xml.writeStartElement(QStringLiteral("w:drawing"));
    xml.writeStartElement(QStringLiteral("wp:anchor"));
    writeZeroAttributes(xml, {"distT", "distB", "distL", "distR", "simplePos"});
    // Later drawings get a greater height and so lie above earlier ones; id 3 gives 251659267.
    xml.writeAttribute(QStringLiteral("relativeHeight"), number(kFirstRelativeHeight + id));
    writeZeroAttributes(xml, {"behindDoc", "locked"});
    xml.writeAttribute(QStringLiteral("layoutInCell"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("allowOverlap"), QStringLiteral("1"));
    // The schema requires this element even though the simplePos attribute above is 0, which makes
    // the two position elements below count instead.
    xml.writeEmptyElement(QStringLiteral("wp:simplePos"));
    writeZeroAttributes(xml, {"x", "y"});
    xml.writeStartElement(QStringLiteral("wp:positionH"));
    xml.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("page"));
    xml.writeTextElement(QStringLiteral("wp:posOffset"), number(toEmu(left)));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("wp:positionV"));
    xml.writeAttribute(QStringLiteral("relativeFrom"), QStringLiteral("page"));
    xml.writeTextElement(QStringLiteral("wp:posOffset"), number(toEmu(top)));
    xml.writeEndElement();
    writeDrawingExtent(xml, width, height);
    // Nothing wraps around the arrow, so it doesn't push text or tables aside.
    xml.writeEmptyElement(QStringLiteral("wp:wrapNone"));
    writeDrawingName(xml, id, QStringLiteral("Arrow %1"));
    xml.writeEmptyElement(QStringLiteral("wp:cNvGraphicFramePr"));
    xml.writeStartElement(QStringLiteral("a:graphic"));
    xml.writeStartElement(QStringLiteral("a:graphicData"));
    xml.writeAttribute(QStringLiteral("uri"), kShapeUri);
    xml.writeStartElement(QStringLiteral("wps:wsp"));
    xml.writeEmptyElement(QStringLiteral("wps:cNvCnPr"));
    xml.writeStartElement(QStringLiteral("wps:spPr"));
    // A line shape runs from the top-left to the bottom-right corner of its box; flips turn it so
    // that its end, where the arrowhead sits, is the arrow's end.
    writeShapeGeometry(xml, width, height, QStringLiteral("line"), arrow.end.x() < arrow.start.x(),
                       arrow.end.y() < arrow.start.y());
    xml.writeStartElement(QStringLiteral("a:ln"));
    xml.writeAttribute(QStringLiteral("w"), number(toEmu(kArrowWidthPoints)));
    xml.writeStartElement(QStringLiteral("a:solidFill"));
    xml.writeEmptyElement(QStringLiteral("a:srgbClr"));
    // QColor::name() gives "#ff0000", from which the attribute takes "FF0000". That form has no
    // alpha, so transparency is dropped.
    xml.writeAttribute(QStringLiteral("val"), arrow.colour.name().mid(1).toUpper());
    xml.writeEndElement(); // solidFill
    // In DrawingML the tail end is the last point of the line, and the head end is its start.
    xml.writeEmptyElement(QStringLiteral("a:tailEnd"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("arrow"));
    xml.writeEndElement(); // ln
    xml.writeEndElement(); // spPr
    xml.writeEmptyElement(QStringLiteral("wps:bodyPr"));
    xml.writeEndElement(); // wsp
    xml.writeEndElement(); // graphicData
    xml.writeEndElement(); // graphic
    xml.writeEndElement(); // anchor
    xml.writeEndElement(); // drawing
    xml.writeEndElement(); // Choice
    xml.writeEndElement(); // AlternateContent
    xml.writeEndElement(); // r
}

// Encodes the pictures side by side on threads of its own, in their order. The threads are joined
// before the results are read: a hand-over every thread checker sees, unlike the locks inside Qt's
// thread pool.
std::vector<QByteArray> encodePngs(const QVector<QImage>& pictures)
{
    // Sized in advance so that each thread writes to elements of its own: no reallocation happens
    // and no lock is needed.
    std::vector<QByteArray> encoded(static_cast<size_t>(pictures.size()));
    std::atomic<int> next{0};
    const auto work = [&] {
        // The atomic counter hands each index to exactly one thread. A thread stops at the first
        // index past the end, so slow pictures don't hold up the others. encodePng therefore runs
        // on several threads at once.
        for (int index = next++; index < pictures.size(); index = next++)
            encoded[static_cast<size_t>(index)] = encodePng(pictures.at(index));
    };
    // idealThreadCount() can be -1 when the number of cores is unknown, hence the lower bound of
    // 1. The calling thread is counted too: with 8 cores and 3 pictures, two threads are started.
    // Without pictures none is, and work() returns at once.
    const int threadCount = std::min<int>(std::max(1, QThread::idealThreadCount()), pictures.size());
    std::vector<std::thread> threads;
    for (int i = 1; i < threadCount; ++i)
        threads.emplace_back(work);
    work();
    // The threads use local variables by reference, so they must have ended before this function
    // returns; destroying a thread that was not joined would also terminate the program.
    for (std::thread& thread : threads)
        thread.join();
    return encoded;
}

} // namespace

void DocxMedia::prepare(const QVector<QImage>& pictures)
{
    QVector<QImage> pending;
    for (const QImage& picture : pictures) {
        // Copies of a QImage that share their pixels have the same cache key and are encoded once.
        // Images made separately have different keys even when their pixels are equal, so those
        // are encoded and stored separately.
        const qint64 key = picture.cacheKey();
        const bool known = m_targetByKey.contains(key) || m_prepared.contains(key);
        if (picture.isNull() || known || std::any_of(pending.cbegin(), pending.cend(), [key](const QImage& other) {
                return other.cacheKey() == key;
            }))
            continue;
        pending.append(picture);
    }
    const std::vector<QByteArray> encoded = encodePngs(pending);
    // The encoder keeps the order, so an index means the same picture in both lists. A failed
    // encoding is stored as empty bytes, which add then treats as a failure.
    for (int index = 0; index < pending.size(); ++index)
        m_prepared.insert(pending.at(index).cacheKey(), encoded.at(index));
}

QString DocxMedia::add(const QImage& picture)
{
    // An empty target means that nothing was stored, here for a null picture and below for a
    // failed encoding.
    if (picture.isNull())
        return {};
    const qint64 key = picture.cacheKey();
    const auto known = m_targetByKey.constFind(key);
    // A picture used again gets the target of its first use, so the package holds its bytes once.
    if (known != m_targetByKey.constEnd())
        return known.value();

    const auto prepared = m_prepared.constFind(key);
    // Takes the bytes before the entry is removed, because removing invalidates the iterator.
    // QByteArray shares its data, so this doesn't copy the PNG.
    const QByteArray png = prepared != m_prepared.constEnd() ? prepared.value() : encodePng(picture);
    m_prepared.remove(key);
    if (png.isEmpty())
        return {};
    // The number comes from the stored files, so a failed picture leaves no gap. The target is
    // relative to the word folder, as relationships need it, while the zip entry has the full
    // path: "media/image1.png" and "word/media/image1.png".
    const QString target = QStringLiteral("media/image%1.png").arg(m_files.size() + 1);
    m_files.append({QStringLiteral("word/") + target, png});
    m_targetByKey.insert(key, target);
    return target;
}

QString DocxRelationships::add(const QString& type, const QString& target)
{
    for (const Entry& entry : qAsConst(m_entries)) {
        // The same type and target give the same id again, so a picture repeated within a part
        // needs only one relationship.
        if (entry.type == type && entry.target == target)
            return entry.id;
    }
    // Ids follow the number of entries, starting at rId1. They stay unique only as long as entries
    // are appended and not removed.
    const QString id = QStringLiteral("rId%1").arg(m_entries.size() + 1);
    m_entries.append({id, type, target});
    return id;
}

QByteArray DocxRelationships::xml() const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(docxns::kPackageRelationships);
    for (const Entry& entry : m_entries) {
        // Without a TargetMode attribute, a target is read as a part inside the package, not as an
        // external address.
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), entry.id);
        xml.writeAttribute(QStringLiteral("Type"), entry.type);
        xml.writeAttribute(QStringLiteral("Target"), entry.target);
    }
    xml.writeEndDocument();
    return bytes;
}

QString jcValue(ExportAlignment alignment)
{
    // Left shares the final return with any value outside the enum. Leaving out a default label
    // lets the compiler warn when an alignment is added.
    switch (alignment) {
    case ExportAlignment::Centre:
        return QStringLiteral("center");
    case ExportAlignment::Right:
        return QStringLiteral("right");
    case ExportAlignment::Left:
        break;
    }
    return QStringLiteral("left");
}

qint64 toTwips(double points)
{
    return qRound64(points * kPointsToTwips);
}

// Much finer than twips, so drawings keep fractions that tables lose; 0.5 points are 6350 EMU.
qint64 toEmu(double points)
{
    return qRound64(points * kPointsToEmu);
}

// The root for parts that hold pictures or arrows, whose elements use these prefixes. It must be
// called before any content, since the declarations are attributes of the root, which is still
// open for them. Styles and settings use only the w prefix and call startWordPart directly.
void startPartRoot(QXmlStreamWriter& xml, const QString& qualifiedName)
{
    startWordPart(xml, qualifiedName);
    xml.writeAttribute(QStringLiteral("xmlns:r"), docxns::kRelationships);
    xml.writeAttribute(QStringLiteral("xmlns:wp"),
                       QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"));
    xml.writeAttribute(QStringLiteral("xmlns:a"),
                       QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main"));
    xml.writeAttribute(QStringLiteral("xmlns:pic"), kPictureUri);
    xml.writeAttribute(QStringLiteral("xmlns:wps"), kShapeUri);
    xml.writeAttribute(QStringLiteral("xmlns:mc"),
                       QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006"));
}

// The name selects the level: w:tblCellMar for a whole table, w:tcMar for a single cell. Top and
// bottom are zero in both cases.
void writeCellMargins(QXmlStreamWriter& xml, const QString& name, double sidePoints)
{
    xml.writeStartElement(name);
    writeWidthElement(xml, QStringLiteral("w:top"), 0);
    writeWidthElement(xml, QStringLiteral("w:left"), toTwips(sidePoints));
    writeWidthElement(xml, QStringLiteral("w:bottom"), 0);
    writeWidthElement(xml, QStringLiteral("w:right"), toTwips(sidePoints));
    xml.writeEndElement();
}

void startWordPart(QXmlStreamWriter& xml, const QString& qualifiedName)
{
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(qualifiedName);
    xml.writeAttribute(QStringLiteral("xmlns:w"), docxns::kMain);
}

// The children follow the order of the schema, so a new property has to go in its proper place. A
// flag that is off is left out and thus inherited; this works because the document defaults are
// written from ExportFont{}, where the flags are off.
void writeRunProperties(QXmlStreamWriter& xml, const ExportFont& font)
{
    xml.writeStartElement(QStringLiteral("w:rPr"));
    xml.writeEmptyElement(QStringLiteral("w:rFonts"));
    // Word picks the font by the script of each character. If only the ascii slot were set,
    // Chinese text would not use the requested family.
    for (const char* script : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        xml.writeAttribute(QLatin1String(script), cleanText(font.family));
    if (font.bold)
        xml.writeEmptyElement(QStringLiteral("w:b"));
    if (font.italic)
        xml.writeEmptyElement(QStringLiteral("w:i"));
    if (font.strikeOut)
        xml.writeEmptyElement(QStringLiteral("w:strike"));
    writeValueElement(xml, QStringLiteral("w:color"), font.colour.name().mid(1).toUpper());
    // Sizes are in half-points, so 10.5 points give 21, while 10.3 points are rounded to 21 as
    // well.
    const QString halfPoints = number(qRound64(font.pointSize * 2.0));
    writeValueElement(xml, QStringLiteral("w:sz"), halfPoints);
    writeValueElement(xml, QStringLiteral("w:szCs"), halfPoints);
    if (font.underline)
        writeValueElement(xml, QStringLiteral("w:u"), QStringLiteral("single"));
    xml.writeEndElement();
}

void writeTextParagraph(QXmlStreamWriter& xml, const QString& text, const ExportFont& font,
                        const ExportAlignment* alignment)
{
    xml.writeStartElement(QStringLiteral("w:p"));
    xml.writeStartElement(QStringLiteral("w:pPr"));
    if (alignment)
        writeValueElement(xml, QStringLiteral("w:jc"), jcValue(*alignment));
    // Formats the paragraph mark, so a paragraph without text is still as high as a line of this
    // font.
    writeRunProperties(xml, font);
    xml.writeEndElement(); // pPr

    xml.writeStartElement(QStringLiteral("w:r"));
    writeRunProperties(xml, font);
    const QStringList lines = textLines(text);
    for (int line = 0; line < lines.size(); ++line) {
        // Breaks stand between lines, not after them, so the last line adds no empty one.
        if (line > 0)
            xml.writeEmptyElement(QStringLiteral("w:br"));
        // A piece can be empty when tabs stand side by side: "a", tab, tab, "b" splits into "a",
        // an empty piece and "b", which writes both tabs but only two w:t elements.
        const QStringList pieces = lines.at(line).split(QLatin1Char('\t'));
        for (int piece = 0; piece < pieces.size(); ++piece) {
            if (piece > 0)
                xml.writeEmptyElement(QStringLiteral("w:tab"));
            if (pieces.at(piece).isEmpty())
                continue;
            xml.writeStartElement(QStringLiteral("w:t"));
            // Without this attribute, spaces at the start and end of the text would be dropped.
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            xml.writeCharacters(pieces.at(piece));
            xml.writeEndElement();
        }
    }
    xml.writeEndElement(); // r
    xml.writeEndElement(); // p
}

bool writeInlinePictureRun(QXmlStreamWriter& xml, const QImage& picture, const QSizeF& sizePoints,
                           DocxPartContext& context)
{
    // Storing comes before any XML, so a failure returns with the writer just as it was and the
    // caller can close its elements normally.
    const QString target = context.media.add(picture);
    if (target.isEmpty()) {
        context.failure = QStringLiteral("a picture could not be stored as PNG");
        return false;
    }
    // A reader looks up r:embed in the relationships of the part that contains it, so the context
    // must belong to the part being written.
    const QString relationship = context.relationships.add(docxns::kImageRelationship, target);
    // Each use of a picture gets a new drawing id, even when target and relationship are shared.
    const int id = ++context.lastDrawingId;
    const QString width = number(toEmu(sizePoints.width()));
    const QString height = number(toEmu(sizePoints.height()));

    xml.writeStartElement(QStringLiteral("w:r"));
    xml.writeStartElement(QStringLiteral("w:rPr"));
    xml.writeEmptyElement(QStringLiteral("w:noProof"));
    writeValueElement(xml, QStringLiteral("w:sz"), kTinyHalfPoints);
    writeValueElement(xml, QStringLiteral("w:szCs"), kTinyHalfPoints);
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("w:drawing"));
    xml.writeStartElement(QStringLiteral("wp:inline"));
    writeZeroAttributes(xml, {"distT", "distB", "distL", "distR"});
    writeDrawingExtent(xml, width, height);
    writeDrawingName(xml, id, QStringLiteral("Picture %1"));
    xml.writeStartElement(QStringLiteral("wp:cNvGraphicFramePr"));
    xml.writeEmptyElement(QStringLiteral("a:graphicFrameLocks"));
    // Only keeps the proportions when a user resizes the picture in the word processor. It doesn't
    // stop the stretching to the given size here.
    xml.writeAttribute(QStringLiteral("noChangeAspect"), QStringLiteral("1"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("a:graphic"));
    xml.writeStartElement(QStringLiteral("a:graphicData"));
    xml.writeAttribute(QStringLiteral("uri"), kPictureUri);
    xml.writeStartElement(QStringLiteral("pic:pic"));
    xml.writeStartElement(QStringLiteral("pic:nvPicPr"));
    xml.writeEmptyElement(QStringLiteral("pic:cNvPr"));
    xml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    // Takes what follows the last slash: "media/image3.png" gives "image3.png".
    xml.writeAttribute(QStringLiteral("name"), target.section(QLatin1Char('/'), -1));
    xml.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
    xml.writeEndElement(); // nvPicPr
    xml.writeStartElement(QStringLiteral("pic:blipFill"));
    xml.writeEmptyElement(QStringLiteral("a:blip"));
    xml.writeAttribute(QStringLiteral("r:embed"), relationship);
    xml.writeStartElement(QStringLiteral("a:stretch"));
    // A fill rectangle without insets stretches the picture over the whole shape, so its
    // proportions on paper are those of sizePoints, not of its pixels.
    xml.writeEmptyElement(QStringLiteral("a:fillRect"));
    xml.writeEndElement();
    xml.writeEndElement(); // blipFill
    xml.writeStartElement(QStringLiteral("pic:spPr"));
    // Repeats the size given in wp:extent; the two should stay equal, as one reserves the space
    // and the other sizes the picture.
    writeShapeGeometry(xml, width, height, QStringLiteral("rect"));
    xml.writeEndElement(); // spPr
    xml.writeEndElement(); // pic
    xml.writeEndElement(); // graphicData
    xml.writeEndElement(); // graphic
    xml.writeEndElement(); // inline
    xml.writeEndElement(); // drawing
    xml.writeEndElement(); // r
    return true;
}

bool writeElement(QXmlStreamWriter& xml, const ExportElement& element, DocxPartContext& context)
{
    bool written = true;
    switch (element.kind) {
    case ExportElement::Kind::TextBox:
        writeTextBoxTable(xml, element);
        break;
    case ExportElement::Kind::DataTable:
        writeDataTable(xml, element);
        break;
    case ExportElement::Kind::Picture:
        // Null pictures are caught here, so they become a frame and don't count as a storage
        // failure.
        if (element.picture.isNull())
            writeEmptyBoxTable(xml, element);
        else
            written = writePictureTable(xml, element, context);
        break;
    case ExportElement::Kind::EmptyBox:
        writeEmptyBoxTable(xml, element);
        break;
    }
    // Readers join tables that follow one another directly into one table.
    startTinyParagraph(xml);
    xml.writeEndElement();
    // False comes only from a picture that could not be stored, with the cause in context.failure.
    // The table and the paragraph after it are complete even then.
    return written;
}

// One paragraph holds all arrows of a page. Their positions are relative to the page, so its place
// in the text only decides which page they land on; write it before the next page break. Without
// arrows no paragraph is added, which saves its height.
void writeArrowsParagraph(QXmlStreamWriter& xml, const QVector<ExportArrow>& arrows, DocxPartContext& context)
{
    if (arrows.isEmpty())
        return;
    startTinyParagraph(xml);
    for (const ExportArrow& arrow : arrows)
        writeArrowRun(xml, arrow, context);
    xml.writeEndElement();
}

// The next page opens with a paragraph that starts a new page, rather than a break ending this
// one: a reader that anchors floating tables to paragraphs then keeps the next page's tables on it.
void writePageBreakParagraph(QXmlStreamWriter& xml)
{
    // Belongs between two pages, ahead of the elements of the later one. Written after the last
    // page, it would add an empty page.
    startTinyParagraph(xml, true);
    xml.writeEndElement();
}

} // namespace calorix::wordexport::detail
