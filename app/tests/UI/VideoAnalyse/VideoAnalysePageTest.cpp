// The video page on scripted sources: its wiring, its modes with their panels and tool states, the
// live connection with its fallback question, recorded videos, the display slots, palettes and
// mapping, and the analysis-object tools.

#include "VideoPageTestSupport.h"

#include "AppTestSupport.h"
#include "MadeUpFileKinds.h"
#include "RecordedVideoFiles.h"

#include "Common/Camera/CameraExchange.h"
#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Modules/PluginModule.h"
#include "Common/Translator.h"
#include "Common/UnitFormat.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "Database/TableCommonSetting.h"
#include "DeviceManage/VideoLibraryPlugin.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/CustomBarRuler.h"
#include "UI/Common/CustomComboBox.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/GraphicsTool.h"
#include "UI/VideoAnalyse/AutomaticScreenshot.h"
#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"
#include "UI/VideoAnalyse/VAnalyseObjectEdit.h"
#include "UI/VideoAnalyse/VideoAnalyseTimer.h"
#include "UI/VideoAnalyse/VideoAttribute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <QThreadPool>
#include <QTimeEdit>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace calorix::apptest {
namespace {

// Reaches QObject's own test of whether a signal has receivers.
struct ConnectionProbe : QObject {
    static auto probe() { return &ConnectionProbe::isSignalConnected; }
};

template <typename Sender, typename Signal> bool isConnected(const Sender* sender, Signal signal)
{
    const QObject* object = sender;
    return (object->*ConnectionProbe::probe())(QMetaMethod::fromSignal(signal));
}

class VideoAnalysePageTest : public VideoPageTest {
protected:
    QString writeRecord(const std::string& name)
    {
        RawRecordRecipe recipe;
        recipe.frames = 40;
        return QString::fromStdString(writeRawRecord(m_dir, name, recipe));
    }

    // Opens a file by drop and waits for the open's result.
    void drop(const QString& path)
    {
        runTask([&] { m_page->onDragRecordVideo(path); });
    }

    // The records' own size: their frames, arriving meanwhile, keep the scene and its objects.
    QImage picture(int width = 32, int height = 24)
    {
        QImage image(width, height, QImage::Format_RGB888);
        image.fill(Qt::darkGray);
        return image;
    }

    // Draws a rectangle on the shown picture.
    void drawRectangle(int index)
    {
        m_page->findChild<GraphicsView*>(QStringLiteral("graphicsView"))
            ->pasteGraphicsItem(4, QStringLiteral("R%1").arg(index), {QPoint(1 + index, 1), QPoint(10 + index, 10)});
    }
};

TEST_F(VideoAnalysePageTest, SetUpWiresTheTablesAndLeavesThePaletteBoxUnconnected)
{
    EXPECT_EQ(m_page->objectName(), QStringLiteral("VideoAnalysePage"));
    EXPECT_EQ(m_page->size(), QSize(1223, 694));
    EXPECT_EQ(child("functionalFrame")->maximumHeight(), 34);
    EXPECT_EQ(child("graphicsTool")->maximumWidth(), 48);
    EXPECT_EQ(child("videoAttribute")->maximumWidth(), 244);
    EXPECT_EQ(child("rulerParentWidget")->maximumWidth(), 90);
    EXPECT_EQ(child("playerControl")->maximumHeight(), 72);
    EXPECT_EQ(child<QLabel>("labelVideoInfo")->textFormat(), Qt::PlainText) << "paths show as they are";

    for (const char* button :
         {"btnConnectDevice", "btnOpenRecord", "btnFakeColor", "btnPhotoScreenshot", "btnScreenshotSet", "btnDiagram",
          "btnAnalyseObject", "btnCustomRuler", "btnLeftShow", "btnRightShow"})
        EXPECT_TRUE(isConnected(child<QPushButton>(button), &QPushButton::clicked)) << button;
    EXPECT_TRUE(isConnected(child<QCheckBox>("boxAutoCapture"), &QCheckBox::clicked));
    EXPECT_TRUE(
        isConnected(child<CustomComboBox>("boxShowScale"), QOverload<int>::of(&QComboBox::currentIndexChanged)));
    auto* palettes = child<CustomComboBox>("boxFakeColor");
    EXPECT_FALSE(isConnected(palettes, QOverload<int>::of(&QComboBox::currentIndexChanged)))
        << "nothing reaches the sources before the first palette report";
    EXPECT_EQ(palettes->count(), 12);
    EXPECT_EQ(palettes->currentIndex(), 2);
    EXPECT_EQ(child<CustomComboBox>("boxShowScale")->count(), 8);

    auto* view = child<GraphicsView>("graphicsView");
    for (const auto signal : {&GraphicsView::sglGraphicsSceneExist})
        EXPECT_TRUE(isConnected(view, signal));
    EXPECT_TRUE(isConnected(view, &GraphicsView::sglGraphicsItemFull));
    EXPECT_TRUE(isConnected(view, &GraphicsView::sglGraphicsItemCreated));
    EXPECT_TRUE(isConnected(view, &GraphicsView::sglGraphicsItemAreaParam));
    EXPECT_TRUE(isConnected(view, &GraphicsView::sglUpdateMousePosition));
    EXPECT_TRUE(isConnected(child<CustomBarRuler>("customBarRuler"), &CustomBarRuler::sglUpdateManualMapping));
    auto* panel = child<VideoAttribute>("videoAttribute");
    EXPECT_TRUE(isConnected(panel, &VideoAttribute::sglDeviceNearFucusStop));
    EXPECT_TRUE(isConnected(panel, &VideoAttribute::sglVideoEmissChanged));
    EXPECT_TRUE(isConnected(bar(), &PlayerControlWidget::sglSeekRecordByPos));
    EXPECT_TRUE(isConnected(bar(), &PlayerControlWidget::sglStartRecording));
    EXPECT_TRUE(isConnected(liveOf(*m_page), &RealTimeVideo::sglWriteAnalysersToJPG));
    EXPECT_TRUE(isConnected(liveOf(*m_page), &RealTimeVideo::sglVideoReconnectFailed));
    EXPECT_TRUE(isConnected(playerOf(*m_page), &VideoPlayer::sglUpdateMappingType));
    EXPECT_TRUE(isConnected(recordOf(*m_page), &RecordVideo::sglVideoPaletteInfo));
    EXPECT_TRUE(isConnected(m_page.get(), &VideoAnalysePage::sglCapturePicFinished));

    // Mode 0: everything that needs a video is off.
    EXPECT_EQ(m_page->currentSourceId(), QString());
    for (const char* control : {"boxFakeColor", "btnFakeColor", "btnPhotoScreenshot", "btnScreenshotSet", "btnDiagram",
                                "boxShowScale", "btnAnalyseObject", "boxAutoCapture"})
        EXPECT_FALSE(child(control)->isEnabled()) << control;
    EXPECT_TRUE(child("btnCloudScreenshot")->isHidden());
    EXPECT_TRUE(child("rulerParentWidget")->isHidden());
}

TEST_F(VideoAnalysePageTest, StripsStandInForHiddenPanelsAndASecondWarningOnlyReplacesTheText)
{
    emit child<GraphicsTool>("graphicsTool")->sglClickHideButton();
    EXPECT_TRUE(child("graphicsTool")->isHidden());
    EXPECT_FALSE(child("leftShowWidget")->isHidden());
    child<QPushButton>("btnLeftShow")->click();
    EXPECT_FALSE(child("graphicsTool")->isHidden());
    EXPECT_TRUE(child("leftShowWidget")->isHidden());
    emit child<VideoAttribute>("videoAttribute")->sglClickHideButton();
    EXPECT_TRUE(child("videoAttribute")->isHidden());
    child<QPushButton>("btnRightShow")->click();
    EXPECT_FALSE(child("videoAttribute")->isHidden());

    // A warning arriving while the first one is open changes its text; no second box opens.
    m_answerer.act([this](QDialog* box) {
        m_page->onAnalyserCountFull();
        m_page->onShowCurveChart();
        EXPECT_EQ(box->findChild<QLabel*>(QStringLiteral("labelCWBText"))->text(),
                  QStringLiteral("VIDEO_ANALYSE_CREATE_OBJECT"));
        box->hide();
    });
    m_page->onAnalyserCountFull();
    EXPECT_EQ(m_answerer.seen().size(), 1);
    EXPECT_EQ(m_answerer.pendingCount(), 0);
}

TEST_F(VideoAnalysePageTest, ConnectingSetsTheLiveModeAndItsPanels)
{
    connectLive();
    EXPECT_EQ(probed(), QStringList{QStringLiteral("127.0.0.9")});
    EXPECT_EQ(child<QLabel>("labelVideoInfo")->text(), QStringLiteral("127.0.0.9"));
    EXPECT_FALSE(child("graphicsTool")->isHidden());
    EXPECT_FALSE(child("videoAttribute")->isHidden());
    EXPECT_TRUE(child("rulerParentWidget")->isHidden());
    EXPECT_FALSE(child("boxFakeColor")->isEnabled());
    EXPECT_TRUE(child("btnPhotoScreenshot")->isEnabled());
    EXPECT_TRUE(child("boxAutoCapture")->isEnabled());
    EXPECT_TRUE(child("btnConnectDevice")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnRecordState")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnDisconnectDevice")->isEnabled());

