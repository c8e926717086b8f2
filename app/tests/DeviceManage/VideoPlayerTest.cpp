// The infrared video player on the scripted library: which files it takes, the library's state
// codes, the worker, pictures, palette and mapping records, overrides, measurement and commands.

#include "VideoPlayerTestSupport.h"

#include "AppTestSupport.h"
#include "Common/Measure/AnalyseObjectKinds.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace calorix::apptest {
namespace {

// A missing argument reads as -1.0, a value no test here expects, so a call recorded with too few
// arguments fails its comparison instead of reading past the end.
double argument(const ScriptedVideoLibrary::Call& call, size_t index)
{
    return index < call.arguments.size() ? call.arguments[index] : -1.0;
}

// Follows one player through each answer an opening can get. The library's log is never emptied,
// so the expected numbers of opens and closes are running totals.
TEST_F(VideoPlayerTest, OnlyIrovFilesTheLibraryPlaysOpen)
{
    QSignalSpy opened(m_player.get(), &VideoPlayer::sglRecordPlayOpened);
    QSignalSpy failed(m_player.get(), &VideoPlayer::sglRecordPlayError);
    EXPECT_FALSE(m_player->openStream(QString(), StreamURLTypeFile));
    EXPECT_FALSE(m_player->openStream(QString::fromStdString(m_dir.writeFile("clip.mp4", "x")), StreamURLTypeFile));
    EXPECT_TRUE(m_library.callsOf("open").empty()) << "other suffixes never reach the library";
    // A file the library refuses (a raw record, or none at all).
    m_library.setOpenResult(0, 3);
    // Here the suffix fits, so the library is asked, and its handle of 0 means refusal. The player
    // answers false without any signal, unlike the file without a stream below, which also gives
    // an error.
    EXPECT_FALSE(m_player->openStream(QString::fromStdString(m_dir.filePath("gone.irov")), StreamURLTypeFile));
    EXPECT_EQ(m_library.callsOf("open").size(), 1u);
    EXPECT_EQ(opened.count() + failed.count(), 0);
    EXPECT_EQ(m_player->playState(), VideoPlayer::PlayStopped);

    // A file the library opens without any stream.
    EXPECT_FALSE(open(0));
    EXPECT_EQ(failed.count(), 1);
    // This file did get a handle, so the player must close it again although the opening failed.
    EXPECT_EQ(m_library.callsOf("close").size(), 1u);

    ASSERT_TRUE(open(3, "CLIP.IROV"));
    EXPECT_EQ(opened.count(), 1);
    // The name arrives in capitals as it was given: the case is ignored for the suffix check, but
    // the path is not changed.
    EXPECT_EQ(m_library.lastOpenPath(), m_dir.filePath("CLIP.IROV"));
    EXPECT_EQ(argument(m_library.callsOf("open").back(), 0), 0.0) << "mode 0, a file";
    EXPECT_EQ(m_player->streamFormat(), 3);
    EXPECT_TRUE(m_player->hasInfraredData());

    // Playing, the file stays; paused, it is closed before the next opens.
    m_library.sendState(2);
    EXPECT_FALSE(open(3, "next.irov"));
    // Still the three opens of gone.irov, the file without a stream and CLIP.IROV: while playing,
    // the request is refused before it reaches the library.
    EXPECT_EQ(m_library.callsOf("open").size(), 3u);
    m_library.sendState(3);
    ASSERT_TRUE(open(3, "next.irov"));
    // One close for the file without a stream, one for CLIP.IROV, which makes room for the next
    // file.
    EXPECT_EQ(m_library.callsOf("close").size(), 2u);
}

// The library asks the player's open question through the open's own argument, with the user value
// of the callbacks it copies.
TEST_F(VideoPlayerTest, TheOpenHandsTheLibraryTheSourcesGiveUpQuestion)
{
    bool isGivenUp = false;
    // The flag is captured by reference, so changing it later changes the answer without setting
    // the question again. This shows that the question is asked anew each time and not answered
    // once at the opening.
    m_player->setOpenGiveUp([&isGivenUp] { return isGivenUp; });
    ASSERT_TRUE(open(3));
    EXPECT_FALSE(m_library.askOpenGivenUp());
    isGivenUp = true;
    EXPECT_TRUE(m_library.askOpenGivenUp());
}

// An exception from the library must not leave openStream. The caller gets false, the page one
// error signal and the log a warning.
TEST_F(VideoPlayerTest, AnOpeningThatThrowsFailsWithAnErrorAndAWarning)
{
    MessageCapture capture;
    QSignalSpy failed(m_player.get(), &VideoPlayer::sglRecordPlayError);
    m_library.setThrowing("open", true);
    EXPECT_FALSE(open());
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(QLatin1String("open stream failed")));
}

