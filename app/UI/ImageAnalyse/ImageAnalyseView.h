#pragma once

#include "Common/ImageRecords.h"
#include "Common/Palette/LoadPaletteData.h"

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
// panels describe it. The other tiles keep their rendered pictures with the data released. The
// page's actions reach the current tile through the forwarding slots.
//
// Position i of the uid list always belongs to position i of the tiles in use. A tile whose save
// failed and whose user cancelled the question that followed stays current: selecting another
// tile, double-clicking and leaving stop there. GUI thread only.
class ImageAnalyseView : public QWidget {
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
    bool checkSaveBeforeClose();
    // Empties the view; false (nothing changed) when the current tile's save was refused.
    bool leavePage();
    // The single widget was left after it saved uid.
    void backFromSingle(const QString& uid);
    // The single widget was left without saving: the current tile is closed.
    void closeCurrent();

    // For the page and tests.
    ImageAnalyseWidget* tile(int index) const;
    ImageAnalyseWidget* currentTile() const;
    QString currentUid() const { return m_currentUid; }
    QStringList uidList() const { return m_uids; }
    int tilesInUse() const { return m_tilesInUse.size(); }

signals:
    void sglImageDblClicked(QString id, QStringList uid_list);
    void sglImageOpenSuccess(bool audio_state, int fusion_type, bool can_fusion, int iso_type);
    void sglSetAttribute(QVariant image_param, QVariant temp_param, QString filePath, QImage vl_image);
    void sglSetAttributeWithIRImage(QVariant image_param, QVariant temp_param, QImage ir_image, QImage vl_image,
                                    QString filePath);
    void sglUpdateAttribute(QVariant temp_param);
    void sglCloseImage();
    void sglResetGraphicsTool();
    void sglClearImageInfo();
    void sglSetThumbnailIrImage(QImage ir_image);
    void sglSavedThumbnail(QString path, QImage thumbnail);
    void sglThumbnailClicked(bool state, QImage vl_image, QImage ir_image, int fusion_type);
    void sglDiagramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void sglHistogramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void sglSetImportantLevel(bool state);
    void sglUpdateMappingSliderValue(float minT, float maxT);
    void sglUpdateMappingSliderRange(float minT, float maxT);
    void sglUpdatePaletteColor(PaletteType paletteType, int index);
    void sglUpdateCustomPaletteColor(PaletteInfo info);
    void sglUpdateCustomPaletteControl(int index);
    void sglCreatePaletteWidget(PaletteType paletteType, QList<QImage> images, int index);
    void sglUpdatePaletteImages(QList<QImage> images);
    void sglSetIsoDoubleSlider(QVariant isoparam, float minT, float maxT, PaletteType paletteType, int index);
    void sglSetIsoDoubleSliderWithPaletteInfo(QVariant isoparam, float minT, float maxT, PaletteInfo info);
    void sglSetIsoAvgValue(float avg1, float avg2);
    void sglUpdateBtnVoiceNotes(bool state);
    void sglUpdateBtnHistogram(bool state);
    void sglSetBtnHistogramEnabled(bool state);
    void sglUpdateBtnDiagram(bool state);
    void sglSetBtnDiagramEnabled(bool state);
    void sglUpdateBtnObjectData(bool state);
    void sglUpdateImageChart(bool histogram_show, bool diagram_show, bool object_show);
    void sglSetTableItem(const QMap<qint64, Analyser_T>& analyse_map);
    void sglUpdateImageInfo(QString filePath);
    void sglGraphicsToolSelect();

public slots:
    void slotGraphicsToolChanged(int toolType);
    void slotSavePic();
    void slotSaveAsPic();
    void slotCloudSavePic();
    void slotExportData();
    void slotSmartAnalyse();
    // A report on every picture of the batch, in tile order.
    void slotExportReport();
    void slotPaletteChanged(bool custom_state, int index);
    void slotFakeColor();
    void slotHistogram();
    void slotDiagram();
    void slotObjectData();
    void slotImageFusion();
    void slotThreeDimen();
    void slotTextNotes();
    void slotVoiceNotes();
    void slotPosNotes();
    // Reaches all six tiles, current or not.
    void slotShowScaleChanged(int index);
    void slotAnalyseObject();
    void slotAnalyseBatch();
    void slotIsothermSet();
    void slotManualMapping(float lowValue, float highValue);
    void slotIsoChange(float lowValue, float highValue);
    void slotAutoMapping();
    void slotThumbnailClicked();
    void slotMeasureParamChange(QVariant param);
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

    std::unique_ptr<Ui::ImageAnalyseView> ui;
    QVector<ImageAnalyseWidget*> m_tiles;
    QVector<ImageAnalyseWidget*> m_tilesInUse;
    QStringList m_uids;
    QString m_currentUid;
    ImageAnalyseWidget* m_connectedTile = nullptr;
    QList<QMetaObject::Connection> m_connections;
};
