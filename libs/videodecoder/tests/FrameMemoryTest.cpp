// The decoder's frame memory: blocks that do not overlap, reuse of freed blocks, zeroing on request.
#include "FrameMemory.h"
#include "InfraredVideoDecoderPrivate.h"
#include "IrPacketHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace calorix::irvideo {
namespace {

TEST(FrameMemory, BlocksAreDistinctAlignedAndReusedBySize)
{
    FrameMemory memory;
    // Sizes of a camera's IR frame, a picture's planes and one past a huge page.
    const size_t sizes[] = {655360, 339968, 85056, 85056, 3u << 20, 655360};
    std::vector<std::pair<uint8_t*, size_t>> blocks;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        auto* block = static_cast<uint8_t*>(memory.allocate(sizes[i], false));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u) << i;
        EXPECT_EQ(block[0], 0) << "fresh blocks are zero";
        EXPECT_EQ(block[sizes[i] - 1], 0) << "fresh blocks are zero";
        std::memset(block, int(i + 1), sizes[i]);
        blocks.emplace_back(block, sizes[i]);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].first[0], i + 1) << "no later block overlaps block " << i;
        EXPECT_EQ(blocks[i].first[blocks[i].second - 1], i + 1) << "no later block overlaps block " << i;
    }

    memory.release(blocks[1].first, blocks[1].second);
    memory.release(blocks[2].first, blocks[2].second);
    auto* again = memory.allocate(339968, false);
    auto* zeroed = static_cast<uint8_t*>(memory.allocate(85056, true));
    if (FrameMemory::kReusesBlocks) {
        EXPECT_EQ(again, blocks[1].first) << "a freed block serves its size again";
        EXPECT_EQ(zeroed, blocks[2].first);
    }
    EXPECT_EQ(zeroed[0], 0) << "asked for zeros";
    EXPECT_EQ(zeroed[85055], 0) << "asked for zeros";
    memory.release(again, 339968);
    memory.release(zeroed, 85056);
    for (size_t i : {0, 3, 4, 5})
        memory.release(blocks[i].first, blocks[i].second);
}

TEST(FrameMemory, IrValuesComeFromThePoolsMemoryAndOutliveIt)
{
    IrValues kept;
    {
        IrValuePool pool;
        IrValues values = pool.take(640 * 513);
        ASSERT_EQ(values.size(), 640u * 513u);
        values.back() = 7;
        kept = std::move(values);
    }
    // The pool is gone; its memory stays with the values still held.
    EXPECT_EQ(kept.back(), 7);
    IrValues small(40, FrameAllocator<int16_t>(std::make_shared<FrameMemory>()));
    small.assign(40, 3);
    EXPECT_EQ(small[39], 3) << "small frames come from the heap";
}

TEST(FrameMemory, AFrameBufferFreedByOneDecodersPoolServesTheNext)
{
    if (!FrameMemory::kReusesBlocks)
        GTEST_SKIP() << "every block is a heap block of its own under AddressSanitizer";
    EXPECT_EQ(FrameMemory::shared(), FrameMemory::shared());
    // A size no other test asks for, so the shared memory's free block of it is this one's.
    constexpr size_t kValues = 641 * 517;
    const int16_t* first = nullptr;
    {
        IrValuePool pool;
        IrValues values = pool.take(kValues);
        values.back() = 5;
        first = values.data();
    } // the pool and its values go, as with a decoder cleared or destroyed
    IrValuePool next;
    const IrValues values = next.take(kValues);
    EXPECT_EQ(values.data(), first) << "the warm block, not fresh pages";
}

TEST(VideoDecodeThreads, CameraSizedPicturesGetThreeFrameThreadsLargerOnesOnePerCore)
{
    const struct {
        int width, height, cores, threads;
    } cases[] = {
        {640, 512, 8, 3},   {1280, 1024, 8, 3}, {0, 0, 8, 3},       {640, 512, 1, 1}, {1920, 1080, 1, 1},
        {1920, 1080, 8, 5}, {1920, 1080, 3, 3}, {1281, 1024, 2, 2}, {-5, 1080, 8, 3}, {640, 512, 2, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoDecodeThreads(c.width, c.height, c.cores), c.threads)
            << c.width << " x " << c.height << " on " << c.cores << " cores";
}

} // namespace
} // namespace calorix::irvideo
