/*
 * Checks the scene and its view as a whole: what each drawing tool builds, how objects are named,
 * limited, clamped and selected, which signals follow a change, the pointer read-out, the stored
 * records and the picture itself. Mouse input goes through a CanvasHarness and operations through
 * the GraphicsView; results are read from the object list, the records and the signals. Tests that
 * draw choose the tool first with setGraphicsTool(), and the tools 10 and 11 act at once instead,
 * removing the selected objects or all of them.
 */
#include "CanvasTestSupport.h"

#include "UI/Common/Canvas/GraphicsItem.h"

#include "Common/GlobalAttribute.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/TranslateKey.h"
#include "Common/UnitFormat.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using canvastest::CanvasHarness;

namespace {

class GraphicsSceneTest : public testing::Test {
protected:
    GraphicsSceneTest() { canvastest::loadDefaultSettings(); }

    // The names in the order of the scene's object list. New objects come last, which lets tests
    // take last() for the one just drawn.
    static QStringList names(GraphicsView& view)
    {
        QStringList list;
        for (GraphicsItem* object : view.graphicsScene()->graphicsItems())
            list << object->getName();
        return list;
    }
};

TEST_F(GraphicsSceneTest, ToolsBuildObjectsByTheirOwnRules)
{
    using Input = std::function<void(CanvasHarness&)>;
    const QString phaseA = translateKey("GRAPHICS_TOOL_THREE_PHASE_A");
    // Each row draws with one tool on an empty canvas and lists the names that must exist
    // afterwards; an empty list means the input was refused or is still unfinished.
    const struct {
        const char* what;
        int tool;
        Input input;
        QStringList built;
    } cases[] = {
        {"a point click",
         2,
         [](CanvasHarness& c) {
             c.click({50, 50});
         },
         {"P1"}},
        {"a point in the 4 px border",
         2,
         [](CanvasHarness& c) {
             // x = 3 lies in the border, while the next row's x = 5 is just past it.
             c.click({3, 50});
         },
         {}},
        {"a point just inside it",
         2,
         [](CanvasHarness& c) {
             c.click({5, 50});
         },
         {"P1"}},
        {"a rectangle click",
         5,
         [](CanvasHarness& c) {
             c.click({50, 50});
         },
         {}},
        {"a rectangle dragged 8 px",
         5,
         [](CanvasHarness& c) {
             // The size limit applies to each axis and not to the distance: 8 px in both
             // directions is about 11 px along the diagonal and still too small, while 9 px in x
             // alone is enough in the next row.
             c.drag({{50, 50}, {58, 58}});
         },
         {}},
        {"a rectangle dragged 9 px in x",
         5,
         [](CanvasHarness& c) {
             c.drag({{50, 50}, {59, 50}});
         },
         {"R1"}},
        {"an ellipse",
         6,
         [](CanvasHarness& c) {
             c.drag({{50, 50}, {90, 80}});
         },
         {"C1"}},
        {"a difference line",
         4,
         [](CanvasHarness& c) {
             // No width at all, but 40 px of height: one axis over the limit is enough.
             c.drag({{50, 50}, {50, 90}});
         },
         {"D1"}},
        {"a three-phase box",
         9,
         [](CanvasHarness& c) {
             c.drag({{50, 50}, {90, 80}});
         },
         {phaseA}},
        {"a dragged shape ends on the left button only",
         5,
         [](CanvasHarness& c) {
             c.press({50, 50});
             c.move({90, 90}, Qt::LeftButton);
             // The right button's release neither finishes nor builds the rectangle, although the
             // dragged size of 40 px would do.
             c.release({90, 90}, Qt::RightButton);
         },
         {}},
        {"two line clicks 8 px apart",
         3,
         [](CanvasHarness& c) {
             c.click({50, 50});
             c.click({58, 58});
             // The right button ends a clicked line. With only two vertices the same 8 px limit
             // holds as for a dragged shape, so nothing is left.
             c.click({58, 58}, Qt::RightButton);
         },
         {}},
        {"two line clicks 9 px apart",
         3,
         [](CanvasHarness& c) {
             c.click({50, 50});
             c.click({59, 50});
             c.click({59, 50}, Qt::RightButton);
         },
         {"L1"}},
        {"three close line clicks",
         3,
         [](CanvasHarness& c) {
             // The three vertices span only 2 px by 1 px. The minimum distance concerns lines of
             // two vertices, so this one is built.
             c.click({50, 50});
             c.click({51, 51});
             c.click({52, 50});
             c.click({52, 50}, Qt::RightButton);
         },
         {"L1"}},
        {"a line dragged from press to release",
         3,
         [](CanvasHarness& c) {
             // A drag that starts the line also finishes it on release, with no right click.
             c.drag({{50, 50}, {90, 70}, {120, 80}});
         },
         {"L1"}},
        {"a line dragged 8 px is a click",
         3,
         [](CanvasHarness& c) {
             // Too short for a drag, so it counts as the first click of a line that still waits
             // for more.
             c.drag({{50, 50}, {58, 58}});
         },
         {}},
        {"a drag after the first click goes on clicking",
         3,
         [](CanvasHarness& c) {
             c.click({50, 50});
             // A vertex is already set, so the release does not finish the line; it would still
             // need the right button.
             c.drag({{90, 50}, {120, 90}});
         },
         {}},
        {"a dragged polygon waits for its clicks",
         7,
         [](CanvasHarness& c) {
             // Unlike a line, a polygon is not finished by a drag, however long.
             c.drag({{50, 50}, {120, 80}});
         },
         {}},
        {"a line waits for the right button",
         3,
         [](CanvasHarness& c) {
             c.click({50, 50});
             c.click({90, 50});
             c.click({90, 90});
         },
         {}},
        {"two polygon clicks",
         7,
         [](CanvasHarness& c) {
             c.click({50, 50});
             c.click({90, 50});
             // A polygon needs three vertices, so ending it after two leaves nothing.
             c.click({90, 50}, Qt::RightButton);
         },
         {}},
        {"three polygon clicks",
         7,
         [](CanvasHarness& c) {
             c.click({50, 50});
             c.click({90, 50});
             c.click({70, 90});
             c.click({70, 90}, Qt::RightButton);
         },
         {"S1"}},
        {"the select tool builds nothing",
         1,
         [](CanvasHarness& c) {
             c.drag({{50, 50}, {90, 90}});
         },
         {}},
    };
    for (const auto& c : cases) {
        // A new canvas for each row keeps a half-drawn line out of the next one and lets every
        // kind's numbering start at 1.
        CanvasHarness canvas;
        canvas.view().setGraphicsTool(c.tool);
        QSignalSpy created(&canvas.view(), &GraphicsView::sglGraphicsItemCreated);
        c.input(canvas);
        EXPECT_EQ(names(canvas.view()), c.built) << c.what;
        // One creation signal for each object built and none for refused or unfinished input.
        EXPECT_EQ(created.count(), c.built.size()) << c.what;
    }
}

TEST_F(GraphicsSceneTest, DrawnObjectsAreSelectedAloneAndAnnouncedWithTheirPoints)
{
    CanvasHarness canvas;
    canvas.view().setGraphicsTool(3);
    QSignalSpy created(&canvas.view(), &GraphicsView::sglGraphicsItemCreated);
    QSignalSpy updated(&canvas.view(), &GraphicsView::sglUpdateGraphicsItem);
    canvas.click({50, 50});
    canvas.click({90, 60});
    canvas.click({120, 40});
    // Ends the line without adding a vertex, so the signal below carries the three left clicks
    // only.
    canvas.click({120, 40}, Qt::RightButton);
    ASSERT_EQ(created.count(), 1);
    EXPECT_EQ(created.at(0).at(1).toInt(), GraphicsKindLine);
    EXPECT_EQ(created.at(0).at(2).toString(), QStringLiteral("L1"));
    // The signal's arguments are the id, the kind, the name and the points, in that order.
    EXPECT_EQ(created.at(0).at(3).value<QList<QPoint>>(), (QList<QPoint>{{50, 50}, {90, 60}, {120, 40}}));
    EXPECT_EQ(canvas.view().getSelectedItemCount(), 1);
    EXPECT_EQ(canvas.view().getSelectedItemId(), created.at(0).at(0).toLongLong());
    EXPECT_EQ(updated.count(), 0) << "not at creation";

    canvas.view().unselectAllItems();
    canvas.view().setGraphicsTool(1);
    // The plain move gives the line its hover before the click. (90, 60) is one of its vertices,
    // so the click surely hits it.
    canvas.move({90, 60});
    canvas.click({90, 60});
    EXPECT_EQ(updated.count(), 1) << "at the next selection of exactly one object";
    // Selecting the same object a second time must not send sglUpdateGraphicsItem again.
    canvas.view().unselectAllItems();
    canvas.click({90, 60});
    EXPECT_EQ(updated.count(), 1) << "once";

    // A line dragged in one go has the press and the release as its vertices.
    canvas.view().setGraphicsTool(3);
    canvas.drag({{40, 150}, {100, 170}, {160, 190}});
    ASSERT_EQ(created.count(), 2);
    // The position passed on the way, (100, 170), does not become a vertex.
    EXPECT_EQ(created.at(1).at(3).value<QList<QPoint>>(), (QList<QPoint>{{40, 150}, {160, 190}}));
}

// A scene holds 15 objects in video mode and 30 otherwise. At the limit every way of adding one is
// refused, and each refusal sends sglGraphicsItemFull once.
TEST_F(GraphicsSceneTest, ThePressAtTheLimitIsRefusedOncePerPress)
{
    for (const bool videoMode : {false, true}) {
        CanvasHarness canvas;
        canvas.view().clearScene();
        canvas.view().setVideoMode(videoMode);
        canvas.view().setImage(canvastest::filledPicture({320, 240}));
        // The limit must be reached exactly before the spy is set up, so that the signals counted
        // are those of refused additions alone.
        const int limit = videoMode ? 15 : 30;
        for (int index = 0; index < limit; ++index)
            ASSERT_NE(canvas.view().pasteGraphicsItem(1, QStringLiteral("P%1").arg(index + 1), {{10 + index, 20}}), 0);
        QSignalSpy full(&canvas.view(), &GraphicsView::sglGraphicsItemFull);
        canvas.view().setGraphicsTool(2);
        canvas.click({100, 100});
        // Press and release together give one signal, so the release does not report the limit
        // again.
        EXPECT_EQ(full.count(), 1) << videoMode;
        canvas.click({100, 100}, Qt::RightButton);
        EXPECT_EQ(full.count(), 2) << "every drawing press";
        EXPECT_EQ(canvas.view().getGraphicsItemCount(), limit);
        EXPECT_EQ(canvas.view().pasteGraphicsItem(1, "P", {{50, 50}}), 0);
        EXPECT_EQ(canvas.view().addContourItem(7, "O", {{50, 50}}), 0);
        canvas.view().addGraphicsItemWithId(123456, 1, "P", {{50, 50}});
        // Two presses and three refused calls: 2 + 3 = 5. addGraphicsItemWithId() reports its
        // refusal by the signal, while the two calls before it also return 0.
        EXPECT_EQ(full.count(), 5);
        EXPECT_EQ(canvas.view().getGraphicsItemCount(), limit);
    }
}

TEST_F(GraphicsSceneTest, NamesTakeTheSmallestFreeNumberOfTheirKind)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    view.pasteGraphicsItem(4, "R1", {{10, 10}, {30, 30}});
    view.pasteGraphicsItem(4, "R3", {{40, 10}, {60, 30}});
    // Starts with the rectangle's letter but has no number after it.
    view.pasteGraphicsItem(4, "Roof", {{70, 10}, {90, 30}});
    view.pasteGraphicsItem(1, "P1", {{100, 100}});
    view.pasteGraphicsItem(1, "P2", {{110, 100}});
    view.setGraphicsTool(5);
    canvas.drag({{120, 120}, {160, 160}});
    // R1 and R3 are taken, so the gap at 2 is filled before the numbering goes on to 4.
    EXPECT_EQ(names(view).last(), QStringLiteral("R2")) << "a name without number blocks none";

