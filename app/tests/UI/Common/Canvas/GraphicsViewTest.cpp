/*
 * Drives a GraphicsView from outside, through synthetic mouse, wheel, key and leave events as well
 * as direct calls, and checks what can be observed of it: the zoom in its transform, the points of
 * its items, its undo stack, its signals and its painted pixels. Items are pasted or drawn, edited
 * by dragging and then read back by id. A view also listens to the GlobalAttribute singleton for
 * the undo depth and for moves and resizes addressed by item id, so a test that changes the depth
 * there has to put it back.
 */
#include "CanvasTestSupport.h"

#include "UI/Common/Canvas/GraphicsItem.h"

#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <gtest/gtest.h>

using canvastest::CanvasHarness;

namespace {

class GraphicsViewTest : public testing::Test {
protected:
    // googletest builds a new fixture for each test, so the default settings are in place before a
    // test body creates its first view.
    GraphicsViewTest() { canvastest::loadDefaultSettings(); }

    // Maps a unit square through the view's transform; its width is the horizontal scale, whatever
    // the translation. A zoom of 1.2 gives a width of 1.2.
    static double zoomOf(const GraphicsView& view) { return view.transform().mapRect(QRectF(0, 0, 1, 1)).width(); }
    static QList<QPoint> pointsOf(GraphicsView& view, qint64 id) { return view.getGraphicsItemPoints(id); }
};

TEST_F(GraphicsViewTest, OperationsWithoutASceneAreHarmless)
{
    GraphicsView view;
    EXPECT_EQ(view.accessibleName(), translateKey("GRAPHICS_TOOL_CANVAS"));
    // Created before the null image is set, so the count of 0 below shows that a null image
    // announces no scene.
    QSignalSpy exists(&view, &GraphicsView::sglGraphicsSceneExist);
    view.setImage(QImage());
    EXPECT_EQ(view.graphicsScene(), nullptr);
    EXPECT_EQ(exists.count(), 0);
    view.setGraphicsTool(5);
    view.setMeasureRange(10, 0);
    view.onGraphicsSceneZoom(120);
    EXPECT_EQ(view.pasteGraphicsItem(1, "P1", {{1, 1}}), 0);
    EXPECT_EQ(view.getGraphicsItemCount(), 0);
    EXPECT_TRUE(view.getImageWithItems().isNull());
    EXPECT_FALSE(view.saveImageWithItems(QStringLiteral("/nonexistent/x.jpg")));
    // Starts with a stale entry on purpose: the call has to empty the caller's map even when there
    // is no scene to read names from.
    QMap<qint64, QString> names{{1, "stale"}};
    EXPECT_EQ(view.getGraphicsItemNames(names), 0);
    EXPECT_TRUE(names.isEmpty());
    // The same view has to be usable after the calls above: the first real picture creates the
    // scene, sized to the picture, and announces it once with true.
    view.setImage(canvastest::filledPicture({64, 48}));
    ASSERT_NE(view.graphicsScene(), nullptr);
    EXPECT_EQ(view.graphicsScene()->sceneRect(), QRectF(0, 0, 64, 48));
    ASSERT_EQ(exists.count(), 1);
    EXPECT_TRUE(exists.at(0).at(0).toBool());
}

TEST_F(GraphicsViewTest, WheelStepsZoomWithinAQuarterAndFourTimes)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    // An angle delta of 360 is three ordinary wheel notches of 120, yet the zoom must grow by a
    // single factor of 1.2.
    QWheelEvent wheel(QPointF(50, 50), view.viewport()->mapToGlobal(QPoint(50, 50)), QPoint(), QPoint(0, 360),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &wheel);
    EXPECT_NEAR(zoomOf(view), 1.2, 1e-6) << "one step whatever the delta";
    // One step is already applied, so six more reach 1.2^7 = 3.583. The remaining four would each
    // give 4.3, beyond the upper bound of 4, and leave the zoom as it is.
    for (int step = 0; step < 10; ++step)
        view.onGraphicsSceneZoom(120);
    EXPECT_NEAR(zoomOf(view), 3.583, 1e-3) << "the next step (4.3) was refused";
    // Choosing tool 17 puts the zoom back to 1, which gives the downward steps a known start.
    view.setGraphicsTool(17);
    EXPECT_DOUBLE_EQ(zoomOf(view), 1.0);
    // Seven steps down give 1 / 1.2^7 = 0.279; the eighth would give 0.233, under the lower bound
    // of 0.25, so the last three change nothing.
    for (int step = 0; step < 10; ++step)
        view.onGraphicsSceneZoom(-120);
    EXPECT_NEAR(zoomOf(view), 0.279, 1e-3) << "the next step (0.233) was refused";
    view.onGraphicsSceneZoom(0);
    EXPECT_NEAR(zoomOf(view), 0.279, 1e-3);
    view.setGraphicsTool(17);
    view.scaleView(0);
    view.scaleView(5);
    EXPECT_DOUBLE_EQ(zoomOf(view), 1.0) << "a factor beyond the bounds is refused";
    view.scaleView(0.5f);
    EXPECT_DOUBLE_EQ(zoomOf(view), 0.5);
    view.clearScene();
    EXPECT_DOUBLE_EQ(zoomOf(view), 1.0);
}

