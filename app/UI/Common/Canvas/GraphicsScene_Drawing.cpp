// GraphicsScene: building objects with the mouse, adding them by operation, naming them.

#include "UI/Common/Canvas/GraphicsScene.h"

#include "UI/Common/Canvas/GraphicsItem.h"

#include "Common/GlobalAttribute.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/TranslateKey.h"
#include "UI/Common/DisplayHelpers.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>

#include <algorithm>
#include <cmath>

namespace graphicsscene {

// Name prefixes by kind; the three-phase box takes a translated name instead.
QString namePrefix(int kind)
{
    // The kind is the index, so slot 0 only fills the place of the unused kind 0, and the range
    // check keeps other values from reading past the table. Kind 4 gives "R"; a kind outside 1 to
    // 7 gives a null string, which nextName passes on as no name.
    static const char* const prefixes[] = {"", "P", "L", "D", "R", "C", "S", "O"};
    return kind >= 1 && kind <= 7 ? QString::fromLatin1(prefixes[kind]) : QString();
}

// The object limits of 30 and 15 keep the search in nextName far short of this bound.
constexpr int kLargestNameNumber = 998;

} // namespace graphicsscene

// The object limit is enforced at the press, because buildDrawnObject does not check it again. The
// base class gets the press in every case, since it delivers it to the items.
void GraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (DrawingTool::isDrawingTool(m_drawingTool.tool())) {
        if (getGraphicsItemCount() >= objectLimit()) {
            emit sglGraphicsItemFull();
        } else if (event->button() == Qt::LeftButton && insetRect().contains(event->scenePos())) {
            // The shape being built is no scene item: drawBackground paints it from the tool's
            // state, so each change of that state needs an update().
            m_drawingTool.press(event->scenePos());
            update();
        }
    }
    QGraphicsScene::mousePressEvent(event);
}

void GraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF pos = event->scenePos();
    if (insetRect().contains(pos)) {
        // Positions are compared as whole pixels, so a move within one pixel asks for no new
        // temperature. The position is kept even while measuring is off, as the read-out is placed
        // by it.
        const QPoint pixel = pixelAt(pos);
        if (pixel != m_pointerPosition) {
            m_pointerPosition = pixel;
            if (m_measureEnabled)
                emit sglUpdateMousePosition(pixel);
        }
        // The tool gets the exact position, not the pixel. Moves outside the inset rectangle never
        // reach it, so the shape keeps its last point inside.
        if (m_drawingTool.isDrawing()) {
            m_drawingTool.move(pos);
            update();
        }
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void GraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    DrawingTool::Finish finish;
    if (m_drawingTool.release(event->button(), &finish))
        applyFinish(finish);
    // The base class comes last, so an object finished by this release is already in the scene,
    // selected, when the items get the event.
    QGraphicsScene::mouseReleaseEvent(event);
}

void GraphicsScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // The view zooms; the picture never scrolls under the wheel.
    emit sglGraphicsSceneZoom(event->delta());
    // Accepting the event keeps QGraphicsView from handing it to its scroll bars.
    event->accept();
}

void GraphicsScene::finishShape()
{
    // Ends a shape without a mouse release but shares applyFinish with it, so both ways build the
    // same object and send the same signals.
    DrawingTool::Finish finish;
    if (m_drawingTool.finishNow(&finish))
        applyFinish(finish);
}

void GraphicsScene::applyFinish(const DrawingTool::Finish& finish)
{
    if (finish.outcome == DrawingTool::Outcome::Stroke) {
        // Normalizing allows a drag in any direction; a drag without width or height sends
        // nothing. QRect's second corner is inclusive: a right edge at 14.5 gives ceil(14.5) - 1 =
        // 14, and one at exactly 22.0 gives 21, leaving out the pixel it merely touches.
        const QRectF area = QRectF(finish.startPoint, finish.currentPoint).normalized();
        if (area.width() > 0 && area.height() > 0)
            // Every pixel the rectangle touches, from the one under its first corner on.
            emit sglGraphicsSceneStroke(QRect(
                pixelAt(area.topLeft()), QPoint(int(std::ceil(area.right())) - 1, int(std::ceil(area.bottom())) - 1)));
    } else if (finish.outcome == DrawingTool::Outcome::Built) {
        buildDrawnObject(finish);
    }
    update();
}

