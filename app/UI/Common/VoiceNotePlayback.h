#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class MediaPlayer;
class QTemporaryFile;

// Plays a picture's voice note: the note's bytes go into a temporary file of their own (readable
// by the user only, in the temporary folder, never the program's), which the player plays and
// which is removed when the playback stops, ends or this object goes. Only WAVE data ("RIFF" ...
// "WAVE") is played. The player (MediaPlayer::create) is made on the first playback and kept. GUI
// thread only.
class VoiceNotePlayback {
public:
    VoiceNotePlayback();
    ~VoiceNotePlayback();

    enum class StartResult { Started, NotWave, NotWritten, PlayerMissing };

    // Whether bytes begin like a WAVE file.
    static bool isWaveData(const QByteArray& bytes);
    // The message, in the current language, that tells the user why a note did not play; empty for
    // Started.
    static QString failureText(StartResult result);

    // Writes bytes into a new temporary file and plays it. Nothing is played for data that is not
    // WAVE, a file that cannot be written or without the player's module (PlayerMissing).
    StartResult start(const QByteArray& bytes);
    // Stops the player and removes the file.
    void stop();
    // True while a playback started and has not been stopped or found ended.
    bool isPlaying() const;
    // The poll while playing: true (and the file removed) once the player has stopped by itself.
    bool finishIfEnded();
    // The file being played; empty when none.
    QString fileName() const;

private:
    std::unique_ptr<MediaPlayer> m_player;
    std::unique_ptr<QTemporaryFile> m_file;
};
