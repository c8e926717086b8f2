#include "FileAnalysisApi.h"

#include "FileFixtures.h"
#include "RecordFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace calorix::fileanalysis {
namespace {

// Two threads open, measure and close pictures at once: the one slot and its lock keep every
// answer either a measurement or a refusal, never a mixture.
TEST(Concurrency, TwoThreadsShareTheStillFileSafely)
{
    testsupport::TempDir dir;
    const std::string paths[] = {testing::writePicture(dir, "a.jpg", testing::pictureParts("QXa-01", 8, 4)),
                                 testing::writePicture(dir, "b.jpg", testing::pictureParts("QXf-03", 8, 4))};
    setDebugSink([](const std::string&) {});
    std::atomic<int> measured{0};
    std::atomic<bool> isWrong{false};
    const auto work = [&](const std::string& path) {
        std::vector<float> frame(32);
        for (int round = 0; round < 200; ++round) {
            if (api::openFile(path.c_str()) == 2) {
                api::startMeasure();
                const float point = api::getPointTemperature(1, 1);
                const int image = api::getImageTemperature(frame.data());
                // The other thread may close the file between calls: then -1.0 and -1.
                if (point != -1.0f && (point < -100.0f || point > 300.0f))
                    isWrong = true;
                if (image != 1 && image != -1 && image != 0)
                    isWrong = true;
                measured += image == 1;
                api::closeFile();
            } else {
                api::getTemperatureWithY16(600);
            }
        }
    };
    std::thread first(work, paths[0]);
    std::thread second(work, paths[1]);
    first.join();
    second.join();
    setDebugSink({});
    EXPECT_FALSE(isWrong);
    EXPECT_GT(measured, 0);
}

// Counts a thread's rounds and lets another thread wait for a number of them.
class RoundCounter {
public:
    void count()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_rounds;
        }
        m_changed.notify_all();
    }
    int rounds()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rounds;
    }
    bool waitFor(int rounds)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_rounds >= rounds; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_rounds = 0;
};

class RecordConcurrency : public testing::RecordTest {
protected:
    void TearDown() override
    {
        api::DisposeAllMultiRealTimeMeasure();
        RecordTest::TearDown();
    }

    const std::string path = dir.filePath("take.irov");
    const RecordHeaderInfo header = testing::recordHeader("QXa-01", 4, 3);
};

// A capture thread writes frames while another thread stops the record: every frame either made
// it into the count or was refused, none half.
TEST_F(RecordConcurrency, FramesWrittenWhileTheRecordStopsAreCountedOrRefused)
{
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    RoundCounter written;
    std::atomic<bool> isWrong{false};
    std::thread capture([&] {
        testing::RecordedFrame frame = testing::recordedFrame(4, 3);
        for (;;) {
            const int result = frame.write();
            if (result < 0) {
                isWrong = isWrong || result != -1;
                return;
            }
            written.count();
            frame.curve.clear(); // the first frame carries it
        }
    });
    ASSERT_TRUE(written.waitFor(20));
    EXPECT_EQ(api::stopRecord(), FileResultOk);
    capture.join();
    EXPECT_FALSE(isWrong);

    const std::string file = testsupport::readFileBytes(path);
    int32_t count = 0;
    std::memcpy(&count, file.data() + 20, 4);
    EXPECT_EQ(count, written.rounds());
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    RecordHeaderInfo readHeader{};
    ASSERT_EQ(api::getRecordHeaderInfo(&readHeader), FileResultOk);
    EXPECT_EQ(readHeader.frameCount, written.rounds());
}

// A player thread steps through a record while another thread closes it.
TEST_F(RecordConcurrency, APlayerSteppingWhileTheRecordClosesSeesFramesOrNoRecord)
{
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    for (int seed = 0; seed < 5; ++seed)
        ASSERT_GT(testing::recordedFrame(4, 3, 10 * seed).write(), 0);
    ASSERT_EQ(api::stopRecord(), FileResultOk);
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);

    RoundCounter steps;
    std::atomic<bool> isWrong{false};
    std::thread player([&] {
        std::vector<uint8_t> gray(12);
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        for (int index = 0;; ++index) {
            const int stepped = api::setRecordIndex(index % 5);
            if (stepped != 1) {
                isWrong = isWrong || stepped != -1;
                return;
            }
            const float point = api::getRecordCurrFramePointTemperature(1, 1);
            const int mapped = api::getRecordCurrFrameY8Data(gray.data(), 12, &maxTemp, &minTemp, 1);
            if ((point != -1.0f && (point < -100.0f || point > 300.0f)) || (mapped != 1 && mapped != -10))
                isWrong = true;
            steps.count();
        }
    });
    ASSERT_TRUE(steps.waitFor(20));
    EXPECT_EQ(api::closeRecord(), FileResultOk);
    player.join();
    EXPECT_FALSE(isWrong);
}

// Two listed contexts measure on two threads at once; a third thread's stop waits for a call in
// progress and the other context goes on.
TEST_F(RecordConcurrency, ListedContextsMeasureOnTheirOwnThreads)
{
    const MeasureParamInfo params = testing::recordedFrame(4, 3).params;
    const std::vector<int16_t> curve = testing::longCurve();
    const std::vector<int16_t> frames[2] = {testing::recordedFrame(4, 3).y16, testing::recordedFrame(4, 3, 90).y16};
    const int first = api::startMultiRealTimeMeasure("QXa-01", frames[0].data(), 12, curve.data(), 12000, &params);
    const int second = api::startMultiRealTimeMeasure("QXf-01", frames[0].data(), 12, curve.data(), 12000, &params);
    ASSERT_EQ(first, 0);
    ASSERT_EQ(second, 1);
    // Each context's temperature of pixel (2, 1) in each of the two frames.
    float expected[2][2];
    for (int context : {first, second}) {
        for (int f : {0, 1}) {
            api::refreshMultiRealTimeMeasureParam(context, frames[f].data(), 12, nullptr, 0, &params);
            expected[context][f] = api::getMultiRealTimePointTemperature(context, 2, 1);
        }
    }

    RoundCounter firstRounds;
    std::atomic<bool> isWrong{false};
    const auto measure = [&](int context, int rounds, RoundCounter* counter) {
        std::vector<uint8_t> gray(12);
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        for (int round = 0; rounds == 0 || round < rounds; ++round) {
            const int f = round % 2;
            if (api::refreshMultiRealTimeMeasureParam(context, frames[f].data(), 12, nullptr, 0, &params) != 1)
                return; // stopped
            const float point = api::getMultiRealTimePointTemperature(context, 2, 1);
            const int mapped = api::getMultiRealTimeImageMapping(context, gray.data(), &maxTemp, &minTemp, 1);
            if (point == -1.0f || mapped != 1) {
                // The stop may land between any two calls, so the context stopped may refuse the
                // point or only the mapping after it; the other one never refuses.
                isWrong = isWrong || rounds != 0;
                return;
            }
            if (point != expected[context][f])
                isWrong = true;
            if (counter != nullptr)
                counter->count();
        }
    };
    std::thread untilStopped(measure, first, 0, &firstRounds);
    std::thread alongside(measure, second, 300, nullptr);
    ASSERT_TRUE(firstRounds.waitFor(20));
    EXPECT_EQ(api::stopMultiRealTimeMeasure(first), FileResultOk);
    untilStopped.join();
    alongside.join();
    EXPECT_FALSE(isWrong);
    EXPECT_EQ(api::getMultiRealTimePointTemperature(second, 2, 1), expected[second][1]);
}

} // namespace
} // namespace calorix::fileanalysis
