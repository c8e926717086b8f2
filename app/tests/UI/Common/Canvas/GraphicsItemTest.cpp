/*
 * Checks what a single canvas object shows and how it reacts to the mouse: label text and place,
 * rectangle information, alarm blinking, moving and resizing. Each test pastes objects through the
 * view, sets temperatures, limits or display options, and reads the outcome back from the
 * GraphicsItem or from recorded signals. Unit, coordinate display and edition are process-wide
 * settings, so the fixture puts them back after each test. Expected label boxes are computed from
 * font metrics, which keeps them independent of the installed font.
 */
#include "CanvasTestSupport.h"

#include "UI/Common/Canvas/GraphicsItem.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"

#include <QFontMetrics>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>

using canvastest::CanvasHarness;

namespace {

class GraphicsItemTest : public testing::Test {
protected:
    GraphicsItemTest() { canvastest::loadDefaultSettings(); }
    // The hub and ConfigInfo outlive the test, so a unit or edition left behind would change the
    // labels the next test expects. This body runs before m_canvas is destroyed, so the canvas is
    // still there while the signals go out.
    ~GraphicsItemTest() override
    {
        GlobalAttribute* hub = GlobalAttribute::instance();
        emit hub->sglUpdateTempUnit(0);
        emit hub->sglUpdateAnalyzeObjPosShow(0);
        ConfigInfo::setVersionTypeForTesting(0);
    }

    GraphicsItem* item(qint64 id) { return m_canvas.scene()->findItem(id); }
    static QFont labelFont() { return QFont(QStringLiteral("Source Han Sans CN"), 12); }
    // The expected size of a label: the text's advance plus 12 px and the line height plus 5 px.
    // The font must be the one the canvas draws with, or every box comparison is off.
    static QSizeF boxSize(const QString& text)
    {
        const QFontMetrics metrics(labelFont());
        return QSizeF(metrics.horizontalAdvance(text) + 12, metrics.height() + 5);
    }

