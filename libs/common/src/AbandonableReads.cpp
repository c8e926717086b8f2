#include "calorix/common/AbandonableReads.h"

#include "calorix/common/SteadyClock.h"
#include "calorix/common/Thread.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <limits>
#include <list>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/mman.h>
#include <sys/uio.h>
#include <unistd.h>

namespace calorix {

namespace {

std::atomic<int> g_blockedGivenUp{0};

// readAt's blocks: a read that goes on where the last block ended reads twice that block, at least
// the first size here; once a block is this large, the caller goes on reading it and the next one is
// read ahead. Reads that jump about (an index walked box by box) read no more than they ask for.
constexpr size_t kFirstReadOnBytes = size_t(16) << 10;
constexpr size_t kReadAheadFromBytes = size_t(256) << 10;
// Blocks of reads that jumped, up to this size, are kept (this much of them at most, the oldest
// dropped first): an open walks the file's index twice, box by box, the index check and then FFmpeg,
// and the second walk finds the boxes the first one read.
constexpr size_t kKeptBlockBytes = size_t(64) << 10;
constexpr size_t kKeptBytes = size_t(4) << 20;

size_t nextBlockBytes(size_t previous)
{
    return std::clamp(previous * 2, kFirstReadOnBytes, AbandonableReads::kLargestBlockBytes);
}

} // namespace

// What the caller and the reader thread share; the thread keeps it alive as long as it runs.
struct AbandonableReads::State {
    std::mutex mutex;
    std::condition_variable changed;
    // The request: read, or else source at offset.
    Read read;
    const ReadAt source;
    // What the caller takes on its own thread where the bytes are at hand, and whether the source
    // has been read yet; the caller's alone.
    ReadAt atHand;
    bool hasBeenRead = false;
    uint64_t offset = 0;
    size_t length = 0;
    // Where the reader reads into.
    std::vector<uint8_t> buffer;
    int64_t result = 0;
    bool hasRequest = false;
    bool isDone = true;
    bool isGivenUp = false;
    bool isQuitting = false;
    bool hasEnded = false;
    std::thread thread;
    // readAt's: the block the caller copies from (the reader never touches it), and whether the
    // caller has yet to take what the reader read (or reads) at offset.
    std::vector<uint8_t> ready;
    uint64_t readyOffset = 0;
    size_t readyCount = 0;
    bool hasBlock = false;
    bool hasBlockJumped = false;
    // The blocks of reads that jumped, by offset, and their order; the caller's alone.
    std::map<uint64_t, std::vector<uint8_t>> kept;
    std::deque<uint64_t> keptOrder;
    size_t keptBytes = 0;

    void keep(uint64_t at, const uint8_t* bytes, size_t count)
    {
        if (count > kKeptBlockBytes || !kept.emplace(at, std::vector<uint8_t>(bytes, bytes + count)).second)
            return;
        keptOrder.push_back(at);
        keptBytes += count;
        while (keptBytes > kKeptBytes) {
            const auto oldest = kept.find(keptOrder.front());
            keptBytes -= oldest->second.size();
            kept.erase(oldest);
            keptOrder.pop_front();
        }
    }

    // The kept block that holds offset (skip bytes into it), or null.
    const std::vector<uint8_t>* keptAt(uint64_t offset, size_t& skip) const
    {
        auto at = kept.upper_bound(offset);
        if (at == kept.begin())
            return nullptr;
        --at;
        skip = size_t(offset - at->first);
        return skip < at->second.size() ? &at->second : nullptr;
    }

    explicit State(ReadAt readAt = nullptr, ReadAt readAtHand = nullptr)
        : source(std::move(readAt)), atHand(std::move(readAtHand))
    {
    }

    ~State()
    {
        if (!thread.joinable())
            return;
        // The last owner may be the reader thread itself, ending.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }

    void serve()
    {
        setCurrentThreadName("calorix-read");
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return hasRequest || isQuitting; });
            if (!hasRequest)
                break;
            hasRequest = false;
            Read current = std::move(read);
            read = nullptr;
            buffer.resize(std::max(buffer.size(), length));
            uint8_t* target = buffer.data();
            const uint64_t at = offset;
            const size_t wanted = length;
            lock.unlock();
            const int64_t got = current ? current(target, wanted) : source(at, target, wanted);
            current = nullptr;
            lock.lock();
            result = got;
            if (isGivenUp) {
                isGivenUp = false;
                --g_blockedGivenUp;
            }
            isDone = true;
            lock.unlock();
            changed.notify_all();
            lock.lock();
        }
        hasEnded = true;
        changed.notify_all();
    }

    // Waits for the reader's answer, asking givesUp first and then every slice; false when it said
    // yes first (the read is then counted as given up).
    bool waitLocked(std::unique_lock<std::mutex>& lock, const std::function<bool()>& givesUp)
    {
        while (!isDone) {
            lock.unlock();
            const bool isGivingUp = givesUp && givesUp();
            lock.lock();
            if (isDone)
                break;
            if (isGivingUp) {
                if (!isGivenUp) {
                    isGivenUp = true;
                    ++g_blockedGivenUp;
                }
                return false;
            }
            changed.wait_for(lock, std::chrono::milliseconds(kSliceMs), [this] { return isDone; });
        }
        return true;
    }

    // Hands the reader a request (the reader is idle), starting it on first use.
    void requestLocked(const std::shared_ptr<State>& self)
    {
        if (!thread.joinable())
            thread = std::thread([self] { self->serve(); });
        isDone = false;
        hasRequest = true;
        changed.notify_all();
    }

    void requestBlockLocked(const std::shared_ptr<State>& self, uint64_t at, size_t bytes)
    {
        offset = at;
        length = bytes;
        hasBlock = true;
        requestLocked(self);
    }
};

