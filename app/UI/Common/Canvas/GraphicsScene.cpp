/*
 * Keeps the picture, the analysis objects over it and the state of the overlays: pointer readout,
 * profile point and picture markers. Settings are read once from the settings table and then
 * followed through the hub, mostly by way of the same slots. The objects are found by walking the
 * scene's items, and readings, alarms and label positions are passed on to the object with the
 * given id. When objects are created or removed, the areas of all objects present are sent out as
 * one map. The first picture fixes the scene rectangle, and later ones must match its size.
 */
#include "UI/Common/Canvas/GraphicsScene.h"

#include "UI/Common/Canvas/GraphicsItem.h"

#include "Common/CommonTables.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Measure/AnalyseParam.h"
#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/TemperatureText.h"
#include "Common/UnitFormat.h"

#include <QFontMetrics>
#include <QMutexLocker>
#include <QtDebug>

#include <cmath>
#include <exception>
#include <limits>

// Until setMeasureRange is called the range is unbounded, so no finite reading lies outside it;
// NaN marks that no pointer temperature has arrived yet.
GraphicsScene::GraphicsScene(QObject* parent)
    : QGraphicsScene(parent), m_upperTemperature(std::numeric_limits<float>::infinity()),
      m_lowerTemperature(-std::numeric_limits<float>::infinity()),
      m_mouseTemperature(std::numeric_limits<float>::quiet_NaN())
{
    registerAnalyseParamMetaType();
    // The name is spelled without a space because that is the normalized form Qt looks up when it
    // queues a signal argument, here the map of sglGraphicsItemAreaParam.
    qRegisterMetaType<QMap<qint64, QVariant>>("QMap<qint64,QVariant>");
    loadSettings();
    connectSignals();
}

GraphicsScene::~GraphicsScene()
{
    // The base destructor removes the items, which reports selection changes: by then this is no
    // longer a GraphicsScene, so nothing may reach its slots.
    blockSignals(true);
}

// Calls the slots directly, since the hub is not connected yet. A value that does not convert to a
// number counts as index 0, which is a real choice and not "off": global_thermo_scale 0, for
// example, gives picture marker type 3.
void GraphicsScene::loadSettings()
{
    auto value = [this](const char* name) { return m_settings.getSettingValue(QString::fromLatin1(name)).toInt(); };
    m_tempUnit = value("temperature_unit");
    updateReadoutBox();
    m_precision = value("precision_level");
    updateReadoutBox();
    onUpdateTemperMarkType(value("global_thermo_scale"));
    onUpdateScaleFontColor(value("thermo_scale_color"));
    onUpdateScaleFontSize(value("thermo_scale_font_size"));
    onUpdateScaleTextColor(value("thermo_scale_font_color"));
    onUpdateMouseCurousShow(value("mouse_curous_show"));
    onUpdateTemperItemArea(value("analyzeobj_position_show"));
}

void GraphicsScene::connectSignals()
{
    connect(this, &QGraphicsScene::selectionChanged, this, &GraphicsScene::onGraphicsItemUnselected);
    connect(this, &GraphicsScene::sglUpdateMousePosition, this, &GraphicsScene::onUpdateMousePosition);
    // A new object causes the areas of all objects to be sent again, not just its own.
    connect(this, &GraphicsScene::sglGraphicsItemCreated, this, &GraphicsScene::onGraphicsItemAreaReady);
    GlobalAttribute* hub = GlobalAttribute::instance();
    connect(hub, &GlobalAttribute::sglUpdateTempUnit, this, &GraphicsScene::onUpdateTemperUnit);
    connect(hub, &GlobalAttribute::sglUpdatePrecisionUnit, this, &GraphicsScene::onUpdatePrecisionUnit);
    connect(hub, &GlobalAttribute::sglUpdateGlobalCurousType, this, &GraphicsScene::onUpdateTemperMarkType);
    connect(hub, &GlobalAttribute::sglUpdateCurousColor, this, &GraphicsScene::onUpdateScaleFontColor);
    connect(hub, &GlobalAttribute::sglUpdateCurousFontSize, this, &GraphicsScene::onUpdateScaleFontSize);
    connect(hub, &GlobalAttribute::sglUpdateFontColor, this, &GraphicsScene::onUpdateScaleTextColor);
    connect(hub, &GlobalAttribute::sglUpdateMouseCurousShow, this, &GraphicsScene::onUpdateMouseCurousShow);
    connect(hub, &GlobalAttribute::sglUpdateAnalyzeObjPosShow, this, &GraphicsScene::onUpdateTemperItemArea);
}