    // Wide enough for every label in the untranslated test language.
    CanvasHarness m_canvas{QSize(1000, 600)};
    const QString m_celsius = translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
};

TEST_F(GraphicsItemTest, LabelTypesChooseTheText)
{
    GraphicsView& view = m_canvas.view();
    const qint64 id = view.pasteGraphicsItem(4, "R1", {{40, 40}, {100, 90}});
    // The label limits lie a little outside the given range: 150 becomes 153.0 and -20 becomes
    // -22.0, as the clipped texts further down show.
    view.setMeasureRange(150, -20);
    EXPECT_FALSE(item(id)->getLabelInfo().shown) << "no temperatures yet";
    view.setGraphicsItemTemperature(id, 36.6f, {50, 50}, 20.0f, {60, 60}, 25.5f);
    const QString max = "36.6" + m_celsius, min = "20.0" + m_celsius, avg = "25.5" + m_celsius;
    const QStringList expected = {
        "R1:Tmax" + max, "R1:Tmin" + min, "R1:Tavg" + avg, "Tmax" + max, "Tmin" + min, "Tavg" + avg, "R1"};
    // The index in the list is the label type: 0 to 2 give the name with maximum, minimum or
    // average, 3 to 5 the same values without the name, and 6 the name alone.
    for (int type = 0; type < expected.size(); ++type) {
        view.setTemperScaleType(type);
        const GraphicsLabelInfo label = item(id)->getLabelInfo();
        EXPECT_TRUE(label.shown);
        EXPECT_EQ(label.labelType, type);
        EXPECT_EQ(label.text, expected.at(type)) << type;
    }
    view.setTemperScaleType(7);
    // Type 6 was the last one set, so the text left over is the bare name. Reading it twice shows
    // that getLabelInfo() does not append to what it kept.
    EXPECT_EQ(item(id)->getLabelInfo().text, QStringLiteral("R1")) << "type 7 keeps the old text";
    EXPECT_EQ(item(id)->getLabelInfo().text, QStringLiteral("R1")) << "and does not grow";

    view.setTemperScaleType(0);
    // 200 lies above 153.0 and -30 below -22.0, so the label shows the passed limit with a sign in
    // place of the value.
    view.setGraphicsItemTemperature(id, 200.0f, {50, 50}, -30.0f, {60, 60}, 25.5f);
    EXPECT_EQ(item(id)->getLabelInfo().text, "R1:Tmax>153.0" + m_celsius);
    view.setTemperScaleType(1);
    EXPECT_EQ(item(id)->getLabelInfo().text, "R1:Tmin<-22.0" + m_celsius);
    ConfigInfo::setVersionTypeForTesting(17);
    EXPECT_EQ(item(id)->getLabelInfo().text, "R1:Tmin-30.0" + m_celsius) << "edition 17 shows the value";
}

TEST_F(GraphicsItemTest, APointCanShowItsCoordinates)
{
    GraphicsView& view = m_canvas.view();
    const qint64 id = view.pasteGraphicsItem(1, "P1", {{120, 80}});
    view.setGraphicsItemTemperature(id, 36.6f, {120, 80}, 36.6f, {120, 80}, 36.6f);
    emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(2);
    const GraphicsLabelInfo label = item(id)->getLabelInfo();
    EXPECT_EQ(label.text, "P1:Tmax36.6" + m_celsius + "(120,80)");
    // Label position 1 (top) above the 16 x 16 box around the point, kept inside the picture.
    const QSizeF size = boxSize(label.text);
    // The point at (120,80) has a box from 112 to 128 and from 72 to 88, so the label's lower edge
    // is at 72. The text is centred on x = 120, and a label wider than 240 px would start left of
    // the picture, hence the limit at 0.
    EXPECT_EQ(label.box,
              QRectF(std::max(0.0, 120 - size.width() / 2), 72 - size.height(), size.width(), size.height()));
    emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(1);
    EXPECT_EQ(item(id)->getLabelInfo().text, "P1:Tmax36.6" + m_celsius) << "1 shows rectangles only";
}

// A difference converts without the offset of the scale: 40 - 30 is 10.0 in Celsius and in Kelvin,
// and 10 * 1.8 = 18.0 in Fahrenheit. Converting it like a temperature would give 50.0.
TEST_F(GraphicsItemTest, ADifferenceLineShowsItsDifferenceInEveryUnit)
{
    GraphicsView& view = m_canvas.view();
    const qint64 id = view.pasteGraphicsItem(3, "D1", {{40, 40}, {100, 90}});
    view.setGraphicsItemTemperature(id, 40.0f, {40, 40}, 30.0f, {100, 90}, 35.0f);
    const struct {
        int unit;
        QString expected;
    } cases[] = {{0, "10.0" + m_celsius},
                 {2, "18.0" + translateKey("PUBLIC_TEMP_UNIT_FAHRENHEIT")},
                 {1, "10.0" + translateKey("PUBLIC_TEMP_UNIT_KELVIN")}};
    for (const auto& c : cases) {
        emit GlobalAttribute::instance()->sglUpdateTempUnit(c.unit);
        // Types 0 to 5 are those with a value, and each must end in the same difference, whichever
        // of maximum, minimum or average it names. Only the ending is compared, as the text before
        // it depends on the type.
        for (int type = 0; type <= 5; ++type) {
            view.setTemperScaleType(type);
            EXPECT_TRUE(item(id)->getLabelInfo().text.endsWith(c.expected)) << c.unit << " " << type;
        }
    }
}

TEST_F(GraphicsItemTest, LabelBoxesStayInsideThePicture)
{
    GraphicsView& view = m_canvas.view();
    const qint64 top = view.pasteGraphicsItem(4, "R1", {{400, 4}, {460, 50}});
    const qint64 right = view.pasteGraphicsItem(4, "R2", {{940, 100}, {996, 140}});
    // A label is not shown before its object has temperatures; the values themselves do not matter
    // here.
    for (const qint64 id : {top, right})
        view.setGraphicsItemTemperature(id, 30.0f, {}, 20.0f, {}, 25.0f);
    view.setGraphicsItemLabelPos(right, 4);
    const GraphicsLabelInfo topLabel = item(top)->getLabelInfo();
    const QSizeF size = boxSize(topLabel.text);
    // The rectangle starts at y = 4, too close to the edge for a label above it, so the box is
    // pushed down to y = 0 and stays centred on x = 430.
    EXPECT_EQ(topLabel.box, QRectF(430 - size.width() / 2, 0, size.width(), size.height())) << "moved down to the edge";
    const GraphicsLabelInfo rightLabel = item(right)->getLabelInfo();
    EXPECT_DOUBLE_EQ(rightLabel.box.right(), 1000.0) << "moved left to the edge";
    EXPECT_DOUBLE_EQ(rightLabel.box.center().y(), 120.0);
}

TEST_F(GraphicsItemTest, RectangleInformationSitsInsideAndBesideTheBox)
{
    GraphicsView& view = m_canvas.view();
    const qint64 id = view.pasteGraphicsItem(4, "R1", {{40, 30}, {100, 70}});
    const GraphicsRectInfo info = item(id)->getRectInfo();
    EXPECT_TRUE(info.geometryReady);
    EXPECT_EQ(info.cornerText, QStringLiteral("(40,30)"));
    // The columns and rows measured: 40 to 100 and 30 to 70, both ends included.
    EXPECT_EQ(info.widthText, QStringLiteral("61"));
    EXPECT_EQ(info.heightText, QStringLiteral("41"));
    // Each text keeps 4 px from the outline: the corner text starts at (40 + 4, 30 + 4), the width
    // sits below the bottom edge at 70 + 4 and the height right of the right edge at 100 + 4.
    // Width and height are centred on their edges, at x = 70 and y = 50.
    EXPECT_EQ(info.cornerBox, QRectF(QPointF(44, 34), boxSize("(40,30)")));
    const QSizeF width = boxSize("61");
    EXPECT_EQ(info.widthBox, QRectF(70 - width.width() / 2, 74, width.width(), width.height()));
    const QSizeF height = boxSize("41");
    EXPECT_EQ(info.heightBox, QRectF(104, 50 - height.height() / 2, height.width(), height.height()));
    const qint64 threePhase = view.pasteGraphicsItem(8, "A", {{140, 30}, {200, 70}});
    EXPECT_TRUE(item(threePhase)->getRectInfo().cornerText.isEmpty());
}

// Alarm type 1 watches the maximum against the upper limit, 2 the minimum against the lower one,
// and 3 both. Reaching a limit exactly already counts as passing it.
TEST_F(GraphicsItemTest, AlarmsBlinkWhileALimitIsPassed)
{
    GraphicsView& view = m_canvas.view();
    const qint64 id = view.pasteGraphicsItem(4, "R1", {{40, 40}, {100, 90}});
    GraphicsItem* object = item(id);
    const QColor normal = object->outlineColour();
    view.setGraphicsItemAlarm(id, 3, 100.0f, 20.0f);
    EXPECT_FALSE(object->alarmTimer().isActive()) << "no value, no alarm";
    view.setGraphicsItemTemperature(id, 50.0f, {}, 20.0f, {}, 30.0f);
    ASSERT_TRUE(object->alarmTimer().isActive()) << "the minimum equals the low limit";
    EXPECT_EQ(object->alarmTimer().interval(), 500);

    QList<QColor> colours;
    // Records the outline colour at every tick, so two neighbouring entries must differ and one of
    // the two alternating colours must be red.
    QObject::connect(&object->alarmTimer(), &QTimer::timeout, [&] { colours << object->outlineColour(); });
    QSignalSpy ticks(&object->alarmTimer(), &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(30000));
    // The first wait may already have seen two ticks; a second wait is needed only when it has
    // not. The long timeout costs nothing on a normal run, as wait() returns at the first signal.
    ASSERT_TRUE(ticks.count() >= 2 || ticks.wait(30000));
    ASSERT_GE(colours.size(), 2);
    EXPECT_NE(colours.at(0), colours.at(1)) << "every tick flips the colour";
    EXPECT_TRUE(colours.contains(QColor(255, 0, 0)));

    view.setGraphicsItemAlarm(id, 0, 100.0f, 20.0f);
    EXPECT_FALSE(object->alarmTimer().isActive());
    EXPECT_EQ(object->outlineColour(), normal);
    const struct {
        int type;
        float max, min;
        bool blinks;
    } cases[] = {{1, 100, 50, true},    {1, 99.9f, 50, false}, {2, 99, 20, true},
                 {2, 99, 20.1f, false}, {3, 100, 50, true},    {3, 50, 50, false}};
    // One object goes through all rows, so a row that must not blink also has to stop the alarm of
    // the row before: a maximum of 100 starts it, and 99.9 ends it.
    for (const auto& c : cases) {
        view.setGraphicsItemAlarm(id, c.type, 100.0f, 20.0f);
        view.setGraphicsItemTemperature(id, c.max, {}, c.min, {}, 30.0f);
        EXPECT_EQ(object->alarmTimer().isActive(), c.blinks) << c.type << " " << c.max << " " << c.min;
    }
}

TEST_F(GraphicsItemTest, APressOnAnUnselectedObjectOnlySelectsIt)
{
    GraphicsView& view = m_canvas.view();
    const qint64 id = view.pasteGraphicsItem(4, "R1", {{40, 40}, {100, 90}});
    // A pasted object is selected at once, so it has to be unselected for the press to find it
    // unselected.
    view.unselectAllItems();
    view.setGraphicsTool(1);
    QSignalSpy selected(&view, &GraphicsView::sglGraphicsItemSelected);
    QSignalSpy moved(m_canvas.scene(), &GraphicsScene::sglGraphicsItemMoved);
    m_canvas.hoverAndDrag({{70, 60}, {90, 60}, {110, 60}});
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toLongLong(), id);
    EXPECT_EQ(view.getGraphicsItemPoints(id), (QList<QPoint>{{40, 40}, {100, 90}})) << "not moved";
    EXPECT_EQ(moved.count(), 0);
}

