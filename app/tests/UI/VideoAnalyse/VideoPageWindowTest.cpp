// The video page inside the main window on a recorder-made radiometric video and the real video
// analysis library: the colour bar through pause, step, play to the end and a replay, and the play
// time after jumps, each against the library on a handle of the test's own.

#include "PanelsTestSupport.h"
#include "RecordedVideoFiles.h"
#include "VideoPageSources.h"

#include "Common/GlobalAttribute.h"
#include "Common/Palette/LoadPaletteData.h"
#include "DeviceManage/VideoPlayer.h"
#include "UI/Common/CustomBarRuler.h"
#include "UI/MainWindow/MainWindow.h"
#include "UI/VideoAnalyse/PlayerControlWidget.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"
#include "calorix/testsupport/TempDir.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace calorix::apptest {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
constexpr int kFramesPerSecond = 25;
constexpr int kSeconds = 3;
constexpr int kFrames = kFramesPerSecond * kSeconds;
constexpr int kWaitMs = 30000;

struct Range {
    float low = 0.0f;
    float high = 0.0f;
};

class VideoPageWindowTest : public panelstest::PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        LoadPaletteData::instance()->loadPalettes();
        m_answerer.ignore(QStringLiteral("CustomLoadBox"));
        m_clip = QString::fromStdString(writeInfraredMp4(m_dir, "walk.irov", kFrames, true, kWidth, kHeight));
        ASSERT_FALSE(m_clip.isEmpty());
        // The file's frames and mapping records through the library.
        const VideoOpenCallbacks callbacks = m_log.callbacks();
        m_handle = OpenInfraredVideo(m_clip.toLocal8Bit().constData(), 0, &callbacks);
        ASSERT_NE(m_handle, 0u);
        SetInfraredVideoSpeed(m_handle, 8.0);
        ASSERT_TRUE(m_log.waitForEnd());
        ASSERT_EQ(m_log.frames.size(), size_t(kFrames));

        m_window = std::make_unique<MainWindow>();
        m_window->show();
        QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("btnVideoAnalyse")), Qt::LeftButton);
        m_page = m_window->findChild<VideoAnalysePage*>();
        ASSERT_NE(m_page, nullptr);
        // Counted on this thread: the positions come from the decoder's thread.
        QObject::connect(
            playerOf(*m_page), &VideoPlayer::sglCurrentFrameID, &m_receiver, [this](int) { ++m_positions; },
            Qt::QueuedConnection);
        QObject::connect(
            playerOf(*m_page), &VideoPlayer::sglRecordPlayFinish, &m_receiver, [this] { ++m_finishes; },
            Qt::QueuedConnection);
        emit GlobalAttribute::instance()->sglDragVideoFileInApp(m_clip);
        ASSERT_TRUE(waitForPositions(5)) << "it plays";
    }

    void TearDown() override
    {
        m_window.reset();
        if (m_handle != 0)
            CloseInfraredVideo(m_handle);
        PanelTest::TearDown();
    }

    template <typename Widget = QWidget> Widget* child(const char* name) const
    {
        auto* found = m_window->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    VideoPlayer* player() const { return playerOf(*m_page); }
    PlayerControlWidget* bar() const { return child<PlayerControlWidget>("playerControl"); }
    void click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

    bool waitUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs)
    {
        return QTest::qWaitFor(done, timeoutMs);
    }
    // Waits for count more positions from the player.
    bool waitForPositions(int count)
    {
        const int target = m_positions + count;
        return waitUntil([&] { return m_positions >= target; });
    }
    // Lets what the player's passes and callbacks sent arrive.
    bool settle()
    {
        if (!player()->waitUntilWorkerIdle(std::chrono::seconds(10)))
            return false;
        QTest::qWait(100);
        return player()->waitUntilWorkerIdle(std::chrono::seconds(10));
    }

    // The index of the frame whose picture was shown last.
    int shownFrame() const { return int(std::lround(double(player()->position()) * kFramesPerSecond / 1e6)); }

    Range shownRange() const
    {
        // The video page's own bar: other pages of the window have theirs.
        auto* ruler = m_page->findChild<CustomBarRuler*>(QStringLiteral("customBarRuler"));
        EXPECT_NE(ruler, nullptr);
        return {ruler->findChild<QLineEdit*>(QStringLiteral("editLowTemper"))->text().toFloat(),
                ruler->findChild<QLineEdit*>(QStringLiteral("editHighTemper"))->text().toFloat()};
    }
    // The library's automatic range of a still frame, as the page colours it.
    Range stillRange(int frame) const
    {
        std::vector<uint8_t> gray(m_log.frames[size_t(frame)].size());
        Range range;
        EXPECT_EQ(
            GetFrameGrayData(m_handle, m_log.frames[size_t(frame)].data(), gray.data(), &range.high, &range.low, 0),
            VideoResultOk);
        return range;
    }
    // The range the video's mapping record gives a frame while it plays.
    Range recordedRange(int frame) const
    {
        return {float(m_log.mappings[size_t(frame)].minimumTenths) / 10.0f,
                float(m_log.mappings[size_t(frame)].maximumTenths) / 10.0f};
    }

    void expectShown(const Range& expected, const char* when) const
    {
        const Range shown = shownRange();
        // The bar shows one decimal.
        EXPECT_NEAR(shown.low, expected.low, 0.051) << when;
        EXPECT_NEAR(shown.high, expected.high, 0.051) << when;
    }

    // While the video plays, the bar follows the video's own range of the frames shown.
    void expectPlayingRanges(const char* when)
    {
        for (int check = 0; check < 4; ++check) {
            ASSERT_TRUE(waitForPositions(5)) << when;
            if (player()->playState() != VideoPlayer::PlayPlaying)
                break;
            const int frame = shownFrame();
            ASSERT_LT(frame, kFrames);
            expectShown(recordedRange(frame), when);
        }
    }

    testsupport::TempDir m_dir;
    testsupport::DialogAnswerer m_answerer;
    videoanalysis::testing::CallbackLog m_log;
    VideoHandle m_handle = 0;
    QString m_clip;
    std::unique_ptr<MainWindow> m_window;
    VideoAnalysePage* m_page = nullptr;
    QObject m_receiver;
    int m_positions = 0;
    int m_finishes = 0;
};

