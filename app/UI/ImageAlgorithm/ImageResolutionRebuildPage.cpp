/*
 * Enlarges the picture on its tile and shows the result on a second page of its own.
 * onImageRebuild reads the picture into a Source and hands it to a worker, where runRebuild
 * enlarges the grey image and the values; the outcome comes back through m_outcome and
 * sigRebuildFinished to onRebuildFinished. m_lastRebuildPath and m_resultPixmap together say which
 * picture the kept result belongs to: another press for the same path only shows it again, and a
 * changed tile clears both. savePicture writes from the kept result and the snapshot read for it,
 * without reading the source again.
 */
#include "UI/ImageAlgorithm/ImageResolutionRebuildPage.h"

#include "Common/AppPaths.h"
#include "Common/Modules/AlgorithmModules.h"
#include "Common/Modules/PluginModule.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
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
#include "ui_ImageResolutionRebuildPage.h"

#include "Scalvo.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>

#include <utility>

namespace {

// The copy beside the program wins. The other path is returned without a check, so a missing model
// only shows when the enlargement runs.
QString rebuildModelPath()
{
    const QString name = QStringLiteral("/model080.pb");
    const QString beside = QCoreApplication::applicationDirPath() + name;
    return QFile::exists(beside) ? beside : getAppDataPath() + name;
}

} // namespace

ImageResolutionRebuildPage::ImageResolutionRebuildPage(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ImageResolutionRebuildPage>())
{
    ui->setupUi(this);
    m_canvas = new imageAlogorithmPaintWidget(ui->imageRebuildScrollWidget);
    m_canvas->setObjectName(QStringLiteral("imageZoomWidget"));
    ui->imageRebuildScrollLayout->addWidget(m_canvas, 0, 0, Qt::AlignCenter);

    // onTileChecked finds the tile by this id.
    tile()->setId(1);
    ui->btnRebuild->show();
    ui->btnReturn->hide();
    // Index 0 is the page with the tile, 1 the one with the result.
    ui->rebuildStackedWidget->setCurrentIndex(0);
    m_workers = new ImageAnalyseWorkers(this);
    m_modelPath = rebuildModelPath();
    onLanguageChanged();

    connect(&Translator::instance(), &Translator::sglLanguageChanged, this,
            &ImageResolutionRebuildPage::onLanguageChanged);
    connect(tile(), &MyDragFrame::sigCheckedState, this, &ImageResolutionRebuildPage::onTileChecked);
    connect(tile(), &MyDragFrame::sigDeleteImage, this, &ImageResolutionRebuildPage::onDeleteImage);
    connect(tile(), &MyDragFrame::sigSendReplaceImage, this, &ImageResolutionRebuildPage::onReplaceImage);
    connect(ui->btnRebuild, &QPushButton::clicked, this, &ImageResolutionRebuildPage::onImageRebuild);
    connect(ui->btnReturn, &QPushButton::clicked, this, &ImageResolutionRebuildPage::onReturnRebuild);
    connect(this, &ImageResolutionRebuildPage::sigRebuildFinished, this,
            &ImageResolutionRebuildPage::onRebuildFinished);
}

// Waits for a running enlargement to its end, since the handler of its result uses this page. A
// cancel does not shorten the wait: runRebuild does not look at the flag.
ImageResolutionRebuildPage::~ImageResolutionRebuildPage()
{
    // Its result goes with the runner.
    m_workers->waitForAll();
    if (m_loadBox) {
        m_loadBox->onCloseTimeOut();
        m_loadBox->deleteLater();
    }
}

MyDragFrame* ImageResolutionRebuildPage::tile() const
{
    return ui->originalImageFrame;
}

bool ImageResolutionRebuildPage::isRebuilding() const
{
    return m_workers->isRunning();
}

void ImageResolutionRebuildPage::onLanguageChanged()
{
    const QString title = translateKey("IMAGE_ALGORITHM_SUPER_REBUILD");
    ui->lbImageRebuildTitle->setText(title);
    ui->lbImageRebuildTitle->setToolTip(title);
    // The button below the picture has room to grow to its whole text.
    fitText(ui->btnRebuild, translateKey("IMAGE_ALGORITHM_REBUILD_IMAGE"), 120, 240);
    setElidedText(ui->btnReturn, translateKey("PUBLIC_MODULE_APP_LAST_PROCESS"), ui->btnReturn->maximumWidth());
    ui->btnRebuild->setAccessibleName(translateKey("IMAGE_ALGORITHM_REBUILD_IMAGE"));
    // The whole text, as the one on the button may be elided.
    ui->btnReturn->setAccessibleName(translateKey("PUBLIC_MODULE_APP_LAST_PROCESS"));
}

