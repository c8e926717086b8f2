/*
 * Draws one analysis object in a graphics scene and lets the user select, drag and resize it. The
 * shape lives in m_geometry and moves by changing that geometry, not the item's position;
 * painting, hit tests and label layout read it. Hovering records the hit mode that a following
 * press, drag and release act on, and the release announces the total displacement. Settings and
 * moves arrive through GlobalAttribute signals, temperatures and alarm limits through setters, and
 * label text is built when it is asked for.
 */
#include "UI/Common/Canvas/GraphicsItem.h"

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Measure/AnalyseObjectKinds.h"

#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>
#include <limits>

namespace graphicsitem {

// Same value as DrawingTool::ToolSelect; selecting, dragging and resizing with the mouse need it
// as the current tool.
constexpr int kSelectTool = 1;

bool isKnownKind(int kind)
{
    // Relies on the kinds being numbered without gaps from point to three-phase; paint draws
    // nothing for a kind outside this range.
    return kind >= GraphicsKindPoint && kind <= GraphicsKindThreePhase;
}

// The cross that marks a point: four segments from 4 to 8 px on the axes through it.
void drawCross(QPainter* painter, const QPointF& p)
{
    painter->drawLine(QPointF(p.x() - 8, p.y()), QPointF(p.x() - 4, p.y()));
    painter->drawLine(QPointF(p.x() + 4, p.y()), QPointF(p.x() + 8, p.y()));
    painter->drawLine(QPointF(p.x(), p.y() - 8), QPointF(p.x(), p.y() - 4));
    painter->drawLine(QPointF(p.x(), p.y() + 4), QPointF(p.x(), p.y() + 8));
}

QRectF handleRect(const QPointF& centre)
{
    // A handle at (100, 50) covers x 96 to 104 and y 46 to 54.
    return QRectF(centre.x() - 4, centre.y() - 4, 8, 8);
}

} // namespace graphicsitem

GraphicsItem::GraphicsItem(int kind, QGraphicsItem* parent)
    : QGraphicsItem(parent), m_geometry(kind), m_labelFont(QStringLiteral("Source Han Sans CN"), 12),
      m_upperTemperature(std::numeric_limits<float>::infinity()),
      m_lowerTemperature(-std::numeric_limits<float>::infinity()),
      m_maxTemperature(std::numeric_limits<float>::quiet_NaN()),
      m_minTemperature(std::numeric_limits<float>::quiet_NaN()),
      m_avgTemperature(std::numeric_limits<float>::quiet_NaN())
{
    // Without ItemIsMovable the base mouse handlers leave the item's position alone; with it, a
    // drag would shift both the position and the geometry.
    setFlags(ItemIsSelectable | ItemAcceptsInputMethod);
    setAcceptHoverEvents(true);
    // The pens are set up before loadSettings, which recolours the thin one from the stored colour
    // index.
    m_thinPen = QPen(m_normalColour, 1);
    m_thickPen = QPen(Qt::black, 3);
    if (kind == GraphicsKindTemperatureDifferenceLine) {
        m_thinPen.setStyle(Qt::DotLine);
        m_thickPen.setStyle(Qt::DotLine);
    }
    m_labelPosition = (kind == GraphicsKindLine || kind == GraphicsKindTemperatureDifferenceLine) ? 0 : 1;
    loadSettings();
    connectSignals();
}

GraphicsItem::~GraphicsItem()
{
    m_alarmTimer.stop();
}

// Marker type, colour and font size go through the functions that also serve later changes, so
// start-up and a settings change map an index alike. Text that is not a number becomes 0 in toInt,
// which selects marker type 3.
void GraphicsItem::loadSettings()
{
    m_tempUnit = m_settings.getSettingValue(QStringLiteral("temperature_unit")).toInt();
    m_precision = m_settings.getSettingValue(QStringLiteral("precision_level")).toInt();
    onUpdateTemperMarkType(m_settings.getSettingValue(QStringLiteral("image_thermo_scale")).toInt());
    const int positionShow = m_settings.getSettingValue(QStringLiteral("analyzeobj_position_show")).toInt();
    m_positionShow = positionShow >= 0 && positionShow <= 4 ? positionShow : 0;
    setScaleColorIndex(m_settings.getSettingValue(QStringLiteral("thermo_scale_color")).toInt());
    applyScaleFontSize(m_settings.getSettingValue(QStringLiteral("thermo_scale_font_size")).toInt());
}

