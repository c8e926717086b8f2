#pragma once

#include "Common/ImageRecords.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <memory>

class IColorDialog;
class KeyColorSlider;

namespace Ui {
class ICustomPaletteWidget;
}

// The custom palette editor inside the custom palette dialog. Combo entry 0 edits a palette of two
// to five key colours on the key-colour bars (the colour of the picked key comes from the colour
// picker); entry i edits base palette i - 1 of the 26-palette family with hue, saturation and
// value scaled by percentages. It stores nothing: save and delete are signals to the dialog, and
// both hide the editor.
//
// Previews are built from local copies (the palette store's built-in bars and custom-palette
// bars), so editing never changes the program's current palette. GUI thread only.
class ICustomPaletteWidget : public QWidget {
    Q_OBJECT

public:
    explicit ICustomPaletteWidget(QWidget* parent = nullptr);
    ~ICustomPaletteWidget() override;

    // Loads key colours; false, changing nothing, for a set the bars cannot show (two to five
    // keys: 0, inner keys 11 to 244 at least 11 apart, 255).
    bool setPaletteInfoByMode0(const QList<sRGB>& colorList);
    // Loads base palette index (0 to 25) with percentages 0 to 100; false, changing nothing, when
    // out of range, and false after the widgets were set when no preview bar could be made.
    bool setPaletteInfoByMode1(int index, int h, int s, int v);
    // Whether this palette may be deleted (the palette in use may not); kept while the colour
    // picker locks the editor.
    void setDeleteEnabled(bool enabled);

signals:
    void sigPaletteInfoByMode0(QList<sRGB> colorList);
    void sigPaletteInfoByMode1(int index, int h, int s, int v);
    void sigDeletePalette();
    void sigDisableControl();
    void sigEnableControl();

public slots:
    void slotPaletteChange(int index);
    void slotColorDialogShow();
    void slotSelectedColor(QColor color);
    void slotAddColor();
    void slotDeleteColor();
    void slotSliderColorChange(QColor color);
    void onHueValueChanged();
    void onSaturationChanged();
    void onBrightnessChanged();
    void slotReset();
    void slotSave();
    void slotDelete();

private:
    void connectSignals();
    KeyColorSlider* barForKeyCount(int count) const;
    void showColour(const QColor& color);
    void resetKeyColors();
    void resetPercentages();
    void switchToBar(int count);
    void showBasePalettePreview(int index);
    bool showAdjustedPreview(int index, int h, int s, int v);
    void showBarPreview(const uchar* bar, int width, int height);
    void onPercentageChanged(int slider);
    void setEditingLocked(bool locked);

    std::unique_ptr<Ui::ICustomPaletteWidget> ui;
    IColorDialog* m_colorDialog = nullptr;
    QList<sRGB> m_keys;
    QColor m_currentColor = QColor(0, 0, 0);
    bool m_deleteEnabled = true;
};