void ImageResolutionRebuildPage::onTileChecked(int id)
{
    // Checks the tile with this id and unchecks any other on the page.
    for (MyDragFrame* frame : ui->originalPage->findChildren<MyDragFrame*>())
        frame->setChecked(frame->getId() == id);
}

void ImageResolutionRebuildPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateWidgetMargins();
}

void ImageResolutionRebuildPage::updateWidgetMargins()
{
    // Gives the tile a 4:3 shape from the free height. With a height of 700, a title of 30 and a
    // button of 40, 530 is left; 530 / 3 is 176 in whole numbers, times 4 gives 704. In a width of
    // 1000 the margins are then 148 each.
    const int gridWidth = ((height() - ui->lbImageRebuildTitle->height() - ui->btnRebuild->height() - 100) / 3) * 4;
    // Too narrow for that shape: the margins stay as they were.
    if (gridWidth > width())
        return;
    const int margin = (width() - gridWidth) / 2;
    ui->originalPage->layout()->setContentsMargins(margin, 40, margin, 0);
    ui->resultPage->layout()->setContentsMargins(margin, 40, margin, 0);
}

// The shown picture and the data for saving go together. The null pixmap is what stops
// onImageRebuild from reusing a result and savePicture from writing one.
void ImageResolutionRebuildPage::clearRebuildData()
{
    m_resultPixmap = QPixmap();
    m_rebuildData = AlgorithmResultData();
}

void ImageResolutionRebuildPage::onDeleteImage(const QString&)
{
    m_lastRebuildPath.clear();
    clearRebuildData();
}

void ImageResolutionRebuildPage::onReplaceImage(int, int replaceOrDel, const QString&, const QPixmap&, const QPixmap&,
                                                const QList<QVector<QPoint>>&)
{
    if (replaceOrDel != 0)
        return;
    // Clearing the path also disowns a run under way: onRebuildFinished compares it with the
    // tile's new path and drops the outcome.
    m_lastRebuildPath.clear();
    clearRebuildData();
}

// Fills source and returns Loaded, or tells why not: Refused for a picture of a kind that is not
// enlarged, CannotOpen, MissingData, or GivenUp when the read was abandoned. The caller picks its
// warning by this value.
int ImageResolutionRebuildPage::loadImage(const QString& path, Source* source)
{
    // Results of enlarging and stitching are not enlarged again.
    if (path.contains(QLatin1String("SRIR")) || path.contains(QLatin1String("SPIR")))
        return Refused;
    // Owned with the job, which a Cancel leaves behind.
    auto read = std::make_shared<PictureSnapshotRead>(readInRoom<PictureSnapshotRead>(
        this, [path](RoomCall& call) { return readPictureSnapshot(path, call.givesUpFunction()); }));
    // Told apart from a failed read, so that the caller can stay silent.
    if (read->result == ReadThroughResult::GivenUp)
        return GivenUp;
    InfraredImage picture;
    if (read->result != ReadThroughResult::Read || !picture.setFileSnapshot(path, read->snapshot) ||
        !picture.openImage())
        return CannotOpen;
    // From openImage on, each way out closes the picture first.
    if (picture.showsFusedPicture()) {
        picture.closeImage();
        return Refused;
    }
    // All that the job needs is taken while the picture is open; the worker gets only source.
    const IMAGE_PARAMETERS parameters = picture.getImageParameters();
    source->path = path;
    source->snapshot = read->snapshot;
    source->width = picture.getWidth();
    source->height = picture.getHeight();
    source->paletteIndex = parameters.mark.paletteIndex;
    source->paletteType = LoadPaletteData::getPaletteType(parameters.base.deviceTypeName);
    // A negative side counts as 0, so a picture without a valid size skips the reads and ends as
    // MissingData.
    const size_t count = size_t(qMax(0, source->width)) * size_t(qMax(0, source->height));
    bool hasY8 = false;
    std::optional<InfraredImage::Frame16> frame;
    if (count > 0) {
        // getY8Data writes through a bare pointer, so the buffer needs its full size before the
        // call.
        source->y8.resize(count);
        hasY8 = picture.getY8Data(source->y8.data());
        frame = picture.frame16(&toHundredths);
    }
    source->hasY16 = frame && frame->isRaw;
    if (frame)
        source->values = std::move(frame->values);
    picture.closeImage();
    // Both the grey image and the values are needed, as runRebuild enlarges the two.
    return hasY8 && frame ? Loaded : MissingData;
}

