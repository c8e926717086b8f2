// The one list of the video sources; the only file outside a source that names their classes.
#include "DeviceManage/VideoSourceFactory.h"

#include "DeviceManage/Mp4Video.h"
#include "DeviceManage/RealTimeVideo.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"
#include "DeviceManage/VideoSource.h"

#include <algorithm>
#include <mutex>

namespace videosourcefactory {

// Order matters here: "infrared-video" stands before "raw-record", so a file with their shared
// suffix meets the infrared player first. Each make lambda builds a new object, so no two callers
// share a source.
std::vector<VideoSourceFactory> builtInFactories()
{
    const QString recordLabel = QStringLiteral("VIDEO_ANALYSE_RECORD_FILE");
    const OpenableFileKind infraredVideo{
        QStringLiteral("infrared-video"), {QStringLiteral("irov")}, recordLabel, OpeningPage::Video};
    return {
        {QStringLiteral("live"), {}, true, [] { return std::make_unique<RealTimeVideo>(); }},
        {QStringLiteral("infrared-video"), {infraredVideo}, true, [] { return std::make_unique<VideoPlayer>(); }},
        // Raw records share the infrared videos' suffix; the infrared player tries them first and
        // refuses them.
        {QStringLiteral("raw-record"), {RecordVideo::fileKind()}, true, [] { return std::make_unique<RecordVideo>(); }},
        {QStringLiteral("mp4"), {Mp4Video::fileKind()}, false, [] { return std::make_unique<Mp4Video>(); }},
    };
}

// Guards the list that factories() returns. A function-local static is built on first use, and
// that initialisation is thread-safe.
std::mutex& factoriesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Returns the live list, not a copy, so the caller must hold factoriesMutex() for as long as it
// uses the reference. The built-in entries are filled in once, on the first call.
std::vector<VideoSourceFactory>& factories()
{
    static std::vector<VideoSourceFactory> list = builtInFactories();
    return list;
}

} // namespace videosourcefactory

// One matching suffix in one file kind is enough. A factory without files, such as "live", gives
// false for every path.
bool VideoSourceFactory::opens(const QString& path) const
{
    return std::any_of(files.begin(), files.end(), [&path](const OpenableFileKind& kind) {
        return std::any_of(kind.suffixes.begin(), kind.suffixes.end(),
                           [&path](const QString& suffix) { return hasFileSuffix(path, suffix); });
    });
}

std::vector<VideoSourceFactory> videoSourceFactories()
{
    // The copy is made before the lock is released, so the caller can walk it while another thread
    // adds or removes factories.
    const std::lock_guard<std::mutex> lock(videosourcefactory::factoriesMutex());
    return videosourcefactory::factories();
}

void addVideoSourceFactory(const VideoSourceFactory& factory)
{
    {
        const std::lock_guard<std::mutex> lock(videosourcefactory::factoriesMutex());
        std::vector<VideoSourceFactory>& list = videosourcefactory::factories();
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&factory](const VideoSourceFactory& known) { return known.id == factory.id; });
        // A known id is replaced in place and so keeps its turn when files are tried; a new id
        // goes last.
        if (found != list.end())
            *found = factory;
        else
            list.push_back(factory);
    }
    // The inner block has ended, so the registry is called without the factories lock held.
    for (const OpenableFileKind& kind : factory.files)
        OpenableFiles::instance().add(kind);
}

bool removeVideoSourceFactory(const QString& id)
{
    VideoSourceFactory removed;
    {
        const std::lock_guard<std::mutex> lock(videosourcefactory::factoriesMutex());
        std::vector<VideoSourceFactory>& list = videosourcefactory::factories();
        const auto found =
            std::find_if(list.begin(), list.end(), [&id](const VideoSourceFactory& known) { return known.id == id; });
        if (found == list.end())
            return false;
        // Copied before the erase destroys the entry, because its file kinds are still needed
        // after the lock is gone.
        removed = *found;
        list.erase(found);
    }
    for (const OpenableFileKind& kind : removed.files)
        OpenableFiles::instance().remove(kind.id);
    return true;
}