// Follows the current video mode; switching the mode does not remove objects that are already
// there.
int GraphicsScene::objectLimit() const
{
    return m_videoMode ? kVideoObjectLimit : kObjectLimit;
}

QRectF GraphicsScene::insetRect() const
{
    return sceneRect().adjusted(kInset, kInset, -kInset, -kInset);
}

// Bottom object first, in stacking order. The type is tested with dynamic_cast because type()
// returns the kinds 1..8, which are also numbers of Qt's own item classes, so qgraphicsitem_cast
// could take one for the other. The list is a copy, which lets clearGraphicsItems remove objects
// while walking it.
QList<GraphicsItem*> GraphicsScene::graphicsItems() const
{
    QList<GraphicsItem*> objects;
    for (QGraphicsItem* item : items(Qt::AscendingOrder)) {
        if (auto* object = dynamic_cast<GraphicsItem*>(item))
            objects << object;
    }
    return objects;
}

// Walks all objects at each call. An unknown id gives null, which the setters by id take as "do
// nothing"; if two objects shared an id, the lower one would be found.
GraphicsItem* GraphicsScene::findItem(qint64 id) const
{
    for (GraphicsItem* object : graphicsItems()) {
        if (object->getId() == id)
            return object;
    }
    return nullptr;
}

// Values 10 and 11 are commands, not tools: they remove the selected objects or all of them at
// once, and the current tool stays as it was with no tool change sent.
void GraphicsScene::setGraphicsTool(int tool)
{
    if (tool >= DrawingTool::ToolSelect && tool <= DrawingTool::ToolThreePhase) {
        m_drawingTool.setTool(tool);
        // The kind is the tool number less one: tool 4 sets kind 3.
        m_currentKind = tool - 1;
        if (DrawingTool::isDrawingTool(tool))
            unselectAllItems();
        emit sglGraphicsToolChanged(tool);
    } else if (tool == 10) {
        removeSelectedItem();
    } else if (tool == 11) {
        clearGraphicsItems();
    }
}

void GraphicsScene::setImage(const QImage& image)
{
    setPicture(image, false);
}

void GraphicsScene::showFrame(const QImage& frame)
{
    setPicture(frame, true);
}

// mayShare tells whether the caller's pixel memory may stay in use. setImage passes false and gets
// a deep copy, so its buffer can be changed or freed afterwards. showFrame passes true to spare a
// copy per frame; a frame built over an outside buffer and already in the drawn format therefore
// needs that buffer alive and unchanged while it is shown. A null picture leaves the current one
// in place.
void GraphicsScene::setPicture(const QImage& image, bool mayShare)
{
    if (image.isNull())
        return;
    // A first picture of 640 by 480 sets the rectangle to (0,0,640,480); one of 320 by 240 is then
    // refused below.
    if (sceneRect().isEmpty())
        setSceneRect(image.rect());
    if (QSizeF(image.size()) != sceneRect().size()) {
        // Coordinates are picture pixels: drawn into this rectangle it would be measured wrongly.
        qWarning() << "GraphicsScene: refused a picture of" << image.size() << "for a scene of" << sceneRect().size();
        return;
    }
    // Kept in a format the painter draws without converting every pixel of every repaint.
    const QImage::Format drawn = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage picture = image.format() != drawn ? image.convertToFormat(drawn) : mayShare ? image : image.copy();
    {
        // The conversion is done before the lock, so the lock is held only for the swap. The old
        // picture, now in the local variable, is released after the lock at the end of the method.
        QMutexLocker locker(&m_pictureLock);
        m_picture.swap(picture);
    }
    m_pictureSet = true;
    m_isPictureOpaque = drawn == QImage::Format_RGB32;
    // While measuring is on, each accepted picture turns the picture markers on again, whatever
    // setShowMaxMinCursor last set.
    if (m_measureEnabled)
        m_pictureMarkers = true;
    updatePictureArea();
}