namespace {

// Reader threads whose owner went while they were blocked in a read given up: those whose read has
// returned are joined when the next one is handed over, and at exit.
class Keeper {
public:
    ~Keeper()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::shared_ptr<AbandonableReads::State>& state : m_kept) {
            std::unique_lock<std::mutex> stateLock(state->mutex);
            const bool hasEnded = state->hasEnded;
            stateLock.unlock();
            // Still blocked at exit: the kernel ends it with the process.
            if (hasEnded)
                state->thread.join();
            else
                state->thread.detach();
        }
    }

    void keep(std::shared_ptr<AbandonableReads::State> state)
    {
        std::list<std::shared_ptr<AbandonableReads::State>> ended;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_kept.push_back(std::move(state));
            for (auto at = m_kept.begin(); at != m_kept.end();) {
                const std::lock_guard<std::mutex> stateLock((*at)->mutex);
                if ((*at)->hasEnded) {
                    ended.push_back(std::move(*at));
                    at = m_kept.erase(at);
                } else {
                    ++at;
                }
            }
        }
        for (const std::shared_ptr<AbandonableReads::State>& done : ended)
            done->thread.join();
    }

private:
    std::mutex m_mutex;
    std::list<std::shared_ptr<AbandonableReads::State>> m_kept;
};

Keeper& keeper()
{
    static Keeper instance;
    return instance;
}

} // namespace

AbandonableReads::AbandonableReads() : m_state(std::make_shared<State>()) {}

AbandonableReads::AbandonableReads(ReadAt source) : m_state(std::make_shared<State>(std::move(source))) {}

AbandonableReads::AbandonableReads(ReadAt source, ReadAt atHand)
    : m_state(std::make_shared<State>(std::move(source), std::move(atHand)))
{
}

AbandonableReads::~AbandonableReads()
{
    bool isBlocked = false;
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isQuitting = true;
        isBlocked = !m_state->isDone;
        std::vector<uint8_t>().swap(m_state->ready);
        m_state->changed.notify_all();
    }
    // An idle reader ends at once; a blocked one is kept until its read returns.
    if (isBlocked)
        keeper().keep(std::move(m_state));
    else if (m_state->thread.joinable())
        m_state->thread.join();
}

int64_t AbandonableReads::run(Read read, uint8_t* buffer, size_t length, const std::function<bool()>& givesUp)
{
    State& state = *m_state;
    std::unique_lock<std::mutex> lock(state.mutex);
    // A read given up before may still be blocked: this one queues behind it.
    if (!state.waitLocked(lock, givesUp))
        return kGivenUp;
    if (givesUp && givesUp())
        return kGivenUp;
    state.read = std::move(read);
    state.length = length;
    state.requestLocked(m_state);
    if (!state.waitLocked(lock, givesUp))
        return kGivenUp;
    const int64_t got = state.result;
    // A run that reads into a place of its own asks for nothing back (length 0, maybe no buffer).
    if (got > 0 && length > 0)
        std::memcpy(buffer, state.buffer.data(), size_t(std::min<int64_t>(got, int64_t(length))));
    return got;
}