    view.unselectAllItems();
    view.setGraphicsTool(1);
    canvas.move({100, 100});
    canvas.click({100, 100});
    // Tool 10 removes the selected P1 at once. P2 stays, and the next point takes the freed number
    // 1 instead of 3.
    view.setGraphicsTool(10);
    view.setGraphicsTool(2);
    canvas.click({200, 200});
    EXPECT_EQ(names(view).last(), QStringLiteral("P1"));
    view.setGraphicsTool(6);
    canvas.drag({{200, 50}, {240, 80}});
    EXPECT_EQ(names(view).last(), QStringLiteral("C1")) << "kinds number independently";
}

// Three-phase boxes are not numbered: they take the names A, B and C in turn, whatever is already
// in the scene.
TEST_F(GraphicsSceneTest, ThreePhaseNamesCycleAcrossScenes)
{
    CanvasHarness canvas;
    const QString a = translateKey("GRAPHICS_TOOL_THREE_PHASE_A");
    const QString b = translateKey("GRAPHICS_TOOL_THREE_PHASE_B");
    const QString c = translateKey("GRAPHICS_TOOL_THREE_PHASE_C");
    canvas.view().setGraphicsTool(9);
    canvas.drag({{20, 20}, {60, 60}});
    canvas.drag({{80, 20}, {120, 60}});
    EXPECT_EQ(names(canvas.view()), (QStringList{a, b}));
    // Four boxes in all get A, B, C, A. Clearing empties the scene but does not restart the cycle,
    // so the third box is C even though no other box is left.
    canvas.view().clearScene();
    canvas.view().setImage(canvastest::filledPicture({320, 240}));
    canvas.view().setGraphicsTool(9);
    canvas.drag({{20, 20}, {60, 60}});
    canvas.drag({{80, 20}, {120, 60}});
    EXPECT_EQ(names(canvas.view()), (QStringList{c, a})) << "the cycle goes on in the next scene";
    QVector<Analyser_T> records;
    canvas.view().getAnalysers(records);
    // The record's type differs from the canvas kind: a three-phase box, kind 8, is stored as 2.
    EXPECT_EQ(records.first().analyserType, 2) << "stored as a rectangle";
}

