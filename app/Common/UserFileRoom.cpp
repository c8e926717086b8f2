#include "Common/UserFileRoom.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Never destroyed: a job left behind may return while the program's statics go.
struct RoomJobs {
    std::mutex mutex;
    std::condition_variable returned;
    int running = 0;
};

RoomJobs& roomJobs()
{
    static RoomJobs* const jobs = new RoomJobs;
    return *jobs;
}

std::atomic<bool> g_isProgramEnding{false};

} // namespace

UserFileRead readUserFile(const QString& path, uint64_t largestBytes, const std::function<bool()>& givesUp)
{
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

namespace userfileroom {

void run(std::function<void()> job)
{
    RoomJobs& jobs = roomJobs();
    {
        const std::lock_guard<std::mutex> lock(jobs.mutex);
        ++jobs.running;
    }
    // Detached on purpose: a job blocked in a kernel read holds nothing of the window's, and the
    // program ends without it (see the header).
    std::thread([job = std::move(job), &jobs]() mutable {
        job();
        job = nullptr; // what it captured goes before it counts as returned
        const std::lock_guard<std::mutex> lock(jobs.mutex);
        --jobs.running;
        jobs.returned.notify_all();
    }).detach();
}

int runningJobs()
{
    RoomJobs& jobs = roomJobs();
    const std::lock_guard<std::mutex> lock(jobs.mutex);
    return jobs.running;
}

bool waitForJobs(std::chrono::milliseconds limit)
{
    RoomJobs& jobs = roomJobs();
    std::unique_lock<std::mutex> lock(jobs.mutex);
    return jobs.returned.wait_for(lock, limit, [&jobs] { return jobs.running == 0; });
}

void beginProgramEnd()
{
    g_isProgramEnding = true;
}

bool isProgramEnding()
{
    return g_isProgramEnding.load();
}

void cancelProgramEndForTesting()
{
    g_isProgramEnding = false;
}

} // namespace userfileroom
