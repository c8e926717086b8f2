/*
 * Runs a Python peer script as a child process and reads its standard output through a pipe.
 * Callers wait for its READY line, may read further lines, and stop it with SIGTERM, then SIGKILL
 * if needed. A positive m_pid means the child has not been reaped; isRunning and stop both reap
 * it, keep its status and set m_pid to -1.
 */
#include "calorix/testsupport/PeerProcess.h"

#include "calorix/testsupport/TreePaths.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace calorix::testsupport {

namespace {

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline)
{
    // Clamped at zero, since poll takes a negative timeout as waiting forever.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

std::string PeerProcess::peersDirectory()
{
    return sourcePath("testsupport/peers");
}

std::string PeerProcess::pythonPath()
{
    return CALORIX_PYTHON_PATH;
}

PeerProcess::PeerProcess(const Options& options) : m_readyTimeoutMs(options.readyTimeoutMs)
{
    const std::string script =
        !options.script.empty() && options.script[0] == '/' ? options.script : peersDirectory() + "/" + options.script;
    // "-u" turns off Python's output buffering, so the READY line reaches the pipe as soon as it
    // is printed.
    std::vector<std::string> argumentStrings = {pythonPath(), "-u", script, "--lifetime",
                                                std::to_string(options.lifetimeSeconds)};
    argumentStrings.insert(argumentStrings.end(), options.arguments.begin(), options.arguments.end());
    // These pointers lead into argumentStrings, which must not change from here on. The list is
    // built before the fork, so the child has nothing to allocate.
    std::vector<char*> argv;
    for (std::string& argument : argumentStrings)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeDescriptors[2];
    // Both ends close on exec; the copy that dup2 makes as standard output does not carry the flag
    // and stays open.
    if (::pipe2(pipeDescriptors, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        // Child: dies with the test process, even if the test crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent id reveals that case.
        if (::getppid() != parent)
            ::_exit(127);
        ::dup2(pipeDescriptors[1], STDOUT_FILENO);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeDescriptors[1]);
    m_pid = pid;
    m_stdout = pipeDescriptors[0];
}

PeerProcess::~PeerProcess()
{
    stop();
    if (m_stdout >= 0)
        ::close(m_stdout);
}

// Serves lines already buffered before it polls, so they are returned even with a timeout of 0. On
// false, an unfinished line stays in m_pending for a later call.
bool PeerProcess::readLine(std::string& line, int timeoutMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const size_t newline = m_pending.find('\n');
        if (newline != std::string::npos) {
            line = m_pending.substr(0, newline);
            m_pending.erase(0, newline + 1);
            return true;
        }
        if (m_stdout < 0)
            return false;
        pollfd entry{m_stdout, POLLIN, 0};
        const int result = ::poll(&entry, 1, millisecondsLeft(deadline));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        char buffer[4096];
        const ssize_t count = ::read(m_stdout, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        m_pending.append(buffer, static_cast<size_t>(count));
    }
}

bool PeerProcess::waitReady()
{
    // One deadline covers all lines, so a chatty peer cannot prolong the wait. Lines before READY
    // are dropped.
    const auto deadline = Clock::now() + std::chrono::milliseconds(m_readyTimeoutMs);
    std::string line;
    while (readLine(line, millisecondsLeft(deadline))) {
        if (line.rfind("READY", 0) == 0) {
            // "READY 4021" gives "4021"; a bare "READY" gives an empty string.
            m_readyInfo = line.size() > 5 ? line.substr(6) : std::string();
            return true;
        }
    }
    return false;
}

bool PeerProcess::isRunning()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    const pid_t result = ::waitpid(m_pid, &status, WNOHANG);
    if (result == m_pid) {
        m_exitStatus = status;
        // Once reaped, the id may go to another process, so stop must not signal it.
        m_pid = -1;
        return false;
    }
    return true;
}

// Returns the raw wait status, not the exit code: on Linux an exit code of 3 appears as 768. Later
// calls return the stored value.
int PeerProcess::stop()
{
    if (m_pid <= 0)
        return m_exitStatus;
    // Waits on a process descriptor, so the exit is seen at once without polling.
    const int processDescriptor = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
    ::kill(m_pid, SIGTERM);
    bool exited = false;
    if (processDescriptor >= 0) {
        pollfd entry{processDescriptor, POLLIN, 0};
        exited = ::poll(&entry, 1, 1000) > 0;
        ::close(processDescriptor);
    }
    // Also taken when no process descriptor could be opened, so the waitpid below cannot hang on a
    // peer that ignores SIGTERM.
    if (!exited)
        ::kill(m_pid, SIGKILL);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_exitStatus = status;
    m_pid = -1;
    return m_exitStatus;
}

} // namespace calorix::testsupport
