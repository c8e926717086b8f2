#include "QueuedFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calorix::livestream {

struct QueuedFile::State final : QueuedFile::Writer {
    State(int fileDescriptor, WriteCheck writeCheck, size_t budgetBytes)
        : descriptor(fileDescriptor), check(std::move(writeCheck)), budget(budgetBytes)
    {
    }

    bool writeAt(uint64_t offset, const void* data, size_t length) override
    {
        if (check && !check(offset, length))
            return false;
        const auto* at = static_cast<const char*>(data);
        while (length > 0) {
            if (isAbandoned.load())
                return false;
            const ssize_t written = ::pwrite(descriptor, at, length, static_cast<off_t>(offset));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return false;
            bytesWritten += static_cast<uint64_t>(written);
            at += written;
            offset += static_cast<uint64_t>(written);
            length -= static_cast<size_t>(written);
        }
        return true;
    }

    bool truncate(uint64_t length) override
    {
        return !isAbandoned.load() && ::ftruncate(descriptor, static_cast<off_t>(length)) == 0;
    }

    const int descriptor;
    const WriteCheck check;
    const size_t budget;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<Step, size_t>> steps;
    size_t queuedBytes = 0;
    bool isClosing = false;
    bool isClosed = false;
    std::atomic<bool> isAbandoned{false};
    std::atomic<bool> hasFailed{false};
    std::atomic<uint64_t> bytesWritten{0};
};

namespace {

// The writer thread: runs the steps in order until the close, or until the file is abandoned.
void serve(const std::shared_ptr<QueuedFile::State>& state)
{
    for (;;) {
        std::pair<QueuedFile::Step, size_t> next;
        {
            std::unique_lock<std::mutex> lock(state->mutex);
            state->changed.wait(lock, [&] { return !state->steps.empty() || state->isClosing || state->isAbandoned; });
            if (state->isAbandoned.load() || state->steps.empty())
                break;
            next = std::move(state->steps.front());
            state->steps.pop_front();
        }
        if (!next.first(*state, state->hasFailed.load()))
            state->hasFailed = true;
        next.first = nullptr; // what it held goes before its bytes leave the count
        const std::lock_guard<std::mutex> lock(state->mutex);
        state->queuedBytes -= std::min(state->queuedBytes, next.second);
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

std::shared_ptr<QueuedFile> QueuedFile::create(const std::string& path, WriteCheck check, size_t budgetBytes)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    auto state = std::make_shared<State>(descriptor, std::move(check), budgetBytes);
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
            return hasFailedBefore || writer.writeAt(offset, bytes.data(), bytes.size());
        },
        length);
}

bool QueuedFile::post(Step step, size_t bytes)
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    if (m_state->isClosing || m_state->isAbandoned.load())
        return false;
    if (bytes > 0 && m_state->queuedBytes + bytes > m_state->budget) {
        // The disk does not keep up: the file ends with what was queued before.
        m_state->hasFailed = true;
        return false;
    }
    m_state->queuedBytes += bytes;
    m_state->steps.emplace_back(std::move(step), bytes);
    m_state->changed.notify_all();
    return true;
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
    std::deque<std::pair<Step, size_t>> dropped;
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isAbandoned = true;
        m_state->hasFailed = true;
        m_state->isClosing = true;
        dropped.swap(m_state->steps);
        m_state->queuedBytes = 0;
        m_state->changed.notify_all();
    }
}

bool QueuedFile::hasFailed() const
{
    return m_state->hasFailed.load();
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
