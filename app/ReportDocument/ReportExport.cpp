/*
 * Copies a report document into the word-export model. exportDocument builds the frame first and
 * then appends the pages in order; exportPage picks a converter for an element by its type code.
 * Most of this only reads the document, but exportPicture stores freshly drawn infrared frames in
 * their elements under a key, so a later export can take them without drawing again.
 */
#include "ReportDocument/ReportExport.h"

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPictureFrameRenderer.h"

#include "Database/TableCommonSetting.h"
#include "Common/ConfigInfo.h"

#include <QStringList>

namespace we = calorix::wordexport;

namespace reportexport {

namespace {

bool isTextType(int type)
{
    return type == ReportElementType::Text || type == ReportElementType::SmartAnalyze ||
           type == ReportElementType::Title || type == ReportElementType::TextSegment;
}

bool isTableType(int type)
{
    // A range test, so it holds only while the table codes stay contiguous with Table lowest and
    // ObjectCompare highest.
    return type >= ReportElementType::Table && type <= ReportElementType::ObjectCompare;
}

// Relies on the picture codes lying together between Image and Logo; a code placed inside that
// range is treated as a picture.
bool isPictureType(int type)
{
    return type >= ReportElementType::Image && type <= ReportElementType::Logo;
}

we::ExportElement exportTable(const ReportElementTable& table, const QRectF& rect)
{
    const int rows = table.getRowCount();
    const int columns = table.getColumnCount();
    QStringList cells;
    // The cells form one flat list, row after row: with 3 columns, row 1 column 2 is at index 1 *
    // 3 + 2 = 5.
    cells.reserve(rows * columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const ReportElementTableCell* cell = table.getCell(row, column);
            // A missing cell still adds an empty string; skipping it would shift the later cells
            // to wrong positions.
            cells << (cell ? cell->getCellText() : QString());
        }
    }
    return we::ExportElement::dataTable(rect, table.getTableTitle(), rows, columns, cells,
                                        exportFont(table.getFontSetup()));
}

std::optional<we::ExportTextSegment> exportSegment(const ReportElementTextSegment* segment)
{
    // No segment and a segment with empty text differ here: the second still counts as a header
    // when exportFrame works out the header distance.
    if (!segment)
        return std::nullopt;
    we::ExportTextSegment result;
    result.text = segment->getText();
    result.font = exportFont(segment->getFontSetup());
    // Headers and footers are centred whatever alignment the segment's own set-up holds.
    result.alignment = we::ExportAlignment::Centre;
    return result;
}

} // namespace

we::ExportFont exportFont(const ReportFontSetup& setup)
{
    we::ExportFont font;
    font.family = setup.fontFamily;
    font.pointSize = setup.fontSize;
    font.bold = setup.bold;
    font.italic = setup.italic;
    font.strikeOut = setup.strike;
    font.underline = setup.underline;
    font.colour = setup.fontColor;
    return font;
}

QSize framePixelSize(const QRectF& rect)
{
    // The factor lies slightly above 4/3, so a product that should be whole does not fall just
    // below it before the cut: 300 points give 400 pixels, not 399. Fractions are dropped, so 200
    // points give 266.
    return QSize(int(rect.width() * kFramePixelsPerPoint), int(rect.height() * kFramePixelsPerPoint));
}

QString renderedPictureKey(QSize pixels)
{
    // A 400 by 300 frame with unit 0 and precision 1 gives "400x300|unit 0|precision 1|" and then
    // the language. The settings are read at each call, so a change makes stored frames stale at
    // the next comparison. Anything else a drawn frame comes to depend on has to be added here.
    return QStringLiteral("%1x%2|unit %3|precision %4|%5")
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(TableCommonSetting::getSettingValue(QStringLiteral("temperature_unit")).toInt())
        .arg(TableCommonSetting::getSettingValue(QStringLiteral("precision_level")).toInt())
        .arg(ConfigInfo::instance().getLanguage());
}

