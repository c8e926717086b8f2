#include "UI/Common/ReadThroughBox.h"

#include "UI/Common/CustomLoadBox.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// A local file is read through in milliseconds: no box flashes for it.
constexpr std::chrono::milliseconds kQuietWait{150};
// How often the window looks for the read's end while the box shows.
constexpr int kPollMs = 20;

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
    ReadThroughResult result;
    // A thread of its own, joined below, rather than Qt's pool, and nothing of Qt between the two
    // threads: the thread sanitizer sees the hand-over of the result through the join.
    std::thread reader([wait, path, &result] {
        result = readThroughFile(path, [wait] { return wait->isCancelled.load(); });
        wait->finish();
    });
    if (!wait->waitFor(kQuietWait)) {
        CustomLoadBox box(parent);
        box.setCancelable(true);
        QObject::connect(&box, &CustomLoadBox::sglCancelRequested, &box, [wait] { wait->isCancelled = true; });
        box.startLoading();
        // The window answers meanwhile; the read's end is looked for between events.
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, wait] {
            if (wait->waitFor(std::chrono::milliseconds(0)))
                loop.quit();
        });
        poll.start(kPollMs);
        if (!wait->waitFor(std::chrono::milliseconds(0)))
            loop.exec();
        box.onCloseTimeOut();
    }
    reader.join();
    return result;
}
