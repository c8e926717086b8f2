/*
 * Joins the pictures lying on a grid of tiles into one panorama, shows it and saves it. A press of
 * the button checks the tiles' paths, packs them into a job and hands that to a worker, which
 * posts its progress to the page instead of touching widgets itself. The outcome comes back
 * through m_outcome and a signal, and is taken over when the run was not cancelled and the tiles
 * still hold the paths it was given. Picture, data, reference path and snapshot are filled
 * together and emptied together, and saving works from them without going back to the tiles. A
 * separate list, m_imagePaths, serves to keep one picture from lying on two tiles.
 */
#include "UI/ImageAlgorithm/ImageSplicePage.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/RoomWait.h"
#include "UI/ImageAlgorithm/MyDragFrame.h"
#include "UI/ImageAlgorithm/imageAlogorithmPaintWidget.h"
#include "ui_ImageSplicePage.h"

#include "Seamora.h"

#include <QFileInfo>
#include <QMetaType>
#include <QStandardPaths>

#include <utility>

namespace imagesplicepage {

const char* const kReadProgressKey = "IMAGE_ALGORITHM_LOAD_PROGRESS";
const char* const kStitchProgressKey = "IMAGE_ALGORITHM_SPLICE_PROGRESS";

// Camera pictures carry "PIR" in their names; results of this tool begin with "S".
bool isStitchableName(const QString& path)
{
    // The folder does not count, and both tests respect case. "PIR_1.jpg" passes; "SPIR_1.jpg"
    // contains "PIR" too but is refused for its first letter, so a saved panorama is not stitched
    // again.
    const QString name = QFileInfo(path).fileName();
    return name.contains(QLatin1String("PIR")) && !name.startsWith(QLatin1Char('S'));
}

// One key goes to the box as it is (the box translates it); several are translated and joined.
QString messageText(const QStringList& keys)
{
    // An empty list takes the other branch and gives an empty text.
    if (keys.size() == 1)
        return keys.first();
    QStringList lines;
    for (const QString& key : keys)
        lines << translateKey(key);
    return lines.join(QLatin1Char('\n'));
}

} // namespace imagesplicepage

// m_calls starts with the real library's functions; whatever setSpliceCalls puts there later is
// copied into the next job.
ImageSplicePage::ImageSplicePage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ImageSplicePage>()), m_calls(splicework::libraryCalls())
{
    ui->setupUi(this);
    m_workers = new ImageAnalyseWorkers(this);
    // The centring margins grow with the page and would count in its minimum size, so the page
    // could never shrink again.
    setMinimumSize(1, 1);
    // Ids start at 1 and follow the order of tiles(); onSetCheckState and onReplaceImage find
    // their tile by this id.
    const QList<MyDragFrame*> frames = tiles();
    for (int i = 0; i < frames.size(); ++i)
        frames.at(i)->setId(i + 1);
    ui->btnImageSplice->show();
    ui->btnReturn->hide();
    ui->imageSpliceStackWidget->setCurrentIndex(0);
    // Contour lists are signal arguments; a queued connection can carry them only when the type is
    // registered.
    qRegisterMetaType<QList<QVector<QPoint>>>("QList<QVector<QPoint>>");

    for (MyDragFrame* tile : frames) {
        connect(tile, &MyDragFrame::sigCheckedState, this, &ImageSplicePage::onSetCheckState);
        // Direct: the answer is read back through the reference.
        connect(tile, &MyDragFrame::sigJudgeDropEnable, this, &ImageSplicePage::onJudgeDropEnable,
                Qt::DirectConnection);
        connect(tile, &MyDragFrame::sigDeleteImage, this, &ImageSplicePage::onDeleteImage);
        connect(tile, &MyDragFrame::sigSendReplaceImage, this, &ImageSplicePage::onReplaceImage);
    }
    connect(ui->btnImageSplice, &QPushButton::clicked, this, &ImageSplicePage::onImageSplice);
    connect(ui->btnReturn, &QPushButton::clicked, this, &ImageSplicePage::onReturnImageSplice);
    connect(ui->checkBCut, &QCheckBox::clicked, this, &ImageSplicePage::onCutImage);
    connect(this, &ImageSplicePage::sigImageSpliceFinished, this, &ImageSplicePage::onImageSpliceFinished);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageSplicePage::onLanguageChanged);
    // Sets the first texts; later calls come from the translator's signal.
    onLanguageChanged();
}

