#include "UI/Common/MyDragFileWidget.h"

#include "UI/Common/DragPayloads.h"
#include "UI/Common/DragStarter.h"

#include <QDrag>
#include <QFileInfo>
#include <QMouseEvent>

MyDragFileWidget::MyDragFileWidget(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(false);
}

void MyDragFileWidget::addFileItem(const QString& path, const QPixmap& firstPicture, const QPixmap& secondPicture,
                                   const QSize& sizeHint)
{
    if (path.isEmpty())
        return;
    auto* item = new QListWidgetItem(QIcon(firstPicture), QFileInfo(path).fileName());
    item->setSizeHint(sizeHint);
    item->setData(kPathRole, path);
    item->setData(kFirstPictureRole, firstPicture);
    item->setData(kSecondPictureRole, secondPicture);
    item->setToolTip(path);
    addItem(item);
}

void MyDragFileWidget::mousePressEvent(QMouseEvent* event)
{
    m_pressPos = event->pos();
    setCurrentIndex(indexAt(m_pressPos));
}

void MyDragFileWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    // Signed on purpose: a move to the left or upward starts no drag.
    if (position.x() - m_pressPos.x() < kDragDistance && position.y() - m_pressPos.y() < kDragDistance)
        return;
    // The row pressed is the one dragged: a quick move can be past it, on the next row, by the
    // time the drag starts.
    const QListWidgetItem* item = itemAt(m_pressPos);
    if (!item)
        return;
    FileItemDragData payload;
    payload.path = item->data(kPathRole).toString();
    payload.image = item->data(kFirstPictureRole).value<QPixmap>();
    payload.originalImage = item->data(kSecondPictureRole).value<QPixmap>();
    auto* drag = new QDrag(this);
    drag->setMimeData(encodeFileItemDragData(payload));
    DragStarter::exec(drag, Qt::CopyAction | Qt::MoveAction);
}

void MyDragFileWidget::dropEvent(QDropEvent* event)
{
    event->ignore();
}
