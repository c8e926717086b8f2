#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <ctime>

class QWidget;

// Timing the main window reports for the first-click bench (scripts/bench-first-clicks), on standard
// error, only when the program runs with CALORIX_LOG_PAGE_PAINTS set; otherwise they cost a check
// of a flag. GUI thread only.

// How long one idle step of the window's building held the GUI thread (a click waits for it): wall
// and CPU time from construction to done().
class IdleStepLog {
public:
    IdleStepLog();
    // Logs "idle step <what> <name>: <wall> ms (<cpu> CPU)"; nothing for an empty name.
    void done(const char* what, const QString& name) const;

private:
    QElapsedTimer m_wall;
    timespec m_cpu{};
};

// Logs the first paint of a page, or of a widget in it (a page covered by its children may get no
// paint event of its own), once the window has put it on the screen, as "page painted <name> at
// <microseconds>" on the clock every process shares, then deletes itself. The window paints and
// flushes its backing store while it handles its update request; the watch hands that request on
// itself to see it through. Owned by the page.
class PagePaintWatch : public QObject {
public:
    // Whether the program was asked to log (CALORIX_LOG_PAGE_PAINTS).
    static bool isOn();

    explicit PagePaintWatch(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    QWidget* m_page;
    bool m_inUpdate = false;
    bool m_painted = false;
    bool m_done = false;
};