// The item listens to the program-wide hub itself. Moves and resizes of other objects arrive here
// too and are filtered by id in their slots.
void GraphicsItem::connectSignals()
{
    GlobalAttribute* hub = GlobalAttribute::instance();
    connect(hub, &GlobalAttribute::sglGraphicsItemMoved, this, &GraphicsItem::onGraphicsItemMoved);
    connect(hub, &GlobalAttribute::sglGraphicsItemResize, this, &GraphicsItem::onGraphicsItemResize);
    connect(hub, &GlobalAttribute::sglUpdateTempUnit, this, &GraphicsItem::onUpdateTemperUnit);
    connect(hub, &GlobalAttribute::sglUpdatePrecisionUnit, this, &GraphicsItem::onUpdatePrecisionUnit);
    connect(hub, &GlobalAttribute::sglUpdatePicCurousType, this, &GraphicsItem::onUpdateTemperMarkType);
    connect(hub, &GlobalAttribute::sglUpdateAnalyzeObjPosShow, this, &GraphicsItem::onUpdateTemperItemArea);
    connect(hub, &GlobalAttribute::sglUpdateCurousColor, this, &GraphicsItem::onUpdateScaleFontColor);
    connect(hub, &GlobalAttribute::sglUpdateCurousFontSize, this, &GraphicsItem::onUpdateScaleFontSize);
    connect(&m_alarmTimer, &QTimer::timeout, this, &GraphicsItem::onAnalyseAlarmTimeout);
}

QRectF GraphicsItem::boundingRect() const
{
    return m_geometry.boundingBox();
}

QPainterPath GraphicsItem::shape() const
{
    return m_geometry.hitShape();
}

int GraphicsItem::type() const
{
    return m_geometry.kind();
}

void GraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const int kind = m_geometry.kind();
    // Qt passes a null widget when a scene is rendered to an image or an item is cached, so the
    // item draws nothing there and must stay uncached to be visible.
    if (painter == nullptr || option == nullptr || widget == nullptr || !graphicsitem::isKnownKind(kind))
        return;
    // Axis-aligned boxes stay crisp.
    if (kind != GraphicsKindRectangle && kind != GraphicsKindThreePhase)
        painter->setRenderHint(QPainter::Antialiasing, true);
    const GraphicsGeometry& g = m_geometry.geometry();
    painter->setBrush(Qt::NoBrush);
    // The black 3 px pass comes first and the coloured 1 px pass on top, which leaves a dark edge
    // on both sides of the line.
    for (const QPen& pen : {m_thickPen, m_thinPen}) {
        painter->setPen(pen);
        switch (kind) {
        case GraphicsKindPoint:
            painter->drawPoint(g.startPoint);
            painter->drawEllipse(g.startPoint, 6, 6);
            break;
        case GraphicsKindLine:
            painter->drawPolyline(g.vertices);
            break;
        case GraphicsKindTemperatureDifferenceLine:
            painter->drawLine(g.startPoint, g.endPoint);
            break;
        case GraphicsKindEllipse:
            painter->drawEllipse(g.rect);
            break;
        case GraphicsKindPolygon:
        case GraphicsKindOutline:
            painter->drawPolygon(g.vertices);
            break;
        // Rectangle and three-phase objects have no case of their own and are drawn as their rect.
        default:
            painter->drawRect(g.rect);
            break;
        }
    }
    if (isSelected())
        paintHandles(painter);
    // Nothing else scales items; the flag only undoes a scale someone set.
    if (!m_videoMode && m_scaleFlag)
        setScale(1);
}

void GraphicsItem::paintHandles(QPainter* painter)
{
    const int kind = m_geometry.kind();
    // Copies, so that the solid style does not reach the pens paint uses for the line itself.
    QPen thick = m_thickPen;
    QPen thin = m_thinPen;
    // The dotted difference line gets solid handles.
    thick.setStyle(Qt::SolidLine);
    thin.setStyle(Qt::SolidLine);
    const QVector<QPointF> handles = m_geometry.handlePoints();
    for (const QPen& pen : {thick, thin}) {
        painter->setPen(pen);
        // A selected point gets a cross in place of squares; its arms, 4 to 8 px out, cut the
        // circle of radius 6 that paint draws.
        if (kind == GraphicsKindPoint) {
            graphicsitem::drawCross(painter, m_geometry.geometry().startPoint);
            continue;
        }
        for (const QPointF& handle : handles)
            painter->drawRect(graphicsitem::handleRect(handle));
    }
}

