#pragma once

#include <QString>
#include <QTimer>

#include <memory>

class ImageAnalysePrompts;
class ImageAnalyseSession;
class PictureSurface;
class VoiceNotePlayback;

// The notes of an image analysis widget's picture: editing its text note, playing its voice note
// (polled every 1000 ms by the widget's sound timer for its end) and showing its position on the
// web map in the user's browser. Nothing happens without an open picture. GUI thread only.
class ImageAnalyseNotes {
public:
    ImageAnalyseNotes(PictureSurface& surface, ImageAnalyseSession& session, ImageAnalysePrompts& prompts);
    ~ImageAnalyseNotes();

    void editTextNote();
    // Starts the voice note, or stops it while it plays.
    void toggleVoiceNote();
    // The sound timer's tick: once the player has stopped by itself, the playback ends.
    void pollVoiceNote();
    // Stops a playback (the widget's picture goes).
    void stopVoiceNote();
    void showPosition();

    // Polls a playing voice note (1000 ms).
    QTimer* soundTimer() { return &m_soundTimer; }
    bool isVoicePlaying() const;
    // The voice note's temporary file while it plays; empty otherwise.
    QString voiceFileName() const;

private:
    void endPlayback();

    PictureSurface& m_surface;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    std::unique_ptr<VoiceNotePlayback> m_playback;
    QTimer m_soundTimer;
};