// Each row opens a file, shows a frame, starts playing and then sends one code. The rows share the
// player and the library, so what one row changes is put back at its end.
TEST_F(VideoPlayerTest, TheLibrarysVideoStateCodesSetThePlayState)
{
    struct Case {
        int code;
        // What the library answers to the pause that the player asks for at the end. 0 gives a
        // paused player at 1000 and a finish signal; -1 gives PlayFinished at 0 and no such
        // signal.
        int pauseResult;
        bool readStalled; // the library says the file's disk stopped answering
        // The play state expected after the code, followed by the progress in thousandths and the
        // number of each signal.
        int state;
        qint64 progress;
        int finishes;
        int errors;
        int stalls;
    };
    const Case cases[] = {
        {2, 0, false, VideoPlayer::PlayPlaying, 0, 0, 0, 0},
        {3, 0, false, VideoPlayer::PlayPaused, 0, 0, 0, 0},
        {1, 0, false, VideoPlayer::PlayStopped, 1000, 0, 0, 0},
        // The end: the library pauses on the last frame.
        {4, 0, false, VideoPlayer::PlayPaused, 1000, 1, 0, 0},
        {4, -1, false, VideoPlayer::PlayFinished, 0, 0, 0, 0},
        // The decoder failed: handled as a stop.
        {0, 0, false, VideoPlayer::PlayStopped, 0, 0, 1, 0},
        // The decoder ended on a read its disk did not answer: paused at the frame shown, and said.
        {1, 0, true, VideoPlayer::PlayPaused, 0, 0, 0, 1},
        {0, 0, true, VideoPlayer::PlayPaused, 0, 0, 0, 1},
        // Codes of the infrared stream and the sound.
        {6, 0, false, VideoPlayer::PlayPlaying, 0, 0, 0, 0},
        {12, 0, false, VideoPlayer::PlayPlaying, 0, 0, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << test.code << ", pause " << test.pauseResult
                                          << (test.readStalled ? ", read stalled" : ""));
        ASSERT_TRUE(open());
        m_library.setReadStalled(test.readStalled);
        // A file that has shown a frame: its end is an end.
        m_library.sendFrame(frameInfo(), samples(4, 3, 300));
        // Lets the worker finish with the frame before the code comes.
        settle();
        m_library.setResult("pause", test.pauseResult);
        // Each code arrives while playing, so a row that expects PlayPlaying for codes 6 and 12
        // shows that they leave the state alone.
        m_library.sendState(2);
        // The spies are made after the start of playing, so they count what the tested code causes
        // and nothing from the set-up.
        QSignalSpy finished(m_player.get(), &VideoPlayer::sglRecordPlayFinish);
        QSignalSpy failed(m_player.get(), &VideoPlayer::sglRecordPlayError);
        QSignalSpy stalled(m_player.get(), &VideoPlayer::sglRecordPlayStalled);
        // The log keeps the pauses of earlier rows, so the number for this code is a difference.
        const size_t pausesBefore = m_library.callsOf("pause").size();
        m_library.sendState(test.code);
        EXPECT_EQ(m_player->playState(), test.state);
        EXPECT_EQ(m_player->progress(), test.progress);
        EXPECT_EQ(finished.count(), test.finishes);
        EXPECT_EQ(failed.count(), test.errors);
        EXPECT_EQ(stalled.count(), test.stalls);
        // Only code 4 makes the player send a pause. After a stalled read it counts as paused too,
        // but without asking the library for it.
        EXPECT_EQ(m_library.callsOf("pause").size() - pausesBefore, test.code == 4 ? 1u : 0u);
        m_player->closeStream();
        // The library outlives the row, and a stall left on would turn the next stop or failure
        // into a pause.
        m_library.setReadStalled(false);
    }
}

