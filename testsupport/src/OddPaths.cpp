/*
 * Makes paths that are awkward to open, and runs a call in a forked child that can be killed if it
 * blocks on one. It also reports the processor time this process has used, which shows work that
 * elapsed time alone would not.
 */
#include "calorix/testsupport/OddPaths.h"

#include "calorix/testsupport/TempDir.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace calorix::testsupport {

std::vector<OddPath> makeOddPaths(const TempDir& dir, const std::string& extension, uint64_t hugeBytes,
                                  const std::string& hugeStart)
{
    std::vector<OddPath> paths;
    const std::string fifo = dir.filePath("fifo." + extension);
    if (::mkfifo(fifo.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo failed: " + std::string(std::strerror(errno)));
    paths.push_back({"FIFO", fifo});
    const std::string folder = dir.filePath("folder." + extension);
    if (::mkdir(folder.c_str(), 0700) != 0)
        throw std::runtime_error("mkdir failed: " + std::string(std::strerror(errno)));
    paths.push_back({"folder", folder});
    // Only the name is handed out; nothing is created for it.
    paths.push_back({"missing file", dir.filePath("missing." + extension)});
    // Zero leaves the huge file out.
    if (hugeBytes > 0) {
        const std::string huge = dir.filePath("huge." + extension);
        const int descriptor = ::open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // The real first bytes are written, then ftruncate extends the file to its full size with
        // a hole that reads as zeros and takes up no data blocks on file systems with sparse
        // files.
        const bool isMade = descriptor >= 0 &&
                            ::write(descriptor, hugeStart.data(), hugeStart.size()) == ssize_t(hugeStart.size()) &&
                            ::ftruncate(descriptor, static_cast<off_t>(hugeBytes)) == 0;
        if (descriptor >= 0)
            ::close(descriptor);
        if (!isMade)
            throw std::runtime_error("sparse file failed: " + std::string(std::strerror(errno)));
        paths.push_back({"sparse file of " + std::to_string(hugeBytes) + " bytes", huge});
    }
    return paths;
}

// Only the returned number comes back, through a pipe; other changes the call makes to memory stay
// in the child. The result is empty on timeout, on a failed pipe or fork, and when the child dies
// before answering.
std::optional<int64_t> callInChild(const std::function<int64_t()>& call, std::chrono::milliseconds timeout)
{
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(pipeEnds[0]);
        const int64_t result = call();
        const bool isWritten = ::write(pipeEnds[1], &result, sizeof result) == sizeof result;
        ::_exit(isWritten ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::optional<int64_t> outcome;
    // The parent has closed its write end, so a child that dies silently ends the pipe: poll
    // returns early and read gets no bytes.
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&waiting, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    int64_t result = 0;
    if (ready > 0 && ::read(pipeEnds[0], &result, sizeof result) == sizeof result)
        outcome = result;
    ::close(pipeEnds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    // Reaps the child whether it finished or was killed, so no zombie is left.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return outcome;
}

// Counts user and system time of all threads in this process, but not of children.
std::chrono::milliseconds processorTimeUsed()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto of = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    // Added before rounding down: 0.6 ms and 0.6 ms give 1 ms, not 0.
    return std::chrono::duration_cast<std::chrono::milliseconds>(of(usage.ru_utime) + of(usage.ru_stime));
}

} // namespace calorix::testsupport
