/*
 * One picture is shown, measured and saved here, either as a tile or as the single view. The
 * widget owns its canvases, prompts and busy box and passes most actions on to helper objects,
 * which share m_session, the holder of the picture and its objects, and m_workers. Canvas signals
 * come in through connectSignals, and results go out as the widget's own signals. Whatever closes
 * the picture or destroys the widget must first cancel the mouse read-out and wait for the
 * workers. releaseImage and reopenImage drop and restore the picture's data while the widget keeps
 * the picture itself.
 */
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"

#include "ui_ImageAnalyseWidget.h"

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomMessageBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/RoomWait.h"
#include "UI/ImageAnalyse/CustomAnalyserBox.h"
#include "UI/ImageAnalyse/ImageAnalyseCharts.h"
#include "UI/ImageAnalyse/ImageAnalyseClipboard.h"
#include "UI/ImageAnalyse/ImageAnalyseColouring.h"
#include "UI/ImageAnalyse/ImageAnalyseContour.h"
#include "UI/ImageAnalyse/ImageAnalyseExport.h"
#include "UI/ImageAnalyse/ImageAnalyseMouseReadout.h"
#include "UI/ImageAnalyse/ImageAnalyseNotes.h"
#include "UI/ImageAnalyse/ImageAnalyseObjects.h"
#include "UI/ImageAnalyse/ImageAnalyseOpening.h"
#include "UI/ImageAnalyse/ImageAnalyseToolActions.h"
#include "UI/ImageAnalyse/ImageAnalyseViewDialogs.h"
#include "UI/ImageAnalyse/PalettePreviews.h"

#include <QAction>
#include <QEvent>
#include <QTimer>
#include <QtDebug>

#include <cmath>
#include <mutex>

namespace imageanalysewidget {

// The selector names the frame object, so the border is not inherited by the widgets inside it.
constexpr char kInactiveFrame[] = "QFrame#ImageAnalyseFrame{border: 1px solid rgba(153, 153, 153, 1);}";
constexpr char kActiveFrameEditionEight[] = "QFrame#ImageAnalyseFrame{border: 1px solid rgba(255, 204, 0, 1);}";
constexpr char kActiveFrame[] = "QFrame#ImageAnalyseFrame{border: 1px solid rgba(0, 118, 255, 1);}";
constexpr char kSingleFrame[] = "QFrame#ImageAnalyseFrame{border: 0px solid rgba(51, 51, 51, 1);}";

// Queued signals need their argument types registered. Every widget's constructor calls this, and
// the once flag lets the first call alone do the work.
void registerSignalTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerImageRecordMetaTypes();
        qRegisterMetaType<PaletteType>("PaletteType");
        qRegisterMetaType<QList<QImage>>("QList<QImage>");
        qRegisterMetaType<QList<QPointF>>("QList<QPointF>");
        qRegisterMetaType<QList<QPoint>>("QList<QPoint>");
        qRegisterMetaType<QList<AnalysePointTemp>>("QList<AnalysePointTemp>");
        qRegisterMetaType<QMap<qint64, Analyser_T>>("QMap<qint64,Analyser_T>");
    });
}

// A prompt of the widget, made the first time it is asked for.
template <typename Box> Box& madeOnce(Box*& box, QWidget* parent)
{
    // The box comes in as a reference to the member pointer, so the new box is stored there and
    // later calls find it. The parent given to it owns it.
    if (box == nullptr)
        box = new Box(parent);
    return *box;
}

} // namespace imageanalysewidget