// A file that ends, or whose decoder fails, before it showed anything (a recording cut after its
// header: the library opens it, then finds no frame) cannot be read: it says so in place of its end,
// also when the end comes while the open still runs, which then refuses the file.
TEST_F(VideoPlayerTest, AFileThatEndsBeforeItShowedAFrameIsUnreadable)
{
    // Frame stands for a picture followed by its infrared frame, Picture for the picture alone.
    enum Shown { Nothing, Picture, Frame };
    struct Case {
        const char* what;
        // 3 is a file with infrared data, 1 one with video only. The format decides what counts as
        // shown: a picture is enough for 1, while 3 needs an infrared frame.
        int format;
        Shown shown;
        int code;
        // Whether the code arrives while the library's open call is still running or after
        // openStream has returned.
        bool duringOpen;
        bool unreadable;
    };
    const Case cases[] = {
        {"infrared, nothing, at the end", 3, Nothing, 4, false, true},
        {"infrared, a picture without its frame", 3, Picture, 4, false, true},
        {"infrared, a frame", 3, Frame, 4, false, false},
        {"infrared, nothing, decoder failed", 3, Nothing, 0, false, true},
        {"infrared, a frame, decoder failed", 3, Frame, 0, false, false},
        {"video only, nothing", 1, Nothing, 4, false, true},
        {"video only, a picture", 1, Picture, 4, false, false},
        {"infrared, nothing, the end during the open", 3, Nothing, 4, true, true},
        {"infrared, a frame, the end during the open", 3, Frame, 4, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new player per row, so that nothing shown in an earlier row counts for this one. The
        // library stays the same and its log goes on growing.
        m_player = std::make_unique<VideoPlayer>(m_library, m_clock);
        QSignalSpy unreadable(m_player.get(), &VideoPlayer::sglRecordUnreadable);
        QSignalSpy opened(m_player.get(), &VideoPlayer::sglRecordPlayOpened);
        QSignalSpy finished(m_player.get(), &VideoPlayer::sglRecordPlayFinish);
        QSignalSpy failed(m_player.get(), &VideoPlayer::sglRecordPlayError);
        // What the library sends in this row: playing, then the picture or frame if the row has
        // one, then the code that ends it. The same steps run during the opening or after it.
        const auto show = [&] {
            m_library.sendState(2);
            if (c.shown == Picture)
                m_library.sendPicture(std::vector<uint8_t>(4 * 3 * 3, 0x40), 4, 3, 0);
            if (c.shown == Frame) {
                // 4 x 3 pixels of 3 bytes each, 36 bytes in all. The picture goes before its
                // infrared frame, as in the other tests with both.
                m_library.sendPicture(std::vector<uint8_t>(4 * 3 * 3, 0x40), 4, 3, 0);
                m_library.sendFrame(frameInfo(), samples(4, 3, 300));
            }
            m_library.sendState(c.code);
        };
        if (c.duringOpen)
            m_library.setDuringOpen(show);
        const size_t closes = m_library.callsOf("close").size();
        m_library.setOpenResult(ScriptedVideoLibrary::kHandle, c.format, false, c.format == 3);
        const bool isOpened =
            m_player->openStream(QString::fromStdString(m_dir.writeFile("cut.irov", "cut")), StreamURLTypeFile);
        // Taken out again, or the next row's opening would run it as well.
        m_library.setDuringOpen({});
        if (!c.duringOpen)
            show();
        // Here the opening itself is the answer: it returns false, nothing is told as opened, and
        // the handle is closed. A signal as well would report the same failure twice.
        if (c.duringOpen && c.unreadable) {
            EXPECT_FALSE(isOpened) << "refused by the open";
            EXPECT_EQ(opened.count(), 0);
            EXPECT_EQ(m_library.callsOf("close").size(), closes + 1) << "its handle closed";
            EXPECT_EQ(m_player->playState(), VideoPlayer::PlayStopped);
            EXPECT_EQ(unreadable.count(), 0) << "the open's answer says it";
            continue;
        }
        EXPECT_TRUE(isOpened);
        // An opened file gives exactly one of three signals: unreadable if it showed too little,
        // otherwise finished for code 4 or an error for code 0.
        EXPECT_EQ(unreadable.count(), c.unreadable ? 1 : 0);
        EXPECT_EQ(finished.count(), !c.unreadable && c.code == 4 ? 1 : 0) << "the end of a file that showed a frame";
        EXPECT_EQ(failed.count(), !c.unreadable && c.code == 0 ? 1 : 0);
        m_player->closeStream();
    }
}

// The worker is not visible itself, so the test looks at the deadlines registered with the test
// clock and at the measure bar, which is reset when a file with a worker closes.
TEST_F(VideoPlayerTest, OnlyFilesWithInfraredDataStartTheWorker)
{
    QSignalSpy reset(m_player.get(), &VideoPlayer::sglResetMeasureBar);
    ASSERT_TRUE(open(1));
    EXPECT_TRUE(m_clock.pausedDeadlines().empty()) << "video only: no worker";
    // An infrared frame sent to a video-only file finds no worker, and must do no harm.
    m_library.sendFrame(frameInfo(), samples(4, 3, 300));
    m_player->closeStream();
    EXPECT_EQ(reset.count(), 0);

    ASSERT_TRUE(open(3));
    settle();
    m_player->closeStream();
    // Exactly one reset, told by the close of the infrared file.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_TRUE(m_clock.pausedDeadlines().empty());

    // A format the player does not know stops it.
    ASSERT_TRUE(open(5));
    // The opening still answers true for format 5; the unknown format shows in the stopped state
    // and the missing worker.
    EXPECT_EQ(m_player->playState(), VideoPlayer::PlayStopped);
    EXPECT_TRUE(m_clock.pausedDeadlines().empty());
}

TEST_F(VideoPlayerTest, DecodedPicturesShowWhilePlayingWithTheVideosOwnLookAsDeepCopiesOfPackedRows)
{
    ASSERT_TRUE(open(3));
    settle();
    // The last number is the duration, 2000000 microseconds. The positions below are divided by
    // it: 500000 gives 250 thousandths, 1000000 gives 500, and 3000000 would give 1500 but is held
    // at 1000.
    m_library.sendStreamInfo(streamInfo(5, 3, 25.0, 2000000));
    QSignalSpy pictures(m_player.get(), &VideoPlayer::sglRecordVideoFrame);
    QSignalSpy progress(m_player.get(), &VideoPlayer::sglCurrentFrameID);
    // 5 x 3 pixels, 15 bytes a row: exactly the picture's bytes, so a read past them shows under
    // the sanitizer.
    std::vector<uint8_t> rgb(5 * 3 * 3);
    // The values run from 0 to 220 and no two are alike, so a swapped channel or a shifted row
    // shows in the colours below.
    for (size_t index = 0; index < rgb.size(); ++index)
        rgb[index] = uint8_t(index * 5);
    m_library.sendPicture(rgb, 5, 3, 500000);
    EXPECT_EQ(pictures.count(), 0) << "not playing yet";
    EXPECT_EQ(m_player->progress(), 250);
    // The position is told whoever colours the frame.
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.takeFirst().at(0).toInt(), 250);

    m_library.sendState(2);
    m_library.sendPicture(rgb, 5, 3, 3000000);
    ASSERT_EQ(pictures.count(), 1);
    EXPECT_EQ(progress.takeFirst().at(0).toInt(), 1000) << "clamped to the end";
    const QImage picture = pictures.takeFirst().at(0).value<QImage>();
    ASSERT_EQ(picture.size(), QSize(5, 3));
    // Pixel (4, 2) is number 2 * 5 + 4 = 14, so its bytes start at 42: the last three of the
    // buffer.
    EXPECT_EQ(picture.pixelColor(4, 2), QColor(rgb[42], rgb[43], rgb[44]));
    // The second row starts at byte 15. QImage aligns its own rows to 4 bytes, so reading the
    // source with a row length of 16 would start one byte late and give other colours.
    EXPECT_EQ(picture.pixelColor(0, 1), QColor(rgb[15], rgb[16], rgb[17]));

    // A palette of the user's choice: the worker renders instead.
    m_player->setPaletteIndex(6);
    // Cleared so that the count below belongs to the next picture alone.
    progress.clear();
    m_library.sendPicture(rgb, 5, 3, 1000000);
    EXPECT_EQ(pictures.count(), 0);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0).at(0).toInt(), 500) << "the picture tells its position all the same";
    m_player->setPaletteIndex(-1);
    m_library.sendDisplay(6, false, 400, 200);
    m_player->setPaletteIndex(6);
    m_library.sendPicture(rgb, 5, 3, 1000000);
    // The same index 6 was the user's choice above, when no record had come. Now the latest record
    // names 6 too, so choosing it means following the video, and the decoded picture shows again.
    EXPECT_EQ(pictures.count(), 1) << "the video's own palette again";
    m_player->setUseCustomPalette(true);
    m_library.sendPicture(rgb, 5, 3, 1000000);
    // Still the one picture from before: a custom palette stops the decoded pictures even though
    // the index matches the video's.
    EXPECT_EQ(pictures.count(), 1);
}

