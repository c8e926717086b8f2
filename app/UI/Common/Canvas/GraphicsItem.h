#pragma once

#include "UI/Common/Canvas/ObjectGeometry.h"
#include "UI/Common/Canvas/ObjectLabelLayout.h"

#include "Database/TableCommonSetting.h"

#include <QCursor>
#include <QFont>
#include <QGraphicsItem>
#include <QObject>
#include <QPen>
#include <QTimer>

// One analysis object on the canvas (kind 1..8, GraphicsKind): it owns its geometry, draws its
// outline and, while selected, its handles, lets the user move and resize it with the select tool
// inside the scene rectangle, reports finished moves and resizes for undo, replays undo steps sent
// through the hub to its id, blinks while an alarm limit is passed and lays out its label and
// rectangle information, which the scene draws above all objects. GUI thread only.
//
// Temperatures are NaN (no value) until the first setTemperature.
class GraphicsItem : public QObject, public QGraphicsItem {
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    // How long one blink step of an alarm lasts.
    static constexpr int kAlarmBlinkMs = 500;

    explicit GraphicsItem(int kind, QGraphicsItem* parent = nullptr);
    ~GraphicsItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The object's kind (1..8).
    int type() const override;

    void setId(qint64 id) { m_id = id; }
    qint64 getId() const { return m_id; }
    void setName(const QString& name);
    QString getName() const { return m_name; }

    // Raw geometry, applied by finishGeometry.
    void setStartPoint(const QPointF& point);
    void setEndPoint(const QPointF& point);
    void setPoints(const QPolygonF& vertices);
    void finishGeometry();
    QList<QPoint> getPoints() const { return m_geometry.points(); }
    QPainterPath getAreaPath() const { return m_geometry.areaPath(); }
    GraphicsGeometry getGeometry() const { return m_geometry.geometry(); }
    const ObjectGeometry& geometryModel() const { return m_geometry; }

    // The measurable range (widened) that values are clipped against in the label.
    void setMeasureRange(float upper, float lower);
    void setTemperature(float max, const QPointF& maxPos, float min, const QPointF& minPos, float avg);
    // No value again: empty readings, no markers, no alarm.
    void clearTemperature();
    float getMaxTemperature() const { return m_maxTemperature; }
    float getMinTemperature() const { return m_minTemperature; }
    float getAvgTemperature() const { return m_avgTemperature; }

    // type: 0 none, 1 high limit, 2 low limit, 3 both; limits in degrees Celsius.
    void setAlarm(int type, float high, float low);
    int getAlarmType() const { return m_alarmType; }
    float getHighLimit() const { return m_alarmHigh; }
    float getLowLimit() const { return m_alarmLow; }
    int getMarkType() const { return m_markerType; }

    void setLabelPos(int position);
    int getLabelPos() const { return m_labelPosition; }
    void setScaleFontSize(int index);
    void setVideoMode(bool on) { m_videoMode = on; }
    void setScaleFlag(bool on) { m_scaleFlag = on; }

    // The label refreshed for the current values and settings, laid out for style (without one: the
    // settings' font on a picture drawn at its own size).
    GraphicsLabelInfo getLabelInfo();
    GraphicsLabelInfo getLabelInfo(const LabelStyle& style);
    GraphicsMarkerInfo getMarkerInfo() const;
    // The rectangle information refreshed, likewise.
    GraphicsRectInfo getRectInfo();
    GraphicsRectInfo getRectInfo(const LabelStyle& style);

    // The thin pen's current colour (the alarm blink changes it), and the blink timer, for tests.
    QColor outlineColour() const { return m_thinPen.color(); }
    const QTimer& alarmTimer() const { return m_alarmTimer; }
    int hitMode() const { return m_hitMode; }

signals:
    void sglGraphicsItemSelected(qlonglong id);
    void sglGraphicsItemChanged(qlonglong id);
    void sglGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void sglGraphicsItemMoved(qlonglong id, QPointF delta);

public slots:
    void onGraphicsToolChanged(int type);
    void onUpdateTemperScaleType(int type);
    void onGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void onGraphicsItemMoved(qlonglong id, QPointF delta);
    void onAnalyseAlarmTimeout();
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);
    void onUpdateTemperMarkType(int index);
    void onUpdateTemperItemArea(int index);
    void onUpdateScaleFontColor(int index);
    void onUpdateScaleFontSize(int index);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void loadSettings();
    void connectSignals();
    void setScaleColorIndex(int index);
    void applyScaleFontSize(int index);
    void checkAlarm();
    void resetInteraction();
    QRectF sceneRectangle() const;
    void paintHandles(QPainter* painter);

    ObjectGeometry m_geometry;
    QPen m_thinPen;
    QPen m_thickPen;
    QColor m_normalColour{255, 255, 255};
    QColor m_alarmColour{255, 0, 0};
    QFont m_labelFont;
    QRectF m_labelBox;
    QString m_labelText;

    bool m_moved = false;
    bool m_pressed = false;
    QCursor m_savedCursor{Qt::ArrowCursor};
    QPointF m_pressPosition;
    QPointF m_lastPosition;
    QPointF m_currentPosition;
    int m_handleIndex = -1;

    float m_upperTemperature;
    float m_lowerTemperature;
    qint64 m_id = 0;
    QString m_name;
    float m_maxTemperature;
    float m_minTemperature;
    float m_avgTemperature;
    QPointF m_maxPosition;
    QPointF m_minPosition;

    QTimer m_alarmTimer;
    bool m_blinkState = false;
    float m_alarmHigh = 0;
    float m_alarmLow = 0;
    int m_alarmType = 0;

    bool m_videoMode = false;
    bool m_scaleFlag = false;
    bool m_labelShown = false;
    bool m_markersShown = false;
    int m_tempUnit = 0;
    int m_precision = 1;
    TableCommonSetting m_settings;
    int m_markerType = 0;
    int m_labelType = 0;
    int m_labelPosition = 0;
    int m_positionShow = 0;
    int m_currentTool = 0;
    int m_hitMode = HitModeNone;
};
