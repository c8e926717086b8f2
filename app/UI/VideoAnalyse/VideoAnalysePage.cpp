/*
 * Joins the video sources, live or recorded, to the canvas, the player bar and the attribute
 * panel. Sources report by signals to the page's slots, while the canvas sends the mouse position
 * and object areas to every source. Slow work on the sources runs through startTask on a pool
 * thread, and its results come back as numbered reports that deliverTaskReports runs on the page.
 * The sources and the picked one live in a share that the tasks also hold, so a task can outlast
 * the page. Tasks run one after another, and construction needs initialize before initConnections.
 */
#include "UI/VideoAnalyse/VideoAnalysePage.h"
#include "UI/VideoAnalyse/VideoPageTaskShared.h"

#include "ui_VideoAnalysePage.h"

#include "Common/Camera/HttpInterface.h"
#include "Common/GlobalAttribute.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "DeviceManage/VideoSource.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomRibbonSet.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/Common/SelectConnectType.h"
#include "UI/VideoAnalyse/AutomaticScreenshot.h"
#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"
#include "UI/VideoAnalyse/VAnalyseObjectEdit.h"
#include "UI/VideoAnalyse/VideoPaletteList.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace videopage {

constexpr const char* kCameraPort = "23021";
constexpr int kCaptureWatchIntervalMs = 1000;

// Runs its goodbye when it goes, on the thread it lives in.
class SourcesHolder : public QObject {
public:
    // The function must not be empty: calling an empty one throws, and a throw from the destructor
    // ends the program.
    explicit SourcesHolder(std::function<void()> goodbye) : m_goodbye(std::move(goodbye)) {}
    ~SourcesHolder() override { m_goodbye(); }

private:
    std::function<void()> m_goodbye;
};

} // namespace videopage

// These are defined here, with VideoSource.h included, because destroying the owned sources needs
// their full type.
VideoSources::VideoSources() = default;
VideoSources::VideoSources(VideoSources&& other) noexcept = default;
VideoSources& VideoSources::operator=(VideoSources&& other) noexcept = default;
VideoSources::~VideoSources() = default;

// Takes ownership. A source already held under the same id is destroyed and replaced, so an id has
// one entry. A new entry carries nothing of its factory but the id until makeMissing matches it
// with the real one.
void VideoSources::give(const QString& id, std::unique_ptr<VideoSource> source)
{
    for (Entry& entry : m_entries) {
        if (entry.factory.id == id) {
            entry.source = std::move(source);
            return;
        }
    }
    VideoSourceFactory factory;
    factory.id = id;
    m_entries.push_back({factory, std::move(source)});
}

// Rebuilds the list in factory order, preferring given sources over newly made ones, with
// unmatched given sources at the end. With factories A and B, and sources given for B and C, the
// result is a new A, the given B, then the given C. A second call keeps what is there and tries
// again only for factories without a source.
void VideoSources::makeMissing()
{
    std::vector<Entry> entries;
    for (const VideoSourceFactory& factory : videoSourceFactories()) {
        Entry entry{factory, nullptr};
        // A matched source is moved out and leaves a null behind, which is how the last loop knows
        // to skip it.
        for (Entry& given : m_entries) {
            if (given.factory.id == factory.id && given.source)
                entry.source = std::move(given.source);
        }
        // A factory that cannot make a source, or returns none, gets no entry.
        if (!entry.source && factory.make)
            entry.source = factory.make();
        if (entry.source)
            entries.push_back(std::move(entry));
    }
    // A source given for no factory is still the page's: it hears the page and closes with it.
    for (Entry& given : m_entries) {
        if (given.source)
            entries.push_back(std::move(given));
    }
    m_entries = std::move(entries);
}

// Destroys the sources, so pointers handed out by source(), all() or camera() are dead afterwards.
// Close the sources first.
void VideoSources::clear()
{
    m_entries.clear();
}

// The list keeps ownership; an unknown id gives null.
VideoSource* VideoSources::source(const QString& id) const
{
    for (const Entry& entry : m_entries) {
        if (entry.factory.id == id)
            return entry.source.get();
    }
    return nullptr;
}

QString VideoSources::idOf(const VideoSource* source) const
{
    for (const Entry& entry : m_entries) {
        // Without the null test, a null argument would match an entry whose source is null and
        // return its id.
        if (source != nullptr && entry.source.get() == source)
            return entry.factory.id;
    }
    return QString();
}

// Returns a copy of the pointers in list order, without the empty entries, so callers need no null
// check.
std::vector<VideoSource*> VideoSources::all() const
{
    std::vector<VideoSource*> sources;
    for (const Entry& entry : m_entries) {
        if (entry.source)
            sources.push_back(entry.source.get());
    }
    return sources;
}

