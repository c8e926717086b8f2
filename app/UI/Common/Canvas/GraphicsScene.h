#pragma once

#include "UI/Common/Canvas/DrawingTool.h"
#include "UI/Common/Canvas/ObjectLabelLayout.h"
#include "UI/Common/Canvas/OverlayPainter.h"

#include "Common/ImageRecords.h"
#include "Database/TableCommonSetting.h"

#include "calorix/common/AtomicFileWriter.h"

#include <QFont>
#include <QGraphicsScene>
#include <QImage>
#include <QMap>
#include <QMutex>
#include <QVariant>
#include <QVector>

class GraphicsItem;
struct GraphicsLabelInfo;
struct GraphicsRectInfo;

// The scene behind the analysis canvas. Scene coordinates are picture pixels: the scene rectangle
// is the picture's, and a picture of another size is refused (the view makes a new scene for it).
// It draws the picture, turns mouse input into analysis objects (GraphicsItem), names them, keeps
// to the object limit (30, 15 in video mode) and to one selected object, deletes them, tells its
// owner every object's area so temperatures can be measured inside it, shows a temperature
// read-out beside the pointer, draws markers and labels above all objects, and renders the picture
// with its objects for export. GUI thread only; the picture lock is held only while the picture is
// copied.
class GraphicsScene : public QGraphicsScene {
    Q_OBJECT

public:
    static constexpr int kObjectLimit = 30;
    static constexpr int kVideoObjectLimit = 15;
    // Width of the border inside the scene rectangle where presses and moves draw nothing.
    static constexpr double kInset = 4.0;
    // The largest picture paintItemsOnJpgFile decodes, in each direction.
    static constexpr int kLargestJpegSide = 8192;

    explicit GraphicsScene(QObject* parent = nullptr);
    ~GraphicsScene() override;

    // Tools 1..9 select the tool (2..9 unselect every object first), 10 deletes the selected
    // objects, 11 all of them; other values do nothing.
    void setGraphicsTool(int tool);
    // Replaces the picture (a deep copy); a null picture, or one of another size than the scene
    // rectangle, is ignored.
    void setImage(const QImage& image);
    // The same for a video's frame, kept as a share when it is in the format drawn: for pictures that
    // own their pixels and are never changed afterwards (frames handed over between threads are).
    void showFrame(const QImage& frame);
    void resetScene();
    // The picture's measurable range; stored and handed on widened by 2 degrees or 2 percent.
    void setMeasureRange(float upper, float lower);
    void setMeasureEnabled(bool enabled);
    void setShowMaxMinCursor(bool show);
    void setMaxMinTempPos(const QPointF& maxPosition, const QPointF& minPosition);
    // The temperature under the pointer; NaN hides the read-out.
    void setMouseTemperature(float temperature);
    void hideMouseLabel();
    void finishShape();
    void setPointShow(const QPoint& point);
    void setPointShowVisible(bool visible);
    // The line-profile point marked on the picture, and whether it shows.
    QPointF pointShow() const { return m_profilePoint; }
    bool isPointShowVisible() const { return m_profilePointShown; }
    void setVideoMode(bool on);
    void setItemScaleFlag(bool on);
    void setThreePhaseType(int type);
    void setTemperScaleType(int type);
    void setScaleFontSize(int index);

    // Objects added by operation; points are moved 4 px inside the picture. 0 at the object limit.
    qint64 pasteGraphicsItem(int kind, const QString& name, const QList<QPoint>& points);
    qint64 addContourItem(int kind, const QString& name, const QList<QPoint>& points);
    void addGraphicsItemWithId(qint64 id, int kind, const QString& name, const QList<QPoint>& points);

    void setGraphicsItemName(qint64 id, const QString& name);
    void setGraphicsItemLabelPos(qint64 id, int position);
    void setSelectedItemsLabelPos(int position);
    void setGraphicsItemAlarm(qint64 id, int type, float high, float low);
    void setSelectedItemsAlarm(int type, float high, float low);
    void setGraphicsItemTemperature(qint64 id, float max, const QPointF& maxPosition, float min,
                                    const QPointF& minPosition, float avg);
    // Every object back to no value (NaN), its markers hidden.
    void clearGraphicsItemTemperatures();
    void unselectAllItems();
    void removeSelectedItem();
    void clearGraphicsItems();

    int getGraphicsItemCount() const;
    int getSelectedItemCount() const;
    qint64 getSelectedItemId() const;
    int getGraphicsItemLabelPos(qint64 id) const;
    QList<QPoint> getGraphicsItemPoints(qint64 id) const;
    int getGraphicsItemNames(QMap<qint64, QString>& names) const;
    // One record per object; temperatures and limits in tenths (0 for an object never measured).
    void getAnalysers(QVector<Analyser_T>& analysers) const;

    // The picture with its markers and objects painted on it; null without a picture. With a style:
    // the picture enlarged by its scale and the labels laid out and drawn for it.
    QImage getImageWithItems();
    QImage getImageWithItems(const LabelStyle& style);
    // That picture written as a JPEG file (atomically); false for an empty path or a failed write.
    // Both file functions ask the disk on the calling thread: path is the program's own (its
    // temporary folder); a user's folder gets the finished bytes through the room (RoomWait.h).
    bool saveImageWithItems(const QString& path);
    // Repaints the markers and objects onto a radiometric JPEG file in place, keeping every header
    // byte (parameters, raw frame); false, with the file as it was, when it is no radiometric JPEG,
    // is damaged or too large, or cannot be written.
    bool paintItemsOnJpgFile(const QString& path);
    // The writer of paintItemsOnJpgFile; tests replace its temporary-file step.
    calorix::AtomicFileWriter& jpegFileWriter() { return m_jpegWriter; }

