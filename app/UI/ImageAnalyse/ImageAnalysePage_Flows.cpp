// The image page's flows: how pictures arrive, the passage between the grid and a batch picture
// shown alone, what the page enables once a picture opened, and its answers when the main window
// leaves, enters or closes.
#include "UI/ImageAnalyse/ImageAnalysePage.h"

#include "ui_ImageAnalysePage.h"

#include "Common/PictureModel/InfraredImage.h"

// --- Pictures arriving ---

bool ImageAnalysePage::clearBatchForSinglePicture()
{
    if (!m_batchMode)
        return true;
    if (!leaveBatch())
        return false;
    resetToSingleState();
    return true;
}

void ImageAnalysePage::onImageSingleAnalysisWithId(QString imageId, bool isanalysis)
{
    if (!clearBatchForSinglePicture()) {
        m_pendingSmartAnalysis = false;
        return;
    }
    m_pendingSmartAnalysis = isanalysis;
    setFunctionGroupsEnabled(true);
    // False: the file is missing (warned) or the user kept the modified picture shown; either way
    // no analysis is due.
    if (!singleWidget()->openImageById(imageId))
        m_pendingSmartAnalysis = false;
    showStackPage(0);
    m_batchMode = false;
    m_singleWidgetActive = true;
}

void ImageAnalysePage::onImageSingleAnalysisWithPath(QString filePath)
{
    if (!clearBatchForSinglePicture())
        return;
    setFunctionGroupsEnabled(true);
    singleWidget()->openImageByPath(filePath);
    showStackPage(0);
    m_batchMode = false;
    m_singleWidgetActive = true;
}

void ImageAnalysePage::onImageBatchAnalysisWithId(QStringList uids)
{
    ImageAnalyseWidget* single = singleWidget();
    // The picture the single view shows is left as when the user leaves the page.
    if (m_singleWidgetActive && single->isPictureOpen() && !single->leavePage())
        return;
    single->setBatchUidList({});
    m_batchMode = true;
    m_singleWidgetActive = false;
    bindControls(gridView());
    gridView()->batchAnalysisWithIds(uids);
    setFunctionGroupsEnabled(false);
    showStackPage(1);
}

// --- Between the grid and one batch picture ---

void ImageAnalysePage::onImageDblClicked(QString id, QStringList uids)
{
    if (!m_batchMode)
        return;
    m_singleWidgetActive = true;
    bindControls(singleWidget());
    showStackPage(0);
    ImageAnalyseWidget* single = singleWidget();
    single->openImageById(id);
    single->setBatchUidList(uids);
    setFunctionGroupsEnabled(true);
}

void ImageAnalysePage::onExitImageWidget(QString id)
{
    if (!m_batchMode || !m_singleWidgetActive)
        return;
    ImageAnalyseWidget* single = singleWidget();
    ImageAnalyseView* grid = gridView();
    if (single->onSavePic()) {
        single->leavePage();
        m_singleWidgetActive = false;
        bindControls(gridView());
        grid->backFromSingle(id);
    } else {
        // A failed or cancelled write (already warned) keeps the picture alone with its changes; only
        // a picture whose file has gone goes back closed, unsaved.
        if (single->isPictureOpen() && single->lastSaveOutcome() != SaveOutcome::FileGone)
            return;
        single->closeWithoutSave();
        m_singleWidgetActive = false;
        bindControls(gridView());
        grid->closeCurrent();
    }
    setFunctionGroupsEnabled(false);
    single->setBatchUidList({});
    showStackPage(1);
}

void ImageAnalysePage::onSingleAnalysis()
{
    if (m_pendingSmartAnalysis)
        singleWidget()->onSmartAnalyse();
    m_pendingSmartAnalysis = false;
}

// --- A picture opened ---

void ImageAnalysePage::onImageOpenSuccess(bool audioState, bool fusedPicture, bool canFusion, int isoType)
{
    setFunctionButtonsEnabled(true);
    ui->graphicsTool->setToolsEnabled(true);
    ui->btnVoiceNotes->setEnabled(audioState);

    // A fused picture's colours are fixed.
    const bool imageControls = !fusedPicture;
    const QList<QWidget*> colouring = {ui->boxFakeColor,   ui->btnFakeColor, ui->toolFakeColor,    ui->btnImageFusion,
                                       ui->customBarRuler, ui->customSlider, ui->isothermSetWidget};
    for (QWidget* control : colouring)
        control->setEnabled(imageControls);
    ui->graphicsTool->setImageToolsEnabled(imageControls);
    ui->btnImageFusion->setEnabled(canFusion);

    if (m_batchMode && !m_singleWidgetActive)
        setFunctionGroupsEnabled(false);
    ui->imageAttribute->setMeasureParamEditable(true, false);
    ui->btnCustomRuler->setEnabled(isoType == 0 && imageControls);
}

// --- The main window's calls ---

bool ImageAnalysePage::leaveBatch()
{
    // A batch picture shown alone is left first, as a single picture is; then the grid.
    if (m_singleWidgetActive && !singleWidget()->leavePage())
        return false;
    if (!gridView()->leavePage())
        return false;
    showStackPage(0);
    m_batchMode = false;
    bindControls(singleWidget());
    return true;
}

void ImageAnalysePage::resetToSingleState()
{
    singleWidget()->setBatchUidList({});
    m_singleWidgetActive = true;
    setFunctionGroupsEnabled(true);
    onClosePic();
}

bool ImageAnalysePage::leavePage()
{
    const bool left = m_batchMode ? leaveBatch() : singleWidget()->leavePage();
    if (!left)
        return false;
    resetToSingleState();
    return true;
}

void ImageAnalysePage::enterPage()
{
    if (!m_batchMode)
        singleWidget()->enterPage();
}

bool ImageAnalysePage::checkSaveBeforeClose()
{
    if (!singleWidget()->checkSaveBeforeClose())
        return false;
    if (m_batchMode && !gridView()->checkSaveBeforeClose())
        return false;
    return true;
}
