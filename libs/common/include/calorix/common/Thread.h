#pragma once

#include <thread>
#include <utility>

namespace calorix {

// Names the calling thread for debuggers and crash reports (at most 15 characters are kept).
void setCurrentThreadName(const char* name);

// A std::thread that is joined when it goes out of scope, so no thread outlives its owner.
class JoiningThread {
public:
    JoiningThread() = default;
    template <typename Function, typename... Arguments>
    explicit JoiningThread(Function&& function, Arguments&&... arguments)
        : m_thread(std::forward<Function>(function), std::forward<Arguments>(arguments)...)
    {
    }
    ~JoiningThread() { join(); }
    JoiningThread(JoiningThread&&) = default;
    JoiningThread& operator=(JoiningThread&& other) noexcept
    {
        join();
        m_thread = std::move(other.m_thread);
        return *this;
    }

    bool joinable() const { return m_thread.joinable(); }
    void join()
    {
        if (!m_thread.joinable())
            return;
        // An owner destroyed by its own thread cannot join it; that thread is ending anyway.
        if (m_thread.get_id() == std::this_thread::get_id())
            m_thread.detach();
        else
            m_thread.join();
    }

private:
    std::thread m_thread;
};

} // namespace calorix