    // Focus presses and releases and the compensations reach the camera.
    m_page->onDeviceNearFucusStart();
    m_page->onDeviceNearFucusStop();
    m_page->onDeviceAutoFucusStart();
    m_page->onDeviceFarFucusStart();
    m_page->onDeviceShutterCompensate();
    m_page->onDeviceSceneCompensate();
    std::vector<long long> focus;
    std::vector<long long> shutter;
    for (const auto& call : m_camera.calls()) {
        if (call.name == "setFocusing")
            focus.push_back(call.arguments.at(0));
        if (call.name == "shutter")
            shutter.push_back(call.arguments.at(0));
    }
    EXPECT_EQ(focus, (std::vector<long long>{2, 0, 3, 1}));
    EXPECT_EQ(shutter, (std::vector<long long>{1, 0}));

    // Every (re)connection starts the connect clock again.
    bar()->onConnectTimerTimeout();
    ASSERT_EQ(bar()->getConnectTime(), QTime(0, 0, 1));
    emit liveOf(*m_page)->sglVideoConnectedState(true);
    EXPECT_EQ(bar()->getConnectTime(), QTime(0, 0));

    // Disconnecting keeps the mode but clears the device panel: no camera name, no camera controls.
    EXPECT_FALSE(child("deviceControlBar")->isHidden());
    EXPECT_FALSE(child<QLabel>("labelDeviceNameR")->text().isEmpty());
    m_page->onDisconnectDevice();
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("live"));
    EXPECT_TRUE(child<QLabel>("labelVideoInfo")->text().isEmpty());
    EXPECT_FALSE(child<QPushButton>("btnDisconnectDevice")->isEnabled());
    EXPECT_EQ(child<QLabel>("labelDeviceStateR")->text(), QStringLiteral("VIDEO_ANALYSE_DEVICE_NOTCONNECTED"));
    EXPECT_TRUE(child<QLabel>("labelDeviceNameR")->text().isEmpty());
    EXPECT_TRUE(child("deviceControlBar")->isHidden());
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    emit liveOf(*m_page)->sglVideoReconnectFailed();
    EXPECT_TRUE(warned("VIDEO_ANALYSE_CONNECT_BREAK"));
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("live"));
}

// A live recording that ends by itself (its disk fell behind, or a write failed): by the time the
// message naming what happened shows, the record button is unchecked and its clock stopped.
TEST_F(VideoAnalysePageTest, ARecordingThatEndsByItselfShowsItEndedBeforeSayingWhy)
{
    connectLive();
    auto* button = child<QPushButton>("btnRecordState");
    auto* clock = child<QTimeEdit>("editRecordTime");
    const auto runningClocks = [this] {
        int running = 0;
        for (const VideoAnalyseTimer* timer : bar()->findChildren<VideoAnalyseTimer*>())
            running += timer->isActive() ? 1 : 0;
        return running;
    };
    const struct {
        int cause;
        const char* key;
    } cases[] = {{LiveRecordEndDiskSlow, "VIDEO_ANALYSE_RECORD_ENDED_SLOW"},
                 {LiveRecordEndDiskSilent, "VIDEO_ANALYSE_RECORD_ENDED_SILENT"},
                 {LiveRecordEndDiskFull, "VIDEO_ANALYSE_RECORD_ENDED_FULL"},
                 {LiveRecordEndWriteFailed, "VIDEO_ANALYSE_RECORD_ENDED_FAILED"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        FileDialogAnswers answers;
        answers.answer(QString::fromStdString(m_dir.filePath("REC")),
                       translateKey("VIDEO_ANALYSE_RECORD_FILE") + QStringLiteral("(*.irov *.mp4)"));
        button->click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return liveOf(*m_page)->isRecording(); }, kTaskWaitMs));
        ASSERT_TRUE(button->isChecked());
        ASSERT_EQ(runningClocks(), 2) << "the connection's and the recording's";
        bar()->onRecordTimerTimeout();
        ASSERT_NE(clock->time(), QTime(0, 0));
        bool wasShownEnded = false;
        m_answerer.act([&](QDialog* box) {
            wasShownEnded = !button->isChecked() && clock->time() == QTime(0, 0) && runningClocks() == 1;
            box->hide();
        });
        m_camera.endRecording(c.cause);
        m_camera.drain();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !liveOf(*m_page)->isRecording(); }, kTaskWaitMs));
        QCoreApplication::processEvents();
        EXPECT_TRUE(warned(c.key)) << lastWarning().toStdString();
        EXPECT_TRUE(wasShownEnded);
    }
    EXPECT_TRUE(userfileroom::waitForJobs(std::chrono::milliseconds(kTaskWaitMs)));
}

