// Opening a raw record indexes its frames: every frame is found where it lies, however many and
// however small, and an open given up while it indexes ends there and lets the next open in.

#include "FileAnalysisApi.h"
#include "RecordFixtures.h"

#include "calorix/fileanalysis/RecordFormat.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>

namespace calorix::fileanalysis {
namespace {

using namespace std::chrono_literals;
using testing::int32Of;
using testing::recordBlock;
using testing::recordedFrame;
using testing::recordFrame;
using testing::recordHeader;
using testing::valuesOf;

class RecordIndex : public testing::RecordTest {
protected:
    int frameCount()
    {
        RecordHeaderInfo header{};
        return api::getRecordHeaderInfo(&header) == 1 ? header.frameCount : -1;
    }
};

std::string indexedHeader(int32_t count)
{
    RecordHeaderInfo header = recordHeader("QXa-01", 4, 3);
    header.frameCount = count;
    return testing::recordStart(header);
}

int16_t loadedFirstValue()
{
    int count = 0;
    const int16_t* values = api::getRecordCurrFrameY16Data(&count);
    return values != nullptr && count > 0 ? values[0] : 0;
}

int askIndexGivenUp(void* user)
{
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// Frames of every size from a few dozen bytes up, many to a block of the file, some size words
// across the blocks' edges; each frame's values begin at 500 + its index.
TEST_F(RecordIndex, EveryFrameOfAManyFramedRecordIsFoundWhereItLies)
{
    constexpr int kFrames = 300;
    std::string frames = recordFrame(testing::measuredBlocks(4, 3, 500));
    for (int index = 1; index < kFrames; ++index) {
        const std::string y16 = valuesOf(recordedFrame(4, 3, index).y16);
        frames +=
            recordFrame(recordBlock(0x7e01, std::string(size_t(index % 97), 'p')) + recordBlock(RecordBlock::Y16, y16));
    }
    for (const int32_t count : {kFrames, 0}) {
        const std::string path = dir.writeFile("many.irov", indexedHeader(count) + frames);
        for (const bool isCancellable : {false, true}) {
            SCOPED_TRACE(std::string(count ? "counted" : "uncounted") + (isCancellable ? ", cancellable" : ""));
            std::atomic<bool> givenUp{false};
            ASSERT_EQ(isCancellable ? api::openRecordCancellable(path.c_str(), &askIndexGivenUp, &givenUp)
                                    : api::openRecord(path.c_str()),
                      FileResultOk);
            EXPECT_EQ(frameCount(), kFrames);
            for (const int index : {0, 1, 63, 64, 65, 127, 128, 129, 200, 298, 299, 5, 0}) {
                ASSERT_EQ(api::setRecordIndex(index), FileResultOk) << index;
                EXPECT_EQ(loadedFirstValue(), 500 + index) << index;
            }
            EXPECT_EQ(api::setRecordIndex(kFrames), RecordIndexOutside);
            EXPECT_EQ(api::closeRecord(), FileResultOk);
        }
    }
}

// A record of millions of frames of nothing but their size word: the caller gives the open up
// from its give-up question once indexing has begun (the question comes while the first read waits,
// then as the frames are walked), and a second record's open is already waiting for the first. The
// first answers that it was given up without being asked again, and the second opens.
TEST_F(RecordIndex, AnOpenGivenUpWhileIndexingEndsAndFreesTheLock)
{
    constexpr int32_t kTinyFrames = 4 << 20;
    std::string tiny = indexedHeader(kTinyFrames);
    tiny.reserve(tiny.size() + size_t(kTinyFrames) * 4);
    for (int32_t frame = 0; frame < kTinyFrames; ++frame)
        tiny += int32Of(4);
    const std::string many = dir.writeFile("tiny.irov", tiny);
    const std::string second =
        dir.writeFile("second.irov", indexedHeader(1) + recordFrame(testing::measuredBlocks(4, 3, 500)));

    struct Caller {
        // More questions than the wait for the first read asks in 20 s (one every 20 ms), far fewer
        // than the walk asks (one every 64 frames).
        int answeredNo = 1000;
        std::atomic<int> asked{0};
        std::atomic<int> askedAfterGivingUp{0};
        std::chrono::steady_clock::time_point gaveUpAt;
        std::future<int> secondOpen;
        const std::string* secondPath = nullptr;
    } caller;
    caller.secondPath = &second;
    const auto isGivenUp = [](void* user) -> int {
        auto& asker = *static_cast<Caller*>(user);
        const int asked = ++asker.asked;
        if (asked <= asker.answeredNo)
            return 0;
        if (asked == asker.answeredNo + 1) {
            asker.gaveUpAt = std::chrono::steady_clock::now();
            // Waits for the record lock this open holds.
            asker.secondOpen = std::async(std::launch::async, [path = asker.secondPath] {
                return api::openRecordCancellable(path->c_str(), nullptr, nullptr);
            });
        } else {
            ++asker.askedAfterGivingUp;
        }
        return 1;
    };
    const int opened = api::openRecordCancellable(many.c_str(), isGivenUp, &caller);
    const auto returnedAt = std::chrono::steady_clock::now();
    ASSERT_GT(caller.asked.load(), caller.answeredNo) << "the walk never asked";
    EXPECT_EQ(opened, RecordOpenGivenUp);
    EXPECT_EQ(caller.askedAfterGivingUp.load(), 0) << "the walk went on after the answer";
    // A margin for a busy machine: the walk of the whole record takes far longer where it is not
    // given up.
    EXPECT_LT(returnedAt - caller.gaveUpAt, 10s);
    ASSERT_TRUE(caller.secondOpen.valid());
    ASSERT_EQ(caller.secondOpen.wait_for(60s), std::future_status::ready) << "the lock stayed held";
    EXPECT_EQ(caller.secondOpen.get(), FileResultOk);
    EXPECT_EQ(frameCount(), 1) << "the second record is the one open";
    EXPECT_EQ(api::closeRecord(), FileResultOk);

    // Not given up, the same record opens with every frame.
    std::atomic<bool> never{false};
    ASSERT_EQ(api::openRecordCancellable(many.c_str(), &askIndexGivenUp, &never), FileResultOk);
    EXPECT_EQ(frameCount(), kTinyFrames);
    ASSERT_EQ(api::setRecordIndex(kTinyFrames - 1), FileResultOk);
    EXPECT_EQ(api::closeRecord(), FileResultOk);
}

} // namespace
} // namespace calorix::fileanalysis
