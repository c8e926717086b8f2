/*
 * Keeps the program's one registry of InfraredImage objects, stored by image id but mostly asked
 * for by path. Asking for an unknown path creates its picture, and later requests for that path
 * get the same object until it is removed. A picture that did not accept its path is found through
 * m_missingPaths, which holds the path asked for under the picture's id. One mutex guards both
 * maps.
 */
#include "Common/PictureModel/ImageManagement.h"

#include "Common/PictureModel/InfraredImage.h"

ImageManagement* ImageManagement::instance()
{
    // Created once even when the first calls race (the static's initialisation is guarded), and
    // never destroyed: pages may still reach it while the program shuts down.
    static ImageManagement* const registry = new ImageManagement;
    return registry;
}

ImageManagement::ImageManagement() = default;

ImageManagement::~ImageManagement()
{
    for (InfraredImage* image : qAsConst(m_images))
        image->deleteLater();
}

// Reads m_missingPaths without locking, so the caller has to hold m_mutex.
QString ImageManagement::requestedPath(const InfraredImage* image) const
{
    const QString path = image->getFilePath();
    return path.isEmpty() ? m_missingPaths.value(image->getImageId()) : path;
}

// The lock spans both the search and the insertion, so two threads asking for one new path cannot
// each create a picture.
InfraredImage* ImageManagement::getImage(const QString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (InfraredImage* image : qAsConst(m_images)) {
        if (requestedPath(image) != path)
            continue;
        // A placeholder of a snapshot that did not come takes the path.
        if (image->getFilePath().isEmpty() && image->setFilePath(path))
            m_missingPaths.remove(image->getImageId());
        return image;
    }
    auto* image = new InfraredImage;
    // A picture whose path is refused (an empty one) keeps an empty path; it is remembered by the
    // path asked for, so asking again does not make another picture each time.
    if (!image->setFilePath(path))
        m_missingPaths.insert(image->getImageId(), path);
    m_images.insert(image->getImageId(), image);
    return image;
}

// Works as getImage, but a new or still pathless picture is filled from snapshot. A picture that
// already has its path is returned as it is and the snapshot goes unused.
InfraredImage* ImageManagement::getImageOfSnapshot(const QString& path, std::shared_ptr<const PictureSnapshot> snapshot)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (InfraredImage* image : qAsConst(m_images)) {
        if (requestedPath(image) != path)
            continue;
        // Moving inside the loop is sound because this pass returns right after, so the snapshot
        // is handed over at most once.
        if (image->getFilePath().isEmpty() && image->setFileSnapshot(path, std::move(snapshot)))
            m_missingPaths.remove(image->getImageId());
        return image;
    }
    auto* image = new InfraredImage;
    if (!image->setFileSnapshot(path, std::move(snapshot)))
        m_missingPaths.insert(image->getImageId(), path);
    m_images.insert(image->getImageId(), image);
    return image;
}

// Unlike getImage, creates nothing: an unknown path gives nullptr.
InfraredImage* ImageManagement::findImageByPath(const QString& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (InfraredImage* image : qAsConst(m_images)) {
        if (requestedPath(image) == path)
            return image;
    }
    return nullptr;
}

InfraredImage* ImageManagement::findImage(const QString& uid) const
{
    if (uid.isEmpty())
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_images.value(uid, nullptr);
}

// Runs matches with m_mutex held; the mutex is not recursive, so matches must not call back into
// the registry's locking methods.
template <typename Matches> void ImageManagement::removeMatching(Matches matches)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto entry = m_images.begin(); entry != m_images.end();) {
        if (matches(requestedPath(entry.value()))) {
            // Deletion is deferred to the event loop, so the object is not destroyed in the middle
            // of this call.
            entry.value()->deleteLater();
            // Has to come before the erase, which invalidates entry and its key.
            m_missingPaths.remove(entry.key());
            entry = m_images.erase(entry);
        } else {
            ++entry;
        }
    }
}

void ImageManagement::removeImage(const QString& path)
{
    removeMatching([&path](const QString& imagePath) { return imagePath == path; });
}

// Matches whole folder names: "/a/b/" becomes base "/a/b" and prefix "/a/b/", which takes
// "/a/b/x.jpg" but not "/a/bc/x.jpg". A lone "/" is kept as it is.
void ImageManagement::removeImagesUnderPath(const QString& folder)
{
    QString base = folder;
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    // Without this an empty folder would give the prefix "/" and remove every picture with an
    // absolute Unix path.
    if (base.isEmpty())
        return;
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    removeMatching(
        [&base, &prefix](const QString& imagePath) { return imagePath == base || imagePath.startsWith(prefix); });
}

// The map is a copy, but its pointers are the registry's own objects, which a later removal
// schedules for deletion.
QMap<QString, InfraredImage*> ImageManagement::getImageMap() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_images;
}
