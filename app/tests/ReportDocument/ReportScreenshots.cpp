// Renders two report pages made from the fixture pictures, for a person to look at (nothing
// compares them): infrared and visible pictures, parameter, object, comparison and notes tables,
// texts, a fault-analysis text, a histogram, a profile, a logo and an arrow. The page painter here
// is a plain stand-in for the editor's and the export's (A4 at 2 pixels a point). Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bin/calorix_app_report_screenshots <folder>

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementTableCell.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportTableFields.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "ReportTestSupport.h"
#include "ScreenshotSupport.h"
#include "Startup/ProgramFiles.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cstdio>

namespace {

// Pixels on the sheet for each point of page geometry. Positions, element sizes and fonts are
// multiplied by it, while the thin outlines and the 4 pixel inset of cell text are plain pixels
// and stay the same if it changes.
constexpr double kScale = 2.0;

// Sets the size in pixels rather than points, so the result depends on kScale alone and not on the
// resolution Qt reports for the screen. A size of 9 becomes 18 pixels. The lower bound of 1 is
// there because Qt rejects a pixel size of zero or less. The size is a separate argument so that
// callers can use the setup's style with another size.
QFont pageFont(const ReportFontSetup& setup, double sizePoints)
{
    QFont font = ReportBuilder::fontFromSetup(setup);
    font.setPixelSize(qMax(1, qRound(sizePoints * kScale)));
    return font;
}

// Gives the horizontal part alone; callers combine it with a vertical flag. Code 1 centres, 2
// aligns right, and 0 or an unknown code falls back to left.
Qt::Alignment textAlignment(const ReportFontSetup& setup)
{
    switch (setup.alignment) {
    case 1:
        return Qt::AlignHCenter;
    case 2:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

// Turns page points into sheet pixels. Position and size are both multiplied, so (91, 80, 413, 26)
// becomes (182, 160, 826, 52).
QRectF scaled(const QRectF& rect)
{
    return QRectF(rect.topLeft() * kScale, rect.size() * kScale);
}

void drawText(QPainter& painter, const ReportElementText& text)
{
    const ReportFontSetup setup = text.getFontSetup();
    painter.setFont(pageFont(setup, setup.fontSize));
    painter.setPen(setup.fontColor);
    painter.drawText(scaled(text.getGeometry()), int(textAlignment(setup) | Qt::AlignTop | Qt::TextWordWrap),
                     text.getText());
}

// Walks the cells by adding up their own widths and heights from the table's top left corner; of
// the table's rectangle only the position and the title width matter. Each row needs a cell in
// column 0, because its height is read there without a check.
void drawTable(QPainter& painter, const ReportElementTable& table)
{
    const QRectF area = table.getGeometry();
    const ReportFontSetup setup = table.getFontSetup();
    ReportFontSetup titleSetup = setup;
    titleSetup.bold = true;
    painter.setFont(pageFont(titleSetup, setup.fontSize));
    painter.setPen(Qt::black);
    // The title stands outside the table's rectangle, in the 16 points above it, so a page layout
    // has to leave that strip free over each table.
    painter.drawText(scaled(QRectF(area.x(), area.y() - 16, area.width(), 15)), int(Qt::AlignLeft | Qt::AlignBottom),
                     table.getTableTitle());
    double y = area.y();
    for (int row = 0; row < table.getRowCount(); ++row) {
        double x = area.x();
        // The first cell sets the height for the whole row, which keeps the boxes of a row level
        // even if other cells report a different height.
        const double height = table.getCell(row, 0)->getGeometry().height();
        for (int column = 0; column < table.getColumnCount(); ++column) {
            const ReportElementTableCell* cell = table.getCell(row, column);
            const QRectF box = scaled(QRectF(x, y, cell->getGeometry().width(), height));
            if (cell->getCellType() == ReportCellKind::Label)
                painter.fillRect(box, QColor(236, 240, 244));
            // Has to be set again for each cell, since the text of the cell before left the
            // painter with its font colour.
            painter.setPen(QColor(120, 120, 120));
            painter.drawRect(box);
            const ReportFontSetup cellSetup = cell->getFontSetup();
            painter.setFont(pageFont(cellSetup, cellSetup.fontSize - 1));
            painter.setPen(cellSetup.fontColor);
            // The inset applies to the scaled box, so it is 4 pixels, or 2 points, on each side.
            painter.drawText(box.adjusted(4, 0, -4, 0), int(Qt::AlignVCenter | textAlignment(cellSetup)),
                             cell->getCellText());
            x += cell->getGeometry().width();
        }
        y += height;
    }
}

// A title takes the lowest 14 points of the element and the picture gets the rest. An element of
// 240 x 194 with a title leaves 240 x 180, which a 4:3 picture fills exactly; without a title the
// picture may use the full height.
void drawPicture(QPainter& painter, const ReportElementImage& element)
{
    const QRectF area = element.getGeometry();
    const QImage picture = element.getImage();
    const QString title = element.getImageTitle();
    const double titleHeight = title.isEmpty() ? 0.0 : 14.0;
    const QRectF frame(area.x(), area.y(), area.width(), area.height() - titleHeight);
    // An element without a picture still shows its place as a dashed frame, so a gap in the report
    // is visible to the person looking.
    if (picture.isNull()) {
        painter.setPen(QPen(QColor(180, 180, 180), 1, Qt::DashLine));
        painter.drawRect(scaled(frame));
    } else {
        // Fits the picture without distortion, then centres it sideways but keeps it at the top. A
        // 640 x 480 picture in a frame of 163 x 122 is limited by the height and becomes about
        // 162.7 x 122.
        QSizeF size = QSizeF(picture.size()).scaled(frame.size(), Qt::KeepAspectRatio);
        const QRectF target(frame.x() + (frame.width() - size.width()) / 2, frame.y(), size.width(), size.height());
        painter.drawImage(scaled(target), picture);
    }
    if (!title.isEmpty()) {
        painter.setFont(pageFont(element.getFontSetup(), 8));
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(scaled(QRectF(area.x(), area.bottom() - titleHeight, area.width(), titleHeight)),
                         int(Qt::AlignHCenter | Qt::AlignVCenter), title);
    }
}

void drawArrow(QPainter& painter, const ReportElementArrow& arrow)
{
    const QPointF start = arrow.getStartPos() * kScale;
    const QPointF end = arrow.getEndPos() * kScale;
    painter.setPen(QPen(QColor(220, 30, 30), 2 * kScale, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(start, end);
    // The direction of the shaft in sheet pixels. atan2 also copes with vertical arrows, where a
    // plain division of the two distances would fail.
    const double angle = std::atan2(end.y() - start.y(), end.x() - start.x());
    QPainterPath head;
    head.moveTo(end);
    // The two back corners of the head lie 10 points behind the tip, turned 0.4 radians (about 23
    // degrees) to either side of the shaft.
    head.lineTo(end - QPointF(std::cos(angle - 0.4), std::sin(angle - 0.4)) * 10 * kScale);
    head.lineTo(end - QPointF(std::cos(angle + 0.4), std::sin(angle + 0.4)) * 10 * kScale);
    head.closeSubpath();
    painter.fillPath(head, QColor(220, 30, 30));
}

// Paints from back to front: margin frame, logo, header, footer with page number, then the
// elements. The page is only read, so it can be rendered again.
QImage renderPage(const ReportPage& page)
{
    QImage sheet(qRound(kReportPageWidth * kScale), qRound(kReportPageHeight * kScale), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the sheet must be filled before anything is drawn on
    // it.
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const ReportPageSetup setup = page.getPageSetup();
    // The area inside the margins, in points; each margin is taken off on both sides.
    const QRectF content(setup.horizonMargin, setup.verticalMargin, kReportPageWidth - 2 * setup.horizonMargin,
                         kReportPageHeight - 2 * setup.verticalMargin);
    painter.setPen(QPen(QColor(210, 220, 235), 1, Qt::DotLine));
    painter.drawRect(scaled(content));

    const OrvelReportDocument* document = page.getReportDocument();
    const QImage logo = page.getLogoImage();
    // Logo and header share a band that starts 40 points above the content, so a vertical margin
    // below 40 would push them over the sheet's upper edge. The logo is stretched to 80 x 24
    // whatever its own proportions.
    if (!logo.isNull())
        painter.drawImage(scaled(QRectF(content.x(), content.y() - 40, 80, 24)), logo);
    if (document != nullptr && document->getPageHeader() != nullptr) {
        const ReportElementTextSegment* header = document->getPageHeader();
        painter.setFont(pageFont(header->getFontSetup(), 9));
        painter.setPen(Qt::black);
        painter.drawText(scaled(QRectF(content.x(), content.y() - 40, content.width(), 24)),
                         int(Qt::AlignRight | Qt::AlignVCenter), header->getText());
    }
    if (document != nullptr && document->getPageFooter() != nullptr) {
        painter.setFont(pageFont(document->getPageFooter()->getFontSetup(), 8));
        painter.drawText(scaled(QRectF(content.x(), content.bottom() + 8, content.width(), 16)),
                         int(Qt::AlignLeft | Qt::AlignVCenter), document->getPageFooter()->getText());
        // The number is on the footer's line and in its font, and is drawn only when the document
        // has a footer. Page indexes start at 0, so the first page shows 1.
        if (setup.showPageNumber != 0)
            painter.drawText(scaled(QRectF(content.x(), content.bottom() + 8, content.width(), 16)),
                             int(Qt::AlignRight | Qt::AlignVCenter), QString::number(page.getPageIndex() + 1));
    }
    // Elements are drawn in the order the page gives, so a later one covers an earlier one where
    // they overlap. An element of none of the four classes is passed over silently.
    for (const ReportElementBase* element : page.getSortedElements()) {
        if (const auto* text = dynamic_cast<const ReportElementText*>(element))
            drawText(painter, *text);
        else if (const auto* table = dynamic_cast<const ReportElementTable*>(element))
            drawTable(painter, *table);
        else if (const auto* picture = dynamic_cast<const ReportElementImage*>(element))
            drawPicture(painter, *picture);
        else if (const auto* arrow = dynamic_cast<const ReportElementArrow*>(element))
            drawArrow(painter, *arrow);
    }
    return sheet;
}

// The cast is not checked, so the type code must be one for which the page creates an Element: 31
// goes with ReportElementImage, 21 with ReportElementTable. A wrong pair is undefined behaviour.
template <typename Element> Element* add(ReportPage& page, int type, const QRectF& geometry)
{
    auto* element = static_cast<Element*>(page.addReportElement(type));
    element->setGeometry(geometry);
    return element;
}

// Replaces the whole font setup, so whatever is not passed here gets the value of a default
// ReportFontSetup. The alignment uses the codes that textAlignment reads.
ReportElementText* addText(ReportPage& page, int type, const QRectF& geometry, const QString& text, int size,
                           bool bold = false, int alignment = 0)
{
    auto* element = add<ReportElementText>(page, type, geometry);
    element->setText(text);
    ReportFontSetup setup;
    setup.fontSize = size;
    setup.bold = bold;
    setup.alignment = alignment;
    element->setFontSetup(setup);
    return element;
}

// The order matters: the cells must exist and have their kinds and fields before the key is
// linked, because linking is what fills them from the key's picture.
ReportElementTable* addTable(ReportPage& page, int type, const QRectF& geometry, int rows, int columns,
                             const QString& keyId)
{
    auto* table = add<ReportElementTable>(page, type, QRectF());
    table->setTableSize(rows, columns);
    table->setGeometry(geometry);
    ReportBuilder::setupTableCells(table);
    table->setRelatedKeyElementId(keyId);
    return table;
}

// A visible picture that looks like one: sky, ground and a box with a warm spot.
void writeVisibleCompanion(const QString& path, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(140, 180, 220));
    sky.setColorAt(0.6, QColor(200, 215, 230));
    // Two stops only a hundredth apart give a sharp horizon instead of a fade: at 480 pixels high,
    // the sky ends at 288 and the ground begins at about 293.
    sky.setColorAt(0.61, QColor(110, 120, 100));
    sky.setColorAt(1, QColor(80, 90, 70));
    painter.fillRect(picture.rect(), sky);
    painter.fillRect(QRectF(size.width() * 0.5, size.height() * 0.3, size.width() * 0.35, size.height() * 0.45),
                     QColor(150, 150, 155));
    painter.setBrush(QColor(90, 90, 95));
    // Lies inside the box: at 640 x 480 the box spans 320 to 544 across and 144 to 360 down, and
    // the spot is centred near (442, 240) with a radius of 32.
    painter.drawEllipse(QPointF(size.width() * 0.69, size.height() * 0.5), size.width() * 0.05, size.width() * 0.05);
    painter.end();
    picture.save(path, "JPEG", 92);
}

} // namespace

int main(int argc, char** argv)
{
    // The settings database and every other file of the run go to a private home.
    const calorix::testsupport::TempDir home;
    // The variables must be set before QApplication exists and before any settings are read. The
    // folder object is declared first, so it outlives the application and whatever still writes
    // there.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.filePath("cache")));
    // A platform chosen by the caller wins; otherwise the run needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    setUpProgramLook();
    registerReportWidgetDrawer();
    registerOpenableFiles();
    reporttest::prepareReportEnvironment();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Creates the folder itself, with missing parents, since saving a picture does not create
    // folders.
    folder.mkpath(QStringLiteral("."));

    calorix::testsupport::TempDir pictures;
    QString objectPicture;
    QString plainPicture;
    reporttest::writeReportPictures(pictures, &objectPicture, &plainPicture, 4);
    writeVisibleCompanion(QString::fromStdString(pictures.filePath("VIS_20240101_120000.jpg")), QSize(640, 480));
    InfraredImage* infrared = ImageManagement::instance()->getImage(objectPicture);
    IMAGE_FAULT_ANALYSIS_PARAM fault;
    fault.deviceTypeIndex = 3;
    fault.adviceText = QStringLiteral("Hot spot on the right clamp, 30 K above the line.\n"
                                      "Tighten the clamp and check again within a week.");
    // Set before the pages are built, because the fault text on the first page takes its content
    // when it is linked to the key element.
    infrared->setFaultAnalysisParam(fault);

    OrvelReportDocument document;
    auto* header = new ReportElementTextSegment();
    header->setText(QStringLiteral("Substation North - thermal inspection"));
    document.setPageHeader(header);
    auto* footer = new ReportElementTextSegment();
    footer->setText(QStringLiteral("Made with Calorix"));
    document.setPageFooter(footer);
    document.setLogoImage(ReportBuilder::defaultLogoImage());
    ReportPageSetup setup;
    setup.showPageNumber = 1;
    document.setPageSetup(setup);

    // The layout keeps to a column from x = 91 to 504: the key picture spans 91 to 331 and the
    // visible one 341 to 504, the tables 91 to 291 and 301 to 504.
    ReportPage* first = document.addEmptyReportPage();
    addText(*first, 12, QRectF(91, 80, 413, 26), QStringLiteral("Thermal inspection report"), 18, true, 1);
    auto* key = add<ReportElementImage>(*first, 31, QRectF(91, 115, 240, 194));
    auto* visible = add<ReportElementImage>(*first, 32, QRectF(341, 115, 163, 136));
    visible->setRelatedKeyElementId(key->getElementId());
    // The visible picture was linked before the key had a path, while the tables and the fault
    // text are linked after it, so the page goes through both orders.
    key->setImagePath(objectPicture);
    ReportElementTable* parameters = addTable(*first, 21, QRectF(91, 340, 200, 176), 8, 2, key->getElementId());
    ReportElementTable* objects = addTable(*first, 22, QRectF(301, 340, 203, 72), 4, 5, key->getElementId());
    Q_UNUSED(parameters)
    Q_UNUSED(objects)
    auto* smart = addText(*first, 11, QRectF(301, 430, 203, 60), QString(), 9);
    smart->setRelatedKeyElementId(key->getElementId());
    addText(*first, 10, QRectF(91, 540, 413, 60),
            QStringLiteral("Remark: the rectangle R1 covers the clamp; the line L1 runs along the busbar below it. "
                           "Readings taken at 2 m with emissivity 0.95."),
            10);
    auto* arrow = add<ReportElementArrow>(*first, 41, QRectF());
    // The arrow is placed by its two ends, hence the empty rectangle above. The second point gets
    // the head and lies inside the key picture.
    arrow->setPositions(QPointF(330, 300), QPointF(262, 222));

    ReportPage* second = document.addEmptyReportPage();
    auto* key2 = add<ReportElementImage>(*second, 31, QRectF(91, 80, 200, 164));
    auto* histogram = add<ReportElementImage>(*second, 33, QRectF(91, 262, 413, 234));
    histogram->setRelatedKeyElementId(key2->getElementId());
    auto* profile = add<ReportElementImage>(*second, 34, QRectF(301, 80, 203, 164));
    profile->setRelatedKeyElementId(key2->getElementId());
    key2->setImagePath(objectPicture);
    // Built by hand instead of with addTable, because the choice of temperatures must be known
    // before the cells are laid out. Two chosen temperatures and a name make 3 columns; a header
    // and the pairs 0-1, 0-2 and 1-2 make 4 rows.
    auto* compare = add<ReportElementTable>(*second, 24, QRectF());
    compare->setTableSize(4, 3);
    compare->setGeometry(QRectF(91, 530, 413, 72));
    compare->setCompareTemps(true, false, true);
    compare->setComparedObjects({0, 1, 2});
    ReportBuilder::setupTableCells(compare);
    compare->setRelatedKeyElementId(key2->getElementId());
    // Gets neither a layout nor a key: the texts of a notes table are typed in and not taken from
    // a picture.
    auto* notes = add<ReportElementTable>(*second, 23, QRectF());
    notes->setTableSize(2, 2);
    notes->setGeometry(QRectF(91, 630, 413, 40));
    notes->setCellText(0, 0, QStringLiteral("Inspector"));
    notes->setCellText(0, 1, QStringLiteral("A. Example"));
    notes->setCellText(1, 0, QStringLiteral("Weather"));
    notes->setCellText(1, 1, QStringLiteral("Overcast, 12 degrees, light wind"));
    add<ReportElementImage>(*second, 35, QRectF(404, 690, 100, 30));

    int written = 0;
    int index = 1;
    for (ReportPage* page : document.getPages()) {
        const QString path = folder.filePath(QStringLiteral("report_page_%1.png").arg(index++));
        const bool saved = renderPage(*page).save(path);
        std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
        written += saved ? 1 : 0;
    }
    // Takes the pictures out of the shared registry while their folder still exists; the folder
    // object goes when main returns. The pointer to the infrared picture must not be used after
    // this.
    ImageManagement::instance()->removeImagesUnderPath(QString::fromStdString(pictures.path()));
    // A page that fails to save does not stop the others, but the exit code is 0 only if all were
    // written.
    return written == document.getPages().size() ? 0 : 1;
}
