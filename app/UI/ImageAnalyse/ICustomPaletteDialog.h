#pragma once

#include "Common/ImageRecords.h"

#include <QDialog>
#include <QList>
#include <QPoint>

#include <memory>

class QPushButton;

namespace Ui {
class ICustomPaletteDialog;
}

// The modal dialog that keeps the user's custom palettes: up to five buttons show them (the one
// after the last adds a palette), the embedded editor changes one at a time, and its delete button
// removes one. It works on a copy of the stored list; only confirm writes the whole list back to
// the configuration (group "CutstomPalette", key "palette_json"), palettes beyond the fifth
// included. The palette the caller uses cannot be deleted; getSelectedIndex tells where it went.
// GUI thread only.
class ICustomPaletteDialog : public QDialog {
    Q_OBJECT

public:
    explicit ICustomPaletteDialog(QWidget* parent = nullptr);
    ~ICustomPaletteDialog() override;

    // The list position of the custom palette in use, -1 for none; set before exec().
    void setSelectedIndex(int index) { m_selectedIndex = index; }
    // That position after the deletions made.
    int getSelectedIndex() const { return m_selectedIndex; }
    // The working list.
    QList<PaletteInfo> palettes() const { return m_palettes; }

public slots:
    void onPositionChanged(QPoint delta);
    void slotSelectedPalette0();
    void slotSelectedPalette1();
    void slotSelectedPalette2();
    void slotSelectedPalette3();
    void slotSelectedPalette4();
    void slotDisableControl();
    void slotEnableControl();
    void slotSavePaletteByMode0(QList<sRGB> colorList);
    void slotSavePaletteByMode1(int index, int h, int s, int v);
    void slotDeletePalette();
    void slotConfirm();
    void slotCancel();

private:
    QList<QPushButton*> paletteButtons() const;
    void updatePaletteButtons();
    void selectPalette(int button);
    void closeEditor();
    void pointAtButton(int button);

    std::unique_ptr<Ui::ICustomPaletteDialog> ui;
    QList<PaletteInfo> m_palettes;
    int m_editIndex = 0;
    int m_selectedIndex = -1;
};
