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
#include "DeviceManage/Mp4Video.h"
#include "DeviceManage/RealTimeVideo.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"
#include "LiveRampCamera.h"
#include "RecordedVideoFiles.h"
#include "UI/Common/Canvas/GraphicsView.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/VideoAnalyse/VAnalyseObjectCurve.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"
#include "VideoPageSources.h"

#include "ScreenshotSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QMouseEvent>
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
// The positions come from the decoding thread: they are queued to this one, never kept where both
// threads write (as a signal spy's list would be).
template <typename Source, typename Signal> bool waitForPosition(Source* source, Signal signal, int frame)
{
    int last = -1;
    QObject receiver;
    QObject::connect(
        source, signal, &receiver, [&last](int position) { last = position; }, Qt::QueuedConnection);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (last >= frame)
            return true;
        QTest::qWait(200);
    }
    return false;
}

// Draws with the pointer, as a user does: a tool button of the tool bar, then a drag (or a click)
// on the picture.
void drawWith(VideoAnalysePage* page, const char* toolButton, const QPoint& from, const QPoint& to)
{
    auto* view = page->findChild<GraphicsView*>(QStringLiteral("graphicsView"));
    QTest::mouseClick(page->findChild<QPushButton*>(QLatin1String(toolButton)), Qt::LeftButton);
    QWidget* viewport = view->viewport();
    const QPoint start = view->mapFromScene(QPointF(from));
    const QPoint end = view->mapFromScene(QPointF(to));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, start + (end - start) * step / 4, viewport->mapToGlobal(start),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
}

void drawObjects(VideoAnalysePage* page)
{
    drawWith(page, "btnToolPoint", QPoint(40, 30), QPoint(40, 30));
    drawWith(page, "btnToolRect", QPoint(70, 12), QPoint(130, 50));
    drawWith(page, "btnToolSLine", QPoint(10, 55), QPoint(80, 40));
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnToolSelect")), Qt::LeftButton);
}

bool shootLive(MainWindow& window, VideoAnalysePage* page, const QDir& folder)
{
    const auto camera = calorix::apptest::startLiveRampCamera(160, 120, 60);
    if (!camera)
        return false;
    QSignalSpy connected(calorix::apptest::liveOf(*page), &RealTimeVideo::sglVideoConnectedState);
    QSignalSpy pictures(calorix::apptest::liveOf(*page), &RealTimeVideo::sglRealTimeVideoFrame);
    page->onSelectConnectType(QString::fromStdString(camera->address()));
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
            QString::fromStdString(calorix::apptest::writeInfraredMp4(files, "IRV_20261214_093000.irov", 500));
        emit GlobalAttribute::instance()->sglDragVideoFileInApp(infrared);
        if (!waitForPosition(calorix::apptest::playerOf(*page), &VideoPlayer::sglCurrentFrameID, 100)) {
            std::fprintf(stderr, "the radiometric video did not play\n");
            ok = false;
        }
        drawObjects(page);
        QTest::qWait(600);
        ok &= shootWindow(window, folder, "video_page_mode2_irov.png");
        // The object curves over the page, fed while the video plays.
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("btnDiagram")), Qt::LeftButton);
        QTest::qWait(1500);
        ok &= saveScreen(window.geometry(), folder.filePath(QStringLiteral("video_page_mode2_curves.png")));
        page->objectCurve()->hide();

        const QString plain =
            QString::fromStdString(calorix::apptest::writePlainMp4(files, "VIS_20261214_093000.mp4", 150, 320, 240));
        emit GlobalAttribute::instance()->sglDragVideoFileInApp(plain);
        if (!waitForPosition(calorix::apptest::mp4Of(*page), &Mp4Video::sglCurrentFrameID, 30)) {
            std::fprintf(stderr, "the plain MP4 did not play\n");
            ok = false;
        }
        ok &= shootWindow(window, folder, "video_page_mode3_mp4.png");

        if (withLive)
            ok &= shootLive(window, page, folder);
    }
    return ok ? 0 : 1;
}
