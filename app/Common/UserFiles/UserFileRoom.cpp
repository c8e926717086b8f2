#include "Common/UserFiles/UserFileRoom.h"

#include "Common/UserFiles/RoomJobState.h"

#include <QMap>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// How long an idle room thread waits for the next job before it ends.
constexpr std::chrono::seconds kIdleThreadLife{10};

// Never destroyed: a job left behind may return while the program's statics go.
struct Room {
    std::mutex mutex;
    std::condition_variable returned;
    std::condition_variable queued;
    std::deque<std::function<void()>> waiting;
    int running = 0;
    int idleThreads = 0;
    // Threads whose job has told its waiter it returned and that go idle next: a job started in
    // that moment waits for one of them rather than starting a thread of its own.
    int soonIdleThreads = 0;
    int threadsStarted = 0;
    std::vector<std::shared_ptr<RoomCall::State>> jobs;
};

Room& room()
{
    static Room* const shared = new Room;
    return *shared;
}

thread_local FileReadThrough* t_threadReader = nullptr;
thread_local bool t_isSoonIdle = false;
// While a finisher of the program's end runs on this thread: the UserWork jobs it starts.
thread_local std::vector<std::shared_ptr<RoomCall::State>>* t_startedByFinisher = nullptr;

// A room thread: takes jobs in a row while there are any, waits idle a while for more, then ends.
void serveJobs(std::function<void()> first)
{
    FileReadThrough reader;
    t_threadReader = &reader;
    Room& shared = room();
    std::function<void()> job = std::move(first);
    for (;;) {
        job();
        job = nullptr; // what it captured goes before it counts as returned
        std::unique_lock<std::mutex> lock(shared.mutex);
        --shared.running;
        if (t_isSoonIdle) {
            --shared.soonIdleThreads;
            t_isSoonIdle = false;
        }
        shared.returned.notify_all();
        ++shared.idleThreads;
        const bool hasJob = shared.queued.wait_for(lock, kIdleThreadLife, [&shared] { return !shared.waiting.empty(); });
        --shared.idleThreads;
        if (!hasJob)
            break;
        job = std::move(shared.waiting.front());
        shared.waiting.pop_front();
    }
    t_threadReader = nullptr;
}

std::atomic<bool> g_isProgramEnding{false};

struct Finishers {
    std::mutex mutex;
    int nextId = 1;
    QMap<int, std::pair<QString, std::function<void()>>> byId;
};

Finishers& finishers()
{
    static Finishers* const shared = new Finishers;
    return *shared;
}

QString nameOf(const RoomCall::State& job)
{
    return job.what.isEmpty() ? QStringLiteral("a read") : job.what;
}

} // namespace

UserFileRead readUserFile(const QString& path, uint64_t largestBytes, const std::function<bool()>& givesUp)
{
    if (FileReadThrough* reader = userfileroom::threadReader())
        return readUserFile(*reader, path, largestBytes, givesUp);
    FileReadThrough reader;
    return readUserFile(reader, path, largestBytes, givesUp);
}

UserFileRead readUserFile(FileReadThrough& reader, const QString& path, uint64_t largestBytes,
                          const std::function<bool()>& givesUp)
{
    UserFileRead read;
    read.result = reader.readAtMost(path, largestBytes, givesUp, &read.bytes);
    if (read.result != ReadThroughResult::Read)
        read.bytes.clear();
    return read;
}

ReadThroughResult readResultOf(RoomOutcome outcome)
{
    switch (outcome) {
    case RoomOutcome::Done:
        return ReadThroughResult::Read;
    case RoomOutcome::Stalled:
    case RoomOutcome::CommitStalled:
        return ReadThroughResult::Stalled;
    case RoomOutcome::GivenUp:
    case RoomOutcome::Ended:
        break;
    }
    return ReadThroughResult::GivenUp;
}

namespace roomjobs {

void add(const std::shared_ptr<RoomCall::State>& job)
{
    if (t_startedByFinisher && job->kind == RoomJobKind::UserWork)
        t_startedByFinisher->push_back(job);
    Room& shared = room();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    shared.jobs.push_back(job);
}

void remove(const std::shared_ptr<RoomCall::State>& job)
{
    Room& shared = room();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    shared.jobs.erase(std::remove(shared.jobs.begin(), shared.jobs.end(), job), shared.jobs.end());
}

std::vector<std::shared_ptr<RoomCall::State>> running()
{
    Room& shared = room();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    return shared.jobs;
}

} // namespace roomjobs