TEST_F(GraphicsViewTest, AFittedPictureFollowsTheCanvasUntilTheUserZooms)
{
    QWidget window;
    window.resize(700, 500);
    auto* view = new GraphicsView(&window);
    view->setFitToCanvas(true);
    view->setGeometry(0, 0, 700, 500);
    window.show();
    // Sizes the view so that its viewport gets the wanted size, since the fit is checked against
    // the viewport and not against the outer widget.
    const auto resizeViewport = [view](int width, int height) {
        // The frame around the viewport: the view is that much larger.
        const QSize frame = view->size() - view->viewport()->size();
        view->resize(QSize(width, height) + frame);
    };
    resizeViewport(660, 500);
    // The fitted zoom is a power of two, rounded down and capped at 2. For 640x512 in 500x400 the
    // tighter ratio is 0.78, which gives 0.5; in 300x200 it is 0.39, which gives 0.25.
    const struct {
        QSize picture;
        QSize viewport;
        double zoom;
    } cases[] = {
        {{320, 240}, {660, 500}, 2.0}, // fits twice: doubled, never more
        {{160, 120}, {660, 500}, 2.0},  {{320, 240}, {500, 400}, 1.0},
        {{640, 512}, {500, 400}, 0.5}, // larger: shrunk as the fit scale says
        {{640, 512}, {300, 200}, 0.25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << " in " << c.viewport.width());
        resizeViewport(c.viewport.width(), c.viewport.height());
        view->setImage(canvastest::filledPicture(c.picture));
        EXPECT_TRUE(view->isFittedToCanvas());
        EXPECT_DOUBLE_EQ(zoomOf(*view), c.zoom) << "a new picture starts fitted";
        // Dropping the picture lets the next case start with a new one, so its zoom comes from
        // setImage and not from a refit of the last picture.
        view->clearScene();
    }

    // A picture shown before its page is laid out fits once the canvas has its size.
    resizeViewport(300, 200);
    view->setImage(canvastest::filledPicture({320, 240}));
    EXPECT_DOUBLE_EQ(zoomOf(*view), 0.5);
    // No new picture is set here: the resize alone has to refit, from 0.5 to 2.0, as 660 / 320 is
    // just above 2.
    resizeViewport(660, 500);
    EXPECT_DOUBLE_EQ(zoomOf(*view), 2.0);

    // The user's zoom holds while the canvas changes; a reset shows it at 1 as before.
    view->onGraphicsSceneZoom(120);
    EXPECT_FALSE(view->isFittedToCanvas());
    EXPECT_NEAR(zoomOf(*view), 2.4, 1e-6);
    resizeViewport(500, 400);
    EXPECT_NEAR(zoomOf(*view), 2.4, 1e-6);
    view->setGraphicsTool(17);
    EXPECT_DOUBLE_EQ(zoomOf(*view), 1.0);
    // At 500x400 the fitted zoom of this picture would be 1 as well. Only at 660x500, where a fit
    // would give 2, does a zoom of 1 show that the reset left the fit switched off.
    resizeViewport(660, 500);
    EXPECT_DOUBLE_EQ(zoomOf(*view), 1.0);

    // The next picture fits again; without the mode nothing is fitted.
    view->setImage(canvastest::filledPicture({100, 80}));
    EXPECT_DOUBLE_EQ(zoomOf(*view), 2.0);
    view->setFitToCanvas(false);
    view->clearScene();
    view->setImage(canvastest::filledPicture({100, 80}));
    EXPECT_DOUBLE_EQ(zoomOf(*view), 1.0);
}

