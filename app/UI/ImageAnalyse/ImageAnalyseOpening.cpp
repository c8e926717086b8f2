/*
 * Each way of opening a picture ends in openImage, which works in two halves. Until the read has
 * ended, the code here changes nothing on screen, so it can still return and leave the old picture
 * standing. After that the panels are emptied and the old picture is closed, and the run ends in
 * showOpenedPicture or in showRefusal. The new picture is handed over with holdPicture and fetched
 * again through the session, which also carries the flags swapThumbnail works with: whether a
 * picture is open and which of its two pictures is on the main view.
 */
#include "UI/ImageAnalyse/ImageAnalyseOpening.h"

#include "Common/OpenableFiles.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/TranslateKey.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/PaletteFamilies.h"
#include "UI/Common/RoomWait.h"
#include "UI/Common/ThumbnailBar.h"
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"
#include "UI/ImageAnalyse/ImageAnalyseColouring.h"
#include "UI/ImageAnalyse/ImageAnalyseMouseReadout.h"
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"
#include "UI/ImageAnalyse/ImageAnalysePorts.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSaving.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/PictureSurface.h"

#include <QApplication>
#include <QDebug>

namespace imageanalyseopening {

// The wait cursor while a picture is read and shown; released early before a warning.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one matching restore;
    // m_isSet starts true to record it.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    // A copy would carry its own m_isSet and restore the same push a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // May be called more than once. After a refusal it runs first in showRefusal and again in the
    // destructor when openImage returns; the second call finds m_isSet false and leaves the stack
    // alone, where another restore would remove a cursor set by someone else.
    void release()
    {
        if (m_isSet) {
            QApplication::restoreOverrideCursor();
            m_isSet = false;
        }
    }

private:
    bool m_isSet = true;
};

} // namespace imageanalyseopening

// Keeps references to all nine collaborators and owns none, so each must outlive this object.
ImageAnalyseOpening::ImageAnalyseOpening(PictureSurface& surface, ImageAnalyseDisplay& display,
                                         ImageAnalyseSession& session, ImageAnalysePrompts& prompts,
                                         ImageAnalyseWorkers& workers, ImageAnalyseSaving& saving,
                                         ImageAnalyseColouring& colouring, ImageAnalyseMouseReadout& mouseReadout,
                                         ImageAnalyseObjects& objects)
    : m_surface(surface), m_display(display), m_session(session), m_prompts(prompts), m_workers(workers),
      m_saving(saving), m_colouring(colouring), m_mouseReadout(mouseReadout), m_objects(objects)
{
}

// Static and free of session state, so the result depends on the given picture alone.
QImage ImageAnalyseOpening::frontThumbnail(const InfraredImage& picture)
{
    // From what the room read; a picture without a snapshot shows its rendering rather than have
    // the window read its file.
    const std::shared_ptr<const PictureSnapshot> snapshot = picture.fileSnapshot();
    // Stays null both when there is no snapshot and when its bytes give no preview, so the single
    // isNull test at the end covers the two fallbacks.
    QImage front;
    if (snapshot != nullptr)
        front = loadPicturePreviewFromBytes(snapshot->bytes(), ThumbnailBar::kSmallestPlainSide,
                                            ThumbnailBar::kThumbnailHeight);
    return front.isNull() ? picture.getIrImage() : front;
}

bool ImageAnalyseOpening::canFuse(const InfraredImage& picture, const QImage& visiblePicture)
{
    // A null QImage has width 0, so a picture whose visible part is absent or did not decode fails
    // here before canBeFused is asked.
    return visiblePicture.width() >= 1 && picture.canBeFused();
}

