/*
 * Keeps the process-wide map from handle numbers to measurement objects, with one mutex guarding
 * both the map and the counter.
 */
#include "HandleRegistry.h"

namespace calorix::thermometry {

HandleRegistry& HandleRegistry::instance()
{
    static HandleRegistry registry;
    return registry;
}

uint64_t HandleRegistry::add(std::unique_ptr<thermo::baseMeasure> measure)
{
    auto entry = std::make_shared<MeasureHandle>();
    entry->measure = std::move(measure);
    const std::lock_guard<std::mutex> lock(m_mutex);
    const uint64_t handle = m_lastHandle + 1;
    m_entries.emplace(handle, std::move(entry));
    // The counter moves only once the emplace has succeeded, so a failed allocation uses up no
    // number.
    m_lastHandle = handle;
    return handle;
}

std::shared_ptr<MeasureHandle> HandleRegistry::find(uint64_t handle) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_entries.find(handle);
    return found != m_entries.end() ? found->second : nullptr;
}

void HandleRegistry::remove(uint64_t handle)
{
    std::shared_ptr<MeasureHandle> removed;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_entries.find(handle);
        if (found == m_entries.end())
            return;
        // Moving the pointer out before the erase lets the entry outlive the lock, so a slow
        // destructor does not hold up lookups of other handles.
        removed = std::move(found->second);
        m_entries.erase(found);
    }
    // The object is destroyed outside the lock (or by the last query still holding it).
}

} // namespace calorix::thermometry
