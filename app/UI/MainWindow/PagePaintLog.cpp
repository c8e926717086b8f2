/*
 * Writes GUI timing lines to standard error while an environment variable is set. PagePaintWatch
 * filters the whole application's events, notes a paint of its page or a widget inside it, and
 * reports once the surrounding update request has been handled. IdleStepLog reads two clocks at
 * construction and takes the differences in done().
 */
#include "UI/MainWindow/PagePaintLog.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

void logPagePainted(const QString& name)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Seconds and nanoseconds combine into whole microseconds: 2 s and 5,000,000 ns print as
    // 2005000.
    std::fprintf(stderr, "page painted %s at %lld\n", qPrintable(name),
                 static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
    std::fflush(stderr);
}

} // namespace

IdleStepLog::IdleStepLog()
{
    if (PagePaintWatch::isOn()) {
        m_wall.start();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &m_cpu);
    }
}

void IdleStepLog::done(const char* what, const QString& name) const
{
    if (!PagePaintWatch::isOn() || name.isEmpty())
        return;
    timespec cpu{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    // The nanosecond difference may be negative and the sum still holds: from 1 s 900,000,000 ns
    // to 2 s 100,000,000 ns gives 1000 - 800 = 200 ms.
    const double cpuMs = double(cpu.tv_sec - m_cpu.tv_sec) * 1e3 + double(cpu.tv_nsec - m_cpu.tv_nsec) / 1e6;
    std::fprintf(stderr, "idle step %s %s: %.1f ms (%.1f CPU)\n", what, qPrintable(name),
                 double(m_wall.nsecsElapsed()) / 1e6, cpuMs);
    std::fflush(stderr);
}

bool PagePaintWatch::isOn()
{
    // Read once per process; an empty value counts as set too.
    static const bool logs = std::getenv("CALORIX_LOG_PAGE_PAINTS") != nullptr;
    return logs;
}

PagePaintWatch::PagePaintWatch(QWidget* page) : QObject(page), m_page(page)
{
    qApp->installEventFilter(this);
}

bool PagePaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (m_done)
        return false;
    if (event->type() == QEvent::UpdateRequest && watched == m_page->window() && !m_inUpdate) {
        m_inUpdate = true;
        // This delivery passes through the filter again, where m_inUpdate lets it go on to the
        // window; returning true below then stops the outer one, so the request is handled once.
        QCoreApplication::sendEvent(watched, event);
        m_inUpdate = false;
        if (m_painted)
            finish();
        return true;
    }
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget == m_page || m_page->isAncestorOf(widget)) {
            m_painted = true;
            // Painted outside an update request (a repaint): logged once the event loop goes on.
            if (!m_inUpdate)
                QTimer::singleShot(0, this, [this] { finish(); });
        }
    }
    return false;
}

void PagePaintWatch::finish()
{
    if (m_done)
        return;
    m_done = true;
    qApp->removeEventFilter(this);
    logPagePainted(m_page->objectName());
    deleteLater();
}
