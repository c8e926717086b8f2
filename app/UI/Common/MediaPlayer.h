#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Plays one sound file. Every player of the program is made through create(), so tests can put a
// fake in its place (setFactoryForTesting) and nothing real plays. The default stands on
// QMediaPlayer, which plays asynchronously: state() says when it has stopped by itself. GUI thread
// only.
class MediaPlayer : public QObject {
    Q_OBJECT

public:
    enum class State { Stopped, Playing };
    using Factory = std::function<std::unique_ptr<MediaPlayer>()>;

    // The test factory's player while one is set, else one on QMediaPlayer.
    static std::unique_ptr<MediaPlayer> create();
    // Tests: makes every later create() return the factory's player; an empty factory restores the
    // default.
    static void setFactoryForTesting(Factory factory);

    ~MediaPlayer() override = default;

    // Plays the local file from its start.
    virtual void play(const QString& localFile) = 0;
    // Stops and lets go of the file.
    virtual void stop() = 0;
    virtual State state() const = 0;

protected:
    MediaPlayer() = default;
};
