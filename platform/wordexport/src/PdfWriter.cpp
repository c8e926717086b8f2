/*
 * Paints the pages of a document into a PDF held in memory and hands it to the caller's device
 * once it is complete. writePdf checks the document, sets up writer and painter, and lets
 * PdfPagePainter draw page after page. All text goes through one drawText, which also tells the
 * recorder what was drawn. When the painter has ended, the recorder corrects the text maps in the
 * bytes, and the result is delivered. A failure or a cancel before that leaves the device
 * unwritten.
 */
#include "calorix/wordexport/ExportWriters.h"

#include "ExportChecks.h"
#include "PdfTextLayer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace calorix::wordexport {
namespace {

// Painting in points: at 72 device pixels per inch one pixel is one point, fonts included.
constexpr int kPointsPerInch = 72;
// An open arrowhead of medium size: its legs reach back and aside three line widths.
constexpr double kArrowHeadLengthFactor = 3.0;
// Measured to one side of the shaft, so the open head is three line widths across in all.
constexpr double kArrowHeadHalfWidthFactor = 1.5;
// Text too large for its cell shrinks by this factor a step until it fits, never below the size.
constexpr double kFittingStep = 0.92;
constexpr double kSmallestFittedPointSize = 1.0;

// Measuring and drawing both use fonts made here. A font without the pdfTextFont setting could
// have other widths and would bring shaped glyphs back into the file.
QFont pdfFont(const ExportFont& exportFont)
{
    QFont font(exportFont.family);
    font.setPointSizeF(exportFont.pointSize);
    font.setBold(exportFont.bold);
    font.setItalic(exportFont.italic);
    font.setStrikeOut(exportFont.strikeOut);
    font.setUnderline(exportFont.underline);
    return detail::pdfTextFont(font);
}

Qt::Alignment pdfAlignment(ExportAlignment alignment)
{
    switch (alignment) {
    case ExportAlignment::Centre:
        return Qt::AlignHCenter;
    case ExportAlignment::Right:
        return Qt::AlignRight;
    case ExportAlignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QPen framePen()
{
    QPen pen(Qt::black, kBorderWidthPoints);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Keeps references, so painter, document and recorder must outlive it, and the painter must be
// active on the writer during paintPage.
class PdfPagePainter {
public:
    PdfPagePainter(QPainter& painter, const ExportDocument& document, detail::PdfTextRecorder& recorder)
        : m_painter(painter), m_document(document), m_recorder(recorder)
    {
    }

    // Later drawing covers earlier: elements lie over header and footer in their list order, and
    // arrows lie on top of all elements.
    void paintPage(const ExportPage& page, int pageNumber)
    {
        paintHeader();
        paintFooter(pageNumber);
        for (const ExportElement& element : page.elements)
            paintElement(element);
        for (const ExportArrow& arrow : page.arrows)
            paintArrow(arrow);
    }

private:
    double left() const { return m_document.horizontalMarginPoints; }
    double textWidth() const { return m_document.pageSizePoints.width() - 2.0 * m_document.horizontalMarginPoints; }

    // Text in a cell, wrapped at word ends between its side margins. A cell too small for the text at
    // its size gets it smaller, as far as needed for every word to fit its line and every line the
    // cell: a number cut at the cell's edge would print a wrong value.
    void paintCellText(const QRectF& cell, const QString& text, const ExportFont& font, ExportAlignment alignment)
    {
        const QString cleaned = detail::cleanText(text);
        if (cleaned.isEmpty())
            return;
        // Text is measured and wrapped between the side margins, while the clip below spans the
        // full cell. The clip matters when text does not fit even at the smallest size.
        const QRectF inner = cell.adjusted(kTextCellMarginPoints, 0.0, -kTextCellMarginPoints, 0.0);
        const int flags = int(pdfAlignment(alignment) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs);
        // Saved so that neither the clip nor the font and pen of this cell reach what is painted
        // next.
        m_painter.save();
        m_painter.setClipRect(cell, Qt::IntersectClip);
        m_painter.setFont(fittedFont(pdfFont(font), inner, flags, cleaned));
        m_painter.setPen(font.colour);
        drawText(inner, flags, cleaned);
        m_painter.restore();
    }

    bool fitsInside(const QFont& font, const QRectF& area, int flags, const QString& text) const
    {
        // Measured for the painter's device, so that widths are in the same points as the drawing.
        const QFontMetricsF metrics(font, m_painter.device());
        static const QRegularExpression spaces(QStringLiteral("\\s+"));
        const QStringList words = text.split(spaces, Qt::SkipEmptyParts);
        // Word wrapping does not break a long word, which would stick out sideways while the
        // height still looked right; so each word's width is tested first.
        for (const QString& word : words) {
            if (metrics.horizontalAdvance(word) > area.width())
                return false;
        }
        // The very tall area lets the text take all the height it needs, which is then compared
        // with the real one.
        const QRectF needed = metrics.boundingRect(QRectF(0.0, 0.0, area.width(), 1.0e6), flags, text);
        return needed.height() <= area.height();
    }

    // font, or the largest smaller size of it that fits text into area.
    QFont fittedFont(const QFont& font, const QRectF& area, int flags, const QString& text) const
    {
        // An area without width or height can hold no size of text, so shrinking would be
        // pointless.
        if (area.width() <= 0.0 || area.height() <= 0.0 || fitsInside(font, area, flags, text))
            return font;
        QFont smaller(font);
        double size = font.pointSizeF();
        while (size > kSmallestFittedPointSize) {
            // 10 points go to 9.2, then 8.464, and so on. The last step lands on the smallest
            // size, which is returned even if the text is still too large.
            size = std::max(kSmallestFittedPointSize, size * kFittingStep);
            smaller.setPointSizeF(size);
            if (fitsInside(smaller, area, flags, text))
                break;
        }
        return smaller;
    }

    void paintFrame(const QRectF& rect)
    {
        m_painter.setPen(framePen());
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawRect(rect);
    }

    void paintDataTable(const ExportElement& element)
    {
        const QRectF& rect = element.rect;
        const int columns = element.columnCount;
        // One more row than the data has, for the title: 4 rows in a height of 100 are 20 each,
        // and data row 0 starts 20 below the top.
        const double rowHeight = rect.height() / (element.rowCount + 1);
        const double columnWidth = rect.width() / columns;

        paintCellText(QRectF(rect.left(), rect.top(), rect.width(), rowHeight), element.title, element.font,
                      ExportAlignment::Left);
        for (int row = 0; row < element.rowCount; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QRectF cell(rect.left() + column * columnWidth, rect.top() + (row + 1) * rowHeight, columnWidth,
                                  rowHeight);
                paintCellText(cell, element.cellText(row, column), element.font, ExportAlignment::Left);
            }
        }

        paintFrame(rect);
        for (int row = 1; row <= element.rowCount; ++row) {
            const double y = rect.top() + row * rowHeight;
            m_painter.drawLine(QLineF(rect.left(), y, rect.right(), y));
        }
        // The merged title row has no column lines.
        for (int column = 1; column < columns; ++column) {
            const double x = rect.left() + column * columnWidth;
            m_painter.drawLine(QLineF(x, rect.top() + rowHeight, x, rect.bottom()));
        }
    }

    void paintElement(const ExportElement& element)
    {
        switch (element.kind) {
        case ExportElement::Kind::TextBox:
            paintCellText(element.rect, element.text, element.font, element.alignment);
            paintFrame(element.rect);
            break;
        case ExportElement::Kind::DataTable:
            paintDataTable(element);
            break;
        case ExportElement::Kind::Picture:
            // A picture without an image still marks its place with a frame. An image is stretched
            // to the rectangle, whatever its proportions, and gets no frame.
            if (element.picture.isNull())
                paintFrame(element.rect);
            else
                m_painter.drawImage(element.rect, element.picture);
            break;
        case ExportElement::Kind::EmptyBox:
            paintFrame(element.rect);
            break;
        }
    }

    void paintArrow(const ExportArrow& arrow)
    {
        QPen pen(arrow.colour, kArrowWidthPoints);
        // A flat cap ends the shaft exactly at the arrow's end; a square or round one would reach
        // past it.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        m_painter.setPen(pen);
        m_painter.setBrush(Qt::NoBrush);
        const QLineF shaft(arrow.start, arrow.end);
        m_painter.drawLine(shaft);
        // Start and end coincide, so there is no direction, and the division below would be by
        // zero.
        if (shaft.length() <= 0.0)
            return;
        const QPointF direction = (arrow.end - arrow.start) / shaft.length();
        const QPointF normal(-direction.y(), direction.x());
        // For an arrow from (0, 0) to (100, 0) and line width w, the legs start at x = 100 - 3w
        // and y = 1.5w to either side, and meet at (100, 0).
        const QPointF back = arrow.end - direction * (kArrowHeadLengthFactor * kArrowWidthPoints);
        const QPointF aside = normal * (kArrowHeadHalfWidthFactor * kArrowWidthPoints);
        const QPointF head[] = {back + aside, arrow.end, back - aside};
        m_painter.drawPolyline(head, 3);
    }

    // Header text from the header distance down, then the logo under it.
    void paintHeader()
    {
        // top moves down past the header text, so the logo starts right under it, or at the header
        // distance if there is none.
        double top = m_document.headerDistancePoints;
        if (m_document.header) {
            const ExportTextSegment& header = *m_document.header;
            const QString text = detail::cleanText(header.text);
            const QFont font = pdfFont(header.font);
            m_painter.setFont(font);
            m_painter.setPen(header.font.colour);
            const int flags = int(pdfAlignment(header.alignment) | Qt::AlignTop | Qt::TextWordWrap);
            // As tall as the page, so that a header of several lines is not cut off at the first.
            const QRectF area(left(), top, textWidth(), m_document.pageSizePoints.height());
            const QRectF bounds = m_painter.boundingRect(area, flags, text);
            drawText(area, flags, text);
            // A header with empty text still takes up one line, and the logo stays below it.
            top += text.isEmpty() ? QFontMetricsF(font, m_painter.device()).lineSpacing() : bounds.height();
        }
        if (m_document.logo.isNull())
            return;
        QSizeF size = m_document.logoSizePoints;
        if (size.isEmpty())
            size = QSizeF(fitLogoSize(m_document.logo.size()));
        // With 400 points of text width and a logo 100 wide, centring adds 150. A logo wider than
        // the text gets a negative shift and reaches into the margins.
        double x = left();
        if (m_document.logoAlignment == ExportAlignment::Centre)
            x += (textWidth() - size.width()) / 2.0;
        else if (m_document.logoAlignment == ExportAlignment::Right)
            x += textWidth() - size.width();
        m_painter.drawImage(QRectF(QPointF(x, top), size), m_document.logo);
    }

    // Footer text ending at the footer distance above the page's bottom edge; the page number at the
    // right of its first line.
    void paintFooter(int pageNumber)
    {
        // Without a footer the page number still needs a font, so the default one is used.
        const ExportFont exportFont = m_document.footer ? m_document.footer->font : ExportFont{};
        const QFont font = pdfFont(exportFont);
        m_painter.setFont(font);
        m_painter.setPen(exportFont.colour);
        const double bottom = m_document.pageSizePoints.height() - kDefaultHeaderFooterDistancePoints;
        const double lineHeight = QFontMetricsF(font, m_painter.device()).height();
        double top = bottom - lineHeight;
        if (m_document.footer) {
            const QString text = detail::cleanText(m_document.footer->text);
            const int flags = int(pdfAlignment(m_document.footer->alignment) | Qt::AlignBottom | Qt::TextWordWrap);
            // The area ends at the footer distance and its text is aligned to the bottom, so more
            // lines grow upwards.
            const QRectF area(left(), 0.0, textWidth(), bottom);
            const QRectF bounds = m_painter.boundingRect(area, flags, text);
            drawText(area, flags, text);
            // Moves the page number up to the first line: with three lines of 12 points, top is 36
            // above bottom. Empty text keeps the one-line position set before.
            if (!text.isEmpty())
                top = bottom - bounds.height();
        }
        if (m_document.showPageNumbers) {
            drawText(QRectF(left(), top, textWidth(), lineHeight), int(Qt::AlignRight | Qt::AlignTop),
                     QString::number(pageNumber));
        }
    }

    // The painter's font must be set before the call, as it is recorded with the text. Text drawn
    // around this method would be unknown to the recorder, which might then name other characters
    // for its glyphs.
    void drawText(const QRectF& area, int flags, const QString& text)
    {
        m_recorder.record(m_painter.font(), text);
        m_painter.drawText(area, flags, text);
    }

    QPainter& m_painter;
    const ExportDocument& m_document;
    detail::PdfTextRecorder& m_recorder;
};

// QPageSize gets the upright form and the orientation turns it: 842 x 595 becomes 595 x 842 in
// landscape. Zero margins put the painter's origin at the page corner, from which the document's
// coordinates count.
QPageLayout pdfPageLayout(const QSizeF& pagePoints)
{
    const bool landscape = pagePoints.width() > pagePoints.height();
    const QSizeF portrait = landscape ? pagePoints.transposed() : pagePoints;
    return QPageLayout(QPageSize(portrait, QPageSize::Point),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
}

} // namespace

WriteResult writePdf(const ExportDocument& document, QIODevice& device, const ExportProgress& progress)
{
    QString reason = detail::checkBeforeWriting(document, device);
    if (!reason.isEmpty())
        return detail::failure(reason);

    QByteArray bytes;
    detail::PdfTextRecorder recorder;
    {
        // The block makes painter, writer and buffer go away, in that order, before bytes is read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Calorix"));
        // Resolution and page layout are set before the painter begins, because the first page is
        // started with them.
        writer.setResolution(kPointsPerInch);
        if (!writer.setPageLayout(pdfPageLayout(document.pageSizePoints)))
            return detail::failure(QStringLiteral("the page size cannot be set in the PDF"));

        QPainter painter;
        if (!painter.begin(&writer))
            return detail::failure(QStringLiteral("the PDF could not be started"));
        PdfPagePainter pagePainter(painter, document, recorder);
        const int pageCount = document.pages.size();
        for (int pageIndex = 0; pageIndex < pageCount; ++pageIndex) {
            // Beginning the painter has already opened the first page; a call for page 0 would put
            // an empty page in front.
            if (pageIndex > 0 && !writer.newPage()) {
                painter.end();
                return detail::failure(QStringLiteral("a new PDF page could not be started"));
            }
            pagePainter.paintPage(document.pages.at(pageIndex), pageIndex + 1);
            // Asked after each page, the last included; a false answer drops the document. An
            // empty progress function means nobody is asked.
            if (progress && !progress(pageIndex + 1, pageCount)) {
                painter.end();
                return detail::cancelled();
            }
        }
        // Ending the painter writes the fonts, their maps and the cross-reference table, which
        // correctToUnicode needs.
        if (!painter.end())
            return detail::failure(QStringLiteral("the PDF could not be finished"));
    }
    return detail::deliver(recorder.correctToUnicode(bytes), device);
}

} // namespace calorix::wordexport
