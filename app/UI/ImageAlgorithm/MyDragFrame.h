#pragma once

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

// source's rectangle scaled, aspect kept, to the largest size that fits target (enlarging as well
// as reducing) and centred in it, whole pixels truncated; null when either rectangle is empty.
QRect scaleRectToFit(const QRect& source, const QRect& target);

// One picture tile of the algorithm tools. It takes a picture dragged from the picture list
// ("image/file_item_drag") or from another tile ("image/nine_cell_drag"), shows it fitted, can be
// selected, emptied with Delete and dragged on to another tile; in contour mode it draws region
// outlines over the picture and reports double clicks. The tile decides nothing: it asks its page
// whether a listed picture may come (sigJudgeDropEnable) and reports every change of content; the
// page keeps the pictures and swaps them between tiles.
//
// Only drags of this program are taken (isOwnDrag). Signals are emitted on the GUI thread and
// meant for direct connections: sigJudgeDropEnable's receiver answers through the reference.
class MyDragFrame : public QFrame {
    Q_OBJECT

public:
    using Contours = QList<QVector<QPoint>>;

    explicit MyDragFrame(QWidget* parent = nullptr);

    void setId(int id) { m_id = id; }
    int getId() const { return m_id; }
    QString getPath() const { return m_path; }
    // True when both pictures are there.
    bool hasImage() const;
    bool isChecked() const { return m_checked; }
    bool isContourMode() const { return m_contourMode; }
    // The picture painted and reported on double click, and the one used as drag picture.
    QPixmap getOriginalImage() const { return m_originalImage; }
    QPixmap getImage() const { return m_image; }
    Contours getContours() const { return m_contours; }

    // True also takes the keyboard focus (for Delete); false gives it up.
    void setChecked(bool checked);
    void setContourMode(bool contourMode);
    void setImage(const QString& path, const QPixmap& originalImage, const QPixmap& image, const Contours& contours);
    // Replaces the outlines (points in picture pixels) without repainting.
    void setContours(const Contours& contours) { m_contours = contours; }

signals:
    // The tile became the selected one (state is always true).
    void sigCheckedState(int id, bool state);
    void sigDoubleClick(MyDragFrame* dragFrame, QPixmap image, QList<QVector<QPoint>> contours);
    // A listed picture is being dropped; the receiver sets dragEnable to false to refuse it.
    void sigJudgeDropEnable(QString path, bool& dragEnable);
    // Delete emptied the tile.
    void sigDeleteImage(QString path);
    // A drop displaced the tile's picture. replaceOrDel 0: it was dropped out (id is this tile's,
    // pictures null, no outlines); 1: the old content goes to tile id, where the dragged one came from.
    void sigSendReplaceImage(int id, int replaceOrDel, QString path, QPixmap originalImage, QPixmap image,
                             QList<QVector<QPoint>> contours);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The cell under point: the whole tile for any point inside it.
    QRect cellRect(const QPoint& point) const;
    void takeContent(const QString& path, const QPixmap& originalImage, const QPixmap& image);
    void markChecked();
    // Drags the tile's picture away; it comes back when the drag ends with no action.
    void startDrag(const QPoint& position);

    QRect m_dropRect;
    QString m_path;
    QPixmap m_originalImage;
    QPixmap m_image;
    QPoint m_pressPos;
    bool m_checked = false;
    int m_id = 0;
    bool m_contourMode = false;
    Contours m_contours;
};
