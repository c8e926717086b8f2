#include "Common/UserFileRoom.h"

#include <atomic>
#include <thread>

namespace {

std::atomic<int>& runningCount()
{
    static std::atomic<int> count{0};
    return count;
}

} // namespace

UserFileRead readUserFile(const QString& path, uint64_t largestBytes, const std::function<bool()>& givesUp)
{
    UserFileRead read;
    FileReadThrough reader;
    read.result = reader.readAtMost(path, largestBytes, givesUp, &read.bytes);
    if (read.result != ReadThroughResult::Read)
        read.bytes.clear();
    return read;
}

namespace userfileroom {

void run(std::function<void()> job)
{
    runningCount().fetch_add(1);
    // Detached on purpose: a job blocked in a kernel read holds nothing of the window's, and the
    // program ends without it (see the header).
    std::thread([job = std::move(job)] {
        job();
        runningCount().fetch_sub(1);
    }).detach();
}

int runningJobs()
{
    return runningCount().load();
}

} // namespace userfileroom