// Clears the flags but keeps the pixels in m_picture and the scene rectangle, so the next picture
// still has to match the old size unless the rectangle is set anew.
void GraphicsScene::resetScene()
{
    m_pictureSet = false;
    m_isPictureOpaque = false;
    m_measureEnabled = false;
    m_pictureMarkers = false;
    m_readoutShown = false;
    clearGraphicsItems();
    update();
}

void GraphicsScene::setMeasureRange(float upper, float lower)
{
    // The limits are widened once here and handed on already widened, so the readout and the
    // object labels clip against the same range.
    m_upperTemperature = expandUpperBound(upper);
    m_lowerTemperature = expandLowerBound(lower);
    for (GraphicsItem* object : graphicsItems())
        object->setMeasureRange(m_upperTemperature, m_lowerTemperature);
    updateReadoutBox();
    updatePictureArea();
}

void GraphicsScene::setMeasureEnabled(bool enabled)
{
    m_measureEnabled = enabled;
}

void GraphicsScene::setShowMaxMinCursor(bool show)
{
    m_pictureMarkers = show;
}

void GraphicsScene::setMaxMinTempPos(const QPointF& maxPosition, const QPointF& minPosition)
{
    m_maxPosition = maxPosition;
    m_minPosition = minPosition;
    updatePictureArea();
}

void GraphicsScene::setMouseTemperature(float temperature)
{
    m_mouseTemperature = temperature;
    updateReadoutBox();
    updatePictureArea();
}

void GraphicsScene::hideMouseLabel()
{
    m_readoutShown = false;
    update();
}

// Only moves the point; setPointShowVisible decides whether it is shown.
void GraphicsScene::setPointShow(const QPoint& point)
{
    m_profilePoint = point;
    update();
}

void GraphicsScene::setPointShowVisible(bool visible)
{
    m_profilePointShown = visible;
    update();
}

void GraphicsScene::hideProfilePoint()
{
    m_profilePointShown = false;
    update();
}

void GraphicsScene::setVideoMode(bool on)
{
    m_videoMode = on;
}

void GraphicsScene::setItemScaleFlag(bool on)
{
    m_scaleFlag = on;
    for (GraphicsItem* object : graphicsItems())
        object->setScaleFlag(on);
}

void GraphicsScene::setThreePhaseType(int type)
{
    m_threePhaseType = type;
}

void GraphicsScene::setTemperScaleType(int type)
{
    m_labelType = type;
    emit sglUpdateTemperScaleType(type);
}

// Acts on this scene and its objects directly; going through the hub would change every scene
// connected to it.
void GraphicsScene::setScaleFontSize(int index)
{
    for (GraphicsItem* object : graphicsItems())
        object->setScaleFontSize(index);
    onUpdateScaleFontSize(index);
}

void GraphicsScene::setGraphicsItemName(qint64 id, const QString& name)
{
    if (GraphicsItem* object = findItem(id))
        object->setName(name);
}

void GraphicsScene::setGraphicsItemLabelPos(qint64 id, int position)
{
    if (GraphicsItem* object = findItem(id))
        object->setLabelPos(position);
}

