// The page canvas's layout: sizes, margins, logo, header, footer and page number at several zooms
// and margins, the margin marks on screen and not in print, and the element unit conversions.

#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportElementTextSegment.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ElementPlaceHolderWidget.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportFooterWidget.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportPixelScale.h"

#include "ReportCanvasTestSupport.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

// Checks where the page canvas puts its parts, in exact pixels, at several zooms and margins, and
// how screen and print differ. The expected rectangles are written by their inclusive corners, so
// 121 to 672 is 552 pixels wide. Tests make a canvas, change the document and then refresh, either
// directly, which lays out at once, or through the queued call, which needs the event loop. The
// last test covers the conversion between pixels and points that these positions rest on.
QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

class ReportCanvasLayoutTest : public reportedit::CanvasFixture {
protected:
    void setLogo(int alignment)
    {
        // The set-up is read, changed and written back whole, so the margins given to makeCanvas()
        // stay as they were. The page number is switched on here too, for the label checks that
        // follow the logo ones.
        ReportPageSetup setup = m_document->getPageSetup();
        setup.headerLogoAlignment = alignment;
        setup.logoEnabled = true;
        setup.showPageNumber = 1;
        m_document->setPageSetup(setup);
        // Twice as wide as high, the proportion of the logo rectangles expected below.
        QImage logo(90, 45, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        m_document->setLogoImage(logo);
        // The direct refresh, so that the caller can read geometries straight away.
        m_canvas->onRefreshPageContents();
    }
};

TEST_F(ReportCanvasLayoutTest, GeometriesFollowZoomAndMargins)
{
    struct Case {
        int horizon;
        int vertical;
        float zoom;
        QSize canvas;
        QRect box;
        QRect content;
        QRect logoLeft;
        QRect logoCentre;
        QRect logoRight;
        QRect header;
        QRect footer;
        QRect pageNumber;
        int placeholder;
    };
    // Lengths are points times 4/3 times the zoom, cut to whole pixels: a 90-point margin is 120
    // pixels at zoom 1 and 60 at 0.5, and the 100-point placeholder is 133, 66 and 266. In the
    // last case the top margin is 160 pixels, and the logo and header stacked above it reach row
    // -1, just off the canvas.
    const Case cases[] = {
        {90,
         72,
         1.0f,
         {795, 1123},
         corners(120, 96, 673, 1026),
         corners(121, 97, 672, 1025),
         corners(121, 35, 241, 95),
         QRect(336, 35, 120, 60),
         corners(552, 35, 672, 95),
         corners(121, 15, 672, 35),
         corners(121, 1055, 632, 1075),
         corners(632, 1055, 672, 1075),
         133},
        {90,
         72,
         0.5f,
         {397, 561},
         corners(60, 48, 336, 513),
         corners(60, 48, 336, 512),
         corners(61, 17, 121, 47),
         QRect(168, 17, 60, 30),
         corners(275, 17, 335, 47),
         corners(61, 7, 335, 17),
         corners(61, 528, 315, 538),
         corners(315, 528, 335, 538),
         66},
        {45,
         60,
         2.0f,
         {1590, 2246},
         corners(120, 160, 1466, 2085),
         corners(122, 162, 1464, 2082),
         corners(121, 39, 361, 159),
         QRect(672, 39, 240, 120),
         corners(1225, 39, 1465, 159),
         corners(121, -1, 1465, 39),
         corners(121, 2126, 1385, 2166),
         corners(1385, 2126, 1465, 2166),
         266},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizon << "/" << c.vertical << " at " << c.zoom);
        // A new canvas for each case, so no logo or zoom carries over from the one before.
        makeCanvas(c.zoom, c.horizon, c.vertical);
        EXPECT_EQ(m_canvas->size(), c.canvas);
        EXPECT_EQ(m_canvas->getMarginBox(), c.box);
        EXPECT_EQ(m_canvas->getContentRect(), c.content);
        EXPECT_EQ(m_canvas->getHeaderField()->geometry(), c.header);
        EXPECT_EQ(m_canvas->getFooterField()->geometry(), c.footer);
        EXPECT_EQ(m_canvas->getPageNumberLabel()->geometry(), c.pageNumber);
        // 7 is no alignment of its own: it counts as left.
        const QRect expected[] = {c.logoLeft, c.logoCentre, c.logoRight, c.logoLeft};
        const int alignments[] = {0, 1, 2, 7};
        for (int i = 0; i < 4; ++i) {
            setLogo(alignments[i]);
            EXPECT_EQ(m_canvas->getLogoLabel()->geometry(), expected[i]) << "alignment " << alignments[i];
            EXPECT_FALSE(m_canvas->getLogoLabel()->isHidden());
        }
        EXPECT_FALSE(m_canvas->getPageNumberLabel()->isHidden());
        EXPECT_EQ(m_canvas->getPageNumberLabel()->text(), QStringLiteral("1"));
        m_canvas->startAddReportElement(ReportElementType::Text);
        // The placeholder gets its size when the insert starts; no mouse move is needed.
        EXPECT_EQ(m_canvas->getPlaceholder()->size(), QSize(c.placeholder, c.placeholder));
        m_canvas->cancelAddReportElement();
    }
}