TEST_F(VideoAnalysePageTest, ASilentAddressOffersTheFallbackAndNeverContactsAnotherNetwork)
{
    const QString typed = QStringLiteral("127.0.0.9");
    const QString fallback = QStringLiteral("127.0.0.10");
    ConfigInfo::instance().setFallbackCameraAddress(fallback);
    Translator::instance().loadLanguage(QStringLiteral("english"));

    // Declined: the connection fails.
    m_answerer.clickButton(QStringLiteral("btnCTBCancel")).clickButton(QStringLiteral("btnCWBConfirm"));
    runTask([&] { m_page->onSelectConnectType(typed); });
    QCoreApplication::processEvents();
    ASSERT_GE(m_answerer.seen().size(), 2);
    const QString question = m_answerer.seen().at(0).text(QStringLiteral("labelCTBText"));
    EXPECT_TRUE(question.contains(typed) && question.contains(fallback)) << question.toStdString();
    EXPECT_TRUE(warned("VIDEO_ANALYSE_CONNECT_FAILED"));
    EXPECT_EQ(m_page->currentSourceId(), QString());
    EXPECT_EQ(probed(), QStringList{typed});

    // Accepted: the page connects to the fallback and shows it.
    m_answering << fallback;
    m_camera.queueOpen({1, {7, 10, 1, 4}});
    QSignalSpy connected(liveOf(*m_page), &RealTimeVideo::sglVideoConnectedState);
    QSignalSpy tasks(m_page.get(), &VideoAnalysePage::sglTaskFinished);
    m_answerer.clickButton(QStringLiteral("btnCTBConfirm"));
    m_page->onSelectConnectType(typed);
    ASSERT_TRUE(connected.count() > 0 || connected.wait(kTaskWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("live"));
    EXPECT_EQ(child<QLabel>("labelVideoInfo")->text(), fallback);
    EXPECT_EQ(m_page->deviceAddress(), fallback);
    EXPECT_EQ(probed(), (QStringList{typed, typed, fallback}));

    // An empty setting asks nothing; an invalid address warns and closes nothing.
    m_page->onDisconnectDevice();
    ConfigInfo::instance().setFallbackCameraAddress(QString());
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    runTask([&] { m_page->onSelectConnectType(QStringLiteral("127.0.0.11")); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(warned("VIDEO_ANALYSE_CONNECT_FAILED"));
    const int seenBefore = m_answerer.seen().size();
    for (const char* address : {"", "camera.local", "300.1.1.1"}) {
        m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        m_page->onSelectConnectType(QString::fromLatin1(address));
        EXPECT_TRUE(warned("VIDEO_ANALYSE_INVALID_ADDRESS")) << address;
        EXPECT_FALSE(m_page->isTaskRunning());
    }
    EXPECT_EQ(m_answerer.seen().size(), seenBefore + 3);
    for (const QString& address : probed())
        EXPECT_FALSE(address.startsWith(QStringLiteral("192.168."))) << address.toStdString();
    ConfigInfo::instance().setFallbackCameraAddress(QStringLiteral("192.168.43.1"));
    Translator::instance().loadTranslator(QStringLiteral("none"));
}

TEST_F(VideoAnalysePageTest, RecordedVideosChooseTheirModeAndPanels)
{
    const QString record = writeRecord("walk.irov");
    const QString mp4 = QString::fromStdString(writePlainMp4(m_dir, "clip.mp4", 20));
    const QString broken = QString::fromStdString(m_dir.writeFile("broken.irov", "not a video"));

    drop(record);
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("raw-record"));
    EXPECT_FALSE(child("rulerParentWidget")->isHidden());
    EXPECT_FALSE(child("graphicsTool")->isHidden());
    EXPECT_TRUE(child("boxFakeColor")->isEnabled());
    EXPECT_TRUE(child("btnPhotoScreenshot")->isEnabled());
    EXPECT_EQ(child<QLabel>("labelVideoInfo")->text(), record);
    EXPECT_EQ(child<QTimeEdit>("editTotalTime")->time(), QTime(0, 0, 1)) << "40 frames at 25 per second";

    // Emissivity reaches a radiometric video only.
    m_page->onVideoEmissChanged(50);

    // Stopping disables the tools and keeps the mode.
    m_page->onRecordVideoStoped();
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("raw-record"));
    EXPECT_FALSE(child("btnPhotoScreenshot")->isEnabled());
    EXPECT_FALSE(child("boxFakeColor")->isEnabled());
    EXPECT_TRUE(child<QLabel>("labelVideoInfo")->text().isEmpty());

    // A plain MP4 hides the panels and closes itself at its end.
    QSignalSpy finished(mp4Of(*m_page), &Mp4Video::sglRecordPlayFinish);
    drop(mp4);
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("mp4"));
    for (const char* panel : {"graphicsTool", "videoAttribute", "rulerParentWidget", "leftShowWidget"})
        EXPECT_TRUE(child(panel)->isHidden()) << panel;
    EXPECT_FALSE(child("btnPhotoScreenshot")->isEnabled());
    EXPECT_FALSE(child("boxAutoCapture")->isEnabled());
    ASSERT_TRUE(finished.wait(kTaskWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(mp4Of(*m_page)->playState(), 0);
    EXPECT_TRUE(child<QLabel>("labelVideoInfo")->text().isEmpty());
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("mp4"));

    // A missing file warns and changes nothing; one no source opens leaves mode 0.
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    m_page->onDragRecordVideo(m_dir.filePath("missing.irov").c_str());
    EXPECT_TRUE(warned("VIDEO_ANALYSE_INVALID_VIDEO"));
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("mp4"));
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    drop(broken);
    EXPECT_TRUE(warned("VIDEO_ANALYSE_OPEN_VIDEO_FAILED"));
    EXPECT_EQ(m_page->currentSourceId(), QString());
    EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
}

// Without a module a camera or a video needs, the page names the program file to reinstall instead
// of blaming the camera or the file, and asks no camera.
TEST_F(VideoAnalysePageTest, AMissingModuleIsToldAsAProgramFileToReinstall)
{
    // Loaded first, as the program does after its first paint: the record then tells them missing.
    ASSERT_EQ(missingLiveCameraModule(), nullptr);
    Translator::instance().loadLanguage(QStringLiteral("english"));
    const QString broken = QString::fromStdString(m_dir.writeFile("broken.irov", "not a video"));
    const struct {
        const char* module;
        const char* entry;
        bool connects; // a camera connection, else opening a video
        const char* key;
    } cases[] = {
        {kCameraExchangeModule, kCameraExchangeEntry, true, "VIDEO_ANALYSE_CAMERA_MODULE_MISSING"},
        {kVideoLibrariesModule, kVideoLibrariesEntry, true, "VIDEO_ANALYSE_CAMERA_MODULE_MISSING"},
        {kVideoLibrariesModule, kVideoLibrariesEntry, false, "VIDEO_ANALYSE_VIDEO_MODULE_MISSING"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.module) + (c.connects ? " connecting" : " opening"));
        const PluginModuleFailure missing(c.module, c.entry);
        m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
        if (c.connects)
            runTask([&] { m_page->onSelectConnectType(QStringLiteral("127.0.0.9")); });
        else
            drop(broken);
        QCoreApplication::processEvents();
        const QString shown = lastWarning();
        EXPECT_EQ(shown, pluginModuleMissingText(c.key, c.module));
        EXPECT_TRUE(shown.contains(QLatin1String(c.module))) << shown.toStdString();
        EXPECT_EQ(m_page->currentSourceId(), QString());
        EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
        EXPECT_TRUE(child("btnConnectDevice")->isEnabled());
    }
    EXPECT_TRUE(probed().isEmpty()) << "no camera was asked";
    Translator::instance().loadTranslator(QStringLiteral("none"));
}

// A source of the tests' own: opens any file it is offered and says which.
class FakeVideoSource : public VideoSource {
public:
    Features features() const override { return Features{}; }
    bool open(const QString& target) override
    {
        opened << target;
        return true;
    }
    void close() override {}
    void onUpdateMousePosition(QPoint) override {}
    void onGraphicsItemAreaParam(QMap<qint64, QVariant>) override {}

    QStringList opened;
};

TEST_F(VideoAnalysePageTest, ASourceAddedToTheListIsReachedFromTheOpenDialogAndDrops)
{
    FakeVideoSource* fake = nullptr;
    VideoSourceFactory factory;
    factory.id = QStringLiteral("fake");
    factory.files = {{QStringLiteral("fake-video"), {QStringLiteral("fkv")}, QString(), OpeningPage::Video}};
    factory.make = [&fake] {
        auto source = std::make_unique<FakeVideoSource>();
        fake = source.get();
        return source;
    };
    const ScopedVideoSourceFactory added(factory);
    m_page.reset();
    makePage();
    ASSERT_NE(fake, nullptr);
    ASSERT_EQ(m_page->source(QStringLiteral("fake")), fake);

    const QString clip = QString::fromStdString(m_dir.writeFile("clip.FKV", "fake"));
    FileDialogAnswers answers;
    answers.answer(clip);
    runTask([&] { child<QPushButton>("btnOpenRecord")->click(); });
    ASSERT_EQ(answers.requests().size(), 1);
    const QString label = translateKey("VIDEO_ANALYSE_RECORD_FILE");
    EXPECT_EQ(answers.requests().at(0).filter, label + "(*.irov);;" + label + "(*.mp4);;(*.fkv)");
    EXPECT_EQ(fake->opened, QStringList{clip});
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("fake"));
    for (const char* panel : {"graphicsTool", "videoAttribute", "rulerParentWidget"})
        EXPECT_TRUE(child(panel)->isHidden()) << panel << " stays hidden for a source without temperatures";

    // The built-in sources never see its files.
    drop(clip);
    EXPECT_EQ(fake->opened, (QStringList{clip, clip}));
    EXPECT_TRUE(m_videoLibrary.callsOf("open").empty());
}

