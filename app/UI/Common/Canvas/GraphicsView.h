#pragma once

#include "Common/ImageRecords.h"
#include "Database/TableCommonSetting.h"

#include <QGraphicsView>
#include <QMap>
#include <QVariant>

class GraphicsScene;
class QAction;
class QUndoStack;

// The canvas: a radiometric picture with its analysis objects. The view makes its scene from the
// first picture it is given (scene coordinates are that picture's pixels; a picture of another size
// makes a new scene), forwards the canvas operations to the scene and relays its signals, zooms with
// the wheel within 0.25 to 4, finishes a half-drawn shape when the pointer leaves the picture and
// keeps an undo stack of object moves and resizes (its keys act on the view that has keyboard
// focus, so several canvases in one window each undo their own). Every operation is safe without a
// scene: setters do nothing, getters return 0, empty or null. GUI thread only; reports use a view
// without parent that is never shown.
class GraphicsView : public QGraphicsView {
    Q_OBJECT

public:
    // One wheel notch zooms by this factor (held in single precision).
    static constexpr float kZoomStep = 1.2f;
    static constexpr double kSmallestScale = 0.25;
    static constexpr double kLargestScale = 4.0;
    static constexpr int kResetSizeTool = 17;

    explicit GraphicsView(QWidget* parent = nullptr);
    ~GraphicsView() override;

    void setImage(const QImage& image);
    // setImage for a video's frame, which the scene keeps as a share (GraphicsScene::showFrame).
    void showFrame(const QImage& frame);
    // Deletes the objects and the scene, resets the zoom and empties the undo stack.
    void clearScene();
    void setGraphicsTool(int tool);
    // Zooms by factor within 0.25 to 4; the picture no longer follows the canvas's size.
    void scaleView(float factor);
    // On: every new scene starts fitted to the canvas (getDisplayZoom: doubled when it fits twice,
    // halved or quartered when it does not fit) and stays fitted while the canvas changes size,
    // until the user zooms (wheel, scaleView) or resets the size (tool 17). Off (the default): the
    // zoom is the caller's.
    void setFitToCanvas(bool on);
    // The picture follows the canvas's size now.
    bool isFittedToCanvas() const { return m_isFitted; }
    // On: while the window keeps its size, a change of the canvas's size or place (a side panel
    // opening or closing beside it) keeps the shown picture where it is on screen, at its zoom, so
    // the pixel under the pointer stays the same; a part the smaller canvas cannot show is cut off
    // until the canvas grows again. A new picture, a zoom or a resized window centres it again (and
    // fits it, when fitting). Only a picture shown whole is held. Off (the default): centred always.
    void setKeepsPictureOnScreen(bool on);
    void setVideoMode(bool on);
    void setItemScaleFlag(bool on);
    void setTemperScaleType(int type);
    int temperScaleType() const { return m_labelType; }
    void setMeasureEnabled(bool enabled);
    void setShowMaxMinCursor(bool show);
    void setMeasureRange(float upper, float lower);
    void setMaxMinTempPos(const QPointF& maxPosition, const QPointF& minPosition);
    void setMouseTemperature(float temperature);
    void setPointShow(const QPoint& point);
    void setPointShowVisible(bool visible);
    void setScaleFontSize(int index);