QImage exportPicture(ReportElementImage& element)
{
    const bool infrared = element.getElementType() == ReportElementType::IrImage;
    const QSize pixels = framePixelSize(element.getGeometry());
    // Other picture kinds have no key, so their stored frame is taken at whatever size it was
    // drawn.
    const QString key = infrared ? renderedPictureKey(pixels) : QString();

    QImage picture = element.getRenderedImage();
    if (infrared && element.getRenderedImageKey() != key)
        picture = QImage(); // drawn for another size, unit, precision or language
    // An element without a source picture is not handed to the renderer.
    if (picture.isNull() && !element.getImage().isNull()) {
        if (ReportPictureFrameRenderer* renderer = ReportPictureFrameRenderer::renderer()) {
            picture = renderer->render(element, pixels);
            // A failed drawing is not stored, so the next export tries again. The key was made
            // before drawing from the same pixel size, so it describes this frame.
            if (infrared && !picture.isNull())
                element.setRenderedImage(picture, key);
        }
    }
    // Reached without a registered renderer or after a failed drawing; the plain picture is then
    // used at its own size.
    if (picture.isNull())
        picture = element.getImage();
    return picture;
}

we::ExportPage exportPage(const ReportPage& page)
{
    we::ExportPage result;
    // Going row by row, and through each row's elements in order, gives the exported list its
    // reading order.
    for (const ReportElementRow& row : page.getElementRows()) {
        for (ReportElementBase* element : row.elements) {
            const int type = element->getElementType();
            const QRectF rect = element->getGeometry();
            if (isTextType(type)) {
                const auto* text = dynamic_cast<const ReportElementText*>(element);
                const ReportFontSetup setup = element->getFontSetup();
                // An element with a text type code but another class still gets its box, with
                // empty text.
                result.elements << we::ExportElement::textBox(rect, text ? text->getText() : QString(),
                                                              exportFont(setup),
                                                              we::alignmentFromCode(setup.alignment));
            } else if (isTableType(type)) {
                // Unlike text, a table code on an element of another class adds nothing, as there
                // is no grid to read.
                if (const auto* table = dynamic_cast<const ReportElementTable*>(element))
                    result.elements << exportTable(*table, rect);
            } else if (isPictureType(type)) {
                auto* image = dynamic_cast<ReportElementImage*>(element);
                const QImage picture = image ? exportPicture(*image) : QImage();
                // A picture element with nothing to show keeps its rectangle as an empty box
                // instead of vanishing from the page.
                result.elements << (picture.isNull() ? we::ExportElement::emptyBox(rect)
                                                     : we::ExportElement::pictureBox(rect, picture));
            }
        }
    }
    for (const ReportElementArrow* arrow : page.getArrowElements()) {
        we::ExportArrow exported;
        exported.start = arrow->getStartPos();
        exported.end = arrow->getEndPos();
        exported.colour = QColor(255, 0, 0); // as the editor draws arrows
        result.arrows << exported;
    }
    return result;
}

we::ExportDocument exportFrame(const OrvelReportDocument& document)
{
    const ReportPageSetup setup = document.getPageSetup();
    we::ExportDocument result;
    // The paper is A4 for every document; the page set-up supplies the margins but not the size.
    result.pageSizePoints = QSizeF(we::kA4WidthPoints, we::kA4HeightPoints);
    result.horizontalMarginPoints = setup.horizonMargin;
    result.verticalMarginPoints = setup.verticalMargin;
    result.header = exportSegment(document.getPageHeader());
    result.footer = exportSegment(document.getPageFooter());
    result.showPageNumbers = setup.showPageNumber != 0;

    const QImage logo = document.getLogoImage();
    // With the logo switched off or missing, the logo fields and the header distance keep the
    // model's defaults.
    if (setup.logoEnabled && !logo.isNull()) {
        const QSize logoSize = we::fitLogoSize(logo.size());
        result.logo = logo;
        result.logoSizePoints = QSizeF(logoSize);
        result.logoAlignment = we::alignmentFromCode(setup.headerLogoAlignment);
        // Uses result.header, so the header has to be exported before this point. The height is
        // that of the fitted logo, not of the source image.
        result.headerDistancePoints =
            we::headerDistanceFor(setup.verticalMargin, logoSize.height(), result.header.has_value());
    }
    return result;
}

we::ExportDocument exportDocument(const OrvelReportDocument& document, const std::function<bool(int, int)>& progress,
                                  bool* cancelled)
{
    we::ExportDocument result = exportFrame(document);
    const QList<ReportPage*> pages = document.getPages();
    *cancelled = false;
    // For three pages progress receives (1, 3), (2, 3) and (3, 3). The page is appended before the
    // call, so a stopped result still includes the page just reported. Returning false at the last
    // call also sets *cancelled, although all pages are then present.
    for (int index = 0; index < pages.size(); ++index) {
        result.pages << exportPage(*pages.at(index));
        if (progress && !progress(index + 1, pages.size())) {
            *cancelled = true;
            break;
        }
    }
    return result;
}

} // namespace reportexport