// The helpers receive references to one another, m_opening for example to m_workers, m_saving,
// m_colouring, m_mouseReadout and m_objects. Members are initialised in the order of their
// declarations, not of this list, so the declarations have to keep every helper behind those it is
// given.
ImageAnalyseWidget::ImageAnalyseWidget(QWidget* parent)
    : PictureSurface(parent), ui(std::make_unique<Ui::ImageAnalyseWidget>()),
      m_workers(std::make_unique<ImageAnalyseWorkers>()),
      m_colouring(std::make_unique<ImageAnalyseColouring>(*this, m_session)),
      m_palettePreviews(std::make_unique<PalettePreviews>()),
      m_saving(std::make_unique<ImageAnalyseSaving>(*this, *this, m_session, *this, *m_workers)),
      m_mouseReadout(
          std::make_unique<ImageAnalyseMouseReadout>([this](const QPoint& pos) { measureMouseTemperature(pos); })),
      m_objects(std::make_unique<ImageAnalyseObjects>(*this, *this, m_session, *this)),
      m_opening(std::make_unique<ImageAnalyseOpening>(*this, *this, m_session, *this, *m_workers, *m_saving,
                                                      *m_colouring, *m_mouseReadout, *m_objects)),
      m_charts(std::make_unique<ImageAnalyseCharts>(*this, *this, m_session, *this, *m_workers, *m_objects)),
      m_clipboard(std::make_unique<ImageAnalyseClipboard>(*this, m_session, *this, *m_objects)),
      m_contour(std::make_unique<ImageAnalyseContour>(*this, m_session, *this, *m_workers, *m_objects)),
      m_export(std::make_unique<ImageAnalyseExport>(*this, *this, m_session, *this, *m_workers)),
      m_notes(std::make_unique<ImageAnalyseNotes>(*this, m_session, *this)),
      m_toolActions(
          std::make_unique<ImageAnalyseToolActions>(*this, m_session, *this, *m_workers, *m_objects, *m_colouring)),
      m_viewDialogs(std::make_unique<ImageAnalyseViewDialogs>(*this, m_session, *this, *m_colouring))
{
    imageanalysewidget::registerSignalTypes();
    ui->setupUi(this);
    // The canvases exist only after setupUi, so the session cannot be given them any earlier.
    m_session.setCanvases(ui->graphicsView, ui->vlGraphicsView);
    // Objects and charts need each other. The charts take the objects in their constructor, so the
    // objects learn of the charts here, once both exist.
    m_objects->setCharts(*m_charts);
    ui->graphicsView->viewport()->setProperty("cursor", QVariant(QCursor(Qt::ArrowCursor)));
    // Pictures fill their canvas, small ones enlarged, and follow it as the page is resized until the
    // user zooms.
    ui->graphicsView->setFitToCanvas(true);
    ui->vlGraphicsView->setFitToCanvas(true);
    ui->graphicsStackedWidget->setCurrentIndex(InfraredPage);
    ui->labelImageInfo->setText(QString());
    ui->btnImageWidgetClose->setText(QString());

    setFrameStyle(imageanalysewidget::kInactiveFrame);

    // Six tiles share one window: a window-wide key would be ambiguous and fire nowhere, so the
    // keys act on the widget whose canvas has the keyboard focus, with every platform binding.
    m_copyAction = new QAction(tr("copy"), this);
    m_copyAction->setShortcuts(QKeySequence::Copy);
    m_copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_pasteAction = new QAction(tr("paste"), this);
    m_pasteAction->setShortcuts(QKeySequence::Paste);
    m_pasteAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut is active only while its action belongs to a widget; being a child object of the
    // widget is not enough.
    addAction(m_copyAction);
    addAction(m_pasteAction);

    connectSignals();
    retranslate();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ImageAnalyseWidget::retranslate);
}

ImageAnalyseWidget::~ImageAnalyseWidget()
{
    // The scene unselects and removes its objects while it is torn down: none of that may reach a
    // widget that is half gone.
    disconnect(ui->graphicsView, &GraphicsView::sglGraphicsItemUnselected, this,
               &ImageAnalyseWidget::onGraphicsItemUnSelected);
    // Drops every other canvas connection to this widget as well, so clearing the scene calls no
    // slot here.
    ui->graphicsView->disconnect(this);
    m_mouseReadout->cancel();
    // Members are destroyed after this body, so running work is waited for while the session, the
    // picture and the helpers are still whole.
    m_workers->waitForAll();
    if (m_loadBox)
        m_loadBox->deleteLater();
}

