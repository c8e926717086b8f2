/*
 * Moves the page between its three states by rewriting the page's own flags, control binding and
 * stack page; the class keeps no state besides the reference to the page. Batch flag and
 * single-widget flag together name the state: false/true is a single picture, true/false the grid,
 * true/true a batch picture shown alone. Flows that replace or leave the shown picture first ask
 * the surface holding it, and a refusal ends them before the flags change.
 */
#include "UI/ImageAnalyse/ImageAnalysePageFlows.h"

#include "ui_ImageAnalysePage.h"

#include "Common/PictureModel/InfraredImage.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"

#include <QFileInfo>

namespace imageanalysepageflows {

// Fusion types whose colours are fixed: no palette, mapping, isotherm, rotation, flip or dimming.
bool isFixedColouring(int fusionType)
{
    return InfraredImage::isFusedPictureType(fusionType);
}

} // namespace imageanalysepageflows

ImageAnalysePageFlows::ImageAnalysePageFlows(ImageAnalysePage& page) : m_page(page) {}

// --- Pictures arriving ---

bool ImageAnalysePageFlows::clearBatchForSinglePicture()
{
    if (!m_page.m_batchMode)
        return true;
    if (!leaveBatch())
        return false;
    resetToSingleState();
    return true;
}

void ImageAnalysePageFlows::singleAnalysisWithId(const QString& imageId, bool isanalysis)
{
    if (!clearBatchForSinglePicture()) {
        // A refused leave also drops a request made earlier, so startPendingSmartAnalysis can't
        // run it on the picture that was kept.
        m_page.m_pendingSmartAnalysis = false;
        return;
    }
    // Set before the open, so a startPendingSmartAnalysis call arriving while the picture opens
    // already sees this request; passing false replaces an older one.
    m_page.m_pendingSmartAnalysis = isanalysis;
    m_page.setFunctionGroupsEnabled(true);
    // False: the file is missing (warned) or the user kept the modified picture shown; either way
    // no analysis is due.
    if (!m_page.singleWidget()->openImageById(imageId))
        m_page.m_pendingSmartAnalysis = false;
    m_page.showStackPage(0);
    m_page.m_batchMode = false;
    m_page.m_singleWidgetActive = true;
}

void ImageAnalysePageFlows::singleAnalysisWithPath(const QString& filePath)
{
    if (!clearBatchForSinglePicture())
        return;
    m_page.setFunctionGroupsEnabled(true);
    m_page.singleWidget()->openImageByPath(filePath);
    m_page.showStackPage(0);
    m_page.m_batchMode = false;
    m_page.m_singleWidgetActive = true;
}

void ImageAnalysePageFlows::batchAnalysisWithIds(const QStringList& uids)
{
    ImageAnalyseWidget* single = m_page.singleWidget();
    // The picture the single view shows is left as when the user leaves the page.
    if (m_page.m_singleWidgetActive && single->isPictureOpen() && !single->leavePage())
        return;
    // Drops the ids a batch picture shown alone may have left in the widget.
    single->setBatchUidList({});
    m_page.m_batchMode = true;
    m_page.m_singleWidgetActive = false;
    // Bound before the grid receives its ids, so the controls already act on the grid while it
    // takes them in.
    m_page.bindControls(m_page.gridView());
    m_page.gridView()->batchAnalysisWithIds(uids);
    m_page.setFunctionGroupsEnabled(false);
    m_page.showStackPage(1);
}

// --- Between the grid and one batch picture ---

void ImageAnalysePageFlows::showBatchPictureAlone(const QString& id, const QStringList& uids)
{
    if (!m_page.m_batchMode)
        return;
    m_page.m_singleWidgetActive = true;
    m_page.bindControls(m_page.singleWidget());
    m_page.showStackPage(0);
    ImageAnalyseWidget* single = m_page.singleWidget();
    single->openImageById(id);
    single->setBatchUidList(uids);
    m_page.setFunctionGroupsEnabled(true);
}