ImageSplicePage::~ImageSplicePage()
{
    // Its result and progress go with the runner.
    if (m_cancelled)
        m_cancelled->store(true);
    // The flag is set before this wait because the job shares it: a worker that looks at it can
    // stop early, while the wait alone would last for the whole run.
    m_workers->waitForAll();
    // The pointer turns null when the box is destroyed elsewhere, so the box is not deleted twice.
    if (m_loadBox) {
        m_loadBox->onCloseTimeOut();
        delete m_loadBox.data();
    }
}

// The tile ids, the order of tilePaths and with it the order of the pictures in a job all follow
// from this order.
QList<MyDragFrame*> ImageSplicePage::tiles() const
{
    // Creation order: imageFrame1 to imageFrame9, row by row.
    return ui->imageFrameManage->findChildren<MyDragFrame*>();
}

imageAlogorithmPaintWidget* ImageSplicePage::canvas() const
{
    return ui->imagePaintWidget;
}

CustomLoadBox* ImageSplicePage::loadBox() const
{
    return m_loadBox.data();
}

bool ImageSplicePage::isSplicing() const
{
    return m_workers->isRunning();
}

void ImageSplicePage::onLanguageChanged()
{
    const QString title = translateKey("IMAGE_ALGORITHM_IMAGE_SPLIT");
    ui->lbImageSpliceTitle->setText(title);
    ui->lbImageSpliceTitle->setToolTip(title);
    ui->lbSpliceTips->setText(translateKey("IMAGE_ALGORITHM_IMAGE_SPLIT_TIPS"));
    // The hint wraps onto a second line; the check box and the button keep their whole texts up to
    // these widths (beyond them they are elided).
    constexpr int kCheckBoxRoom = 170;
    constexpr int kButtonRoom = 180;
    fitText(ui->checkBCut, translateKey("PUBLIC_MODULE_AUTO_CUT"), 100, kCheckBoxRoom);
    fitText(ui->btnImageSplice, translateKey("IMAGE_ALGORITHM_GENERATE_PANORAMA"), 120, kButtonRoom);
    setElidedText(ui->btnReturn, translateKey("PUBLIC_MODULE_APP_LAST_PROCESS"), ui->btnReturn->maximumWidth());
    // The shown texts may be elided, so the accessible names carry the whole ones.
    ui->checkBCut->setAccessibleName(translateKey("PUBLIC_MODULE_AUTO_CUT"));
    ui->btnImageSplice->setAccessibleName(translateKey("IMAGE_ALGORITHM_GENERATE_PANORAMA"));
    ui->btnReturn->setAccessibleName(translateKey("PUBLIC_MODULE_APP_LAST_PROCESS"));
}

void ImageSplicePage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateWidgetMargins();
}

// The grid's width is derived from the height. With a height of 800 and a title and button of 40
// each, 620 is left, a row gets 206 and the grid 824; in a page 1200 wide each side margin is then
// 188.
void ImageSplicePage::updateWidgetMargins()
{
    // Three rows of 4:3 tiles in the height left over.
    const int gridWidth = ((height() - ui->lbImageSpliceTitle->height() - ui->btnImageSplice->height() - 100) / 3) * 4;
    // When the page is too narrow for that grid, the margins stay as they were last set.
    if (gridWidth > width())
        return;
    const int margin = (width() - gridWidth) / 2;
    ui->imageSpliceWidget->layout()->setContentsMargins(margin, 40, margin, 0);
    ui->splicePanoramaWidget->layout()->setContentsMargins(margin, 40, margin, 0);
    // The bar keeps its own top and bottom margins; just the sides are aligned with the grid.
    QMargins bottom = ui->imageSpliceBottom->layout()->contentsMargins();
    bottom.setLeft(margin);
    bottom.setRight(margin);
    ui->imageSpliceBottom->layout()->setContentsMargins(bottom);
}

// Asks the tiles themselves, so the order is that of the grid, whereas m_imagePaths has the order
// in which the paths were admitted.
QStringList ImageSplicePage::tilePaths() const
{
    QStringList paths;
    for (MyDragFrame* tile : tiles()) {
        if (tile->hasImage() && !tile->getPath().isEmpty())
            paths << tile->getPath();
    }
    return paths;
}

// The tiles act as one exclusive group: the one with this id is checked and the others are
// unchecked, whatever state was sent.
void ImageSplicePage::onSetCheckState(int id, bool)
{
    for (MyDragFrame* tile : tiles())
        tile->setChecked(tile->getId() == id);
}