TEST_F(GraphicsSceneTest, TheStrokeHandsOverItsRectangleOnly)
{
    CanvasHarness canvas;
    canvas.view().setGraphicsTool(8);
    QSignalSpy stroke(&canvas.view(), &GraphicsView::sglGraphicsSceneStroke);
    // Drawn from the lower right to the upper left, so the rectangle has to be normalised: left
    // 40, top 20, width 100 - 40 = 60 and height 80 - 20 = 60.
    canvas.drag({{100, 80}, {70, 50}, {40, 20}});
    ASSERT_EQ(stroke.count(), 1);
    EXPECT_EQ(stroke.at(0).at(0).toRect(), QRect(40, 20, 60, 60));
    // The tool itself adds no object. Whoever receives the rectangle adds the outline with
    // addContourItem(), as the next lines do.
    EXPECT_EQ(canvas.view().getGraphicsItemCount(), 0);
    const qint64 id = canvas.view().addContourItem(7, "O1", {{40, 20}, {100, 20}, {70, 80}});
    EXPECT_NE(id, 0);
    EXPECT_EQ(canvas.view().getSelectedItemId(), id);
}

TEST_F(GraphicsSceneTest, ObjectsAddedByOperationAreClampedAndSelectedByTheirRule)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    QSignalSpy toolSelect(&view, &GraphicsView::sglGraphicsToolSelect);
    QSignalSpy created(&view, &GraphicsView::sglGraphicsItemCreated);
    QSignalSpy areas(&view, &GraphicsView::sglGraphicsItemAreaParam);
    const qint64 pasted = view.pasteGraphicsItem(4, "R7", {{-50, -50}, {500, 500}});
    // The points are held 4 px inside the 320 x 240 picture: -50 becomes 4, and 500 becomes 316 in
    // x and 236 in y.
    EXPECT_EQ(view.getGraphicsItemPoints(pasted), (QList<QPoint>{{4, 4}, {316, 236}}));
    EXPECT_EQ(toolSelect.count(), 1);
    EXPECT_EQ(view.getSelectedItemId(), pasted);

    view.addGraphicsItemWithId(777, 5, "C9", {{10, 300}, {40, 20}});
    // The corners are also put in order: y runs from 300 to 20, which becomes 20 to 236 after
    // sorting and clamping.
    EXPECT_EQ(view.getGraphicsItemPoints(777), (QList<QPoint>{{10, 20}, {40, 236}}));
    EXPECT_EQ(view.getSelectedItemId(), pasted) << "with an id: left unselected";

    const qint64 contour = view.addContourItem(7, "O1", {{50, 50}, {80, 50}, {60, 80}});
    // The pasted rectangle and the contour. The object with id 777 was never selected, so it does
    // not count.
    EXPECT_EQ(view.getSelectedItemCount(), 2) << "the select tool keeps the others selected";
    view.setGraphicsTool(5);
    view.addContourItem(7, "O2", {{150, 50}, {180, 50}, {160, 80}});
    EXPECT_EQ(view.getSelectedItemCount(), 1) << "a drawing tool unselects them";
    EXPECT_NE(contour, 0);

    // The kind's point count, or nothing of the geometry.
    const qint64 twoPointPoint = view.pasteGraphicsItem(1, "P1", {{10, 10}, {20, 20}});
    const qint64 oneCornerBox = view.pasteGraphicsItem(4, "R1", {{10, 10}});
    const qint64 unknownKind = view.pasteGraphicsItem(12, "X", {{10, 10}});
    EXPECT_TRUE(view.getGraphicsItemPoints(twoPointPoint).isEmpty());
    EXPECT_TRUE(view.getGraphicsItemPoints(oneCornerBox).isEmpty());
    EXPECT_TRUE(view.getGraphicsItemPoints(unknownKind).isEmpty());
    // A pasted line is taken with a single vertex, although drawing one needs at least two.
    EXPECT_EQ(view.getGraphicsItemPoints(view.pasteGraphicsItem(2, "L1", {{10, 10}})), (QList<QPoint>{{10, 10}}));
    EXPECT_EQ(created.count(), 0) << "no creation signal";
    EXPECT_EQ(areas.count(), 0) << "no area parameters";

    QMap<qint64, QString> map;
    // Objects without geometry are counted too: R7, C9, O1, O2, P1, R1, X and L1 make 8.
    EXPECT_EQ(view.getGraphicsItemNames(map), 8);
    EXPECT_EQ(map.value(777), QStringLiteral("C9")) << "the given name";
}