TEST_F(ReportCanvasLayoutTest, LayoutWaitsForTheEventLoopAndZoomLeavesElementsUntilThen)
{
    makeCanvas();
    addElement(ReportElementType::Text, QRectF(150, 150, 150, 150));
    reloadCanvas();
    ReportElementBaseWidget* text = m_canvas->getElementWidgets().value(0);
    ASSERT_NE(text, nullptr);
    // 150 points are 200 pixels, and the frame takes 3 more on each side: 197 and 206.
    EXPECT_EQ(text->geometry(), QRect(197, 197, 206, 206));

    QSignalSpy refreshed(m_canvas.get(), &ReportPageWidget::sigPageContentsRefreshed);
    QSignalSpy zoomed(m_canvas.get(), &ReportPageWidget::sigPageSizeScaleChanged);
    m_canvas->setPageSizeScale(2.0f);
    // The same zoom again is no change and must not be announced a second time.
    m_canvas->setPageSizeScale(2.0f);
    EXPECT_EQ(zoomed.count(), 1);
    // The canvas itself takes its new size at once, unlike its elements.
    EXPECT_EQ(m_canvas->size(), QSize(1590, 2246));
    EXPECT_EQ(text->geometry(), QRect(197, 197, 206, 206)) << "elements keep their place until the relayout";
    m_canvas->refreshPageContents();
    EXPECT_EQ(refreshed.count(), 0) << "the relayout is queued";
    EXPECT_TRUE(refreshed.wait(30000));
    // Position and size double to 400, but the frame keeps its 3 pixels at any zoom, which gives
    // 397 and 406 rather than twice the old numbers.
    EXPECT_EQ(text->geometry(), QRect(397, 397, 406, 406));
}

TEST_F(ReportCanvasLayoutTest, MarginMarksShowOnScreenOnlyAndPrintsHideEmptyFields)
{
    makeCanvas();
    addElement(ReportElementType::Image, QRectF(150, 150, 150, 150));
    m_document->setPageHeader(new ReportElementTextSegment);
    m_document->getPageHeader()->setText(QStringLiteral("Plant A"));
    reloadCanvas();
    // Selected on purpose, so that there is a frame for the print to leave out.
    m_canvas->onElementSelected(m_canvas->getElementWidgets().value(0));

    const QImage screen = m_canvas->grab().toImage();
    const QColor grey(Qt::lightGray);
    // Left of and above the margin box's top-left corner (120, 96), 24 pixels long.
    EXPECT_EQ(screen.pixelColor(100, 96), grey);
    // The last pixel of the mark: 120 - 24 = 96, so column 95 is already free. The mark above the
    // corner likewise starts at 96 - 24 = 72.
    EXPECT_EQ(screen.pixelColor(96, 96), grey);
    EXPECT_EQ(screen.pixelColor(120, 72), grey);
    EXPECT_NE(screen.pixelColor(95, 96), grey) << "the mark is 24 pixels long";
    // Right of the bottom-right corner, which lies at (673, 1026).
    EXPECT_EQ(screen.pixelColor(690, 1026), grey);

    const QImage print = m_canvas->renderPageImage();
    EXPECT_NE(print.pixelColor(100, 96), grey);
    EXPECT_NE(print.pixelColor(690, 1026), grey);
    EXPECT_EQ(m_canvas->getCurrentElementWidget(), nullptr) << "printed without selection";
    // The selection frame (blue) and the placeholder picture are gone from the print.
    const QColor frame = ReportElementBaseWidget::selectionColour();
    // Column 198 lies in the frame, which covers 197 to 199, just left of the picture area that
    // begins at 200.
    EXPECT_NE(print.pixelColor(198, 300), frame);
    const QLabel* placeholder = m_canvas->getElementWidgets().value(0)->findChild<QLabel*>("page_placeholder_image");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->pixmap(Qt::ReturnByValue).isNull()) << "an element without picture prints empty";
    // Printing may hide fields for its picture, but it has to leave the canvas as it was, the
    // empty footer included.
    EXPECT_FALSE(m_canvas->getHeaderField()->isHidden()) << "fields come back after the print";
    EXPECT_FALSE(m_canvas->getFooterField()->isHidden());
}

TEST_F(ReportCanvasLayoutTest, PixelsToPointsAndBackAreExactAtEveryZoom)
{
    const float zooms[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    for (float zoom : zooms) {
        const double d = ReportPixelScale::factor(zoom);
        // Failures are counted and reported once per zoom, instead of up to 2000 messages.
        int failures = 0;
        for (int pixels = 0; pixels < 2000; ++pixels) {
            // Position, width and height grow at different rates, so many combinations are met:
            // 100 gives a rectangle at (100, 50) of 101 by 76. The smallest is one pixel square.
            const QRect rect(pixels, pixels / 2, pixels + 1, 3 * pixels / 4 + 1);
            // Points are doubles, and a product may land just below a whole pixel, where plain
            // cutting would lose one. The way back has to return the very same rectangle, or
            // elements would creep with repeated conversions.
            if (ReportPixelScale::toPixels(ReportPixelScale::toPoints(rect, d), d) != rect)
                ++failures;
        }
        EXPECT_EQ(failures, 0) << "zoom " << zoom;
    }
    // The fixed layout values stay truncations of the plain products.
    EXPECT_EQ(ReportPixelScale::toPixels(90.0, ReportPixelScale::factor(1.0f)), 120);
    // 133.33 is cut to 133, not rounded up to the next pixel.
    EXPECT_EQ(ReportPixelScale::toPixels(100.0, ReportPixelScale::factor(1.0f)), 133);
}

} // namespace
