#pragma once

#include <QDialog>
#include <QPoint>

#include <memory>

namespace Ui {
class CustomRibbonSet;
}

// The video page's hue, saturation and brightness dialog: three sliders (0 to 100 percent) that
// derive an adjusted palette from one built-in palette and make it the palette store's current
// palette while they move, which recolours the video live. Confirm keeps the values; cancel and
// close move the sliders back to the last confirmed values (re-applying them) and report false.
// The confirmed values survive between openings. The only editor that changes the program-wide
// current palette. GUI thread only.
class CustomRibbonSet : public QDialog {
    Q_OBJECT

public:
    explicit CustomRibbonSet(QWidget* parent = nullptr);
    ~CustomRibbonSet() override;

    // The built-in palette the sliders adjust; nothing is applied until a slider moves or the
    // user confirms.
    void setPaletteIndex(int paletteType, int index);

signals:
    // True after an adjusted palette was made current; false when the user cancelled.
    void sglShowCustomPalette(bool bChanged);

public slots:
    void onPositionChanged(QPoint delta);
    void onClickConfirmButton();
    void onClickCancelButton();
    void onHueValueChanged();
    void onSaturationChanged();
    void onBrightnessChanged();

private:
    void updateTexts();
    void applyLive(int slider);
    bool applyCurrent(int hue, int saturation, int brightness);

    std::unique_ptr<Ui::CustomRibbonSet> ui;
    int m_paletteType = -1;
    int m_paletteIndex = -1;
    int m_confirmedHue = 20;
    int m_confirmedSaturation = 38;
    int m_confirmedBrightness = 80;
};
