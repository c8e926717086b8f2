// The slots of the image analysis widget's tools: objects, charts, copy and paste, contours,
// exports, notes, tool actions and hand-offs, each handing over to its concern.
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"
#include "UI/ImageAnalyse/ImageAnalyseClipboard.h"
#include "UI/ImageAnalyse/ImageAnalyseContour.h"
#include "UI/ImageAnalyse/ImageAnalyseExport.h"
#include "UI/ImageAnalyse/ImageAnalyseNotes.h"
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"
#include "UI/ImageAnalyse/ImageAnalyseToolActions.h"

void ImageAnalyseWidget::updateAnalyserTemperature(qint64 id)
{
    m_objects->updateTemperature(id);
}

// Gives no result to the caller: the work reports back through the ImageAnalyseReports port, where
// histogramFinished() and histogramFailed() turn the outcome into sglHistogramFinished and
// sglHistogramFailed. The profile started below has its own pair of reports and signals.
void ImageAnalyseWidget::startHistogramThread()
{
    m_charts->startHistogram();
}

void ImageAnalyseWidget::startDiagramThread()
{
    m_charts->startDiagram();
}

// --- Tools and hand-offs (ImageAnalyseToolActions) ---

void ImageAnalyseWidget::onGraphicsToolChanged(int toolType)
{
    m_toolActions->toolChanged(toolType);
}

void ImageAnalyseWidget::removeAllAnalysers()
{
    m_toolActions->removeAllAnalysers();
}

void ImageAnalyseWidget::refreshAfterTransform()
{
    m_toolActions->refreshAfterTransform();
}

void ImageAnalyseWidget::toggleImportantLevel()
{
    m_toolActions->toggleImportantLevel();
}

void ImageAnalyseWidget::mapToSelectedAnalyser()
{
    m_toolActions->mapToSelectedAnalyser();
}

void ImageAnalyseWidget::onSmartAnalyse()
{
    m_toolActions->smartAnalyse();
}

void ImageAnalyseWidget::onExportReport()
{
    m_toolActions->exportReport();
}

// Saving to the cloud does nothing in this program.
void ImageAnalyseWidget::onCloudSavePic() {}

// --- Exports (ImageAnalyseExport) ---

void ImageAnalyseWidget::onExportData()
{
    m_export->runExportDialog();
}

// Takes the three values that sglGetHistogram carries, emitted by histogramWanted(); what the port
// calls folder arrives here as exportPath. onGetDiagram() is the counterpart for diagramWanted().
void ImageAnalyseWidget::onGetHistogram(qlonglong id, QList<QPointF> showPoint, QString exportPath)
{
    m_export->writeHistogramPicture(id, showPoint, exportPath);
}

void ImageAnalyseWidget::onGetDiagram(qlonglong id, QList<QPointF> showPoint, QString exportPath)
{
    m_export->writeDiagramPicture(id, showPoint, exportPath);
}

// --- Charts (ImageAnalyseCharts) ---

void ImageAnalyseWidget::onHistogram()
{
    m_charts->histogram();
}

void ImageAnalyseWidget::onDiagram()
{
    m_charts->diagram();
}

void ImageAnalyseWidget::onObjectData()
{
    m_charts->objectData();
}

void ImageAnalyseWidget::onBtnHistogramClicked()
{
    m_charts->histogramButtonClicked();
}

void ImageAnalyseWidget::onBtnDiagramClicked()
{
    m_charts->diagramButtonClicked();
}

void ImageAnalyseWidget::onHistogramFailed()
{
    m_charts->histogramFailed();
}

void ImageAnalyseWidget::onDiagramFailed()
{
    m_charts->diagramFailed();
}

void ImageAnalyseWidget::onUpdatePointShow(int data_index)
{
    m_charts->updatePointShow(data_index);
}

void ImageAnalyseWidget::onUpdateAnalyzeObjCurousShow(int isShow)
{
    m_charts->analyzeObjCurousShowChanged(isShow);
}

