#pragma once

#include "Common/ImageRecords.h"
#include "Common/Palette/LoadPaletteData.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QWidget>

// What the image page's controls act on: the single picture view (ImageAnalyseWidget) or the grid
// of a batch (ImageAnalyseView), which passes each action on to its current tile. The page binds
// every control once, to the surface it shows, and hears both surfaces through the signals below,
// each declared here once. GUI thread only.
class PictureSurface : public QWidget {
    Q_OBJECT

public:
    explicit PictureSurface(QWidget* parent = nullptr);
    ~PictureSurface() override;

    // A surface that holds the one picture the user opened himself: the page's import button and a
    // pending smart analysis act on it. The grid holds a batch and answers false.
    virtual bool holdsOnePicture() const = 0;
    // Closes the surface's pictures, saving modified ones; false when a failed write's question was
    // cancelled (nothing closed).
    virtual bool leavePage() = 0;
    // The save question before the window closes; false keeps the window open.
    virtual bool checkSaveBeforeClose() = 0;
    // The palette chooser's previews of the picture the controls act on (empty without one).
    virtual QList<QImage> palettePreviews(const QSize& size) = 0;

public slots:
    // The controls' actions; each acts on the open picture (the grid: its current tile's).
    virtual bool onSavePic() = 0;
    virtual void onSaveAsPic() = 0;
    virtual void onPaletteChanged(bool custom_state, int index) = 0;
    virtual void onGraphicsToolChanged(int toolType) = 0;
    virtual void onLoadImage() = 0;
    virtual void onExportData() = 0;
    virtual void onSmartAnalyse() = 0;
    virtual void onExportReport() = 0;
    virtual void onFakeColor() = 0;
    virtual void onBtnHistogramClicked() = 0;
    virtual void onBtnDiagramClicked() = 0;
    virtual void onObjectData() = 0;
    virtual void onImageFusion() = 0;
    virtual void onThreeDimen() = 0;
    virtual void onTextNotes() = 0;
    virtual void onVoiceNotes() = 0;
    virtual void onPosNotes() = 0;
    virtual void onAnalyseObject() = 0;
    virtual void onAnalyseBatch() = 0;
    virtual void onIsothermSet() = 0;
    virtual void onThumbnailClicked() = 0;
    virtual void onMeasureParamChange(QVariant param) = 0;
    virtual void onManualMapping(float lowValue, float highValue) = 0;
    virtual void onAutoMapping() = 0;
    virtual void onIsoChange(float lowValue, float highValue) = 0;
    // What each object's label shows; the grid hands it to every tile.
    virtual void onShowScaleChanged(int index) = 0;

signals:
    // A picture opened; fused_picture: it shows a fused picture, whose colours are fixed (no palette,
    // mapping, isotherm, rotation, flip or dimming).
    void sglImageOpenSuccess(bool audio_state, bool fused_picture, bool can_fusion, int iso_type);
    void sglSetAttribute(QVariant image_param, QVariant temp_param, QString filePath, QImage vl_image);
    void sglSetAttributeWithIRImage(QVariant image_param, QVariant temp_param, QImage ir_image, QImage vl_image,
                                    QString filePath);
    void sglUpdateAttribute(QVariant temp_param);
    void sglCloseImage();
    void sglResetGraphicsTool();
    void sglResetAnalyPage();
    void sglClearImageInfo();
    void sglSetThumbnailIrImage(QImage ir_image);
    // A save wrote path: the side panel names it, and shows thumbnail unless that is null (the
    // panel shows the visible picture, which no save changes).
    void sglSavedThumbnail(QString path, QImage thumbnail);
    void sglThumbnailClicked(bool state, QImage vl_image, QImage ir_image, bool fused_picture);
    void sglDiagramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void sglHistogramInfo(QString name, float tMin, float tMax, float tAvg, QList<QPointF> pointList);
    void sglSetImportantLevel(bool state);
    void sglUpdateMappingSliderValue(float minT, float maxT);
    void sglUpdateMappingSliderRange(float minT, float maxT);
    void sglUpdatePaletteColor(PaletteType paletteType, int index);
    void sglUpdateCustomPaletteColor(PaletteInfo info);
    void sglUpdateCustomPaletteControl(int index);
    void sglCreatePaletteWidget(PaletteType paletteType, QList<QImage> images, int index);
    void sglSetIsoDoubleSlider(QVariant isoparam, float minT, float maxT, PaletteType paletteType, int index);
    void sglSetIsoDoubleSliderWithPaletteInfo(QVariant isoparam, float minT, float maxT, PaletteInfo info);
    void sglSetIsoAvgValue(float avg1, float avg2);
    void sglUpdateBtnVoiceNotes(bool state);
    void sglUpdateImageInfo(QString filename);
    // The chart panel, its buttons and the object table follow the single view only: the grid
    // does not pass these on.
    void sglUpdateBtnHistogram(bool state);
    void sglSetBtnHistogramEnabled(bool state);
    void sglUpdateBtnDiagram(bool state);
    void sglSetBtnDiagramEnabled(bool state);
    void sglUpdateBtnObjectData(bool state);
    void sglUpdateImageChart(bool histogram_show, bool diagram_show, bool object_show);
    void sglSetTableItem(const QMap<qint64, Analyser_T>& analyse_map);
    void sglSetTempRange(float tMax, float tMin);
    void sglSetTempArray(const QList<AnalysePointTemp>& array);
    void sglGraphicsToolSelect();
    void sglImagePos(bool gps_on);
};
