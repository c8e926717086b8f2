// The decoder's frame memory: blocks that do not overlap, reuse of freed blocks, zeroing on request.
#include "FrameMemory.h"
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

} // namespace
} // namespace calorix::irvideo
