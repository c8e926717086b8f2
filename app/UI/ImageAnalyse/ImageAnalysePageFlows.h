#pragma once

#include <QString>
#include <QStringList>

class ImageAnalysePage;

// The image page's flows: how pictures arrive (one by id or path, a batch by ids), the passage
// between the grid and a batch picture shown alone, what the page enables once a picture opened,
// and its answers when the main window leaves, enters or closes.
//
// Nothing is lost on the way: leaving saves a modified picture without asking but stays when the
// write failed and the user kept the picture (the widget's and grid's leavePage say false); a
// picture arriving while a batch is shown first leaves the batch the same way. GUI thread only.
class ImageAnalysePageFlows {
public:
    explicit ImageAnalysePageFlows(ImageAnalysePage& page);

    void singleAnalysisWithId(const QString& imageId, bool isanalysis);
    void singleAnalysisWithPath(const QString& filePath);
    void batchAnalysisWithIds(const QStringList& uids);
    // A grid cell was double-clicked (its picture saved by the grid): shows it alone.
    void showBatchPictureAlone(const QString& id, const QStringList& uids);
    // The single view was double-clicked while a batch picture is shown alone.
    void backToGrid(const QString& id);
    void startPendingSmartAnalysis();
    void imageOpened(bool audioState, int fusionType, bool canFusion, int isoType);

    bool leavePage();
    void enterPage();
    bool checkSaveBeforeClose();

private:
    // Leaves the batch (the picture shown alone first, then the grid) and binds the controls to
    // the single widget; false, with nothing changed after the refusal, when a save was refused.
    bool leaveBatch();
    // The single picture state after leaving: no batch ids, groups enabled, controls reset.
    void resetToSingleState();
    // Before a picture replaces what the page shows: leaves a batch; false when that was refused.
    bool clearBatchForSinglePicture();

    ImageAnalysePage& m_page;
};
