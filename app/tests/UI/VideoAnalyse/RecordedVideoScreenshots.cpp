// Takes screenshots of the recorded videos playing, with the program's fonts, style sheet and
// English texts, in a sketch of the video page: the picture, the play slider under it and the video
// attribute panel beside it, wired to the sources as the page wires them. The three kinds of video
// play from files made here: an infrared MP4 (the infrared video player), a raw record and a plain
// MP4 (the record player; the page hides the panel for plain MP4 files). Then the panel as a live
// camera shows it, the panel cleared, and the slider alone. Run by hand under a display, for a
// person to look at (nothing compares them):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/calorix_app_recorded_video_screenshots <folder>

#include "Common/Palette/LoadPaletteData.h"
#include "DeviceManage/Mp4Video.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"
#include "RecordedVideoFiles.h"
#include "UI/VideoAnalyse/VideoAttribute.h"
#include "UI/VideoAnalyse/VideoPlaySlider.h"

#include "ScreenshotSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

// Screen coordinates, used both to place the page window and as the area saved from the screen, so
// the two cannot drift apart.
const QRect kPageGeometry(20, 20, 1180, 640);

QString fileSizeText(const QString& path)
{
    // Kilobytes of 1024 bytes with one decimal: 1536 bytes gives "1.5 KB". A missing file has size
    // 0 and gives "0.0 KB".
    return QStringLiteral("%1 KB").arg(double(QFileInfo(path).size()) / 1024.0, 0, 'f', 1);
}