TEST_F(GraphicsViewTest, LeavingThePictureFinishesTheShape)
{
    CanvasHarness canvas;
    canvas.view().setGraphicsTool(5);
    canvas.press({50, 50});
    canvas.move({100, 90}, Qt::LeftButton);
    // x = 400 lies outside the picture, so the shape ends here, with the button still down, and
    // keeps (100, 90), the last position inside.
    canvas.move({400, 90}, Qt::LeftButton);
    ASSERT_EQ(canvas.view().getGraphicsItemCount(), 1);
    const qint64 id = canvas.view().getSelectedItemId();
    EXPECT_EQ(canvas.view().getGraphicsItemPoints(id), (QList<QPoint>{{50, 50}, {100, 90}}));
    canvas.release({400, 90});
    EXPECT_EQ(canvas.view().getGraphicsItemCount(), 1) << "the release builds nothing more";

    canvas.view().setGraphicsTool(7);
    canvas.click({150, 50});
    canvas.click({200, 50});
    canvas.click({180, 100});
    // No closing click is made; the leave event by itself has to complete the polygon from the
    // three vertices placed so far.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&canvas.view(), &leave);
    EXPECT_EQ(canvas.view().getGraphicsItemCount(), 2) << "a polygon of three clicks is finished too";
}

TEST_F(GraphicsViewTest, UndoAndRedoReplayMovesInOrder)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    // Pasting records no undo step: the stack holds exactly the three drags further down.
    const qint64 first = view.pasteGraphicsItem(4, "R1", {{20, 20}, {60, 60}});
    const qint64 second = view.pasteGraphicsItem(4, "R2", {{120, 20}, {160, 60}});
    view.setGraphicsTool(1);
    // Starts without a selection, so that the hover and click at (40, 40) are what pick the first
    // rectangle before it is dragged.
    view.unselectAllItems();
    canvas.move({40, 40});
    canvas.click({40, 40});
    canvas.hoverAndDrag({{40, 40}, {50, 50}});
    canvas.move({140, 40});
    canvas.click({140, 40});
    canvas.hoverAndDrag({{140, 40}, {140, 70}});
    // A resize of the second one by its bottom-centre handle (index 5) at (140, 90).
    canvas.hoverAndDrag({{140, 90}, {140, 100}});
    ASSERT_EQ(view.undoStack()->count(), 3);
    EXPECT_EQ(pointsOf(view, first), (QList<QPoint>{{30, 30}, {70, 70}}));
    EXPECT_EQ(pointsOf(view, second), (QList<QPoint>{{120, 50}, {160, 100}}));

    // Attached after the edits, so it counts the replays and not the drags themselves.
    QSignalSpy changed(&view, &GraphicsView::sglGraphicsItemChanged);
    view.undoStack()->undo();
    EXPECT_EQ(pointsOf(view, second), (QList<QPoint>{{120, 50}, {160, 90}})) << "the resize first";
    view.undoStack()->undo();
    EXPECT_EQ(pointsOf(view, second), (QList<QPoint>{{120, 20}, {160, 60}}));
    view.undoStack()->undo();
    EXPECT_EQ(pointsOf(view, first), (QList<QPoint>{{20, 20}, {60, 60}}));
    EXPECT_EQ(changed.count(), 3) << "each replay is a change";
    // Redo runs oldest first: the first rectangle's move, then the second one's move, then its
    // resize. The count is read after these because a replay that recorded itself as a new edit
    // would change it.
    view.undoStack()->redo();
    view.undoStack()->redo();
    view.undoStack()->redo();
    EXPECT_EQ(pointsOf(view, first), (QList<QPoint>{{30, 30}, {70, 70}}));
    EXPECT_EQ(pointsOf(view, second), (QList<QPoint>{{120, 50}, {160, 100}}));
    EXPECT_EQ(view.undoStack()->count(), 3) << "a replay records nothing new";
}