TEST_F(VideoPlayerTest, WhileFollowingTheVideoItsPaletteAndMappingDriveThePage)
{
    ASSERT_TRUE(open(3));
    settle();
    VideoStreamInfo info = streamInfo(160, 64, 0.0, 90000000);
    // Fills the whole field, so a reader that looks for a terminator would run on into the fields
    // behind it. The name must end at the field's size: 6 characters from the copy below and 54
    // times Q.
    std::memset(info.modelName, 'Q', sizeof info.modelName); // 60 bytes, no terminator
    std::memcpy(info.modelName, "QXa-01", 6);
    // Year, month, day, hour, minute and second as whole numbers. Single digits show that the text
    // pads them with zeros.
    const int32_t dateTime[6] = {2025, 1, 2, 3, 4, 5};
    std::memcpy(info.dateTime, dateTime, sizeof dateTime);
    QSignalSpy attributes(m_player.get(), &VideoPlayer::sglVideoAttributeParamWithoutRange);
    QSignalSpy palette(m_player.get(), &VideoPlayer::sglVideoPaletteInfo);
    QSignalSpy mapping(m_player.get(), &VideoPlayer::sglUpdateAutoMapping);
    QSignalSpy mappingType(m_player.get(), &VideoPlayer::sglUpdateMappingType);
    m_library.sendStreamInfo(info);
    const QString model = QStringLiteral("QXa-01") + QString(54, QLatin1Char('Q'));
    ASSERT_EQ(attributes.count(), 1);
    // Model, recording time and picture size, in that order, with the size as width*height.
    EXPECT_EQ(attributes.at(0), (QVariantList{model, QStringLiteral("2025-01-02 03:04:05"), QStringLiteral("160*64")}));
    EXPECT_EQ(m_player->frameRate(), 25.0) << "a rate of 0 counts as 25";
    EXPECT_EQ(m_player->duration(), 90000000);

    m_library.sendState(2);
    m_library.sendDisplay(4, true, 412, -35);
    ASSERT_EQ(palette.count(), 1);
    // The palette's type follows from the model name and its index from the record.
    EXPECT_EQ(palette.at(0), (QVariantList{LoadPaletteData::getPaletteType(model), 4}));
    ASSERT_EQ(mapping.count(), 1);
    // The record gives the high end first and in tenths, 412 and -35. The signal gives the low end
    // first and in degrees, -3.5 and 41.2.
    EXPECT_EQ(mapping.at(0), (QVariantList{-3.5f, 41.2f}));
    // The record's flag is passed on reversed: true in the record arrives as false.
    EXPECT_EQ(mappingType.at(0), (QVariantList{false}));
    // Every frame repeats the record: only a change reaches the page.
    m_library.sendDisplay(4, true, 415, -30);
    EXPECT_EQ(palette.count(), 1);
    EXPECT_EQ(mappingType.count(), 1);
    // Palette and flag are the same as before and the range is not, so just the range is told
    // again.
    ASSERT_EQ(mapping.count(), 2);
    EXPECT_EQ(mapping.at(1), (QVariantList{-3.0f, 41.5f}));
    // Paused, the worker colours the frames and tells its own range; the video's is not shown.
    m_library.sendState(3);
    m_library.sendDisplay(4, true, 420, -20);
    EXPECT_EQ(mapping.count(), 2);

    // Another palette chosen: the records stop driving the page.
    const int told = palette.count() + mapping.count() + mappingType.count();
    // 2 differs from the 4 the video records, so from here on the palette is the user's. The sum
    // of the three counts then stays the same if none of the signals comes.
    m_player->setPaletteIndex(2);
    m_library.sendDisplay(4, false, 400, 200);
    EXPECT_EQ(palette.count() + mapping.count() + mappingType.count(), told);

    // A video-only file gives none.
    m_player->closeStream();
    ASSERT_TRUE(open(1));
    m_library.sendDisplay(4, false, 400, 200);
    // Still the one signal of the infrared file: the record sent to the video-only file told
    // nothing.
    EXPECT_EQ(palette.count(), 1);
}

