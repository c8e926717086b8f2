#pragma once

#include "Common/OpenableFiles.h"

#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class VideoSource;

// How the video page comes to a source: it makes one of every factory in the list and asks them by
// what they open, never by their class. A file goes to the sources whose factory opens it, in the
// list's order, until one opens it; the camera is the source that answers VideoSource::camera().
struct VideoSourceFactory {
    // Unique among the factories ("live", "infrared-video", ...).
    QString id;
    // The files it plays, added to the registry of what the program opens; none for a camera.
    QVector<OpenableFileKind> files;
    // Frames with temperatures: the page shows its measuring tools for its files before they open.
    bool hasTemperatures = false;
    // A new source on the real libraries.
    std::function<std::unique_ptr<VideoSource>()> make;

    // Whether a file of path is one the source plays, by its suffix in any case.
    bool opens(const QString& path) const;
};

// A copy of the program's sources in the order a file tries them: the built-in ones in the order of
// their list (videosourcefactory::builtInFactories), then those added since.
std::vector<VideoSourceFactory> videoSourceFactories();

// Adds a factory at the end of the list (its files to the registry of what the program opens), or
// replaces the factory of its id; pages made afterwards have its source. Tests add their own. The
// built-in sources' files reach the registry through the start-up (registerOpenableFiles).
void addVideoSourceFactory(const VideoSourceFactory& factory);
// Takes the factory of id out of the list and its files out of the registry; false when none is.
bool removeVideoSourceFactory(const QString& id);