void ImageAnalyseWidget::connectSignals()
{
    GraphicsView* view = ui->graphicsView;
    // A new temperature unit ends in resetChartFlags, by way of onImageChanged.
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &ImageAnalyseWidget::onImageChanged);
    connect(view, &GraphicsView::sglUpdateMousePosition, this, &ImageAnalyseWidget::onGetMouseTemp);
    connect(view, &GraphicsView::sglGraphicsItemCreated, this, &ImageAnalyseWidget::onGraphicsItemCreated);
    connect(view, &GraphicsView::sglGraphicsItemChanged, this, &ImageAnalyseWidget::onGraphicsItemChanged);
    connect(view, &GraphicsView::sglGraphicsItemSelected, this, &ImageAnalyseWidget::onGraphicsItemSelected);
    connect(view, &GraphicsView::sglGraphicsItemUnselected, this, &ImageAnalyseWidget::onGraphicsItemUnSelected);
    connect(view, &GraphicsView::sglGraphicsItemRemoved, this, &ImageAnalyseWidget::onGraphicsItemRemoved);
    connect(view, &GraphicsView::sglGraphicsToolReset, this, &ImageAnalyseWidget::onGraphicsToolReset);
    connect(view, &GraphicsView::sglGraphicsSceneStroke, this, &ImageAnalyseWidget::onGraphicsSceneStroke);
    connect(view, &GraphicsView::sglGraphicsItemFull, this, &ImageAnalyseWidget::onAnalyserCountFull);
    // Signal to signal: the canvas's tool choice is passed on as the widget's own, with no slot in
    // between.
    connect(view, &GraphicsView::sglGraphicsToolSelect, this, &ImageAnalyseWidget::sglGraphicsToolSelect);
    // The widget listens to its own signals here. With the default connection type a slot runs
    // directly when the signal is emitted on the widget's thread, and is queued to that thread
    // when it is emitted on another.
    connect(this, &ImageAnalyseWidget::sglDiagramFinished, this, &ImageAnalyseWidget::onDiagramFinished);
    connect(this, &ImageAnalyseWidget::sglHistogramFinished, this, &ImageAnalyseWidget::onHistogramFinished);
    connect(this, &ImageAnalyseWidget::sglLoadBoxHide, this, &ImageAnalyseWidget::onLoadBoxHide);
    connect(this, &ImageAnalyseWidget::sglAddContour, this, &ImageAnalyseWidget::onAddContour);
    connect(this, &ImageAnalyseWidget::sglGetHistogram, this, &ImageAnalyseWidget::onGetHistogram);
    connect(this, &ImageAnalyseWidget::sglGetDiagram, this, &ImageAnalyseWidget::onGetDiagram);
    connect(this, &ImageAnalyseWidget::sglGetAnalyseTemp, this, &ImageAnalyseWidget::onGetAnalyseTemp);
    connect(this, &ImageAnalyseWidget::sglUpdateMouseTemp, this, &ImageAnalyseWidget::updateMouseTemp);
    connect(ui->btnImageWidgetClose, &QPushButton::clicked, this, &ImageAnalyseWidget::onCloseWidget);
    // The failure warning waits for the next turn of the event loop, so the busy box (hidden by the
    // finished signal that follows) is gone before the warning shows.
    connect(this, &ImageAnalyseWidget::sglHistogramFailed, this, &ImageAnalyseWidget::onHistogramFailed,
            Qt::QueuedConnection);
    connect(this, &ImageAnalyseWidget::sglDiagramFailed, this, &ImageAnalyseWidget::onDiagramFailed,
            Qt::QueuedConnection);
    connect(this, &ImageAnalyseWidget::sglSelectedAnalyserChanged, this,
            &ImageAnalyseWidget::onSelectedAnalyserChanged);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateAnalyzeObjCurousShow, this,
            &ImageAnalyseWidget::onUpdateAnalyzeObjCurousShow);
    connect(m_copyAction, &QAction::triggered, this, &ImageAnalyseWidget::onCopyAnalyser);
    connect(m_pasteAction, &QAction::triggered, this, &ImageAnalyseWidget::onPasteAnalyser);
}

void ImageAnalyseWidget::retranslate()
{
    // The button has no text, so the accessible name and the tooltip are all that tells what it
    // does. Both are set again after each language change.
    ui->btnImageWidgetClose->setAccessibleName(translateKey("PUBLIC_MODULE_APP_CLOSE"));
    ui->btnImageWidgetClose->setToolTip(translateKey("PUBLIC_MODULE_APP_CLOSE"));
}

// --- State ---

QList<QImage> ImageAnalyseWidget::palettePreviews(const QSize& size)
{
    // Previews are made from the open picture's data. A released picture has none, so the caller
    // gets an empty list and the preview maker is cleared.
    if (!isPictureOpen()) {
        m_palettePreviews->clear();
        return QList<QImage>();
    }
    return m_palettePreviews->previews(*picture(), LoadPaletteData::instance()->getCustomPalettes(), size);
}

