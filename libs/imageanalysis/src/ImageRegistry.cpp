/*
 * Hands out handles for images and gives each call exclusive use of one image. A LockedImage finds
 * the shared entry under the map's mutex, then locks the entry's own mutex until it goes out of
 * scope. remove takes the same two locks one after the other.
 */
#include "ImageRegistry.h"

namespace calorix::imageanalysis {

LockedImage::LockedImage(uint64_t handle) : m_entry(ImageRegistry::instance().find(handle))
{
    if (m_entry == nullptr)
        return;
    // The wait here can end after remove has emptied the entry; image is then null and the object
    // tests false.
    m_lock = std::unique_lock<std::mutex>(m_entry->mutex);
    m_image = m_entry->image.get();
}

ImageRegistry& ImageRegistry::instance()
{
    static ImageRegistry registry;
    return registry;
}

uint64_t ImageRegistry::insert(std::unique_ptr<IRImageBase> image)
{
    auto entry = std::make_shared<ImageEntry>();
    entry->image = std::move(image);
    const uint64_t handle = m_counter.fetch_add(1) + 1;
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_images.emplace(handle, std::move(entry));
    return handle;
}

std::shared_ptr<ImageEntry> ImageRegistry::find(uint64_t handle)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_images.find(handle);
    return found != m_images.end() ? found->second : nullptr;
}

std::unique_ptr<IRImageBase> ImageRegistry::remove(uint64_t handle)
{
    std::shared_ptr<ImageEntry> entry;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_images.find(handle);
        if (found == m_images.end())
            return nullptr;
        entry = std::move(found->second);
        m_images.erase(found);
    }
    // The map's mutex is already released, so waiting for a long call on this image does not block
    // lookups of others.
    const std::lock_guard<std::mutex> lock(entry->mutex);
    return std::move(entry->image);
}

} // namespace calorix::imageanalysis