// A source whose open is held, as a read blocked in the kernel holds it, until the test lets it go;
// it then answers as the page's question tells it: given up, or opened.
class HeldVideoSource : public VideoSource {
public:
    Features features() const override { return Features{}; }
    bool open(const QString&) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_isHeld = true;
        ++m_holds;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_isReleased; });
        m_isHeld = false;
        m_isReleased = false;
        sawGivenUp = isOpenGivenUp();
        if (sawGivenUp)
            ++givenUpOpens;
        return !sawGivenUp;
    }
    void close() override {}
    void onUpdateMousePosition(QPoint) override {}
    void onGraphicsItemAreaParam(QMap<qint64, QVariant>) override {}

    // Waits until an open holds, the count-th since the source was made.
    bool waitUntilHeld(int count = 1)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_isHeld && m_holds >= count; });
    }
    void release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_isReleased = true;
        m_changed.notify_all();
    }

    std::atomic<bool> sawGivenUp{false};
    std::atomic<int> givenUpOpens{0};

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_isHeld = false;
    bool m_isReleased = false;
    int m_holds = 0;
};

// An open held by its medium leaves the window answering: the busy box offers a cancel, which gives
// the open up and hands the window and the next open back at once; no later source tries the file,
// nothing is blamed, and the next open waits for the held one in its own busy box, not in the window.
TEST_F(VideoAnalysePageTest, AHeldOpenCanBeGivenUpFromTheBusyBox)
{
    HeldVideoSource* held = nullptr;
    FakeVideoSource* after = nullptr;
    const OpenableFileKind kind{QStringLiteral("held-video"), {QStringLiteral("hld")}, QString(), OpeningPage::Video};
    VideoSourceFactory first;
    first.id = QStringLiteral("held");
    first.files = {kind};
    first.make = [&held] {
        auto source = std::make_unique<HeldVideoSource>();
        held = source.get();
        return source;
    };
    VideoSourceFactory second;
    second.id = QStringLiteral("after");
    second.files = {kind};
    second.make = [&after] {
        auto source = std::make_unique<FakeVideoSource>();
        after = source.get();
        return source;
    };
    const ScopedVideoSourceFactory addedFirst(first);
    const ScopedVideoSourceFactory addedSecond(second);
    m_page.reset();
    makePage();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(after, nullptr);
    const QString clip = QString::fromStdString(m_dir.writeFile("clip.hld", "held"));
    const int warningsBefore = m_answerer.seen().size();

    QSignalSpy finished(m_page.get(), &VideoAnalysePage::sglTaskFinished);
    m_page->onDragRecordVideo(clip);
    ASSERT_TRUE(held->waitUntilHeld());
    auto* box = m_page->findChild<CustomLoadBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    auto* cancel = box->findChild<QPushButton*>(QStringLiteral("btnCLBCancel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(cancel->isVisible() && cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(box->isVisible()) << "the window is the user's again while the open is held";
    EXPECT_TRUE(finished.count() > 0) << "the page's task ended with the cancel";
    EXPECT_TRUE(child("btnOpenRecord")->isEnabled()) << "the next open need not wait for the held one";
    EXPECT_EQ(m_answerer.seen().size(), warningsBefore) << "nothing is blamed";
    EXPECT_EQ(m_page->currentSourceId(), QString());

    // The next open at once: its task waits for the held one off the window, in its busy box.
    finished.clear();
    m_page->onDragRecordVideo(clip);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(child("btnOpenRecord")->isEnabled());
    held->release();
    ASSERT_TRUE(held->waitUntilHeld(2)) << "the next open runs once the held one returned";
    EXPECT_EQ(held->givenUpOpens.load(), 1) << "the held open saw itself given up";
    EXPECT_TRUE(after->opened.isEmpty()) << "no later source tried the file for the given-up open";
    EXPECT_TRUE(finished.isEmpty());
    held->release();
    ASSERT_TRUE(finished.count() > 0 || finished.wait(kTaskWaitMs));
    QCoreApplication::processEvents();
    EXPECT_FALSE(held->sawGivenUp);
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("held"));
    EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
}

// A page closed while its open is held does not wait for it: the open is given up and handed over,
// and its sources close and go once it returns.
TEST_F(VideoAnalysePageTest, APageClosedWhileAnOpenIsHeldGoesAtOnce)
{
    HeldVideoSource* held = nullptr;
    VideoSourceFactory factory;
    factory.id = QStringLiteral("held");
    factory.files = {
        OpenableFileKind{QStringLiteral("held-video"), {QStringLiteral("hld")}, QString(), OpeningPage::Video}};
    factory.make = [&held] {
        auto source = std::make_unique<HeldVideoSource>();
        held = source.get();
        return source;
    };
    const ScopedVideoSourceFactory added(factory);
    m_page.reset();
    makePage();
    ASSERT_NE(held, nullptr);
    const QPointer<HeldVideoSource> source(held);
    m_page->onDragRecordVideo(QString::fromStdString(m_dir.writeFile("clip.hld", "held")));
    ASSERT_TRUE(held->waitUntilHeld());

    // Released only by a generous time-out, should the page wait for its open.
    std::atomic<bool> isPageGone{false};
    std::atomic<bool> wasReleasedFirst{false};
    std::thread patience([&] {
        for (int waited = 0; waited < kTaskWaitMs && !isPageGone.load(); waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!isPageGone.load()) {
            wasReleasedFirst = true;
            held->release();
        }
    });
    m_page.reset();
    isPageGone = true;
    patience.join();
    EXPECT_FALSE(wasReleasedFirst.load()) << "the page waited for its held open";
    EXPECT_FALSE(source.isNull()) << "the sources stay while the open runs on them";

    held->release();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kTaskWaitMs));
    EXPECT_TRUE(held->sawGivenUp.load());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(source.isNull()) << "the sources go once the open returned";
    makePage();
}

TEST_F(VideoAnalysePageTest, ClosingThePageClosesTheSourcesWhetherOrNotATaskRuns)
{
    const QString record = writeRecord("walk.irov");
    m_page->onDragRecordVideo(record);
    EXPECT_TRUE(m_page->isTaskRunning() || m_page->currentSourceId() == QStringLiteral("raw-record"));
    m_page.reset();
    makePage();
    connectLive();
    m_page.reset();
    EXPECT_FALSE(m_camera.isOpen()) << "the camera is closed with the page";
}