bool ImageAnalyseWidget::isCustomPalette() const
{
    return m_colouring->isCustomPalette();
}

int ImageAnalyseWidget::customPaletteIndex() const
{
    return m_colouring->customPaletteIndex();
}

QString ImageAnalyseWidget::saveAsFolder() const
{
    return m_saving->saveAsFolder();
}

QTimer* ImageAnalyseWidget::soundTimer() const
{
    return m_notes->soundTimer();
}

GraphicsView* ImageAnalyseWidget::infraredView() const
{
    return ui->graphicsView;
}

GraphicsView* ImageAnalyseWidget::visibleView() const
{
    return ui->vlGraphicsView;
}

// Changes the session's picture and nothing on screen. Handing over the held picture again leaves
// a playing note alone, while null stops it if a picture was held.
void ImageAnalyseWidget::holdPicture(InfraredImage* picture)
{
    // A voice note plays only while its picture is the widget's.
    if (picture != m_session.picture())
        m_notes->stopVoiceNote();
    m_session.setPicture(picture);
}

void ImageAnalyseWidget::resetChartFlags()
{
    ImageAnalyseCharts::resetFlags(m_session, *this);
}

void ImageAnalyseWidget::warn(const char* key)
{
    warnText(QString::fromLatin1(key));
}

CustomAnalyserBox& ImageAnalyseWidget::analyserBox() const
{
    // A const method can make the box because the pointer is mutable; the cast only serves to name
    // this widget as its parent.
    return imageanalysewidget::madeOnce(m_analyserBox, const_cast<ImageAnalyseWidget*>(this));
}

CustomMessageBox& ImageAnalyseWidget::messageBox() const
{
    return imageanalysewidget::madeOnce(m_messageBox, const_cast<ImageAnalyseWidget*>(this));
}

// Blocks until the box is closed, unless it is already showing. In that case, as when a second
// failure is reported from inside the first warning's event loop, only the text is replaced and
// the call returns at once; a second exec on the same box would nest.
void ImageAnalyseWidget::warnText(const QString& text)
{
    imageanalysewidget::madeOnce(m_warningBox, this);
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(text);
    if (m_warningBox->isHidden())
        m_warningBox->exec();
}

int ImageAnalyseWidget::askSaveQuestion()
{
    imageanalysewidget::madeOnce(m_closeBox, this);
    m_closeBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_closeBox->setText(QStringLiteral("IMAGE_ANALYSE_SAVING"));
    m_closeBox->setSaveText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    m_closeBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    m_closeBox->setUnSaveText(QStringLiteral("PUBLIC_MODULE_APP_UNSAVE"));
    // The box's result code is returned unchanged, so the caller has to know the codes of
    // CustomCloseBox.
    return m_closeBox->exec();
}

void ImageAnalyseWidget::notify(const QString& text)
{
    // Called for its effect alone: it makes sure m_messageBox exists before the pointer is used
    // below.
    messageBox();
    m_messageBox->setText(text);
    m_messageBox->showMessage();
}

// Works as warnText does: a tip that is already open gets the new page and text and no second
// modal run.
void ImageAnalyseWidget::showObjectTip(int page, const QString& text)
{
    analyserBox();
    m_analyserBox->setCurrentPage(page);
    m_analyserBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_analyserBox->setText(text);
    m_analyserBox->setButtonText(QStringLiteral("PUBLIC_MODULE_APP_CONFIRM"));
    if (m_analyserBox->isHidden())
        m_analyserBox->exec();
}

// A second call while the box exists starts the same box again. After onLoadBoxHide the pointer is
// null, so the next busy time gets a new one.
void ImageAnalyseWidget::showBusyBox()
{
    if (!m_loadBox)
        m_loadBox = new CustomLoadBox(this);
    m_loadBox->startLoading();
}

// --- Display ---

void ImageAnalyseWidget::setFrameStyle(const char* styleSheet)
{
    // The whole style sheet is replaced, so one of the four frame styles is in force at a time.
    ui->ImageAnalyseFrame->setStyleSheet(QString::fromLatin1(styleSheet));
}

int ImageAnalyseWidget::stackPage() const
{
    return ui->graphicsStackedWidget->currentIndex();
}