void GraphicsScene::buildDrawnObject(const DrawingTool::Finish& finish)
{
    // A drawing tool's number is one above the kind it builds: tool 5 makes kind 4, whose names
    // start with "R".
    auto* object = new GraphicsItem(finish.tool - 1);
    object->setParent(this);
    object->setMeasureRange(m_upperTemperature, m_lowerTemperature);
    // Lines and polygons keep every click; the other shapes are fixed by their first and current
    // points alone.
    if (finish.tool == DrawingTool::ToolLine || finish.tool == DrawingTool::ToolPolygon) {
        object->setPoints(QPolygonF(finish.clicks));
    } else {
        object->setStartPoint(finish.startPoint);
        object->setEndPoint(finish.currentPoint);
    }
    // Runs before registerItem connects the object's signals, so the scene hears nothing of the
    // geometry being set up; sglGraphicsItemCreated announces the finished object instead.
    object->finishGeometry();
    registerItem(object, Registration::NewIdAndName);
    addItem(object);
    unselectAllItems();
    object->setSelected(true);
    emit sglGraphicsItemCreated(object->getId(), object->type(), object->getName(), object->getPoints());
    m_justCreated = true;
}

void GraphicsScene::registerItem(GraphicsItem* object, Registration registration)
{
    // With GivenId the object has no id of its own until the caller sets one.
    if (registration != Registration::GivenId)
        object->setId(generateObjectId());
    if (registration == Registration::NewIdAndName)
        object->setName(nextName(object->type()));
    // The connections below bring only later changes, so the current settings have to be handed
    // over directly.
    object->onUpdateTemperScaleType(m_labelType);
    object->setVideoMode(m_videoMode);
    object->setScaleFlag(m_scaleFlag);
    connect(this, &GraphicsScene::sglGraphicsToolChanged, object, &GraphicsItem::onGraphicsToolChanged);
    connect(this, &GraphicsScene::sglUpdateTemperScaleType, object, &GraphicsItem::onUpdateTemperScaleType);
    connect(object, &GraphicsItem::sglGraphicsItemSelected, this, &GraphicsScene::onGraphicsItemSelected);
    // Qt calls slots in the order they were connected: the areas are handled first, then the
    // change is passed on to the scene's owner, then onGraphicsItemChanged runs.
    connect(object, &GraphicsItem::sglGraphicsItemChanged, this, &GraphicsScene::onGraphicsItemAreaReady);
    connect(object, &GraphicsItem::sglGraphicsItemChanged, this, &GraphicsScene::sglGraphicsItemChanged);
    connect(object, &GraphicsItem::sglGraphicsItemChanged, this, &GraphicsScene::onGraphicsItemChanged);
    connect(object, &GraphicsItem::sglGraphicsItemResize, this, &GraphicsScene::sglGraphicsItemResize);
    connect(object, &GraphicsItem::sglGraphicsItemMoved, this, &GraphicsScene::sglGraphicsItemMoved);
}

QString GraphicsScene::nextName(int kind)
{
    if (kind == GraphicsKindThreePhase) {
        static const char* const phases[] = {"GRAPHICS_TOOL_THREE_PHASE_A", "GRAPHICS_TOOL_THREE_PHASE_B",
                                             "GRAPHICS_TOOL_THREE_PHASE_C"};
        const QString name = translateKey(phases[std::clamp(m_threePhaseType, 0, 2)]);
        // The names go round A, B, C and back to A without looking at existing objects; the signal
        // keeps the owner's choice of phase in step.
        m_threePhaseType = m_threePhaseType == 2 ? 0 : m_threePhaseType + 1;
        emit sglUpdateThreePhaseType(m_threePhaseType);
        return name;
    }
    const QString prefix = graphicsscene::namePrefix(kind);
    if (prefix.isEmpty())
        return QString();
    const QList<GraphicsItem*> objects = graphicsItems();
    for (int number = 1; number <= graphicsscene::kLargestNameNumber; ++number) {
        // The lowest free number wins, so gaps are refilled: with R1 and R3 present the next is
        // R2. Only objects of the same kind count. A name whose rest after the first letter is no
        // number converts to 0 and blocks nothing.
        const bool taken = std::any_of(objects.begin(), objects.end(), [kind, number](const GraphicsItem* object) {
            return object->type() == kind && object->getName().mid(1).toInt() == number;
        });
        if (!taken)
            return prefix + QString::number(number);
    }
    return prefix + QStringLiteral("0");
}

