// The decoder's frame memory: blocks that do not overlap, reuse of freed blocks, zeroing on request.
#include "FrameMemory.h"
#include "InfraredVideoDecoderPrivate.h"
#include "IrPacketHandler.h"
#include "TestRecording.h"
#include "calorix/irvideo/FfmpegHandles.h"
#include "calorix/testsupport/TempDir.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/common.h>
#include <libavutil/frame.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
}

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace calorix::irvideo {
namespace {

TEST(FrameMemory, BlocksAreDistinctAlignedAndReusedBySize)
{
    // Two sizes appear twice, so equal requests are also made while the first block is still held
    // and must get different memory.
    FrameMemory memory;
    // Sizes of a camera's IR frame, a picture's planes and one past a huge page.
    const size_t sizes[] = {655360, 339968, 85056, 85056, 3u << 20, 655360};
    std::vector<std::pair<uint8_t*, size_t>> blocks;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        // No zeroing is asked for here; these blocks must read as zero because nothing has used
        // them yet.
        auto* block = static_cast<uint8_t*>(memory.allocate(sizes[i], false));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u) << i;
        EXPECT_EQ(block[0], 0) << "fresh blocks are zero";
        EXPECT_EQ(block[sizes[i] - 1], 0) << "fresh blocks are zero";
        // Fills each block with its own number, 1 to 6. The values are checked only after the last
        // block is written, so a later block that reaches into an earlier one shows up.
        std::memset(block, int(i + 1), sizes[i]);
        blocks.emplace_back(block, sizes[i]);
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i].first[0], i + 1) << "no later block overlaps block " << i;
        EXPECT_EQ(blocks[i].first[blocks[i].second - 1], i + 1) << "no later block overlaps block " << i;
    }

    // A release passes the size that was asked for, as every release in this test does.
    memory.release(blocks[1].first, blocks[1].second);
    memory.release(blocks[2].first, blocks[2].second);
    auto* again = memory.allocate(339968, false);
    // This block was filled with 3 before it was let go, so when it is reused, zeros at both ends
    // mean it was cleared for this request.
    auto* zeroed = static_cast<uint8_t*>(memory.allocate(85056, true));
    if (FrameMemory::kReusesBlocks) {
        EXPECT_EQ(again, blocks[1].first) << "a freed block serves its size again";
        EXPECT_EQ(zeroed, blocks[2].first);
    }
    EXPECT_EQ(zeroed[0], 0) << "asked for zeros";
    EXPECT_EQ(zeroed[85055], 0) << "asked for zeros";
    memory.release(again, 339968);
    memory.release(zeroed, 85056);
    // Blocks 1 and 2 are left out: they were already released, and the blocks taken in their place
    // were given back just above.
    for (size_t i : {0, 3, 4, 5})
        memory.release(blocks[i].first, blocks[i].second);
}

TEST(FrameMemory, TheRestOfAnyRegionServesALaterSmallerBlock)
{
    if (!FrameMemory::kReusesBlocks)
        GTEST_SKIP() << "every block is a heap block of its own under AddressSanitizer";
    // 1.5 MB leaves half a megabyte of the first region, 1.9 MB a tenth of the second; 0.4 MB fits
    // only the first one's rest, and must not map a third region.
    FrameMemory memory;
    constexpr size_t kMegabyte = 1024 * 1024;
    const size_t sizes[] = {kMegabyte * 3 / 2, kMegabyte * 19 / 10, kMegabyte * 2 / 5};
    std::vector<uint8_t*> blocks;
    for (size_t size : sizes)
        blocks.push_back(static_cast<uint8_t*>(memory.allocate(size, false)));
    // Two regions of 2 MB each. A search of the newest region alone would find only 0.1 MB free
    // there and map a third, giving 6 MB.
    EXPECT_EQ(memory.mappedBytes(), 4 * kMegabyte);
    EXPECT_GE(blocks[2], blocks[0] + sizes[0]) << "carved behind the first block";
    // The third block ends at about 1.9 MB of the first region: 1.5 MB of the first block plus 0.4
    // MB.
    EXPECT_LE(blocks[2] + sizes[2], blocks[0] + 2 * kMegabyte) << "inside the first region";
    for (size_t i = 0; i < blocks.size(); ++i)
        memory.release(blocks[i], sizes[i]);
}

