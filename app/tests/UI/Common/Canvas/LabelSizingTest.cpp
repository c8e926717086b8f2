// Object labels keep their font's size on the output whatever the zoom: on the screen at every
// zoom of the view, and in a report picture drawn for the frame it is printed in.

#include "CanvasTestSupport.h"

#include "UI/Common/Canvas/GraphicsItem.h"
#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/ObjectLabelLayout.h"

#include "Common/GlobalAttribute.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using canvastest::CanvasHarness;

namespace {

class LabelSizingTest : public testing::Test {
protected:
    LabelSizingTest() { canvastest::loadDefaultSettings(); }
};

// The label background's rows in one column of the shown picture: black at alpha 155 over grey 90.
int darkRowsThrough(const QImage& shown, int column, int row)
{
    auto isBackground = [&](int y) {
        const QColor colour = shown.pixelColor(column, y);
        return qAbs(colour.green() - 35) <= 2 && qAbs(colour.red() - 35) <= 2;
    };
    if (!isBackground(row))
        return 0;
    int top = row;
    int bottom = row;
    while (top > 0 && isBackground(top - 1))
        --top;
    while (bottom + 1 < shown.height() && isBackground(bottom + 1))
        ++bottom;
    return bottom - top + 1;
}

// A point under a rectangle, so the point's label, above it at first, has to move.
struct Objects {
    qint64 point = 0;
    qint64 rectangle = 0;
};

Objects addCloseObjects(GraphicsView& view)
{
    Objects objects;
    objects.point = view.pasteGraphicsItem(1, "P1", {{80, 70}});
    objects.rectangle = view.pasteGraphicsItem(4, "R1", {{50, 30}, {120, 56}});
    view.setGraphicsItemTemperature(objects.point, 107.0f, {80, 70}, 107.0f, {80, 70}, 107.0f);
    view.setGraphicsItemTemperature(objects.rectangle, 40.5f, {100, 40}, 30.0f, {60, 50}, 35.0f);
    return objects;
}


TEST_F(LabelSizingTest, LabelsKeepTheirScreenSizeAtEveryZoomAndStayOffTheirMarker)
{
    for (const float zoom : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(zoom);
        CanvasHarness canvas;
        GraphicsView& view = canvas.view();
        GraphicsScene* scene = canvas.scene();
        // Names only: the labels fit the picture at every zoom.
        view.setTemperScaleType(6);
        const Objects objects = addCloseObjects(view);
        view.scaleView(zoom);
        view.centerOn(80, 55);
        ASSERT_DOUBLE_EQ(scene->viewScale(), zoom);

        const QFont font = scene->labelStyle(1.0).font;
        const QVector<QRectF> boxes = scene->placedLabelBoxes();
        ASSERT_EQ(boxes.size(), 2);
        const QImage shown = view.viewport()->grab().toImage();
        const QList<qint64> ids = {objects.point, objects.rectangle};
        for (int index = 0; index < boxes.size(); ++index) {
            const QString text = scene->findItem(ids.at(index))->getLabelInfo().text;
            const QSizeF expected = ObjectLabelLayout::boxSize(text, font);
            const QRect onScreen = view.mapFromScene(boxes.at(index)).boundingRect();
            EXPECT_NEAR(onScreen.height(), expected.height(), 1.5) << text.toStdString();
            EXPECT_NEAR(onScreen.width(), expected.width(), 1.5) << text.toStdString();
            // Drawn as laid out: the background band is the box's height on the screen.
            EXPECT_NEAR(darkRowsThrough(shown, onScreen.left() + 2, onScreen.center().y()), expected.height(), 1.5)
                << text.toStdString();
        }
        EXPECT_FALSE(boxes.at(0).intersects(boxes.at(1))) << "apart";
        EXPECT_FALSE(boxes.at(0).intersects(ObjectLabelLayout::markerArea({80, 70}))) << "off the point's marker";
        for (const QPointF& extreme : {QPointF(100, 40), QPointF(60, 50)})
            EXPECT_FALSE(boxes.at(1).intersects(ObjectLabelLayout::markerArea(extreme))) << "off the hot and cold spot";
    }
}

TEST_F(LabelSizingTest, TheReadoutKeepsItsScreenSize)
{
    for (const float zoom : {0.5f, 2.0f}) {
        SCOPED_TRACE(zoom);
        CanvasHarness canvas;
        GraphicsView& view = canvas.view();
        GraphicsScene* scene = canvas.scene();
        view.scaleView(zoom);
        view.setMeasureEnabled(true);
        view.setMouseTemperature(33.0f);
        canvas.move({60, 50});
        const QFontMetrics metrics(scene->labelStyle(1.0).font);
        const QRect onScreen = view.mapFromScene(scene->placedReadoutBox({})).boundingRect();
        EXPECT_NEAR(onScreen.height(), metrics.height() + 6, 1.5);
        EXPECT_NEAR(onScreen.width(), metrics.horizontalAdvance(scene->readoutText()) + 12, 1.5);
    }
}

TEST_F(LabelSizingTest, PrintedLabelsAreReadableAndInProportionToTheFrame)
{
    const QFont settingsFont(QStringLiteral("Source Han Sans CN"), 12);
    struct Case {
        QSize picture;
        QSizeF shown;
    } cases[] = {
        {{160, 120}, {290, 218}},   // a small picture enlarged in a wizard frame
        {{320, 240}, {290, 218}},   // about its own size
        {{1280, 1024}, {240, 192}}, // a large picture made small
        {{160, 120}, {120, 90}},    // a frame so small that the smallest text is reached
        {{160, 120}, {}},           // frame unknown: shown at its own size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << " in " << c.shown.width());
        const LabelStyle style = ObjectLabelLayout::printedStyle(settingsFont, c.picture, c.shown);
        const QSizeF shown = c.shown.isValid() ? c.shown : QSizeF(c.picture);
        EXPECT_GE(style.outputScale, 1.0);
        EXPECT_LE(style.outputScale, 4.0);
        // Printed pixels to one drawn pixel.
        const double printedPerDrawn = shown.width() / (c.picture.width() * style.outputScale);
        const double boxPrinted = ObjectLabelLayout::boxSize("P1:Tmax52.2", style.font).height() * printedPerDrawn;
        const double textPrinted = style.font.pixelSize() * printedPerDrawn;
        EXPECT_GE(textPrinted, ObjectLabelLayout::kSmallestPrintedTextPixels - 0.5) << "readable";
        if (textPrinted > ObjectLabelLayout::kSmallestPrintedTextPixels + 0.5) {
            EXPECT_LE(boxPrinted, ObjectLabelLayout::kPrintedLabelShare * shown.height() + 1) << "in proportion";
        }
        EXPECT_LE(textPrinted, 16.5) << "never above the settings' size";
    }
}

TEST_F(LabelSizingTest, APrintedPictureKeepsItsLabelsApartAndOffTheMarkers)
{
    // A small picture in a wizard frame, its objects crowded, as a report draws it.
    CanvasHarness canvas(QSize(160, 120));
    GraphicsView& view = canvas.view();
    GraphicsScene* scene = canvas.scene();
    const qint64 point = view.pasteGraphicsItem(1, "P1", {{60, 40}});
    const qint64 rectangle = view.pasteGraphicsItem(4, "R1", {{40, 10}, {100, 30}});
    const qint64 line = view.pasteGraphicsItem(2, "L1", {{30, 45}, {130, 45}});
    view.setShowMaxMinCursor(true);
    view.setMaxMinTempPos({62, 42}, {120, 100});
    for (const qint64 id : {point, rectangle, line})
        view.setGraphicsItemTemperature(id, 52.2f, {60, 40}, 20.0f, {35, 45}, 30.0f);
    const QSizeF shown(290, 218);
    const LabelStyle style = ObjectLabelLayout::printedStyle(scene->labelStyle(1.0).font, QSize(160, 120), shown);
    const QVector<QRectF> boxes = scene->placedLabelBoxes(style);
    ASSERT_EQ(boxes.size(), 3);
    for (int i = 0; i < boxes.size(); ++i) {
        EXPECT_LE(boxes.at(i).height() / 120.0, ObjectLabelLayout::kPrintedLabelShare + 0.01) << i;
        EXPECT_TRUE(scene->sceneRect().contains(boxes.at(i))) << i;
        EXPECT_FALSE(boxes.at(i).intersects(ObjectLabelLayout::markerArea({60, 40}))) << i << " covers the point";
        EXPECT_FALSE(boxes.at(i).intersects(ObjectLabelLayout::markerArea({62, 42}))) << i << " covers the hot spot";
        for (int j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes.at(i).intersects(boxes.at(j))) << i << " and " << j;
    }
    // Drawn enlarged for print, the labels where they were placed.
    const QImage printed = view.getPrintedImageWithItems(shown);
    EXPECT_EQ(printed.size(), QSize(qRound(160 * style.outputScale), qRound(120 * style.outputScale)));
}

} // namespace