// More than one source may accept the same path; they come back in list order.
std::vector<VideoSource*> VideoSources::openingFile(const QString& path) const
{
    std::vector<VideoSource*> sources;
    for (const Entry& entry : m_entries) {
        if (entry.source && entry.factory.opens(path))
            sources.push_back(entry.source.get());
    }
    return sources;
}

// Asks the factories, not the sources, so nothing has to be open. One factory that both opens the
// path and has temperatures is enough.
bool VideoSources::showsTemperatures(const QString& path) const
{
    for (const Entry& entry : m_entries) {
        if (entry.factory.hasTemperatures && entry.factory.opens(path))
            return true;
    }
    return false;
}

// Recognised by what the source itself returns, not by its id; the first match wins, and null
// means there is no camera.
VideoSource* VideoSources::camera() const
{
    for (const Entry& entry : m_entries) {
        if (entry.source && entry.source->camera() != nullptr)
            return entry.source.get();
    }
    return nullptr;
}

// With nothing given, makeMissing creates the sources from the factories.
VideoAnalysePage::VideoAnalysePage(QWidget* parent) : VideoAnalysePage(VideoSources{}, parent) {}

// m_sources and m_source are references into the share, not copies, so m_shared has to be
// initialised before them. The share is held by the tasks as well, which keeps the sources alive
// under a task that runs longer than the page.
VideoAnalysePage::VideoAnalysePage(VideoSources sources, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::VideoAnalysePage>()),
      m_shared(std::make_shared<TaskShared>(std::move(sources))), m_sources(m_shared->sources),
      m_source(m_shared->source), m_cameraProbe(&VideoAnalysePage::askCameraHttp)
{
    m_shared->page = this;
    m_autoCaptureTimer = new QTimer(this);
    m_frameCaptureTimer = new QTimer(this);
    m_captureWatchTimer = new QTimer(this);
    const bool hasName = !objectName().isEmpty();
    const QString name = objectName();
    ui->setupUi(this);
    if (hasName)
        setObjectName(name);
    // This order matters: initialize creates the dialogs and the sources, and initConnections
    // connects to them at once.
    initialize();
    initConnections();
}

// First the tasks are told to stop, then the page is taken out of their reach, and the sources go
// last, because a task may still be using them.
VideoAnalysePage::~VideoAnalysePage()
{
    // A task still closing or opening a source gives up and reports to nobody; it is not waited for.
    m_shared->giveUpTo(m_lastTask);
    {
        // This is the lock deliverTaskReports takes too. Queued reports are dropped with the page
        // they were meant for.
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->page = nullptr;
        m_shared->reports.clear();
    }
    m_autoCaptureTimer->stop();
    m_frameCaptureTimer->stop();
    m_captureWatchTimer->stop();
    handOverSources();
}

// Closes and destroys the sources at once if the last task has ended, or leaves both to a pool
// task if it has not. Looking at the last task is enough, because startTask lets a task end only
// after the one before it.
void VideoAnalysePage::handOverSources()
{
    const std::shared_ptr<TaskShared::TaskEnd> last = m_shared->lastEnd;
    // No end record means that no task was ever started.
    bool isIdle = last == nullptr;
    if (last != nullptr) {
        const std::lock_guard<std::mutex> lock(last->mutex);
        isIdle = last->hasEnded;
    }
    if (isIdle) {
        closeAllVideo();
        m_sources.clear();
        return;
    }
    // The task runs on the sources still (held by the kernel, say): they close once it returns, and
    // go on the GUI thread, whose objects they are, when a holder of that thread goes. What the
    // closing did is seen there through the share's lock.
    qInfo("the video page's last task still runs: its sources close once it returns");
    // Created here, so it belongs to the GUI thread. Its function holds the share, which keeps the
    // sources alive until they are cleared.
    auto* holder = new videopage::SourcesHolder([shared = m_shared] {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        shared->sources.clear();
    });
    startOnGlobalPool([shared = m_shared, last, holder] {
        // Passing true makes the wait go on although the task was given up; the sources must not
        // be closed under it.
        shared->waitForEnd(*last, 0, true);
        {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            for (VideoSource* source : shared->sources.all())
                source->close();
        }
        // Queued, so the holder is deleted by its own thread and not by this pool thread.
        QMetaObject::invokeMethod(holder, "deleteLater", Qt::QueuedConnection);
    });
}

