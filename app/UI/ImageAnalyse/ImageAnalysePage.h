#pragma once

#include "Common/ImageRecords.h"
#include "Common/Palette/LoadPaletteData.h"
#include "UI/ImageAnalyse/PaletteWidgetInfo.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

class StoredShortcut;
class ImageAnalysePalettePanel;
class ImageAnalyseView;
class ImageAnalyseWidget;
class ImageChart;
class PictureSurface;
class PageObjectClipboardKeys;
class PalettePreviewWidget;
class QMenu;

namespace Ui {
class ImageAnalysePage;
}

// The image analysis page: one radiometric picture in the single picture widget, or a batch of up
// to six in the grid, with the function bar above them, the drawing tool bar, the colour-bar ruler
// and the two temperature sliders, the chart panel and the attribute panel around them. The page
// only hosts: the picture widget and the grid are the two picture surfaces (PictureSurface) that do
// the work; the page relays their signals to the panels and binds its controls to exactly one of
// them at a time (bindControls).
//
// Three states: single picture (the single widget shown and bound), batch grid (the grid shown and
// bound, most function groups disabled) and a batch picture shown alone (the single widget shown
// and bound, batchMode still set). The flows between them (how pictures arrive, the passage between
// the grid and a batch picture alone, the main window's calls) live in ImageAnalysePage_Flows.cpp;
// the palette and mapping panel is ImageAnalysePalettePanel, which holds only the controls it drives.
//
// Nothing is lost on the way: leaving saves a modified picture without asking but stays when the
// write failed and the user kept the picture (the widget's and grid's leavePage say false); a
// picture arriving while a batch is shown first leaves the batch the same way.
//
// The main window calls leavePage, enterPage and
// checkSaveBeforeClose and emits sglSingleAnalysis after it switched to the page for an analysis
// request. GUI thread only.
class ImageAnalysePage : public QWidget {
    Q_OBJECT

public:
    explicit ImageAnalysePage(QWidget* parent = nullptr);
    ~ImageAnalysePage() override;

    // Closes the page's pictures, saving modified ones without a question; false (the page and its
    // pictures kept) when a write failed and the user cancelled the question that followed.
    bool leavePage();
    // Opens again the picture the single widget held last (not in batch mode).
    void enterPage();
    // The save question before the window closes; false keeps the window open.
    bool checkSaveBeforeClose();

