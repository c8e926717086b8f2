// The file manager's operations on the selected pictures.

#include "UI/FileManage/FileManager.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/TranslateKey.h"
#include "UI/Common/AnnotationDlg.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/VoiceNotePlayback.h"
#include "UI/FileManage/ImageListWidget.h"
#include "UI/FileManage/PictureRename.h"
#include "UI/FileManage/PictureSelectionWork.h"
#include "UI/FileManage/QuickReportWizard.h"
#include "ui_FileManager.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <memory>

void FileManager::onKeyBoardDelete()
{
    if (ui->FileListWidget->selectedItems().isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    if (!m_isDeleteFileLinkLocal) {
        deleteSelectedItems();
        return;
    }
    auto* box = new CustomTipsBox(ui->FileListWidget);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(QStringLiteral("FILE_MANAGER_DELETE_TIPS"));
    connect(box, &CustomTipsBox::sglSelectConfirm, this, &FileManager::deleteSelectedItems);
    box->exec();
    box->deleteLater();
}

void FileManager::deleteSelectedItems()
{
    const QList<QListWidgetItem*> selected = selectedRows();
    QStringList failed;
    for (QListWidgetItem* item : selected) {
        if (m_isDeleteFileLinkLocal) {
            // A row whose files stay on disk stays in the view, so the user still sees them.
            const QStringList left = pictureselection::deletePictureFiles(item->toolTip());
            if (!left.isEmpty()) {
                failed << left;
                continue;
            }
        }
        // The list goes with the view, so the count and the later pages follow what is shown.
        const QString path = item->toolTip();
        m_fileList.erase(std::remove_if(m_fileList.begin(), m_fileList.end(),
                                        [&path](const FileSort& entry) { return entry.filePath == path; }),
                         m_fileList.end());
        delete item;
    }
    updateCountText();
    if (failed.isEmpty())
        return;
    QStringList shown;
    for (const QString& path : qAsConst(failed))
        shown << QDir::toNativeSeparators(path);
    auto* box = new CustomWarningBox(ui->FileListWidget);
    box->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    box->setText(translateKey("FILE_MANAGER_DELETE_FAIL") + QLatin1Char('\n') + shown.join(QLatin1Char('\n')));
    box->exec();
    box->deleteLater();
}

void FileManager::onRenameButtonClicked()
{
    // The rescan that follows comes back through onSetFolderPathFinished, without busy box.
    renameSelectedPictures(ui->FileListWidget, selectedPaths());
}

void FileManager::onTextNotesButtonClicked()
{
    const QString path = currentPath();
    if (path.isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    InfraredImage* image = ImageManagement::instance()->getImage(path);
    // Open on another page (or unreadable): that page owns the picture and its unsaved state.
    if (!image->openImage())
        return;
    AnnotationDlg dialog;
    dialog.setText(image->getImageParameters().mark.textNotes);
    if (dialog.exec() == QDialog::Accepted && !dialog.getText().isEmpty()) {
        image->setTextNotes(dialog.getText());
        if (!image->saveImage())
            showWarning(QStringLiteral("IMAGE_ANALYSE_SAVE_FAIL"));
    }
    image->closeImage();
}

namespace filemanager {

// The voice note of the picture file at path, read and parsed in the room of users' files on a
// picture of the job's own: a disk that stops answering ends the read at the stall limit or the
// user's Cancel, never holding the window. Empty when the file has no note, cannot be read, or the
// user gave up; *hasStalled tells a read that ended at the stall limit.
QByteArray readVoiceNote(QWidget* parent, const QString& path, bool* hasStalled)
{
    auto note = std::make_shared<QByteArray>();
    auto stalled = std::make_shared<bool>(false);
    const RoomOutcome outcome = waitInRoom(parent, [note, stalled, path](RoomCall& call) {
        // Read once, with the stall limit, and parsed from what was read.
        const PictureSnapshotRead read = readPictureSnapshot(path, call.givesUpFunction());
        *stalled = read.result == ReadThroughResult::Stalled;
        InfraredImage picture;
        if (read.result != ReadThroughResult::Read || !picture.setFileSnapshot(path, read.snapshot) ||
            !picture.openImage())
            return;
        QByteArray bytes(qMax(0, picture.getAudioLength()), Qt::Uninitialized);
        if (!bytes.isEmpty() && picture.getAudioData(bytes.data()))
            *note = bytes;
        picture.closeImage();
    });
    *hasStalled = outcome == RoomOutcome::Stalled || (outcome == RoomOutcome::Done && *stalled);
    return outcome == RoomOutcome::Done ? *note : QByteArray();
}

} // namespace filemanager

void FileManager::onVoiceNotesButtonCliked()
{
    if (!m_playback)
        m_playback = std::make_unique<VoiceNotePlayback>();
    if (m_playback->isPlaying()) {
        m_voicePollTimer->stop();
        m_playback->stop();
        emit sigVoiceNotesButtonChecked(false);
        return;
    }
    bool started = false;
    QString failure;
    const QString path = currentPath();
    InfraredImage* image = path.isEmpty() ? nullptr : ImageManagement::instance()->getImage(path);
    QByteArray bytes;
    bool hasStalled = false;
    if (image && image->isOpened()) {
        // Open on another page: its note is in memory, and that page's picture stays open.
        bytes = QByteArray(qMax(0, image->getAudioLength()), Qt::Uninitialized);
        if (bytes.isEmpty() || !image->getAudioData(bytes.data()))
            bytes.clear();
    } else if (image) {
        bytes = filemanager::readVoiceNote(this, path, &hasStalled);
    }
    // A note its disk did not give plays nothing either, and says why.
    if (hasStalled)
        failure = QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED");
    // A note that cannot be read plays nothing; one that is no sound we play says so.
    if (!bytes.isEmpty()) {
        const VoiceNotePlayback::StartResult result = m_playback->start(bytes);
        started = result == VoiceNotePlayback::StartResult::Started;
        failure = VoiceNotePlayback::failureText(result);
    }
    if (started)
        m_voicePollTimer->start();
    emit sigVoiceNotesButtonChecked(started);
    if (!failure.isEmpty())
        showWarning(failure);
}

void FileManager::onVoicePollTimeout()
{
    if (m_playback && m_playback->finishIfEnded()) {
        m_voicePollTimer->stop();
        emit sigVoiceNotesButtonChecked(false);
    }
}

void FileManager::onFastReportButtonClicked()
{
    QuickReportWizardRequest request;
    request.imageIds = pictureselection::collectImageIds(selectedPaths());
    request.coverTemplateId = m_coverTemplateId;
    request.contentTemplateId = m_contentTemplateId;
    request.parent = ui->FileListWidget;
    const QuickReportWizardResult result = QuickReportWizard::run(request);
    if (!result.accepted)
        return;
    m_coverTemplateId = result.coverTemplateId;
    m_contentTemplateId = result.contentTemplateId;
}

void FileManager::onExportReportButtonClicked()
{
    const QStringList paths = selectedPaths();
    if (paths.isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    const QStringList ids = pictureselection::collectImageIds(paths);
    if (ids.isEmpty()) {
        showWarning(QStringLiteral("IMAGE_ANALYSE_OPEN_FAIL"));
        return;
    }
    emit ImageManagement::instance()->sigImageReport(ids);
}

void FileManager::onSmartAnalyseButtonClicked()
{
    if (ui->FileListWidget->selectedItems().isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    // Only the current row counts, also with several selected.
    requestAnalysis(true);
}

void FileManager::onBatchAnalyse()
{
    const QStringList paths = selectedPaths();
    if (paths.isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    const QStringList ids = pictureselection::collectImageIds(paths);
    if (!ids.isEmpty())
        emit ImageManagement::instance()->sigImageBatchAnalysis(ids);
}