GraphicsItem* GraphicsScene::addItemByOperation(int kind, const QString& name, const QList<QPoint>& points,
                                                Registration registration)
{
    if (getGraphicsItemCount() >= objectLimit()) {
        emit sglGraphicsItemFull();
        return nullptr;
    }
    auto* object = new GraphicsItem(kind);
    object->setParent(this);
    object->setMeasureRange(m_upperTemperature, m_lowerTemperature);
    // Points on the border are moved in, so x = 0 becomes 4. std::clamp needs its upper bound not
    // below the lower one; in a tiny picture with left 4 and right 2, std::max raises the upper
    // bound to 4.
    const QRectF inside = insetRect();
    QPolygonF clamped;
    for (const QPoint& point : points)
        clamped << QPointF(std::clamp(double(point.x()), inside.left(), std::max(inside.left(), inside.right())),
                           std::clamp(double(point.y()), inside.top(), std::max(inside.top(), inside.bottom())));
    bool taken = false;
    // A point takes exactly one position, the two-cornered kinds exactly two, the others one or
    // more; geometry is finished only when the count fits.
    switch (kind) {
    case GraphicsKindPoint:
        if (clamped.size() == 1) {
            object->setStartPoint(clamped.first());
            taken = true;
        }
        break;
    case GraphicsKindLine:
    case GraphicsKindPolygon:
    case GraphicsKindOutline:
        if (!clamped.isEmpty()) {
            object->setPoints(clamped);
            taken = true;
        }
        break;
    case GraphicsKindTemperatureDifferenceLine:
    case GraphicsKindRectangle:
    case GraphicsKindEllipse:
    case GraphicsKindThreePhase:
        if (clamped.size() == 2) {
            object->setStartPoint(clamped.at(0));
            object->setEndPoint(clamped.at(1));
            taken = true;
        }
        break;
    default:
        break;
    }
    if (taken)
        object->finishGeometry();
    registerItem(object, registration);
    // Added objects keep their given name and behave as under the select tool whatever is current.
    object->setName(name);
    object->onGraphicsToolChanged(DrawingTool::ToolSelect);
    addItem(object);
    // No sglGraphicsItemCreated is sent here, unlike for a drawn object: the caller already knows
    // the object.
    return object;
}

qint64 GraphicsScene::pasteGraphicsItem(int kind, const QString& name, const QList<QPoint>& points)
{
    GraphicsItem* object = addItemByOperation(kind, name, points, Registration::NewId);
    if (object == nullptr)
        return 0;
    // Clearing the selection first leaves the pasted object as the only selected one.
    unselectAllItems();
    object->setSelected(true);
    emit sglGraphicsToolSelect();
    return object->getId();
}

qint64 GraphicsScene::addContourItem(int kind, const QString& name, const QList<QPoint>& points)
{
    GraphicsItem* object = addItemByOperation(kind, name, points, Registration::NewId);
    if (object == nullptr)
        return 0;
    // Unlike a paste, this sends no signal to change the tool, so a drawing tool stays current.
    if (DrawingTool::isDrawingTool(m_drawingTool.tool()))
        unselectAllItems();
    object->setSelected(true);
    return object->getId();
}

void GraphicsScene::addGraphicsItemWithId(qint64 id, int kind, const QString& name, const QList<QPoint>& points)
{
    // The object stays unselected, and at the object limit nothing is added and the id goes
    // unused.
    if (GraphicsItem* object = addItemByOperation(kind, name, points, Registration::GivenId))
        object->setId(id);
}