void GraphicsItem::setName(const QString& name)
{
    m_name = name;
    update();
}

// This setter and the two after it neither announce a geometry change nor repaint; finishGeometry
// does both, so call it once the points are set.
void GraphicsItem::setStartPoint(const QPointF& point)
{
    m_geometry.setStartPoint(point);
}

void GraphicsItem::setEndPoint(const QPointF& point)
{
    m_geometry.setEndPoint(point);
}

void GraphicsItem::setPoints(const QPolygonF& vertices)
{
    m_geometry.setVertices(vertices);
}

void GraphicsItem::finishGeometry()
{
    // Must come before the geometry changes: the scene indexes the item by its old boundingRect,
    // and without the notice it could miss the item or leave remains of it on screen.
    prepareGeometryChange();
    m_geometry.finish();
    update();
}

void GraphicsItem::setMeasureRange(float upper, float lower)
{
    // No repaint here; the limits are read when getLabelInfo next builds the text.
    m_upperTemperature = upper;
    m_lowerTemperature = lower;
}

// The values are stored before checkAlarm, which reads them. The first call makes the label
// visible; clearTemperature hides the markers again but leaves the label flag set.
void GraphicsItem::setTemperature(float max, const QPointF& maxPos, float min, const QPointF& minPos, float avg)
{
    m_maxTemperature = max;
    m_maxPosition = maxPos;
    m_minTemperature = min;
    m_minPosition = minPos;
    m_avgTemperature = avg;
    checkAlarm();
    m_labelShown = true;
    m_markersShown = true;
    update();
}

void GraphicsItem::clearTemperature()
{
    // NaN stands for no value, so checkAlarm below finds no limit reached, stops the blinking and
    // restores the normal colour.
    const float none = std::numeric_limits<float>::quiet_NaN();
    m_maxTemperature = none;
    m_minTemperature = none;
    m_avgTemperature = none;
    m_markersShown = false;
    checkAlarm();
    update();
}

// Checked against the temperatures already held, so a changed limit starts or ends the blinking
// without waiting for the next measurement.
void GraphicsItem::setAlarm(int type, float high, float low)
{
    m_alarmType = type;
    m_alarmHigh = high;
    m_alarmLow = low;
    checkAlarm();
    update();
}

void GraphicsItem::checkAlarm()
{
    // Comparisons with NaN are false: no value never alarms.
    const bool high = m_maxTemperature >= m_alarmHigh;
    const bool low = m_minTemperature <= m_alarmLow;
    // Reaching a limit exactly counts. With type 3, high 80 and low 10, a maximum of 80 or a
    // minimum of 10 alarms, while 79.9 with 10.1 does not. Type 0 ends a running alarm.
    const bool holds = (m_alarmType == 1 && high) || (m_alarmType == 2 && low) || (m_alarmType == 3 && (high || low));
    if (holds) {
        // Starting a running timer again would restart its interval, and readings that come faster
        // than kAlarmBlinkMs would keep it from firing.
        if (!m_alarmTimer.isActive())
            m_alarmTimer.start(kAlarmBlinkMs);
        return;
    }
    m_alarmTimer.stop();
    m_thinPen.setColor(m_normalColour);
    update();
}

void GraphicsItem::onAnalyseAlarmTimeout()
{
    // The colour is picked before the state flips, so successive timeouts alternate between the
    // two colours.
    m_thinPen.setColor(m_blinkState ? m_alarmColour : m_normalColour);
    m_blinkState = !m_blinkState;
    update();
}

void GraphicsItem::setLabelPos(int position)
{
    m_labelPosition = position;
    update();
}

void GraphicsItem::setScaleFontSize(int index)
{
    applyScaleFontSize(index);
}

void GraphicsItem::setScaleColorIndex(int index)
{
    // An index that applyColourIndex turns down leaves the pen as it is. During an alarm the new
    // colour becomes the resting half of the blink.
    if (applyColourIndex(index, m_normalColour))
        m_thinPen.setColor(m_normalColour);
}

void GraphicsItem::applyScaleFontSize(int index)
{
    m_labelFont.setPointSize(labelFontSize(index));
}