void ImageResolutionRebuildPage::onImageRebuild()
{
    if (!tile()->hasImage()) {
        showWarning("IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR");
        return;
    }
    const QString path = tile()->getPath();
    // One run at a time: a press during a run is ignored.
    if (path.isEmpty() || isRebuilding())
        return;
    // Still the same picture with its result at hand, as after a return to the tile page: show it
    // without computing.
    if (path == m_lastRebuildPath && !m_resultPixmap.isNull()) {
        showResult();
        return;
    }
    // Noted before the run, so that a replaced tile can clear it while the worker is busy. Each
    // failure below clears it too, which makes the next press try again.
    m_lastRebuildPath = path;
    Source source;
    const int loaded = loadImage(path, &source);
    if (loaded == GivenUp) {
        m_lastRebuildPath.clear();
        return;
    }
    if (loaded != Loaded) {
        m_lastRebuildPath.clear();
        showWarning(loaded == Refused ? "IMAGE_ALGORITHM_TIPS_REBUILD_LOADIMAG_ERROR"
                                      : "IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR");
        return;
    }
    // The old result goes only once the new picture has loaded. Until then it still fits
    // m_sourcePath, the snapshot and the palette, which savePicture combines with it.
    clearRebuildData();
    m_sourcePath = source.path;
    m_sourceSnapshot = source.snapshot;
    m_paletteType = source.paletteType;
    m_paletteIndex = source.paletteIndex;

    m_loadBox = new CustomLoadBox(ui->imageRebuildScrollWidget);
    // A new flag for each run, shared with the box's handler, so a late cancel from an older box
    // cannot mark a newer run.
    m_cancelled = std::make_shared<std::atomic<bool>>(false);
    m_loadBox->setCancelable(true);
    connect(m_loadBox.data(), &CustomLoadBox::sglCancelRequested, this, [flag = m_cancelled] { flag->store(true); });
    m_loadBox->startLoading();

    ++m_rebuildRuns;
    // The job owns its source and a copy of the model path and does not capture the page, so it
    // reads no member while the user goes on.
    m_workers->run([source = std::move(source), modelPath = m_modelPath] { return runRebuild(source, modelPath); },
                   [this](const Outcome& outcome) {
                       m_outcome = outcome;
                       emit sigRebuildFinished();
                   });
}

// Runs on the worker and touches no widget. Each early return leaves succeeded unset, which
// onRebuildFinished takes as failure, whatever data is already filled in.
ImageResolutionRebuildPage::Outcome ImageResolutionRebuildPage::runRebuild(const Source& source,
                                                                           const QString& modelPath)
{
    Outcome outcome;
    const int width = ScalvoOutputSide(source.width, kRebuildScale);
    const int height = ScalvoOutputSide(source.height, kRebuildScale);
    if (width <= 0 || height <= 0)
        return outcome;
    // Widened before multiplying, so that the product of two large sides does not overflow an int.
    const size_t count = size_t(width) * size_t(height);
    std::vector<uint8_t> out8(count);
    outcome.data.width = width;
    outcome.data.height = height;
    outcome.data.hasY16 = source.hasY16;
    outcome.data.values.resize(count);
    // Kept in a variable, because constData() points into it and must stay valid through the call.
    const QByteArray model = modelPath.toLocal8Bit();
    // The grey image gives the picture to look at, the values go into the saved file. If the first
    // call fails, the second is not made.
    if (ArithProcessFuncY8(source.y8.data(), out8.data(), source.width, source.height, kRebuildScale, 0,
                           model.constData()) != SCALVO_OK ||
        ArithProcessFuncY16(source.values.data(), outcome.data.values.data(), source.width, source.height,
                            kRebuildScale, 1) != SCALVO_OK)
        return outcome;
    // A QImage, since a QPixmap belongs to the GUI thread; onRebuildFinished converts it there.
    QImage coloured(width, height, QImage::Format_ARGB32);
    coloured.fill(Qt::black);
    // ARGB32 takes four bytes a pixel, so lines have no padding and the bits can be filled as one
    // array of width times height values.
    LoadPaletteData::instance()->grayToPalette(reinterpret_cast<quint32*>(coloured.bits()), out8.data(), uint(width),
                                               uint(height), PaletteType(source.paletteType), source.paletteIndex);
    outcome.picture = coloured;
    outcome.succeeded = true;
    return outcome;
}