TEST_F(VideoAnalysePageTest, TheInfraredPlayerFollowsTheBarsCommands)
{
    m_videoLibrary.setOpenResult(ScriptedVideoLibrary::kHandle, 3);
    const QString clip = QString::fromStdString(m_dir.writeFile("IRI_1.IROV", "scripted"));
    drop(clip);
    ASSERT_EQ(m_page->currentSourceId(), QStringLiteral("infrared-video"));
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("infrared-video")) << "the suffix's case does not matter";
    VideoStreamInfo info{};
    info.width = 64;
    info.height = 48;
    info.frameRate = 25.0;
    info.durationUs = 90000000;
    m_videoLibrary.sendStreamInfo(info);
    m_videoLibrary.sendState(2);
    QCoreApplication::processEvents();

    m_page->onCurrentFrameID(500);
    EXPECT_EQ(bar()->getPlayTime(), QTime(0, 0, 45));
    EXPECT_EQ(child<QTimeEdit>("editTotalTime")->time(), QTime(0, 1, 30)) << "the length learnt after the open";

    // "Next" while playing pauses first, then steps.
    ASSERT_EQ(playerOf(*m_page)->playState(), VideoPlayer::PlayPlaying);
    m_page->onNextRecordVideo();
    const auto calls = m_videoLibrary.calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.at(calls.size() - 2).name, "pause");
    EXPECT_EQ(calls.back().name, "next");
    m_page->onPlaySpeedChanged(3);
    ASSERT_FALSE(m_videoLibrary.callsOf("setSpeed").empty());
    EXPECT_EQ(m_videoLibrary.callsOf("setSpeed").back().arguments.at(1), 2.0);
    m_videoLibrary.setSpeed(2.0);
    m_page->onPlaySpeedChanged(7);
    EXPECT_EQ(m_videoLibrary.callsOf("setSpeed").back().arguments.at(1), 1.0) << "any other index plays at 1.0";

    m_page->onRecordPlayFinish();
    EXPECT_EQ(bar()->getPlayTime(), QTime(0, 1, 30));
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("infrared-video"))
        << "a radiometric video stays open at its end";

    // Opening another file over it closes it first.
    const QString record = writeRecord("next.irov");
    m_videoLibrary.setOpenResult(0, 0);
    drop(record);
    EXPECT_NE(m_page->currentSourceId(), QStringLiteral("infrared-video"));
    EXPECT_FALSE(m_videoLibrary.callsOf("close").empty());
}

TEST_F(VideoAnalysePageTest, ARecorderMadeVideoPlaysInTheInfraredPlayer)
{
    const QString clip = QString::fromStdString(writeInfraredMp4(m_dir, "IRV_1.irov", 20));
    m_page = std::make_unique<VideoAnalysePage>(); // the sources on the real libraries
    // The decoder's thread sends the frame numbers: they are counted on this thread, as a signal
    // spy (which counts on the sending thread) could not do safely.
    QObject receiver;
    int frames = 0;
    QObject::connect(
        playerOf(*m_page), &VideoPlayer::sglCurrentFrameID, &receiver, [&frames](int) { ++frames; },
        Qt::QueuedConnection);
    drop(clip);
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("infrared-video"));
    QElapsedTimer waited;
    waited.start();
    while (frames == 0 && waited.elapsed() < kTaskWaitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    ASSERT_GT(frames, 0) << "it plays";
    m_page.reset();
}

// A recording cut after its header opens in the library but has no frame to show: the page refuses
// it with the message of a video that cannot be opened and is left as after a failed open (Play
// disabled, the slider at its start), however the player's word and the open's report meet.
TEST_F(VideoAnalysePageTest, AnUnreadableRecordingIsRefusedWithAMessage)
{
    int seenBefore = 0;
    const auto expectRefused = [this, &seenBefore](const char* when) {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return m_answerer.seen().size() > seenBefore && warned("VIDEO_ANALYSE_OPEN_VIDEO_FAILED"); },
            kTaskWaitMs))
            << when;
        EXPECT_EQ(m_answerer.seen().size(), seenBefore + 1) << when;
        QCoreApplication::processEvents();
        EXPECT_EQ(playerOf(*m_page)->playState(), VideoPlayer::PlayStopped) << when;
        EXPECT_FALSE(child("btnPlayVideo")->isEnabled()) << when;
        EXPECT_EQ(child<QSlider>("sliderPlayTime")->value(), 0) << when;
        EXPECT_TRUE(child<QLabel>("labelVideoInfo")->text().isEmpty()) << when;
        EXPECT_TRUE(child("btnOpenRecord")->isEnabled()) << when;
        seenBefore = m_answerer.seen().size();
    };

    // 3 KB of a recorder-made recording, on the real libraries.
    const QString whole = QString::fromStdString(writeInfraredMp4(m_dir, "whole.irov", 20));
    ASSERT_FALSE(whole.isEmpty());
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QString cut = QString::fromStdString(m_dir.writeFile("cut.irov", wholeFile.read(3072).toStdString()));
    m_page = std::make_unique<VideoAnalysePage>();
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    drop(cut);
    expectRefused("a cut recording");

    // On the scripted library: the file ends without a frame after the open was reported...
    m_page.reset();
    makePage();
    m_videoLibrary.setOpenResult(ScriptedVideoLibrary::kHandle, 3);
    const QString clip = QString::fromStdString(m_dir.writeFile("IRV_2.irov", "scripted"));
    drop(clip);
    ASSERT_EQ(m_page->currentSourceId(), QStringLiteral("infrared-video"));
    EXPECT_TRUE(child("btnPlayVideo")->isEnabled());
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    m_videoLibrary.sendState(2);
    m_videoLibrary.sendState(4);
    expectRefused("after the open's report");

    // ... and before the report reached the page.
    std::mutex mutex;
    std::condition_variable changed;
    bool isOpened = false;
    QObject::connect(
        playerOf(*m_page), &VideoPlayer::sglRecordPlayOpened, playerOf(*m_page),
        [&] {
            std::lock_guard<std::mutex> lock(mutex);
            isOpened = true;
            changed.notify_all();
        },
        Qt::DirectConnection);
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    QSignalSpy finished(m_page.get(), &VideoAnalysePage::sglTaskFinished);
    m_page->onDragRecordVideo(clip);
    {
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(changed.wait_for(lock, std::chrono::milliseconds(kTaskWaitMs), [&] { return isOpened; }));
    }
    m_videoLibrary.sendState(2);
    m_videoLibrary.sendState(4);
    EXPECT_EQ(m_answerer.seen().size(), seenBefore) << "not before the open's report";
    ASSERT_TRUE(finished.count() > 0 || finished.wait(kTaskWaitMs));
    expectRefused("before the open's report");
}

// The first 3 KB of a recording at 25 pictures a second saved as ".mp4": its decoder starts, but no
// picture of it decodes. The page refuses it as it refuses the same bytes as ".irov", with the
// message of a video that cannot be opened, and is left as after a failed open; the log never says
// it opened.
TEST_F(VideoAnalysePageTest, AnMp4CutBeforeItsFirstPictureIsRefusedWithAMessage)
{
    // The recorder's, 640 x 480: its first picture is larger than what is left of the 3 KB.
    const QString whole = QString::fromStdString(writeInfraredMp4(m_dir, "whole.mp4", 20, false, 640, 480));
    ASSERT_FALSE(whole.isEmpty());
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QString cut = QString::fromStdString(m_dir.writeFile("cut.mp4", wholeFile.read(3072).toStdString()));
    m_page = std::make_unique<VideoAnalysePage>();
    MessageCapture log;
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    const int seenBefore = m_answerer.seen().size();
    drop(cut);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_answerer.seen().size(), seenBefore + 1);
    EXPECT_TRUE(warned("VIDEO_ANALYSE_OPEN_VIDEO_FAILED")) << lastWarning().toStdString();
    EXPECT_EQ(m_page->currentSourceId(), QString());
    EXPECT_EQ(mp4Of(*m_page)->playState(), Mp4Video::PlayStopped);
    EXPECT_FALSE(child("btnPlayVideo")->isEnabled());
    EXPECT_EQ(child<QSlider>("sliderPlayTime")->value(), 0);
    EXPECT_TRUE(child<QLabel>("labelVideoInfo")->text().isEmpty());
    EXPECT_TRUE(child("btnOpenRecord")->isEnabled());
    const QString said = log.infoMessages().join(QLatin1Char('\n')) + log.warnings().join(QLatin1Char('\n'));
    EXPECT_FALSE(said.contains(QLatin1String("video opened"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("video refused"))) << said.toStdString();
}

