// Converting decoded pictures into callers' packed layout: the frame's own bytes when they already
// are that layout, a copy otherwise, the same bytes either way.
#include "calorix/irvideo/PictureConversion.h"

#include <gtest/gtest.h>

namespace calorix::irvideo {
namespace {

// Fills a YUV420P picture with a pattern that differs by column, row and plane, so shifted rows or
// swapped planes change the converted bytes. Values wrap at 256: column 40 of the first row of
// plane 0 gives 280, stored as 24.
FramePtr patternPicture(int width, int height)
{
    FramePtr picture;
    EXPECT_TRUE(ensurePictureFrame(picture, AV_PIX_FMT_YUV420P, width, height));
    for (int plane = 0; plane < 3; ++plane) {
        // Chroma planes have half the size, rounded up, so an odd width of 5 would give 3 columns.
        const int rows = plane == 0 ? height : (height + 1) / 2;
        const int columns = plane == 0 ? width : (width + 1) / 2;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x)
                picture->data[plane][y * picture->linesize[plane] + x] = uint8_t(x * 7 + y * 3 + plane * 50);
    }
    return picture;
}

TEST(PictureConversion, PackedBytesAreTheFramesOwnWhenTheLayoutAllows)
{
    // Padding at the row ends rules out handing over the frame's own bytes. 640 RGB24 pixels fill
    // 1920 bytes, a multiple of 64, while 636 fill 1908, which is not even a multiple of 8.
    // YUV420P expects a copy because its picture lies in three planes.
    const struct {
        int width;
        AVPixelFormat output;
        bool inPlace;
    } cases[] = {{640, AV_PIX_FMT_RGB24, true},
                 {636, AV_PIX_FMT_RGB24, false},
                 {30, AV_PIX_FMT_BGR24, false},
                 {64, AV_PIX_FMT_RGBA, true},
                 {64, AV_PIX_FMT_YUV420P, false}};
    for (const auto& c : cases) {
        const int height = 48;
        const FramePtr source = patternPicture(c.width, height);
        SwsContext* context = sws_getContext(c.width, height, AV_PIX_FMT_YUV420P, c.width, height, c.output,
                                             SWS_BICUBIC, nullptr, nullptr, nullptr);
        ASSERT_NE(context, nullptr);
        FramePtr scratch;
        std::vector<uint8_t> copied;
        // The copying conversion supplies the reference size and bytes for convertToPacked, which
        // gets its own scratch frame so the two results share no memory.
        const int size = convertToBuffer(context, *source, c.output, 4, scratch, copied);
        ASSERT_GT(size, 0) << c.width;
        FramePtr ownScratch;
        std::vector<uint8_t> packed;
        const uint8_t* data = nullptr;
        ASSERT_EQ(convertToPacked(context, *source, c.output, 4, ownScratch, packed, data), size) << c.width;
        // The pointer must name exactly one of the two places, so ownScratch and packed have to
        // stay alive and unchanged while data is in use.
        EXPECT_EQ(data == ownScratch->data[0], c.inPlace) << c.width;
        EXPECT_EQ(data == packed.data(), !c.inPlace) << c.width;
        EXPECT_EQ(std::vector<uint8_t>(data, data + size), copied) << c.width << " " << c.output;
        sws_freeContext(context);
    }
}

} // namespace
} // namespace calorix::irvideo