TEST_F(GraphicsViewTest, TheDepthSettingBoundsTheStack)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    EXPECT_EQ(view.undoLimit(), 5) << "the built-in setting 1";
    const qint64 id = view.pasteGraphicsItem(1, "P1", {{50, 50}});
    view.setGraphicsTool(1);
    // Six drags of 10 px take the point from x = 50 to x = 110. With a depth of 5 the first one
    // drops off the stack, so undoing everything stops at x = 60 and not at 50.
    for (int step = 0; step < 6; ++step)
        canvas.hoverAndDrag({{50.0 + 10 * step, 50}, {60.0 + 10 * step, 50}});
    EXPECT_EQ(pointsOf(view, id), (QList<QPoint>{{110, 50}}));
    EXPECT_EQ(view.undoStack()->count(), 5);
    while (view.undoStack()->canUndo())
        view.undoStack()->undo();
    EXPECT_EQ(pointsOf(view, id), (QList<QPoint>{{60, 50}})) << "only the last five";

    // QUndoStack accepts a new limit only while it is empty, which is why a change of depth goes
    // with the loss of the recorded steps.
    emit GlobalAttribute::instance()->sglUpdateRetractNum(0);
    EXPECT_EQ(view.undoLimit(), 0);
    EXPECT_EQ(view.undoStack()->count(), 0) << "a new depth empties the stack";
    // For a QUndoStack a limit of 0 means unlimited, so the count staying at 0 shows that the view
    // does not push at this depth. The point still moves, to x = 70, where the next drag picks it
    // up.
    canvas.hoverAndDrag({{60, 50}, {70, 50}});
    EXPECT_EQ(view.undoStack()->count(), 0) << "nothing is recorded";
    // The view's first action is undo and its second is redo; the shortcut checks in the
    // two-canvas test rely on the same order.
    EXPECT_FALSE(view.actions().first()->isEnabled());
    emit GlobalAttribute::instance()->sglUpdateRetractNum(3);
    EXPECT_EQ(view.undoLimit(), 20);
    canvas.hoverAndDrag({{70, 50}, {80, 50}});
    canvas.hoverAndDrag({{80, 50}, {80, 50}});
    EXPECT_EQ(view.undoStack()->count(), 1) << "a zero displacement records nothing";
    view.clearScene();
    EXPECT_EQ(view.undoStack()->count(), 0) << "clearing the scene empties the stack";
    // Sends the built-in depth again, because the GlobalAttribute instance is shared with the
    // other tests in the process.
    emit GlobalAttribute::instance()->sglUpdateRetractNum(1);
}

TEST_F(GraphicsViewTest, ReplaysActOnlyOnTheirOwnNonZeroId)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    const qint64 id = view.pasteGraphicsItem(4, "R1", {{20, 20}, {60, 60}});
    const qint64 other = view.pasteGraphicsItem(4, "R2", {{120, 20}, {160, 60}});
    GlobalAttribute* hub = GlobalAttribute::instance();
    // An id of 0 and an id that no item has must both leave the two rectangles alone, for moves as
    // well as for resizes with id 0.
    emit hub->sglGraphicsItemMoved(0, QPointF(5, 5));
    emit hub->sglGraphicsItemResize(0, QPointF(5, 5), 4);
    emit hub->sglGraphicsItemMoved(987654321, QPointF(5, 5));
    EXPECT_EQ(pointsOf(view, id), (QList<QPoint>{{20, 20}, {60, 60}}));
    EXPECT_EQ(pointsOf(view, other), (QList<QPoint>{{120, 20}, {160, 60}}));
    emit hub->sglGraphicsItemMoved(id, QPointF(5, 5));
    // Index 4 is the bottom-right handle: (160, 60) becomes (165, 65) and the top-left corner
    // stays.
    emit hub->sglGraphicsItemResize(other, QPointF(5, 5), 4);
    EXPECT_EQ(pointsOf(view, id), (QList<QPoint>{{25, 25}, {65, 65}}));
    EXPECT_EQ(pointsOf(view, other), (QList<QPoint>{{120, 20}, {165, 65}}));
}

