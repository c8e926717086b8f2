#include "UI/Common/ReadThroughBox.h"

#include "UI/Common/CustomLoadBox.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// A local file is read through in milliseconds: no box flashes for it.
constexpr std::chrono::milliseconds kQuietWait{150};

struct ReadThroughWait {
    std::mutex mutex;
    std::condition_variable changed;
    bool isDone = false;
    std::atomic<bool> isCancelled{false};

    void finish()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        isDone = true;
        changed.notify_all();
    }
    bool waitFor(std::chrono::milliseconds wait)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, wait, [this] { return isDone; });
    }
};

} // namespace

ReadThroughResult readThroughWithBusyBox(QWidget* parent, const QString& path)
{
    auto wait = std::make_shared<ReadThroughWait>();
    QFutureWatcher<ReadThroughResult> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([wait, path] {
        const ReadThroughResult result = readThroughFile(path, [wait] { return wait->isCancelled.load(); });
        wait->finish();
        return result;
    }));
    if (!wait->waitFor(kQuietWait)) {
        CustomLoadBox box(parent);
        box.setCancelable(true);
        QObject::connect(&box, &CustomLoadBox::sglCancelRequested, &box, [wait] { wait->isCancelled = true; });
        box.startLoading();
        if (!watcher.isFinished())
            loop.exec();
        box.onCloseTimeOut();
    }
    watcher.waitForFinished();
    return watcher.result();
}
