// What every player of recorded files gets from their base, shown on a made-up player that does
// only what a new player must: open and close its file and start its passes.

#include "DeviceManage/RecordedFilePlayer.h"
#include "AppTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Opens any ".made" file: a frame count and a size, but never a frame rate.
class MadeUpPlayer : public RecordedFilePlayer {
public:
    explicit MadeUpPlayer(calorix::SteadyClock& clock)
        : RecordedFilePlayer({QStringLiteral("made-up"), {QStringLiteral("made")}, QString(), OpeningPage::Video},
                             clock, nullptr)
    {
    }
    ~MadeUpPlayer() override { closeVideo(); }

    Features features() const override { return {}; }
    void onUpdateMousePosition(QPoint) override {}
    void onGraphicsItemAreaParam(QMap<qint64, QVariant>) override {}

    // One of the player's passes: whether it shows a frame now.
    bool pass()
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        return isFrameDue(0);
    }

private:
    bool openFile(const QString&, std::vector<Emission>& emissions) override
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_frameCount = 100;
        m_width = 4;
        m_height = 3;
        emissions.push_back([this] { emit sglRecordPlayOpened(); });
        return true;
    }
    void closeFile() override {}
    void startPlayback() override {}
};

TEST(RecordedFilePlayer, APlayerThatGivesNoRateIsPacedAtTwentyFiveFramesASecond)
{
    calorix::testsupport::TempDir folder;
    const QString path = QString::fromStdString(folder.writeFile("clip.made", "made up"));
    calorix::ManualClock clock;
    MadeUpPlayer player(clock);
    EXPECT_EQ(player.frameRate(), 25.0) << "before any file";
    ASSERT_TRUE(player.openVideo(path));
    EXPECT_EQ(player.frameRate(), 25.0);
    EXPECT_EQ(player.frameInterval(), 40);
    EXPECT_EQ(player.totalTime(), QTime(0, 0, 4));

    // Over one second of passes every 10 ms, a frame at 0, 40, 80, ... ms: 25 of them.
    int shown = 0;
    for (int pass = 0; pass < 100; ++pass) {
        shown += player.pass() ? 1 : 0;
        clock.advance(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(shown, 25);

    // A faster speed divides the interval, the rate staying as it is.
    player.setSpeed(2.0f);
    EXPECT_EQ(player.frameInterval(), 20);
    EXPECT_EQ(player.frameRate(), 25.0);
}

} // namespace