namespace userfileroom {

void run(std::function<void()> job)
{
    Room& shared = room();
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        ++shared.running;
        if (shared.idleThreads + shared.soonIdleThreads > int(shared.waiting.size())) {
            shared.waiting.push_back(std::move(job));
            shared.queued.notify_one();
            return;
        }
        ++shared.threadsStarted;
    }
    // Detached on purpose: a job blocked in the kernel holds nothing of the window's, and the
    // program ends without it (see the header).
    std::thread(serveJobs, std::move(job)).detach();
}

void jobReturning()
{
    if (t_threadReader == nullptr || t_isSoonIdle)
        return;
    Room& shared = room();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    ++shared.soonIdleThreads;
    t_isSoonIdle = true;
}

FileReadThrough* threadReader()
{
    return t_threadReader;
}

int threadsStarted()
{
    Room& shared = room();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    return shared.threadsStarted;
}

int runningJobs()
{
    Room& shared = room();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    return shared.running;
}

bool waitForJobs(std::chrono::milliseconds limit)
{
    Room& shared = room();
    std::unique_lock<std::mutex> lock(shared.mutex);
    return shared.returned.wait_for(lock, limit, [&shared] { return shared.running == 0; });
}

EndFinisher::EndFinisher(QString what, std::function<void()> finish)
{
    Finishers& all = finishers();
    const std::lock_guard<std::mutex> lock(all.mutex);
    m_id = all.nextId++;
    all.byId.insert(m_id, {std::move(what), std::move(finish)});
}

EndFinisher::~EndFinisher()
{
    Finishers& all = finishers();
    const std::lock_guard<std::mutex> lock(all.mutex);
    all.byId.remove(m_id);
}

namespace {

// Waits for a piece of the user's work while its disk answers; true when it returned whole, false
// when it was ended at its stall limit (or given up before). A rename that stalled is not finished.
bool finishesWhileItsDiskAnswers(const std::shared_ptr<RoomCall::State>& job)
{
    return RoomJobAccess::jobOf(job).wait() == RoomOutcome::Done;
}

bool isWaitedUserWork(const std::shared_ptr<RoomCall::State>& job)
{
    return job->kind == RoomJobKind::UserWork && !job->isGivenUp.load();
}

} // namespace

UserWorkAtEnd finishUserWork()
{
    UserWorkAtEnd atEnd;
    // The saves and exports under way as the end begins, taken now: one that returns while the
    // finishers run was still finished by the end, and is named so.
    std::vector<std::shared_ptr<RoomCall::State>> underWay;
    for (const std::shared_ptr<RoomCall::State>& job : roomjobs::running()) {
        if (isWaitedUserWork(job))
            underWay.push_back(job);
    }
    std::vector<std::shared_ptr<RoomCall::State>> waited;
    // One at a time, each taken out first: a finisher may drop registrations (its own among them).
    for (;;) {
        std::pair<QString, std::function<void()>> next;
        {
            Finishers& all = finishers();
            const std::lock_guard<std::mutex> lock(all.mutex);
            if (all.byId.isEmpty())
                break;
            next = all.byId.take(all.byId.firstKey());
        }
        // A finisher that hands its work to the room (a recording whose files are closed on a room
        // thread) is finished only once that work returned, and left unfinished when its disk fell
        // silent.
        std::vector<std::shared_ptr<RoomCall::State>> started;
        t_startedByFinisher = &started;
        next.second();
        t_startedByFinisher = nullptr;
        bool isFinished = true;
        for (const std::shared_ptr<RoomCall::State>& job : started)
            isFinished = finishesWhileItsDiskAnswers(job) && isFinished;
        (isFinished ? atEnd.finished : atEnd.leftBehind) << next.first;
        waited.insert(waited.end(), started.begin(), started.end());
    }
    // The saves and exports in the room, each as long as its disk answers: those under way as the end
    // began, then any a finisher's own work started besides. One given up before the end (the
    // user's Cancel, its stall limit) was told then, and left its old file as it was.
    for (const std::shared_ptr<RoomCall::State>& job : roomjobs::running()) {
        if (isWaitedUserWork(job) && std::find(underWay.begin(), underWay.end(), job) == underWay.end())
            underWay.push_back(job);
    }
    for (const std::shared_ptr<RoomCall::State>& job : underWay) {
        if (std::find(waited.begin(), waited.end(), job) != waited.end())
            continue;
        (finishesWhileItsDiskAnswers(job) ? atEnd.finished : atEnd.leftBehind) << nameOf(*job);
    }
    return atEnd;
}

void beginProgramEnd()
{
    g_isProgramEnding = true;
}

bool isProgramEnding()
{
    return g_isProgramEnding.load();
}

QStringList runningJobNames()
{
    QStringList names;
    for (const std::shared_ptr<RoomCall::State>& job : roomjobs::running())
        names << nameOf(*job);
    return names;
}

void cancelProgramEndForTesting()
{
    g_isProgramEnding = false;
}

} // namespace userfileroom