// The camera counts as answering when the request returns 0; the device type it reports is
// dropped.
bool VideoAnalysePage::askCameraHttp(const QString& address)
{
    HttpInterface probe(address, QString::fromLatin1(videopage::kCameraPort));
    QString deviceType;
    return probe.getDeviceInfo(deviceType) == 0;
}

// An empty function restores the HTTP probe, so this never leaves a probe that cannot be called.
void VideoAnalysePage::setCameraProbe(CameraProbe probe)
{
    m_cameraProbe = probe ? std::move(probe) : CameraProbe(&VideoAnalysePage::askCameraHttp);
}

// Speaks for the page, not for the pool: after the user gives an open up this is false at once,
// though its thread may still be working.
bool VideoAnalysePage::isTaskRunning() const
{
    return m_currentTask != 0;
}

// Stores a plain pointer without taking ownership, so it is valid no longer than the source in
// m_sources.
void VideoAnalysePage::pickSource(VideoSource* source)
{
    m_source = source;
}

bool VideoAnalysePage::hasTemperatures() const
{
    // Loaded once into a local, so the null test and the use see the same source even if another
    // thread changes the pick in between.
    const VideoSource* source = m_source.load();
    return source != nullptr && source->features().hasTemperatures;
}

bool VideoAnalysePage::isCameraSource() const
{
    const VideoSource* source = m_source.load();
    return source != nullptr && source->features().isCamera;
}

// Not the opposite of isCameraSource: with no source picked, both are false.
bool VideoAnalysePage::isRecordedMode() const
{
    const VideoSource* source = m_source.load();
    return source != nullptr && !source->features().isCamera;
}

// Brings the page to its state without a video and creates what initConnections needs. Nothing is
// connected yet, so the changes to the widgets here do not reach the slots that it connects.
void VideoAnalysePage::initialize()
{
    for (const char* key : videoLabelContentKeys())
        ui->boxShowScale->addItem(translateKey(key));

    fillPaletteBox();
    // The icon, the box and m_paletteIndex describe the same palette and have to agree, here on 2.
    updatePaletteIcon(2);
    ui->boxFakeColor->setCurrentIndex(2);
    m_paletteIndex = 2;
    updateToolStates();

    ui->leftShowWidget->hide();
    ui->rightShowWidget->hide();
    ui->btnCustomRuler->setChecked(false);
    ui->rulerParentWidget->hide();
    ui->btnCloudScreenshot->hide();
    // The camera's controls belong to the live face only.
    ui->videoAttribute->setDeviceControlVisible(false);

    ui->graphicsTool->setVideoMode(true);
    ui->graphicsTool->setToolsEnabled(false);
    ui->graphicsView->setVideoMode(true);
    ui->customBarRuler->setEditEnabled(true);

    ui->playerControl->setPlayerMode(0);
    // Runs before the dialogs below exist, so at this point it cannot rely on them.
    updateLanguage();

    // Has to come before connectSources, which goes through the list once; a source added later
    // would stay unconnected.
    m_sources.makeMissing();
    m_selectConnectType = new SelectConnectType(this);
    m_ribbonSet = new CustomRibbonSet(this);
    m_warningBox = new CustomWarningBox(this);
    m_loadBox = new CustomLoadBox(this);
    connect(m_loadBox, &CustomLoadBox::sglCancelRequested, this, &VideoAnalysePage::onOpenCancelRequested);
    connect(m_autoCaptureTimer, &QTimer::timeout, this, &VideoAnalysePage::onAutoCapturePicTask);
    connect(m_frameCaptureTimer, &QTimer::timeout, this, &VideoAnalysePage::onFrameCapturePicTask);
    connect(m_captureWatchTimer, &QTimer::timeout, this, &VideoAnalysePage::onStopAutoCapture);
    // Only the interval is set; the timers are not started here.
    m_captureWatchTimer->setInterval(videopage::kCaptureWatchIntervalMs);
}

// Built on first use. The connection is made together with the object, so repeated calls neither
// rebuild it nor connect it twice.
AutomaticScreenshot* VideoAnalysePage::automaticScreenshot()
{
    if (!m_automaticScreenshot) {
        m_automaticScreenshot = new AutomaticScreenshot(this);
        connect(m_automaticScreenshot, &AutomaticScreenshot::sglAutomaticScreenshotChanged, this,
                &VideoAnalysePage::onAutomaticScreenshotChanged);
    }
    return m_automaticScreenshot;
}

VAnalyseObjectCurve* VideoAnalysePage::objectCurve()
{
    // It reads the stored unit and precision when built and follows their changes after.
    if (!m_objectCurve)
        m_objectCurve = new VAnalyseObjectCurve(this);
    return m_objectCurve;
}

