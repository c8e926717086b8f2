#include "QueuedFile.h"

#include "calorix/common/WriteAll.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace calorix::livestream {

namespace {

// Whether thread is blocked in the kernel in a write or truncate: read from the kernel's own account
// of it. True when that cannot be read, so that nothing waits on an account that never comes.
bool isHeldByKernel(pid_t thread)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/self/task/%d/syscall", static_cast<int>(thread));
    const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return true;
    char text[32];
    const ssize_t length = ::read(descriptor, text, sizeof text - 1);
    ::close(descriptor);
    if (length <= 0)
        return true;
    text[length] = '\0';
    // "running" while the thread runs; "-1 ..." while it is blocked outside a system call.
    if (text[0] < '0' || text[0] > '9')
        return false;
    const long number = std::strtol(text, nullptr, 10);
    return number == SYS_pwrite64 || number == SYS_ftruncate;
}

} // namespace

struct QueuedFile::State final : QueuedFile::Writer {
    State(int fileDescriptor, Options fileOptions) : descriptor(fileDescriptor), options(std::move(fileOptions)) {}

    bool writeAt(uint64_t offset, const void* data, size_t length) override
    {
        if (options.check && !options.check(offset, length)) {
            noteFailure(ENOSPC); // a refused write fails as on a full disk
            return false;
        }
        const bool isWritten = writeWhole(data, length, offset, [this](const char* bytes, size_t size, uint64_t at) {
            if (!beginSystemCall()) {
                errno = ECANCELED;
                return ssize_t(-1);
            }
            const ssize_t written = ::pwrite(descriptor, bytes, size, static_cast<off_t>(at));
            const int error = errno;
            endSystemCall(written);
            errno = error;
            return written;
        });
        if (!isWritten && !isAbandoned.load())
            noteFailure(errno);
        return isWritten;
    }

    bool truncate(uint64_t length) override
    {
        if (!beginSystemCall())
            return false;
        const bool isTruncated = ::ftruncate(descriptor, static_cast<off_t>(length)) == 0;
        endSystemCall(0);
        return isTruncated;
    }

    // A write's last look at the abandon: false once abandoned; otherwise the write is under way
    // until endSystemCall, and an abandon waits for it until the kernel holds it.
    bool beginSystemCall()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (isAbandoned.load())
                return false;
            isWriting = true;
            writingThread = static_cast<pid_t>(::syscall(SYS_gettid));
        }
        if (options.beforeSystemCall)
            options.beforeSystemCall();
        return true;
    }

    void endSystemCall(ssize_t written)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        isWriting = false;
        if (written > 0) {
            bytesWritten += static_cast<uint64_t>(written);
            ++writesDone;
        }
        changed.notify_all();
    }

    void noteFailure(int error)
    {
        int none = 0;
        failure.compare_exchange_strong(none, error);
    }

    // The budget passed (under the mutex): why the disk is behind.
    void fallBehind()
    {
        if (lag.load() != int(Lag::None))
            return;
        const uint64_t oldestMark = steps.empty() ? runningMark : steps.front().writesDoneBefore;
        lag = int(oldestMark == writesDone ? Lag::Silent : Lag::Slow);
    }

    struct Queued {
        Step step;
        size_t bytes = 0;
        // The writes done when it was queued.
        uint64_t writesDoneBefore = 0;
    };

    const int descriptor;
    const Options options;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Queued> steps;
    size_t queuedBytes = 0;
    bool isClosing = false;
    bool isClosed = false;
    uint64_t writesDone = 0;
    uint64_t runningMark = 0; // writesDoneBefore of the step running
    bool isWriting = false;   // past its last look at the abandon, on writingThread
    pid_t writingThread = 0;
    std::atomic<bool> isAbandoned{false};
    std::atomic<bool> hasFailed{false};
    std::atomic<int> failure{0};
    std::atomic<int> lag{int(Lag::None)};
    std::atomic<uint64_t> bytesWritten{0};
};