GraphicsLabelInfo GraphicsItem::getLabelInfo()
{
    return getLabelInfo(LabelStyle{m_labelFont, 1.0});
}

// Temperatures are handed over as stored, with unit and precision beside them, so a change of unit
// needs no new measurement, just another call.
GraphicsLabelInfo GraphicsItem::getLabelInfo(const LabelStyle& style)
{
    LabelContent content;
    content.name = m_name;
    content.maxTemperature = m_maxTemperature;
    content.minTemperature = m_minTemperature;
    content.avgTemperature = m_avgTemperature;
    content.upperTemperature = m_upperTemperature;
    content.lowerTemperature = m_lowerTemperature;
    content.tempUnit = m_tempUnit;
    content.precision = m_precision;
    content.edition = ConfigInfo::getVersionType();
    content.labelType = m_labelType;
    content.positionShow = m_positionShow;
    // The text comes before the box, which is laid out for it. Both calls also receive their
    // previous result, so the two members must survive between calls.
    m_labelText =
        ObjectLabelLayout::labelText(m_geometry.kind(), content, m_geometry.geometry().startPoint, m_labelText);
    m_labelBox =
        ObjectLabelLayout::labelBox(m_geometry, m_labelPosition, m_labelText, style, m_labelBox, sceneRectangle());
    return GraphicsLabelInfo{m_labelShown, m_labelText, m_labelBox, m_labelType};
}

GraphicsMarkerInfo GraphicsItem::getMarkerInfo() const
{
    return GraphicsMarkerInfo{m_markersShown, m_maxPosition, m_minPosition, m_markerType};
}

GraphicsRectInfo GraphicsItem::getRectInfo()
{
    return getRectInfo(LabelStyle{m_labelFont, 1.0});
}

GraphicsRectInfo GraphicsItem::getRectInfo(const LabelStyle& style)
{
    GraphicsRectInfo info = ObjectLabelLayout::rectInfo(m_geometry, style, sceneRectangle());
    // rectInfo is not given this setting, so it is added afterwards.
    info.positionShow = m_positionShow;
    return info;
}

QRectF GraphicsItem::sceneRectangle() const
{
    // Outside a scene the result is an empty rectangle, and the layout and resize calls get that
    // as their bounds.
    return scene() != nullptr ? scene()->sceneRect() : QRectF();
}

void GraphicsItem::onGraphicsToolChanged(int type)
{
    m_currentTool = type;
}

void GraphicsItem::onUpdateTemperScaleType(int type)
{
    m_labelType = type;
    update();
}

// Applies a move reported through the hub. Unlike a mouse drag it does not ask moveFits first, and
// it emits a change rather than another move, so the delta is not sent round again.
void GraphicsItem::onGraphicsItemMoved(qlonglong id, QPointF delta)
{
    // Ids are unique in the whole program; 0 belongs to no object.
    if (id == 0 || id != m_id)
        return;
    prepareGeometryChange();
    m_geometry.translate(delta);
    emit sglGraphicsItemChanged(m_id);
    update();
}

// The index is the handle number the sender found, so sender and receiver must number the handles
// alike; the scene rectangle is passed as the bound.
void GraphicsItem::onGraphicsItemResize(qlonglong id, QPointF delta, int index)
{
    if (id == 0 || id != m_id)
        return;
    prepareGeometryChange();
    m_handleIndex = index;
    m_geometry.resize(index, delta, sceneRectangle());
    m_handleIndex = -1;
    emit sglGraphicsItemChanged(m_id);
    update();
}

void GraphicsItem::onUpdateTemperUnit(int index)
{
    m_tempUnit = index;
    update();
}

void GraphicsItem::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    update();
}

// Translates the setting's index into the marker type that getMarkerInfo hands out: 1 and 2 stay,
// 0 becomes 3, and other values become 0.
void GraphicsItem::onUpdateTemperMarkType(int index)
{
    switch (index) {
    case 0:
        m_markerType = 3;
        break;
    case 1:
        m_markerType = 1;
        break;
    case 2:
        m_markerType = 2;
        break;
    default:
        m_markerType = 0;
        break;
    }
    update();
}

void GraphicsItem::onUpdateTemperItemArea(int index)
{
    // Same fallback as in loadSettings: -1 and 5 both give 0.
    m_positionShow = index >= 0 && index <= 4 ? index : 0;
    update();
}