void ImageAnalyseWidget::showStackPage(StackPage page)
{
    ui->graphicsStackedWidget->setCurrentIndex(page);
}

void ImageAnalyseWidget::showFileName(const QString& fileName)
{
    ui->labelImageInfo->setText(fileName);
}

// Empties both canvases, the object list and the file name, and goes back to the infrared page.
// The session still holds the picture afterwards; closing or replacing it is up to the caller.
void ImageAnalyseWidget::clearDisplay()
{
    m_notes->stopVoiceNote();
    // The objects leave with the picture, which keeps its own records: the selection handling that
    // runs while the canvas drops their items must not list them again.
    m_session.analysers().clear();
    showStackPage(InfraredPage);
    ui->vlGraphicsView->clearScene();
    ui->graphicsView->clearScene();
    ui->labelImageInfo->setText(QString());
}

void ImageAnalyseWidget::showEmptyTile()
{
    // With the flag off, event() ignores mouse presses, so an empty tile announces no click for a
    // picture that it may still hold.
    m_session.setPictureShown(false);
    ui->btnImageWidgetClose->hide();
    showStackPage(EmptyPage);
    setFrameStyle(imageanalysewidget::kInactiveFrame);
}

// Measuring, item scaling, the close button and the border change together. Version type 8 gets
// the border (255, 204, 0) and every other type (0, 118, 255); an inactive tile gets the grey one
// whatever the type.
void ImageAnalyseWidget::setActive(bool active)
{
    ui->graphicsView->setMeasureEnabled(active);
    ui->graphicsView->setItemScaleFlag(active);
    ui->btnImageWidgetClose->setVisible(active);
    if (!active)
        setFrameStyle(imageanalysewidget::kInactiveFrame);
    else if (ConfigInfo::getVersionType() == 8)
        setFrameStyle(imageanalysewidget::kActiveFrameEditionEight);
    else
        setFrameStyle(imageanalysewidget::kActiveFrame);
}

// Unlike setActive, this leaves the close button and item scaling as they are. Nothing here undoes
// it, and a later setActive would bring a coloured or grey border back.
void ImageAnalyseWidget::setSingleMode()
{
    ui->imageInfoWidget->hide();
    ui->graphicsView->setMeasureEnabled(true);
    // The page's side panels open and close beside the one picture: it stays under the pointer.
    ui->graphicsView->setKeepsPictureOnScreen(true);
    ui->vlGraphicsView->setKeepsPictureOnScreen(true);
    setFrameStyle(imageanalysewidget::kSingleFrame);
}

// Mouse presses reach this point when the child under the pointer does not accept them. Qt sends a
// press before the double click, so a double click emits sglWidgetClicked first and
// sglWidgetDblClicked after it. The event then goes to the base class in every case.
bool ImageAnalyseWidget::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && picture() != nullptr &&
        m_session.isPictureShown()) {
        // A released tile still shows its picture and still answers clicks.
        const QString uid = picture()->getImageId();
        // The id was copied beforehand, so it stays valid even if a receiver makes the widget hold
        // another picture.
        if (type == QEvent::MouseButtonPress)
            emit sglWidgetClicked(uid);
        else
            emit sglWidgetDblClicked(uid);
    }
    return PictureSurface::event(event);
}

// --- Opening, releasing ---

bool ImageAnalyseWidget::openImage(const QString& path)
{
    return m_opening->openImage(path);
}

bool ImageAnalyseWidget::openImageById(const QString& uid)
{
    return m_opening->openImageById(uid);
}

void ImageAnalyseWidget::openImageByPath(const QString& path)
{
    m_opening->openImageByPath(path);
}

void ImageAnalyseWidget::enterPage()
{
    m_opening->enterPage();
}

// Frees the picture's data but keeps the picture object and what the canvas shows, so that
// reopenImage can bring the data back. Without an open picture it does nothing, so a second call
// has no effect.
void ImageAnalyseWidget::releaseImage()
{
    if (!isPictureOpen())
        return;
    // First everything that may still read the data is stopped: a pending read-out, then running
    // work. Closing the picture ahead of these would take the data away under them.
    m_mouseReadout->cancel();
    m_workers->waitForAll();
    m_notes->stopVoiceNote();
    // The unselect signals reach this widget's slots while the picture is still open, which is why
    // this comes before closeImage.
    ui->graphicsView->unselectAllItems();
    picture()->closeImage();
}