void GraphicsScene::setSelectedItemsLabelPos(int position)
{
    for (GraphicsItem* object : graphicsItems()) {
        if (object->isSelected())
            object->setLabelPos(position);
    }
}

void GraphicsScene::setGraphicsItemAlarm(qint64 id, int type, float high, float low)
{
    if (GraphicsItem* object = findItem(id))
        object->setAlarm(type, high, low);
}

void GraphicsScene::setSelectedItemsAlarm(int type, float high, float low)
{
    for (GraphicsItem* object : graphicsItems()) {
        if (object->isSelected())
            object->setAlarm(type, high, low);
    }
}

void GraphicsScene::setGraphicsItemTemperature(qint64 id, float max, const QPointF& maxPosition, float min,
                                               const QPointF& minPosition, float avg)
{
    if (GraphicsItem* object = findItem(id))
        object->setTemperature(max, maxPosition, min, minPosition, avg);
}

void GraphicsScene::clearGraphicsItemTemperatures()
{
    for (GraphicsItem* object : graphicsItems())
        object->clearTemperature();
    updatePictureArea();
}

// Each deselection runs onGraphicsItemUnselected, which counts what is left, so
// sglGraphicsItemUnselected is sent only when the last selected object is released.
void GraphicsScene::unselectAllItems()
{
    for (GraphicsItem* object : graphicsItems())
        object->setSelected(false);
}

void GraphicsScene::removeSelectedItem()
{
    const QList<QGraphicsItem*> selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        auto* object = dynamic_cast<GraphicsItem*>(item);
        if (object == nullptr)
            continue;
        try {
            hideProfilePoint();
            // Sent while the object is still in the scene, so a directly connected receiver can
            // still look it up by id.
            emit sglGraphicsItemRemoved(object->getId());
            removeItem(object);
            // removeItem hands ownership back to the caller. Deletion waits for the event loop,
            // because the removal may have been started from one of the object's own events.
            object->deleteLater();
            onGraphicsItemAreaReady();
        } catch (const std::exception& error) {
            qWarning() << "removeSelectedItem failed!" << error.what();
        }
    }
}

// Sends sglGraphicsItemCleared once, before the objects go, instead of sglGraphicsItemRemoved for
// each; a receiver that tracks objects has to handle both signals.
void GraphicsScene::clearGraphicsItems()
{
    const QList<GraphicsItem*> objects = graphicsItems();
    if (!objects.isEmpty()) {
        hideProfilePoint();
        emit sglGraphicsItemCleared();
    }
    for (GraphicsItem* object : objects) {
        try {
            removeItem(object);
            object->deleteLater();
        } catch (const std::exception& error) {
            qWarning() << "clearGraphicsItems failed!" << error.what();
        }
    }
    // Sent even if there were no objects: the empty map tells receivers that no area is left.
    onGraphicsItemAreaReady();
}

int GraphicsScene::getGraphicsItemCount() const
{
    return graphicsItems().size();
}

int GraphicsScene::getSelectedItemCount() const
{
    int count = 0;
    for (QGraphicsItem* item : selectedItems())
        count += dynamic_cast<GraphicsItem*>(item) != nullptr ? 1 : 0;
    return count;
}

// 0 means that no object is selected, so a real object needs another id. Qt returns selected items
// in no particular order, so with several selected the result may be any of them.
qint64 GraphicsScene::getSelectedItemId() const
{
    for (QGraphicsItem* item : selectedItems()) {
        if (auto* object = dynamic_cast<GraphicsItem*>(item))
            return object->getId();
    }
    return 0;
}

// An unknown id gives 0, which is also the position a new object starts with, so the result does
// not tell whether the object exists.
int GraphicsScene::getGraphicsItemLabelPos(qint64 id) const
{
    const GraphicsItem* object = findItem(id);
    return object != nullptr ? object->getLabelPos() : 0;
}

QList<QPoint> GraphicsScene::getGraphicsItemPoints(qint64 id) const
{
    const GraphicsItem* object = findItem(id);
    return object != nullptr ? object->getPoints() : QList<QPoint>();
}

