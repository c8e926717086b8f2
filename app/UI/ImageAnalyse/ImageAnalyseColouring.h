#pragma once

#include "Common/ImageRecords.h"

#include <QPair>
#include <QVariant>

class ImageAnalyseSession;
class PictureSurface;

// The colouring of an image analysis widget's picture: mapping, then palette, then isotherm, always
// re-applied in that order (a palette renders afresh from the 8-bit picture and wipes the isotherm),
// and the measurement parameters, whose new temperatures are mapped again. Holds the choice of a
// custom palette. Every operation ends by showing the re-coloured picture (and sending it to the
// page's thumbnail while the visible-light picture is on the main area). Nothing happens without an
// open picture. GUI thread; each operation renders synchronously.
class ImageAnalyseColouring {
public:
    ImageAnalyseColouring(PictureSurface& surface, ImageAnalyseSession& session);

    bool isCustomPalette() const { return m_isCustomPalette; }
    int customPaletteIndex() const { return m_customPaletteIndex; }
    // Opening starts with the picture's own built-in palette.
    void clearCustomPalette() { m_isCustomPalette = false; }

    void paletteChanged(bool custom, int index);
    void applyMapping(const IMAGE_MAPPING_PARAM& mapping);
    void manualMapping(float low, float high);
    void autoMapping();
    void isothermLimitsChanged(float low, float high);
    // The isotherm dialog's record, accepted: mapped again, palette, this isotherm, slider told.
    void applyIsotherm(const IMAGE_ISO_PARAM& iso);
    void runIsothermDialog();
    void runCustomPaletteDialog();
    void applyCustomPaletteChoice(int index);
    void measureParamChanged(const QVariant& param);

    // The isotherm slider's range: the whole picture's minimum and maximum widened by a tenth of
    // their span on each side (zero width when they are equal).
    static QPair<float, float> isothermSliderRange(const IMAGE_MEASURE_TEMP_PARAM& temperatures);

private:
    // The stored custom palette in use; false when none is in use or its index is no longer in the
    // stored list.
    bool currentCustomPalette(PaletteInfo* palette) const;
    // Renders the current palette again. A custom index that no longer names a stored palette
    // (palettes deleted from another tile) falls back to the built-in palette, which the page is told.
    void reapplyPalette();
    void reapplyIsotherm();
    void sendIsothermSlider();
    void sendIsothermAverages();
    void showRecoloured();

    PictureSurface& m_surface;
    ImageAnalyseSession& m_session;
    bool m_isCustomPalette = false;
    int m_customPaletteIndex = 0;
};