// The page is the parent and deletes the editor. Both signals are connected before the editor is
// handed out, so the first confirmation is not missed.
VAnalyseObjectEdit* VideoAnalysePage::objectEdit()
{
    if (!m_objectEdit) {
        m_objectEdit = new VAnalyseObjectEdit(this);
        connect(m_objectEdit, &VAnalyseObjectEdit::sglUpdateTemperScalePlace, this,
                &VideoAnalysePage::onUpdateTemperScalePlace);
        connect(m_objectEdit, &VAnalyseObjectEdit::sglUpdateAnalyseAlarmState, this,
                &VideoAnalysePage::onUpdateAnalyseAlarmState);
    }
    return m_objectEdit;
}

// Builds at most one of the three dialogs in a call, so that the cost can be spread, and returns
// false once nothing is left. From a fresh page three calls return true and the fourth false; a
// dialog already built on demand is skipped.
bool VideoAnalysePage::buildNextPart()
{
    if (!m_objectCurve)
        objectCurve();
    else if (!m_objectEdit)
        objectEdit();
    else if (!m_automaticScreenshot)
        automaticScreenshot();
    else
        return false;
    return true;
}

// Expects to run once, after initialize. A second run would connect the slots again and make them
// fire twice.
void VideoAnalysePage::initConnections()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &VideoAnalysePage::updateLanguage);
    GraphicsView* view = ui->graphicsView;
    connect(ui->graphicsTool, &GraphicsTool::sglGraphicsToolChanged, this, &VideoAnalysePage::onGraphicsToolChanged);
    connect(view, &GraphicsView::sglGraphicsSceneExist, this, &VideoAnalysePage::onGraphicsToolEnable);
    connect(view, &GraphicsView::sglGraphicsToolReset, this, &VideoAnalysePage::onGraphicsToolReset);
    connect(view, &GraphicsView::sglGraphicsToolSelect, this, &VideoAnalysePage::onGraphicsToolSelect);
    connect(view, &GraphicsView::sglGraphicsItemFull, this, &VideoAnalysePage::onAnalyserCountFull);
    connect(ui->graphicsTool, &GraphicsTool::sglClickHideButton, ui->graphicsTool, &QWidget::hide);
    connect(ui->graphicsTool, &GraphicsTool::sglClickHideButton, ui->leftShowWidget, &QWidget::show);
    connect(ui->videoAttribute, &VideoAttribute::sglClickHideButton, ui->videoAttribute, &QWidget::hide);
    connect(ui->videoAttribute, &VideoAttribute::sglClickHideButton, ui->rightShowWidget, &QWidget::show);
    connect(ui->btnLeftShow, &QPushButton::clicked, ui->leftShowWidget, &QWidget::hide);
    connect(ui->btnLeftShow, &QPushButton::clicked, ui->graphicsTool, &QWidget::show);
    connect(ui->btnRightShow, &QPushButton::clicked, ui->rightShowWidget, &QWidget::hide);
    connect(ui->btnRightShow, &QPushButton::clicked, ui->videoAttribute, &QWidget::show);
    connect(ui->btnConnectDevice, &QPushButton::clicked, this, &VideoAnalysePage::onConnectingDevice);
    connect(ui->btnOpenRecord, &QPushButton::clicked, this, &VideoAnalysePage::onOpenRecordVideo);
    connect(ui->btnFakeColor, &QPushButton::clicked, this, &VideoAnalysePage::onDefineFakeColor);
    connect(ui->btnPhotoScreenshot, &QPushButton::clicked, this, &VideoAnalysePage::onLocalScreenshot);
    connect(ui->btnScreenshotSet, &QPushButton::clicked, this, &VideoAnalysePage::onAutoScreenshot);
    connect(ui->btnDiagram, &QPushButton::clicked, this, &VideoAnalysePage::onShowCurveChart);
    connect(ui->boxShowScale, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &VideoAnalysePage::onShowScaleChanged);
    connect(ui->btnAnalyseObject, &QPushButton::clicked, this, &VideoAnalysePage::onSetAnalyseObject);
    connect(ui->boxAutoCapture, &QCheckBox::clicked, this, &VideoAnalysePage::onAutoCaptureState);
    connect(ui->btnCustomRuler, &QPushButton::clicked, this, &VideoAnalysePage::onMappingStateChanged);
    connect(m_selectConnectType, &SelectConnectType::sglSelectConfirm, this, &VideoAnalysePage::onSelectConnectType);
    connect(m_ribbonSet, &CustomRibbonSet::sglShowCustomPalette, this, &VideoAnalysePage::onShowCustomPalette);
    // The curves take objects and samples only once shown, so before they are built there is
    // nothing to tell them.
    connect(view, &GraphicsView::sglGraphicsItemCreated, this,
            [this](qlonglong id, int type, QString name, QList<QPoint>) {
                if (m_objectCurve)
                    m_objectCurve->onGraphicsItemCreated(id, type, name);
            });
    connect(view, &GraphicsView::sglGraphicsItemRemoved, this, [this](qlonglong id) {
        if (m_objectCurve)
            m_objectCurve->onGraphicsItemRemoved(id);
    });
    connect(view, &GraphicsView::sglGraphicsItemCleared, this, [this] {
        if (m_objectCurve)
            m_objectCurve->onGraphicsItemCleared();
    });
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglDragVideoFileInApp, this,
            &VideoAnalysePage::onDragRecordVideo);
    // The page listens to its own signals. With the default connection type, one emitted on a pool
    // thread has its slot run later on the page's thread.
    connect(this, &VideoAnalysePage::sglRecordVideoOpenState, this, &VideoAnalysePage::onRecordVideoOpenState);
    connect(this, &VideoAnalysePage::sglRealtimeVideoOpenState, this, &VideoAnalysePage::onRealtimeVideoOpenState);
    connect(this, &VideoAnalysePage::sglCapturePicFinished, this, &VideoAnalysePage::onCapturePicFinished);
    connect(this, &VideoAnalysePage::sglDeviceNotAnswered, this, &VideoAnalysePage::onDeviceNotAnswered);
    connect(this, &VideoAnalysePage::sglCameraModuleMissing, this, &VideoAnalysePage::onCameraModuleMissing);

    PlayerControlWidget* bar = ui->playerControl;
    connect(bar, &PlayerControlWidget::sglStartRecording, this, &VideoAnalysePage::onStartRecording);
    connect(bar, &PlayerControlWidget::sglStopRecording, this, &VideoAnalysePage::onStopRecording);
    connect(bar, &PlayerControlWidget::sglDisconnectDevice, this, &VideoAnalysePage::onDisconnectDevice);
    // This slot also serves the sources' stop and error signals, so a stop by the user and one by
    // the source take the same path.
    connect(bar, &PlayerControlWidget::sglStopRecordVideo, this, &VideoAnalysePage::onRecordVideoStoped);
    connect(bar, &PlayerControlWidget::sglLastRecordVideo, this, &VideoAnalysePage::onLastRecordVideo);
    connect(bar, &PlayerControlWidget::sglPlayRecordVideo, this, &VideoAnalysePage::onPlayRecordVideo);
    connect(bar, &PlayerControlWidget::sglPauseRecordVideo, this, &VideoAnalysePage::onPauseRecordVideo);
    connect(bar, &PlayerControlWidget::sglNextRecordVideo, this, &VideoAnalysePage::onNextRecordVideo);
    connect(bar, &PlayerControlWidget::sglSeekRecordByTime, this, &VideoAnalysePage::onSeekRecordByTime);
    connect(bar, &PlayerControlWidget::sglSeekRecordByPos, this, &VideoAnalysePage::onSeekRecordByPos);
    connect(bar, &PlayerControlWidget::sglPlaySpeedChanged, this, &VideoAnalysePage::onPlaySpeedChanged);

    VideoAttribute* panel = ui->videoAttribute;
    connect(panel, &VideoAttribute::sglDeviceSceneCompensate, this, &VideoAnalysePage::onDeviceSceneCompensate);
    connect(panel, &VideoAttribute::sglDeviceShutterCompensate, this, &VideoAnalysePage::onDeviceShutterCompensate);
    connect(panel, &VideoAttribute::sglDeviceAutoFucusStart, this, &VideoAnalysePage::onDeviceAutoFucusStart);
    connect(panel, &VideoAttribute::sglDeviceAutoFucusStop, this, &VideoAnalysePage::onDeviceAutoFucusStop);
    connect(panel, &VideoAttribute::sglDeviceNearFucusStart, this, &VideoAnalysePage::onDeviceNearFucusStart);
    connect(panel, &VideoAttribute::sglDeviceNearFucusStop, this, &VideoAnalysePage::onDeviceNearFucusStop);
    connect(panel, &VideoAttribute::sglDeviceFarFucusStart, this, &VideoAnalysePage::onDeviceFarFucusStart);
    connect(panel, &VideoAttribute::sglDeviceFarFucusStop, this, &VideoAnalysePage::onDeviceFarFucusStop);
    connect(panel, &VideoAttribute::sglVideoEmissChanged, this, &VideoAnalysePage::onVideoEmissChanged);
    connect(panel, &VideoAttribute::sglVideoDistanceChanged, this, &VideoAnalysePage::onVideoDistanceChanged);

    // Comes last and relies on makeMissing having filled the list.
    connectSources();
}

