#pragma once

#include <QList>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

// The one-shot work of a page (charts, exports and contours of an image analysis widget, the trend,
// stitching and enlargement, picture scans and thumbnails, folder scans): each job runs on the global
// thread pool, which shutdown waits for, and its result comes back on the GUI thread to the done
// callback, in the order the jobs finish. Jobs work on data copied on the GUI thread or on the
// picture's worker-safe measures while the widget keeps the picture unchanged; the widget calls
// waitForAll before it closes, releases, reopens, transforms or replaces its picture. Destroying the
// runner waits for its jobs and drops their results (done is never called after that).
//
// A job never waits on a user's disk itself. Whatever it reads, stats, lists or writes of a file the
// user named or browsed runs in the room of users' files (Common/UserFiles/), which the job waits
// for with RoomJob::wait (runInRoom, readPictureSnapshotInRoom, writeInRoomFromWorker), given its
// owner's cancel flag when the owner may go before the program does; thumbnails are read through
// (ReadThrough.h) with that flag. Such a wait ends once the disk has been silent for the stall
// limit, which counts again from each answer (a disk that keeps answering, however slowly, is waited
// for, as the busy box waits for it behind its Cancel), and at once when the flag is set or, for a
// read, when the program's end begins. So waitForAll, which the GUI thread calls and which has no
// bound of its own, never waits for a job still waiting on a user's disk: its owner sets the flag
// first (a page's destructor, a cancelled import) and then waits only for the room's next look, or
// leaves its jobs behind (leaveBehind); the folder scans that live as long as the program are reads,
// given up when its end begins.
//
// Every hand-over between the threads (the job to the pool, a posted call, its end and result back)
// passes through a mutex or an annotation of the runner's own rather than only through Qt's internal
// locks, so ThreadSanitizer sees the order too: what the GUI thread wrote before run() is seen by
// the job, what the job wrote is seen by done. A job's captures are destroyed before it counts as
// finished.
//
// GUI thread only, but for post; done runs on it, work never touches widgets.
class ImageAnalyseWorkers : public QObject {
    Q_OBJECT

public:
    explicit ImageAnalyseWorkers(QObject* parent = nullptr);
    ~ImageAnalyseWorkers() override;

    // Starts work() on the global pool; done(result) (done() for work without a result) follows on
    // the GUI thread when it has finished, unless the runner is gone by then.
    template <typename Work, typename Done> void run(Work work, Done done);

    // Any thread (a job's work, typically): runs call on the GUI thread in the order of posting,
    // before the done callback of a job that ends after posting; dropped when the runner is gone by
    // then. For progress: what call carries is handed over under the runner's lock.
    void post(std::function<void()> call);

    // Jobs started since the last waitForAll whose done callback has not run yet: a job that has
    // finished on its thread still counts until its result has reached the GUI thread, so a caller
    // never sees a gap between the end of the work and its result.
    bool isRunning() const;
    // Blocks until every started job has finished; their done callbacks still follow through the
    // event loop. Bounded only because jobs work from memory (see above).
    void waitForAll();
    // For an owner that goes while a job may still wait on a user's disk through a read-through
    // (ReadThrough.h) it has told to give up: nothing waits for the jobs. The runner leaves its
    // parent, drops every result and posted call still to come (done is never called again) and
    // deletes itself once its jobs have ended. GUI thread; the runner must not be used afterwards.
    void leaveBehind();

    // Tests: runs on the GUI thread when waitForAll is about to wait for a job that still runs.
    static void setBeforeWaitHookForTesting(std::function<void()> hook);

signals:
    // A job finished or a call was posted; sent from any thread, received queued on the GUI thread.
    void sglJobEnded();

private:
    // One job as the runner tracks it.
    struct Job {
        // Set on the GUI thread before the job starts: runs done with the stored result.
        std::function<void()> deliver;
        std::mutex mutex;
        std::condition_variable finished;
        bool isFinished = false;
        // GUI thread only: set just before done runs.
        bool isDelivered = false;
    };

    // Hands body to the global pool; the pool thread then runs it and ends the job.
    void start(const std::shared_ptr<Job>& job, std::function<void()> body);
    // Pool thread: the job's end, announced to the GUI thread.
    void endJob(const std::shared_ptr<Job>& job);
    // GUI thread: runs the posted calls and the done callbacks of the jobs that ended since the
    // last time, in their order.
    void deliverEnded();

    // A runner left behind deletes itself once every job has reached the GUI thread.
    void deleteOnceDelivered();

    QList<std::shared_ptr<Job>> m_jobs;
    std::mutex m_endedMutex;
    QList<std::function<void()>> m_deliveries;
    // GUI thread only.
    bool m_isLeftBehind = false;
};

// Starts job on the global pool by itself, from any thread, with the same hand-over as a runner's
// jobs: what the caller did before is seen by the job, also by ThreadSanitizer. Nothing waits for
// it, so the job must own or share what it touches.
void startOnGlobalPool(std::function<void()> job);

template <typename Work, typename Done> void ImageAnalyseWorkers::run(Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    using Stored = std::conditional_t<std::is_void_v<Result>, bool, Result>;
    auto job = std::make_shared<Job>();
    auto value = std::make_shared<std::optional<Stored>>();
    Job* raw = job.get();
    job->deliver = [raw, value, done = std::move(done)]() mutable {
        std::optional<Stored> result;
        {
            const std::lock_guard<std::mutex> lock(raw->mutex);
            result = std::move(*value);
        }
        if constexpr (std::is_void_v<Result>)
            done();
        else
            done(*result);
    };
    start(job, [raw, value, work = std::move(work)]() mutable {
        std::optional<Stored> result;
        {
            // What the work holds ends here, on the pool thread, before its result is handed over.
            Work task(std::move(work));
            if constexpr (std::is_void_v<Result>) {
                task();
                result = true;
            } else {
                result = task();
            }
        }
        const std::lock_guard<std::mutex> lock(raw->mutex);
        *value = std::move(result);
    });
}
