#include "PictureOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavutil/frame.h>
}

namespace calorix::livestream {
namespace {

// A grey ramp picture: luma (x * 2 + y) & 0xFF, neutral chroma; rows aligned to align bytes.
AVFrame* rampPicture(int width, int height, int align)
{
    AVFrame* picture = av_frame_alloc();
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = width;
    picture->height = height;
    av_frame_get_buffer(picture, align);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            picture->data[0][y * picture->linesize[0] + x] = static_cast<uint8_t>(16 + (x * 2 + y) % 200);
    }
    for (int plane = 1; plane < 3; ++plane) {
        for (int y = 0; y < height / 2; ++y) {
            for (int x = 0; x < width / 2; ++x)
                picture->data[plane][y * picture->linesize[plane] + x] = 128;
        }
    }
    return picture;
}

TEST(PictureOutput, RecordsHaveUnpaddedRowsWhateverThePicturesLineSize)
{
    const struct {
        int width;
        int height;
        int align;
        bool isPassedAsIs;
    } cases[] = {
        {100, 50, 64, false}, // padded rows: compact copies
        {64, 32, 1, true},    // rows already compact: the picture's own planes
        {30, 20, 32, false},  // another size on the same output: the converter is made again
    };
    PictureOutput output;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        AVFrame* picture = rampPicture(c.width, c.height, c.align);
        LiveVideoStreamYUVCallBack yuv{};
        output.fillYuv(picture, yuv);
        EXPECT_EQ(yuv.y == picture->data[0], c.isPassedAsIs);
        LiveVideoStreamRGBCallBack rgb{};
        ASSERT_TRUE(output.fillRgb(picture, rgb));
        ASSERT_EQ(rgb.width, c.width);
        ASSERT_EQ(rgb.height, c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                const int luma = picture->data[0][y * picture->linesize[0] + x];
                ASSERT_EQ(yuv.y[y * c.width + x], luma) << x << "," << y;
                if (x < c.width / 2 && y < c.height / 2) {
                    ASSERT_EQ(yuv.u[y * (c.width / 2) + x], 128);
                }
                // Grey: blue, green and red follow the luma (video range to full range).
                const uint8_t* bgr = rgb.pixels + (y * c.width + x) * 3;
                const int expected = (luma - 16) * 255 / 219;
                ASSERT_LE(std::abs(bgr[0] - expected), 3) << x << "," << y;
                ASSERT_LE(std::abs(bgr[2] - expected), 3) << x << "," << y;
            }
        }
        av_frame_free(&picture);
    }
}

// Other formats are converted; odd sizes give chroma planes of width / 2 x height / 2 as the record
// says, however many chroma samples the conversion makes.
TEST(PictureOutput, OtherFormatsOfOddSizeConvertIntoTheRecordsPlanes)
{
    const struct {
        int format;
        int width;
        int height;
    } cases[] = {
        {AV_PIX_FMT_YUV444P, 1001, 3},
        {AV_PIX_FMT_YUV422P, 33, 17},
        {AV_PIX_FMT_YUV444P, 64, 32},
    };
    PictureOutput output;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        AVFrame* picture = av_frame_alloc();
        picture->format = c.format;
        picture->width = c.width;
        picture->height = c.height;
        ASSERT_GE(av_frame_get_buffer(picture, 32), 0);
        // Both formats have chroma planes of full height.
        for (int plane = 0; plane < 3; ++plane) {
            std::memset(picture->data[plane], plane == 0 ? 100 : 128,
                        static_cast<size_t>(picture->linesize[plane]) * static_cast<size_t>(c.height));
        }
        LiveVideoStreamYUVCallBack yuv{};
        output.fillYuv(picture, yuv);
        ASSERT_NE(yuv.y, nullptr);
        for (int i = 0; i < c.width * c.height; ++i)
            ASSERT_EQ(yuv.y[i], 100) << i;
        for (int i = 0; i < (c.width / 2) * (c.height / 2); ++i) {
            ASSERT_EQ(yuv.u[i], 128) << i;
            ASSERT_EQ(yuv.v[i], 128) << i;
        }
        av_frame_free(&picture);
    }
}

} // namespace
} // namespace calorix::livestream
