#include "calorix/common/AbandonableReads.h"

#include "calorix/common/Thread.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

namespace calorix {

namespace {

std::atomic<int> g_blockedGivenUp{0};

} // namespace

// What the caller and the reader thread share; the thread keeps it alive as long as it runs.
struct AbandonableReads::State {
    std::mutex mutex;
    std::condition_variable changed;
    Read read;
    size_t length = 0;
    std::vector<uint8_t> buffer;
    int64_t result = 0;
    bool hasRequest = false;
    bool isDone = true;
    bool isGivenUp = false;
    bool isQuitting = false;
    bool hasEnded = false;
    std::thread thread;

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
            const size_t wanted = length;
            lock.unlock();
            const int64_t got = current(target, wanted);
            current = nullptr;
            lock.lock();
            result = got;
            isDone = true;
            if (isGivenUp) {
                isGivenUp = false;
                --g_blockedGivenUp;
            }
            changed.notify_all();
        }
        hasEnded = true;
        changed.notify_all();
    }
};

namespace {

// Reader threads whose owner went while they were blocked in a read given up: joined once their read
// has returned.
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

AbandonableReads::~AbandonableReads()
{
    bool isBlocked = false;
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->isQuitting = true;
        isBlocked = !m_state->isDone;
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
    // The waits below: the reader's answer, or a slice, after which givesUp is asked again.
    const auto waitForReader = [&] {
        while (!state.isDone) {
            lock.unlock();
            const bool isGivingUp = givesUp && givesUp();
            lock.lock();
            if (state.isDone)
                break;
            if (isGivingUp) {
                if (!state.isGivenUp) {
                    state.isGivenUp = true;
                    ++g_blockedGivenUp;
                }
                return false;
            }
            state.changed.wait_for(lock, std::chrono::milliseconds(kSliceMs), [&] { return state.isDone; });
        }
        return true;
    };
    // A read given up before may still be blocked: this one queues behind it.
    if (!waitForReader())
        return kGivenUp;
    if (givesUp && givesUp())
        return kGivenUp;
    if (!state.thread.joinable())
        state.thread = std::thread([owner = m_state] { owner->serve(); });
    state.read = std::move(read);
    state.length = length;
    state.isDone = false;
    state.hasRequest = true;
    state.changed.notify_all();
    if (!waitForReader())
        return kGivenUp;
    const int64_t got = state.result;
    if (got > 0)
        std::memcpy(buffer, state.buffer.data(), size_t(std::min<int64_t>(got, int64_t(length))));
    return got;
}

int AbandonableReads::blockedReadsGivenUp()
{
    return g_blockedGivenUp.load();
}

} // namespace calorix