TEST(FrameMemory, IrValuesComeFromThePoolsMemoryAndOutliveIt)
{
    IrValues kept;
    {
        IrValuePool pool;
        // 328320 values of 2 bytes, about 641 KB.
        IrValues values = pool.take(640 * 513);
        ASSERT_EQ(values.size(), 640u * 513u);
        values.back() = 7;
        // A move hands over the storage instead of copying it, so the values kept are still in the
        // memory the pool gave out.
        kept = std::move(values);
    }
    // The pool is gone; its memory stays with the values still held.
    EXPECT_EQ(kept.back(), 7);
    // The test keeps no other pointer to this FrameMemory, and 40 values take only 80 bytes.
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
    // Kept as an address to compare with, never read through once the block has been released.
    const int16_t* first = nullptr;
    {
        // Declared before the values, so the values are destroyed first and the pool after them.
        IrValuePool pool;
        IrValues values = pool.take(kValues);
        values.back() = 5;
        first = values.data();
    } // the pool and its values go, as with a decoder cleared or destroyed
    // A different pool object, so getting the same address back means the block went through
    // memory that both pools share.
    IrValuePool next;
    const IrValues values = next.take(kValues);
    EXPECT_EQ(values.data(), first) << "the warm block, not fresh pages";
}

// FFmpeg's warnings while one is alive, from any thread.
class FfmpegWarnings {
public:
    // FFmpeg's log level and callback belong to the whole process, so the old level is remembered
    // here and put back at the end. Only one of these should be alive at a time: the first to go
    // would take the callback away from the other.
    FfmpegWarnings() : m_level(av_log_get_level())
    {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(&FfmpegWarnings::take);
    }
    ~FfmpegWarnings()
    {
        // Goes back to FFmpeg's default callback, not to one that may have been set before.
        av_log_set_callback(&av_log_default_callback);
        av_log_set_level(m_level);
    }
    FfmpegWarnings(const FfmpegWarnings&) = delete;
    FfmpegWarnings& operator=(const FfmpegWarnings&) = delete;

    // Returns a copy made under the lock, as decoder threads may still be adding lines.
    static std::string text()
    {
        std::lock_guard<std::mutex> lock(mutex());
        return taken();
    }

private:
    static void take(void*, int level, const char* format, va_list arguments)
    {
        // FFmpeg calls a custom callback for messages of every level, so the level has to be
        // checked here. Larger numbers are less severe.
        if (level > AV_LOG_WARNING)
            return;
        char line[512];
        // Cuts a message to 511 characters and a terminator rather than writing past the line.
        std::vsnprintf(line, sizeof line, format, arguments);
        std::lock_guard<std::mutex> lock(mutex());
        taken() += line;
    }
    // The mutex and the text are static because FFmpeg's callback gets no pointer to this object.
    // The text is not cleared between objects, so a later one also returns what an earlier one
    // collected.
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::string& taken()
    {
        static std::string text;
        return text;
    }
    int m_level;
};

