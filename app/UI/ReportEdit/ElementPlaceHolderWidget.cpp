/*
 * Draws a label with a black frame over reddish fills that mark the stored overlap rectangles.
 */
#include "UI/ReportEdit/ElementPlaceHolderWidget.h"

#include <QPainter>

ElementPlaceHolderWidget::ElementPlaceHolderWidget(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ElementPlaceHolderWidget::addOverlapRect(const QRect& rect)
{
    // Converted with the position at the time of the call, so rectangles already stored move along
    // with the widget afterwards.
    m_overlapRects.append(rect.translated(-pos()));
}

void ElementPlaceHolderWidget::clearOverlapRects()
{
    m_overlapRects.clear();
}

void ElementPlaceHolderWidget::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    for (const QRect& overlap : m_overlapRects)
        painter.fillRect(overlap, QColor(255, 155, 155));
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
}
