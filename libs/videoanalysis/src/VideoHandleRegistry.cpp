/*
 * Maps handles to video sources and keeps a source alive while calls use it. find counts a call on
 * the entry and returns a lease whose destructor takes the count back; close removes the entry,
 * waits for the count to reach zero and then closes the source. Where both locks are held, the
 * registry's is taken before the entry's, an order that new code must keep to avoid deadlock.
 */
#include "VideoHandleRegistry.h"

#include "OrvelThermometry.h"

#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

namespace calorix::videoanalysis {

VideoHandleRegistry::Lease::Lease(std::shared_ptr<Entry> entry) : m_entry(std::move(entry)) {}

VideoHandleRegistry::Lease::~Lease()
{
    if (!m_entry)
        return;
    std::lock_guard<std::mutex> lock(m_entry->mutex);
    if (--m_entry->activeCalls == 0)
        m_entry->idle.notify_all();
}

// Valid only on a lease that holds an entry; test it first, as an empty one has nothing to
// dereference.
IRVideoBase* VideoHandleRegistry::Lease::operator->() const
{
    return m_entry->source.get();
}

IRVideoBase& VideoHandleRegistry::Lease::operator*() const
{
    return *m_entry->source;
}

VideoHandleRegistry& VideoHandleRegistry::instance()
{
    static VideoHandleRegistry registry;
    return registry;
}

VideoHandleRegistry::VideoHandleRegistry()
{
    // The engine's own registry must outlive this one, which closes thermometry objects at exit:
    // touching it first makes it constructed first and destroyed last.
    CloseThermometry(0);
    avformat_network_init();
}

VideoHandleRegistry::~VideoHandleRegistry()
{
    m_counter = 0;
    std::map<VideoHandle, std::shared_ptr<Entry>> remaining;
    {
        // Swapped out under the lock but closed after its release, so closing never runs with the
        // registry locked.
        std::lock_guard<std::mutex> lock(m_mutex);
        remaining.swap(m_sources);
    }
    for (auto& [handle, entry] : remaining) {
        (void)handle;
        finish(std::move(entry->source));
    }
    avformat_network_deinit();
}

VideoHandle VideoHandleRegistry::add(std::unique_ptr<IRVideoBase> source)
{
    auto entry = std::make_shared<Entry>();
    entry->source = std::move(source);
    std::lock_guard<std::mutex> lock(m_mutex);
    const VideoHandle handle = VideoHandle(++m_counter);
    m_sources.emplace(handle, std::move(entry));
    return handle;
}

VideoHandleRegistry::Lease VideoHandleRegistry::find(VideoHandle handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sources.find(handle);
    if (found == m_sources.end())
        return Lease();
    {
        // Counted while the registry is still locked; otherwise close could erase the entry and
        // see zero calls between lookup and count.
        std::lock_guard<std::mutex> entryLock(found->second->mutex);
        ++found->second->activeCalls;
    }
    return Lease(found->second);
}

bool VideoHandleRegistry::close(VideoHandle handle)
{
    std::shared_ptr<Entry> entry;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sources.find(handle);
        // Waiting inside a source's callback could mean waiting for the very call that is running
        // it.
        if (found == m_sources.end() || found->second->source->isCallingBack())
            return false;
        entry = std::move(found->second);
        // Once erased, the entry gets no new leases, so the count can only fall.
        m_sources.erase(found);
    }
    std::unique_lock<std::mutex> entryLock(entry->mutex);
    entry->idle.wait(entryLock, [&] { return entry->activeCalls == 0; });
    std::unique_ptr<IRVideoBase> source = std::move(entry->source);
    entryLock.unlock();
    finish(std::move(source));
    return true;
}

void VideoHandleRegistry::finish(std::unique_ptr<IRVideoBase> source)
{
    if (source)
        source->close();
}

} // namespace calorix::videoanalysis