// Every picture of the file's video stream, each plane's visible bytes one after another.
std::vector<std::vector<uint8_t>> decodedPictures(const std::string& path, PictureBufferPool* pool, int threads)
{
    std::vector<std::vector<uint8_t>> pictures;
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, path.c_str(), nullptr, nullptr) < 0)
        return pictures;
    // Owns the opened file from here on, so the early returns below close it too.
    const InputContextPtr input(opened);
    if (avformat_find_stream_info(opened, nullptr) < 0)
        return pictures;
    const int index = av_find_best_stream(opened, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0)
        return pictures;
    const AVCodec* codec = avcodec_find_decoder(opened->streams[index]->codecpar->codec_id);
    CodecContextPtr decoder(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(decoder.get(), opened->streams[index]->codecpar);
    decoder->thread_count = threads;
    decoder->thread_type = FF_THREAD_FRAME;
    // Has to come before the codec is opened, because FFmpeg sets up its frame threads' contexts
    // from this one at that point.
    if (pool)
        pool->install(decoder.get());
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0)
        return pictures;
    const auto packet = makePacket();
    const auto frame = makeFrame();
    // Takes out every picture that is ready. One packet may give none or several, above all with
    // frame threads, which hold pictures back.
    const auto take = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) >= 0) {
            PictureBufferPool::received(frame.get());
            std::vector<uint8_t> bytes;
            const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
            for (int plane = 0; plane < 4 && frame->data[plane]; ++plane) {
                const bool chroma = plane == 1 || plane == 2;
                // Rounds up for odd sizes: a 641 wide picture with halved chroma has 321 chroma
                // samples in a row.
                const int width = chroma ? AV_CEIL_RSHIFT(frame->width, format->log2_chroma_w) : frame->width;
                const int height = chroma ? AV_CEIL_RSHIFT(frame->height, format->log2_chroma_h) : frame->height;
                for (int row = 0; row < height; ++row) {
                    // Steps by the line size but copies only the width, because the padding may
                    // differ between a pooled buffer and FFmpeg's own. One byte per sample is
                    // assumed, as in 8-bit planar formats.
                    const uint8_t* line = frame->data[plane] + ptrdiff_t(row) * frame->linesize[plane];
                    bytes.insert(bytes.end(), line, line + width);
                }
            }
            pictures.push_back(std::move(bytes));
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(opened, packet.get()) >= 0) {
        if (packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0)
            take();
        av_packet_unref(packet.get());
    }
    // A null packet tells the decoder that the input has ended, so that it gives out the pictures
    // it still holds. Without it the last ones would be missing.
    avcodec_send_packet(decoder.get(), nullptr);
    take();
    return pictures;
}

TEST(PictureBufferPool, FrameThreadsTakePicturesFromItAsFfmpegWouldDecodeThem)
{
    testsupport::TempDir folder;
    const std::string path = folder.filePath("camera.mp4");
    ASSERT_TRUE(testing::writeTestRecording(path, testing::cameraRecordingRecipe(30)).ok);
    // The reference: one thread and FFmpeg's own buffers. Its size is checked first, since a file
    // that cannot be opened gives an empty list, and two empty lists would compare equal.
    const auto expected = decodedPictures(path, nullptr, 1);
    ASSERT_EQ(expected.size(), 30u);

    std::vector<std::vector<uint8_t>> pooled;
    {
        // Created before the pool, so it also hears what FFmpeg logs while the pool is being used
        // and destroyed.
        const FfmpegWarnings warnings;
        PictureBufferPool pool;
        pooled = decodedPictures(path, &pool, 4);
        // Told the pool is safe on its frame threads, FFmpeg asks it from them directly.
        EXPECT_EQ(FfmpegWarnings::text().find("get_buffer2"), std::string::npos) << FfmpegWarnings::text();
    }
    ASSERT_EQ(pooled.size(), expected.size());
    for (size_t picture = 0; picture < expected.size(); ++picture)
        EXPECT_TRUE(pooled[picture] == expected[picture]) << "picture " << picture;
}

