#pragma once

// The process-wide map from handles to open sources. Handles count up from 1 and are never
// reused. Every export holds a lease on its source for as long as it runs; closing removes the
// handle at once (later calls are refused), waits until the leases of calls in progress are
// returned, then closes and destroys the source on the closing thread.

#include "IRVideoBase.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace calorix::videoanalysis {

class VideoHandleRegistry {
    struct Entry;

public:
    // A source kept registered-or-alive while the lease exists; empty for a bad handle.
    class Lease {
    public:
        Lease() = default;
        explicit Lease(std::shared_ptr<Entry> entry);
        Lease(Lease&&) = default;
        Lease& operator=(Lease&&) = delete;
        ~Lease();

        explicit operator bool() const { return bool(m_entry); }
        IRVideoBase* operator->() const;
        IRVideoBase& operator*() const;

    private:
        std::shared_ptr<Entry> m_entry;
    };

    static VideoHandleRegistry& instance();

    // Takes the next handle for an opened source.
    VideoHandle add(std::unique_ptr<IRVideoBase> source);
    Lease find(VideoHandle handle);
    // False when the handle is unknown, or when the calling thread is inside a callback of that
    // source (closing would wait for itself); the handle then stays open.
    bool close(VideoHandle handle);

private:
    VideoHandleRegistry();
    ~VideoHandleRegistry();

    struct Entry {
        std::unique_ptr<IRVideoBase> source;
        std::mutex mutex;
        std::condition_variable idle;
        int activeCalls = 0;
    };

    static void finish(std::unique_ptr<IRVideoBase> source);

    std::mutex m_mutex;
    std::atomic<int64_t> m_counter{0};
    std::map<VideoHandle, std::shared_ptr<Entry>> m_sources;
};

} // namespace calorix::videoanalysis
