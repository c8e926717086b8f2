#pragma once

#include <QString>

// What MediaPlayer's default plays through: QMediaPlayer in a plugin module beside the program
// (libcalorix_media_player.so), loaded when the first player is made rather than before main. GUI
// thread only.
class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    // Plays the local file once from its start.
    virtual void play(const QString& localFile) = 0;
    // Stops and lets go of the file.
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
};

// The module's C entry: a new backend the caller owns.
using MediaBackendEntry = MediaBackend* (*)();
constexpr const char kMediaBackendEntry[] = "calorixCreateMediaBackend";
constexpr const char kMediaBackendModule[] = "libcalorix_media_player.so";