// An override lasts over new frames and ends when it is set to the value of the frame last
// received. Emissivity and distance follow this rule separately.
TEST_F(VideoPlayerTest, OverridesHoldUntilSetToTheFramesOwnValue)
{
    ASSERT_TRUE(open(3));
    settle();
    QSignalSpy parameters(m_player.get(), &VideoPlayer::sglVideoInfraredParam);
    QSignalSpy ranges(m_player.get(), &VideoPlayer::sglVideoTempRange);
    m_library.sendFrame(frameInfo(95, 20), samples(4, 3, 300));
    // Distance comes first here and emissivity second, the reverse of frameInfo's arguments. The
    // values are whole numbers: 20 tenths and 95 hundredths.
    EXPECT_EQ(parameters.takeLast(), (QVariantList{20, 95, 50, 250, 97, 100}));
    EXPECT_EQ(ranges.takeLast(), (QVariantList{5500, -200}));

    m_player->setEmissivity(80);
    m_player->setDistance(35);
    m_library.sendFrame(frameInfo(90, 25), samples(4, 3, 300));
    // The new frame carries 90 and 25, but the overrides 80 and 35 are what is told.
    EXPECT_EQ(parameters.takeLast().mid(0, 2), (QVariantList{35, 80}));

    // The frame's own values switch the overrides off: the next frame's count again.
    m_player->setEmissivity(90);
    // 25 is the distance of the latest frame, not the 20 of the first; comparing with an older
    // frame would keep the override on.
    m_player->setDistance(25);
    m_library.sendFrame(frameInfo(93, 30), samples(4, 3, 300));
    EXPECT_EQ(parameters.takeLast().mid(0, 2), (QVariantList{30, 93}));
}

// Counts the signals of each pass: one for the frame, one per object and one for the mouse. The
// three passes are a first frame, the same frame again and a mouse move.
TEST_F(VideoPlayerTest, EachFrameAndEachChangedInputIsMeasuredOnceWithOneParameterSet)
{
    ASSERT_TRUE(open(3));
    settle();
    m_library.sendStreamInfo(streamInfo(4, 3, 25.0, 1000000));
    m_player->onGraphicsItemAreaParam(
        {{1, areaValue(GraphicsKindRectangle, {{0, 0}, {1, 1}})}, {2, areaValue(GraphicsKindPoint, {{3, 2}})}});
    // Outside the 4 x 3 frame on purpose. It is brought back to the last sample, (3, 2), where
    // using it as it stands would read past the frame.
    m_player->onUpdateMousePosition(QPoint(9, 9));
    m_library.sendState(2);
    // Differs from the 95 in the frame, so the checks below can tell an override that is used from
    // one that is ignored.
    m_player->setEmissivity(90);
    QSignalSpy frames(m_player.get(), &VideoPlayer::sglUpdateFrameMeasure);
    QSignalSpy objects(m_player.get(), &VideoPlayer::sglUpdateAnalyseMeasure);
    QSignalSpy mouse(m_player.get(), &VideoPlayer::sglUpdateMouseMeasure);
    // Twelve samples in steps of 3: 300 at (0, 0) up to 300 + 11 * 3 = 333 at (3, 2), which makes
    // the last sample the highest.
    const std::vector<int16_t> values = samples(4, 3, 300); // 300 .. 333
    m_library.sendFrame(frameInfo(95, 20), values);
    settle();
    ASSERT_EQ(frames.count(), 1);
    // Every value with the effective emissivity 0.90: raw / 10 - 10 degrees, the centre included.
    const QList<QVariant> frame = frames.at(0);
    // The highest raw value 333 gives 33.3 - 10 = 23.3 degrees and the lowest, 300, gives 20.0.
    // With the frame's own emissivity the results would differ, so the offset shows which one was
    // used.
    EXPECT_FLOAT_EQ(frame.at(0).toFloat(), 33.3f - 10.0f);
    EXPECT_EQ(frame.at(1).toPointF(), QPointF(3, 2));
    EXPECT_FLOAT_EQ(frame.at(2).toFloat(), 30.0f - 10.0f);
    EXPECT_FLOAT_EQ(frame.at(5).toFloat(), float(values[size_t(frameCentreIndex(4, 3))]) / 10.0f - 10.0f);
    ASSERT_EQ(objects.count(), 2);
    EXPECT_EQ(objects.at(0).at(0).toLongLong(), 1);
    EXPECT_EQ(objects.at(1).at(0).toLongLong(), 2);
    EXPECT_EQ(objects.at(0).at(6).toDateTime(), objects.at(1).at(6).toDateTime()) << "one time per pass";
    ASSERT_EQ(mouse.count(), 1);
    EXPECT_FLOAT_EQ(mouse.at(0).at(0).toFloat(), 30.3f) << "clamped to (3, 2)";
    // Each query must have the same four parameters: emissivity 0.90 from the override, and
    // distance 2.0, humidity 50 and reflected temperature 25.0 from the frame. Mixed sets would
    // make values of one pass disagree.
    for (const ScriptedVideoLibrary::Call& call : m_library.callsOf("temperature")) {
        EXPECT_FLOAT_EQ(float(argument(call, 2)), 0.90f);
        EXPECT_FLOAT_EQ(float(argument(call, 3)), 2.0f);
        EXPECT_EQ(argument(call, 4), 50.0);
        EXPECT_FLOAT_EQ(float(argument(call, 5)), 25.0f);
    }

    // The samples are identical, yet it is a new frame and is measured in full: one more frame
    // signal, two more for the objects and one more for the mouse.
    m_library.sendFrame(frameInfo(95, 20), values);
    settle();
    EXPECT_EQ(frames.count(), 2);
    EXPECT_EQ(objects.count(), 4);
    EXPECT_EQ(mouse.count(), 2);

    // Only the mouse has changed, so the frame and its objects are not measured again.
    m_player->onUpdateMousePosition(QPoint(1, 1));
    settle();
    EXPECT_EQ(frames.count(), 2);
    EXPECT_EQ(objects.count(), 4);
    EXPECT_EQ(mouse.count(), 3);
}