// A recording whose times jump from 1 s to 1000 s (a camera left running over a pause), played from
// its start in the infrared player on the real libraries: every picture reaches the page's time
// field, and the 1 s picture stays there for its half second before the one after the jump comes,
// instead of giving way to it at once. The pictures come no sooner than their schedule from the
// drop on, whatever the machine's load: at 0, 0.5 and 1 s, the jump's after 1.5 s, then half a
// second apart.
TEST_F(VideoAnalysePageTest, ThePictureBeforeAJumpInTheTimesStaysItsSpan)
{
    constexpr int64_t kHalfSecondUs = 500000;
    constexpr int64_t kJumpUs = 1000000000;
    const QString clip = QString::fromStdString(writeInfraredMp4AtTimes(
        m_dir, "jump.irov",
        {0, kHalfSecondUs, 2 * kHalfSecondUs, kJumpUs, kJumpUs + kHalfSecondUs, kJumpUs + 2 * kHalfSecondUs}));
    ASSERT_FALSE(clip.isEmpty());
    m_page = std::make_unique<VideoAnalysePage>(); // the sources on the real libraries
    const auto* timeField = child<QTimeEdit>("editPlayTime");
    // Taken on this thread after the page took in each picture's position.
    struct Shown {
        int64_t afterDropMs;
        QString time;
    };
    std::vector<Shown> shown;
    bool isFinished = false;
    const auto dropped = std::chrono::steady_clock::now();
    QObject receiver;
    QObject::connect(
        playerOf(*m_page), &VideoPlayer::sglCurrentFrameID, &receiver,
        [&](int) {
            const auto afterDrop = std::chrono::steady_clock::now() - dropped;
            shown.push_back({std::chrono::duration_cast<std::chrono::milliseconds>(afterDrop).count(),
                             timeField->time().toString(QStringLiteral("hh:mm:ss"))});
        },
        Qt::QueuedConnection);
    QObject::connect(
        playerOf(*m_page), &VideoPlayer::sglRecordPlayFinish, &receiver, [&] { isFinished = true; },
        Qt::QueuedConnection);
    drop(clip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return isFinished; }, kTaskWaitMs));
    ASSERT_EQ(shown.size(), 6u);
    QStringList times;
    for (const Shown& picture : shown)
        times << picture.time;
    EXPECT_EQ(times, (QStringList{"00:00:00", "00:00:00", "00:00:01", "00:16:40", "00:16:40", "00:16:41"}));
    EXPECT_GE(shown[3].afterDropMs, 1500) << "the jump's picture after the 1 s one's span";
    EXPECT_GE(shown[5].afterDropMs, 2500);
    m_page.reset();
}

// The first 3 KB of a recording of 160 x 64 pictures saved as ".mp4": its first picture is whole
// (its infrared frame is not, so as ".irov" it is refused). The page opens it and shows that picture
// in the view, as it plays any video; nothing is refused.
TEST_F(VideoAnalysePageTest, AnMp4CutAfterItsFirstPictureShowsIt)
{
    const QString whole = QString::fromStdString(writeInfraredMp4(m_dir, "whole.mp4", 20));
    ASSERT_FALSE(whole.isEmpty());
    QFile wholeFile(whole);
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QString cut = QString::fromStdString(m_dir.writeFile("cut.mp4", wholeFile.read(3072).toStdString()));
    m_page = std::make_unique<VideoAnalysePage>();
    MessageCapture log;
    const int seenBefore = m_answerer.seen().size();
    auto* view = child<GraphicsView>("graphicsView");
    // What the view holds once the page took the picture in; on this thread, the players' passes run
    // on it.
    QImage shown;
    QObject receiver;
    QObject::connect(
        mp4Of(*m_page), &Mp4Video::sglRecordVideoFrame, &receiver,
        [&](const QImage&) { shown = view->getImageWithItems(); }, Qt::DirectConnection);
    drop(cut);
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("mp4"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isNull(); }, kTaskWaitMs));
    EXPECT_EQ(shown.size(), QSize(160, 64));
    // The recording's picture, not an empty canvas.
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 8)
        for (int x = 0; x < shown.width(); x += 8)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 1);
    EXPECT_EQ(m_answerer.seen().size(), seenBefore) << lastWarning().toStdString();
    const QString said = log.infoMessages().join(QLatin1Char('\n')) + log.warnings().join(QLatin1Char('\n'));
    EXPECT_TRUE(said.contains(QLatin1String("video opened"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1String("refused"))) << said.toStdString();
    m_page.reset();
}

TEST_F(VideoAnalysePageTest, DisplaySlotsFeedViewPanelAndCurvesByState)
{
    const QString record = writeRecord("walk.irov");
    drop(record);
    m_page->onUpdateVideoFrame(picture());
    m_page->onUpdateVideoFrame(QImage());
    auto* view = child<GraphicsView>("graphicsView");
    ASSERT_NE(view->graphicsScene(), nullptr);

    recordOf(*m_page)->pause();
    EXPECT_FALSE(m_page->isCurveFeedOn()) << "a paused video adds no curve samples";
    recordOf(*m_page)->play();
    EXPECT_EQ(m_page->isCurveFeedOn(), recordOf(*m_page)->playState() == 1);

    // The range comes in tenths; mode 2 shows the file's size and time.
    m_page->onVideoAttributeParam(QStringLiteral("QXa-01"), QStringLiteral("2026-12-14 09:00:00"),
                                  QStringLiteral("32*24"), 1500, -200);
    const QString size = child<QLabel>("ipb_labelFileSizeValue")->text();
    EXPECT_TRUE(size.endsWith(QStringLiteral("MB"))) << size.toStdString();
    EXPECT_EQ(child<QLabel>("ipb_labelIRResolutionValue")->text(), QStringLiteral("32*24"));
    m_page->onUpdateFrameMeasure(40.0f, QPointF(1, 1), 20.5f, QPointF(2, 2), 30.0f, 31.0f);
    EXPECT_EQ(child<QLabel>("mpb_labelMaxTemperValue")->text(), QStringLiteral("40.0"));
    EXPECT_EQ(child<QLabel>("mpb_labelMinTemperValue")->text(), QStringLiteral("20.5"));

    // An MP4 (mode 3) takes only the range; emissivity is ignored.
    m_page->onRecordVideoStoped();
    const QString mp4 = QString::fromStdString(writePlainMp4(m_dir, "clip.mp4", 200));
    drop(mp4);
    ASSERT_EQ(m_page->currentSourceId(), QStringLiteral("mp4"));
    m_page->onVideoAttributeParam(QStringLiteral("MP4"), QString(), QStringLiteral("64*48"), 1000, 0);
    EXPECT_TRUE(child<QLabel>("ipb_labelIRResolutionValue")->text().isEmpty());
    m_page->onRecordVideoStoped();
}

TEST_F(VideoAnalysePageTest, ANewFrameSizeStartsFittedToTheCanvasAndThenKeepsTheUsersZoom)
{
    m_page->resize(1200, 800);
    m_page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    auto* view = child<GraphicsView>("graphicsView");
    ASSERT_GE(view->viewport()->width(), 320);
    ASSERT_GE(view->viewport()->height(), 240);
    m_page->onUpdateVideoFrame(picture(160, 120));
    EXPECT_DOUBLE_EQ(view->transform().m11(), 2.0) << "a small video is enlarged";
    view->scaleView(1.2f);
    const double usersZoom = view->transform().m11();
    m_page->onUpdateVideoFrame(picture(160, 120));
    EXPECT_DOUBLE_EQ(view->transform().m11(), usersZoom) << "the next frame keeps the user's zoom";
    m_page->onUpdateVideoFrame(picture(view->viewport()->width() * 3, view->viewport()->height() * 3));
    EXPECT_DOUBLE_EQ(view->transform().m11(), 0.25) << "a new size starts afresh";
}