QString modifiedText(const QString& path)
{
    return QFileInfo(path).lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// The page's middle and right: the picture with the slider and times under it, and the panel.
class PageSketch : public QWidget {
public:
    PageSketch()
    {
        setObjectName(QStringLiteral("pageSketch"));
        // The selectors go by object name, so the grey background and the text colour reach the
        // page and its two time labels without restyling the panel or the slider.
        setStyleSheet(QStringLiteral("QWidget#pageSketch { background-color: rgb(57, 57, 57); }"
                                     "QLabel#timeText { color: rgb(221, 221, 221); }"));
        setGeometry(kPageGeometry);
        picture = new QLabel(this);
        // The fixed size keeps the label from following its pixmap, so showPicture scales each
        // frame to the same box.
        picture->setFixedSize(880, 560);
        picture->setAlignment(Qt::AlignCenter);
        picture->setStyleSheet(QStringLiteral("background-color: black;"));
        playTime = new QLabel(QStringLiteral("00:00:00"), this);
        playTime->setObjectName(QStringLiteral("timeText"));
        totalTime = new QLabel(QStringLiteral("00:00:00"), this);
        totalTime->setObjectName(QStringLiteral("timeText"));
        slider = new VideoPlaySlider(this);
        panel = new VideoAttribute(this);
        auto* timeRow = new QHBoxLayout;
        timeRow->addWidget(playTime);
        timeRow->addWidget(slider, 1);
        timeRow->addWidget(totalTime);
        auto* left = new QVBoxLayout;
        left->addWidget(picture);
        left->addLayout(timeRow);
        auto* layout = new QHBoxLayout(this);
        layout->addLayout(left, 1);
        layout->addWidget(panel);
    }

    void showPicture(const QImage& image)
    {
        // Fits the frame inside the label without stretching it: 320 by 240 becomes about 746 by
        // 560, and the label's black background fills the sides.
        picture->setPixmap(QPixmap::fromImage(image.scaled(picture->size(), Qt::KeepAspectRatio)));
    }

    // What the page sets when a video opens: the panel without the device controls.
    void prepare(bool withPanel, int sliderMaximum, const QString& total)
    {
        // One page serves three videos in turn, so what the last one left in the panel, picture
        // and slider is cleared before the next one opens.
        panel->clearAttribute();
        panel->setDeviceControlVisible(false);
        panel->setVisible(withPanel);
        picture->clear();
        // The scale depends on the player: the infrared one reports progress in thousandths
        // (maximum 1000), the record players a frame number (maximum 59 for 60 frames).
        slider->setRange(0, sliderMaximum);
        slider->setValue(0);
        totalTime->setText(total);
    }

    QLabel* picture = nullptr;
    QLabel* playTime = nullptr;
    QLabel* totalTime = nullptr;
    VideoPlaySlider* slider = nullptr;
    VideoAttribute* panel = nullptr;
};

QString clockText(qint64 milliseconds)
{
    // Whole seconds, rounded down: 3723999 ms is 3723 s and gives "01:02:03". Hours are not
    // wrapped at 24.
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Waits until the spy saw a frame id at or past the given one.
bool waitForFrame(QSignalSpy& ids, int frame)
{
    // Looks before it waits, since the frame may already have come. A wait ends early on a new
    // signal, so 100 rounds last at most about 20 seconds, and less when ids arrive quickly
    // without reaching the goal.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!ids.isEmpty() && ids.last().at(0).toInt() >= frame)
            return true;
        // Waiting runs the event loop, which also lets the page receive and paint frames in the
        // meantime.
        ids.wait(200);
    }
    return false;
}

bool shootPage(const QDir& folder, const char* fileName)
{
    // Gives the window time to paint what it was last given. Playback goes on meanwhile, so the
    // saved frame can be later than the one waited for.
    QTest::qWait(300);
    return saveScreen(kPageGeometry, folder.filePath(QString::fromLatin1(fileName)));
}

bool shootInfraredMp4(PageSketch& page, const QDir& folder, const calorix::testsupport::TempDir& files)
{
    // Declared before the player because the lambdas below hold the path by reference; the player,
    // and its connections with it, goes first at the end of the function.
    const QString path =
        QString::fromStdString(calorix::apptest::writeInfraredMp4(files, "IRV_20250102_030405.irov", 60));
    VideoPlayer player;
    // The total time is not known yet and is filled in from the player's duration when the
    // attributes arrive.
    page.prepare(true, 1000, QStringLiteral("00:00:00"));
    QObject::connect(&player, &VideoPlayer::sglRecordVideoFrame, &page, &PageSketch::showPicture);
    QObject::connect(&player, &VideoPlayer::sglCurrentFrameID, &page, [&](int progress) {
        page.slider->setValue(progress);
        // The duration is in microseconds and the progress in thousandths of it: 500 of 4000000 is
        // 2000000 µs, then 2000 ms, shown as "00:00:02".
        page.playTime->setText(clockText(qint64(float(player.duration()) * (float(progress) / 1000.0f)) / 1000));
    });
    QObject::connect(&player, &VideoPlayer::sglVideoAttributeParamWithoutRange, &page,
                     [&](const QString& name, const QString& time, const QString& pixel) {
                         // The size and the modification time are read from the file here; the
                         // player supplies the name, time and pixel texts. The temperature range
                         // comes by a signal of its own, handled below.
                         page.panel->setVideoAttributeParamWithoutRange(name, fileSizeText(path), time,
                                                                        modifiedText(path), pixel);
                         page.totalTime->setText(clockText(player.duration() / 1000));
                     });
    QObject::connect(&player, &VideoPlayer::sglVideoInfraredParam, page.panel, &VideoAttribute::setVideoInfraredParam);
    QObject::connect(&player, &VideoPlayer::sglVideoTempRange, &page, [&](int maxT, int minT) {
        // The signal carries tenths of a degree, maximum first. This setter takes the minimum
        // first and the next one the maximum first: 1500 and -200 become (-20, 150) here and (150,
        // -20) there.
        page.panel->setVideoTempRange(float(minT) / 10.0f, float(maxT) / 10.0f);
        page.panel->setMeasureRange(float(maxT) / 10.0f, float(minT) / 10.0f);
    });
    QObject::connect(&player, &VideoPlayer::sglUpdateFrameMeasure, &page,
                     [&](float maxT, QPointF, float minT, QPointF, float avgT, float cenT) {
                         page.panel->setFrameMeasure(maxT, minT, avgT, cenT);
                     });
    page.panel->setEmissDistanceEnabled(true);
    // Created before the stream opens, so that no early id is missed.
    QSignalSpy ids(&player, &VideoPlayer::sglCurrentFrameID);
    // 450 is progress in thousandths, a little under half of the video, not a frame number. When
    // opening fails, the wait is skipped.
    if (!player.openStream(path, StreamURLTypeFile) || !waitForFrame(ids, 450)) {
        std::fprintf(stderr, "the infrared MP4 did not play\n");
        return false;
    }
    return shootPage(folder, "infrared_mp4_playing.png");
}

bool shootRecord(PageSketch& page, const QDir& folder, const calorix::testsupport::TempDir& files, bool isRawRecord)
{
    QString path;
    if (isRawRecord) {
        calorix::apptest::RawRecordRecipe recipe;
        recipe.width = 320;
        recipe.height = 240;
        // The 60 frames, also passed to the plain MP4 below, belong with the slider maximum of 59,
        // the fixed total time and the frame waited for further down; change them together.
        recipe.frames = 60;
        path = QString::fromStdString(calorix::apptest::writeRawRecord(files, "IRV_20240506_070809.irov", recipe));
    } else {
        path = QString::fromStdString(calorix::apptest::writePlainMp4(files, "VIS_20240506_070809.mp4", 60, 320, 240));
    }
    std::unique_ptr<RecordedFilePlayer> player;
    if (isRawRecord)
        player = std::make_unique<RecordVideo>();
    else
        player = std::make_unique<Mp4Video>();
    // Both kinds share the RecordedFilePlayer interface, so the wiring below is written once and
    // only the construction differs.
    RecordedFilePlayer& video = *player;
    QObject::connect(&video, &RecordedFilePlayer::sglRecordVideoFrame, &page, &PageSketch::showPicture);
    QObject::connect(&video, &RecordedFilePlayer::sglCurrentFrameID, &page, [&](int frame) {
        page.slider->setValue(frame);
        // The seconds are cut to a whole number before they become milliseconds: frame 45 at 25
        // frames a second is 1.8 s, so 1000 ms and "00:00:01". The clock shows whole seconds, so
        // nothing visible is lost.
        page.playTime->setText(clockText(qint64(double(frame) / video.frameRate()) * 1000));
    });
    QObject::connect(&video, &RecordedFilePlayer::sglVideoAttributeParam, &page,
                     [&](const QString& name, const QString& time, const QString& pixel, int maxT, int minT) {
                         // Here one signal brings the texts and the range together, again with the
                         // range in tenths and the maximum first, while this setter wants the
                         // minimum first.
                         page.panel->setVideoAttributeParam(name, fileSizeText(path), time, modifiedText(path), pixel,
                                                            float(minT) / 10.0f, float(maxT) / 10.0f);
                         page.panel->setMeasureRange(float(maxT) / 10.0f, float(minT) / 10.0f);
                     });
    QObject::connect(&video, &RecordedFilePlayer::sglVideoInfraredParam, page.panel,
                     &VideoAttribute::setVideoInfraredParam);
    QObject::connect(&video, &RecordedFilePlayer::sglUpdateFrameMeasure, &page,
                     [&](float maxT, QPointF, float minT, QPointF, float avgT, float cenT) {
                         page.panel->setFrameMeasure(maxT, minT, avgT, cenT);
                     });
    // Must come before openVideo, since it clears the panel that the player's signals then fill.
    // For a plain MP4 the panel is hidden but stays connected.
    page.prepare(isRawRecord, 59, QStringLiteral("00:00:02"));
    page.panel->setEmissDistanceEnabled(true);
    QSignalSpy ids(&video, &RecordedFilePlayer::sglCurrentFrameID);
    // Here the id is a frame number, so 25 lies a little before the middle of frames 0 to 59.
    if (!video.openVideo(path) || !waitForFrame(ids, 25)) {
        std::fprintf(stderr, "%s did not play\n", qPrintable(path));
        return false;
    }
    return shootPage(folder, isRawRecord ? "raw_record_playing.png" : "plain_mp4_playing.png");
}

// The panel as a live camera fills it, and cleared.
bool shootPanel(const QDir& folder)
{
    const QRect area(20, 20, 600, 700);
    // The panel stands alone here, so the backdrop has the grey of the page sketch.
    const ScreenshotBackdrop backdrop(area, QStringLiteral("rgb(57, 57, 57)"));
    VideoAttribute panel;
    panel.resize(244, 660);
    panel.setDeviceControlVisible(true);
    // Unlike the player signals above, these values are already in whole degrees, so nothing is
    // divided by ten.
    panel.setVideoAttributeParam(QStringLiteral("QTN-02"), QString(), QString(), QString(), QStringLiteral("640*512"),
                                 -20.0f, 150.0f);
    panel.setVideoInfraredParam(20, 95, 50, 250, -1, -1);
    panel.setMeasureRange(150.0f, -20.0f);
    panel.setFrameMeasure(48.6f, 21.3f, 30.2f, 29.9f);
    panel.setEmissDistanceEnabled(true);
    panel.setFileInfoVisible(false);
    bool ok = shootCentred(&panel, area, folder, "video_attribute_live.png");
    // The same panel is reused after being filled, so the second picture shows what clearing does
    // to real values rather than a panel that was never set.
    panel.clearAttribute();
    panel.setDeviceControlVisible(false);
    ok &= shootCentred(&panel, area, folder, "video_attribute_cleared.png");

    // The slider as the player bar holds it, after a press at 75 % of its width.
    const QRect stripArea(20, 20, 600, 80);
    const ScreenshotBackdrop backdrop2(stripArea, QStringLiteral("rgb(57, 57, 57)"));
    QWidget strip;
    strip.setObjectName(QStringLiteral("sliderStrip"));
    strip.setStyleSheet(QStringLiteral("QWidget#sliderStrip { background-color: rgb(57, 57, 57); }"));
    strip.resize(540, 40);
    auto* slider = new VideoPlaySlider(&strip);
    auto* row = new QHBoxLayout(&strip);
    row->addWidget(slider);
    slider->setRange(0, 1000);
    slider->setValue(400);
    ok &= shootCentred(&strip, stripArea, folder, "play_slider.png", [slider] {
        // The width is read inside the callback because the layout has not yet sized the slider
        // when the callback is created. For a width of 520 the press lands at x = 390.
        const QPoint press(slider->width() * 3 / 4, slider->height() / 2);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, press);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, press);
    });
    return ok;
}

} // namespace

// Exits with 0 when every shot was saved, 1 when at least one failed and 2 when no folder was
// given.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    // The look and the palettes are set up before the first widget or player is made, so that the
    // pictures are taken with them in place.
    setUpProgramLook();
    LoadPaletteData::instance()->loadPalettes();

    // Outlives the block below, so the video files are still there while the players read them.
    const calorix::testsupport::TempDir files;
    bool ok = true;
    {
        // The block closes the page window before shootPanel, whose areas start at the same screen
        // corner and would overlap it.
        PageSketch page;
        page.show();
        if (!QTest::qWaitForWindowExposed(&page))
            std::fprintf(stderr, "window not exposed in time\n");
        // With &= the call on the right still runs after an earlier failure, so one video that
        // does not play costs only its own picture.
        ok &= shootInfraredMp4(page, folder, files);
        ok &= shootRecord(page, folder, files, true);
        ok &= shootRecord(page, folder, files, false);
    }
    ok &= shootPanel(folder);
    return ok ? 0 : 1;
}
