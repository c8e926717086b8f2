/*
 * Two modal hand-offs of the session's open picture share this code. For the 3D view the
 * temperatures are copied out first, then the dialog, its surface, its palette and its data
 * follow, and the modal run comes last. For fusion the picture is checked, a kept dialog is filled
 * again and then run. Both dialogs are held through QPointer, so one destroyed elsewhere reads as
 * null and the next call starts from nothing. Their signals come back through lambdas that have
 * the surface as context but use this object.
 */
#include "UI/ImageAnalyse/ImageAnalyseViewDialogs.h"

#include "Common/GlobalAttribute.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/ImageAnalyse/ImageAnalyseColouring.h"
#include "UI/ImageAnalyse/ImageAnalysePrompts.h"
#include "UI/ImageAnalyse/ImageAnalyseSession.h"
#include "UI/ImageAnalyse/ImageFusion.h"
#include "UI/ImageAnalyse/PictureSurface.h"
#include "UI/ImageAnalyse/ThreeDimenDialog.h"

#include <QApplication>

#include <memory>
#include <vector>

namespace imageanalyseviewdialogs {

// The busy cursor while a large surface is built.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each instance pushes one entry and its destructor
    // pops one, on early return too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would pop the stack twice for one push and take away a cursor set by someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace imageanalyseviewdialogs

ImageAnalyseViewDialogs::ImageAnalyseViewDialogs(PictureSurface& surface, ImageAnalyseSession& session,
                                                 ImageAnalysePrompts& prompts, ImageAnalyseColouring& colouring)
    : m_surface(surface), m_session(session), m_prompts(prompts), m_colouring(colouring)
{
}

// Both dialogs are deleted at once rather than later: their connections call into this object,
// while the surface that is their context may live on. Deleting a null pointer does nothing, which
// covers a fusion dialog already destroyed with its parent window.
ImageAnalyseViewDialogs::~ImageAnalyseViewDialogs()
{
    delete m_threeDimen.data();
    delete m_fusion.data();
}

ImageFusion* ImageAnalyseViewDialogs::fusionDialog() const
{
    return m_fusion.data();
}

ThreeDimenDialog* ImageAnalyseViewDialogs::threeDimenDialog() const
{
    return m_threeDimen.data();
}

QPoint ImageAnalyseViewDialogs::centredPosition(const QSize& dialogSize) const
{
    if (QWidget* mainWindow = GlobalAttribute::instance()->getMainWindow())
        return QPoint((mainWindow->width() - dialogSize.width()) / 2, (mainWindow->height() - dialogSize.height()) / 2);
    // Without a main window the frame's own position counts: a frame at (100, 50) of 1000 x 700
    // and a dialog of 400 x 300 give (400, 250).
    const QRect frame = m_surface.window()->frameGeometry();
    return frame.topLeft() +
           QPoint((frame.width() - dialogSize.width()) / 2, (frame.height() - dialogSize.height()) / 2);
}

void ImageAnalyseViewDialogs::openThreeDimen()
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    discardThreeDimen();
    // The temperatures first: a graph is an OpenGL window, and the software driver keeps the
    // buffers of one that is destroyed without ever being shown.
    const int width = picture->getWidth();
    const int height = picture->getHeight();
    // The clamp keeps a negative size from turning into a huge size_t. 640 x 480 gives 307200
    // values; a zero side gives an empty matrix, which ends in the warning below.
    std::vector<float> matrix(size_t(std::max(0, width)) * size_t(std::max(0, height)));
    if (matrix.empty() || !picture->getTemperatureMatrix(matrix.data())) {
        m_prompts.warn("THREE_DIMEN_FAIL_TIP");
        return;
    }
    // It has no parent, so nothing but discardThreeDimen or the destructor frees it.
    auto* dialog = new ThreeDimenDialog(nullptr);
    m_threeDimen = dialog;
    QObject::connect(dialog, &ThreeDimenDialog::sglDoHide3D, &m_surface, [this] { hideThreeDimen(); });
    QObject::connect(dialog, &ThreeDimenDialog::sglFileSavePath, &m_surface,
                     [this](const QString& folder) { setThreeDimenFolder(folder); });
    if (!dialog->createSurface()) {
        // The dialog goes before the warning, so no unfinished one is held while the warning runs
        // its own event loop.
        discardThreeDimen();
        m_prompts.warn("THREE_DIMEN_FAIL_TIP");
        return;
    }
    const IMAGE_MEASURE_TEMP_PARAM temperatures = picture->getMeasureTempParam();

