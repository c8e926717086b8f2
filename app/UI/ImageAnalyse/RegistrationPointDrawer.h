#pragma once

#include <QImage>
#include <QMap>
#include <QPoint>
#include <QWidget>

class QPainter;

// One picture of the fusion wizard, stretched over the widget, on which the user places up to three
// numbered registration points. The wizard names the point the next click places (startSetPoint);
// a left click stores it in picture pixels and reports it, and further clicks move the same point.
// Placed points are drawn as green markers with their number, the pointer as a dark green marker.
//
// Points live in picture pixels; widget positions map to them by the widget's and the picture's
// sizes per axis (scalePoint), so the picture is shown stretched, not letterboxed. GUI thread only.
class RegistrationPointDrawer : public QWidget {
    Q_OBJECT

public:
    explicit RegistrationPointDrawer(QWidget* parent = nullptr);

    // Copies the picture and repaints; points stay as they are.
    void setImage(const QImage& picture);
    // Stores position as point id when it lies inside (0, 0, picture width, picture height), else
    // removes point id (always without a picture); repaints.
    void setPoint(int id, QPoint position);
    // No points, no point to place, the pointer counted outside; repaints.
    void resetPoints();
    // A 100 x 100 magnified view of the picture around point id with its marker; null when the id
    // has no point or there is no picture.
    QImage getPointImage(int id) const;

    QImage image() const { return m_picture; }
    QMap<int, QPoint> points() const { return m_points; }
    int currentPointId() const { return m_currentPointId; }
    // The last pointer position in widget pixels; (-1, -1) while the pointer is outside.
    QPoint mousePosition() const { return m_mousePosition; }

    // The side of the magnified view.
    static constexpr int kMagnifiedSide = 100;

signals:
    void sigPointChanged(int iPointId, QPoint point);

public slots:
    // The point the next left click places; a negative id turns placing off.
    void startSetPoint(int iPointId);
    // Removes the point without repainting.
    void clearPoint(int iPointId);

protected:
    bool event(QEvent* event) override;

private:
    void paintPicture(QPainter& painter);
    // The marker at centre in widget pixels: a placed point's (green, with its number) or the
    // pointer's (dark green, with the upper tick instead of the number).
    static void paintMarker(QPainter& painter, const QPoint& centre, int id);
    static void paintMouseMarker(QPainter& painter, const QPoint& centre);

    QImage m_picture;
    // The picture stretched to the widget, made again when either changes.
    QImage m_scaledPicture;
    QMap<int, QPoint> m_points;
    int m_currentPointId = -1;
    QPoint m_mousePosition{-1, -1};
};
