// The video page against a whole fake camera on its own loopback address, through the real camera
// stream library: a typed address connects; a silent one offers the fallback (a second address
// where the camera listens); recordings of each type; focus and compensation commands; disconnect.

#include "LiveRampCamera.h"
#include "PanelsTestSupport.h"
#include "VideoPageSources.h"

#include "Common/ConfigInfo.h"
#include "Common/TranslateKey.h"
#include "DeviceManage/RealTimeVideo.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/Common/FileDialogs.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/TempDir.h"

#include "OvFileAnalysis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>

namespace calorix::apptest {
namespace {

using testsupport::FakeStreamingCamera;

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kWaitMs = 20000;

// The values of one command's field, in the order the camera received them.
std::vector<int> commandValues(const FakeStreamingCamera& camera, const std::string& command, const char* field)
{
    std::vector<int> values;
    std::istringstream lines(camera.commandRecords());
    for (std::string line; std::getline(lines, line);) {
        const QJsonObject entry = QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
        if (!entry.value(QStringLiteral("path")).toString().endsWith(QString::fromStdString("/" + command)))
            continue;
        // A command's body is a form: field=value pairs.
        const QRegularExpression pattern(QStringLiteral("(?:^|&)%1=(-?\\d+)").arg(QLatin1String(field)));
        const QRegularExpressionMatch match = pattern.match(entry.value(QStringLiteral("body")).toString());
        values.push_back(match.hasMatch() ? match.captured(1).toInt() : -1);
    }
    return values;
}

class VideoPagePeerTest : public panelstest::PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        m_camera = startLiveRampCamera(kWidth, kHeight, 150);
        ASSERT_NE(m_camera, nullptr);

        m_page = std::make_unique<VideoAnalysePage>();
        m_page->setCameraProbe([this](const QString& address) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_probed << address;
            }
            return VideoAnalysePage::askCameraHttp(address);
        });
        m_answerer.ignore(QStringLiteral("CustomLoadBox"));
    }

    void TearDown() override
    {
        m_page.reset();
        m_camera.reset();
        ConfigInfo::instance().setFallbackCameraAddress(QStringLiteral("192.168.43.1"));
        PanelTest::TearDown();
    }

    QStringList probed()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_probed;
    }

    QString cameraAddress() const { return QString::fromStdString(m_camera->address()); }

    template <typename Widget = QWidget> Widget* child(const char* name) const
    {
        return m_page->findChild<Widget*>(QLatin1String(name));
    }

    // Records with the chosen type and name until its files hold pictures, and stops.
    void record(const QString& filterOf, const QString& path)
    {
        FileDialogAnswers answers;
        answers.answer(path, translateKey("VIDEO_ANALYSE_RECORD_FILE") + filterOf);
        // The MP4 writer needs a decoded picture first.
        QSignalSpy pictures(liveOf(*m_page), &RealTimeVideo::sglRealTimeVideoFrame);
        for (int count = 0; count < 2; ++count)
            ASSERT_TRUE(pictures.wait(kWaitMs));
        QSignalSpy frames(liveOf(*m_page), &RealTimeVideo::sglVideoInfraredParam);
        m_page->onStartRecording();
        ASSERT_TRUE(liveOf(*m_page)->isRecording()) << filterOf.toStdString();
        // Past the visual stream's next key frame (one a second), where the MP4's pictures begin.
        for (int count = 0; count < 15; ++count)
            ASSERT_TRUE(frames.wait(kWaitMs));
        m_page->onStopRecording();
        EXPECT_FALSE(liveOf(*m_page)->isRecording());
    }

    std::unique_ptr<FakeStreamingCamera> m_camera;
    testsupport::DialogAnswerer m_answerer;
    testsupport::TempDir m_folder;
    std::mutex m_mutex;
    QStringList m_probed;
    std::unique_ptr<VideoAnalysePage> m_page;
};