// The answer tells whether the request was dealt with, not whether a picture is now open. False
// comes back when the pending changes were not resolved, or when the file is missing and the
// caller asked to keep the page. A stalled read, one given up and a refused file all answer true.
bool ImageAnalyseOpening::openImage(const QString& path, MissingFile whenMissing)
{
    // Asked before anything is read or cleared, while the picture that owns the changes is still
    // held.
    if (!m_saving.resolveChangesBeforeReplacing())
        return false;
    // The file and its companion are read once, in the room, while the window answers; the readers
    // below parse that snapshot on this thread, from memory, and never the user's disk again. The
    // picture shown stays until the read has ended. The job owns what it fills: one given up is
    // left behind.
    auto read = std::make_shared<PictureSnapshotRead>(readInRoom<PictureSnapshotRead>(
        &m_surface, [path](RoomCall& call) { return readPictureSnapshot(path, call.givesUpFunction()); }));
    const ReadThroughResult result = read->result;
    // Sorts the outcomes by what happens to the old picture. Stalled and GivenUp return with it
    // untouched, and so does a missing file under LeavesThePage. The rest, a successful read
    // included, go on to the part that closes it.
    switch (result) {
    case ReadThroughResult::Stalled:
        qWarning().noquote() << "picture not opened:" << path << "- its disk did not answer";
        tellDidNotAnswer(&m_surface, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
        return true;
    case ReadThroughResult::GivenUp:
        qInfo().noquote() << "picture open given up by the user:" << path;
        return true;
    case ReadThroughResult::CannotOpen:
        if (whenMissing == MissingFile::LeavesThePage) {
            qWarning().noquote() << "picture not opened:" << path << "- no such file";
            m_prompts.warn("IMAGE_CANNOT_FIND_FILE");
            return false;
        }
        // Under ClosesThePicture no warning is given yet: the same message follows from
        // showRefusal once the old picture is closed, and warning here too would tell the user
        // twice.
        break;
    default:
        break; // a file that was not read is refused below, as the readers refuse what they cannot take
    }
    // Set only now because the window still answers during the read; from here on the work blocks
    // this thread.
    imageanalyseopening::WaitCursor waitCursor;

    ImageAnalyseCharts::resetFlags(m_session, m_surface);
    emit m_surface.sglClearImageInfo();
    m_colouring.clearCustomPalette();
    m_display.clearDisplay();
    emit m_surface.sglResetGraphicsTool();
    emit m_surface.sglResetAnalyPage();

    // Must come before closeImage: a worker still running could be using the picture that is about
    // to be closed.
    m_workers.waitForAll();
    m_mouseReadout.cancel();
    // May be null when nothing was held. The pointer is kept past holdPicture so that the old
    // picture can be compared with the new one.
    InfraredImage* previous = m_session.picture();
    if (m_session.isPictureOpen())
        previous->closeImage();
    // The room has just read the file: the picture takes it without the window asking the disk.
    ImageManagement* registry = ImageManagement::instance();
    // After a failed read the registry is asked by path alone. That entry is held just until
    // showRefusal replaces it with null.
    m_display.holdPicture(result == ReadThroughResult::Read && read->snapshot != nullptr
                              ? registry->getImageOfSnapshot(path, read->snapshot)
                              : registry->getImage(path));

    // If the same path is opened again and the registry hands back the same object, previous
    // equals picture. The comparison below then keeps the bytes that were just read from being
    // dropped.
    InfraredImage* picture = m_session.picture();
    // The page has moved on: the picture left behind needs its bytes no longer.
    if (previous != nullptr && previous != picture && !previous->isOpened())
        previous->releaseFileSnapshot();
    if (result == ReadThroughResult::CannotOpen) {
        qWarning().noquote() << "picture refused:" << path << "- no such file";
        showRefusal(waitCursor, "IMAGE_CANNOT_FIND_FILE");
        return true;
    }
    // The result is tested first, so a failed read does not reach setFileSnapshot. The picture
    // must have taken the snapshot before openImage is called on it, or there would be nothing in
    // memory to parse.
    if (result != ReadThroughResult::Read || !picture->setFileSnapshot(path, read->snapshot)) {
        qWarning().noquote() << "picture refused:" << path << "- it cannot be read whole"
                             << (result == ReadThroughResult::TooLarge ? "(larger than any picture)" : "");
        showRefusal(waitCursor, "IMAGE_ANALYSE_OPEN_FAIL");
        return true;
    }
    if (!picture->openImage()) {
        qWarning().noquote() << "picture refused:" << path << "-" << picture->openFailure();
        showRefusal(waitCursor, "IMAGE_ANALYSE_OPEN_FAIL");
        return true;
    }
    qInfo().noquote() << "picture opened:" << path;
    showOpenedPicture(path);
    return true;
}

void ImageAnalyseOpening::showRefusal(imageanalyseopening::WaitCursor& waitCursor, const char* messageKey)
{
    // Dropped before the signal goes out: directly connected slots run inside the emit, and would
    // otherwise still find a picture that did not open.
    m_display.holdPicture(nullptr);
    // The previous picture is closed: the page's panels must not go on describing it.
    emit m_surface.sglCloseImage();
    // The guard lives in openImage and would restore the cursor only on return, after the warning
    // had been shown.
    waitCursor.release();
    m_prompts.warn(messageKey);
}

// Expects a picture that has just opened successfully and is held by the session; it is used here
// without a null test.
void ImageAnalyseOpening::showOpenedPicture(const QString& path)
{
    InfraredImage* picture = m_session.picture();
    GraphicsView* infraredView = m_session.infraredView();
    GraphicsView* visibleView = m_session.visibleView();

    // The isotherm is painted into the rendering the first getIrImage returns.
    const IMAGE_ISO_PARAM iso = picture->getIsoParam();
    const QVariant isoVariant = QVariant::fromValue(iso);
    picture->setIsoParam(iso);

    // base refers into this local copy, so the copy has to live as long as base is used, down to
    // the last signal.
    const IMAGE_PARAMETERS parameters = picture->getImageParameters();
    const IMAGE_BASE_PARAM& base = parameters.base;
    infraredView->setImage(picture->getIrImage());
    infraredView->setMeasureEnabled(true);
    infraredView->setShowMaxMinCursor(true);

    m_display.showFileName(fileNameOf(path));
    emit m_surface.sglUpdateImageInfo(path);

    const IMAGE_MEASURE_TEMP_PARAM temperatures = picture->getMeasureTempParam();
    const IMAGE_MAPPING_PARAM mapping = picture->getMappingParam();
    // Maximum before minimum here and in the next call, while the slider signals further down take
    // the minimum first.
    infraredView->setMeasureRange(base.rangeMaximum, base.rangeMinimum);
    infraredView->setMaxMinTempPos(QPointF(temperatures.maxPosition), QPointF(temperatures.minPosition));

    QImage visiblePicture;
    // A stored size above 0 does not promise a usable image, so the decoded width is tested as
    // well. If decoding fails, visiblePicture stays empty, the visible view is not given it and
    // canFuse answers false.
    if (picture->getVisibleImageSize() > 0) {
        m_session.setVisibleOnMain(false);
        visiblePicture = picture->getVisibleImage();
        if (visiblePicture.width() > 0) {
            visibleView->setImage(visiblePicture);
        }
    } else {
        // Without visible data swapThumbnail returns before it looks at this flag. With visible
        // data the flag starts false, so the first swap brings the visible picture to the main
        // view.
        m_session.setVisibleOnMain(true);
    }
    const bool hasAudio = picture->getAudioLength() > 0;
    m_objects.loadFromPicture();
    const bool canFusion = canFuse(*picture, visiblePicture);
    const bool fused = picture->showsFusedPicture();

    // Range before value, so that the value arrives at a slider already scaled for this picture
    // and not for the previous one.
    emit m_surface.sglUpdateMappingSliderRange(temperatures.minTemperature, temperatures.maxTemperature);
    // A fused picture shows its full span instead of its stored mapping. With temperatures from 20
    // to 60 and a stored mapping of 30 to 40, a fused picture sets the slider to 20 and 60,
    // another one to 30 and 40.
    if (fused)
        emit m_surface.sglUpdateMappingSliderValue(temperatures.minTemperature, temperatures.maxTemperature);
    else
        emit m_surface.sglUpdateMappingSliderValue(mapping.lowerTemperature, mapping.upperTemperature);

    const auto paletteType = static_cast<PaletteType>(picture->getPaletteType());
    const int paletteIndex = picture->getPaletteIndex();
    // The tiles without their previews: the chooser asks for those when it opens (palettePreviews),
    // so the picture is painted first.
    emit m_surface.sglCreatePaletteWidget(paletteType, QList<QImage>(), paletteIndex);
    emit m_surface.sglUpdatePaletteColor(paletteType, paletteIndex);

    const QPair<float, float> isoRange = ImageAnalyseColouring::isothermSliderRange(temperatures);
    emit m_surface.sglSetIsoDoubleSlider(isoVariant, isoRange.first, isoRange.second, paletteType, paletteIndex);
    emit m_surface.sglSetIsoAvgValue(picture->getIsoAvgValue1(), picture->getIsoAvgValue2());

    const QVariant imageParam = QVariant::fromValue(parameters);
    const QVariant tempParam = QVariant::fromValue(temperatures);
    emit m_surface.sglSetAttributeWithIRImage(imageParam, tempParam, frontThumbnail(*picture), visiblePicture, path);

    emit m_surface.sglSetImportantLevel(parameters.mark.importantLevel != 0);
    emit m_surface.sglImageOpenSuccess(hasAudio, fused, canFusion, iso.isoType);

    // Cleared after the panels are filled, so that a change flagged while filling them does not
    // leave a freshly opened picture marked as modified.
    m_session.setModified(false);
    m_session.setPictureShown(true);
    infraredView->setItemScaleFlag(true);
    // Sent last because it sets the position button on its own; a later call that enables the
    // page's buttons together would overwrite it.
    emit m_surface.sglImagePos(base.gpsPresent);
}

// An empty id is turned down silently. An unknown id and a registered picture without a path both
// end in an empty path and get the warning.
bool ImageAnalyseOpening::openImageById(const QString& uid)
{
    if (uid.isEmpty())
        return false;
    const InfraredImage* registered = ImageManagement::instance()->findImage(uid);
    const QString path = registered != nullptr ? registered->getFilePath() : QString();
    if (path.isEmpty()) {
        m_prompts.warn("IMAGE_CANNOT_FIND_FILE");
        return false;
    }
    return openImage(path, MissingFile::LeavesThePage);
}

void ImageAnalyseOpening::openImageByPath(const QString& path)
{
    if (path.isEmpty())
        return;
    openImage(path, MissingFile::LeavesThePage);
}

// Opens the held picture afresh from its file. With the default MissingFile value, a file that has
// gone in the meantime closes the picture instead of leaving it on the page.
void ImageAnalyseOpening::enterPage()
{
    if (InfraredImage* picture = m_session.picture())
        openImage(picture->getFilePath());
}

void ImageAnalyseOpening::loadImage()
{
    const QString path = FileDialogs::getOpenFileName(&m_surface, translateKey("PUBLIC_MODULE_APP_OPEN"), QString(),
                                                      OpenableFiles::instance().openFilter(OpeningPage::Picture));
    if (path.isEmpty())
        return;
    ImageManagement* registry = ImageManagement::instance();
    // Paths are compared as strings, and ids the registry no longer knows are passed over. The
    // test comes before openImage, so a file turned down here leaves the shown picture and its
    // unsaved changes alone.
    for (const QString& uid : m_session.batchUidList()) {
        const InfraredImage* member = registry->findImage(uid);
        if (member != nullptr && member->getFilePath() == path) {
            m_prompts.warn("IMAGE_ANALYSE_IN_LIST");
            return;
        }
    }
    openImage(path, MissingFile::LeavesThePage);
}

// The thumbnail receives the picture that leaves the main view. When the visible one is on main,
// the signal carries true and the visible image, and the infrared page comes forward; otherwise it
// carries false and the infrared image, and the visible page does. The unused image argument is a
// null QImage.
void ImageAnalyseOpening::swapThumbnail()
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    if (picture->getVisibleImageSize() <= 0)
        return;
    const bool fused = picture->showsFusedPicture();
    if (m_session.isVisibleOnMain()) {
        m_session.setVisibleOnMain(false);
        emit m_surface.sglThumbnailClicked(true, picture->getVisibleImage(), QImage(), fused);
        m_display.showStackPage(ImageAnalyseDisplay::InfraredPage);
    } else {
        m_session.setVisibleOnMain(true);
        emit m_surface.sglThumbnailClicked(false, QImage(), picture->getIrImage(), fused);
        m_display.showStackPage(ImageAnalyseDisplay::VisiblePage);
    }
}
