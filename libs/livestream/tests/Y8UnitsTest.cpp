/*
 * Checks how received media is grouped into units, queued, thinned out and cut. ReceiverAssembly
 * joins payloads of one stream and one time and pushes the result into a FrameQueue, while
 * SkipFactor is given queue lengths and answers which pictures to show. The assembly holds a unit
 * back until a payload with another time arrives on the same stream, so a test has to send one
 * payload more than the units it expects. The key picture scan and the parameter block cutter need
 * no queue and run on plain byte arrays.
 */
#include "Y8Units.h"
#include "Y8ParamBlockCutter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace calorix::livestream {
namespace {

using Bytes = std::vector<uint8_t>;

// With a zero wait, pop() on an empty queue returns false at once, which is what ends the loop in
// drain().
constexpr std::chrono::milliseconds kNoWait{0};

// An Annex-B unit: one NAL unit of the given type with a payload byte.
Bytes nalUnit(int type, uint8_t payload)
{
    // The low five bits of the byte after the start code hold the type, so type must stay below
    // 32: 5 gives 0x65, 7 gives 0x67 and 1 gives 0x61.
    return {0, 0, 0, 1, static_cast<uint8_t>(0x60 | type), payload};
}

std::vector<MediaUnit> drain(FrameQueue& queue)
{
    std::vector<MediaUnit> units;
    MediaUnit unit;
    while (queue.pop(unit, kNoWait))
        units.push_back(unit);
    return units;
}

TEST(ReceiverAssembly, PayloadsOfOnePresentationTimeMakeOneUnitAndTheFirstCarriesTheHeader)
{
    FrameQueue queue;
    ReceiverAssembly assembly(queue);
    const Bytes header = {0, 0, 0, 1, 0x67, 1, 0, 0, 0, 1, 0x68, 2};
    assembly.startSession(header);
    const Bytes sps = nalUnit(7, 3);
    const Bytes idr = nalUnit(5, 4);
    const Bytes slice = nalUnit(1, 5);
    EXPECT_TRUE(assembly.addPayload(VideoUnit, sps.data(), sps.size(), 100));
    EXPECT_FALSE(assembly.addPayload(VideoUnit, idr.data(), idr.size(), 100));
    EXPECT_FALSE(assembly.addPayload(VideoUnit, slice.data(), slice.size(), 100));
    const Bytes aac = {0x21, 0x10};
    assembly.addPayload(AudioUnit, aac.data(), aac.size(), 7);
    EXPECT_EQ(queue.count(), 0) << "a unit is queued when the next time of its stream arrives";
    // Video at 200 finishes the video unit of 100, audio at 8 finishes the one of 7, and video at
    // 300 finishes the one of 200. The queue then holds video, audio, video; audio 8 and video 300
    // stay pending and are not in unitCount().
    assembly.addPayload(VideoUnit, slice.data(), slice.size(), 200);
    assembly.addPayload(AudioUnit, aac.data(), aac.size(), 8);
    assembly.addPayload(VideoUnit, slice.data(), slice.size(), 300);

    const std::vector<MediaUnit> units = drain(queue);
    ASSERT_EQ(units.size(), 3u);
    Bytes expected = header;
    for (const Bytes* part : {&sps, &idr, &slice})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(units[0].kind, VideoUnit);
    EXPECT_EQ(units[0].data, expected);
    EXPECT_TRUE(units[0].isKey);
    EXPECT_EQ(units[0].pts, 100);
    EXPECT_EQ(units[1].kind, AudioUnit);
    EXPECT_EQ(units[1].data, aac) << "sound takes no header";
    EXPECT_EQ(units[2].data, slice);
    EXPECT_FALSE(units[2].isKey);
    EXPECT_EQ(assembly.unitCount(), 3);

    // A new session: the pending unit is gone and the header comes again.
    assembly.startSession(header);
    // The payload at 500 finishes the unit of 400. If the pending unit of 300 had outlived
    // startSession(), two units would come out here.
    assembly.addPayload(VideoUnit, slice.data(), slice.size(), 400);
    assembly.addPayload(VideoUnit, slice.data(), slice.size(), 500);
    const std::vector<MediaUnit> next = drain(queue);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(Bytes(next[0].data.begin(), next[0].data.begin() + 12), header);
}

TEST(ReceiverAssembly, AFullQueueDropsVideoUpToTheNextKeyUnit)
{
    FrameQueue queue;
    ReceiverAssembly assembly(queue);
    assembly.startSession({});
    int64_t pts = 0;
    // The time rises with each call, so each call finishes the unit of the call before and leaves
    // its own pending.
    auto addUnit = [&](int type) {
        const Bytes unit = nalUnit(type, static_cast<uint8_t>(pts));
        assembly.addPayload(VideoUnit, unit.data(), unit.size(), ++pts);
    };
    addUnit(5);
    // The first of these calls finishes the key unit, so kCapacity calls fill the queue exactly
    // and leave one slice pending.
    for (size_t i = 0; i < FrameQueue::kCapacity; ++i)
        addUnit(1);
    EXPECT_EQ(queue.count(), static_cast<int>(FrameQueue::kCapacity));
    EXPECT_EQ(assembly.droppedUnits(), 0u);
    addUnit(1); // finishes the 51st unit: no room
    EXPECT_EQ(assembly.droppedUnits(), 1u);
    MediaUnit popped;
    ASSERT_TRUE(queue.pop(popped, kNoWait));
    ASSERT_TRUE(queue.pop(popped, kNoWait));
    // Room again, but the two units finished here refer to the dropped one.
    addUnit(1);
    // Finishes the slice added just before, which is the third drop; the key unit itself is still
    // pending.
    addUnit(5);
    EXPECT_EQ(assembly.droppedUnits(), 3u);
    EXPECT_EQ(queue.count(), static_cast<int>(FrameQueue::kCapacity) - 2);
    addUnit(1); // the key unit is queued
    EXPECT_EQ(queue.count(), static_cast<int>(FrameQueue::kCapacity) - 1);
    const std::vector<MediaUnit> units = drain(queue);
    EXPECT_TRUE(units.back().isKey);
    // Dropped units are counted too: the 50 that filled the queue, the three dropped and the key
    // unit make 54.
    EXPECT_EQ(assembly.unitCount(), static_cast<int>(FrameQueue::kCapacity) + 4);
}

TEST(FrameQueue, ClosingEndsAWaitingPopAtOnceAndLeavesQueuedUnitsToPop)
{
    // The pop waits an hour unless the close ends it; the test gives it a minute.
    constexpr std::chrono::hours kLongWait{1};
    FrameQueue queue;
    auto waiting = std::async(std::launch::async, [&] {
        MediaUnit unit;
        return queue.pop(unit, std::chrono::duration_cast<std::chrono::milliseconds>(kLongWait));
    });
    // The close may come before or after the other thread enters pop(); in both orders the pop has
    // to return false.
    queue.close();
    ASSERT_EQ(waiting.wait_for(std::chrono::minutes(1)), std::future_status::ready) << "the close did not end the wait";
    EXPECT_FALSE(waiting.get());

    // Closed before the pop begins: no wait at all, but what was queued still comes out.
    MediaUnit unit;
    unit.pts = 7;
    // A closed queue still accepts a push.
    ASSERT_TRUE(queue.push(unit));
    MediaUnit popped;
    ASSERT_TRUE(queue.pop(popped, std::chrono::duration_cast<std::chrono::milliseconds>(kLongWait)));
    EXPECT_EQ(popped.pts, 7);
    auto closedPop = std::async(std::launch::async, [&] {
        MediaUnit none;
        return queue.pop(none, std::chrono::duration_cast<std::chrono::milliseconds>(kLongWait));
    });
    ASSERT_EQ(closedPop.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_FALSE(closedPop.get());

    // Opened again, a pop waits for its unit as before.
    queue.open();
    EXPECT_FALSE(queue.pop(popped, kNoWait));
    unit.pts = 8;
    ASSERT_TRUE(queue.push(unit));
    ASSERT_TRUE(queue.pop(popped, kNoWait));
    EXPECT_EQ(popped.pts, 8);
}

TEST(ReceiverAssembly, AnIdrPictureMarksAKeyUnit)
{
    // The third and fourth cases begin with units that are no picture, so the scan has to go on to
    // later start codes instead of judging by the first one. 0x41 has type 1 in its low five bits,
    // just as 0x61 does.
    const struct {
        Bytes unit;
        bool isKey;
    } cases[] = {
        {nalUnit(5, 0), true},
        {nalUnit(1, 0), false},
        {{0, 0, 1, 0x67, 0, 0, 1, 0x68, 0, 0, 1, 0x65, 9}, true}, // three-byte start codes, sets first
        {{0, 0, 0, 1, 0x06, 5, 0, 0, 0, 1, 0x41, 9}, false},      // SEI, then a slice
        {{0, 0, 0, 1, 0x67}, false},                              // no picture at all
        {{}, false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(holdsIdrPicture(entry.unit.data(), entry.unit.size()), entry.isKey);
}

TEST(SkipFactor, ALongQueueRaisesTheSkipAndAShortOneLowersIt)
{
    SkipFactor skip;
    int shown = 0;
    for (int check = 0; check < 5; ++check)
        shown += skip.next(30) ? 1 : 0;
    EXPECT_EQ(shown, 5);
    EXPECT_EQ(skip.skip(), 2) << "five checks with 30 queued units";
    // Now every second picture is shown (and checked); it keeps rising while the queue holds.
    std::vector<bool> pattern;
    // At skip 2 these four calls make two checks and the six further down make three more; the
    // fifth check raises the skip to 3.
    for (int i = 0; i < 4; ++i)
        pattern.push_back(skip.next(30));
    EXPECT_EQ(pattern, (std::vector<bool>{false, true, false, true}));
    for (int i = 0; i < 6; ++i)
        skip.next(30);
    EXPECT_EQ(skip.skip(), 3);
    // A shrinking queue above 25 holds the skip; a short one lowers it after five checks.
    for (int i = 0; i < 30; ++i)
        skip.next(29 - i % 2);
    // At skip 3 the 30 calls make ten checks, which see 29 and 28 in turn.
    EXPECT_EQ(skip.skip(), 3);
    for (int i = 0; i < 15; ++i)
        skip.next(10);
    // Fifteen calls at skip 3 are just the five checks needed to go down by one.
    EXPECT_EQ(skip.skip(), 2);
    for (int i = 0; i < 100; ++i)
        skip.next(0);
    // The first ten calls make five checks at skip 2 and bring it to 1; the other 90 try to push
    // it lower.
    EXPECT_EQ(skip.skip(), 1) << "never below 1";
}

TEST(ParamBlockCutter, TheBlockIsTheLast800BytesOfAVideoUnit)
{
    auto cutter = baseY8ParamCamera::create(1);
    ASSERT_NE(cutter, nullptr);
    Bytes unit(10000);
    // The pattern repeats only every 256 bytes, so a block cut a few bytes too early or too late
    // would not compare equal.
    for (size_t i = 0; i < unit.size(); ++i)
        unit[i] = static_cast<uint8_t>(i * 13);
    const uint8_t* data = nullptr;
    int length = 0;
    cutter->cut(unit.data(), 10000, VideoUnit, data, length);
    // The picture part comes back as a pointer into the unit with the length cut to 10000 - 800,
    // so the unit must outlive it.
    EXPECT_EQ(data, unit.data());
    EXPECT_EQ(length, 9200);
    int blockLength = 0;
    const uint8_t* block = cutter->latestBlock(false, blockLength);
    ASSERT_EQ(blockLength, 800);
    EXPECT_EQ(Bytes(block, block + 800), Bytes(unit.begin() + 9200, unit.end()));
    EXPECT_EQ(cutter->latestBlock(true, blockLength), nullptr) << "never after sound";
    EXPECT_EQ(blockLength, 0);

    // Units that cannot carry a block, and sound, pass whole; the block held stays.
    const struct {
        int length;
        int kind;
    } whole[] = {{799, VideoUnit}, {0, VideoUnit}, {10000, AudioUnit}};
    // 799 is one byte short of a block, and the sound unit is long enough for one but has the
    // wrong kind.
    for (const auto& entry : whole) {
        cutter->cut(unit.data(), entry.length, entry.kind, data, length);
        EXPECT_EQ(length, entry.length);
        EXPECT_EQ(data, unit.data());
    }
    EXPECT_EQ(cutter->latestBlock(false, blockLength), block);
}

TEST(ParamBlockCutter, ModeZeroPassesEveryUnitAndOtherModesMakeNone)
{
    auto cutter = baseY8ParamCamera::create(0);
    ASSERT_NE(cutter, nullptr);
    Bytes unit(10000, 7);
    const uint8_t* data = nullptr;
    int length = 0;
    cutter->cut(unit.data(), 10000, VideoUnit, data, length);
    EXPECT_EQ(length, 10000);
    // Starting from -1 shows that the 0 checked below was written by latestBlock().
    int blockLength = -1;
    EXPECT_EQ(cutter->latestBlock(false, blockLength), nullptr);
    EXPECT_EQ(blockLength, 0);
    EXPECT_EQ(baseY8ParamCamera::create(2), nullptr);
    EXPECT_EQ(baseY8ParamCamera::create(-1), nullptr);
}

} // namespace
} // namespace calorix::livestream
