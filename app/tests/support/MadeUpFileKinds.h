#pragma once

// Kinds of file the program does not know, added for a test's time: a picture kind with a suffix
// of its own, and a video source that plays files of another.

#include "Common/OpenableFiles.h"
#include "DeviceManage/VideoSourceFactory.h"

#include <QString>
#include <QStringList>

namespace calorix::apptest {

// What a picture kind stored in ".thz" files adds to the registry.
inline OpenableFileKind madeUpPictureKind()
{
    return {QStringLiteral("made-up-picture"), {QStringLiteral("thz")}, QString(), OpeningPage::Picture};
}

// Adds kind to the registry of what the program opens, and takes it out again at the end.
class ScopedOpenableKind {
public:
    explicit ScopedOpenableKind(const OpenableFileKind& kind) : m_id(kind.id) { OpenableFiles::instance().add(kind); }
    ~ScopedOpenableKind() { OpenableFiles::instance().remove(m_id); }
    ScopedOpenableKind(const ScopedOpenableKind&) = delete;
    ScopedOpenableKind& operator=(const ScopedOpenableKind&) = delete;

private:
    QString m_id;
};

// Adds factory to the video sources' list, and takes it out again at the end.
class ScopedVideoSourceFactory {
public:
    explicit ScopedVideoSourceFactory(const VideoSourceFactory& factory) : m_id(factory.id)
    {
        addVideoSourceFactory(factory);
    }
    ~ScopedVideoSourceFactory() { removeVideoSourceFactory(m_id); }
    ScopedVideoSourceFactory(const ScopedVideoSourceFactory&) = delete;
    ScopedVideoSourceFactory& operator=(const ScopedVideoSourceFactory&) = delete;

private:
    QString m_id;
};

} // namespace calorix::apptest
