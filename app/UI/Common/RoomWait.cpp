#include "UI/Common/RoomWait.h"

#include "Common/UserFileRoom.h"
#include "UI/Common/CustomLoadBox.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// A local file is read in milliseconds: no box flashes for it.
constexpr std::chrono::milliseconds kQuietWait{150};
// How often the window looks for the job's end while the box shows.
constexpr int kPollMs = 20;

struct RoomJobState {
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
    void cancelUnlessDone()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!isDone)
            isCancelled = true;
    }
    bool isWhole()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return isDone && !isCancelled;
    }
    bool waitFor(std::chrono::milliseconds wait)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, wait, [this] { return isDone; });
    }
};

} // namespace

bool waitInRoom(QWidget* parent, std::function<void(const std::function<bool()>& givesUp)> job)
{
    auto state = std::make_shared<RoomJobState>();
    userfileroom::run([state, job = std::move(job)] {
        job([state] { return state->isCancelled.load(); });
        state->finish();
    });
    if (state->waitFor(kQuietWait))
        return true;
    {
        CustomLoadBox box(parent);
        box.setCancelable(true);
        QEventLoop loop;
        QObject::connect(&box, &CustomLoadBox::sglCancelRequested, &loop, [state, &loop] {
            state->cancelUnlessDone();
            loop.quit(); // the job is left behind: the window does not wait for its read
        });
        box.startLoading();
        // The window answers meanwhile; the job's end is looked for between events.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, state] {
            if (state->waitFor(std::chrono::milliseconds(0)))
                loop.quit();
        });
        poll.start(kPollMs);
        if (!state->waitFor(std::chrono::milliseconds(0)))
            loop.exec();
        box.onCloseTimeOut();
    }
    // A job that returned before the user gave up counts as returned: its result is whole. One
    // that returned after, even while the box was closing, may have ended at the user's word.
    return state->isWhole();
}