TEST_F(GraphicsSceneTest, AreaParametersDescribeEveryObjectAfterEachChange)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    // All signals are written to one list, because separate spies would count them but not show
    // which came first.
    QStringList order;
    QMap<qint64, QVariant> lastAreas;
    QObject::connect(&view, &GraphicsView::sglGraphicsItemAreaParam, [&](const QMap<qint64, QVariant>& areas) {
        lastAreas = areas;
        order << QStringLiteral("areas %1").arg(areas.size());
    });
    QObject::connect(&view, &GraphicsView::sglGraphicsItemChanged, [&](qlonglong) { order << "changed"; });
    QObject::connect(&view, &GraphicsView::sglGraphicsItemRemoved, [&](qlonglong) { order << "removed"; });
    QObject::connect(&view, &GraphicsView::sglGraphicsItemCleared, [&] { order << "cleared"; });

    view.setGraphicsTool(5);
    canvas.drag({{20, 20}, {60, 60}});
    view.setGraphicsTool(2);
    canvas.click({100, 100});
    // The map describes all objects and not just the new one, so its size grows from 1 to 2.
    EXPECT_EQ(order, (QStringList{"areas 1", "areas 2"}));
    const qint64 rectangleId = view.graphicsScene()->graphicsItems().first()->getId();
    const AnalyseParam rectangle = lastAreas.value(rectangleId).value<AnalyseParam>();
    EXPECT_EQ(rectangle.type, GraphicsKindRectangle);
    EXPECT_TRUE(rectangle.contains({40, 40}));
    EXPECT_FALSE(rectangle.contains({70, 40}));

    order.clear();
    view.setGraphicsTool(1);
    // The point drawn last is selected, so it is unselected and the rectangle selected directly;
    // otherwise the drag would only select the rectangle and not move it.
    view.unselectAllItems();
    view.graphicsScene()->findItem(rectangleId)->setSelected(true);
    canvas.hoverAndDrag({{40, 40}, {60, 40}});
    EXPECT_EQ(order, (QStringList{"areas 2", "changed"})) << "before the relayed change";
    // Moved by 20 px, the rectangle covers x = 40 to 80, so (70, 40), outside before, is now
    // inside. Areas sent first mean a receiver of the change already has the new ones.
    EXPECT_TRUE(lastAreas.value(rectangleId).value<AnalyseParam>().contains({70, 40}));

    order.clear();
    view.setGraphicsTool(10);
    // A removal is announced before the areas, the reverse of a move, and the map then holds the
    // point alone.
    EXPECT_EQ(order, (QStringList{"removed", "areas 1"}));
    EXPECT_FALSE(lastAreas.contains(rectangleId));
    order.clear();
    view.setGraphicsTool(11);
    EXPECT_EQ(order, (QStringList{"cleared", "areas 0"}));
    order.clear();
    // The areas are sent even for an empty scene, so a receiver can rely on them after every
    // clear.
    view.setGraphicsTool(11);
    EXPECT_EQ(order, (QStringList{"areas 0"})) << "nothing to clear: no cleared signal";
}