// The last picture of a cut recording comes without its IR frame: at the end nothing of the frame
// before is measured or coloured beside it, until an IR frame comes again. The last picture of a
// whole recording keeps its frame's readings.
TEST_F(VideoPlayerTest, APictureWithoutItsFrameAtTheEndShowsNoReadingsOfTheFrameBefore)
{
    ASSERT_TRUE(open(3));
    settle();
    m_library.sendStreamInfo(streamInfo(4, 3, 25.0, 1000000));
    m_player->onUpdateMousePosition(QPoint(1, 1));
    QSignalSpy measures(m_player.get(), &VideoPlayer::sglUpdateFrameMeasure);
    QSignalSpy withoutValues(m_player.get(), &VideoPlayer::sglFrameWithoutValues);
    QSignalSpy pictures(m_player.get(), &VideoPlayer::sglRecordVideoFrame);
    const std::vector<uint8_t> rgb(4 * 3 * 3, 90);
    // The whole recording goes first. The cut one then leaves the player without values, which is
    // the state the last part of the test starts from.
    for (const bool isCut : {false, true}) {
        SCOPED_TRACE(isCut ? "cut" : "whole");
        m_library.sendState(2);
        m_library.sendPicture(rgb, 4, 3, 0);
        m_library.sendFrame(frameInfo(), samples(4, 3, 300));
        // The second picture, 40000 microseconds after the first, which is one frame at 25 a
        // second. In the cut round no infrared frame follows it.
        m_library.sendPicture(rgb, 4, 3, 40000);
        if (!isCut)
            m_library.sendFrame(frameInfo(), samples(4, 3, 310));
        settle();
        // Playing may have measured the earlier frames by now. Those signals are dropped, so the
        // counts below belong to the end.
        measures.clear();
        withoutValues.clear();
        pictures.clear();
        m_library.sendState(4);
        settle();
        EXPECT_EQ(withoutValues.count(), isCut ? 1 : 0);
        // Zero in both rounds, for different reasons: the whole recording's last frame was
        // measured before the end came, and the cut one has no frame to measure.
        EXPECT_EQ(measures.count(), 0);
        // A mouse move asks for a reading at the end. In the second round the position is the one
        // already set, and it is answered all the same.
        m_player->onUpdateMousePosition(QPoint(2, 1));
        settle();
        EXPECT_EQ(withoutValues.count(), isCut ? 2 : 0) << "nor under the mouse";
        if (isCut) {
            EXPECT_EQ(pictures.count(), 0) << "the frame before is not coloured in the picture's place";
        }
    }
    // Playing alone brings no values back; it takes the new infrared frame that follows.
    m_library.sendState(2);
    m_library.sendFrame(frameInfo(), samples(4, 3, 320));
    settle();
    EXPECT_GE(measures.count(), 1) << "a frame that comes is measured again";
}

// While playing with the video's own look the decoded pictures are shown and the worker stays out
// of it. The test sends no decoded picture, so each picture it counts was made by the worker.
TEST_F(VideoPlayerTest, PausedOrWithTheUsersMappingTheWorkerRendersTheInfraredFrame)
{
    ASSERT_TRUE(open(3));
    settle();
    m_library.sendStreamInfo(streamInfo(4, 3, 25.0, 1000000));
    m_library.sendDisplay(2, false, 400, 200);
    m_library.sendState(2);
    QSignalSpy pictures(m_player.get(), &VideoPlayer::sglRecordVideoFrame);
    QSignalSpy mapping(m_player.get(), &VideoPlayer::sglUpdateAutoMapping);
    m_library.sendFrame(frameInfo(), samples(4, 3, 300));
    settle();
    EXPECT_EQ(pictures.count(), 0) << "playing: the decoded pictures show";
    EXPECT_TRUE(m_library.callsOf("gray").empty());

    // No new frame is sent: the pause alone makes the worker colour the last one it has.
    m_library.sendState(3);
    settle();
    ASSERT_EQ(pictures.count(), 1);
    EXPECT_EQ(pictures.at(0).at(0).value<QImage>().size(), QSize(4, 3));
    ASSERT_EQ(m_library.callsOf("gray").size(), 1u);
    EXPECT_EQ(argument(m_library.callsOf("gray").back(), 3), 0.0) << "automatic";
    ASSERT_EQ(mapping.count(), 1);
    // Low end first. These are the values the scripted library answers with, so they show that the
    // range is passed on and not worked out by the player.
    EXPECT_EQ(mapping.at(0), (QVariantList{20.0f, 40.0f})) << "the range the library chose";

    m_player->setManualMapping(12.5f, 31.0f);
    m_player->setAutoMapping(false);
    m_library.sendState(2);
    settle();
    // The change of mapping may itself have given pictures while still paused, so they are dropped
    // before the frame under test.
    pictures.clear();
    mapping.clear();
    m_library.sendFrame(frameInfo(), samples(4, 3, 301));
    settle();
    EXPECT_EQ(pictures.count(), 1) << "the user's mapping renders while playing too";
    const ScriptedVideoLibrary::Call manual = m_library.callsOf("gray").back();
    // The call takes the high end before the low one, the reverse of setManualMapping, and the 1
    // selects the given range.
    EXPECT_EQ((std::vector<double>{argument(manual, 1), argument(manual, 2), argument(manual, 3)}),
              (std::vector<double>{31.0, 12.5, 1.0}));
    // The user chose this range, so the page is not told it as an automatic one.
    EXPECT_EQ(mapping.count(), 0);
    // The ruler's range alone does not count as the user's choice.
    m_player->closeStream();
    // Opening again also returns to the automatic mapping; with the manual one from above still
    // on, the last frame would be rendered.
    ASSERT_TRUE(open(3));
    settle();
    // Stores a range but leaves the mapping automatic, so the decoded pictures go on showing while
    // playing.
    m_player->onUpdateManualMapping(0.0f, 10.0f);
    m_library.sendState(2);
    settle();
    pictures.clear();
    m_library.sendFrame(frameInfo(), samples(4, 3, 300));
    settle();
    EXPECT_EQ(pictures.count(), 0);
}

