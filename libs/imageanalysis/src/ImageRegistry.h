#pragma once

// The process-wide map from handle to image. Handles come from an atomic counter, taken only once
// an image is ready, so they run 1, 2, 3 ... in order of success and are never reused. Each entry
// is shared: an export holds it for its whole call, under the entry's lock, so a close (which
// takes the same lock after removing the handle) waits for calls in progress and never frees an
// image under a caller.

#include "IRImageBase.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace calorix::imageanalysis {

struct ImageEntry {
    std::mutex mutex;
    std::unique_ptr<IRImageBase> image; // null once closed
};

// An entry held and locked for one call; false when the handle is unknown or closed.
class LockedImage {
public:
    explicit LockedImage(uint64_t handle);
    explicit operator bool() const { return m_image != nullptr; }
    IRImageBase* operator->() const { return m_image; }
    IRImageBase& operator*() const { return *m_image; }

private:
    std::shared_ptr<ImageEntry> m_entry;
    std::unique_lock<std::mutex> m_lock;
    IRImageBase* m_image = nullptr;
};

class ImageRegistry {
public:
    static ImageRegistry& instance();

    uint64_t insert(std::unique_ptr<IRImageBase> image);
    std::shared_ptr<ImageEntry> find(uint64_t handle);
    // Removes the handle and gives the image, once no call uses it any more; null when unknown.
    std::unique_ptr<IRImageBase> remove(uint64_t handle);

private:
    std::mutex m_mutex;
    std::atomic<uint64_t> m_counter{0};
    std::map<uint64_t, std::shared_ptr<ImageEntry>> m_images;
};

} // namespace calorix::imageanalysis