namespace {

// The writer thread: runs the steps in order until the close, or until the file is abandoned.
void serve(const std::shared_ptr<QueuedFile::State>& state)
{
    for (;;) {
        QueuedFile::State::Queued next;
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->changed.wait(lock, [&] { return !state->steps.empty() || state->isClosing || state->isAbandoned; });
            if (state->isAbandoned.load() || state->steps.empty())
                break;
            next = std::move(state->steps.front());
            state->steps.pop_front();
            state->runningMark = next.writesDoneBefore;
        }
        if (!next.step(*state, state->hasFailed.load()))
            state->hasFailed = true;
        next.step = nullptr; // what it held goes before its bytes leave the count
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->queuedBytes -= std::min(state->queuedBytes, next.bytes);
    }
    ::close(state->descriptor);
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->isClosed = true;
    state->changed.notify_all();
}

} // namespace

QueuedFile::QueuedFile(std::string path, std::shared_ptr<State> state)
    : m_path(std::move(path)), m_state(std::move(state))
{
}

std::shared_ptr<QueuedFile> QueuedFile::create(const std::string& path, Options options)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    auto state = std::make_shared<State>(descriptor, std::move(options));
    // Detached on purpose: a writer blocked in the kernel holds only its own state (see the header).
    std::thread([state] { serve(state); }).detach();
    return std::shared_ptr<QueuedFile>(new QueuedFile(path, std::move(state)));
}

QueuedFile::~QueuedFile()
{
    close();
}

bool QueuedFile::writeNow(uint64_t offset, const void* data, size_t length)
{
    if (!m_state->writeAt(offset, data, length)) {
        m_state->hasFailed = true;
        return false;
    }
    return true;
}

bool QueuedFile::writeAt(uint64_t offset, const void* data, size_t length)
{
    if (m_state->hasFailed.load())
        return false;
    std::vector<char> bytes(static_cast<const char*>(data), static_cast<const char*>(data) + length);
    return post(
        [offset, bytes = std::move(bytes)](Writer& writer, bool hasFailedBefore) {
            return !hasFailedBefore && writer.writeAt(offset, bytes.data(), bytes.size());
        },
        length);
}

bool QueuedFile::post(Step step, size_t bytes)
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->isClosing || m_state->isAbandoned.load())
        return false;
    if (bytes > 0 && m_state->queuedBytes + bytes > m_state->options.budgetBytes) {
        m_state->fallBehind();
        return false;
    }
    m_state->queuedBytes += bytes;
    m_state->steps.push_back({std::move(step), bytes, m_state->writesDone});
    m_state->changed.notify_all();
    return true;
}

bool QueuedFile::admits(size_t bytes)
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->queuedBytes + bytes <= m_state->options.budgetBytes)
        return true;
    m_state->fallBehind();
    return false;
}

size_t QueuedFile::budgetBytes() const
{
    return m_state->options.budgetBytes;
}

void QueuedFile::close()
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->isClosing)
        return;
    m_state->isClosing = true;
    m_state->changed.notify_all();
}

bool QueuedFile::waitClosed(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    const auto isClosed = [this] { return m_state->isClosed || m_state->isAbandoned.load(); };
    if (timeoutMs < 0) {
        m_state->changed.wait(lock, isClosed);
        return true;
    }
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), isClosed);
}

void QueuedFile::abandon()
{
    std::deque<State::Queued> dropped;
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->isAbandoned = true;
    m_state->hasFailed = true;
    m_state->isClosing = true;
    dropped.swap(m_state->steps);
    m_state->queuedBytes = 0;
    m_state->changed.notify_all();
    // A write past its last look at the abandon may not yet be in the kernel: it begins before this
    // returns, or not at all. One the kernel holds is left to it.
    while (m_state->isWriting && !isHeldByKernel(m_state->writingThread))
        m_state->changed.wait_for(lock, std::chrono::milliseconds(1));
    lock.unlock();
}

bool QueuedFile::hasFailed() const
{
    return m_state->hasFailed.load();
}

int QueuedFile::failure() const
{
    return m_state->failure.load();
}

QueuedFile::Lag QueuedFile::fallenBehind() const
{
    return Lag(m_state->lag.load());
}

bool QueuedFile::isClosed() const
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    return m_state->isClosed || m_state->isAbandoned.load();
}

uint64_t QueuedFile::bytesWritten() const
{
    return m_state->bytesWritten.load();
}

void QueuedFile::markFailed()
{
    m_state->hasFailed = true;
}

} // namespace calorix::livestream