TEST_F(VideoPagePeerTest, ACameraIsReachedTypedOrByItsFallbackAndTakesCommandsAndRecordings)
{
    // A silent typed address (nothing listens there); the fallback points at the camera.
    const testsupport::LoopbackLease silent = testsupport::LoopbackLease::acquire({23021, 8554});
    const QString silentAddress = QString::fromStdString(silent.address());
    ConfigInfo::instance().setFallbackCameraAddress(cameraAddress());
    QSignalSpy connected(liveOf(*m_page), &RealTimeVideo::sglVideoConnectedState);
    m_answerer.clickButton(QStringLiteral("btnCTBConfirm"));
    m_page->onSelectConnectType(silentAddress);
    ASSERT_TRUE(connected.wait(kWaitMs)) << "connected through the fallback";
    ASSERT_TRUE(connected.at(0).at(0).toBool());
    QCoreApplication::processEvents();
    EXPECT_EQ(m_answerer.seen().value(0).dialogObjectName, QStringLiteral("CustomTipsBox"));
    EXPECT_EQ(child<QLabel>("labelVideoInfo")->text(), cameraAddress());
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("live"));
    EXPECT_TRUE(child<QPushButton>("btnRecordState")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("btnDisconnectDevice")->isEnabled());

    // Focus press and release, then both compensations.
    m_page->onDeviceNearFucusStart();
    m_page->onDeviceNearFucusStop();
    m_page->onDeviceFarFucusStart();
    m_page->onDeviceFarFucusStop();
    m_page->onDeviceAutoFucusStart();
    m_page->onDeviceSceneCompensate();
    m_page->onDeviceShutterCompensate();
    EXPECT_EQ(commandValues(*m_camera, "setFocus", "focus_action"), (std::vector<int>{2, 0, 1, 0, 3}));
    EXPECT_EQ(commandValues(*m_camera, "shutter", "shutter_mode"), (std::vector<int>{0, 1}));

    // A screenshot: the camera's radiometric file with the drawn object, repainted with the view.
    auto* view = child<GraphicsView>("graphicsView");
    QSignalSpy pictures(liveOf(*m_page), &RealTimeVideo::sglRealTimeVideoFrame);
    ASSERT_TRUE(pictures.wait(kWaitMs));
    QCoreApplication::processEvents();
    ASSERT_NE(view->graphicsScene(), nullptr) << "pictures arrived";
    view->pasteGraphicsItem(4, QStringLiteral("R1"), {QPoint(10, 10), QPoint(60, 50)});
    const QString shot = QString::fromStdString(m_folder.filePath("IRI_live.jpg"));
    {
        FileDialogAnswers answers;
        answers.answer(shot);
        QSignalSpy written(liveOf(*m_page), &RealTimeVideo::sglWriteAnalysersToJPG);
        m_page->onLocalScreenshot();
        ASSERT_TRUE(written.wait(kWaitMs));
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(openFile(QFile::encodeName(shot).constData()), 2) << "a radiometric JPEG";
    int count = 0;
    const FileAnalyserInfo* stored = getFileAnalysersInfo(&count);
    ASSERT_EQ(count, 1);
    EXPECT_STREQ(stored[0].name, "R1");
    closeFile();

    // Each record type, named walk.mp4, and a folder whose name holds ".mp4".
    const QString folder = QString::fromStdString(m_folder.path()) + QStringLiteral("/clips.mp4");
    ASSERT_TRUE(QDir().mkpath(folder));
    record(QStringLiteral("(*.mp4)"), folder + QStringLiteral("/walk.mp4"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/walk.mp4")));
    record(QStringLiteral("(*.irov *.mp4)"), folder + QStringLiteral("/both.mp4"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/both.mp4.mp4")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/both.mp4.irov")));
    record(QStringLiteral("(*.irov)"), folder + QStringLiteral("/raw.irov"));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/raw.irov")));

    m_page->onDisconnectDevice();
    EXPECT_FALSE(liveOf(*m_page)->isOpened());
    EXPECT_EQ(m_page->currentSourceId(), QStringLiteral("live"));

    // The typed camera address connects at once.
    connected.clear();
    m_page->onSelectConnectType(cameraAddress());
    ASSERT_TRUE(connected.wait(kWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QLabel>("labelVideoInfo")->text(), cameraAddress());
    EXPECT_EQ(probed(), (QStringList{silentAddress, cameraAddress(), cameraAddress()}));
    for (const QString& address : probed())
        EXPECT_TRUE(address.startsWith(QStringLiteral("127.0.0."))) << address.toStdString();
}

// The camera reports its transmissivities in whole percent (95 and 90): the live page's parameter
// bar, inside the main window, shows them as the library hands them over, each with a percent sign.
TEST_F(VideoPagePeerTest, TheLivePagesTransmissivitiesReadAsPercentages)
{
    m_page.reset();
    MainWindow window;
    window.show();
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnVideoAnalyse")), Qt::LeftButton);
    auto* page = window.findChild<VideoAnalysePage*>();
    ASSERT_NE(page, nullptr);
    QSignalSpy connected(liveOf(*page), &RealTimeVideo::sglVideoConnectedState);
    QSignalSpy parameters(liveOf(*page), &RealTimeVideo::sglVideoInfraredParam);
    page->onSelectConnectType(cameraAddress());
    ASSERT_TRUE(connected.wait(kWaitMs));
    ASSERT_TRUE(connected.at(0).at(0).toBool());
    // What the library handed over, once a parameter set has come.
    while (parameters.isEmpty() || parameters.last().at(4).toInt() == -1)
        ASSERT_TRUE(parameters.wait(kWaitMs));
    const int atmospheric = parameters.last().at(4).toInt();
    const int optical = parameters.last().at(5).toInt();
    EXPECT_EQ(atmospheric, 95);
    EXPECT_EQ(optical, 90);
    QCoreApplication::processEvents();
    const auto text = [&](const char* name) {
        auto* edit = page->findChild<QLineEdit*>(QLatin1String(name));
        return edit != nullptr ? edit->text() : QStringLiteral("(none)");
    };
    const auto unit = [&](const char* name) {
        auto* label = page->findChild<QLabel*>(QLatin1String(name));
        return label != nullptr ? label->text() : QStringLiteral("(none)");
    };
    EXPECT_EQ(text("irpb_editAtmosTransmissivity"), QString::number(atmospheric));
    EXPECT_EQ(unit("irpb_labelCentigrade3"), QStringLiteral("%"));
    EXPECT_EQ(text("irpb_editLightTransmissivity"), QString::number(optical));
    EXPECT_EQ(unit("irpb_labelMeterPercentage2"), QStringLiteral("%"));
    page->onDisconnectDevice();
}

} // namespace
} // namespace calorix::apptest
