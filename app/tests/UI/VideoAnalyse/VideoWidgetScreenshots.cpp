// Takes screenshots of the video page's widgets as a user sees them, with the program's fonts, style
// sheet and English texts, over a plain page: the camera connection dialog (as opened, and with an
// address typed for the local network) and the device control bar (expanded, collapsed, and for a
// camera without scene compensation and focus). With --live it also connects to a fake camera on a
// loopback address and shows its live picture and measurements beside the bar. Run by hand under a
// display, for a person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/calorix_app_video_screenshots <folder> [--live]

#include "Common/CommonTables.h"
#include "DeviceManage/RealTimeVideo.h"
#include "UI/Common/SelectConnectType.h"
#include "UI/VideoAnalyse/DeviceControlBar.h"

#include "ScreenshotSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/testsupport/FakeStreamingCamera.h"
#include "calorix/testsupport/RawStreamScript.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

const QRect kPageGeometry(40, 40, 900, 560);

// Shows widget centred on the page (unless it is placed already), lets it paint and saves the page.
bool shoot(QWidget* widget, const QDir& folder, const char* fileName, bool centre = true)
{
    if (centre)
        widget->move(kPageGeometry.center() - QPoint(widget->width() / 2, widget->height() / 2));
    if (!widget->isVisible())
        widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        std::fprintf(stderr, "window not exposed in time\n");
    QTest::qWait(300);
    return saveScreen(kPageGeometry, folder.filePath(QString::fromLatin1(fileName)));
}

// A live view: the camera's picture enlarged, its measurements below, and the device bar beside it.
class LiveView : public QWidget {
public:
    explicit LiveView(RealTimeVideo& video)
    {
        // Named, so the page's colour does not reach the bar.
        setObjectName(QStringLiteral("liveView"));
        setStyleSheet(QStringLiteral("QWidget#liveView { background-color: rgb(236, 240, 244); }"));
        setGeometry(kPageGeometry);
        m_picture = new QLabel(this);
        m_picture->setFixedSize(560, 420);
        m_picture->setStyleSheet(QStringLiteral("background-color: black;"));
        m_values = new QLabel(this);
        m_values->setStyleSheet(QStringLiteral("color: rgb(51, 51, 51); font-size: 14px;"));
        m_bar = new DeviceControlBar(this);
        m_bar->setFixedWidth(252);
        auto* left = new QVBoxLayout;
        left->addWidget(m_picture);
        left->addWidget(m_values);
        auto* layout = new QHBoxLayout(this);
        layout->addLayout(left);
        layout->addWidget(m_bar, 0, Qt::AlignTop);
        QObject::connect(&video, &RealTimeVideo::sglRealTimeVideoFrame, this, [this](const QImage& image) {
            m_picture->setPixmap(QPixmap::fromImage(image.scaled(m_picture->size(), Qt::KeepAspectRatio)));
        });
        QObject::connect(&video, &RealTimeVideo::sglUpdateFrameMeasure, this,
                         [this](float maxT, QPointF, float minT, QPointF, float avgT, float cenT) {
                             m_values->setText(QStringLiteral("max %1 °C   min %2 °C   mean %3 °C   centre %4 °C")
                                                   .arg(double(maxT), 0, 'f', 1)
                                                   .arg(double(minT), 0, 'f', 1)
                                                   .arg(double(avgT), 0, 'f', 1)
                                                   .arg(double(cenT), 0, 'f', 1));
                         });
    }

    DeviceControlBar* bar() const { return m_bar; }

private:
    QLabel* m_picture = nullptr;
    QLabel* m_values = nullptr;
    DeviceControlBar* m_bar = nullptr;
};

