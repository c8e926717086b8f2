/*
 * Turns the scroll bar reaching its end and a press of Delete into signals, leaving what follows
 * to the owner.
 */
#include "UI/FileManage/ImageListWidget.h"

#include <QKeyEvent>
#include <QScrollBar>

ImageListWidget::ImageListWidget(QWidget* parent) : QListWidget(parent), m_scrollBar(verticalScrollBar())
{
    connect(m_scrollBar, &QScrollBar::valueChanged, this, &ImageListWidget::onScrollChanged);
}

void ImageListWidget::onScrollChanged(int p)
{
    if (p == m_scrollBar->maximum())
        emit sigReachedBottom();
}

void ImageListWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        emit sigKeyBoardDelete();
    // Accepted without calling the base class, so the key moves no selection and is not passed to
    // the parent.
    event->accept();
}
