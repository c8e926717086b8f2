#pragma once

#include "Common/ImageRecords.h"
#include "Common/Palette/LoadPaletteData.h"
#include "UI/ImageAnalyse/PaletteWidgetInfo.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class CustomBarRuler;
class ImageDoubleSlider;
class IsoDoubleSlider;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QToolButton;

// A palette's colour bar made ready for display: the image in true colours (a copy, so the bar
// may be freed at once) and its two end colours.
struct PaletteBarColours {
    QImage image;
    QColor hot;
    QColor cold;
};

// The image page's palette and mapping panel: the palette's icon and name in the function bar, the
// chooser's tile list, and the palette bars of the mapping slider, the colour-bar ruler and the
// isotherm slider. It keeps no colours of its own: bars come from the palette store, and for
// custom palettes from bars made for the occasion (never through the store's current palette,
// which the video page colours its frames with). GUI thread only.
//
// It holds only the page's controls it drives and the two reports it sends; the page makes it once
// its form is set up.
class ImageAnalysePalettePanel {
public:
    // The page's controls the panel drives.
    struct Controls {
        QLabel* paletteIcon = nullptr;
        QToolButton* paletteButton = nullptr;
        QComboBox* paletteList = nullptr;
        ImageDoubleSlider* mappingSlider = nullptr;
        CustomBarRuler* ruler = nullptr;
        QPushButton* rulerButton = nullptr;
        // Page 0 the mapping slider, page 1 the isotherm slider.
        QStackedWidget* sliderStack = nullptr;
        IsoDoubleSlider* isoSlider = nullptr;
    };
    // What the panel tells the page (its sglSetPaletteInfo and sglPaletteChanged).
    struct Reports {
        std::function<void(QList<PaletteWidgetInfo> tiles, int index)> tilesMade;
        std::function<void(bool customState, int index)> paletteChosen;
    };

    ImageAnalysePalettePanel(const Controls& controls, Reports reports);

    // The family of the built-in palette last applied.
    PaletteType currentPaletteType() const { return m_currentPaletteType; }

    // The tile list from a picture's previews (built-in palettes of the family, then the stored
    // custom ones, at most five). An index outside the list
    // marks no tile, reaches the chooser as -1 and leaves the button's text (the tilesMade report).
    void createPaletteWidget(PaletteType paletteType, const QList<QImage>& images, int index);
    // A tile was clicked: the paletteChosen report (a custom tile as its stored position).
    void paletteChosen(bool customState, int index);
    void builtInPaletteApplied(PaletteType paletteType, int index);
    void customPaletteApplied(const PaletteInfo& info);
    // The custom palette's name (position 0..4) on the palette button; other positions change
    // nothing.
    void showCustomPaletteName(int position);
    // An already translated name on the palette button.
    void showPaletteName(const QString& name);
    void setIsothermSlider(const QVariant& isoparam, float minT, float maxT, PaletteType paletteType, int index);
    void setIsothermSliderWithCustomPalette(const QVariant& isoparam, float minT, float maxT, const PaletteInfo& info);

    void fillPaletteComboBox(PaletteType type);
    void retranslatePaletteComboBox();
    void updatePaletteIcon(PaletteType type, int index);
    void updatePaletteButtonName(PaletteType type, int index);
    void updateCustomPaletteIcon(const PaletteInfo& info);
    bool setIsoSliderPalette(PaletteType type, int index);
    bool setIsoSliderCustomPalette(const PaletteInfo& info);

    // The display form of a bar of width x height 3-byte pixels (blue, green, red; hot end first);
    // a null image for a null bar or an empty size.
    static PaletteBarColours barColours(const uchar* bar, int width, int height);
    // The isotherm record a QVariant holds; type 0 when it holds none.
    static IMAGE_ISO_PARAM isothermRecord(const QVariant& isoparam);

private:
    // The two mapping bars (slider and ruler) show a bar, when there is one.
    void showMappingBar(const PaletteBarColours& colours);
    // Steps of the isotherm slider before its bar: false when the type is 0 (mapping slider shown).
    bool passIsotherm(const IMAGE_ISO_PARAM& iso, float minT, float maxT);
    void showIsothermSlider();
    void setPaletteButtonText(const QString& name);

    Controls m_controls;
    Reports m_reports;
    PaletteType m_currentPaletteType = PaletteType(2);
};
