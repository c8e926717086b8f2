#pragma once

#include "Common/ImageRecords.h"

class ImageAnalyseObjects;
class ImageAnalysePrompts;
class ImageAnalyseSession;
class PictureSurface;

// Copy and paste of analysis objects within one image analysis widget. The buffer holds one
// object's record; it lives as long as the widget, so a copy can be pasted onto the next picture
// opened in it. A paste places a duplicate with the copied shape, label position, parameters and
// alarm under a fresh name of its kind, 10 pixels right and down when that still fits. GUI thread
// only.
class ImageAnalyseClipboard {
public:
    ImageAnalyseClipboard(PictureSurface& surface, ImageAnalyseSession& session, ImageAnalysePrompts& prompts,
                          ImageAnalyseObjects& objects);

    // The selected object's record; without a selection the buffer empties.
    void copy();
    // Nothing without an open picture or with an empty buffer; warned at the object limit.
    void paste();

    bool hasCopy() const { return m_hasCopy; }
    const Analyser_T& buffer() const { return m_buffer; }

private:
    PictureSurface& m_surface;
    ImageAnalyseSession& m_session;
    ImageAnalysePrompts& m_prompts;
    ImageAnalyseObjects& m_objects;
    Analyser_T m_buffer;
    bool m_hasCopy = false;
};