// Sources stay connected whether or not they are the picked one; picking another changes no
// connection.
void VideoAnalysePage::connectSources()
{
    GraphicsView* view = ui->graphicsView;
    // Every source reports to the page; what it does not have, it never sends.
    for (VideoSource* source : m_sources.all()) {
        // The sources live in what the tasks share, as long as this answers.
        const TaskShared* shared = m_shared.get();
        // Capturing the shared pointer instead would make a cycle: the share owns the source,
        // which would own this function, which would own the share, and none would be freed.
        source->setOpenGiveUp([shared] { return shared->isRunningTaskGivenUp(); });
        connect(source, &VideoSource::sglRecordVideoFrame, this, &VideoAnalysePage::onUpdateVideoFrame);
        connect(source, &VideoSource::sglVideoAttributeParam, this, &VideoAnalysePage::onVideoAttributeParam);
        connect(source, &VideoSource::sglVideoAttributeParamWithoutRange, this,
                &VideoAnalysePage::onVideoAttributeParamWithoutRange);
        connect(source, &VideoSource::sglVideoTempRange, this, &VideoAnalysePage::onVideoTempRange);
        connect(source, &VideoSource::sglVideoInfraredParam, this, &VideoAnalysePage::onVideoInfraredParam);
        connect(source, &VideoSource::sglVideoConnectedState, this, &VideoAnalysePage::onVideoConnectedState);
        connect(source, &VideoSource::sglVideoReconnectFailed, this, &VideoAnalysePage::onVideoReconnectFailed);
        connect(source, &VideoSource::sglUpdateMouseMeasure, this, &VideoAnalysePage::onUpdateMouseMeasure);
        connect(source, &VideoSource::sglUpdateFrameMeasure, this, &VideoAnalysePage::onUpdateFrameMeasure);
        connect(source, &VideoSource::sglFrameWithoutValues, this, &VideoAnalysePage::onFrameWithoutValues);
        connect(source, &VideoSource::sglUpdateAnalyseMeasure, this, &VideoAnalysePage::onUpdateAnalyseMeasure);
        connect(source, &VideoSource::sglWriteAnalysersToJPG, this, &VideoAnalysePage::onWriteAnalysersToJPG);
        connect(source, &VideoSource::sglScreenshotFailed, this, &VideoAnalysePage::onScreenshotFailed);
        connect(source, &VideoSource::sglRecordingEnded, this, &VideoAnalysePage::onRecordingEnded);
        connect(source, &VideoSource::sglVideoPaletteInfo, this, &VideoAnalysePage::onVideoPaletteInfo);
        connect(source, &VideoSource::sglCurrentPlayPosition, this, &VideoAnalysePage::onCurrentPlayPosition);
        connect(source, &VideoSource::sglCurrentFrameID, this, &VideoAnalysePage::onCurrentFrameID);
        connect(source, &VideoSource::sglRecordPlayStoped, this, &VideoAnalysePage::onRecordVideoStoped);
        // An error ends playback through the same slot as a normal stop.
        connect(source, &VideoSource::sglRecordPlayError, this, &VideoAnalysePage::onRecordVideoStoped);
        connect(source, &VideoSource::sglRecordPlayFinish, this, &VideoAnalysePage::onRecordPlayFinish);
        connect(source, &VideoSource::sglRecordPlayStalled, this, &VideoAnalysePage::onRecordPlayStalled);
        connect(source, &VideoSource::sglRecordUnreadable, this, &VideoAnalysePage::onRecordUnreadable);
        connect(source, &VideoSource::sglUpdateAutoMapping, this, &VideoAnalysePage::onUpdateAutoMapping);
        connect(source, &VideoSource::sglUpdateMappingType, this, &VideoAnalysePage::onUpdateMappingType);
        connect(source, &VideoSource::sglResetMeasureBar, this, &VideoAnalysePage::onResetMeasureBar);

        // The canvas's inputs reach every source, so the next one starts with them.
        connect(view, &GraphicsView::sglUpdateMousePosition, source, &VideoSource::onUpdateMousePosition);
        connect(view, &GraphicsView::sglGraphicsItemAreaParam, source, &VideoSource::onGraphicsItemAreaParam);
        connect(ui->customBarRuler, &CustomBarRuler::sglUpdateManualMapping, source,
                &VideoSource::onUpdateManualMapping);
    }
}