TEST_F(GraphicsViewTest, TwoCanvasesInOneWindowEachUndoTheirOwnMove)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    CanvasHarness left({200, 150}, &window);
    CanvasHarness right({200, 150}, &window);
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt delivers shortcuts within the active window, so the key presses below would do nothing
    // before the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const qint64 leftId = left.view().pasteGraphicsItem(1, "P1", {{50, 50}});
    const qint64 rightId = right.view().pasteGraphicsItem(1, "P1", {{50, 50}});
    for (CanvasHarness* canvas : {&left, &right}) {
        canvas->view().setGraphicsTool(1);
        canvas->hoverAndDrag({{50, 50}, {70, 50}});
    }
    right.view().setFocus();
    ASSERT_TRUE(right.view().hasFocus());
    // The key goes to the window, where both canvases bind the same sequence. Keyboard focus has
    // to decide which one undoes; a window-wide binding in both would be ambiguous and trigger
    // neither.
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pointsOf(right.view(), rightId), (QList<QPoint>{{50, 50}}));
    EXPECT_EQ(pointsOf(left.view(), leftId), (QList<QPoint>{{70, 50}}));
    left.view().setFocus();
    QTest::keyClick(&window, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pointsOf(left.view(), leftId), (QList<QPoint>{{50, 50}}));

    // Every key the platform binds to redo works (on Linux desktops Ctrl+Shift+Z).
    const QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    ASSERT_FALSE(redoKeys.isEmpty());
    EXPECT_EQ(left.view().actions().at(1)->shortcuts(), redoKeys);
    EXPECT_EQ(left.view().actions().at(0)->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
    // Uses the last binding and not the primary one, so registering just the first redo key would
    // fail here on a platform that has several.
    QTest::keySequence(&window, redoKeys.last());
    EXPECT_EQ(pointsOf(left.view(), leftId), (QList<QPoint>{{70, 50}}));
    EXPECT_EQ(pointsOf(right.view(), rightId), (QList<QPoint>{{50, 50}})) << "the right canvas kept its undo";
}

TEST_F(GraphicsViewTest, APictureOfAnotherSizeGetsASceneOfItsOwn)
{
    CanvasHarness canvas;
    GraphicsView& view = canvas.view();
    view.pasteGraphicsItem(1, "P1", {{50, 50}});
    QSignalSpy exists(&view, &GraphicsView::sglGraphicsSceneExist);
    view.setImage(canvastest::filledPicture({320, 240}, Qt::red));
    EXPECT_EQ(exists.count(), 0) << "the same size only replaces the picture";
    EXPECT_EQ(view.getGraphicsItemCount(), 1);
    view.setImage(canvastest::filledPicture({640, 480}, Qt::blue));
    // The old scene is announced as gone before the new one is announced as present; the items
    // went with the old scene.
    ASSERT_EQ(exists.count(), 2);
    EXPECT_FALSE(exists.at(0).at(0).toBool());
    EXPECT_TRUE(exists.at(1).at(0).toBool());
    EXPECT_EQ(view.graphicsScene()->sceneRect(), QRectF(0, 0, 640, 480));
    EXPECT_EQ(view.getGraphicsItemCount(), 0);
    // (600, 400) lies outside the former 320x240 picture, so the blue pixel can come only from the
    // new one.
    EXPECT_EQ(view.getImageWithItems().pixelColor(600, 400), QColor(Qt::blue));
}


TEST_F(GraphicsViewTest, AClearedCanvasShowsNoneOfItsLastPicture)
{
    GraphicsView view;
    view.resize(320, 240);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QImage red(160, 120, QImage::Format_RGB32);
    red.fill(Qt::red);
    view.setImage(red);
    const QPoint middle = view.viewport()->rect().center();
    // Handles pending events first, so that repaints requested by the view are done, then reads
    // the middle pixel of what the viewport draws.
    const auto shown = [&view, middle] {
        QApplication::processEvents();
        return view.viewport()->grab().toImage().pixelColor(middle);
    };
    // Proves that the sampled point lies on the picture; without it the background check after
    // clearing could pass for the wrong reason.
    ASSERT_EQ(shown(), QColor(Qt::red));
    view.clearScene();
    EXPECT_EQ(shown(), view.viewport()->palette().color(view.viewport()->backgroundRole()));
}

} // namespace
