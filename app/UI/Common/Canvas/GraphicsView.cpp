/*
 * Shows one scene at a time and passes calls and signals between it and its users. A picture
 * enters through setImage or showFrame; prepareScene keeps the scene while the size stays the same
 * and otherwise replaces it. Some modes are stored here so that createScene can hand them to the
 * next scene, while other settings reach just the current one. Each paint notes where the picture
 * stands, and the next resize uses that note to hold it there, or else centres and fits it. Moves
 * and resizes reported by the scene become commands on the undo stack, which is emptied with the
 * scene.
 */
#include "UI/Common/Canvas/GraphicsView.h"

#include "UI/Common/Canvas/GraphicsScene.h"
#include "UI/Common/Canvas/MoveCommand.h"
#include "UI/Common/Canvas/ObjectLabelLayout.h"
#include "UI/Common/Canvas/ResizeCommand.h"

#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QUndoStack>
#include <QtMath>

#include <algorithm>

namespace graphicsview {

// The undo depth setting's positions: 5, 10 or 20 steps; anything else records nothing.
int undoLimitOf(int index)
{
    // Position 2 gives 10 steps. A result of 0 has to stop commands from being pushed at all,
    // since QUndoStack itself reads a limit of 0 as no limit.
    switch (index) {
    case 1:
        return 5;
    case 2:
        return 10;
    case 3:
        return 20;
    default:
        return 0;
    }
}

} // namespace graphicsview

GraphicsView::GraphicsView(QWidget* parent) : QGraphicsView(parent)
{
    // Any change repaints the whole viewport, which suits drawBackground: it works on the full
    // viewport rectangle, not on the exposed part.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The viewport paints all of itself (drawBackground), so the widgets behind it paint nothing
    // there: a video repaints the viewport with every frame.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events must arrive without a pressed button too, or mouseMoveEvent could not tell that
    // the pointer has left the picture.
    setMouseTracking(true);
    // The view owns the stack and both actions; the actions enable and disable themselves as the
    // stack gains and loses steps.
    m_undoStack = new QUndoStack(this);
    m_undoAction = m_undoStack->createUndoAction(this);
    m_redoAction = m_undoStack->createRedoAction(this);
    // Sets the action texts, so both actions must exist by now.
    retranslate();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &GraphicsView::retranslate);
    // Several canvases share a window (the batch grid): a window-wide key would be ambiguous and
    // fire nowhere. Every platform binding counts (redo is also Ctrl+Shift+Z here).
    for (QAction* action : {m_undoAction, m_redoAction})
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction->setShortcuts(QKeySequence::Redo);
    // A shortcut with widget context works just for widgets the action was added to, so without
    // these calls the keys would do nothing.
    addAction(m_undoAction);
    addAction(m_redoAction);
    // A stored value that is not a number turns into 0, which means no undo recording.
    applyUndoLimit(m_settings.getSettingValue(QStringLiteral("action_redo_count")).toInt());
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateRetractNum, this,
            &GraphicsView::onUpdateUndoStrokeSize);
}

GraphicsView::~GraphicsView() = default;