    // The pointer read-out as drawn (empty while there is no temperature) and its usual box.
    QString readoutText() const;
    QRectF readoutBox() const { return m_readoutBox; }
    // The objects' labels as drawn, in graphicsItems' order (a null box where an object shows
    // none): kept apart from each other, from the rectangles' position and size texts and off the
    // markers (points, objects' and the picture's extremes). Without a style: as the view shows them.
    QVector<QRectF> placedLabelBoxes();
    QVector<QRectF> placedLabelBoxes(const LabelStyle& style);
    // The read-out's box as drawn: its usual box, or another corner around the pointer where the
    // usual one would cover a label; without a scale as the view shows it.
    QRectF placedReadoutBox(const QVector<QRectF>& labels) const;
    QRectF placedReadoutBox(const QVector<QRectF>& labels, double outputScale) const;
    // Screen pixels to a picture pixel in the (first) view; 1 without a view.
    double viewScale() const;
    // How labels are drawn at outputScale: the label font and the scale.
    LabelStyle labelStyle(double outputScale) const;
    // A picture without transparency covers the scene rectangle.
    bool hasOpaquePicture() const { return m_pictureSet && m_isPictureOpaque; }
    bool isReadoutShown() const { return m_readoutShown; }

    // The objects in the order they were added.
    QList<GraphicsItem*> graphicsItems() const;
    GraphicsItem* findItem(qint64 id) const;

signals:
    void sglUpdateTemperScaleType(int type);
    void sglGraphicsToolChanged(int type);
    void sglGraphicsToolReset();
    void sglGraphicsToolSelect();
    void sglGraphicsItemCreated(qlonglong id, int type, QString name, QList<QPoint> point);
    void sglGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void sglGraphicsItemMoved(qlonglong id, QPointF delta);
    void sglGraphicsItemChanged(qlonglong id);
    void sglGraphicsItemSelected(qlonglong id);
    void sglGraphicsItemRemoved(qlonglong id);
    void sglGraphicsItemUnselected();
    void sglGraphicsItemCleared();
    void sglGraphicsItemFull();
    void sglGraphicsSceneStroke(QRect area);
    void sglUpdateThreePhaseType(int type);
    void sglGraphicsSceneZoom(int zoom);
    void sglUpdateMousePosition(QPoint pos);
    void sglGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam);
    void sglUpdateGraphicsItem();

public slots:
    void onGraphicsItemUnselected();
    void onGraphicsItemSelected(qlonglong id);
    void onGraphicsItemAreaReady();
    void onGraphicsItemChanged(qlonglong id);
    void onUpdateMousePosition(QPoint pos);
    void onUpdateTemperUnit(int index);
    void onUpdatePrecisionUnit(int index);
    void onUpdateTemperMarkType(int index);
    void onUpdateScaleFontColor(int index);
    void onUpdateScaleFontSize(int index);
    void onUpdateScaleTextColor(int index);
    void onUpdateMouseCurousShow(int index);
    void onUpdateTemperItemArea(int index);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    enum class Registration { NewIdAndName, NewId, GivenId };

    void loadSettings();
    void connectSignals();
    int objectLimit() const;
    QRectF insetRect() const;
    void applyFinish(const DrawingTool::Finish& finish);
    void buildDrawnObject(const DrawingTool::Finish& finish);
    // A new object of kind from points (moved into the inset rectangle), named name, registered
    // (with a new id, or for the caller to give it one), added to the scene unselected; null at the
    // object limit.
    GraphicsItem* addItemByOperation(int kind, const QString& name, const QList<QPoint>& points,
                                     Registration registration);
    void registerItem(GraphicsItem* item, Registration registration);
    QString nextName(int kind);
    void updateReadoutBox();
    void setPicture(const QImage& image, bool mayShare);
    // Repaints, in every view, what a new frame or new temperatures change: the picture with the
    // overlays drawn on it (pictureArea), where they are and where they were. A video does this
    // with every frame, so the rest of the view is not repainted each time.
    void updatePictureArea();
    QRectF pictureArea() const;
    QImage pictureCopy();
    void paintObjects(QPainter* painter, const LabelStyle& style);
    // The markers labels stay off, in picture pixels.
    QVector<QRectF> markerAreas() const;
    // Whether the object draws its label, and its rectangle texts.
    static bool showsLabel(const GraphicsLabelInfo& label);
    static bool showsRectInfo(int kind, const GraphicsRectInfo& info);
    void hideProfilePoint();

    float m_upperTemperature;
    float m_lowerTemperature;
    DrawingTool m_drawingTool;
    OverlayPainter m_overlay;
    bool m_pictureSet = false;
    bool m_isPictureOpaque = false;
    QImage m_picture;
    QMutex m_pictureLock;
    bool m_readoutShown = false;
    float m_mouseTemperature;
    QPoint m_pointerPosition;
    QRectF m_readoutBox;
    // The read-out's text size as last measured: a video sets the temperatures with every frame.
    QString m_measuredReadout;
    QFont m_measuredReadoutFont;
    QSize m_measuredReadoutSize;
    QRectF m_lastPictureArea;
    bool m_pointerCross = true;
    bool m_pictureMarkers = false;
    QPointF m_maxPosition;
    QPointF m_minPosition;
    bool m_profilePointShown = false;
    QPointF m_profilePoint;
    bool m_measureEnabled = false;
    bool m_videoMode = false;
    bool m_scaleFlag = false;
    int m_threePhaseType = 0;
    int m_tempUnit = 0;
    int m_precision = 1;
    TableCommonSetting m_settings;
    int m_currentKind = 0;
    int m_pictureMarkerType = 0;
    int m_labelType = 0;
    int m_positionShow = 0;
    bool m_justCreated = false;
    calorix::AtomicFileWriter m_jpegWriter;
};
