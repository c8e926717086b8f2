// Recordings of every picture width in steps of 8 play back whole: the picture conversion writes
// whole rows whatever the width (libswscale's SIMD converters write past rows of widths that are
// not a multiple of 16 pixels, which once damaged the heap), and the IR frames come back as written.
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <array>

namespace calorix::irvideo::testing {
namespace {

// The last row is sampled because errors in row length add up on the way down: a stride wrong by 4
// bytes is off by 76 at the last of 20 rows. Without picture data the colours stay zero.
struct Picture {
    int32_t length = 0;
    std::array<uint8_t, 3> firstOfLastRow{};
    std::array<uint8_t, 3> lastOfLastRow{};
};

// Collects pictures and IR frames from the callbacks under the mutex while the test waits for the
// end. It is the callbacks' user pointer and so has to outlive the decoder.
struct Sink {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Picture> pictures;
    std::vector<std::vector<int16_t>> irFrames;
    bool ended = false;

    OrvelDecoderCallbacks callbacks()
    {
        OrvelDecoderCallbacks calls;
        calls.onDecodedVideo = [](const OrvelVideoFrameData* frame, void* user) {
            Picture picture;
            picture.length = frame->length;
            if (frame->data && frame->width > 0 && frame->height > 0) {
                // Rows are padded up to a multiple of 4 bytes: 10 pixels would take 30 bytes and a
                // stride of 32. Widths in steps of 8 need no padding, as 8 pixels take 24 bytes.
                const size_t stride = (size_t(frame->width) * 3 + 3) / 4 * 4;
                const uint8_t* lastRow = frame->data + stride * size_t(frame->height - 1);
                std::copy(lastRow, lastRow + 3, picture.firstOfLastRow.begin());
                const uint8_t* last = lastRow + size_t(frame->width - 1) * 3;
                std::copy(last, last + 3, picture.lastOfLastRow.begin());
            }
            auto* sink = static_cast<Sink*>(user);
            std::lock_guard<std::mutex> lock(sink->mutex);
            sink->pictures.push_back(picture);
        };
        calls.onDecodedIr = [](const OrvelIrFrameData* frame, void* user) {
            auto* sink = static_cast<Sink*>(user);
            std::lock_guard<std::mutex> lock(sink->mutex);
            // The values are copied, since they are compared only after the decoder has stopped.
            sink->irFrames.emplace_back(frame->data, frame->data + frame->count);
        };
        calls.onDecodeState = [](int state, void* user) {
            auto* sink = static_cast<Sink*>(user);
            {
                std::lock_guard<std::mutex> lock(sink->mutex);
                // State 3 is the end of playback. The flag stays set once it is, so a state
                // reported later cannot hide the end from the waiting test.
                sink->ended = sink->ended || state == 3;
            }
            sink->changed.notify_all();
        };
        return calls;
    }

    bool waitForEnd()
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The condition is checked before sleeping, so an end that came earlier is not missed. The
        // limit is 20 seconds of real time, whatever the manual clock says.
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return ended; });
    }
};

void expectNear(const std::array<uint8_t, 3>& colour, int red, int green, int blue)
{
    // H.264 at the recorder's quality and 4:2:0 chroma keep colours within this of the picture's.
    constexpr int kTolerance = 40;
    EXPECT_NEAR(colour[0], red, kTolerance);
    EXPECT_NEAR(colour[1], green, kTolerance);
    EXPECT_NEAR(colour[2], blue, kTolerance);
}

TEST(PictureWidths, EveryWidthInStepsOfEightPlaysWithWholePicturesAndItsIrFrames)
{
    constexpr int kFrames = 2;
    const int compressFormats[] = {IrCompressFormatNone, IrCompressFormatDelta, IrCompressFormatOffset};
    calorix::testsupport::TempDir dir;
    int fileIndex = 0;
    for (const int height : {20, 36}) {
        // `fileIndex` runs on across both heights. There are 82 widths, not a multiple of 3, so
        // each width gets another format the second time: width 8 is uncompressed at height 20 and
        // delta compressed at height 36.
        for (int width = 8; width <= 656; width += 8, ++fileIndex) {
            SCOPED_TRACE(::testing::Message() << width << " x " << height);
            TestRecordingRecipe recipe;
            recipe.width = recipe.irWidth = width;
            recipe.height = recipe.irHeight = height;
            recipe.frames = kFrames;
            recipe.ir = true;
            recipe.deviceName = "XT-900";
            recipe.compressFormat = compressFormats[fileIndex % 3];
            recipe.headerType = recipe.compressFormat == IrCompressFormatOffset ? 0 : 1;
            const std::string path = dir.filePath("width.mp4");
            const TestRecording recording = writeTestRecording(path, recipe);
            ASSERT_TRUE(recording.ok);

            // Declared before the decoder and so destroyed after it, also when an ASSERT leaves
            // the test early.
            Sink sink;
            ManualClock clock{std::chrono::seconds(1000)};
            InfraredVideoDecoderPrivate decoder{clock};
            decoder.setVideoFilePath(path.c_str());
            decoder.setDecodeOptions(playbackOptions());
            decoder.setDecoderCallbacks(sink.callbacks(), &sink);
            ASSERT_TRUE(decoder.startVideoDecode());
            ASSERT_TRUE(sink.waitForEnd());
            // Stopped first, because the checks below read the sink without taking its mutex.
            decoder.stopVideoDecode();

            ASSERT_EQ(sink.pictures.size(), size_t(kFrames));
            const int32_t stride = (width * 3 + 3) / 4 * 4;
            for (size_t index = 0; index < sink.pictures.size(); ++index) {
                const Picture& picture = sink.pictures[index];
                // The length has to be whole rows and nothing more: 8 x 20 gives 24 x 20 = 480
                // bytes.
                EXPECT_EQ(picture.length, stride * height);
                // The test pictures run red across and green down; the blue follows the index.
                expectNear(picture.firstOfLastRow, 0, 255, int(index) * 10);
                expectNear(picture.lastOfLastRow, 255, 255, int(index) * 10);
            }
            // Compared exactly, without the tolerance the pictures need: the IR values must
            // survive all three formats unchanged.
            EXPECT_EQ(sink.irFrames, recording.irFrames);
        }
    }
}

} // namespace
} // namespace calorix::irvideo::testing