TEST_F(VideoPageWindowTest, TheColourBarFollowsPauseStepPlayTheEndAndAReplay)
{
    // The recorded range differs from every still frame's, so a bar left behind shows.
    ASSERT_NE(recordedRange(0).high, stillRange(0).high);

    click("btnPlayVideo");
    ASSERT_TRUE(waitUntil([&] { return player()->playState() == VideoPlayer::PlayPaused; }));
    ASSERT_TRUE(settle());
    expectShown(stillRange(shownFrame()), "paused");

    for (int step = 0; step < 2; ++step) {
        const int before = shownFrame();
        click("btnNextFrame");
        ASSERT_TRUE(waitUntil([&] { return shownFrame() > before; }));
        ASSERT_TRUE(settle());
        expectShown(stillRange(shownFrame()), "stepped");
    }

    click("btnPlayVideo");
    expectPlayingRanges("playing after the steps");

    ASSERT_TRUE(waitUntil([&] { return m_finishes == 1; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(shownFrame(), kFrames - 1);
    expectShown(stillRange(kFrames - 1), "at the end");

    click("btnPlayVideo");
    expectPlayingRanges("replaying");
    ASSERT_TRUE(waitUntil([&] { return m_finishes == 2; }));
    ASSERT_TRUE(settle());
    expectShown(stillRange(kFrames - 1), "at the end of the replay");
}

TEST_F(VideoPageWindowTest, AJumpToEachWholeSecondShowsThatSecondsFrameAndTime)
{
    click("btnPlayVideo");
    ASSERT_TRUE(waitUntil([&] { return player()->playState() == VideoPlayer::PlayPaused; }));
    ASSERT_TRUE(settle());
    for (int second : {1, 2, 0, 2}) {
        SCOPED_TRACE(second);
        child<QTimeEdit>("editJumpTime")->setTime(QTime(0, 0, second));
        const int before = m_positions;
        click("btnJumpTime");
        ASSERT_TRUE(waitUntil([&] { return m_positions > before && shownFrame() == second * kFramesPerSecond; }));
        ASSERT_TRUE(settle());
        EXPECT_EQ(bar()->getPlayTime(), QTime(0, 0, second));
        // The frame shown is the library's frame of that second.
        expectShown(stillRange(second * kFramesPerSecond), "after the jump");
    }
}

// A time typed into the jump field, paused after the open and again once the video has ended: a
// click on the field's seconds and the digits typed reach the time, and the jump shows its frame.
// The field refused the digits while paused and sent them to the hours after the end.
TEST_F(VideoPageWindowTest, ATypedJumpTimeShowsItsSecondPausedAndAtTheEnd)
{
    auto* field = child<QTimeEdit>("editJumpTime");
    auto* text = field->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    const auto typeSecondsAndJump = [&](const char* digits, int second) {
        SCOPED_TRACE(digits);
        // A click on the second digit of the seconds, then the digits as keys.
        text->setCursorPosition(7);
        const QRect cursor = text->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(cursor.center().x(), text->height() / 2));
        QTest::keyClicks(field, QString::fromLatin1(digits));
        const int before = m_positions;
        click("btnJumpTime");
        EXPECT_EQ(field->time().toString("HH:mm:ss"), QTime(0, 0, second).toString("HH:mm:ss"));
        ASSERT_TRUE(waitUntil([&] { return m_positions > before && shownFrame() == second * kFramesPerSecond; }));
        ASSERT_TRUE(settle());
        EXPECT_EQ(bar()->getPlayTime(), QTime(0, 0, second));
    };
    click("btnPlayVideo");
    ASSERT_TRUE(waitUntil([&] { return player()->playState() == VideoPlayer::PlayPaused; }));
    ASSERT_TRUE(settle());
    typeSecondsAndJump("2", 2);
    typeSecondsAndJump("01", 1);

    click("btnPlayVideo");
    ASSERT_TRUE(waitUntil([&] { return m_finishes == 1; }));
    ASSERT_TRUE(settle());
    typeSecondsAndJump("2", 2);
}

} // namespace
} // namespace calorix::apptest