TEST(PooledPictureFrame, LaidOutAsFfmpegsOwnInAWarmBlockAndNeverOverAPictureStillHeld)
{
    const struct {
        AVPixelFormat format;
        int width, height;
        bool pooled; // large enough for a frame memory block
    } cases[] = {
        {AV_PIX_FMT_RGB24, 640, 512, true}, {AV_PIX_FMT_RGB24, 642, 511, true}, {AV_PIX_FMT_YUV420P, 641, 480, true},
        {AV_PIX_FMT_BGRA, 300, 200, true},  {AV_PIX_FMT_RGB24, 66, 48, false},
    };
    const auto memory = std::make_shared<FrameMemory>();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << av_get_pix_fmt_name(c.format) << " " << c.width << " x " << c.height);
        // The memory is shared by all cases and grows with them, so a small picture is judged by
        // the change from here, not by the total.
        const size_t mappedBefore = memory->mappedBytes();
        FramePtr own(av_frame_alloc());
        own->format = c.format;
        own->width = c.width;
        own->height = c.height;
        // Lets FFmpeg choose the layout for this format and size; the pooled frame is then
        // measured against it.
        ASSERT_GE(av_frame_get_buffer(own.get(), 0), 0);

        FramePtr frame;
        ASSERT_TRUE(ensurePooledPictureFrame(frame, c.format, c.width, c.height, memory));
        ASSERT_TRUE(frame && frame->buf[0]);
        EXPECT_EQ(frame->format, c.format);
        EXPECT_EQ(frame->buf[0]->size, own->buf[0]->size);
        EXPECT_EQ(frame->buf[1], nullptr);
        for (int plane = 0; plane < AV_NUM_DATA_POINTERS; ++plane) {
            EXPECT_EQ(frame->linesize[plane], own->linesize[plane]) << "plane " << plane;
            // Compares where each plane starts within its buffer, since the addresses themselves
            // differ. Unused planes count as -1 on both sides, so a plane present in only one
            // frame fails.
            EXPECT_EQ(frame->data[plane] ? frame->data[plane] - frame->buf[0]->data : -1,
                      own->data[plane] ? own->data[plane] - own->buf[0]->data : -1)
                << "plane " << plane;
        }
        EXPECT_EQ(uintptr_t(frame->data[0]) % 64, 0u);
        EXPECT_TRUE(av_frame_is_writable(frame.get()));
        std::memset(frame->buf[0]->data, 0x5a, frame->buf[0]->size);

        // Kept while nobody else holds it; a picture still held elsewhere is never written again.
        const uint8_t* first = frame->data[0];
        // The frame is the only holder of its buffer here, so asking again must leave it where it
        // is.
        ASSERT_TRUE(ensurePooledPictureFrame(frame, c.format, c.width, c.height, memory));
        EXPECT_EQ(frame->data[0], first);
        FramePtr held(av_frame_alloc());
        // A second reference to the same buffer. FFmpeg then no longer counts the frame as
        // writable, and the next call has to give it other memory.
        ASSERT_GE(av_frame_ref(held.get(), frame.get()), 0);
        ASSERT_TRUE(ensurePooledPictureFrame(frame, c.format, c.width, c.height, memory));
        EXPECT_NE(frame->data[0], held->data[0]);
        // Overwrites the new picture with zeros; the held one must still show the 0x5a written
        // earlier.
        std::memset(frame->buf[0]->data, 0, frame->buf[0]->size);
        EXPECT_EQ(held->data[0][0], 0x5a);

        // The block of a picture let go serves the next picture of its size.
        const uint8_t* second = frame->data[0];
        held.reset();
        frame.reset();
        // Both blocks have been let go by now, so either of them may come back.
        ASSERT_TRUE(ensurePooledPictureFrame(frame, c.format, c.width, c.height, memory));
        if (c.pooled && FrameMemory::kReusesBlocks) {
            EXPECT_TRUE(frame->data[0] == first || frame->data[0] == second) << "a warm block";
        }
        // 66 x 48 RGB pixels take about 9.5 KB, too little for a frame memory block, so nothing
        // more may be mapped.
        if (!c.pooled) {
            EXPECT_EQ(memory->mappedBytes(), mappedBefore) << "small pictures keep FFmpeg's own buffers";
        }
    }
}

TEST(VideoDecodeThreads, CameraSizedPicturesGetOneFrameThreadPerCoreFromThreeCoresUpToSix)
{
    // Up to 1280 x 1024, three or more cores give one thread each, capped at 6 even with 64 cores,
    // and fewer cores give 1. One column more, 1281, falls under the rule for larger pictures: 2
    // threads on 2 cores, and 5 on 8 for 1920 x 1080. Sizes of zero or below are treated like
    // camera-sized ones.
    const struct {
        int width, height, cores, threads;
    } cases[] = {
        {640, 512, 8, 6},   {1280, 1024, 8, 6}, {0, 0, 8, 6},       {640, 512, 1, 1}, {1920, 1080, 1, 1},
        {1920, 1080, 8, 5}, {1920, 1080, 3, 3}, {1281, 1024, 2, 2}, {-5, 1080, 8, 6}, {640, 512, 2, 1},
        {640, 512, 3, 3},   {640, 512, 4, 4},   {640, 512, 64, 6},  {0, 0, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(videoDecodeThreads(c.width, c.height, c.cores), c.threads)
            << c.width << " x " << c.height << " on " << c.cores << " cores";
}

} // namespace
} // namespace calorix::irvideo
