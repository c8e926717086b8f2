#include "UI/ImageAnalyse/ImageAnalyseSaving.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/ThumbnailBar.h"
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"
#include "UI/ImageAnalyse/ImageAnalyseOpening.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureFileWrite.h"
#include "UI/ImageAnalyse/PictureSurface.h"

#include <QDateTime>
#include <QPointer>

#include <memory>
#include <optional>

ImageAnalyseSaving::ImageAnalyseSaving(PictureSurface& surface, ImageAnalyseDisplay& display,
                                       ImageAnalyseSession& session, ImageAnalysePrompts& prompts,
                                       ImageAnalyseWorkers& workers)
    : m_surface(surface), m_display(display), m_session(session), m_prompts(prompts), m_workers(workers)
{
}

QString ImageAnalyseSaving::proposedSaveAsPath(const QString& folder)
{
    return folder + QStringLiteral("/IRI_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

SaveOutcome ImageAnalyseSaving::saveInPlace(bool force)
{
    m_lastOutcome = writeInPlace(force);
    return m_lastOutcome;
}

SaveOutcome ImageAnalyseSaving::writeInPlace(bool force)
{
    if (!m_session.isPictureOpen())
        return SaveOutcome::NotOpen;
    // The page's boxes may let the picture go while the disk is asked.
    const QPointer<InfraredImage> picture = m_session.picture();
    const QString path = picture->getFilePath();
    if (!m_session.isModified() && !force) {
        // Nothing to write: only whether the file is still there, which the room answers.
        auto facts = std::make_shared<userfiles::FileFacts>();
        const RoomOutcome asked =
            waitInRoom(&m_surface, [facts, path](RoomCall& call) { *facts = userfiles::factsOf(path, call); });
        if (asked == RoomOutcome::Stalled)
            return SaveOutcome::Stalled;
        if (asked != RoomOutcome::Done)
            return SaveOutcome::GivenUp;
        return facts->isFile ? SaveOutcome::Unchanged : SaveOutcome::FileGone;
    }
    m_workers.waitForAll();
    picture->setFusionImage(m_session.infraredView()->getImageWithItems());
    const std::optional<InfraredImage::MadeFile> made = picture->makeSavedFile();
    if (!made)
        return SaveOutcome::WriteFailed;
    const quint64 changes = m_session.changeCount();
    // The picture reads what was written from then on (writeMadePicture); it is saved unless it was
    // changed since the file was made.
    const auto saved = [this, picture, changes] {
        if (picture.isNull() || picture != m_session.picture() || !m_session.isPictureOpen())
            return false;
        if (m_session.changeCount() == changes)
            m_session.setModified(false);
        return true;
    };
    const PictureWrite written = writeMadePicture(&m_surface, *picture, *made, WriteOver::Existing, [this, saved] {
        if (saved())
            showSavedFile();
    });
    if (picture.isNull() || picture != m_session.picture())
        return written == PictureWrite::Written ? SaveOutcome::Saved : SaveOutcome::NotOpen;
    switch (written) {
    case PictureWrite::Written:
        saved();
        return SaveOutcome::Saved;
    case PictureWrite::Gone:
        return SaveOutcome::FileGone;
    case PictureWrite::Stalled:
        return SaveOutcome::Stalled;
    case PictureWrite::Unsettled:
        return SaveOutcome::Unsettled;
    case PictureWrite::GivenUp:
        return SaveOutcome::GivenUp;
    case PictureWrite::Taken:
    case PictureWrite::Failed:
        break;
    }
    return SaveOutcome::WriteFailed;
}

void ImageAnalyseSaving::announceWrittenFile() const
{
    emit ImageListManager::instance()->sigUpdateThumbImg(QStringList{m_session.picture()->getFilePath()});
}

void ImageAnalyseSaving::showWrittenThumbnail() const
{
    InfraredImage* picture = m_session.picture();
    const QString path = picture->getFilePath();
    // The panel shows what it showed at opening: the visible picture stays (no save changes it);
    // otherwise the file's front picture as now written, or the infrared rendering for a file without one.
    QImage thumbnail;
    if (picture->getVisibleImageSize() <= 0 || m_session.isVisibleOnMain()) {
        thumbnail = ImageAnalyseOpening::frontThumbnail(*picture);
    }
    emit m_surface.sglSavedThumbnail(path, thumbnail);
}

void ImageAnalyseSaving::showSavedFile() const
{
    announceWrittenFile();
    showWrittenThumbnail();
    // The picture stays shown: the page's file facts (size, modification time) follow the write.
    // Saves on the user's behalf need not: another picture or none is shown next.
    emit m_surface.sglUpdateImageInfo(m_session.picture()->getFilePath());
}

bool ImageAnalyseSaving::savePicture()
{
    switch (saveInPlace(false)) {
    case SaveOutcome::Saved:
        showSavedFile();
        return true;
    case SaveOutcome::Unchanged:
        return true;
    case SaveOutcome::FileGone:
        m_prompts.warn("IMAGE_CANNOT_FIND_SAVE_FILE");
        return false;
    case SaveOutcome::WriteFailed:
        m_prompts.warn("IMAGE_ANALYSE_SAVE_FAIL");
        return false;
    case SaveOutcome::Stalled:
        tellDidNotAnswer(&m_surface, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        return false;
    case SaveOutcome::Unsettled:
    case SaveOutcome::GivenUp:
    case SaveOutcome::NotOpen:
        break;
    }
    return false;
}

BehalfSave ImageAnalyseSaving::writeOnBehalf(bool force)
{
    for (;;) {
        switch (saveInPlace(force)) {
        case SaveOutcome::Saved:
            return BehalfSave::Saved;
        case SaveOutcome::Unchanged:
            return BehalfSave::Unchanged;
        case SaveOutcome::NotOpen:
            return BehalfSave::NotOpen;
        case SaveOutcome::FileGone:
            m_prompts.warn("IMAGE_CANNOT_FIND_SAVE_FILE");
            return BehalfSave::FileGone;
        case SaveOutcome::WriteFailed:
            m_prompts.warn("IMAGE_ANALYSE_SAVE_FAIL");
            break;
        case SaveOutcome::Stalled:
            tellDidNotAnswer(&m_surface, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
            break;
        case SaveOutcome::GivenUp:
        case SaveOutcome::Unsettled:
            // The user stopped the write, or its rename is still under way: the picture stays, with
            // its changes.
            return BehalfSave::Refused;
        }
        switch (m_prompts.askSaveQuestion()) {
        case CustomCloseBox::Save:
            force = true;
            continue;
        case CustomCloseBox::UnSave:
            return BehalfSave::Discarded;
        default:
            return BehalfSave::Refused;
        }
    }
}

BehalfSave ImageAnalyseSaving::saveOnBehalf()
{
    const BehalfSave result = writeOnBehalf(false);
    if (result == BehalfSave::Saved)
        announceWrittenFile();
    return result;
}

void ImageAnalyseSaving::saveAs()
{
    if (!m_session.isPictureOpen())
        return;
    const QPointer<InfraredImage> picture = m_session.picture();
    // Never the program's folder: the picture's own folder until the user chose another. The copy
    // is made from what was read, so the picture's own file need not be there any more.
    const QString folder = m_saveAsFolder.isEmpty() ? folderOf(picture->getFilePath()) : m_saveAsFolder;
    // The copy is of the picture's own kind, so it takes that kind's suffix.
    const QString suffix = picture->fileSuffix();
    const QString chosen =
        FileDialogs::getSaveFileName(&m_surface, translateKey("PUBLIC_MODULE_APP_SAVEAS"), proposedSaveAsPath(folder),
                                     QStringLiteral("(*.%1)").arg(suffix));
    if (chosen.isEmpty() || picture.isNull() || !m_session.isPictureOpen() || picture != m_session.picture())
        return;
    const QString target = withFileSuffix(chosen, QLatin1Char('.') + suffix);
    m_workers.waitForAll();
    picture->setFusionImage(m_session.infraredView()->getImageWithItems());
    const std::optional<InfraredImage::MadeFile> made = picture->makeSavedFileAs(target);
    if (!made) {
        m_prompts.warn("IMAGE_ANALYSE_SAVE_FAIL");
        return;
    }
    const QString oldPath = picture->getFilePath();
    const quint64 changes = m_session.changeCount();
    // The changes live in the new file only: from now on the picture is that file, so the header,
    // later saves and coming back to the page all mean the file the user chose, and what was
    // written is what the picture reads. The old file stays as it was before the changes. A rename
    // that lands late counts the same, unless the picture became another file meanwhile.
    const auto taken = [this, picture, made = *made, oldPath, changes] {
        m_saveAsFolder = folderOf(made.target);
        if (picture.isNull() || picture != m_session.picture() || !m_session.isPictureOpen() ||
            picture->getFilePath() != oldPath)
            return;
        picture->takeWrittenFileAsOwn(made);
        if (m_session.changeCount() == changes)
            m_session.setModified(false);
        showSavedAs(made.target);
    };
    // The dialog asked about the name typed, not about the one with the suffix added.
    const PictureWrite written =
        writePictureFile(&m_surface, target, made->bytes, target != chosen ? WriteOver::Nothing : WriteOver::Anything,
                         &picture->fileWriterSteps(), [taken](PictureWrite settled) {
                             if (settled == PictureWrite::Written)
                                 taken();
                         });
    if (written != PictureWrite::Written) {
        tellPictureWrite(&m_surface, written, [this](const char* key) { m_prompts.warn(key); });
        return;
    }
    taken();
}

void ImageAnalyseSaving::showSavedAs(const QString& target)
{
    m_display.showFileName(fileNameOf(target));
    showWrittenThumbnail();
    emit m_surface.sglUpdateImageInfo(target);
}

bool ImageAnalyseSaving::saveAndClose()
{
    if (!m_session.isPictureOpen())
        return true;
    const BehalfSave result = writeOnBehalf(true);
    if (result == BehalfSave::Refused)
        return false;
    const QString path = m_session.picture()->getFilePath();
    m_workers.waitForAll();
    m_session.picture()->closeImage();
    ImageAnalyseCharts::resetFlags(m_session, m_surface);
    m_display.clearDisplay();
    emit m_surface.sglCloseImage();
    if (result == BehalfSave::Saved)
        emit ImageListManager::instance()->sigUpdateThumbImg(QStringList{path});
    return true;
}

void ImageAnalyseSaving::closeWithoutSave()
{
    if (m_session.picture() == nullptr)
        return;
    m_workers.waitForAll();
    if (m_session.isPictureOpen())
        m_session.picture()->closeImage();
    ImageAnalyseCharts::resetFlags(m_session, m_surface);
    m_display.clearDisplay();
    emit m_surface.sglCloseImage();
}

bool ImageAnalyseSaving::closeWidget()
{
    if (InfraredImage* picture = m_session.picture()) {
        if (m_session.isPictureOpen()) {
            const QString uid = picture->getImageId();
            if (m_session.isModified()) {
                if (!saveAndClose())
                    return false;
            } else {
                closeWithoutSave();
            }
            m_display.reportClosed(uid);
        } else {
            closeWithoutSave();
        }
    }
    m_display.showEmptyTile();
    return true;
}

bool ImageAnalyseSaving::checkSaveBeforeClose()
{
    if (!m_session.isPictureOpen())
        return true;
    if (!m_session.isModified()) {
        closeWithoutSave();
        return true;
    }
    switch (m_prompts.askSaveQuestion()) {
    case CustomCloseBox::Save:
        return saveAndClose();
    case CustomCloseBox::UnSave:
        closeWithoutSave();
        return true;
    default:
        // Cancel and the box's own close button keep everything as it is.
        return false;
    }
}

bool ImageAnalyseSaving::leavePage()
{
    if (!m_session.isPictureOpen())
        return true;
    if (m_session.isModified())
        return saveAndClose();
    closeWithoutSave();
    return true;
}

bool ImageAnalyseSaving::resolveChangesBeforeReplacing()
{
    if (!m_session.isPictureOpen() || !m_session.isModified())
        return true;
    switch (m_prompts.askSaveQuestion()) {
    case CustomCloseBox::Save: {
        const BehalfSave result = writeOnBehalf(false);
        if (result == BehalfSave::Saved)
            announceWrittenFile();
        return result != BehalfSave::Refused;
    }
    case CustomCloseBox::UnSave:
        return true;
    default:
        return false;
    }
}
