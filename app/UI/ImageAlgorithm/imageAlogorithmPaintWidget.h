#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

// The region canvas of the image algorithm tools: one picture at a zoom the wheel changes. Modes 0
// and 1 only show (the stitching and super-resolution results, zoom 0.5 to 1.0); mode 2 lets the
// user drag a rectangle, reports each finished gesture in picture pixels and draws region outlines
// (zoom 0.5 to 3.0). Every left-button gesture is reported with sigPaintFinished: a drag with its
// corners (paintRect true), a click or a drag shorter than 5 picture pixels with the whole picture
// (paintRect false). A double click hands the picture and its outlines back. GUI thread only.
class imageAlogorithmPaintWidget : public QWidget {
    Q_OBJECT

public:
    enum PaintMode { ShowMode = 0, ShowOnlyMode = 1, RectangleMode = 2 };

    explicit imageAlogorithmPaintWidget(QWidget* parent = nullptr);

    // Shows image (a full copy) at zoom 1.0 with the widget at its size, and keeps mode and path.
    // Mode 2 also forgets the rectangle and shows contours.
    void setImageInfo(int mode, const QPixmap& image, const QList<QVector<QPoint>>& contours, const QString& path);
    // Shows contours (picture pixels) instead of the rectangle.
    void setContours(const QList<QVector<QPoint>>& contours);
    // Mode 2: hands the picture and the outlines back (sigUpdateImageInfo); other modes nothing.
    void sendImageInfo();

    // State for the pages and tests.
    int paintMode() const { return m_paintMode; }
    double zoomFactor() const { return m_zoomFactor; }
    const QImage& image() const { return m_image; }
    QString path() const { return m_path; }
    QList<QVector<QPoint>> contours() const { return m_contours; }
    bool isShowingContours() const { return m_showContours; }
    QList<QPoint> rectanglePoints() const { return m_rectPoints; }

    // point scaled from a picture of size from to one of size to, each coordinate rounded; (0, 0)
    // when either size is empty.
    static QPoint mapPoint(const QPoint& point, const QSize& from, const QSize& to);

signals:
    void sigPaintFinished(bool paintRect, QImage img, QString path, QPoint leftTopP, QPoint rightBottomP);
    void sigUpdateImageInfo(QImage img, QList<QVector<QPoint>> contours);

protected:
    bool event(QEvent* event) override;

private:
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);
    void wheelTurned(QWheelEvent* event);
    void paintPicture();
    // A widget position as picture pixels, clamped into the widget first.
    QPoint toPicture(const QPoint& position, bool clamp) const;
    void reportGesture();
    QSize scaledSize() const;

    int m_paintMode = ShowMode;
    QImage m_image;
    QString m_path;
    double m_zoomFactor = 1.0;
    bool m_pressed = false;
    bool m_finished = false;
    QPoint m_startPoint{-1, -1};
    QPoint m_endPoint{-1, -1};
    QList<QPoint> m_rectPoints;
    QList<QVector<QPoint>> m_contours;
    bool m_showContours = false;
};