// The map is sorted by id and holds an id once, so the count returned is that of distinct ids.
int GraphicsScene::getGraphicsItemNames(QMap<qint64, QString>& names) const
{
    names.clear();
    for (const GraphicsItem* object : graphicsItems())
        names.insert(object->getId(), object->getName());
    return names.size();
}

// Records follow the stacking order, bottom object first, and the object's id is not written into
// them.
void GraphicsScene::getAnalysers(QVector<Analyser_T>& analysers) const
{
    // Tenths as the object measures store them, so tables and reports match the canvas; 0 is
    // "never measured".
    auto tenths = [](float value) { return std::isnan(value) ? 0 : temperatureToTenths(value); };
    analysers.clear();
    for (const GraphicsItem* object : graphicsItems()) {
        Analyser_T record;
        record.name = object->getName();
        record.analyserType = graphicsTypeToAnalyserType(object->type());
        record.labelPosition = object->getLabelPos();
        record.markerType = object->getMarkType();
        record.maxTenths = tenths(object->getMaxTemperature());
        record.avgTenths = tenths(object->getAvgTemperature());
        record.minTenths = tenths(object->getMinTemperature());
        record.alarmType = object->getAlarmType();
        record.alarmUpperTenths = tenths(object->getHighLimit());
        record.alarmLowerTenths = tenths(object->getLowLimit());
        record.points = object->getPoints();
        analysers.append(record);
    }
}

// Runs on every selection change, not only on deselection. With one object selected just after a
// creation it sends sglUpdateGraphicsItem and clears the flag, so this happens once per creation;
// with two or more selected nothing is sent and the flag waits.
void GraphicsScene::onGraphicsItemUnselected()
{
    const int selected = getSelectedItemCount();
    if (selected == 0) {
        emit sglGraphicsItemUnselected();
    } else if (selected == 1 && m_justCreated) {
        m_justCreated = false;
        emit sglUpdateGraphicsItem();
    }
}

void GraphicsScene::onGraphicsItemSelected(qlonglong id)
{
    // sender() is a GraphicsItem only when the slot is reached through an object's signal; then
    // the others are deselected before the id is passed on. A plain call leaves the selection
    // alone and only sends the signal.
    if (auto* source = qobject_cast<GraphicsItem*>(sender())) {
        for (GraphicsItem* object : graphicsItems()) {
            if (object != source)
                object->setSelected(false);
        }
    }
    emit sglGraphicsItemSelected(id);
}

// Every map is the complete set, so an object whose id is not in it has gone.
void GraphicsScene::onGraphicsItemAreaReady()
{
    QMap<qint64, QVariant> areas;
    for (const GraphicsItem* object : graphicsItems())
        areas.insert(object->getId(), QVariant::fromValue(AnalyseParam{object->type(), object->getAreaPath()}));
    emit sglGraphicsItemAreaParam(areas);
}

void GraphicsScene::onGraphicsItemChanged(qlonglong id)
{
    // Ids that do not belong to this scene leave the profile point as it is.
    if (findItem(id) != nullptr)
        hideProfilePoint();
}

void GraphicsScene::onUpdateMousePosition(QPoint pos)
{
    m_pointerPosition = pos;
    // The position moves the box and, when coordinates are shown, also changes the text and so its
    // width.
    updateReadoutBox();
    if (m_measureEnabled)
        m_readoutShown = true;
    update();
}

void GraphicsScene::onUpdateTemperUnit(int index)
{
    m_tempUnit = index;
    updateReadoutBox();
    update();
}

void GraphicsScene::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    updateReadoutBox();
    update();
}

