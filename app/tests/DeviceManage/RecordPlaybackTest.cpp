// The record player on raw records from the measurement file library's writer: opening, the
// record's palette, parameters and range, pacing on a clock the test moves, the end of a record,
// temperatures, screenshots and closing.

#include "RecordPlaybackTestSupport.h"

#include "AppTestSupport.h"
#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "FrameStatsReference.h"

#include <QImageWriter>

#include <thread>

namespace calorix::apptest {
namespace {

// One table drives both players: each row names the player that must take the file, and the other
// one must refuse it. A refusal, be it for an empty path, a missing file or a foreign suffix,
// returns false without sglRecordPlayError and leaves the player stopped.
TEST_F(RecordPlaybackTest, EachPlayerTakesItsOwnFilesByTheirSuffixInAnyCase)
{
    const std::string record = writeRawRecord(m_dir, "take.IROV");
    const std::string plain = writePlainMp4(m_dir, "CLIP.MP4", 4);
    const std::string infrared = writeInfraredMp4(m_dir, "infrared.irov", 2);
    const std::string other = m_dir.writeFile("clip.avi", "not a video");
    // The writers return an empty path on failure. Without this check a failed infrared file would
    // go unnoticed, since its row expects a refusal and an empty path is refused as well.
    ASSERT_FALSE(record.empty() || plain.empty() || infrared.empty());
    enum Opener { Neither, Record, Mp4 };
    struct Case {
        std::string path;
        Opener opener;
    };
    for (const Case& test :
         {Case{"", Neither}, Case{m_dir.filePath("gone.mp4"), Neither}, Case{m_dir.filePath("gone.irov"), Neither},
          Case{other, Neither}, Case{record, Record}, Case{plain, Mp4},
          // No raw record: the infrared video player's file.
          Case{infrared, Neither}}) {
        SCOPED_TRACE(test.path);
        const std::pair<RecordedFilePlayer*, Opener> players[] = {{m_video.get(), Record}, {m_mp4.get(), Mp4}};
        for (const auto& [player, kind] : players) {
            const bool opens = test.opener == kind;
            // New spies for each player and file, so the counts below start at zero.
            QSignalSpy opened(player, &RecordedFilePlayer::sglRecordPlayOpened);
            QSignalSpy failed(player, &RecordedFilePlayer::sglRecordPlayError);
            EXPECT_EQ(player->openVideo(QString::fromStdString(test.path)), opens);
            EXPECT_EQ(opened.count(), opens ? 1 : 0);
            EXPECT_EQ(failed.count(), 0);
            EXPECT_EQ(player->isOpen(), opens);
            EXPECT_EQ(player->playState(), opens ? VideoSource::PlayPlaying : VideoSource::PlayStopped);
            // Called after a refusal too, so the next file meets a closed player.
            player->closeVideo();
        }
    }
}

// The expected values are those writeRawRecord puts in the record: model, start time, size,
// palette and range from its header, the infrared parameters from its parameter block.
TEST_F(RecordPlaybackTest, ARecordOpensWithItsPaletteParametersAndRangeAndPlaysWhileOpeningRefusesAnother)
{
    RawRecordRecipe recipe;
    recipe.frameRate = 0; // counts as 25
    const QString path = QString::fromStdString(writeRawRecord(m_dir, "take.irov", recipe));
    // Attached before openVideo, so signals sent during opening are counted too. A spy records on
    // the emitting thread, so no event loop has to run for signals from the record thread.
    QSignalSpy palette(m_video.get(), &RecordVideo::sglVideoPaletteInfo);
    QSignalSpy attributes(m_video.get(), &RecordVideo::sglVideoAttributeParam);
    QSignalSpy parameters(m_video.get(), &RecordVideo::sglVideoInfraredParam);
    QSignalSpy pictures(m_video.get(), &RecordVideo::sglRecordVideoFrame);
    ASSERT_TRUE(m_video->openVideo(path));
    settle();

    const int paletteType = LoadPaletteData::getPaletteType(QStringLiteral("QXa-01"));
    ASSERT_EQ(palette.count(), 1);
    EXPECT_EQ(palette.at(0), (QVariantList{paletteType, 3}));
    ASSERT_EQ(attributes.count(), 1);
    // The range is in tenths of a degree: 1500 and -200 stand for 150.0 and -20.0 degrees.
    EXPECT_EQ(attributes.at(0), (QVariantList{QStringLiteral("QXa-01"), QStringLiteral("2024-05-06 07:08:09"),
                                              QStringLiteral("32*24"), 1500, -200}));
    ASSERT_EQ(parameters.count(), 1);
    EXPECT_EQ(parameters.at(0).mid(0, 4), (QVariantList{20, 95, 70, 200}));
    EXPECT_EQ(m_video->frameCount(), 10);
    EXPECT_EQ(m_video->frameRate(), 25.0);
    // 1000 ms / 25 frames, from the rate that replaces the header's 0.
    EXPECT_EQ(m_video->frameInterval(), 40);

    // Frame 0 as the library maps it, coloured with the record's own palette.
    ASSERT_EQ(pictures.count(), 1);
    const QImage shown = pictures.at(0).at(0).value<QImage>();
    std::vector<uchar> gray(32 * 24);
    float high = 0.0f;
    float low = 0.0f;
    // The library answers for its current frame. That is still frame 0 here, because the clock has
    // not moved since the record was opened.
    ASSERT_EQ(getRecordCurrFrameY8Data(gray.data(), int(gray.size()), &high, &low, 1), FileResultOk);
    // QImage compares unequal when the formats differ, so the expected picture is brought to the
    // format of the shown one first.
    const QImage expected = VideoFramePass::colourFrame(gray.data(), 32, 24, FramePalette{false, paletteType, 3})
                                .convertToFormat(shown.format());
    EXPECT_EQ(shown, expected);

    const std::string next = writePlainMp4(m_dir, "next.mp4", 2);
    ASSERT_FALSE(next.empty());
    // This player takes no MP4 file, and a refused open must leave the record that is already open
    // as it was.
    EXPECT_FALSE(m_video->openVideo(QString::fromStdString(next)));
    EXPECT_TRUE(m_video->isOpen()) << "the record keeps playing";
}

// Checks both the rounded interval and the passes on which frames appear. After the speed change
// the next frame shows on the very next pass instead of waiting out the old interval, and later
// frames are timed from that pass.
TEST_F(RecordPlaybackTest, FramesArePacedByTheRateAndSpeedAndASpeedChangeStartsThePacingAfresh)
{
    struct Case {
        int frameRate;
        float speed;
        int interval;
        // When frames show, in milliseconds after the pass that followed the speed change.
        std::vector<qint64> times;
    };
    // Intervals are cut to whole milliseconds: 25 fps at 1.5 gives 26.67, so 26. The times fit a
    // frame k due at k intervals and shown on the first pass no more than 10 ms before that. With
    // 27 ms, frames due at 27, 54, 81 and 108 show at 20, 50, 80 and 100.
    const Case cases[] = {
        {25, 2.0f, 20, {0, 10, 30, 50, 70, 90}}, {25, 1.2f, 33, {0, 30, 60, 90}},
        {25, 1.5f, 26, {0, 20, 50, 70, 100}},    {30, 1.2f, 27, {0, 20, 50, 80, 100}},
        {0, 2.0f, 20, {0, 10, 30, 50, 70, 90}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.frameRate << " fps at " << test.speed);
        RawRecordRecipe recipe;
        recipe.frameRate = test.frameRate;
        // More frames than eleven passes can show in any of the cases, so the end of the record
        // does not disturb the pacing.
        recipe.frames = 20;
        ASSERT_TRUE(m_video->openVideo(QString::fromStdString(writeRawRecord(m_dir, "paced.irov", recipe))));
        settle();
        m_video->setSpeed(test.speed);
        EXPECT_EQ(m_video->frameInterval(), test.interval);
        // The first pass comes 10 ms from now and counts as time zero.
        const qint64 start = m_clock.nowMs() + 10;
        std::vector<std::pair<qint64, int>> shown;
        // Ends the connection with each round, since the lambda refers to locals of that round. It
        // is declared after the list, so it is destroyed before it.
        QObject context;
        QObject::connect(
            m_video.get(), &RecordVideo::sglCurrentFrameID, &context,
            [&](int frame) { shown.emplace_back(m_clock.nowMs() - start, frame); }, Qt::DirectConnection);
        // Eleven passes cover 0 to 100 ms after the start. The list is filled on the record thread
        // and read only once the last pass is over.
        runPasses(11);
        // Frame 0 was shown while the record opened, before the connection was made, so the list
        // starts with frame 1.
        std::vector<std::pair<qint64, int>> expected;
        for (size_t index = 0; index < test.times.size(); ++index)
            expected.emplace_back(test.times[index], int(index) + 1);
        EXPECT_EQ(shown, expected);
        m_video->closeVideo();
    }
}

// The position runs from 0 to the frame count. While playing it names the frame to show next, so
// after the last of three frames it is 3, and a pass at that position reports the end instead of
// showing a picture.
TEST_F(RecordPlaybackTest, TheEndRepeatsOnEveryPassAndStepsSeeksAndPlayWorkFromIt)
{
    RawRecordRecipe recipe;
    recipe.frames = 3;
    const QString path = QString::fromStdString(writeRawRecord(m_dir, "short.irov", recipe));
    QSignalSpy finished(m_video.get(), &RecordVideo::sglRecordPlayFinish);
    QSignalSpy shown(m_video.get(), &RecordVideo::sglCurrentFrameID);
    ASSERT_TRUE(m_video->openVideo(path));
    settle();
    // Frames at 0, 30 and 70 ms; the end at 110 ms, and again on every pass after it.
    runPasses(11);
    EXPECT_EQ(frameIds(shown), (QList<int>{0, 1, 2}));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(m_video->playState(), RecordVideo::PlayFinished);
    EXPECT_EQ(m_video->currentFrame(), 3);
    runPasses(2);
    EXPECT_EQ(finished.count(), 3);
    EXPECT_EQ(shown.count(), 3) << "the last frame is neither shown nor measured again";

    // From the end one step back is the last frame, which is still shown.
    m_video->previousFrame();
    EXPECT_EQ(m_video->currentFrame(), 2);
    runPasses(1);
    // Frame 2 is still on screen, so this pass neither shows it again nor reports the end.
    EXPECT_EQ(finished.count(), 3);
    m_video->previousFrame();
    runPasses(1);
    // Skips the three ids from normal play. Only frame 1 follows, which also proves that stepping
    // back to frame 2 sent nothing.
    EXPECT_EQ(frameIds(shown).mid(3), (QList<int>{1}));
    m_video->nextFrame();
    m_video->nextFrame();
    EXPECT_EQ(m_video->currentFrame(), 2) << "no step past the last frame";

    // The frame count itself is a position: the next pass finishes.
    m_video->seekToFrame(4);
    // 4 lies beyond the frame count of 3, so the seek is ignored and the position stays at 2.
    EXPECT_EQ(m_video->currentFrame(), 2);
    m_video->seekToFrame(3);
    runPasses(1);
    EXPECT_EQ(finished.count(), 4);

    // Play at the end starts again at frame 0.
    m_video->play();
    EXPECT_EQ(m_video->playState(), RecordVideo::PlayPlaying);
    runPasses(1);
    EXPECT_EQ(frameIds(shown).last(), 0);
    // Playing moves the position on as soon as frame 0 is shown.
    EXPECT_EQ(m_video->currentFrame(), 1);
}

// Each kind of change must cause its own signals once and no others: a palette change redraws, a
// mouse move measures only the mouse point, and a new frame does all of it.
TEST_F(RecordPlaybackTest, PausedTheSameFrameIsShownAndMeasuredOnceAndChangesShowAtOnce)
{
    ASSERT_TRUE(m_video->openVideo(QString::fromStdString(writeRawRecord(m_dir, "take.irov"))));
    settle();
    m_video->pause();
    // Shows and measures the frame the pause stopped at before the spies are attached, so they
    // start with nothing outstanding.
    runPasses(1);
    QSignalSpy pictures(m_video.get(), &RecordVideo::sglRecordVideoFrame);
    QSignalSpy frames(m_video.get(), &RecordVideo::sglUpdateFrameMeasure);
    QSignalSpy mouse(m_video.get(), &RecordVideo::sglUpdateMouseMeasure);
    QSignalSpy mapping(m_video.get(), &RecordVideo::sglUpdateAutoMapping);
    runPasses(5);
    // Counts cannot be negative, so a sum of 0 means that none of the four signals was sent.
    EXPECT_EQ(pictures.count() + frames.count() + mouse.count() + mapping.count(), 0);

    m_video->setPaletteIndex(5);
    // Three passes rather than one, to show that the change is handled once and not on each pass.
    runPasses(3);
    EXPECT_EQ(pictures.count(), 1);
    EXPECT_EQ(mapping.count(), 1);
    EXPECT_EQ(frames.count(), 0);

    m_video->onUpdateMousePosition(QPoint(3, 4));
    runPasses(3);
    EXPECT_EQ(mouse.count(), 1);
    EXPECT_EQ(frames.count(), 0);
    EXPECT_EQ(pictures.count(), 1);

    m_video->nextFrame();
    runPasses(1);
    EXPECT_EQ(pictures.count(), 2);
    EXPECT_EQ(frames.count(), 1);
    // The mouse point has not moved, but the new frame has other values under it, so it is
    // measured again.
    EXPECT_EQ(mouse.count(), 2);
}

// The expected raw statistics are computed by the reference from the same frame the writer stored,
// then turned into degrees by the library. Both sides use the same conversion, so the floats are
// compared exactly.
TEST_F(RecordPlaybackTest, TemperaturesAreTheLibrarysForTheSameRawValuesWithTheSourcesEmissivityAndDistance)
{
    ASSERT_TRUE(m_video->openVideo(QString::fromStdString(writeRawRecord(m_dir, "take.irov"))));
    settle();
    const QList<QPoint> corners{{2, 3}, {11, 9}};
    m_video->pause();
    m_video->onGraphicsItemAreaParam({{5, areaValue(GraphicsKindRectangle, corners)}});
    // Outside the frame: measured at the nearest pixel.
    m_video->onUpdateMousePosition(QPoint(40, -3));
    QSignalSpy frames(m_video.get(), &RecordVideo::sglUpdateFrameMeasure);
    QSignalSpy objects(m_video.get(), &RecordVideo::sglUpdateAnalyseMeasure);
    QSignalSpy mouse(m_video.get(), &RecordVideo::sglUpdateMouseMeasure);
    // Frame 0 was shown on opening, so this pass shows and measures frame 1 with the rectangle and
    // mouse point set above.
    runPasses(1);
    ASSERT_EQ(m_video->currentFrame(), 1) << "paused on frame 1";

    const std::vector<int16_t> raw = rawRecordFrame(32, 24, 1);
    RegionRawStats frameStats;
    QMap<qint64, RegionRawStats> objectStats;
    referenceFrameRegionStats(reinterpret_cast<const quint16*>(raw.data()), 32, 24,
                              {{5, AnalyseParam::fromPoints(GraphicsKindRectangle, corners)}}, &frameStats,
                              &objectStats, true);
    // The first round uses the record's own emissivity. The end of the loop sets 0.80 and runs a
    // pass, which measures the same paused frame again for the second round.
    for (const float emissivity : {0.95f, 0.80f}) {
        SCOPED_TRACE(emissivity);
        const auto temperature = [&](int16_t value) {
            return getAdvancedRecordCurrFrameTemperatureWithY16(value, emissivity, 2.0f, -1, -1000.0f);
        };
        ASSERT_EQ(frames.count(), 1);
        // Taking the entry out empties the spy, so the next round can again expect exactly one.
        const QList<QVariant> frame = frames.takeFirst();
        EXPECT_EQ(frame.at(0).toFloat(), temperature(frameStats.max));
        EXPECT_EQ(frame.at(1).toPointF(), QPointF(frameStats.maxPos));
        EXPECT_EQ(frame.at(2).toFloat(), temperature(frameStats.min));
        // The average is taken over raw values and converted once; it is not an average of
        // temperatures.
        EXPECT_EQ(frame.at(4).toFloat(), temperature(frameStats.avg));
        EXPECT_EQ(frame.at(5).toFloat(), temperature(raw[size_t(frameCentreIndex(32, 24))]));
        ASSERT_EQ(objects.count(), 1);
        const QList<QVariant> object = objects.takeFirst();
        EXPECT_EQ(object.at(0).toLongLong(), 5);
        EXPECT_EQ(object.at(1).toFloat(), temperature(objectStats[5].max));
        EXPECT_EQ(object.at(3).toFloat(), temperature(objectStats[5].min));
        EXPECT_EQ(object.at(5).toFloat(), temperature(objectStats[5].avg));
        ASSERT_EQ(mouse.count(), 1);
        // (40, -3) moves to the nearest pixel of the 32 x 24 frame, (31, 0).
        EXPECT_EQ(mouse.takeFirst().at(0).toFloat(),
                  getAdvancedRecordCurrFramePointTemperature(31, 0, emissivity, 2.0f, -1, -1000.0f));
        // The library supplies both sides of the comparisons above, so a shared nonsense value
        // would pass them; this bound catches it.
        EXPECT_TRUE(frame.at(0).toFloat() > -40.0f && frame.at(0).toFloat() < 2000.0f);
        // In hundredths: 80 is the 0.80 of the second round.
        m_video->setEmissivity(80);
        runPasses(1);
    }
}

// Tries the refusals first: no record open, an empty path, and a name that is not a JPEG's. The
// accepted picture is then read back through InfraredImage, so the result does not rest on the
// return value alone.
TEST_F(RecordPlaybackTest, AScreenshotIsTrueOnlyWhenTheLibraryWroteARadiometricPicture)
{
    const QString jpeg = QString::fromStdString(m_dir.filePath("shot.jpg"));
    QImage page(32, 24, QImage::Format_RGB32);
    page.fill(Qt::darkCyan);
    Analyser_T object;
    object.name = QStringLiteral("R1");
    object.analyserType = 2;
    object.maxTenths = 612;
    object.points = {QPoint(1, 1), QPoint(10, 8)};
    EXPECT_FALSE(m_video->screenshot(jpeg, {object})) << "no record";

    ASSERT_TRUE(m_video->openVideo(QString::fromStdString(writeRawRecord(m_dir, "take.irov"))));
    settle();
    m_video->pause();
    runPasses(1);
    EXPECT_FALSE(m_video->screenshot(QString(), {object}));
    const QString png = QString::fromStdString(m_dir.filePath("shot.png"));
    // The page is really on disk, so a missing file cannot be the reason for the refusal below.
    ASSERT_TRUE(page.save(png));
    EXPECT_FALSE(m_video->screenshot(png, {object})) << "refused: not a JPEG name";

    // The picture must exist before the screenshot call. The temporary writer is gone at the end
    // of this statement, so the file is closed by then.
    ASSERT_TRUE(QImageWriter(jpeg, "jpeg").write(page));
    ASSERT_TRUE(m_video->screenshot(jpeg, {object}));
    InfraredImage picture;
    ASSERT_TRUE(picture.setFilePath(jpeg));
    ASSERT_TRUE(picture.openImage());
    const QMap<qint64, Analyser_T> stored = picture.getAnalysers();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().name, QStringLiteral("R1"));
    EXPECT_EQ(stored.first().points, object.points);
    // The object came from the test, but this name can only come from the header of the open
    // record.
    EXPECT_EQ(picture.getImageParameters().base.deviceTypeName, QStringLiteral("QXa-01"));
}

// Closing must work from a thread other than the one that opened the record. The join makes sure
// that closeVideo has returned before anything is checked.
TEST_F(RecordPlaybackTest, ClosingFromAWorkerEndsTheRecordThreadAndForgetsTheRecord)
{
    const QString path = QString::fromStdString(writeRawRecord(m_dir, "take.irov"));
    QSignalSpy reset(m_video.get(), &RecordVideo::sglResetMeasureBar);
    ASSERT_TRUE(m_video->openVideo(path));
    settle();
    std::thread worker([this] { m_video->closeVideo(); });
    worker.join();
    // Counted from before the open, so opening must not send the reset and closing must send it
    // once.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_FALSE(m_video->isOpen());
    EXPECT_EQ(m_video->playState(), RecordVideo::PlayStopped);
    EXPECT_EQ(m_video->frameCount(), 0);
    // With no wait left on the clock, no record thread is sleeping until its next pass.
    EXPECT_EQ(m_clock.pausedDeadlines().size(), 0u);
    // The library holds no record any more: another opens.
    EXPECT_TRUE(m_video->openVideo(QString::fromStdString(writeRawRecord(m_dir, "again.irov"))));
}

} // namespace
} // namespace calorix::apptest
