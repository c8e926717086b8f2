// Takes screenshots of the video page inside the main window, with the program's fonts, style sheet
// and English texts: the empty page, a recorder-made radiometric video playing with objects drawn
// on it (mode 2), a plain MP4 (mode 3) and, with --live, the fake camera on a loopback address
// (mode 1). Videos come from files made here; the page is reached with the main window's video
// button and the files by dropping them, as a user does. Run by hand under a display, for a person
// to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_video_page_screenshots <folder> [--live]

#include "Common/ConfigInfo.h"
#include "Common/GlobalAttribute.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Database/SettingsDatabase.h"
#include "DeviceManage/RealTimeVideo.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"
#include "RecordedVideoFiles.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/FileManage/MainWindow.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "ScreenshotSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/FakeStreamingCamera.h"
#include "calorix/testsupport/RawStreamScript.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <memory>

namespace {

bool shootWindow(MainWindow& window, const QDir& folder, const char* fileName)
{
    QTest::qWait(400);
    return saveScreen(window.geometry(), folder.filePath(QLatin1String(fileName)));
}

// Waits (real time) until the page's player or record source reports a position at or past frame.
template <typename Source, typename Signal> bool waitForPosition(Source* source, Signal signal, int frame)
{
    QSignalSpy ids(source, signal);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!ids.isEmpty() && ids.last().at(0).toInt() >= frame)
            return true;
        ids.wait(200);
    }
    return false;
}

void drawObjects(VideoAnalysePage* page)
{
    auto* view = page->findChild<GraphicsView*>(QStringLiteral("graphicsView"));
    view->pasteGraphicsItem(1, QStringLiteral("P1"), {QPoint(40, 30)});
    view->pasteGraphicsItem(4, QStringLiteral("R1"), {QPoint(70, 12), QPoint(130, 50)});
    view->pasteGraphicsItem(2, QStringLiteral("L1"), {QPoint(10, 55), QPoint(80, 40)});
}

std::string liveScenario(int width, int height)
{
    const std::string model = calorix::catalogue::models(calorix::ModelList::LiveHttp)[0];
    std::string zeros;
    for (int i = 0; i < 9; ++i)
        zeros += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"value":0})";
    const std::string calibration = R"({"device_name":")" + model + R"(","width":)" + std::to_string(width) +
                                    R"(,"height":)" + std::to_string(height) +
                                    R"(,"fps":10,"transfer_type":0,"content":{"k_f":30,"distance":[)" + zeros + "]}}";
    const std::string prefix = "/api/v1/measure/";
    return "{\"" + prefix + "getDeviceInfo\":" + calibration + ",\"" + prefix + "getBaseMeasureParam\":" +
           calibration + ",\"" + prefix + "getRtspConfigInfo\":" + calibration + "}";
}

bool shootLive(MainWindow& window, VideoAnalysePage* page, const QDir& folder)
{
    using calorix::testsupport::CameraFrameBuilder;
    using calorix::testsupport::FakeStreamingCamera;
    constexpr int kWidth = 160;
    constexpr int kHeight = 120;
    FakeStreamingCamera::Options options;
    options.commandScenario = liveScenario(kWidth, kHeight);
    options.videoSize = std::to_string(kWidth) + "x" + std::to_string(kHeight);
    options.lifetimeSeconds = 60;
    FakeStreamingCamera camera(options);
    if (!camera.isReady())
        return false;
    calorix::testsupport::RawStreamScript script(1400, 10);
    script.setSequenced(calorix::catalogue::contains(calorix::ModelList::LiveSequenced,
                                                     calorix::catalogue::models(calorix::ModelList::LiveHttp)[0]));
    CameraFrameBuilder builder;
    builder.setRangeAndGear(0, 0).set(CameraFrameBuilder::Emissivity, 95);
    script.addFrame(builder.http(kWidth, kHeight, CameraFrameBuilder::rampImage(kWidth, kHeight, 200)));
    const std::string path = camera.filePath("ramp.cxrs");
    script.write(path);
    camera.controlStreams(R"({"raw":{"script":")" + path + "\"}}");

    QSignalSpy connected(page->liveSource(), &RealTimeVideo::sglVideoConnectedState);
    QSignalSpy pictures(page->liveSource(), &RealTimeVideo::sglRealTimeVideoFrame);
    page->onSelectConnectType(QString::fromStdString(camera.address()));
    if (!connected.wait(20000) || !pictures.wait(10000))
        return false;
    drawObjects(page);
    QTest::qWait(2500);
    const bool ok = shootWindow(window, folder, "video_page_mode1_live.png");
    page->onDisconnectDevice();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    calorix::testsupport::TempDir home;
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(home.path()));
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [--live]\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    const bool withLive = argc > 2 && QByteArray(argv[2]) == "--live";
    setUpProgramLook();
    if (!SettingsDatabase::openDatabase() || !SettingsDatabase::initAllTables())
        return 1;
    LoadPaletteData::instance()->loadPalettes();
    ConfigInfo::instance().setGeometry(QSize(1440, 860));
    calorix::testsupport::TempDir files;
    calorix::testsupport::DialogAnswerer answerer;
    answerer.ignore(QStringLiteral("CustomLoadBox"));

    bool ok = true;
    {
        MainWindow window;
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnVideoAnalyse")), Qt::LeftButton);
        auto* page = window.findChild<VideoAnalysePage*>();
        if (page == nullptr) {
            std::fprintf(stderr, "no video page\n");
            return 1;
        }
        ok &= shootWindow(window, folder, "video_page_mode0_empty.png");

        const QString infrared =
            QString::fromStdString(calorix::apptest::writeInfraredMp4(files, "IRV_20261214_093000.irov", 80));
        emit GlobalAttribute::instance()->sglDragIROVFileInApp(infrared);
        if (!waitForPosition(page->videoPlayer(), &VideoPlayer::sglCurrentFrameID, 300)) {
            std::fprintf(stderr, "the radiometric video did not play\n");
            ok = false;
        }
        drawObjects(page);
        QTest::qWait(600);
        ok &= shootWindow(window, folder, "video_page_mode2_irov.png");

        const QString plain =
            QString::fromStdString(calorix::apptest::writePlainMp4(files, "VIS_20261214_093000.mp4", 150, 320, 240));
        emit GlobalAttribute::instance()->sglDragMP4FileInApp(plain);
        if (!waitForPosition(page->recordVideo(), &RecordVideo::sglCurrentFrameID, 30)) {
            std::fprintf(stderr, "the plain MP4 did not play\n");
            ok = false;
        }
        ok &= shootWindow(window, folder, "video_page_mode3_mp4.png");

        if (withLive)
            ok &= shootLive(window, page, folder);
    }
    return ok ? 0 : 1;
}