// Does nothing unless a batch picture is shown alone. A successful save returns to the grid
// through backFromSingle; otherwise the page either stays as it is or returns through
// closeCurrent.
void ImageAnalysePageFlows::backToGrid(const QString& id)
{
    if (!m_page.m_batchMode || !m_page.m_singleWidgetActive)
        return;
    ImageAnalyseWidget* single = m_page.singleWidget();
    ImageAnalyseView* grid = m_page.gridView();
    if (single->onSavePic()) {
        single->leavePage();
        m_page.m_singleWidgetActive = false;
        m_page.bindControls(m_page.gridView());
        grid->backFromSingle(id);
    } else {
        // A failed write (already warned) keeps the picture alone with its changes; only a picture
        // whose file has gone goes back closed, unsaved.
        if (single->isPictureOpen() && QFileInfo(single->picture()->getFilePath()).isFile())
            return;
        // Also reached when no picture is open: isPictureOpen is tested first, so picture() is not
        // dereferenced in that case.
        single->closeWithoutSave();
        m_page.m_singleWidgetActive = false;
        m_page.bindControls(m_page.gridView());
        grid->closeCurrent();
    }
    m_page.setFunctionGroupsEnabled(false);
    single->setBatchUidList({});
    m_page.showStackPage(1);
}

void ImageAnalysePageFlows::startPendingSmartAnalysis()
{
    if (m_page.m_pendingSmartAnalysis)
        m_page.singleWidget()->onSmartAnalyse();
    // Cleared whether or not the analysis ran, so one request starts at most one analysis.
    m_page.m_pendingSmartAnalysis = false;
}

// --- A picture opened ---

void ImageAnalysePageFlows::imageOpened(bool audioState, int fusionType, bool canFusion, int isoType)
{
    Ui::ImageAnalysePage* ui = m_page.ui.get();
    m_page.setFunctionButtonsEnabled(true);
    ui->graphicsTool->setToolsEnabled(true);
    ui->btnVoiceNotes->setEnabled(audioState);

    const bool imageControls = !imageanalysepageflows::isFixedColouring(fusionType);
    const QList<QWidget*> colouring = {ui->boxFakeColor,   ui->btnFakeColor, ui->toolFakeColor,
                                       ui->btnImageFusion, ui->customBarRuler, ui->customSlider,
                                       ui->isothermSetWidget};
    for (QWidget* control : colouring)
        control->setEnabled(imageControls);
    ui->graphicsTool->setImageToolsEnabled(imageControls);
    // Must follow the loop, which set this button from imageControls: with a fixed-colour picture
    // and canFusion true, the loop disables it and this line enables it again.
    ui->btnImageFusion->setEnabled(canFusion);

    // Pictures also open inside the grid, where the function groups have to stay disabled despite
    // the enabling above.
    if (m_page.m_batchMode && !m_page.m_singleWidgetActive)
        m_page.setFunctionGroupsEnabled(false);
    ui->imageAttribute->setMeasureParamEditable(true, false);
    // Needs both conditions: isoType 0 with a fixed-colour picture leaves the button disabled, as
    // does any other isoType.
    ui->btnCustomRuler->setEnabled(isoType == 0 && imageControls);
}

// --- The main window's calls ---

bool ImageAnalysePageFlows::leaveBatch()
{
    // A batch picture shown alone is left first, as a single picture is; then the grid.
    if (m_page.m_singleWidgetActive && !m_page.singleWidget()->leavePage())
        return false;
    if (!m_page.gridView()->leavePage())
        return false;
    // Reached only once both surfaces have agreed. The single-widget flag is not set here; both
    // callers run resetToSingleState next, which does it.
    m_page.showStackPage(0);
    m_page.m_batchMode = false;
    m_page.bindControls(m_page.singleWidget());
    return true;
}

// Touches neither the batch flag nor the binding, so after a batch it relies on leaveBatch having
// run successfully.
void ImageAnalysePageFlows::resetToSingleState()
{
    m_page.singleWidget()->setBatchUidList({});
    m_page.m_singleWidgetActive = true;
    m_page.setFunctionGroupsEnabled(true);
    m_page.onClosePic();
}

bool ImageAnalysePageFlows::leavePage()
{
    // Either route reports a refusal as false, and the reset is then skipped so that the kept
    // picture stays usable.
    const bool left = m_page.m_batchMode ? leaveBatch() : m_page.singleWidget()->leavePage();
    if (!left)
        return false;
    resetToSingleState();
    return true;
}

void ImageAnalysePageFlows::enterPage()
{
    if (!m_page.m_batchMode)
        m_page.singleWidget()->enterPage();
}

// The single widget is asked first even in batch mode, since it may hold a batch picture shown
// alone; if it refuses, the grid is not asked.
bool ImageAnalysePageFlows::checkSaveBeforeClose()
{
    if (!m_page.singleWidget()->checkSaveBeforeClose())
        return false;
    if (m_page.m_batchMode && !m_page.gridView()->checkSaveBeforeClose())
        return false;
    return true;
}