// Fills the part of the viewport that the picture will not paint over, so that pixels under an
// opaque picture are not painted twice.
void GraphicsView::drawBackground(QPainter* painter, const QRectF& rect)
{
    // In the viewport's own pixels: the scene rectangle of a zoomed view has fractional edges.
    QRegion uncovered(viewport()->rect());
    // A transform up to TxScale moves and scales but does not rotate or shear, so the picture's
    // mapped rectangle is exactly the area it covers.
    const QTransform toViewport = painter->worldTransform();
    if (m_scene != nullptr && m_scene->hasOpaquePicture() && toViewport.type() <= QTransform::TxScale) {
        // The picture covers the pixels wholly inside its rectangle: the background goes around it.
        const QRectF picture = toViewport.mapRect(m_scene->sceneRect());
        // Edges round inwards, and the last column and row are inclusive in QRect, hence the minus
        // one. A picture from 10.3 to 50.6 excludes columns 11 to 49; columns 10 and 50 are partly
        // covered and still need background.
        uncovered -= QRect(QPoint(qCeil(picture.left()), qCeil(picture.top())),
                           QPoint(qFloor(picture.right()) - 1, qFloor(picture.bottom()) - 1));
    }
    painter->save();
    // The region is in viewport pixels, so the scene transform has to go while it is filled. The
    // restore below brings it back for the base class, which draws in scene coordinates.
    painter->resetTransform();
    painter->setClipRegion(uncovered, Qt::IntersectClip);
    painter->fillRect(viewport()->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
    painter->restore();
    QGraphicsView::drawBackground(painter, rect);
}

void GraphicsView::paintEvent(QPaintEvent* event)
{
    // The viewport paints all of itself; without a scene the base view paints nothing, which left
    // the last frame of a closed video on screen.
    if (scene() == nullptr) {
        QPainter painter(viewport());
        painter.fillRect(event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
        return;
    }
    // The note is taken after every paint with a scene, so a later resize knows where the picture
    // was before the layout changed.
    QGraphicsView::paintEvent(event);
    notePictureOnScreen();
}

// Switching on moves nothing: a hold becomes possible once a paint has noted the picture.
// Switching off centres the picture at once.
void GraphicsView::setKeepsPictureOnScreen(bool on)
{
    m_keepsPictureOnScreen = on;
    if (!on)
        releasePicture();
}

// The half pixel of tolerance lets a picture whose edge falls at -0.4 through rounding still count
// as shown whole.
void GraphicsView::notePictureOnScreen()
{
    if (!m_keepsPictureOnScreen || m_scene == nullptr)
        return;
    const QRectF shown = viewportTransform().mapRect(m_scene->sceneRect());
    // A picture larger than the canvas scrolls: it is not held, unless a hold cut it off.
    m_isPictureNoted = m_isPictureHeld || QRectF(viewport()->rect()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown);
    // Kept in screen coordinates, because the canvas itself may move inside the window. A viewport
    // at (100, 50) showing the picture's corner at (20, 10) notes (120, 60).
    m_notedPictureCorner = QPointF(viewport()->mapToGlobal(QPoint(0, 0))) + shown.topLeft();
    m_notedWindowSize = window()->size();
    m_notedScale = transform().m11();
}

// Works by giving the view a scene rectangle of its own, placed so that the picture's corner lands
// on the noted screen position. The scene's own rectangle stays as it is, so object coordinates do
// not change.
bool GraphicsView::holdPicture()
{
    // The note counts for the window size and zoom it was taken with. The test on the scale also
    // protects the divisions below.
    if (!m_keepsPictureOnScreen || m_scene == nullptr || !m_isPictureNoted || !isVisible() ||
        window()->size() != m_notedWindowSize || transform().m11() != m_notedScale || m_notedScale <= 0.0)
        return false;
    // If the noted corner is (120, 60) and the viewport now starts at (40, 50), the picture
    // belongs at (80, 10). At zoom 2 the view's rectangle then starts at (-40, -5) in scene units.
    const QPointF corner = m_notedPictureCorner - QPointF(viewport()->mapToGlobal(QPoint(0, 0)));
    // The view shows the rectangle from its top-left corner, one pixel short of the canvas on
    // either axis so no scroll bar can appear.
    const QSizeF canvas(std::max(viewport()->width() - 1, 1), std::max(viewport()->height() - 1, 1));
    // The rectangle is slightly smaller than the canvas; centred alignment would shift it and the
    // picture with it.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setSceneRect(QRectF(-corner / m_notedScale, canvas / m_notedScale));
    // Lets the next paint note the picture even when it is cut off, so a series of resizes keeps
    // the same place.
    m_isPictureHeld = true;
    return true;
}

// An empty scene rectangle makes the view follow the scene's own rectangle again. The note is
// dropped too, so the picture must be painted once more before it can be held.
void GraphicsView::releasePicture()
{
    m_isPictureNoted = false;
    m_isPictureHeld = false;
    setAlignment(Qt::AlignCenter);
    setSceneRect(QRectF());
}

// Runs at the end of the actions' creation and again whenever the language changes.
void GraphicsView::retranslate()
{
    setAccessibleName(translateKey("GRAPHICS_TOOL_CANVAS"));
    m_undoAction->setText(translateKey("GRAPHICS_TOOL_UNDO"));
    m_redoAction->setText(translateKey("GRAPHICS_TOOL_REDO"));
}

// Expects that no scene exists: the pointer is overwritten without deleting an earlier one.
// prepareScene sees to that.
void GraphicsView::createScene(const QImage& image)
{
    m_scene = new GraphicsScene(this);
    // The rectangle starts at (0, 0) and has the picture's size; prepareScene later compares new
    // pictures with it.
    m_scene->setSceneRect(image.rect());
    // These four values live in the view, so they survive a change of scene.
    m_scene->setTemperScaleType(m_labelType);
    m_scene->setVideoMode(m_videoMode);
    m_scene->setItemScaleFlag(m_scaleFlag);
    m_scene->setThreePhaseType(m_threePhaseType);
    setScene(m_scene);
    // Zoom, resize, move and three-phase reports are handled here; the other signals are relayed
    // unchanged. The connections end when the scene is deleted.
    connect(m_scene, &GraphicsScene::sglGraphicsSceneZoom, this, &GraphicsView::onGraphicsSceneZoom);
    connect(m_scene, &GraphicsScene::sglGraphicsToolReset, this, &GraphicsView::sglGraphicsToolReset);
    connect(m_scene, &GraphicsScene::sglGraphicsToolSelect, this, &GraphicsView::sglGraphicsToolSelect);
    connect(m_scene, &GraphicsScene::sglUpdateMousePosition, this, &GraphicsView::sglUpdateMousePosition);
    connect(m_scene, &GraphicsScene::sglGraphicsItemAreaParam, this, &GraphicsView::sglGraphicsItemAreaParam);
    connect(m_scene, &GraphicsScene::sglGraphicsItemCreated, this, &GraphicsView::sglGraphicsItemCreated);
    connect(m_scene, &GraphicsScene::sglGraphicsItemSelected, this, &GraphicsView::sglGraphicsItemSelected);
    connect(m_scene, &GraphicsScene::sglGraphicsItemUnselected, this, &GraphicsView::sglGraphicsItemUnselected);
    connect(m_scene, &GraphicsScene::sglGraphicsItemChanged, this, &GraphicsView::sglGraphicsItemChanged);
    connect(m_scene, &GraphicsScene::sglGraphicsSceneStroke, this, &GraphicsView::sglGraphicsSceneStroke);
    connect(m_scene, &GraphicsScene::sglGraphicsItemRemoved, this, &GraphicsView::sglGraphicsItemRemoved);
    connect(m_scene, &GraphicsScene::sglGraphicsItemCleared, this, &GraphicsView::sglGraphicsItemCleared);
    connect(m_scene, &GraphicsScene::sglGraphicsItemFull, this, &GraphicsView::sglGraphicsItemFull);
    connect(m_scene, &GraphicsScene::sglUpdateGraphicsItem, this, &GraphicsView::sglUpdateGraphicsItem);
    connect(m_scene, &GraphicsScene::sglGraphicsItemResize, this, &GraphicsView::onGraphicsItemResize);
    connect(m_scene, &GraphicsScene::sglGraphicsItemMoved, this, &GraphicsView::onGraphicsItemMoved);
    connect(m_scene, &GraphicsScene::sglUpdateThreePhaseType, this, &GraphicsView::onUpdateThreePhaseType);
    // Has to be set before fitToCanvas, which does nothing while it is false.
    m_isFitted = m_fitToCanvas;
    releasePicture();
    fitToCanvas();
    m_sceneExists = true;
    // Goes out before setImage or showFrame hands the picture over, so directly connected
    // receivers run ahead of that.
    emit sglGraphicsSceneExist(true);
}

// A null image is ignored and the scene stays as it was.
void GraphicsView::setImage(const QImage& image)
{
    if (prepareScene(image))
        m_scene->setImage(image);
}

void GraphicsView::showFrame(const QImage& frame)
{
    if (prepareScene(frame))
        m_scene->showFrame(frame);
}

// A second 640 x 480 picture keeps the objects, zoom and undo steps of the first. A 320 x 240 one
// discards them, and listeners hear that the scene went and then that a new one exists.
bool GraphicsView::prepareScene(const QImage& image)
{
    if (image.isNull())
        return false;
    // Scene coordinates are picture pixels: another size needs a scene of its own.
    if (m_scene != nullptr && QSizeF(image.size()) != m_scene->sceneRect().size())
        clearScene();
    if (m_scene == nullptr)
        createScene(image);
    return true;
}

void GraphicsView::clearScene()
{
    if (m_scene != nullptr) {
        // The scene is still connected here, so whatever it reports during the reset is relayed.
        m_scene->resetScene();
        releasePicture();
        resetTransform();
        setScene(nullptr);
        // Deletion waits for the event loop, because this call may come from a handler of one of
        // the scene's own signals. The pointer is cleared right away so that other methods already
        // see no scene.
        m_scene->deleteLater();
        m_scene = nullptr;
        viewport()->update();
    }
    // Recorded steps belong to objects that are gone; replaying them could move the next
    // picture's objects.
    m_undoStack->clear();
    m_sceneExists = false;
    // Emitted even when there was no scene to clear.
    emit sglGraphicsSceneExist(false);
}

void GraphicsView::setGraphicsTool(int tool)
{
    if (m_scene == nullptr)
        return;
    m_scene->setGraphicsTool(tool);
    // Back to one screen pixel per picture pixel; fitting ends, or the next resize would undo the
    // reset.
    if (tool == kResetSizeTool) {
        m_isFitted = false;
        releasePicture();
        resetTransform();
    }
}

// Fitting ends even if zoomBy then refuses the step for leaving the range.
void GraphicsView::scaleView(float factor)
{
    if (m_scene == nullptr || factor == 0.0f)
        return;
    m_isFitted = false;
    zoomBy(factor);
}

// Without a scene the wish is just stored, and createScene picks it up. Switching off leaves the
// current zoom in place.
void GraphicsView::setFitToCanvas(bool on)
{
    m_fitToCanvas = on;
    m_isFitted = on && m_scene != nullptr;
    fitToCanvas();
}

void GraphicsView::fitToCanvas()
{
    if (m_scene == nullptr || !m_isFitted)
        return;
    releasePicture();
    // scale multiplies the present transform: without the reset, a picture already at zoom 2 that
    // should be at 2 would end up at 4.
    resetTransform();
    const float zoom = getDisplayZoom(m_scene->sceneRect().size().toSize(), viewport()->size());
    if (zoom != 1.0f)
        scale(zoom, zoom);
}

// A held picture keeps its zoom even while fitting is on. If it cannot be held, releasePicture is
// called here as well, because fitToCanvas returns early for a picture that is not fitted.
void GraphicsView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (holdPicture())
        return;
    releasePicture();
    fitToCanvas();
}

void GraphicsView::hideEvent(QHideEvent* event)
{
    // Shown again, the canvas may sit anywhere: the picture starts centred.
    m_isPictureNoted = false;
    QGraphicsView::hideEvent(event);
}

// Needs a scene; both callers check for one.
void GraphicsView::zoomBy(float factor)
{
    releasePicture();
    // Measures a unit square under the new zoom before the view is touched. A step that leaves the
    // range is refused, not cut to the limit: from 1.0 the wheel reaches about 3.58 in seven
    // notches, and the eighth would give 4.30.
    const double prospective = transform().scale(factor, factor).mapRect(QRectF(0, 0, 1, 1)).width();
    if (prospective < kSmallestScale || prospective > kLargestScale)
        return;
    scale(factor, factor);
    m_scene->update();
}

// Just the sign of zoom counts, so 3 zooms by one step like 1 does. Zooming out uses the
// reciprocal, so one notch in and one out cancel.
void GraphicsView::onGraphicsSceneZoom(int zoom)
{
    if (m_scene == nullptr || zoom == 0)
        return;
    m_isFitted = false;
    zoomBy(zoom > 0 ? kZoomStep : 1.0f / kZoomStep);
}

// The current scene is not told; the mode takes effect when the next scene is created.
void GraphicsView::setVideoMode(bool on)
{
    m_videoMode = on;
}

// Stored as well as forwarded, as is the label type below, so that a later scene starts with it.
void GraphicsView::setItemScaleFlag(bool on)
{
    m_scaleFlag = on;
    if (m_scene != nullptr)
        m_scene->setItemScaleFlag(on);
}

void GraphicsView::setTemperScaleType(int type)
{
    m_labelType = type;
    if (m_scene != nullptr)
        m_scene->setTemperScaleType(type);
}

// This setting and the ones down to setScaleFontSize are not stored. Without a scene the call is
// lost, and after a scene is replaced the caller has to set them again.
void GraphicsView::setMeasureEnabled(bool enabled)
{
    if (m_scene != nullptr)
        m_scene->setMeasureEnabled(enabled);
}

void GraphicsView::setShowMaxMinCursor(bool show)
{
    if (m_scene != nullptr)
        m_scene->setShowMaxMinCursor(show);
}

void GraphicsView::setMeasureRange(float upper, float lower)
{
    if (m_scene != nullptr)
        m_scene->setMeasureRange(upper, lower);
}

void GraphicsView::setMaxMinTempPos(const QPointF& maxPosition, const QPointF& minPosition)
{
    if (m_scene != nullptr)
        m_scene->setMaxMinTempPos(maxPosition, minPosition);
}

void GraphicsView::setMouseTemperature(float temperature)
{
    if (m_scene != nullptr)
        m_scene->setMouseTemperature(temperature);
}

void GraphicsView::setPointShow(const QPoint& point)
{
    if (m_scene != nullptr)
        m_scene->setPointShow(point);
}

void GraphicsView::setPointShowVisible(bool visible)
{
    if (m_scene != nullptr)
        m_scene->setPointShowVisible(visible);
}

void GraphicsView::setScaleFontSize(int index)
{
    if (m_scene != nullptr)
        m_scene->setScaleFontSize(index);
}

// Without a scene nothing is added and the result is 0, so check it before using it as an id.
qint64 GraphicsView::pasteGraphicsItem(int kind, const QString& name, const QList<QPoint>& points)
{
    return m_scene != nullptr ? m_scene->pasteGraphicsItem(kind, name, points) : 0;
}

qint64 GraphicsView::addContourItem(int kind, const QString& name, const QList<QPoint>& points)
{
    return m_scene != nullptr ? m_scene->addContourItem(kind, name, points) : 0;
}

void GraphicsView::addGraphicsItemWithId(qint64 id, int kind, const QString& name, const QList<QPoint>& points)
{
    if (m_scene != nullptr)
        m_scene->addGraphicsItemWithId(id, kind, name, points);
}

void GraphicsView::setGraphicsItemName(qint64 id, const QString& name)
{
    if (m_scene != nullptr)
        m_scene->setGraphicsItemName(id, name);
}

void GraphicsView::setGraphicsItemLabelPos(qint64 id, int position)
{
    if (m_scene != nullptr)
        m_scene->setGraphicsItemLabelPos(id, position);
}

void GraphicsView::setSelectedItemsLabelPos(int position)
{
    if (m_scene != nullptr)
        m_scene->setSelectedItemsLabelPos(position);
}

int GraphicsView::getGraphicsItemLabelPos(qint64 id) const
{
    return m_scene != nullptr ? m_scene->getGraphicsItemLabelPos(id) : 0;
}

void GraphicsView::setGraphicsItemAlarm(qint64 id, int type, float high, float low)
{
    if (m_scene != nullptr)
        m_scene->setGraphicsItemAlarm(id, type, high, low);
}

void GraphicsView::setSelectedItemsAlarm(int type, float high, float low)
{
    if (m_scene != nullptr)
        m_scene->setSelectedItemsAlarm(type, high, low);
}

void GraphicsView::setGraphicsItemTemperature(qint64 id, float max, const QPointF& maxPosition, float min,
                                              const QPointF& minPosition, float avg)
{
    if (m_scene != nullptr)
        m_scene->setGraphicsItemTemperature(id, max, maxPosition, min, minPosition, avg);
}

void GraphicsView::clearGraphicsItemTemperatures()
{
    if (m_scene != nullptr)
        m_scene->clearGraphicsItemTemperatures();
}

void GraphicsView::unselectAllItems()
{
    if (m_scene != nullptr)
        m_scene->unselectAllItems();
}

qint64 GraphicsView::getSelectedItemId() const
{
    return m_scene != nullptr ? m_scene->getSelectedItemId() : 0;
}

int GraphicsView::getSelectedItemCount() const
{
    return m_scene != nullptr ? m_scene->getSelectedItemCount() : 0;
}

int GraphicsView::getGraphicsItemCount() const
{
    return m_scene != nullptr ? m_scene->getGraphicsItemCount() : 0;
}

QList<QPoint> GraphicsView::getGraphicsItemPoints(qint64 id) const
{
    return m_scene != nullptr ? m_scene->getGraphicsItemPoints(id) : QList<QPoint>();
}

int GraphicsView::getGraphicsItemNames(QMap<qint64, QString>& names) const
{
    // Emptied so that a map the caller reuses does not keep the names of an earlier scene.
    if (m_scene == nullptr) {
        names.clear();
        return 0;
    }
    return m_scene->getGraphicsItemNames(names);
}

void GraphicsView::getAnalysers(QVector<Analyser_T>& analysers) const
{
    if (m_scene == nullptr) {
        analysers.clear();
        return;
    }
    m_scene->getAnalysers(analysers);
}

QImage GraphicsView::getImageWithItems() const
{
    return m_scene != nullptr ? m_scene->getImageWithItems() : QImage();
}

QImage GraphicsView::getPrintedImageWithItems(const QSizeF& shownSize) const
{
    if (m_scene == nullptr)
        return QImage();
    // The label style is worked out from the scene's label font, the picture's size in pixels and
    // the size it will have on paper.
    const LabelStyle style =
        ObjectLabelLayout::printedStyle(m_scene->labelStyle(1.0).font, m_scene->sceneRect().size().toSize(), shownSize);
    return m_scene->getImageWithItems(style);
}

// False can mean that there is no scene, in which case the file is not touched.
bool GraphicsView::paintItemsOnJpgFile(const QString& path)
{
    return m_scene != nullptr && m_scene->paintItemsOnJpgFile(path);
}

bool GraphicsView::saveImageWithItems(const QString& path)
{
    return m_scene != nullptr && m_scene->saveImageWithItems(path);
}

// The stack takes ownership of the command and calls its redo during the push. With a limit of 0
// the resize stands but cannot be undone.
void GraphicsView::onGraphicsItemResize(qlonglong id, QPointF delta, int index)
{
    // Only an accepted, non-zero change is worth a step.
    if (m_sceneExists && m_scene != nullptr && m_undoLimit != 0 && !delta.isNull())
        m_undoStack->push(new ResizeCommand(id, delta, index));
}

void GraphicsView::onGraphicsItemMoved(qlonglong id, QPointF delta)
{
    if (m_sceneExists && m_scene != nullptr && m_undoLimit != 0 && !delta.isNull())
        m_undoStack->push(new MoveCommand(id, delta));
}

void GraphicsView::onUpdateUndoStrokeSize(int index)
{
    applyUndoLimit(index);
}

// QUndoStack accepts a new limit just while it is empty, so the clear must come first. Changing
// the setting therefore discards the recorded steps.
void GraphicsView::applyUndoLimit(int index)
{
    m_undoLimit = graphicsview::undoLimitOf(index);
    m_undoStack->clear();
    m_undoStack->setUndoLimit(m_undoLimit);
}

// Remembers the type the scene reports, so that createScene can pass it on to the next one.
void GraphicsView::onUpdateThreePhaseType(int type)
{
    m_threePhaseType = type;
}

// Needs a scene. It may run many times in a row, once for each move outside the picture.
void GraphicsView::pointerLeftPicture()
{
    m_scene->finishShape();
    m_scene->hideMouseLabel();
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    // Checked before the base class passes the move to the scene, so a half-drawn shape ends
    // before it sees a point outside.
    if (m_scene != nullptr && !m_scene->sceneRect().contains(mapToScene(event->pos())))
        pointerLeftPicture();
    QGraphicsView::mouseMoveEvent(event);
}

// Covers a pointer that leaves the canvas straight from the picture, without a move event in the
// margin between them.
void GraphicsView::leaveEvent(QEvent* event)
{
    if (m_scene != nullptr)
        pointerLeftPicture();
    QGraphicsView::leaveEvent(event);
}

void GraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    // Dropped files go on to the main window.
    event->ignore();
}

// The base class would offer the drop to the scene instead.
void GraphicsView::dropEvent(QDropEvent* event)
{
    event->ignore();
}