TEST_F(VideoAnalysePageTest, TheLiveCameraAlwaysFeedsTheCurves)
{
    connectLive();
    EXPECT_TRUE(m_page->isCurveFeedOn());
    m_page->onDisconnectDevice();
    EXPECT_FALSE(m_page->isCurveFeedOn());
}

TEST_F(VideoAnalysePageTest, TheSixteenthObjectAndTheEditorsNeedObjects)
{
    const QString record = writeRecord("walk.irov");
    drop(record);
    m_page->onUpdateVideoFrame(picture());

    m_answerer.clickButton(QStringLiteral("btnCWBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
    m_page->onSetAnalyseObject();
    EXPECT_TRUE(warned("VIDEO_ANALYSE_SELECT_OBJECT"));
    m_page->onShowCurveChart();
    EXPECT_TRUE(warned("VIDEO_ANALYSE_CREATE_OBJECT"));

    for (int index = 0; index < VideoAnalysePage::kMaxObjects; ++index)
        drawRectangle(index);
    auto* view = child<GraphicsView>("graphicsView");
    ASSERT_EQ(view->getGraphicsItemCount(), 15);
    m_answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    m_page->onGraphicsToolChanged(4);
    EXPECT_TRUE(warned("VIDEO_ANALYSE_OBJECT_FULL"));
    const int warnings = m_answerer.seen().size();
    m_page->onGraphicsToolChanged(1);
    m_page->onGraphicsToolChanged(11);
    EXPECT_EQ(m_answerer.seen().size(), warnings) << "selection and deletion still work";
    EXPECT_EQ(view->getGraphicsItemCount(), 0);

    drawRectangle(1);
    // With a selection the editor opens on the object's label position and its choice reaches it.
    const qint64 selected = view->getSelectedItemId();
    ASSERT_NE(selected, 0);
    view->setGraphicsItemLabelPos(selected, 2);
    m_answerer.act([](QDialog* editor) {
        EXPECT_EQ(editor->findChild<QComboBox*>(QStringLiteral("boxAOEPos"))->currentIndex(), 2);
        editor->findChild<QComboBox*>(QStringLiteral("boxAOEPos"))->setCurrentIndex(4);
        editor->findChild<QPushButton*>(QStringLiteral("btnAOEConfirm"))->click();
    });
    m_page->onSetAnalyseObject();
    EXPECT_EQ(m_answerer.seen().last().dialogObjectName, QStringLiteral("VAnalyseObjectEdit"));
    EXPECT_EQ(view->getGraphicsItemLabelPos(selected), 4);
    m_page->onShowCurveChart();
    EXPECT_TRUE(m_page->objectCurve()->isVisible());
    m_page->objectCurve()->hide();
}

TEST_F(VideoAnalysePageTest, DialogsBuiltAfterThePageAreBuiltOnceAndTakeTheUnitChosenBefore)
{
    // The page comes up without them; a unit chosen meanwhile reaches them when they are built.
    EXPECT_TRUE(m_page->findChildren<VAnalyseObjectCurve*>().isEmpty());
    EXPECT_TRUE(m_page->findChildren<VAnalyseObjectEdit*>().isEmpty());
    EXPECT_TRUE(m_page->findChildren<AutomaticScreenshot*>().isEmpty());
    ASSERT_TRUE(TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), 2));
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);

    drop(writeRecord("walk.irov"));
    m_page->onUpdateVideoFrame(picture());
    // An object drawn before the curves exist is theirs once they are shown.
    drawRectangle(1);
    m_page->onShowCurveChart();
    VAnalyseObjectCurve* curve = m_page->objectCurve();
    EXPECT_TRUE(curve->isVisible());
    EXPECT_EQ(curve->store().objectCount(), 1);
    EXPECT_TRUE(curve->getExportHeader().contains(QStringLiteral("PUBLIC_TEMP_UNIT_FAHRENHEIT")))
        << curve->getExportHeader().toStdString();
    curve->hide();
    // The editor is built by its button.
    QString editorUnit;
    m_answerer.act([&editorUnit](QDialog* editor) {
        editorUnit = editor->findChild<QLabel*>(QStringLiteral("labelUnit1"))->text();
        editor->findChild<QPushButton*>(QStringLiteral("btnAOECancel"))->click();
    });
    m_page->onSetAnalyseObject();
    EXPECT_EQ(editorUnit, QStringLiteral("PUBLIC_TEMP_UNIT_FAHRENHEIT"));

    // Idle steps build only what is left.
    EXPECT_TRUE(m_page->buildNextPart());
    EXPECT_FALSE(m_page->buildNextPart());
    EXPECT_EQ(m_page->findChildren<VAnalyseObjectCurve*>().size(), 1);
    EXPECT_EQ(m_page->findChildren<VAnalyseObjectEdit*>().size(), 1);
    EXPECT_EQ(m_page->findChildren<AutomaticScreenshot*>().size(), 1);
    EXPECT_EQ(m_page->objectCurve(), curve);

    TableCommonSetting::setSettingValue(QStringLiteral("temperature_unit"), 0);
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    m_page->onRecordVideoStoped();
}

TEST_F(VideoAnalysePageTest, PalettesFollowTheReportedFamily)
{
    auto* box = child<CustomComboBox>("boxFakeColor");
    auto* icon = child<QLabel>("labelFakeColor");
    struct Case {
        int family;
        int index;
        int count;
    };
    for (const Case& item : {Case{3, 2, 6}, Case{4, 9, 8}, Case{7, 0, 1}, Case{12, 11, 12}, Case{14, 0, 7}}) {
        m_page->onVideoPaletteInfo(item.family, item.index);
        EXPECT_EQ(box->count(), item.count) << item.family;
        EXPECT_TRUE(isConnected(box, QOverload<int>::of(&QComboBox::currentIndexChanged)));
        if (item.index < item.count) {
            EXPECT_EQ(box->currentIndex(), item.index) << item.family;
        }
        EXPECT_FALSE(icon->pixmap(Qt::ReturnByValue).isNull()) << item.family;
    }
    // A report of palette 0 after another family shows that family's first icon.
    m_page->onVideoPaletteInfo(14, 0);
    EXPECT_EQ(icon->pixmap(Qt::ReturnByValue).toImage(),
              QPixmap(QStringLiteral(":/image/analyse/tool_palette_16_Tint3.png"))
                  .scaled(icon->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                  .toImage());

    // A language change keeps the items and the selection.
    m_page->onVideoPaletteInfo(14, 3);
    m_page->updateLanguage();
    EXPECT_EQ(box->count(), 7);
    EXPECT_EQ(box->currentIndex(), 3);
    EXPECT_EQ(box->toolTip(), box->currentText());
}

TEST_F(VideoAnalysePageTest, ALanguageChangeRenamesButtonsListsAndTips)
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    m_page->onVideoPaletteInfo(14, 3);
    emit Translator::instance().sglLanguageChanged();
    const QString connect = MarkingTranslator::marked(QStringLiteral("VIDEO_ANALYSE_CONNECT_DEVICE"));
    EXPECT_EQ(child<QPushButton>("btnConnectDevice")->text(), connect);
    EXPECT_EQ(child<QPushButton>("btnConnectDevice")->toolTip(), connect);
    EXPECT_EQ(child<QPushButton>("btnDiagram")->toolTip(),
              MarkingTranslator::marked(QStringLiteral("IMAGE_ANALYSE_DATA_DIAGRAM")));
    EXPECT_EQ(child<QCheckBox>("boxAutoCapture")->text(),
              MarkingTranslator::marked(QStringLiteral("VIDEO_ANALYSE_AUTO_SCREENSHOT")));
    auto* labels = child<CustomComboBox>("boxShowScale");
    EXPECT_EQ(labels->itemText(7), MarkingTranslator::marked(QStringLiteral("IMAGE_ANALYSE_SCALE_HIDE")));
    auto* palettes = child<CustomComboBox>("boxFakeColor");
    EXPECT_EQ(palettes->count(), 7);
    EXPECT_EQ(palettes->currentIndex(), 3);
    EXPECT_EQ(palettes->currentText(), MarkingTranslator::marked(QStringLiteral("IMAGE_ANALYSE_LAVA_TYPE")));
    EXPECT_EQ(palettes->toolTip(), palettes->currentText());
    EXPECT_EQ(child<QPushButton>("btnCustomRuler")->toolTip(),
              MarkingTranslator::marked(QStringLiteral("PUBLIC_MODULE_APP_AUTO")));
    QCoreApplication::removeTranslator(&marking);
    emit Translator::instance().sglLanguageChanged();
}