void ImageResolutionRebuildPage::onRebuildFinished()
{
    if (m_loadBox) {
        m_loadBox->onCloseTimeOut();
        m_loadBox->deleteLater();
        m_loadBox = nullptr;
    }
    // Takes the outcome out of the member, so its large buffers do not stay there after this call.
    const Outcome outcome = std::exchange(m_outcome, Outcome());
    // Asked before success: the worker runs to its end despite a cancel, and neither its result
    // nor its failure is then reported.
    if (m_cancelled && m_cancelled->load()) {
        // A cancelled run shows nothing; the next press computes again.
        m_lastRebuildPath.clear();
        return;
    }
    if (!outcome.succeeded) {
        m_lastRebuildPath.clear();
        // Without its library the enlargement fails for every picture: say that, not the picture.
        if (isPluginModuleMissing(kScalvoModule))
            showWarningText(pluginModuleMissingText("IMAGE_ALGORITHM_TIPS_REBUILD_MODULE_MISSING", kScalvoModule));
        else
            showWarning("IMAGE_ALGORITHM_TIPS_REBUILD_OPEN_IMAGE_ERROR");
        return;
    }
    // The tile may have changed while the worker ran.
    if (tile()->getPath() != m_lastRebuildPath) {
        m_lastRebuildPath.clear();
        return;
    }
    // Picture and data are stored together, as clearRebuildData drops them together.
    m_resultPixmap = QPixmap::fromImage(outcome.picture);
    m_rebuildData = outcome.data;
    showResult();
}

// Used for a fresh result and for one shown again, so it relies only on m_resultPixmap.
void ImageResolutionRebuildPage::showResult()
{
    m_canvas->setImageInfo(imageAlogorithmPaintWidget::ShowOnlyMode, m_resultPixmap, {}, QString());
    ui->btnRebuild->hide();
    ui->btnReturn->show();
    ui->rebuildStackedWidget->setCurrentIndex(1);
}

// Keeps the result: the next press shows it at once, and it can still be saved from the tile page.
void ImageResolutionRebuildPage::onReturnRebuild()
{
    ui->btnRebuild->show();
    ui->btnReturn->hide();
    ui->rebuildStackedWidget->setCurrentIndex(0);
}

void ImageResolutionRebuildPage::savePicture()
{
    if (m_resultPixmap.isNull()) {
        showWarning("IMAGE_ALGORITHM_TIPS_REBUILD_SAVE_ERROR");
        return;
    }
    const QString folder = FileDialogs::getExistingDirectory(this, translateKey("PUBLIC_MODULE_APP_SAVEAS"), QString());
    if (folder.isEmpty())
        return;
    // The palette bar is added to the saved picture only; the one on screen stays without it.
    const QImage picture = withPaletteBar(m_resultPixmap.toImage(), m_paletteType, m_paletteIndex);
    // Made here from what the enlargement read, written whole under a free name in the room: the
    // chosen folder may lie on a share that stopped answering.
    const QByteArray bytes =
        picture.isNull() ? QByteArray() : algorithmResultBytes(m_sourcePath, m_sourceSnapshot, m_rebuildData, picture);
    // When no bytes could be made, nothing is written and the failure warning below appears.
    const ResultSave save = bytes.isEmpty()
                                ? ResultSave::Failed
                                : saveResultInRoom(this, resultPathCandidates(folder, QStringLiteral("SRIR_")), bytes);
    // These two end without a message; a stalled write has its own below, and the rest share the
    // failure warning.
    if (save == ResultSave::GivenUp || save == ResultSave::Unsettled)
        return;
    if (save == ResultSave::Stalled) {
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"));
        return;
    }
    if (save != ResultSave::Saved) {
        showWarning("IMAGE_ANALYSE_SAVE_FAIL");
        return;
    }
    // Made when first shown.
    if (m_messageBox == nullptr)
        m_messageBox = new CustomMessageBox(this);
    m_messageBox->setText(QStringLiteral("PUBLIC_SAVE_SUCCESS"));
    m_messageBox->showMessage();
}

void ImageResolutionRebuildPage::showWarning(const char* key)
{
    showWarningText(QString::fromLatin1(key));
}

// Takes a key, as from showWarning, or a text put together beforehand, as for the missing module.
void ImageResolutionRebuildPage::showWarningText(const QString& text)
{
    // Made when first shown.
    if (m_warningBox == nullptr)
        m_warningBox = new CustomWarningBox(this);
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(text);
    m_warningBox->exec();
}
