#pragma once

#include <QString>

#include <memory>

class ImageAnalysePrompts;
class ImageAnalyseSession;
class ImageAnalyseWidget;
class PictureSurface;
class VoiceNotePlayback;

// The notes of an image analysis widget's picture: editing its text note, playing its voice note
// (polled every 1000 ms by the widget's sound timer for its end) and showing its position on the
// web map in the user's browser. Nothing happens without an open picture. GUI thread only.
class ImageAnalyseNotes {
public:
    ImageAnalyseNotes(ImageAnalyseWidget& widget, ImageAnalyseSession& session, ImageAnalysePrompts& prompts);
    ~ImageAnalyseNotes();

    void editTextNote();
    // Starts the voice note, or stops it while it plays.
    void toggleVoiceNote();
    // The sound timer's tick: once the player has stopped by itself, the playback ends.
    void pollVoiceNote();
    // Stops a playback (the widget's picture goes).
    void stopVoiceNote();
    void showPosition();

    bool isVoicePlaying() const;
    // The voice note's temporary file while it plays; empty otherwise.
    QString voiceFileName() const;

private:
    void endPlayback();

    ImageAnalyseWidget& m_widget;
    // The same view as the surface the page binds: its signals, and the parent of dialogs.
    PictureSurface& m_surface;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    std::unique_ptr<VoiceNotePlayback> m_playback;
};
