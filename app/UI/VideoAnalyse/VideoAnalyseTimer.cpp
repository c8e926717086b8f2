/*
 * Wraps a repeating QTimer and relays its timeout as a signal.
 */
#include "UI/VideoAnalyse/VideoAnalyseTimer.h"

#include <QTimer>

VideoAnalyseTimer::VideoAnalyseTimer(QObject* parent) : QObject(parent), m_timer(new QTimer)
{
    connect(m_timer, &QTimer::timeout, this, &VideoAnalyseTimer::sglVideoAnalyseTimeout);
}

VideoAnalyseTimer::~VideoAnalyseTimer()
{
    if (m_timer->isActive())
        m_timer->stop();
    // The timer was made without a parent, so nothing else deletes it.
    delete m_timer;
}

void VideoAnalyseTimer::setInterval(int intervalMs)
{
    // A QTimer with interval 0 would fire on each pass of the event loop.
    if (intervalMs > 0)
        m_timer->setInterval(intervalMs);
}

int VideoAnalyseTimer::interval() const
{
    return m_timer->interval();
}

void VideoAnalyseTimer::start()
{
    if (m_timer->isActive())
        m_timer->stop();
    m_timer->start();
}

void VideoAnalyseTimer::stop()
{
    if (m_timer->isActive())
        m_timer->stop();
}

bool VideoAnalyseTimer::isActive() const
{
    return m_timer->isActive();
}