// Connects to a fake camera and shoots the live view once pictures and measurements came.
bool shootLive(const QDir& folder)
{
    using calorix::testsupport::CameraFrameBuilder;
    using calorix::testsupport::FakeStreamingCamera;
    constexpr int kWidth = 160;
    constexpr int kHeight = 120;
    const std::string model = calorix::catalogue::models(calorix::ModelList::LiveHttp)[0];
    std::string zeros;
    for (int i = 0; i < 9; ++i)
        zeros += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"value":0})";
    const std::string calibration = R"({"device_name":")" + model + R"(","width":160,"height":120,"fps":10,)" +
                                    R"("transfer_type":0,"content":{"k_f":30,"distance":[)" + zeros + "]}}";
    const std::string prefix = "/api/v1/measure/";
    FakeStreamingCamera::Options options;
    options.commandScenario = "{\"" + prefix + "getDeviceInfo\":" + calibration + ",\"" + prefix +
                              "getBaseMeasureParam\":" + calibration + ",\"" + prefix +
                              "getRtspConfigInfo\":" + calibration + "}";
    options.videoSize = "160x120";
    FakeStreamingCamera camera(options);
    if (!camera.isReady()) {
        std::fprintf(stderr, "the fake camera did not start\n");
        return false;
    }
    calorix::testsupport::RawStreamScript script(1400, 10);
    script.setSequenced(calorix::catalogue::contains(calorix::ModelList::LiveSequenced, model.c_str()));
    CameraFrameBuilder builder;
    builder.set(CameraFrameBuilder::Emissivity, 95);
    script.addFrame(builder.http(kWidth, kHeight, CameraFrameBuilder::rampImage(kWidth, kHeight, 200)));
    script.write(camera.filePath("ramp.cxrs"));
    camera.controlStreams(R"({"raw":{"script":")" + camera.filePath("ramp.cxrs") + "\"}}");

    RealTimeVideo video;
    LiveView view(video);
    view.show();
    QSignalSpy connected(&video, &RealTimeVideo::sglVideoConnectedState);
    QSignalSpy measured(&video, &RealTimeVideo::sglUpdateFrameMeasure);
    if (!video.openStream(QString::fromStdString(camera.address())) || !connected.wait(10000)) {
        std::fprintf(stderr, "no live connection\n");
        return false;
    }
    view.bar()->setDeviceName(video.getDeviceName());
    measured.wait(5000);
    QTest::qWait(1500);
    const bool saved = shoot(&view, folder, "live_view.png", false);
    video.stopRealTimeVideo();
    video.closeStream();
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder> [--live]\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    setUpProgramLook();

    bool ok = true;
    {
        const ScreenshotBackdrop page(kPageGeometry, QStringLiteral("rgb(236, 240, 244)"),
                                      QStringLiteral("The video page"));
        SelectConnectType dialog;
        ok &= shoot(&dialog, folder, "connect_dialog.png");
        QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("btnSCTTypeLAN")), Qt::LeftButton);
        auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("editSCTTypeLAN"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("10.0.12.34"));
        ok &= shoot(&dialog, folder, "connect_dialog_lan.png");
        dialog.hide();

        // The bar as the attribute panel holds it: at the top of a column, whatever lies below.
        QWidget panel;
        panel.setStyleSheet(QStringLiteral("QWidget#panel { background-color: rgb(248, 249, 251); }"));
        panel.setObjectName(QStringLiteral("panel"));
        panel.resize(272, 420);
        auto* column = new QVBoxLayout(&panel);
        auto* bar = new DeviceControlBar(&panel);
        column->addWidget(bar);
        auto* below = new QLabel(QStringLiteral("(the rest of the panel)"), &panel);
        below->setAlignment(Qt::AlignCenter);
        below->setStyleSheet(QStringLiteral("color: rgb(160, 170, 180); border: 1px dashed rgb(200, 205, 210);"));
        column->addWidget(below, 1);
        ok &= shoot(&panel, folder, "device_bar.png");
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("btnDCBMin")), Qt::LeftButton);
        ok &= shoot(&panel, folder, "device_bar_collapsed.png", false);
        QTest::mouseClick(bar->findChild<QPushButton*>(QStringLiteral("btnDCBMin")), Qt::LeftButton);
        bar->setDeviceName(deviceControlReducedPrefixes().at(0) + QStringLiteral("01"));
        ok &= shoot(&panel, folder, "device_bar_reduced.png", false);
        panel.hide();
    }
    if (argc == 3 && QByteArray(argv[2]) == "--live")
        ok &= shootLive(folder);
    return ok ? 0 : 1;
}