TEST_F(GraphicsItemTest, MovesStopAtTheSceneAndReportTheAcceptedDelta)
{
    GraphicsView& view = m_canvas.view();
    const qint64 id = view.pasteGraphicsItem(4, "R1", {{40, 40}, {100, 90}});
    view.setGraphicsTool(1);
    QSignalSpy moved(m_canvas.scene(), &GraphicsScene::sglGraphicsItemMoved);
    // Bounding box 36..104 x 36..94: 36 px to spare on the left.
    m_canvas.hoverAndDrag({{70, 60}, {50, 60}, {30, 65}, {10, 70}});
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toLongLong(), id);
    EXPECT_EQ(moved.at(0).at(1).toPointF(), QPointF(-20, 0)) << "the steps off the scene were refused";
    EXPECT_EQ(view.getGraphicsItemPoints(id), (QList<QPoint>{{20, 40}, {80, 90}}));
    EXPECT_EQ(m_canvas.scene()->findItem(id)->hitMode(), HitModeNone) << "released";
}

TEST_F(GraphicsItemTest, AHandleResizesDownToTheMinimumAndBack)
{
    GraphicsView& view = m_canvas.view();
    const qint64 id = view.pasteGraphicsItem(4, "R1", {{40, 40}, {100, 90}});
    view.setGraphicsTool(1);
    QSignalSpy resized(m_canvas.scene(), &GraphicsScene::sglGraphicsItemResize);
    // The right-centre handle (index 3) at (100, 65), dragged to 8 px width and back to 20.
    m_canvas.hoverAndDrag({{100, 65}, {60, 65}, {49, 65}, {48, 65}, {45, 65}, {60, 65}});
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(2).toInt(), 3);
    EXPECT_EQ(resized.at(0).at(1).toPointF(), QPointF(-40, 0));
    EXPECT_EQ(view.getGraphicsItemPoints(id), (QList<QPoint>{{40, 40}, {60, 90}}));

    resized.clear();
    // The handle is now at x = 60. The step to 45 is refused, then 49 is accepted, which makes 49
    // - 60 = -11.
    m_canvas.hoverAndDrag({{60, 65}, {45, 65}, {49, 65}});
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(1).toPointF(), QPointF(-11, 0)) << "stopped at 9 px wide";
    EXPECT_EQ(view.getGraphicsItemPoints(id), (QList<QPoint>{{40, 40}, {49, 90}}));
}

} // namespace