TEST_F(VideoAnalysePageTest, TheMappingButtonAndTheVideosMappingType)
{
    auto* button = child<QPushButton>("btnCustomRuler");
    m_page->onUpdateMappingType(false);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(button->toolTip(), QStringLiteral("PUBLIC_MODULE_APP_MANUAL"));
    m_page->onUpdateMappingType(true);
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(button->toolTip(), QStringLiteral("PUBLIC_MODULE_APP_AUTO"));
}

// The video page on the real libraries with a recorder-made recording, counting on this thread what
// the player sends from its threads.
class VideoPageScaleTest : public VideoAnalysePageTest {
protected:
    void openOnTheLibraries(const QString& clip)
    {
        m_page = std::make_unique<VideoAnalysePage>();
        VideoPlayer* player = playerOf(*m_page);
        QObject::connect(
            player, &VideoPlayer::sglCurrentFrameID, &m_receiver, [this](int) { ++m_positions; }, Qt::QueuedConnection);
        QObject::connect(
            player, &VideoPlayer::sglRecordPlayFinish, &m_receiver, [this] { ++m_finishes; }, Qt::QueuedConnection);
        QObject::connect(
            player, &VideoPlayer::sglUpdateAutoMapping, &m_receiver,
            [this](float low, float high) {
                m_ranges.append({low, high});
            },
            Qt::QueuedConnection);
        for (QLineEdit* field : {low(), high()})
            QObject::connect(field, &QLineEdit::textChanged, &m_receiver,
                             [this](const QString& text) { m_shownTexts << text; });
        drop(clip);
        ASSERT_EQ(m_page->currentSourceId(), QStringLiteral("infrared-video"));
    }
    QLineEdit* field(const char* name)
    {
        return child<CustomBarRuler>("customBarRuler")->findChild<QLineEdit*>(QLatin1String(name));
    }
    QLineEdit* low() { return field("editLowTemper"); }
    QLineEdit* high() { return field("editHighTemper"); }
    // Lets what the player's passes and callbacks sent arrive.
    void settle()
    {
        ASSERT_TRUE(playerOf(*m_page)->waitUntilWorkerIdle(std::chrono::seconds(10)));
        QTest::qWait(100);
        ASSERT_TRUE(playerOf(*m_page)->waitUntilWorkerIdle(std::chrono::seconds(10)));
        QCoreApplication::processEvents();
    }
    void waitFor(const std::function<bool()>& done, const char* what)
    {
        ASSERT_TRUE(QTest::qWaitFor(done, kTaskWaitMs)) << what;
    }
    void type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }

    QObject m_receiver;
    int m_positions = 0;
    int m_finishes = 0;
    QList<std::pair<float, float>> m_ranges;
    QStringList m_shownTexts;
};

// A recording without temperatures: the library maps its paused and last frames with its "no value"
// (-1000.0), and its records carry 0 .. 0 as mapping and measuring range. The scale shows no number
// while it plays, paused and at its end, nor the panel a measuring range.
TEST_F(VideoPageScaleTest, TheScaleNeverShowsTheLibrarysNoValue)
{
    openOnTheLibraries(QString::fromStdString(writeInfraredMp4WithoutTemperatures(m_dir, "IRV_3.irov", 50)));
    waitFor([this] { return m_positions >= 3; }, "it plays");
    m_page->onPauseRecordVideo();
    waitFor([this] { return playerOf(*m_page)->playState() == VideoPlayer::PlayPaused; }, "paused");
    settle();
    EXPECT_TRUE(low()->text().isEmpty()) << "paused: " << low()->text().toStdString();
    EXPECT_TRUE(high()->text().isEmpty()) << "paused: " << high()->text().toStdString();
    m_page->onPlayRecordVideo();
    waitFor([this] { return m_finishes == 1; }, "the end");
    settle();
    EXPECT_TRUE(low()->text().isEmpty()) << "at the end: " << low()->text().toStdString();
    EXPECT_TRUE(high()->text().isEmpty()) << "at the end: " << high()->text().toStdString();

    ASSERT_FALSE(m_ranges.isEmpty()) << "the player told the page the ranges";
    for (const auto& range : m_ranges) {
        EXPECT_TRUE(std::isnan(range.first) && std::isnan(range.second)) << range.first << " .. " << range.second;
    }
    for (const QString& text : m_shownTexts)
        EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    // Its frames' measuring range is 0 .. 0: none either.
    EXPECT_TRUE(child<QLabel>("ipb_labelMeasureTemperRangeValue")->text().isEmpty())
        << child<QLabel>("ipb_labelMeasureTemperRangeValue")->text().toStdString();
}

// Manual mapping over a recording whose scale shows nothing: both ends are typed, in either order,
// and the player maps with them; in Fahrenheit the range of a shown scale reaches the player in
// degrees Celsius.
TEST_F(VideoPageScaleTest, AManualRangeCanBeTyped)
{
    openOnTheLibraries(QString::fromStdString(writeInfraredMp4WithoutTemperatures(m_dir, "IRV_4.irov", 20)));
    waitFor([this] { return m_finishes == 1; }, "the end");
    settle();
    ASSERT_TRUE(low()->text().isEmpty());
    child<QPushButton>("btnCustomRuler")->click();
    ASSERT_FALSE(low()->isReadOnly());
    type(high(), QStringLiteral("40"));
    type(low(), QStringLiteral("-12.5"));
    settle();
    EXPECT_EQ(high()->text(), QStringLiteral("40.0"));
    EXPECT_EQ(low()->text(), QStringLiteral("-12.5"));
    VideoSourceSettings::Values values = playerOf(*m_page)->settings()->values();
    EXPECT_FALSE(values.isAutoMapping);
    EXPECT_FLOAT_EQ(values.mappingLow, -12.5f);
    EXPECT_FLOAT_EQ(values.mappingHigh, 40.0f);

    // A recording with temperatures, shown in Fahrenheit, taken into manual mapping as it shows.
    m_page.reset();
    setCommonSetting("temperature_unit", 2);
    m_finishes = 0;
    openOnTheLibraries(QString::fromStdString(writeInfraredMp4(m_dir, "IRV_5.irov", 20)));
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2);
    waitFor([this] { return m_finishes == 1; }, "the end");
    settle();
    float shownLow = 0.0f;
    float shownHigh = 0.0f;
    ASSERT_TRUE(child<CustomBarRuler>("customBarRuler")->mappingRange(&shownLow, &shownHigh));
    EXPECT_EQ(high()->text(), formatTemperature(2, 1, shownHigh));
    child<QPushButton>("btnCustomRuler")->click();
    values = playerOf(*m_page)->settings()->values();
    EXPECT_FALSE(values.isAutoMapping);
    EXPECT_FLOAT_EQ(values.mappingLow, shownLow) << "degrees Celsius, not the Fahrenheit shown";
    EXPECT_FLOAT_EQ(values.mappingHigh, shownHigh);
    setCommonSetting("temperature_unit", 0);
}

} // namespace
} // namespace calorix::apptest