// The path is recorded as soon as it is admitted, so a second question about it is answered with
// false until onDeleteImage, or onReplaceImage with 0, takes it out again.
void ImageSplicePage::onJudgeDropEnable(const QString& path, bool& dragEnable)
{
    // A picture can lie on one tile only.
    dragEnable = !m_imagePaths.contains(path);
    if (dragEnable)
        m_imagePaths.append(path);
}

void ImageSplicePage::onDeleteImage(const QString& path)
{
    m_imagePaths.removeOne(path);
}

// With 0 the path is given free; with 1 the picture is put on the tile with this id, and
// m_imagePaths is left alone. Other values do nothing.
void ImageSplicePage::onReplaceImage(int id, int replaceOrDel, const QString& path, const QPixmap& originalImage,
                                     const QPixmap& image, const QList<QVector<QPoint>>& contours)
{
    if (replaceOrDel == 0) {
        m_imagePaths.removeOne(path);
    } else if (replaceOrDel == 1) {
        for (MyDragFrame* tile : tiles()) {
            if (tile->getId() == id)
                tile->setImage(path, originalImage, image, contours);
        }
    }
}

// A held result was made with the other setting, so it is dropped. A run already started keeps the
// setting that was copied into its job.
void ImageSplicePage::onCutImage(bool checked)
{
    m_autoCut = checked;
    clearSpliceResult();
}

// The palette type and index are left as they are: savePicture returns before it reads them when
// there is no picture.
void ImageSplicePage::clearSpliceResult()
{
    m_referencePath.clear();
    m_referenceSnapshot.reset();
    m_resultPixmap = QPixmap();
    m_resultData = AlgorithmResultData();
}