    // State, for the main window and tests.
    bool batchMode() const { return m_batchMode; }
    bool singleWidgetActive() const { return m_singleWidgetActive; }
    bool pendingSmartAnalysis() const { return m_pendingSmartAnalysis; }
    PaletteType currentPaletteType() const;
    // True while the controls are bound to the single widget, false while bound to the grid.
    bool isBoundToSingleWidget() const;
    // The surface the controls act on.
    PictureSurface* surface() const { return m_surface; }
    ImageAnalyseWidget* singleWidget() const;
    ImageAnalyseView* gridView() const;
    // The chart panel, hidden until asked for: made the first time it is needed.
    ImageChart* chart() const;
    // Makes one more part the page otherwise makes when first needed (the chart panel, then the
    // grid's tiles); false when none is left.
    bool buildNextPart();
    PalettePreviewWidget* palettePreview() const { return m_palettePreview; }
    QMenu* saveMenu() const { return m_saveMenu; }
    QMenu* paletteMenu() const { return m_paletteMenu; }

signals:
    void sglSavePic();
    void sglSaveAsPic();
    void sglFakeColorChanged(int index);
    void sglPaletteChanged(bool custom_state, int index);
    void sglSingleAnalysis();
    void sglSetPaletteInfo(QList<PaletteWidgetInfo> paletteInfo, int index);

public slots:
    void onImageSingleAnalysisWithPath(QString filePath);
    void onImageSingleAnalysisWithId(QString imageId, bool isanalysis);
    void onImageBatchAnalysisWithId(QStringList uid_list);
    void onImageOpenSuccess(bool audio_state, bool fused_picture, bool can_fusion, int iso_type);
    void onSetAttribute(QVariant image_param, QVariant temp_param, QString filePath, QImage vl_image);
    void onSetAttributeWithIRImage(QVariant image_param, QVariant temp_param, QImage ir_image, QImage vl_image,
                                   QString filePath);
    void onUpdateAttribute(QVariant temp_param);
    void onSavePic();
    void onSaveAsPic();
    void onClosePic();
    void onUpdatePaletteColor(PaletteType paletteType, int index);
    void onUpdateCustomPaletteColor(PaletteInfo info);
    void onUpdateCustomPaletteControl(int index);
    void onFakeColorChanged(int index);
    void onPaletteChanged(bool custom_state, int index);
    void onUpdateMappingSliderValue(float minT, float maxT);
    void onUpdateMappingSliderRange(float minT, float maxT);
    void onSetIsoDoubleSlider(QVariant isoparam, float minT, float maxT, PaletteType paletteType, int index);
    void onSetIsoDoubleSliderWihtPaletteInfo(QVariant isoparam, float minT, float maxT, PaletteInfo info);
    void onSetIsoAvgValue(float avg1, float avg2);
    void onThumbnailClicked(bool state, QImage vl_image, QImage ir_image, bool fused_picture);
    void onSetThumbnailIrImage(QImage ir_image);
    void onSavedThumbnail(QString path, QImage thumbnail);
    // The widget's signal carries a const reference (a queued copy); the table copies the map.
    void onSetTableItem(const QMap<qint64, Analyser_T>& analyse_map);
    void onResetGraphicsTool();
    void onResetAnalyPage();
    void onClearImageInfo();
    void onSetImportantLevel(bool state);
    void onUpdateBtnVoiceNotes(bool state);
    void onUpdateBtnHistogram(bool state);
    void onSetBtnHistogramEnabled(bool state);
    void onUPdateBtnDiagram(bool state);
    void onSetBtnDiagramEnabled(bool state);
    void onUpdateBtnObjectData(bool state);
    void onUpdateImageChart(bool histogram_show, bool diagram_show, bool object_show);
    void onImageDblClicked(QString id, QStringList uid_list);
    void onExitImageWidget(QString id);
    void onImagePos(bool gps_on);
    void onShowScaleChanged(int index);
    void onUpdateImageInfo(QString filename);
    void onSingleAnalysis();
    void onSetTempRange(float tMax, float tMin);
    void onCreatePaletteWidget(PaletteType paletteType, QList<QImage> images, int index);
    void onUpdatePaletteBtnNmae(QString name);
    void onGraphicsToolSelect();

private:
    // Leaves the batch (the picture shown alone first, then the grid) and binds the controls to
    // the single widget; false, with nothing changed after the refusal, when a save was refused.
    bool leaveBatch();
    // The single picture state after leaving: no batch ids, groups enabled, controls reset.
    void resetToSingleState();
    // Before a picture replaces what the page shows: leaves a batch; false when that was refused.
    bool clearBatchForSinglePicture();

    void initPage();
    void initConnections();
    void buildSaveMenu();
    void buildPalettePopup();
    // The picture widget the page's controls act on: the single one, or the grid's current tile.
    ImageAnalyseWidget* currentPictureWidget() const;
    // Gives the chooser's tiles the previews of the picture the controls are bound to.
    void fillPalettePreviews();
    // The panels follow what a surface reports: the same connections for the single widget and the
    // grid (which passes on only its current tile's reports, and not the chart's).
    void listenTo(PictureSurface* surface);
    // Moves the function controls to surface, each connected once; a repeat for the bound surface
    // does nothing.
    void bindControls(PictureSurface* surface);
    void setFunctionGroupsEnabled(bool enabled);
    void setFunctionButtonsEnabled(bool enabled);
    void retranslate();
    // The shown page of the picture stack: 0 the single widget, 1 the grid.
    void showStackPage(int index);

    std::unique_ptr<Ui::ImageAnalysePage> ui;
    bool m_batchMode = false;
    bool m_singleWidgetActive = true;
    bool m_pendingSmartAnalysis = false;
    PictureSurface* m_surface = nullptr;
    QList<QMetaObject::Connection> m_bindings;
    QMenu* m_saveMenu = nullptr;
    // The stored keys of save and save as, while the page is shown.
    StoredShortcut* m_saveKey = nullptr;
    StoredShortcut* m_saveAsKey = nullptr;
    PageObjectClipboardKeys* m_objectKeys = nullptr;
    QMenu* m_paletteMenu = nullptr;
    PalettePreviewWidget* m_palettePreview = nullptr;
    mutable ImageChart* m_chart = nullptr;
    std::unique_ptr<ImageAnalysePalettePanel> m_palettePanel;
};