// The counterpart of releaseImage. It returns nothing, so a caller learns of a failure by finding
// the picture still not open.
void ImageAnalyseWidget::reopenImage()
{
    if (picture() == nullptr || picture()->isOpened())
        return;
    m_workers->waitForAll();
    // From what the room read. A picture that let that go reads its file there again, never here:
    // its disk may have stopped answering.
    if (picture()->fileSnapshot() == nullptr) {
        // A copy, because the read works with it while events run, and because it is compared
        // afterwards with the path of the picture then held.
        const QString path = picture()->getFilePath();
        const PictureSnapshotRead read = readInRoom<PictureSnapshotRead>(
            this, [path](RoomCall& call) { return readPictureSnapshot(path, call.givesUpFunction()); });
        // A disk that does not answer is logged and told to the user. Other failed reads leave
        // through the check below without a message from here.
        if (read.result == ReadThroughResult::Stalled) {
            qWarning().noquote() << "picture not opened:" << path << "- its disk did not answer";
            tellDidNotAnswer(this, QStringLiteral("IMAGE_ANALYSE_OPEN_STALLED"));
        }
        // The wait let events run: the widget may hold another picture by now.
        InfraredImage* held = picture();
        // The snapshot is used only if the read succeeded and the held picture is still closed and
        // has the same path. If A was being read and the widget now holds B, the data of A is
        // dropped. The null test must stay ahead of the calls on held, and setFileSnapshot comes
        // last because it changes the picture; if it refuses, the picture stays closed.
        if (read.result != ReadThroughResult::Read || held == nullptr || held->isOpened() ||
            held->getFilePath() != path || !held->setFileSnapshot(path, read.snapshot))
            return;
    }
    picture()->openImage();
}

void ImageAnalyseWidget::onLoadImage()
{
    m_opening->loadImage();
}

void ImageAnalyseWidget::onThumbnailClicked()
{
    m_opening->swapThumbnail();
}

// --- Objects ---

void ImageAnalyseWidget::loadImageAnalysers()
{
    m_objects->loadFromPicture();
}

void ImageAnalyseWidget::refreshObjectTemperature(qint64 id)
{
    m_objects->refreshTemperature(id);
}

// --- Colouring and measurement ---

void ImageAnalyseWidget::onPaletteChanged(bool custom_state, int index)
{
    m_colouring->paletteChanged(custom_state, index);
}

void ImageAnalyseWidget::onFakeColor()
{
    m_colouring->runCustomPaletteDialog();
}

void ImageAnalyseWidget::onIsothermSet()
{
    m_colouring->runIsothermDialog();
}

void ImageAnalyseWidget::onManualMapping(float lowValue, float highValue)
{
    m_colouring->manualMapping(lowValue, highValue);
}

void ImageAnalyseWidget::onIsoChange(float lowValue, float highValue)
{
    m_colouring->isothermLimitsChanged(lowValue, highValue);
}

void ImageAnalyseWidget::onAutoMapping()
{
    m_colouring->autoMapping();
}

void ImageAnalyseWidget::applyMapping(const IMAGE_MAPPING_PARAM& mapping)
{
    m_colouring->applyMapping(mapping);
}

void ImageAnalyseWidget::applyCustomPaletteChoice(int index)
{
    m_colouring->applyCustomPaletteChoice(index);
}

// The colouring takes the new parameters before the objects are told; the other way round, the
// objects would be notified while the old parameters still hold.
void ImageAnalyseWidget::onMeasureParamChange(QVariant param)
{
    m_colouring->measureParamChanged(param);
    m_objects->parametersChanged();
}

// Needs no open picture and concerns the infrared canvas alone, so it can be called on an empty or
// released tile.
void ImageAnalyseWidget::onShowScaleChanged(int index)
{
    ui->graphicsView->setTemperScaleType(index);
}

// Start of the read-out's path: the position goes to m_mouseReadout, which calls
// measureMouseTemperature back; that emits sglUpdateMouseTemp, and updateMouseTemp sets the value
// on the canvas.
void ImageAnalyseWidget::onGetMouseTemp(QPoint pos)
{
    if (isPictureOpen())
        m_mouseReadout->positionReported(pos);
}