    qint64 pasteGraphicsItem(int kind, const QString& name, const QList<QPoint>& points);
    qint64 addContourItem(int kind, const QString& name, const QList<QPoint>& points);
    void addGraphicsItemWithId(qint64 id, int kind, const QString& name, const QList<QPoint>& points);
    void setGraphicsItemName(qint64 id, const QString& name);
    void setGraphicsItemLabelPos(qint64 id, int position);
    void setSelectedItemsLabelPos(int position);
    int getGraphicsItemLabelPos(qint64 id) const;
    void setGraphicsItemAlarm(qint64 id, int type, float high, float low);
    void setSelectedItemsAlarm(int type, float high, float low);
    void setGraphicsItemTemperature(qint64 id, float max, const QPointF& maxPosition, float min,
                                    const QPointF& minPosition, float avg);
    // Every object back to no value (NaN), its markers hidden.
    void clearGraphicsItemTemperatures();
    void unselectAllItems();
    qint64 getSelectedItemId() const;
    int getSelectedItemCount() const;
    int getGraphicsItemCount() const;
    QList<QPoint> getGraphicsItemPoints(qint64 id) const;
    int getGraphicsItemNames(QMap<qint64, QString>& names) const;
    void getAnalysers(QVector<Analyser_T>& analysers) const;
    QImage getImageWithItems() const;
    // The picture with its objects for a report frame that shows it at shownSize printed pixels (96 to
    // the inch): drawn larger, its labels readable and in proportion when printed
    // (ObjectLabelLayout::printedStyle).
    QImage getPrintedImageWithItems(const QSizeF& shownSize) const;
    bool paintItemsOnJpgFile(const QString& path);
    bool saveImageWithItems(const QString& path);

    // The scene, null while there is none.
    GraphicsScene* graphicsScene() const { return m_scene; }
    QUndoStack* undoStack() const { return m_undoStack; }
    // 0 (nothing recorded), 5, 10 or 20.
    int undoLimit() const { return m_undoLimit; }

signals:
    void sglGraphicsSceneExist(bool exist);
    void sglGraphicsItemCreated(qlonglong id, int type, QString name, QList<QPoint> point);
    void sglGraphicsItemSelected(qlonglong id);
    void sglGraphicsItemChanged(qlonglong id);
    void sglGraphicsItemRemoved(qlonglong id);
    void sglGraphicsItemUnselected();
    void sglGraphicsItemCleared();
    void sglGraphicsItemFull();
    void sglGraphicsSceneStroke(QRect area);
    void sglGraphicsToolReset();
    void sglGraphicsToolSelect();
    void sglUpdateMousePosition(QPoint pos);
    void sglGraphicsItemAreaParam(QMap<qint64, QVariant> analyseParam);
    void sglUpdateGraphicsItem();

public slots:
    void onGraphicsItemResize(qlonglong id, QPointF delta, int index);
    void onGraphicsItemMoved(qlonglong id, QPointF delta);
    void onGraphicsSceneZoom(int zoom);
    void onUpdateUndoStrokeSize(int index);
    void onUpdateThreePhaseType(int type);

private slots:
    void retranslate();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createScene(const QImage& image);
    // A scene of the picture's size for a picture that is not null; false for a null one.
    bool prepareScene(const QImage& image);
    void applyUndoLimit(int index);
    void zoomBy(float factor);
    // The zoom of a fitted picture for the viewport as it is now.
    void fitToCanvas();
    void pointerLeftPicture();
    // Where the picture is shown now, for holdPicture to keep.
    void notePictureOnScreen();
    // Puts the picture back where it was noted; false (nothing changed) when it may not stay.
    bool holdPicture();
    // Back to the picture centred in the canvas.
    void releasePicture();

    bool m_videoMode = false;
    bool m_scaleFlag = false;
    bool m_fitToCanvas = false;
    bool m_isFitted = false;
    bool m_sceneExists = false;
    bool m_keepsPictureOnScreen = false;
    // The picture's top-left corner on screen when it was last painted whole, with the window's
    // size and the zoom then; unknown until then.
    bool m_isPictureNoted = false;
    bool m_isPictureHeld = false;
    QPointF m_notedPictureCorner;
    QSize m_notedWindowSize;
    double m_notedScale = 0.0;
    GraphicsScene* m_scene = nullptr;
    QUndoStack* m_undoStack = nullptr;
    QAction* m_undoAction = nullptr;
    QAction* m_redoAction = nullptr;
    int m_undoLimit = 0;
    TableCommonSetting m_settings;
    int m_threePhaseType = 0;
    int m_labelType = 0;
};