// Blocks in exec() until the user closes the box, so what a caller does next normally happens
// after that.
void VideoAnalysePage::showWarning(const QString& key)
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    m_warningBox->setText(key);
    // If the box is already up, only its text changes; a second exec() inside the first is
    // avoided.
    if (m_warningBox->isHidden())
        m_warningBox->exec();
}

// Must not run while a task is working on the sources; handOverSources checks this before it
// calls.
void VideoAnalysePage::closeAllVideo()
{
    for (VideoSource* source : m_sources.all())
        source->close();
}

void VideoAnalysePage::clearPicture()
{
    ui->graphicsView->clearScene();
    // The scale reads no range without a picture; a range the user typed stays his.
    if (!ui->btnCustomRuler->isChecked())
        ui->customBarRuler->clearMapping();
}

// Clears what is displayed and sets the player bar to the given mode. It closes no source, so a
// source still running could fill the view again.
void VideoAnalysePage::resetVideoView(int playerMode)
{
    ui->labelVideoInfo->clear();
    ui->graphicsTool->uncheckAllTools();
    clearPicture();
    ui->videoAttribute->clearAttribute();
    ui->playerControl->setPlayerMode(playerMode);
}

// Runs the work on a pool thread under a new number, behind the busy box. The number ties reports
// to the task: they are delivered only while it equals m_currentTask, where 0 means none. If task
// 4 is given up but stuck, task 5 waits for it; if 5 is given up as well, it skips its work but
// still ends after 4, so task 6 has to wait for 5 alone.
void VideoAnalysePage::startTask(TaskWork work, bool isOpening)
{
    const int task = ++m_lastTask;
    m_currentTask = task;
    // Blocked so that no second open or connection starts meanwhile; endTask enables the two
    // buttons again.
    ui->btnConnectDevice->setEnabled(false);
    ui->btnOpenRecord->setEnabled(false);
    ui->playerControl->setPlaybackControlsEnabled(false);
    auto end = std::make_shared<TaskShared::TaskEnd>();
    // Each task gets its predecessor's end record and leaves its own for the next. No lock is
    // needed, as lastEnd is exchanged here and read in handOverSources, both on the GUI thread.
    std::shared_ptr<TaskShared::TaskEnd> previous = std::exchange(m_shared->lastEnd, end);
    startOnGlobalPool([shared = m_shared, task, previous, end, work = std::move(work)] {
        // The task before, given up but held by the kernel, say, still runs on the sources: this one
        // waits for it here, in the busy box, never in the window.
        const bool isWaited = previous == nullptr || shared->waitForEnd(*previous, task, false);
        if (isWaited) {
            // Set only after the wait, so that isRunningTaskGivenUp answers for the task that is
            // really using the sources, not for one still waiting.
            shared->runningTask = task;
            work(shared, task);
            // Posted after the work has returned, so it follows the reports the work posted. Once
            // it has run, the current number is 0 and a later report of this task would be
            // dropped.
            shared->post(task, [](VideoAnalysePage& page) {
                page.m_currentTask = 0;
                emit page.sglTaskFinished();
            });
        } else if (previous != nullptr) {
            // Given up while it waited: it ends only after the one before, so the next waits for both.
            shared->waitForEnd(*previous, task, true);
        }
        // Reached whether the work ran or was skipped. Without it the next task, and the closing
        // in handOverSources, would wait forever.
        const std::lock_guard<std::mutex> lock(end->mutex);
        end->hasEnded = true;
        end->changed.notify_all();
    });
    // Only an open can be cancelled by the user; other tasks keep the box without that choice.
    m_loadBox->setCancelable(isOpening);
    if (m_loadBox->isHidden())
        m_loadBox->startLoading();
}

