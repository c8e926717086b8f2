#pragma once

#include "UI/ImageAnalyse/PaletteWidgetInfo.h"

#include <QImage>
#include <QList>
#include <QWidget>

#include <memory>

class PaletteCheckWidget;

namespace Ui {
class PalettePreviewWidget;
}

// The palette chooser: a title over a vertically scrolling grid of palette tiles, four a row.
// It shows the list it is given and knows nothing of palettes: a click on a tile reports that
// tile's custom flag and index, and after a language change the selected tile's new name is
// passed on. GUI thread only.
class PalettePreviewWidget : public QWidget {
    Q_OBJECT

public:
    explicit PalettePreviewWidget(QWidget* parent = nullptr);
    ~PalettePreviewWidget() override;

    // The size a tile's preview is drawn at on this screen, in device pixels.
    QSize previewSize() const;
    // The tiles in the order of the last list received.
    QList<PaletteCheckWidget*> tiles() const { return m_tiles; }

signals:
    void sigPaletteChange(bool custom_state, int index);
    void sigUpdateName(QString name);

public slots:
    // Replaces all tiles and selects the one at list position index (none when outside the list).
    void slotSetPaletteInfo(QList<PaletteWidgetInfo> paletteInfo, int index);
    // The i-th tile takes the i-th image; tiles without an image keep theirs.
    void slotUpdateImages(QList<QImage> imageList);
    void updateWidgetsText();
    void slotSelectPalette(bool custom_state, int index);

private:
    std::unique_ptr<Ui::PalettePreviewWidget> ui;
    QList<PaletteCheckWidget*> m_tiles;
};