    LoadPaletteData* palettes = LoadPaletteData::instance();
    std::unique_ptr<uchar[]> customPalette;
    if (m_colouring.isCustomPalette()) {
        const QList<PaletteInfo> stored = palettes->getCustomPalettes();
        const int index = m_colouring.customPaletteIndex();
        // An index outside the stored list leaves customPalette null, and the picture's own
        // palette type and index are used instead.
        if (index >= 0 && index < stored.size())
            customPalette.reset(palettes->createCustomPalette(stored.at(index)));
    }
    dialog->setPalette(customPalette ? customPalette.get()
                                     : palettes->findPalette(static_cast<PaletteType>(picture->getPaletteType()),
                                                             picture->getPaletteIndex()));
    dialog->setTemperatureData(matrix.data(), width, height, temperatures.maxTemperature, temperatures.minTemperature);
    dialog->setSaveDirectory(m_threeDimenFolder.isEmpty() ? folderOf(picture->getFilePath()) : m_threeDimenFolder);
    {
        // The inner block ends before the modal run, so the busy cursor is gone by the time the
        // user works in the dialog.
        const imageanalyseviewdialogs::WaitCursor busy;
        dialog->showSurface();
    }
    showThreeDimenDialog(true);
}

void ImageAnalyseViewDialogs::showThreeDimenDialog(bool show)
{
    if (m_threeDimen == nullptr)
        return;
    if (!show) {
        discardThreeDimen();
        return;
    }
    m_threeDimen->move(centredPosition(m_threeDimen->size()));
    // exec runs events, so the dialog's hide signal can discard it during the run; the pointer is
    // then null and the discard after it does nothing.
    m_threeDimen->exec();
    // However the run ended (close button, Escape), the next view is built anew.
    discardThreeDimen();
}

void ImageAnalyseViewDialogs::hideThreeDimen()
{
    discardThreeDimen();
}

void ImageAnalyseViewDialogs::discardThreeDimen()
{
    if (m_threeDimen == nullptr)
        return;
    ThreeDimenDialog* dialog = m_threeDimen.data();
    // The order matters. Clearing the pointer first makes a nested call return at once,
    // disconnecting before the close keeps the dialog's signals from coming back here, and
    // deleteLater lets a dialog that is still emitting or returning from exec finish first.
    m_threeDimen.clear();
    dialog->disconnect(&m_surface);
    dialog->close();
    dialog->deleteLater();
}

void ImageAnalyseViewDialogs::openFusion()
{
    if (!m_session.isPictureOpen())
        return;
    InfraredImage* picture = m_session.picture();
    const QImage visible = picture->getVisibleImage();
    if (visible.width() <= 0 || picture->getVisibleImageSize() == 0 || picture->showsFusedPicture()) {
        m_prompts.warn("IMAGE_FUSION_IMAGE_TIP");
        return;
    }
    // The connection is made together with the dialog; connecting on each run would call
    // hideFusion once more per run.
    if (m_fusion == nullptr) {
        QWidget* mainWindow = GlobalAttribute::instance()->getMainWindow();
        m_fusion = new ImageFusion(mainWindow != nullptr ? mainWindow : m_surface.window());
        QObject::connect(m_fusion, &ImageFusion::sglDoHideImageFusion, &m_surface, [this] { hideFusion(); });
    }
    // The kept dialog still has the previous run's picture, so all three inputs are handed over
    // before each run.
    m_fusion->setSourceImage(picture);
    m_fusion->setVisibleImage(visible);
    m_fusion->setInfraredImage(picture->getIrImage(), picture->getWidth(), picture->getHeight());
    showFusionDialog(true);
}

void ImageAnalyseViewDialogs::showFusionDialog(bool show)
{
    if (m_fusion == nullptr)
        return;
    if (!show) {
        m_fusion->hide();
        return;
    }
    m_fusion->move(centredPosition(m_fusion->size()));
    m_fusion->exec();
}

void ImageAnalyseViewDialogs::hideFusion()
{
    showFusionDialog(false);
}