void ImageAnalyseWidget::measureMouseTemperature(const QPoint& pos)
{
    // Tested again although onGetMouseTemp did so, because the read-out decides when it calls back
    // and the data must be there at that moment.
    if (isPictureOpen())
        emit sglUpdateMouseTemp(ImageAnalyseMouseReadout::temperatureAt(*picture(), m_session.analysers(), pos));
}

void ImageAnalyseWidget::updateMouseTemp(float temp)
{
    // No value (outside the picture, a pixel without temperature) hides the canvas's read-out. The
    // canvas converts to the display unit and rounds there, once: a value rounded in Celsius first
    // would read a tenth off in Fahrenheit.
    ui->graphicsView->setMouseTemperature(temp);
}

// Only the chart flags are reset; no chart is calculated here.
void ImageAnalyseWidget::onImageChanged()
{
    resetChartFlags();
}

// --- Saving and closing ---

bool ImageAnalyseWidget::onSavePic()
{
    return m_saving->savePicture();
}

void ImageAnalyseWidget::onSaveAsPic()
{
    m_saving->saveAs();
}

bool ImageAnalyseWidget::onCloseWidget()
{
    // The read-out is cancelled even if the close is refused afterwards; the next mouse position
    // reported by the canvas starts it again. When the close button is the caller, the returned
    // bool is dropped.
    m_mouseReadout->cancel();
    return m_saving->closeWidget();
}

bool ImageAnalyseWidget::leavePage()
{
    return m_saving->leavePage();
}

bool ImageAnalyseWidget::checkSaveBeforeClose()
{
    return m_saving->checkSaveBeforeClose();
}

bool ImageAnalyseWidget::saveAndClose()
{
    return m_saving->saveAndClose();
}

void ImageAnalyseWidget::closeWithoutSave()
{
    m_saving->closeWithoutSave();
}

BehalfSave ImageAnalyseWidget::saveOnBehalf()
{
    return m_saving->saveOnBehalf();
}

// --- The busy box ---

void ImageAnalyseWidget::onLoadBoxHide()
{
    // Several finished signals lead here, so a call without a box must do nothing. deleteLater
    // lets a box that is still handling an event finish, and the null pointer makes showBusyBox
    // create a new one.
    if (m_loadBox) {
        m_loadBox->onCloseTimeOut();
        m_loadBox->deleteLater();
        m_loadBox = nullptr;
    }
}

void ImageAnalyseWidget::onDiagramFinished()
{
    // The box goes first, so receivers of the chart update do not run behind it. The signal
    // carries all three flags, since the receiver gets the state of every chart and not just of
    // the one that finished.
    onLoadBoxHide();
    emit sglUpdateImageChart(isHistogramShown(), isDiagramShown(), isObjectDataShown());
}

void ImageAnalyseWidget::onHistogramFinished()
{
    onLoadBoxHide();
    emit sglUpdateImageChart(isHistogramShown(), isDiagramShown(), isObjectDataShown());
}

// --- The 3D view and fusion ---

void ImageAnalyseWidget::onImageFusion()
{
    // Returns after the modal run ends, so code behind this call runs once the user has left the
    // dialog. The same holds for onThreeDimen.
    m_viewDialogs->openFusion();
}

void ImageAnalyseWidget::showFusionDialog(bool show)
{
    m_viewDialogs->showFusionDialog(show);
}

void ImageAnalyseWidget::onThreeDimen()
{
    m_viewDialogs->openThreeDimen();
}

void ImageAnalyseWidget::showThreeDimenDialog(bool show)
{
    m_viewDialogs->showThreeDimenDialog(show);
}

// May come at any time: with no 3D dialog held, the call returns without doing anything.
void ImageAnalyseWidget::threeDimenHide()
{
    m_viewDialogs->hideThreeDimen();
}

void ImageAnalyseWidget::ImageFusionHide()
{
    // The dialog is only hidden and keeps its state; before the first fusion run there is none and
    // nothing happens.
    m_viewDialogs->hideFusion();
}

void ImageAnalyseWidget::onFileSavePath(QString filePath)
{
    // The text is kept as a folder, and the next 3D view offers it for saving in place of the
    // picture's own folder.
    m_viewDialogs->setThreeDimenFolder(filePath);
}