// The read-out combines the pointer's last reported position with the temperature handed in by
// setMouseTemperature(). It shows nothing until that value has been set.
TEST_F(GraphicsSceneTest, ReadoutClipsToTheRangeAndFlipsAtTheEdges)
{
    CanvasHarness canvas(QSize(1000, 600));
    GraphicsView& view = canvas.view();
    GraphicsScene* scene = canvas.scene();
    const QString celsius = translateKey("PUBLIC_TEMP_UNIT_CELSIUS");
    view.setMeasureEnabled(true);
    view.setMeasureRange(100, 0); // widened to 102 and -2
    QSignalSpy position(&view, &GraphicsView::sglUpdateMousePosition);
    canvas.move({50, 60});
    ASSERT_EQ(position.count(), 1);
    EXPECT_EQ(position.at(0).at(0).toPoint(), QPoint(50, 60));
    canvas.move({50, 60});
    EXPECT_EQ(position.count(), 1) << "the same pixel again";
    canvas.move({2, 60});
    EXPECT_EQ(position.count(), 1) << "the border reports nothing";

    EXPECT_TRUE(scene->readoutText().isEmpty()) << "no temperature yet";
    // 150 and -10 lie outside the widened limits, so the limit is shown with a sign, while 36.6 is
    // shown as it is.
    view.setMouseTemperature(150);
    EXPECT_EQ(scene->readoutText(), ">102.0" + celsius);
    view.setMouseTemperature(-10);
    EXPECT_EQ(scene->readoutText(), "<-2.0" + celsius);
    view.setMouseTemperature(36.6f);
    EXPECT_EQ(scene->readoutText(), "36.6" + celsius);
    // Display mode 3 adds the pointer position. It is still (50,60), since the move into the
    // border was not reported.
    emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(3);
    EXPECT_EQ(scene->readoutText(), "36.6" + celsius + "(50,60)");

    const QFontMetrics metrics(QFont(QStringLiteral("Source Han Sans CN"), 12));
    // The text now includes the coordinates, so the width is measured after switching them on, and
    // again after the next move because the position in it has changed.
    const int w = metrics.horizontalAdvance(scene->readoutText());
    const int h = metrics.height();
    EXPECT_EQ(scene->readoutBox(), QRectF(50 + 16, 60 + 16, w + 12, h + 6));
    canvas.move({990, 590});
    const int w2 = metrics.horizontalAdvance(scene->readoutText());
    // At the usual 16 px offset the box would leave the 1000 x 600 picture on both sides, so its
    // lower right corner is placed on the pointer instead.
    EXPECT_EQ(scene->readoutBox(), QRectF(990 - w2 - 12, 590 - h - 6, w2 + 12, h + 6)) << "flipped left and up";
    EXPECT_TRUE(scene->isReadoutShown());
    canvas.move({1100, 100});
    EXPECT_FALSE(scene->isReadoutShown()) << "leaving the picture hides it";
    // The display mode is shared by the whole process, so it is set back for the tests that
    // follow.
    emit GlobalAttribute::instance()->sglUpdateAnalyzeObjPosShow(0);
}

