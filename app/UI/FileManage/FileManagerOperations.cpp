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
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <memory>
#include <mutex>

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

namespace filemanager {

// What a deletion in the room has done so far; read under the lock, also while its job is left
// behind on a disk that stopped answering.
struct DeletionProgress {
    std::mutex mutex;
    QStringList removed;
    QStringList failed;
    // Rows whose files are all gone.
    QStringList goneRows;
};

} // namespace filemanager

void FileManager::deleteSelectedItems()
{
    QStringList paths = selectedPaths();
    QStringList goneRows = paths;
    QStringList failed;
    if (m_isDeleteFileLinkLocal) {
        auto progress = std::make_shared<filemanager::DeletionProgress>();
        const RoomOutcome outcome = waitInRoom(
            ui->FileListWidget,
            [paths, progress](RoomCall& call) {
                for (const QString& path : paths) {
                    if (call.givesUp())
                        return;
                    const pictureselection::PictureDeletion deletion = pictureselection::deletePictureFiles(path, call);
                    const std::lock_guard<std::mutex> lock(progress->mutex);
                    progress->removed << deletion.removed;
                    progress->failed << deletion.failed;
                    // A row whose files stay on disk stays in the view, so the user still sees them.
                    if (deletion.failed.isEmpty())
                        progress->goneRows << path;
                }
            },
            RoomJobKind::UserWork, QStringLiteral("the deletion of %1 pictures").arg(paths.size()));
        {
            const std::lock_guard<std::mutex> lock(progress->mutex);
            for (const QString& path : qAsConst(progress->removed))
                ImageManagement::instance()->removeImage(path);
            goneRows = progress->goneRows;
            failed = progress->failed;
        }
        if (outcome == RoomOutcome::Stalled)
            tellDidNotAnswer(this, QStringLiteral("FILE_MANAGER_FOLDER_STALLED"));
    }
    // The rows are found again by their paths: the list may have been filled anew meanwhile. The
    // list goes with the view, so the count and the later pages follow what is shown.
    for (int row = ui->FileListWidget->count() - 1; row >= 0; --row) {
        if (goneRows.contains(ui->FileListWidget->item(row)->toolTip()))
            delete ui->FileListWidget->item(row);
    }
    m_fileList.erase(std::remove_if(m_fileList.begin(), m_fileList.end(),
                                    [&goneRows](const FileSort& entry) { return goneRows.contains(entry.filePath); }),
                     m_fileList.end());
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

namespace filemanager {

// A picture read for its text note.
struct NoteRead {
    ReadThroughResult result = ReadThroughResult::CannotOpen;
    std::shared_ptr<const PictureSnapshot> snapshot;
    bool isOpened = false;
    QString note;
};

} // namespace filemanager

void FileManager::onTextNotesButtonClicked()
{
    const QString path = currentPath();
    if (path.isEmpty()) {
        showWarning(QStringLiteral("FILE_MANAGER_SELECT_TIPS"));
        return;
    }
    // Open on another page: that page owns the picture and its unsaved state.
    InfraredImage* registered = ImageManagement::instance()->findImageByPath(path);
    if (registered != nullptr && registered->isOpened())
        return;
    // Read and parsed in the room; the dialog then shows what was read, and the new file is made
    // from it and written back once.
    const filemanager::NoteRead read = readInRoom<filemanager::NoteRead>(this, [path](RoomCall& call) {
        filemanager::NoteRead answer;
        const PictureSnapshotRead file = readPictureSnapshot(path, call.givesUpFunction());
        answer.result = file.result;
        answer.snapshot = file.snapshot;
        InfraredImage own;
        if (file.result == ReadThroughResult::Read && own.setFileSnapshot(path, file.snapshot) && own.openImage()) {
            answer.isOpened = true;
            answer.note = own.getImageParameters().mark.textNotes;
            own.closeImage();
        }
        return answer;
    });
    if (read.result == ReadThroughResult::Stalled)
        tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
    // Unreadable: nothing to note on.
    if (!read.isOpened)
        return;
    AnnotationDlg dialog;
    dialog.setText(read.note);
    if (dialog.exec() != QDialog::Accepted || dialog.getText().isEmpty())
        return;
    // Made in the job from what was read (in the program's own folder), then written once.
    userfiles::FileToWrite file;
    file.path = path;
    file.make = [path, snapshot = read.snapshot, note = dialog.getText()] {
        return pictureselection::pictureWithTextNote(path, snapshot, note);
    };
    // What the registry's picture was read from is the old file once the new one is in place.
    const auto forgetRead = [path] {
        InfraredImage* known = ImageManagement::instance()->findImageByPath(path);
        if (known != nullptr && !known->isOpened())
            known->releaseFileSnapshot();
    };
    RoomWriteWait how;
    how.receiver = this;
    how.settled = [forgetRead](const RoomWrite& write) {
        if (write.isWritten())
            forgetRead();
    };
    const RoomWrite write = writeInRoom(this, {file}, QStringLiteral("the text note of %1").arg(path), how);
    if (write.isStalled()) {
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        return;
    }
    if (write.isGivenUp() || write.isUnsettled())
        return;
    if (!write.isWritten()) {
        showWarning(QStringLiteral("IMAGE_ANALYSE_SAVE_FAIL"));
        return;
    }
    forgetRead();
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
    // A note that cannot be read plays nothing; one that is no sound we play says so.
    if (!bytes.isEmpty()) {
        const VoiceNotePlayback::StartResult result = m_playback->start(bytes);
        started = result == VoiceNotePlayback::StartResult::Started;
        failure = VoiceNotePlayback::failureText(result);
    }
    if (started)
        m_voicePollTimer->start();
    emit sigVoiceNotesButtonChecked(started);
    // A note its disk did not give plays nothing either, and says why.
    if (hasStalled)
        tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
    else if (!failure.isEmpty())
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
    bool isStalled = false;
    request.imageIds = pictureselection::collectImageIds(ui->FileListWidget, selectedPaths(), &isStalled);
    if (isStalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"));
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
    bool isStalled = false;
    const QStringList ids = pictureselection::collectImageIds(ui->FileListWidget, paths, &isStalled);
    // Pictures whose disk did not answer are no fault of theirs.
    if (isStalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"));
    if (ids.isEmpty()) {
        if (!isStalled)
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
    bool isStalled = false;
    const QStringList ids = pictureselection::collectImageIds(ui->FileListWidget, paths, &isStalled);
    if (isStalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"));
    if (!ids.isEmpty())
        emit ImageManagement::instance()->sigImageBatchAnalysis(ids);
}
