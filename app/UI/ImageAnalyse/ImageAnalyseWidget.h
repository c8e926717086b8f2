#pragma once

#include "Common/ImageRecords.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSaving.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

class CustomAnalyserBox;
class CustomCloseBox;
class CustomLoadBox;
class CustomMessageBox;
class CustomWarningBox;
class GraphicsView;
class ImageAnalyseCharts;
class ImageAnalyseClipboard;
class ImageAnalyseColouring;
class ImageAnalyseContour;
class ImageAnalyseExport;
class ImageAnalyseMouseReadout;
class ImageAnalyseNotes;
class ImageAnalyseObjects;
class ImageAnalyseOpening;
class ImageAnalyseToolActions;
class ImageAnalyseViewDialogs;
class ImageAnalyseWorkers;
class InfraredImage;
class PalettePreviews;
class QAction;
class QTimer;

namespace Ui {
class ImageAnalyseWidget;
}

// One radiometric picture on the image page: the rendered infrared picture with its analysis
// objects and the visible-light picture in two canvases, its colouring (palette, mapping,
// isotherm), the temperature under the mouse and saving. The page uses one as its single view
// (setSingleMode); the batch view uses six as tiles, one of them active.
//
// The picture belongs to ImageManagement; the widget holds a guarded pointer that survives closing,
// so the same picture can be opened again. The slots' work lives in small classes of their own by
// concern (opening, colouring, saving, mouse read-out, workers, objects, charts, copy and paste,
// contours, exports, notes, tool actions); the widget is the picture surface the page binds
// (PictureSurface): every signal is emitted here, in the order each operation promises. The concerns
// hold the widget only through narrow ports: the surface, the prompts, its display (ImageAnalyseDisplay)
// and the work's reports (ImageAnalyseReports).
//
// Long work runs on the global thread pool through workers(); the widget waits for it before it
// closes, releases, reopens or replaces the picture and when it is destroyed. GUI thread only.
class ImageAnalyseWidget : public PictureSurface,
                           public ImageAnalysePrompts,
                           public ImageAnalyseDisplay,
                           public ImageAnalyseReports {
    Q_OBJECT

public:
    explicit ImageAnalyseWidget(QWidget* parent = nullptr);
    ~ImageAnalyseWidget() override;

    // --- Opening (ImageAnalyseOpening) ---

    // Empties the widget and opens the picture at path; failures are warned and leave the widget
    // empty with no picture. Asks the save question first when the held picture is open and
    // modified, also for the same path; false when the user cancelled it (nothing changed).
    bool openImage(const QString& path);
    // The registered picture of uid when its file exists (else a warning); true when the opening
    // was started, whatever its outcome.
    bool openImageById(const QString& uid);
    void openImageByPath(const QString& path);
    // Opens the widget's last picture again from its file, when it ever held one.
    void enterPage();
    // Reads a released picture again without touching the display or sending anything.
    void reopenImage();
    // Keeps the display, frees the picture data; sends nothing.
    void releaseImage();
    void setBatchUidList(const QStringList& uids) { m_session.setBatchUidList(uids); }
    QStringList batchUidList() const { return m_session.batchUidList(); }

    // --- Tile and single view ---

    void setActive(bool active);
    void setSingleMode();
    // A picture view holds one picture; the page's grid holds a batch of them.
    bool holdsOnePicture() const override { return true; }

    // --- Saving and closing (ImageAnalyseSaving) ---

    // Closes the picture, saving it first when modified, without a question; false (still open,
    // still modified) when a write failed and the user cancelled the question that followed.
    bool leavePage() override;
    // The question before the application closes; false keeps it open.
    bool checkSaveBeforeClose() override;
    // Writes the picture in place and closes it; false when a write failed and the user cancelled.
    bool saveAndClose();
    void closeWithoutSave();
    // The in-place save the batch view makes when the user leaves a tile: asks after a failed
    // write (save retries, don't save discards, cancel keeps).
    BehalfSave saveOnBehalf();
    // How the last write in place (or its check of the file) came out.
    SaveOutcome lastSaveOutcome() const { return m_saving->lastOutcome(); }

    // --- Objects and measurement ---

    // Recomputes an object's temperatures when the picture is open and the map holds the id.
    void refreshObjectTemperature(qint64 id);
    void updateAnalyserTemperature(qint64 id);
    // Puts the objects stored in the open picture on the infrared canvas and into the map.
    void loadImageAnalysers();
    // The histogram or profile of the selected object on the runner, the busy box up meanwhile.
    void startHistogramThread();
    void startDiagramThread();
    // Tool actions (the tool bar's ids 11, 12..16, 18, 19).
    void removeAllAnalysers();
    void refreshAfterTransform();
    void toggleImportantLevel();
    void mapToSelectedAnalyser();
    // Measures the temperature under pos and sends it with sglUpdateMouseTemp (NaN outside the
    // picture or where it has no value).
    void measureMouseTemperature(const QPoint& pos);
    void applyMapping(const IMAGE_MAPPING_PARAM& mapping);
    void applyCustomPaletteChoice(int index);
    // The palette chooser's previews of the open picture at size (device pixels), built-in first;
    // made on the first call and kept until the picture, its mapping or the palettes change. Empty
    // when no picture is open.
    QList<QImage> palettePreviews(const QSize& size) override;

    // --- State the concerns and the page read ---

    // The picture's state lives in the session the concerns work on (ImageAnalyseSession).
    InfraredImage* picture() const { return m_session.picture(); }
    // The picture pointer is set and the picture is open.
    bool isPictureOpen() const { return m_session.isPictureOpen(); }
    bool isModified() const { return m_session.isModified(); }
    void setModified(bool modified) { m_session.setModified(modified); }
    bool isPictureShown() const { return m_session.isPictureShown(); }
    bool isVisibleOnMain() const { return m_session.isVisibleOnMain(); }
    bool isCustomPalette() const;
    int customPaletteIndex() const;
    QString saveAsFolder() const;
    const QMap<qint64, Analyser_T>& analysers() const { return m_session.analysers(); }
    QMap<qint64, Analyser_T>& analysers() { return m_session.analysers(); }
    bool isHistogramShown() const { return m_session.isHistogramShown(); }
    bool isDiagramShown() const { return m_session.isDiagramShown(); }
    bool isObjectDataShown() const { return m_session.isObjectDataShown(); }
    void setHistogramShown(bool shown) { m_session.setHistogramShown(shown); }
    void setDiagramShown(bool shown) { m_session.setDiagramShown(shown); }
    void setObjectDataShown(bool shown) { m_session.setObjectDataShown(shown); }
    void setVisibleOnMain(bool onMain) { m_session.setVisibleOnMain(onMain); }
    GraphicsView* infraredView() const;
    GraphicsView* visibleView() const;
    ImageAnalyseWorkers& workers() const { return *m_workers; }
    ImageAnalyseObjects& objects() const { return *m_objects; }
    ImageAnalyseCharts& charts() const { return *m_charts; }
    ImageAnalyseClipboard& clipboard() const { return *m_clipboard; }
    ImageAnalyseContour& contour() const { return *m_contour; }
    ImageAnalyseExport& exporter() const { return *m_export; }
    ImageAnalyseNotes& notes() const { return *m_notes; }
    ImageAnalyseToolActions& toolActions() const { return *m_toolActions; }
    // The prompts are made when first shown: every tile of the grid has its own.
    CustomAnalyserBox& analyserBox() const;
    CustomMessageBox& messageBox() const;
    // Polls a playing voice note (1000 ms).
    QTimer* soundTimer() const;
    // Sets the three chart flags false and sends sglUpdateImageChart and the three button signals.
    void resetChartFlags();
    // The widget's boxes, which the concerns reach through ImageAnalysePrompts.
    void warn(const char* key) override;
    void warnText(const QString& text) override;
    int askSaveQuestion() override;
    void notify(const QString& text) override;
    void showObjectTip(int page, const QString& text) override;
    void showBusyBox() override;

    // --- 3D view and fusion (ImageAnalyseViewDialogs) ---

    // true: runs the dialog modally, centred over the main window; false: hides the fusion dialog,
    // closes and discards the 3D dialog.
    void showThreeDimenDialog(bool show);
    void showFusionDialog(bool show);
    ImageAnalyseViewDialogs& viewDialogs() const { return *m_viewDialogs; }

    // The page of the canvas stack shown (ImageAnalyseDisplay::StackPage).
    int stackPage() const;

signals:
    void sglWidgetClicked(QString id);
    void sglWidgetClose(QString id);
    void sglWidgetDblClicked(QString id);
    void sglExitImageWidget(QString id);
    void sglDiagramFinished();
    void sglHistogramFinished();
    void sglLoadBoxHide();
    void sglAddContour(QVariant analyser);
    void sglGetHistogram(qlonglong id, QList<QPointF> showPoint, QString exportPath);
    void sglGetDiagram(qlonglong id, QList<QPointF> showPoint, QString exportPath);
    void sglGetAnalyseTemp(qlonglong id, QVariant variat);
    void sglUpdateMouseTemp(float temp);
    void sglHistogramFailed();
    void sglDiagramFailed();
    void sglUpdatePointShow(QPoint point);
    void sglSelectedAnalyserChanged();

public:
    // --- The picture surface: the actions the page's controls reach ---

    void onLoadImage() override;
    void onGraphicsToolChanged(int toolType) override;
    // True when the picture is open and saved or unchanged; false when it is not open, its file has
    // gone or the write failed (both warned).
    bool onSavePic() override;
    void onSaveAsPic() override;
    void onExportData() override;
    void onSmartAnalyse() override;
    void onExportReport() override;
    void onPaletteChanged(bool custom_state, int index) override;
    void onFakeColor() override;
    void onObjectData() override;
    void onImageFusion() override;
    void onThreeDimen() override;
    void onTextNotes() override;
    void onVoiceNotes() override;
    void onPosNotes() override;
    void onShowScaleChanged(int index) override;
    void onAnalyseObject() override;
    void onAnalyseBatch() override;
    void onIsothermSet() override;
    void onManualMapping(float lowValue, float highValue) override;
    void onIsoChange(float lowValue, float highValue) override;
    void onAutoMapping() override;
    void onThumbnailClicked() override;
    void onMeasureParamChange(QVariant param) override;
    void onBtnHistogramClicked() override;
    void onBtnDiagramClicked() override;

public slots:
    void onCloudSavePic();
    void onHistogram();
    void onDiagram();
    // Closes the picture (saved first when modified) and shows the empty tile; false, changing
    // nothing, when a failed write's question was cancelled.
    bool onCloseWidget();
    void threeDimenHide();
    void ImageFusionHide();
    void onUpdatePointShow(int data_index);
    void handleSoundPlay();
    void onGetMouseTemp(QPoint pos);
    void onGraphicsItemCreated(qlonglong id, int type, QString name, QList<QPoint> point);
    void onGraphicsItemChanged(qlonglong id);
    void onGraphicsItemSelected(qlonglong id);
    void onGraphicsItemUnSelected();
    void onGraphicsItemRemoved(qlonglong id);
    void onGraphicsToolReset();
    void onGraphicsSceneStroke(QRect area);
    void onDiagramFinished();
    void onHistogramFinished();
    void onLoadBoxHide();
    void onAddContour(QVariant analyser);
    void onGetHistogram(qlonglong id, QList<QPointF> showPoint, QString exportPath);
    void onGetDiagram(qlonglong id, QList<QPointF> showPoint, QString exportPath);
    void onGetAnalyseTemp(qlonglong id, QVariant variat);
    void updateMouseTemp(float temp);
    void onSelectedAnalyserChanged();
    void onFileSavePath(QString filePath);
    void onImageChanged();
    void onHistogramFailed();
    void onDiagramFailed();
    void onAnalyserCountFull();
    void onUpdateAnalyzeObjCurousShow(int isShow);
    void onCopyAnalyser();
    void onPasteAnalyser();

protected:
    bool event(QEvent* event) override;

private:
    // --- ImageAnalyseDisplay: reached by opening and saving only ---
    void holdPicture(InfraredImage* picture) override;
    void clearDisplay() override;
    void showFileName(const QString& fileName) override;
    void showStackPage(StackPage page) override;
    void showEmptyTile() override;
    void reportClosed(const QString& uid) override { emit sglWidgetClose(uid); }

    // --- ImageAnalyseReports: each sends the signal the port names beside it ---
    void histogramFinished() override { emit sglHistogramFinished(); }
    void diagramFinished() override { emit sglDiagramFinished(); }
    void histogramFailed() override { emit sglHistogramFailed(); }
    void diagramFailed() override { emit sglDiagramFailed(); }
    void busyWorkDone() override { emit sglLoadBoxHide(); }
    void contourFound(QVariant analyser) override { emit sglAddContour(analyser); }
    void selectedObjectChanged() override { emit sglSelectedAnalyserChanged(); }
    void objectTemperaturesMeasured(qlonglong id, QVariant temperatures) override
    {
        emit sglGetAnalyseTemp(id, temperatures);
    }
    void histogramWanted(qlonglong id, QList<QPointF> points, QString folder) override
    {
        emit sglGetHistogram(id, points, folder);
    }
    void diagramWanted(qlonglong id, QList<QPointF> points, QString folder) override
    {
        emit sglGetDiagram(id, points, folder);
    }

    void connectSignals();
    void retranslate();
    // Frame borders of the tile states.
    void setFrameStyle(const char* styleSheet);

    std::unique_ptr<Ui::ImageAnalyseWidget> ui;
    ImageAnalyseSession m_session;
    QPointer<CustomLoadBox> m_loadBox;
    mutable CustomWarningBox* m_warningBox = nullptr;
    mutable CustomAnalyserBox* m_analyserBox = nullptr;
    mutable CustomMessageBox* m_messageBox = nullptr;
    mutable CustomCloseBox* m_closeBox = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    // The concerns; each works on the session, the prompts, the runner and this widget.
    std::unique_ptr<ImageAnalyseWorkers> m_workers;
    std::unique_ptr<ImageAnalyseColouring> m_colouring;
    std::unique_ptr<PalettePreviews> m_palettePreviews;
    std::unique_ptr<ImageAnalyseSaving> m_saving;
    std::unique_ptr<ImageAnalyseMouseReadout> m_mouseReadout;
    std::unique_ptr<ImageAnalyseObjects> m_objects;
    // Made after the concerns it hands its steps to.
    std::unique_ptr<ImageAnalyseOpening> m_opening;
    std::unique_ptr<ImageAnalyseCharts> m_charts;
    std::unique_ptr<ImageAnalyseClipboard> m_clipboard;
    std::unique_ptr<ImageAnalyseContour> m_contour;
    std::unique_ptr<ImageAnalyseExport> m_export;
    std::unique_ptr<ImageAnalyseNotes> m_notes;
    std::unique_ptr<ImageAnalyseToolActions> m_toolActions;
    std::unique_ptr<ImageAnalyseViewDialogs> m_viewDialogs;
};