// Records hold temperatures and limits as whole tenths of a degree, in the order in which the
// objects were added.
TEST_F(GraphicsSceneTest, AnalyserRecordsCarryTenthsAndNoValueAsZero)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    const qint64 measured = view.pasteGraphicsItem(5, "C1", {{10, 10}, {50, 40}});
    const qint64 unmeasured = view.pasteGraphicsItem(1, "P1", {{100, 100}});
    view.setGraphicsItemTemperature(measured, 36.99f, {20, 20}, -5.04f, {30, 30}, 20.05f);
    view.setGraphicsItemAlarm(measured, 3, 80.06f, -10.0f);
    view.setGraphicsItemLabelPos(measured, 4);
    QVector<Analyser_T> records;
    view.getAnalysers(records);
    ASSERT_EQ(records.size(), 2);
    const Analyser_T& ellipse = records.at(0);
    EXPECT_EQ(ellipse.name, QStringLiteral("C1"));
    // Another case where record type and canvas kind differ: an ellipse is kind 5 on the canvas
    // and 3 in the record.
    EXPECT_EQ(ellipse.analyserType, 3);
    EXPECT_EQ(ellipse.labelPosition, 4);
    // Rounded and not cut off: 36.99 is 369.9 tenths and becomes 370. Values whose rounding
    // depends on their float form are compared through temperatureToTenths().
    EXPECT_EQ(ellipse.maxTenths, 370);
    EXPECT_EQ(ellipse.minTenths, temperatureToTenths(-5.04f));
    EXPECT_EQ(ellipse.avgTenths, temperatureToTenths(20.05f));
    EXPECT_EQ(ellipse.alarmType, 3);
    EXPECT_EQ(ellipse.alarmUpperTenths, temperatureToTenths(80.06f));
    EXPECT_EQ(ellipse.alarmLowerTenths, -100);
    EXPECT_EQ(ellipse.points, (QList<QPoint>{{10, 10}, {50, 40}}));
    EXPECT_EQ(ellipse.emissivityPercent, 0) << "the picture's own parameters apply";
    const Analyser_T& point = records.at(1);
    // A record has no mark for a missing value, so a zero here can also be a measured 0.0.
    EXPECT_EQ(point.maxTenths, 0) << "never measured";
    EXPECT_EQ(point.minTenths, 0);
    EXPECT_EQ(point.avgTenths, 0);
    // A new object's label starts at position 1, so 0 is free to mean that no object has the id.
    EXPECT_EQ(view.getGraphicsItemLabelPos(unmeasured), 1);
    EXPECT_EQ(view.getGraphicsItemLabelPos(999999), 0);
}

TEST_F(GraphicsSceneTest, PicturesOfAnotherSizeAreRefusedByTheScene)
{
    // Used without a view, so the scene rectangle is set by hand; it gives the size a picture must
    // have.
    GraphicsScene scene;
    scene.setSceneRect(0, 0, 320, 240);
    scene.setImage(canvastest::filledPicture({320, 240}, Qt::red));
    scene.setImage(canvastest::filledPicture({640, 480}, Qt::blue));
    // A null image is refused as well and does not clear the picture already there.
    scene.setImage(QImage());
    const QImage shown = scene.getImageWithItems();
    // The exported picture keeps the first size and colour, so neither refused image left anything
    // behind.
    ASSERT_EQ(shown.size(), QSize(320, 240));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::red));
}

} // namespace