// --- Notes (ImageAnalyseNotes) ---

void ImageAnalyseWidget::onTextNotes()
{
    m_notes->editTextNote();
}

void ImageAnalyseWidget::onVoiceNotes()
{
    m_notes->toggleVoiceNote();
}

// One polling step for a voice note; soundTimer() sets the pace at 1000 ms.
void ImageAnalyseWidget::handleSoundPlay()
{
    m_notes->pollVoiceNote();
}

void ImageAnalyseWidget::onPosNotes()
{
    m_notes->showPosition();
}

// --- Objects (ImageAnalyseObjects) ---

void ImageAnalyseWidget::onGraphicsItemCreated(qlonglong id, int type, QString name, QList<QPoint> point)
{
    m_objects->itemCreated(id, type, name, point);
}

void ImageAnalyseWidget::onGraphicsItemChanged(qlonglong id)
{
    m_objects->itemChanged(id);
}

// The id goes no further: sglSelectedAnalyserChanged has no argument, so a receiver must look up
// the selected object itself.
void ImageAnalyseWidget::onGraphicsItemSelected(qlonglong id)
{
    Q_UNUSED(id)
    emit sglSelectedAnalyserChanged();
    // Selecting an object also counts as a click on the widget, sent after the selection signal.
    // The test is on the pointer, not on isPictureOpen(): the pointer survives closing, so a
    // picture that is closed but still held reports its id too, and only a null pointer suppresses
    // the click.
    if (picture() != nullptr)
        emit sglWidgetClicked(picture()->getImageId());
}

// Sends the same signal as a selection does, so its handlers must cope with nothing being
// selected. No sglWidgetClicked follows.
void ImageAnalyseWidget::onGraphicsItemUnSelected()
{
    emit sglSelectedAnalyserChanged();
}

void ImageAnalyseWidget::onGraphicsItemRemoved(qlonglong id)
{
    m_objects->itemRemoved(id);
}

void ImageAnalyseWidget::onGraphicsToolReset()
{
    emit sglResetGraphicsTool();
}

// The warning comes first and the tool is reset once warn() has returned, through the same
// inherited signal that onGraphicsToolReset() sends.
void ImageAnalyseWidget::onAnalyserCountFull()
{
    warn("VIDEO_ANALYSE_OBJECT_FULL");
    emit sglResetGraphicsTool();
}

// Receiving end of sglGetAnalyseTemp, which objectTemperaturesMeasured() emits with the measured
// object's id and its temperatures packed in a QVariant.
void ImageAnalyseWidget::onGetAnalyseTemp(qlonglong id, QVariant variat)
{
    m_objects->showTemperature(id, variat);
}

// Takes no id because sglSelectedAnalyserChanged stands for a selection, a deselection and the
// selectedObjectChanged() report alike.
void ImageAnalyseWidget::onSelectedAnalyserChanged()
{
    m_objects->selectionChanged();
}

void ImageAnalyseWidget::onAnalyseObject()
{
    m_objects->editSelected();
}

void ImageAnalyseWidget::onAnalyseBatch()
{
    m_objects->editBatch();
}

// --- Copy and paste (ImageAnalyseClipboard), contours (ImageAnalyseContour) ---

void ImageAnalyseWidget::onCopyAnalyser()
{
    m_clipboard->copy();
}

void ImageAnalyseWidget::onPasteAnalyser()
{
    m_clipboard->paste();
}

// First half of adding a contour: the stroked rectangle goes in here, and a contour that is found
// comes back through contourFound() and sglAddContour in the form onAddContour() takes.
void ImageAnalyseWidget::onGraphicsSceneStroke(QRect area)
{
    m_contour->strokeFinished(area);
}

void ImageAnalyseWidget::onAddContour(QVariant analyser)
{
    m_contour->addContour(analyser);
}