// Takes the player through stopped, playing, paused and ended, and checks in the library's log
// which commands got through. A command given in the wrong state is dropped without a call.
TEST_F(VideoPlayerTest, CommandsReachTheLibraryOnlyInTheirStates)
{
    ASSERT_TRUE(open(3));
    settle();
    m_library.sendStreamInfo(streamInfo(160, 64, 25.0, 90000000));
    m_library.sendFrame(frameInfo(), samples(160, 64, 300));
    settle();
    m_player->seekToProgress(500);
    m_player->previousFrame();
    EXPECT_TRUE(m_library.callsOf("seek").empty()) << "stopped";
    m_library.sendState(2);
    m_player->nextFrame();
    m_player->previousFrame();
    EXPECT_TRUE(m_library.callsOf("next").empty() && m_library.callsOf("prev").empty()) << "playing";

    // Two of the four are out of range and dropped: 1001 is past 1000 thousandths, and 91 seconds
    // is past the 90 of the file. So two positions remain.
    m_player->seekToProgress(1001);
    m_player->seekToProgress(333);
    m_player->seekToSecond(91);
    m_player->seekToSecond(45);
    std::vector<double> positions;
    for (const ScriptedVideoLibrary::Call& call : m_library.callsOf("seek"))
        positions.push_back(argument(call, 1));
    // The expected value repeats the calculation in float, since 333 thousandths of 90000000 may
    // not come out as a whole number there. The seconds are turned into microseconds, 45 into
    // 45000000.
    EXPECT_EQ(positions, (std::vector<double>{double(int64_t(90000000.0f * 0.333f)), 45000000.0}));

    m_player->setSpeed(1.0f);
    m_player->setSpeed(1.5f);
    // One call from two settings: 1.0 is not passed on, 1.5 is.
    ASSERT_EQ(m_library.callsOf("setSpeed").size(), 1u);
    EXPECT_EQ(argument(m_library.callsOf("setSpeed").back(), 1), 1.5);

    m_player->pause();
    EXPECT_EQ(m_player->playState(), VideoPlayer::PlayPaused);
    m_player->nextFrame();
    m_player->previousFrame();
    // One of each. The steps asked for while stopped or playing left no trace, so the total is 2.
    EXPECT_EQ(m_library.callsOf("next").size() + m_library.callsOf("prev").size(), 2u);

    // At the end, play starts from the beginning.
    m_library.sendState(2);
    // Code 4 puts the progress at 1000, which is what play() needs to see to start over.
    m_library.sendState(4);
    ASSERT_EQ(m_player->progress(), 1000);
    const size_t seeks = m_library.callsOf("seek").size();
    m_player->play();
    EXPECT_EQ(m_player->playState(), VideoPlayer::PlayPlaying);
    ASSERT_EQ(m_library.callsOf("seek").size(), seeks + 1);
    EXPECT_EQ(argument(m_library.callsOf("seek").back(), 1), 0.0);
    // The worker's renders and measurements of the frame run beside the commands.
    std::vector<std::string> commands;
    for (const ScriptedVideoLibrary::Call& call : m_library.calls()) {
        if (call.name != "gray" && call.name != "temperature" && call.name != "point")
            commands.push_back(call.name);
    }
    // The seek to 0 must come before the resume, or playing would go on from the end. With the
    // seek counted above, a final resume proves the order.
    EXPECT_EQ(commands.back(), "resume");
}

// Sets each value to something other than its default, closes, and checks the defaults; the
// palette and the emissivity have to be checked through the signals of a second file.
TEST_F(VideoPlayerTest, ClosingReturnsToTheInitialValues)
{
    ASSERT_TRUE(open(3));
    settle();
    m_library.sendStreamInfo(streamInfo(4, 3, 30.0, 1000000));
    m_library.sendState(2);
    m_player->setPaletteIndex(5);
    m_player->setEmissivity(70);
    m_player->closeStream();
    EXPECT_EQ(m_player->playState(), VideoPlayer::PlayStopped);
    EXPECT_EQ(m_player->duration(), 0);
    // The value without a file is 1.0, not the 25 that stands in for a file's rate of 0.
    EXPECT_EQ(m_player->frameRate(), 1.0);
    EXPECT_EQ(m_player->streamFormat(), 0);
    EXPECT_EQ(m_player->progress(), 0);

    // The next file follows its own palette and parameters again.
    ASSERT_TRUE(open(3));
    settle();
    QSignalSpy palette(m_player.get(), &VideoPlayer::sglVideoPaletteInfo);
    QSignalSpy parameters(m_player.get(), &VideoPlayer::sglVideoInfraredParam);
    m_library.sendDisplay(1, false, 400, 200);
    m_library.sendFrame(frameInfo(95, 20), samples(4, 3, 300));
    // The record reaches the page, so the palette 5 chosen for the first file no longer holds.
    EXPECT_EQ(palette.count(), 1);
    // The frame's own 95, not the 70 set for the first file.
    EXPECT_EQ(parameters.takeLast().at(1).toInt(), 95);
}

