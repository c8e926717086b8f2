#pragma once

#include <QListWidget>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>

// A list of pictures the user drags onto picture tiles and report pages. Each row shows the file
// name with the first picture as its icon and keeps the path and both pictures; dragging a row
// hands them over as the "image/file_item_drag" payload. What the two pictures are is the caller's
// choice (the algorithm browser: icon and full rendering). The list takes no drops, and the row
// stays whatever the target does with it.
class MyDragFileWidget : public QListWidget {
    Q_OBJECT

public:
    // Item data roles of a row.
    static constexpr int kPathRole = Qt::UserRole;
    static constexpr int kFirstPictureRole = Qt::UserRole + 1;
    static constexpr int kSecondPictureRole = Qt::UserRole + 2;
    // A drag starts after this many pixels to the right or downward from the press.
    static constexpr int kDragDistance = 5;

    explicit MyDragFileWidget(QWidget* parent = nullptr);

    // Appends a row; an empty path adds none. The same path twice gives two rows.
    void addFileItem(const QString& path, const QPixmap& firstPicture, const QPixmap& secondPicture,
                     const QSize& sizeHint);

protected:
    // Only sets the current row: no rubber band, no selection by modifier keys.
    void mousePressEvent(QMouseEvent* event) override;
    // Drags the row under the pointer (not the pressed one) once the pointer moved far enough.
    void mouseMoveEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPoint m_pressPos;
};
