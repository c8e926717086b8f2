/*
 * Guards the writer's input and output. Page geometry, fonts, table sizes and arrows are tested
 * before writing, and the first problem found comes back as a readable reason, with an empty
 * string meaning the document can be written. Text is not rejected but cleaned of characters XML
 * cannot hold. The remaining functions build the results and push finished bytes to the device.
 */
#include "ExportChecks.h"

#include <QIODevice>

#include <cmath>

namespace calorix::wordexport::detail {
namespace {

// Negative values pass, so things may lie partly off the page; NaN and infinities do not.
bool isCoordinate(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kLargestCoordinatePoints;
}

// Zero counts as a length; callers that need more test for it themselves.
bool isLength(double value)
{
    return isCoordinate(value) && value >= 0.0;
}

bool isRectangle(const QRectF& rect)
{
    return isCoordinate(rect.x()) && isCoordinate(rect.y()) && isLength(rect.width()) && isLength(rect.height());
}

// Both limits are inclusive, and NaN is refused.
bool isFont(const ExportFont& font)
{
    return std::isfinite(font.pointSize) && font.pointSize >= kSmallestFontPoints &&
           font.pointSize <= kLargestFontPoints;
}

// The reason starts with the given place, as in "element 2 of page 1 has no usable rectangle".
// Pictures and empty boxes need nothing beyond a valid rectangle.
QString checkElement(const ExportElement& element, const QString& where)
{
    if (!isRectangle(element.rect))
        return where + QStringLiteral(" has no usable rectangle");
    switch (element.kind) {
    case ExportElement::Kind::TextBox:
        if (!isFont(element.font))
            return where + QStringLiteral(" has a font size outside 1 to 1638 points");
        break;
    case ExportElement::Kind::DataTable:
        if (!isFont(element.font))
            return where + QStringLiteral(" has a font size outside 1 to 1638 points");
        // A table with no rows is accepted, one with no columns is not.
        if (element.columnCount < 1 || element.rowCount < 0)
            return where + QStringLiteral(" needs at least one column and no negative row count");
        // Widened before multiplying: 100000 rows by 100000 columns is 10^10, which would overflow
        // a 32-bit int and could slip under the limit.
        if (qint64(element.rowCount) * element.columnCount > kMostTableCells)
            return where + QStringLiteral(" has more cells than a table can hold");
        break;
    case ExportElement::Kind::Picture:
    case ExportElement::Kind::EmptyBox:
        break;
    }
    return {};
}

QString checkDocument(const ExportDocument& document)
{
    const QSizeF page = document.pageSizePoints;
    // isEmpty adds what isLength lets through: a side of zero.
    if (!isLength(page.width()) || !isLength(page.height()) || page.isEmpty())
        return QStringLiteral("the page size is not usable");
    // On a page 612 points wide, side margins of 306 use up the whole width and are refused, while
    // 305 leaves 2 points and passes.
    if (!isLength(document.horizontalMarginPoints) || !isLength(document.verticalMarginPoints) ||
        2.0 * document.horizontalMarginPoints >= page.width() || 2.0 * document.verticalMarginPoints >= page.height())
        return QStringLiteral("the margins leave no room on the page");
    if (!isLength(document.headerDistancePoints))
        return QStringLiteral("the header distance is not usable");
    if (document.header && !isFont(document.header->font))
        return QStringLiteral("the header font size is outside 1 to 1638 points");
    if (document.footer && !isFont(document.footer->font))
        return QStringLiteral("the footer font size is outside 1 to 1638 points");
    // Zero sides are allowed, since logoSize in the .docx writer then fits the logo itself;
    // negative ones are refused.
    if (!document.logo.isNull() &&
        (!isLength(document.logoSizePoints.width()) || !isLength(document.logoSizePoints.height())))
        return QStringLiteral("the logo size is not usable");
    if (document.pages.isEmpty())
        return QStringLiteral("the document has no pages");

    for (int pageIndex = 0; pageIndex < document.pages.size(); ++pageIndex) {
        const ExportPage& exportPage = document.pages.at(pageIndex);
        for (int index = 0; index < exportPage.elements.size(); ++index) {
            // Positions are counted from 1 for the reader of the message.
            const QString where = QStringLiteral("element %1 of page %2").arg(index + 1).arg(pageIndex + 1);
            const QString reason = checkElement(exportPage.elements.at(index), where);
            if (!reason.isEmpty())
                return reason;
        }
        for (int index = 0; index < exportPage.arrows.size(); ++index) {
            const ExportArrow& arrow = exportPage.arrows.at(index);
            if (!isCoordinate(arrow.start.x()) || !isCoordinate(arrow.start.y()) || !isCoordinate(arrow.end.x()) ||
                !isCoordinate(arrow.end.y()))
                return QStringLiteral("arrow %1 of page %2 has no usable end points").arg(index + 1).arg(pageIndex + 1);
        }
    }
    return {};
}

} // namespace

QString checkBeforeWriting(const ExportDocument& document, const QIODevice& device)
{
    if (!device.isOpen() || !device.isWritable())
        return QStringLiteral("the output is not open for writing");
    return checkDocument(document);
}

// Drops what XML 1.0 forbids: control characters other than tab and line break, lone surrogate
// halves, U+FFFE and U+FFFF. Line ends are unified on the way, so "a\r\nb\rc" becomes "a\nb\nc".
QString cleanText(const QString& text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    const int length = text.size();
    for (int index = 0; index < length; ++index) {
        const QChar character = text.at(index);
        const ushort code = character.unicode();
        if (character.isHighSurrogate()) {
            // A full pair is copied as two units and the index moves past the low half; otherwise
            // the next round would take that half for a lone one and drop it.
            if (index + 1 < length && text.at(index + 1).isLowSurrogate()) {
                cleaned.append(character);
                cleaned.append(text.at(++index));
            }
            continue;
        }
        if (character.isLowSurrogate() || code == 0xFFFE || code == 0xFFFF)
            continue;
        if (code == '\r') {
            cleaned.append(QLatin1Char('\n'));
            // Skips the line feed of a CR LF pair, which would otherwise give two breaks.
            if (index + 1 < length && text.at(index + 1) == QLatin1Char('\n'))
                ++index;
            continue;
        }
        if (code < 0x20 && code != '\t' && code != '\n')
            continue;
        cleaned.append(character);
    }
    return cleaned;
}

// Empty parts are kept: empty text yields one empty line, and "a\n" yields "a" and an empty line.
QStringList textLines(const QString& text)
{
    return cleanText(text).split(QLatin1Char('\n'));
}

// A device may take fewer bytes than offered, so the rest is offered again: of 10 bytes, 4 may go
// first and 6 next. Empty input succeeds without a write. Bytes accepted before a failure are not
// taken back.
WriteResult deliver(const QByteArray& bytes, QIODevice& device)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = device.write(bytes.constData() + written, bytes.size() - written);
        // Zero counts as failure too, or a device that accepts nothing would keep the loop running
        // forever.
        if (count <= 0)
            return failure(QStringLiteral("writing the file failed: %1").arg(device.errorString()));
        written += count;
    }
    return WriteResult{WriteStatus::Written, {}};
}

WriteResult failure(const QString& reason)
{
    return WriteResult{WriteStatus::Failed, reason};
}

// Has its own status, so a caller can tell a cancel from an error without reading the text.
WriteResult cancelled()
{
    return WriteResult{WriteStatus::Cancelled, QStringLiteral("cancelled")};
}

} // namespace calorix::wordexport::detail