void ImageSplicePage::onImageSplice()
{
    if (isSplicing())
        return;
    // The old result goes before the checks, so after a refused press there is nothing left to
    // save. Names are checked before the count: a single picture with an unsuitable name gets the
    // warning about the name.
    clearSpliceResult();
    const QStringList paths = tilePaths();
    for (const QString& path : paths) {
        if (!imagesplicepage::isStitchableName(path)) {
            showWarning(QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_ERROR5"));
            return;
        }
    }
    if (paths.size() < 2) {
        showWarning(QStringLiteral("IMAGE_ALGORITHM_TIPS_TREND_GENERATE_ERROR2"));
        return;
    }
    // Kept to find out at the end whether the tiles changed during the run.
    m_runPaths = paths;
    // Each run has a flag of its own. The cancel connection below holds this very flag, so a late
    // cancel from an earlier box cannot stop a newer run.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);

    m_loadBox = new CustomLoadBox(this);
    m_loadBox->setCancelable(true);
    connect(m_loadBox.data(), &CustomLoadBox::sglCancelRequested, this, [flag = m_cancelled] { flag->store(true); });
    m_loadBox->setProgress(QString::fromLatin1(imagesplicepage::kReadProgressKey), 0, paths.size());
    m_loadBox->startLoading();

    // The job holds copies and the shared flag, so the worker does not read page members that the
    // user may change meanwhile.
    splicework::SpliceJob job;
    job.paths = paths;
    job.autoCut = m_autoCut;
    job.calls = m_calls;
    job.cancelled = m_cancelled;
    // Posted to the page: the destructor waits for the worker, and calls still queued for the
    // page go with the runner.
    ImageAnalyseWorkers* workers = m_workers;
    job.progress = [this, workers](int done, int total) {
        workers->post([this, done, total] { onProgress(done, total); });
    };

    m_workers->run(
        [job = std::move(job)] {
            // No standard exception may leave the worker; the outcome below takes the same way as
            // a failure reported by the library.
            try {
                return splicework::runSplice(job);
            } catch (const std::exception&) {
                // Out of memory while reading or copying: the run fails like the library would.
                splicework::SpliceOutcome failed;
                failed.spliceCode = SEAMORA_ERROR_INTERNAL;
                return failed;
            }
        },
        [this](const splicework::SpliceOutcome& outcome) {
            // Stored before the signal is emitted, because the signal has no argument and its slot
            // reads the member.
            m_outcome = outcome;
            emit sigImageSpliceFinished();
        });
}

// done counts finished pictures while the box names the one being read: of 4 pictures, done 0
// shows 1, done 3 shows 4, and done 4 changes to the stitching text.
void ImageSplicePage::onProgress(int done, int total)
{
    if (!m_loadBox)
        return;
    if (done < total)
        m_loadBox->setProgress(QString::fromLatin1(imagesplicepage::kReadProgressKey), done + 1, total);
    else
        m_loadBox->setProgress(QString::fromLatin1(imagesplicepage::kStitchProgressKey), done, total);
}

void ImageSplicePage::onImageSpliceFinished()
{
    // The box is closed before anything is decided, so a cancelled or failed run does not leave it
    // standing, and no warning opens beneath it.
    if (m_loadBox) {
        m_loadBox->onCloseTimeOut();
        m_loadBox->deleteLater();
        m_loadBox = nullptr;
    }
    // Emptying the member keeps the page from holding the outcome's picture and data a second
    // time.
    const splicework::SpliceOutcome outcome = std::exchange(m_outcome, splicework::SpliceOutcome());
    // The lists are compared in order, so two pictures that changed places count as a change too.
    const bool tilesChanged = tilePaths() != m_runPaths;
    m_runPaths.clear();
    // A cancelled run, or one whose pictures are no longer those on the tiles, shows nothing.
    if (outcome.cancelled || tilesChanged)
        return;
    // Keys set by the run itself are more exact than the library's code and are therefore looked
    // at first.
    if (!outcome.errorKeys.isEmpty()) {
        showWarning(imagesplicepage::messageText(outcome.errorKeys));
        return;
    }
    // A code of success without a picture is handled as a failure as well.
    if (outcome.spliceCode != SEAMORA_OK || outcome.picture.isNull()) {
        showWarning(imagesplicepage::messageText(splicework::failureKeys(outcome.spliceCode)));
        return;
    }
    m_referencePath = outcome.referencePath;
    m_referenceSnapshot = outcome.referenceSnapshot;
    m_paletteType = outcome.paletteType;
    m_paletteIndex = outcome.paletteIndex;
    m_resultData = outcome.data;
    // The worker delivers a QImage and the pixmap is made here, as pixmaps belong to the GUI
    // thread.
    m_resultPixmap = QPixmap::fromImage(outcome.picture);
    showResult();
}

void ImageSplicePage::showResult()
{
    ui->imagePaintWidget->setImageInfo(imageAlogorithmPaintWidget::ShowMode, m_resultPixmap, {}, QString());
    ui->btnImageSplice->hide();
    ui->btnReturn->show();
    ui->checkBCut->hide();
    ui->imageSpliceStackWidget->setCurrentIndex(1);
}

// The result stays held, so it can still be saved from the tile view.
void ImageSplicePage::onReturnImageSplice()
{
    ui->btnImageSplice->show();
    ui->btnReturn->hide();
    ui->checkBCut->show();
    ui->imageSpliceStackWidget->setCurrentIndex(0);
}

void ImageSplicePage::savePicture()
{
    if (m_resultPixmap.isNull()) {
        showWarning(QStringLiteral("IMAGE_ALGORITHM_TIPS_SPLIT_SAVE_ERROR"));
        return;
    }
    const QString folder =
        FileDialogs::getExistingDirectory(this, translateKey("PUBLIC_MODULE_APP_SAVEAS"),
                                          QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (folder.isEmpty())
        return;
    // The bar goes into the saved picture; the held pixmap stays without it, so saving twice does
    // not add it twice.
    const QImage picture = withPaletteBar(m_resultPixmap.toImage(), m_paletteType, m_paletteIndex);
    // Made here from what the stitching read, written whole under a free name in the room: the
    // chosen folder may lie on a share that stopped answering.
    const QByteArray bytes = picture.isNull()
                                 ? QByteArray()
                                 : algorithmResultBytes(m_referencePath, m_referenceSnapshot, m_resultData, picture);
    // Empty bytes mean that the file could not be composed; then no write is tried and the common
    // failure warning below appears.
    const ResultSave save = bytes.isEmpty()
                                ? ResultSave::Failed
                                : saveResultInRoom(this, resultPathCandidates(folder, QStringLiteral("SPIR_")), bytes);
    if (save == ResultSave::GivenUp || save == ResultSave::Unsettled)
        return;
    if (save == ResultSave::Stalled) {
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        return;
    }
    if (save != ResultSave::Saved) {
        showWarning(QStringLiteral("IMAGE_ANALYSE_SAVE_FAIL"));
        return;
    }
    // Made when first shown.
    if (m_messageBox == nullptr)
        m_messageBox = new CustomMessageBox(this);
    m_messageBox->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    m_messageBox->showMessage();
}

// exec returns when the user has closed the box, so callers go on only after that. The box is a
// child of the page and is used again for the next warning.
void ImageSplicePage::showWarning(const QString& text)
{
    // Made when first shown.
    if (m_warningBox == nullptr)
        m_warningBox = new CustomWarningBox(this);
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(text);
    m_warningBox->exec();
}
