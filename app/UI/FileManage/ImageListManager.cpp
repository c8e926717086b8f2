#include "UI/FileManage/ImageListManager.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace imagelistmanager {

std::atomic<ImageListManager*> g_instance{nullptr};

} // namespace imagelistmanager

ImageListManager::ImageListManager() = default;

ImageListManager::~ImageListManager() = default;

ImageListManager* ImageListManager::instance()
{
    // Double-checked: an existing manager is returned without locking. The mutex and the owner are
    // function statics, made once even when the first calls race; the owner deletes the manager at
    // exit.
    ImageListManager* manager = imagelistmanager::g_instance.load(std::memory_order_acquire);
    if (manager != nullptr)
        return manager;
    static std::mutex creation;
    static std::unique_ptr<ImageListManager> owner;
    const std::lock_guard<std::mutex> lock(creation);
    manager = imagelistmanager::g_instance.load(std::memory_order_relaxed);
    if (manager == nullptr) {
        owner.reset(new ImageListManager);
        manager = owner.get();
        imagelistmanager::g_instance.store(manager, std::memory_order_release);
    }
    return manager;
}