// The player writes the picture to a temporary file, hands its path and the records to the
// library, and removes the file whether the call succeeds, fails or throws.
TEST_F(VideoPlayerTest, AScreenshotHandsTheLibraryThePictureAndTheRecordsAndLeavesNoPictureBehind)
{
    testsupport::TempDir temporary;
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    // Points the temporary directory at an empty one of the test's own, so that a picture left
    // behind can be found by listing it.
    qputenv("TMPDIR", QByteArray::fromStdString(temporary.path()));
    ASSERT_TRUE(open(3));
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The six temperatures all differ, so a maximum, average or minimum that lands in the wrong
    // field of the record is noticed.
    Analyser_T first;
    first.name = QStringLiteral("R1");
    first.analyserType = 2;
    first.labelPosition = 3;
    first.emissivityPercent = 88;
    first.distanceDecimetres = 15;
    first.markerType = 1;
    first.maxTenths = 512;
    first.avgTenths = 400;
    first.minTenths = 301;
    first.alarmType = 3;
    first.alarmUpperTenths = 600;
    first.alarmAverageTenths = 450;
    first.alarmLowerTenths = 100;
    first.points = {QPoint(1, 2), QPoint(9, 7)};
    // One point against the first object's two, so points given to the wrong record would show in
    // the counts.
    Analyser_T second;
    second.name = QStringLiteral("P1");
    second.analyserType = 1;
    second.points = {QPoint(4, 4)};
    const QString dest = QString::fromStdString(m_dir.filePath("shot.jpg"));

    // An empty target path and a null picture are turned away before the library is called.
    EXPECT_FALSE(m_player->screenShot(QString(), picture, {first}));
    EXPECT_FALSE(m_player->screenShot(dest, QImage(), {first}));
    EXPECT_TRUE(m_library.callsOf("screenshot").empty());

    EXPECT_TRUE(m_player->screenShot(dest, picture, {first, second}));
    // The scripted library notes the picture's state during the call. It has to, because the file
    // is gone by the time screenShot returns.
    const ScriptedVideoLibrary::Screenshot shot = m_library.lastScreenshot();
    EXPECT_EQ(shot.destPath, dest.toStdString());
    EXPECT_TRUE(shot.pictureExisted);
    EXPECT_EQ(shot.pictureMode, 0600) << "readable by this user only";
    // rfind with position 0 can match only at the start, so a result of 0 means that the path
    // begins with the test's directory.
    EXPECT_EQ(shot.picturePath.rfind(temporary.path(), 0), 0u) << shot.picturePath;
    // The length counts bytes, not records: two records of 152 bytes give 304.
    EXPECT_EQ(shot.length, 2 * 152);
    ASSERT_EQ(shot.records.size(), 2u);
    const ImageAnalyserRecord& record = shot.records[0];
    EXPECT_STREQ(record.name, "R1");
    // The values are copied without conversion although the names differ: 88 percent is 88
    // hundredths, and 15 decimetres are 15 tenths of a metre. The final 2 is the number of points.
    EXPECT_EQ((std::vector<int32_t>{record.type, record.showType, record.emissivityHundredths, record.distanceTenths,
                                    record.markType, record.maximumTenths, record.averageTenths, record.minimumTenths,
                                    record.alarmType, record.alarmMaximumTenths, record.alarmAverageTenths,
                                    record.alarmMinimumTenths, record.pointCount}),
              (std::vector<int32_t>{2, 3, 88, 15, 1, 512, 400, 301, 3, 600, 450, 100, 2}));
    ASSERT_EQ(shot.points[0].size(), 2u);
    EXPECT_EQ(shot.points[0][1].x, 9);
    EXPECT_EQ(shot.points[0][1].y, 7);
    EXPECT_EQ(shot.points[1].size(), 1u);
    // Existed during the call, gone afterwards: the player removes the file itself.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(shot.picturePath)));

    // The library's failure code becomes a plain false. An empty list of objects is allowed here,
    // so the false comes from the code and not from the arguments.
    m_library.setResult("screenshot", -1);
    EXPECT_FALSE(m_player->screenShot(dest, picture, {}));
    MessageCapture capture;
    // The exception is caught inside screenShot and becomes false and a warning, as with an
    // opening that throws.
    m_library.setThrowing("screenshot", true);
    EXPECT_FALSE(m_player->screenShot(dest, picture, {}));
    EXPECT_TRUE(capture.warnings().join(QLatin1Char('\n')).contains(QLatin1String("slap failed")));
    // Looks once after the success, the failure and the exception, so a picture left by any of the
    // three is found.
    EXPECT_TRUE(
        QDir(QString::fromStdString(temporary.path())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // TMPDIR belongs to the whole process, and later tests must not be sent to a directory that
    // goes away with this one.
    qputenv("TMPDIR", previousTemporary);
}

} // namespace
} // namespace calorix::apptest
