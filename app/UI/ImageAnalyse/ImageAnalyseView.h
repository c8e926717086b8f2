#pragma once

#include "UI/ImageAnalyse/PictureSurface.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <memory>

class ImageAnalyseWidget;

namespace Ui {
class ImageAnalyseView;
}

// The batch layout of the image page: six image analysis widgets in two rows of three, showing up
// to six pictures of a batch. Exactly one tile is current: active (measuring, close button,
// coloured border), its picture open, and its signals passed on as the view's own, so the page's
// panels describe it (all but the chart panel, which follows the single view only). The other tiles
// keep their rendered pictures with the data released. As the page's picture surface the view
// passes each action on to the current tile.
//
// Position i of the uid list always belongs to position i of the tiles in use. A tile whose save
// failed and whose user cancelled the question that followed stays current: selecting another
// tile, double-clicking and leaving stop there. GUI thread only.
class ImageAnalyseView : public PictureSurface {
    Q_OBJECT

public:
    static constexpr int kTileCount = 6;

    explicit ImageAnalyseView(QWidget* parent = nullptr);
    ~ImageAnalyseView() override;

    // Lays out the first six uids (failed openings stay in the lists) and selects the first. On a
    // view with a current tile that tile is saved first as when the user leaves it; false, with
    // nothing laid out, when that save was refused.
    bool batchAnalysisWithIds(const QStringList& uids);
    // The current tile's save question; true when there is no current tile.
    bool checkSaveBeforeClose() override;
    // Empties the view; false (nothing changed) when the current tile's save was refused.
    bool leavePage() override;
    // The single widget was left after it saved uid.
    void backFromSingle(const QString& uid);
    // The single widget was left without saving: the current tile is closed.
    void closeCurrent();

    // For the page and tests. The tiles are made when first needed, or one at a time by
    // buildNextTile while the program is idle.
    ImageAnalyseWidget* tile(int index) const;
    // Makes the next tile not made yet; false when all are.
    bool buildNextTile();
    ImageAnalyseWidget* currentTile() const;
    QString currentUid() const { return m_currentUid; }
    QStringList uidList() const { return m_uids; }
    int tilesInUse() const { return m_tilesInUse.size(); }

signals:
    void sglImageDblClicked(QString id, QStringList uid_list);

public:
    // --- The picture surface: each action reaches the current tile ---

    bool holdsOnePicture() const override { return false; }
    // The current tile's previews.
    QList<QImage> palettePreviews(const QSize& size) override;
    bool onSavePic() override;
    void onSaveAsPic() override;
    void onPaletteChanged(bool custom_state, int index) override;
    void onGraphicsToolChanged(int toolType) override;
    // A batch takes no imported picture: nothing.
    void onLoadImage() override;
    void onExportData() override;
    void onSmartAnalyse() override;
    // A report on every picture of the batch, in tile order.
    void onExportReport() override;
    void onFakeColor() override;
    // The tile's chart work without the single view's on-off toggle (the chart groups are disabled
    // while the grid is shown).
    void onBtnHistogramClicked() override;
    void onBtnDiagramClicked() override;
    void onObjectData() override;
    void onImageFusion() override;
    void onThreeDimen() override;
    void onTextNotes() override;
    void onVoiceNotes() override;
    void onPosNotes() override;
    void onAnalyseObject() override;
    void onAnalyseBatch() override;
    void onIsothermSet() override;
    void onThumbnailClicked() override;
    void onMeasureParamChange(QVariant param) override;
    void onManualMapping(float lowValue, float highValue) override;
    void onAutoMapping() override;
    void onIsoChange(float lowValue, float highValue) override;
    // Reaches all six tiles, current or not.
    void onShowScaleChanged(int index) override;

public slots:
    void slotCloudSavePic();
    void onSelectAnalyseWidget(QString id);
    void onWidgetClose(QString id);
    void onWidgetDblClicked(QString id);
    void updateView();

private:
    // The tile in use at index, or null.
    ImageAnalyseWidget* tileInUse(int index) const;
    // Makes tile the connected one (relayed signals, close and double click); disconnectTile
    // removes exactly those connections again.
    void connectTile(ImageAnalyseWidget* tile);
    void disconnectTile(ImageAnalyseWidget* tile);
    // Closes a tile whose picture cannot be kept (file gone, changes discarded, not open) without a
    // second message, and takes it out of the lists.
    void dropTile(ImageAnalyseWidget* tile, const QString& uid);

    void buildAllTiles();

    std::unique_ptr<Ui::ImageAnalyseView> ui;
    QVector<ImageAnalyseWidget*> m_tiles;
    // The last scale choice, for tiles made after it (-1: none yet).
    int m_showScaleIndex = -1;
    QVector<ImageAnalyseWidget*> m_tilesInUse;
    QStringList m_uids;
    QString m_currentUid;
    ImageAnalyseWidget* m_connectedTile = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