void GraphicsItem::onUpdateScaleFontColor(int index)
{
    setScaleColorIndex(index);
    update();
}

void GraphicsItem::onUpdateScaleFontSize(int index)
{
    applyScaleFontSize(index);
    update();
}

void GraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_currentTool == graphicsitem::kSelectTool && isSelected())
        setCursor(Qt::OpenHandCursor);
    QGraphicsItem::hoverEnterEvent(event);
}

void GraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_currentTool == graphicsitem::kSelectTool && isSelected()) {
        setCursor(Qt::OpenHandCursor);
        // pos() here and scenePos() in the mouse handlers mean the same point as long as the item
        // stays unscaled at the scene's origin, which is why moves change the geometry instead.
        const GraphicsHandleHit hit = m_geometry.hitTest(event->pos());
        m_hitMode = hit.mode;
        if (hit.mode == HitModeHandle) {
            m_handleIndex = hit.handleIndex;
            setCursor(hit.cursor);
        }
        // Kept for mouseReleaseEvent, which puts this cursor back after a drag.
        m_savedCursor = cursor();
    }
    QGraphicsItem::hoverMoveEvent(event);
}

void GraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    resetInteraction();
    m_savedCursor = QCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::hoverLeaveEvent(event);
}

// The hit mode is cleared too, so after a release a hover move has to classify the pointer again
// before another drag takes hold.
void GraphicsItem::resetInteraction()
{
    m_moved = false;
    m_pressed = false;
    m_pressPosition = m_lastPosition = m_currentPosition = QPointF();
    m_handleIndex = -1;
    m_hitMode = HitModeNone;
}

void GraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_currentTool == graphicsitem::kSelectTool &&
        shape().contains(event->scenePos())) {
        m_pressPosition = m_lastPosition = event->scenePos();
        m_pressed = true;
        // Hovering classifies the pointer on selected items alone, so a first press on an
        // unselected item normally just selects it, and a later one drags it.
        if (!isSelected()) {
            setSelected(true);
            if (m_hitMode == HitModeBody)
                setCursor(Qt::ClosedHandCursor);
            emit sglGraphicsItemSelected(m_id);
        }
    }
    QGraphicsItem::mousePressEvent(event);
}

void GraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_currentTool == graphicsitem::kSelectTool && m_pressed) {
        const QPointF p = event->scenePos();
        const QRectF sceneRect = sceneRectangle();
        if (m_hitMode == HitModeBody) {
            const QPointF delta = p - m_lastPosition;
            // A refused step leaves m_lastPosition alone, so the next delta still starts at the
            // last accepted point: accepted at x 100, refused at 130, then 110 gives a step of 10.
            if (m_geometry.moveFits(delta, sceneRect)) {
                m_currentPosition = p;
                prepareGeometryChange();
                m_geometry.translate(m_currentPosition - m_lastPosition);
                m_lastPosition = m_currentPosition;
                m_moved = true;
            }
        } else if (m_hitMode == HitModeHandle && sceneRect.contains(p)) {
            prepareGeometryChange();
            // As with a move, the last position advances only on success, so a refused pull is
            // made up for by the next delta.
            if (m_geometry.resize(m_handleIndex, p - m_lastPosition, sceneRect)) {
                m_currentPosition = m_lastPosition = p;
                m_moved = true;
            }
        }
        update();
    }
    QGraphicsItem::mouseMoveEvent(event);
}

void GraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_currentTool == graphicsitem::kSelectTool) {
        // The delta runs from the press to the last accepted position: pressed at (100, 50) and
        // last accepted at (130, 40), it is (30, -10). A click without a drag emits nothing.
        if (m_moved && m_hitMode == HitModeBody) {
            emit sglGraphicsItemMoved(m_id, m_currentPosition - m_pressPosition);
            emit sglGraphicsItemChanged(m_id);
        } else if (m_moved && m_hitMode == HitModeHandle) {
            emit sglGraphicsItemResize(m_id, m_currentPosition - m_pressPosition, m_handleIndex);
            emit sglGraphicsItemChanged(m_id);
        }
        // Has to follow the signals, because it clears the positions and the handle index they
        // carry.
        resetInteraction();
        setCursor(m_savedCursor);
    }
    QGraphicsItem::mouseReleaseEvent(event);
}