void VideoAnalysePage::deliverTaskReports()
{
    std::vector<std::pair<int, std::function<void(VideoAnalysePage&)>>> reports;
    {
        // The list is swapped out under the lock and run without it, so a report may take the lock
        // itself, for instance by leading to a new task, without a deadlock.
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        reports.swap(m_shared->reports);
    }
    // The number is compared anew for each report, because a report can change m_currentTask. With
    // task 8 current, a report of task 7 is skipped; once 8 has set the number to 0, the rest are
    // skipped too.
    for (auto& report : reports) {
        // A task the page gave up (or one before it) reports to nobody.
        if (report.first == m_currentTask)
            report.second(*this);
    }
}

void VideoAnalysePage::onOpenCancelRequested()
{
    // The open ends soon where its reads can be given up; where the kernel holds it, it is handed
    // over: the window and the next open or connection are the user's at once.
    qInfo().noquote() << "video open given up by the user:" << m_videoFilePath;
    // Must come before the number is reset, since it tells the share which tasks to give up.
    m_shared->giveUpTo(m_currentTask);
    // From here on, reports of the abandoned task no longer match and are ignored, so this method
    // does the finishing itself.
    m_currentTask = 0;
    // What the sources closed by the open sent before they closed stays shown no longer.
    clearPicture();
    endTask();
    qInfo().noquote() << "video not opened:" << m_videoFilePath << "- the user gave the open up";
    emit sglTaskFinished();
}

