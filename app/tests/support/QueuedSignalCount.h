#pragma once

#include <QObject>
#include <QTest>

namespace calorix::apptest {

// Counts a signal as the GUI thread receives it, for signals a worker emits: a QSignalSpy records
// on the emitting thread, unordered with the test reading it on the GUI thread.
class QueuedSignalCount : public QObject {
public:
    template <typename Sender, typename Signal> QueuedSignalCount(const Sender* sender, Signal signal)
    {
        connect(
            sender, signal, this, [this] { ++m_count; }, Qt::QueuedConnection);
    }

    int count() const { return m_count; }

    // Waits for one more than counted so far, delivering events meanwhile.
    bool wait(int timeoutMs)
    {
        const int before = m_count;
        return QTest::qWaitFor([this, before] { return m_count > before; }, timeoutMs);
    }

private:
    int m_count = 0;
};

} // namespace calorix::apptest