int64_t AbandonableReads::readAt(uint64_t offset, uint8_t* buffer, size_t length, const std::function<bool()>& givesUp)
{
    State& state = *m_state;
    if (length == 0)
        return 0;
    std::unique_lock<std::mutex> lock(state.mutex);
    for (;;) {
        // The block read last holds the start.
        if (offset >= state.readyOffset && offset - state.readyOffset < state.readyCount) {
            const size_t skip = size_t(offset - state.readyOffset);
            const size_t count = std::min(length, state.readyCount - skip);
            if (state.readyCount >= kReadAheadFromBytes && !state.hasBlock && state.isDone) {
                state.hasBlockJumped = false;
                state.requestBlockLocked(m_state, state.readyOffset + state.readyCount,
                                         nextBlockBytes(state.readyCount));
            }
            const uint8_t* from = state.ready.data() + skip;
            lock.unlock();
            std::memcpy(buffer, from, count);
            return int64_t(count);
        }
        size_t keptSkip = 0;
        if (const std::vector<uint8_t>* block = state.keptAt(offset, keptSkip)) {
            const size_t count = std::min(length, block->size() - keptSkip);
            lock.unlock();
            std::memcpy(buffer, block->data() + keptSkip, count);
            return int64_t(count);
        }
        // The block being read (or read and not taken yet) holds it.
        if (state.hasBlock && offset >= state.offset && offset - state.offset < state.length) {
            if (!state.waitLocked(lock, givesUp))
                return kGivenUp;
            state.hasBlock = false;
            const int64_t got = state.result;
            if (got > 0) {
                state.ready.swap(state.buffer);
                state.readyOffset = state.offset;
                state.readyCount = size_t(std::min<int64_t>(got, int64_t(state.length)));
                if (state.hasBlockJumped)
                    state.keep(state.readyOffset, state.ready.data(), state.readyCount);
                continue;
            }
            if (offset == state.offset)
                return got;
        }
        // At hand: straight into the caller's buffer. Bytes a device has yet to deliver are read
        // by the reader thread as below.
        // The first read goes to the reader thread: it may stamp the file's access time, a write that
        // a failing disk holds.
        if (state.atHand && state.hasBeenRead) {
            lock.unlock();
            const int64_t got = state.atHand(offset, buffer, length);
            if (got >= 0)
                return got;
            if (got == -EOPNOTSUPP || got == -ENOSYS)
                state.atHand = nullptr;
            lock.lock();
        }
        // Elsewhere: after the read in flight, if any (one read ahead and not wanted, or one given
        // up), what this read asks for, or a larger block where it goes on from the last one.
        if (!state.waitLocked(lock, givesUp))
            return kGivenUp;
        state.hasBlock = false;
        if (givesUp && givesUp())
            return kGivenUp;
        state.hasBeenRead = true;
        const bool readsOn = state.readyCount > 0 && offset == state.readyOffset + state.readyCount;
        state.hasBlockJumped = !readsOn;
        state.requestBlockLocked(m_state, offset,
                                 readsOn ? std::max(length, nextBlockBytes(state.readyCount)) : length);
    }
}

int64_t AbandonableReads::readAtWithinStallLimit(uint64_t offset, uint8_t* buffer, size_t length,
                                                 const std::function<bool()>& givesUp, const SteadyClock& clock)
{
    const SteadyClock::Duration start = clock.now();
    bool hasStalled = false;
    const int64_t got = readAt(offset, buffer, length, [&] {
        if (givesUp && givesUp())
            return true;
        hasStalled = clock.now() - start >= kStallLimit;
        return hasStalled;
    });
    return got == kGivenUp && hasStalled ? kStalled : got;
}

int AbandonableReads::blockedReadsGivenUp()
{
    return g_blockedGivenUp.load();
}

FileBytesAtHand::FileBytesAtHand(int descriptor, uint64_t size) : m_descriptor(descriptor), m_size(size)
{
    if (size == 0 || size > uint64_t(std::numeric_limits<size_t>::max()))
        return;
    // Never read through: only asked which pages are in memory.
    void* mapping = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, descriptor, 0);
    if (mapping != MAP_FAILED)
        m_mapping = mapping;
}

FileBytesAtHand::~FileBytesAtHand()
{
    if (m_mapping)
        ::munmap(m_mapping, size_t(m_size));
}

int64_t FileBytesAtHand::read(uint64_t offset, uint8_t* buffer, size_t length) const
{
    if (!m_mapping)
        return -EOPNOTSUPP;
    // Past the size it was made for, the file may have grown: the reader thread's read tells.
    if (offset >= m_size)
        return -EAGAIN;
    if (length == 0)
        return 0;
    // At most this many pages at a time: the answer of one call.
    constexpr size_t kMostPages = 256;
    static const auto pageBytes = uint64_t(::sysconf(_SC_PAGESIZE));
    const uint64_t end = std::min<uint64_t>(m_size, offset + length);
    const uint64_t firstPage = offset / pageBytes;
    const size_t pages = size_t(std::min<uint64_t>((end - 1) / pageBytes - firstPage + 1, kMostPages));
    unsigned char inMemory[kMostPages];
    if (::mincore(static_cast<uint8_t*>(m_mapping) + firstPage * pageBytes, pages * pageBytes, inMemory) != 0)
        return -EOPNOTSUPP;
    size_t resident = 0;
    while (resident < pages && (inMemory[resident] & 1) != 0)
        ++resident;
    if (resident == 0)
        return -EAGAIN;
    const uint64_t residentEnd = std::min(end, (firstPage + resident) * pageBytes);
    iovec into{buffer, size_t(residentEnd - offset)};
    for (;;) {
        // RWF_NOWAIT as well: a page dropped since the question is not waited for either.
        const ssize_t got = ::preadv2(m_descriptor, &into, 1, off_t(offset), RWF_NOWAIT);
        if (got >= 0)
            return got;
        if (errno != EINTR)
            return errno == EINVAL ? -EOPNOTSUPP : -errno; // EINVAL: a system without the flag
    }
}

} // namespace calorix