// Undoes what startTask did to the window: it closes the busy box and allows opening again. It
// leaves m_currentTask alone, so the caller or the task's last report has to reset that.
void VideoAnalysePage::endTask()
{
    if (m_loadBox->isVisible())
        m_loadBox->onCloseTimeOut();
    updateToolStates();
    ui->btnConnectDevice->setEnabled(true);
    ui->btnOpenRecord->setEnabled(true);
}

// Drawing tools and objects.

void VideoAnalysePage::onGraphicsToolChanged(int type)
{
    // Types 2 to 9 add an object and are refused at the limit. Types outside that range pass even
    // then, so with a full canvas type 1 still works while type 5 brings the warning.
    const bool isDrawingTool = type >= 2 && type <= 9;
    if (isDrawingTool && ui->graphicsView->getGraphicsItemCount() >= kMaxObjects) {
        showWarning(QStringLiteral("VIDEO_ANALYSE_OBJECT_FULL"));
        // The view was not told of the refused tool, so the button must not stay pressed.
        ui->graphicsTool->uncheckAllTools();
        return;
    }
    ui->graphicsView->setGraphicsTool(type);
}

// The view reports the limit by itself here, apart from the check made when a tool is chosen.
void VideoAnalysePage::onAnalyserCountFull()
{
    showWarning(QStringLiteral("VIDEO_ANALYSE_OBJECT_FULL"));
}

void VideoAnalysePage::onGraphicsToolEnable(bool state)
{
    ui->graphicsTool->setToolsEnabled(state);
}

void VideoAnalysePage::onGraphicsToolReset()
{
    ui->graphicsTool->uncheckAllTools();
}

void VideoAnalysePage::onGraphicsToolSelect()
{
    ui->graphicsTool->selectDefaultTool();
}

void VideoAnalysePage::onShowScaleChanged(int index)
{
    ui->graphicsView->setTemperScaleType(index);
    // Renewed by hand with each selection, so the tooltip does not go on naming the previous
    // entry.
    ui->boxShowScale->setToolTip(ui->boxShowScale->currentText());
}

// Opens the editor with the label position of one selected object, though a confirmation applies
// to the whole selection. The alarm and limits are not read from the object; the editor shows
// those it last had.
void VideoAnalysePage::onSetAnalyseObject()
{
    if (ui->graphicsView->getSelectedItemCount() <= 0) {
        showWarning(QStringLiteral("VIDEO_ANALYSE_SELECT_OBJECT"));
        return;
    }
    const qint64 id = ui->graphicsView->getSelectedItemId();
    VAnalyseObjectEdit* editor = objectEdit();
    editor->setShowPosition(ui->graphicsView->getGraphicsItemLabelPos(id));
    // exec() returns when the editor hides; its signals reach the two slots below while it is
    // still running.
    if (editor->isHidden())
        editor->exec();
}

void VideoAnalysePage::onUpdateTemperScalePlace(int place)
{
    ui->graphicsView->setSelectedItemsLabelPos(place);
}

// Both limits are in degrees Celsius whatever unit is displayed, and they are passed on for every
// alarm type.
void VideoAnalysePage::onUpdateAnalyseAlarmState(int type, float maxT, float minT)
{
    ui->graphicsView->setSelectedItemsAlarm(type, maxT, minT);
}

// The names are collected anew for each opening, because objects drawn before the curve window was
// built were never announced to it.
void VideoAnalysePage::onShowCurveChart()
{
    if (ui->graphicsView->getGraphicsItemCount() <= 0) {
        showWarning(QStringLiteral("VIDEO_ANALYSE_CREATE_OBJECT"));
        return;
    }
    VAnalyseObjectCurve* curve = objectCurve();
    // An open window is left as it is; the created and removed signals keep its objects current.
    if (curve->isVisible())
        return;
    QMap<qlonglong, QString> names;
    ui->graphicsView->getGraphicsItemNames(names);
    // The objects are handed over before the window appears, so it does not open empty.
    curve->showAnalyseCurve(names);
    curve->show();
}
