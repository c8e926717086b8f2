#include "UI/ImageAnalyse/ImageAnalyseSaving.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/ImageListManager.h"
#include "UI/Common/ThumbnailBar.h"
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"
#include "UI/ImageAnalyse/ImageAnalyseOpening.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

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
    if (!m_session.isPictureOpen())
        return SaveOutcome::NotOpen;
    InfraredImage* picture = m_session.picture();
    if (!QFileInfo(picture->getFilePath()).isFile())
        return SaveOutcome::FileGone;
    if (!m_session.isModified() && !force)
        return SaveOutcome::Unchanged;
    m_workers.waitForAll();
    picture->setFusionImage(m_session.infraredView()->getImageWithItems());
    if (!picture->saveImage())
        return SaveOutcome::WriteFailed;
    m_session.setModified(false);
    return SaveOutcome::Saved;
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

bool ImageAnalyseSaving::savePicture()
{
    switch (saveInPlace(false)) {
    case SaveOutcome::Saved:
        announceWrittenFile();
        showWrittenThumbnail();
        // The picture stays shown: the page's file facts (size, modification time) follow the write.
        // Saves on the user's behalf need not: another picture or none is shown next.
        emit m_surface.sglUpdateImageInfo(m_session.picture()->getFilePath());
        return true;
    case SaveOutcome::Unchanged:
        return true;
    case SaveOutcome::FileGone:
        m_prompts.warn("IMAGE_CANNOT_FIND_SAVE_FILE");
        return false;
    case SaveOutcome::WriteFailed:
        m_prompts.warn("IMAGE_ANALYSE_SAVE_FAIL");
        return false;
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
    InfraredImage* picture = m_session.picture();
    const QFileInfo own(picture->getFilePath());
    if (!own.isFile()) {
        m_prompts.warn("IMAGE_CANNOT_FIND_SAVE_FILE");
        return;
    }
    // Never the program's folder: the picture's own folder until the user chose another.
    const QString folder = m_saveAsFolder.isEmpty() ? own.absolutePath() : m_saveAsFolder;
    // The copy is of the picture's own kind, so it takes that kind's suffix.
    const QString suffix = picture->fileSuffix();
    const QString chosen =
        FileDialogs::getSaveFileName(&m_surface, translateKey("PUBLIC_MODULE_APP_SAVEAS"), proposedSaveAsPath(folder),
                                     QStringLiteral("(*.%1)").arg(suffix));
    if (chosen.isEmpty())
        return;
    const QString target = withFileSuffix(chosen, QLatin1Char('.') + suffix);
    // The dialog asked about the name typed, not about the one with the suffix added.
    if (target != chosen && QFileInfo::exists(target)) {
        m_prompts.warn("IMAGE_FUSION_WARDNING_TIP");
        return;
    }
    m_workers.waitForAll();
    picture->setFusionImage(m_session.infraredView()->getImageWithItems());
    if (!picture->saveImageAs(target)) {
        m_prompts.warn("IMAGE_ANALYSE_SAVE_FAIL");
        return;
    }
    m_saveAsFolder = QFileInfo(target).absolutePath();
    m_session.setModified(false);
    // The changes live in the new file only: from now on the picture is that file, so the header,
    // later saves and coming back to the page all mean the file the user chose. The old file
    // stays as it was before the changes.
    picture->setFilePath(target);
    m_display.showFileName(QFileInfo(target).fileName());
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
