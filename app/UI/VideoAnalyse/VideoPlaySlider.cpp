/*
 * Maps a press's x across the widget's width linearly onto the slider's range, stores the value,
 * then signals it, bypassing QSlider's own press handling.
 */
#include "UI/VideoAnalyse/VideoPlaySlider.h"

#include <QMouseEvent>
#include <QStyle>

VideoPlaySlider::VideoPlaySlider(QWidget* parent) : QSlider(parent)
{
    setMouseTracking(true);
    setOrientation(Qt::Horizontal);
}

void VideoPlaySlider::mousePressEvent(QMouseEvent* event)
{
    if (!m_isJumpOnPress)
        return;
    const int value = QStyle::sliderValueFromPosition(minimum(), maximum(), event->pos().x(), width(), false);
    setValue(value);
    emit sglValueChanged(value);
    event->accept();
}
