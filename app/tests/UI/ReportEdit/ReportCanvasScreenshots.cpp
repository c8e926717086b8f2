// A composed report page on the editor's canvas for a person to look at (nothing compares the
// pictures): an infrared picture in its frame with a visible picture following it, a parameter table,
// a typed table, a text, two arrows, a selected element and a placeholder blocked by a neighbour, at
// zoom 1 and 2; and the page column with its thumbnails and zoom slider. Run by hand:
//   xvfb-run -a build/bin/calorix_app_report_canvas_screenshots <folder>

#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportElementText.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportPageManageWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportWidgetDrawer.h"

#include "../../ReportDocument/ReportTestSupport.h"
#include "ScreenshotSupport.h"
#include "Startup/ProgramFiles.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include <cstdio>

namespace {

// Creates the element through the page and places it at a rectangle in points. The cast is
// unchecked, so Element must be the class the page makes for that type; a wrong pair is undefined
// behaviour.
template <typename Element> Element* add(ReportPage& page, int type, const QRectF& points)
{
    auto* element = static_cast<Element*>(page.addReportElement(type));
    element->setGeometry(points);
    return element;
}

// Lays out one page in points between x = 91 and x = 504. The two-column rows have a 250 wide
// column, a gap of 8 and a 155 wide column: 91 + 250 + 8 = 349 and 349 + 155 = 504. Only the
// infrared element is given a file; the visible picture and the parameter table refer to it by
// element id.
void composePage(ReportPage& page, const QString& infraredPath)
{
    auto* title = add<ReportElementText>(page, ReportElementType::Title, QRectF(91, 80, 413, 30));
    title->setText(QStringLiteral("Thermal inspection report"));
    // A copy, so the changes reach the title only through setFontSetup.
    ReportFontSetup big = title->getFontSetup();
    big.fontSize = 16;
    big.bold = true;
    big.alignment = ReportElementAlignment::Centred;
    title->setFontSetup(big);
    auto* key = add<ReportElementImage>(page, ReportElementType::IrImage, QRectF(91, 118, 250, 200));
    key->setImagePath(infraredPath);
    auto* visible = add<ReportElementImage>(page, ReportElementType::VlImage, QRectF(349, 118, 155, 120));
    visible->setRelatedKeyElementId(key->getElementId());
    auto* parameters = add<ReportElementTable>(page, ReportElementType::ImageArguments, QRectF(91, 330, 250, 170));
    ReportBuilder::setupTableCells(parameters);
    parameters->setRelatedKeyElementId(key->getElementId());
    auto* notes = add<ReportElementTable>(page, ReportElementType::Table, QRectF(349, 330, 155, 100));
    notes->setTableSize(3, 2);
    notes->setTableTitle(QStringLiteral("Readings"));
    notes->setCellText(0, 0, QStringLiteral("Clamp"));
    notes->setCellText(0, 1, QStringLiteral("78.4 C"));
    notes->setCellText(1, 0, QStringLiteral("Busbar"));
    notes->setCellText(1, 1, QStringLiteral("41.0 C"));
    // The 37 K is the difference of the readings above, 78.4 - 41.0 = 37.4, rounded.
    auto* remark = add<ReportElementText>(page, ReportElementType::Text, QRectF(91, 512, 413, 70));
    remark->setText(QStringLiteral("The right clamp runs 37 K above the busbar. Tighten it and check again "
                                   "within a week."));
    add<ReportElementImage>(page, ReportElementType::Histogram, QRectF(91, 596, 200, 140));
    // An arrow is added with an empty rectangle and gets its place from its two end points
    // instead. Both ends of this one lie inside the infrared picture (x 91 to 341, y 118 to 318).
    auto* first = add<ReportElementArrow>(page, ReportElementType::Arrow, QRectF());
    first->setPositions(QPointF(330, 290), QPointF(270, 220));
    auto* second = add<ReportElementArrow>(page, ReportElementType::Arrow, QRectF());
    second->setPositions(QPointF(470, 470), QPointF(430, 395));
}

// Handles pending events first, so that queued layouts and paints are done before the grab. A
// failed save is printed and returned, not fatal.
bool shoot(QWidget* widget, const QDir& folder, const char* name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    const bool saved = widget->grab().save(path);
    std::printf("%s %s\n", saved ? "saved" : "FAILED", qPrintable(path));
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    const calorix::testsupport::TempDir home;
    // Set before QApplication and the set-up calls, so that anything looking up these directories
    // gets the temporary ones and not the user's own.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.filePath("data")));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(home.filePath("config")));
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(home.filePath("cache")));
    QApplication application(argc, argv);
    setUpProgramLook();
    registerReportWidgetDrawer();
    registerOpenableFiles();
    reporttest::prepareReportEnvironment();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    folder.mkpath(QStringLiteral("."));

    calorix::testsupport::TempDir pictures;
    QString objectPicture;
    QString plainPicture;
    reporttest::writeReportPictures(pictures, &objectPicture, &plainPicture, 4);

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
    setup.headerLogoAlignment = 2;
    document.setPageSetup(setup);
    ReportPage* page = document.addEmptyReportPage();
    composePage(*page, objectPicture);
    ReportPage* second = document.addEmptyReportPage();
    add<ReportElementText>(*second, ReportElementType::Text, QRectF(91, 80, 413, 60));

    bool ok = true;
    // Declared after the document and so destroyed before it, while the page it shows still
    // exists.
    ReportPageWidget canvas;
    canvas.setReportPage(page);
    for (float zoom : {1.0f, 2.0f}) {
        canvas.setPageSizeScale(zoom);
        canvas.onRefreshPageContents();
        canvas.show();
        // The remark selected, then a new text's placeholder pushed against the histogram.
        for (ReportElementBaseWidget* widget : canvas.getElementWidgets()) {
            // Matches the remark alone, since the heading has the type Title.
            if (widget->elementType() == ReportElementType::Text)
                canvas.onElementSelected(widget);
        }
        canvas.startAddReportElement(ReportElementType::Text);
        // Points to pixels (4/3) times the zoom: (440, 906) at zoom 1 and (880, 1813) at zoom 2.
        // That is 39 points right of the histogram's edge at x = 291 and within its height, y 596
        // to 736.
        const QPoint near(int(330 * 1.3333334f * zoom), int(680 * 1.3333334f * zoom));
        QMouseEvent move(QEvent::MouseMove, near, canvas.mapToGlobal(near), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &move);
        // The call stands before "&& ok" so that it runs even after an earlier failure.
        ok = shoot(&canvas, folder, zoom == 1.0f ? "report_page_zoom100.png" : "report_page_zoom200.png") && ok;
        // Ends the insertion and the selection, so the next zoom starts fresh and the picture
        // after the loop shows neither.
        canvas.resetPageState();
    }
    ok = shoot(&canvas, folder, "report_page_unselected.png") && ok;
    // Saved directly, without shoot, so a failure here shows only in the exit code.
    const QImage print = canvas.renderPageImage();
    ok = print.save(folder.filePath(QStringLiteral("report_page_print.png"))) && ok;

    ReportPageWidget secondCanvas;
    secondCanvas.setReportPage(second);
    secondCanvas.onRefreshPageContents();
    // Declared after both canvases and so destroyed before them; its thumbnails refer to the
    // canvases.
    ReportPageManageWidget column;
    column.resize(298, 678);
    column.appendPageThumb(&canvas);
    column.appendPageThumb(&secondCanvas);
    column.setCurrentPage(0);
    column.show();
    ok = shoot(&column, folder, "report_page_column.png") && ok;
    return ok ? 0 : 1;
}