// The setting's index is not the marker type: 0 becomes 3, 1 and 2 stay, and anything else becomes
// 0.
void GraphicsScene::onUpdateTemperMarkType(int index)
{
    switch (index) {
    case 0:
        m_pictureMarkerType = 3;
        break;
    case 1:
        m_pictureMarkerType = 1;
        break;
    case 2:
        m_pictureMarkerType = 2;
        break;
    default:
        m_pictureMarkerType = 0;
        break;
    }
    update();
}

void GraphicsScene::onUpdateScaleFontColor(int index)
{
    QColor colour = m_overlay.markerColour();
    // An index that applyColourIndex does not accept leaves the overlay's colour unchanged.
    if (applyColourIndex(index, colour))
        m_overlay.setMarkerColour(colour);
    update();
}

void GraphicsScene::onUpdateScaleFontSize(int index)
{
    // The current font is copied and only its size replaced, so the family and style stay.
    QFont font = m_overlay.labelFont();
    font.setPointSize(labelFontSize(index));
    m_overlay.setLabelFont(font);
    updateReadoutBox();
    update();
}

void GraphicsScene::onUpdateScaleTextColor(int index)
{
    QColor colour = m_overlay.labelTextColour();
    if (applyColourIndex(index, colour))
        m_overlay.setLabelTextColour(colour);
    update();
}

void GraphicsScene::onUpdateMouseCurousShow(int index)
{
    // Only 1 hides the cross; 0 and any other value show it.
    m_pointerCross = index != 1;
    update();
}

void GraphicsScene::onUpdateTemperItemArea(int index)
{
    // Values outside 1..4 become 0. In the readout only 3 and 4 add the coordinates.
    m_positionShow = index >= 1 && index <= 4 ? index : 0;
    updateReadoutBox();
    update();
}

// The coordinates are added only to a temperature that has text: with the pointer at 12, 34 it
// ends in "(12,34)", while an empty temperature stays empty.
QString GraphicsScene::readoutText() const
{
    QString text = formatTemperatureInRange(m_mouseTemperature, m_upperTemperature, m_lowerTemperature, m_tempUnit,
                                            m_precision, ConfigInfo::getVersionType());
    if (!text.isEmpty() && (m_positionShow == 3 || m_positionShow == 4))
        text += QStringLiteral("(%1,%2)").arg(m_pointerPosition.x()).arg(m_pointerPosition.y());
    return text;
}

void GraphicsScene::updateReadoutBox()
{
    const QString text = readoutText();
    const QFont font = m_overlay.labelFont();
    // Measuring text is the slow part, so it is repeated only when the text or font differs. The
    // size test forces the first measurement, when the remembered text and font could match by
    // chance.
    if (text != m_measuredReadout || font != m_measuredReadoutFont || m_measuredReadoutSize.isEmpty()) {
        const QFontMetrics metrics(font);
        m_measuredReadoutSize = QSize(metrics.horizontalAdvance(text), metrics.height());
        m_measuredReadout = text;
        m_measuredReadoutFont = font;
    }
    // Output pixels at the view's zoom, in picture pixels.
    const double s = 1.0 / viewScale();
    const double w = m_measuredReadoutSize.width() * s;
    const double h = m_measuredReadoutSize.height() * s;
    const QRectF bounds = sceneRect();
    const double px = m_pointerPosition.x();
    const double py = m_pointerPosition.y();
    // The box sits 16 output pixels right of the pointer and has 12 of padding, so 28 tests
    // whether its right edge would leave the scene. At zoom 1 in a scene 640 wide with a text 60
    // wide, a pointer at 100 puts the left edge at 116. At 600 the sum is 688, so the box goes to
    // 528 and, being 72 wide, ends at the pointer. The vertical case works alike with 16 + 6 = 22.
    const double left = px + w + 28 * s > bounds.right() ? px - w - 12 * s : px + 16 * s;
    const double top = py + h + 22 * s > bounds.bottom() ? py - h - 6 * s : py + 16 * s;
    m_readoutBox = QRectF(left, top, w + 12 * s, h + 6 * s);
}
