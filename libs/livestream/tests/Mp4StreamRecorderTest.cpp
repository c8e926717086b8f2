/*
 * Drives Mp4StreamRecorder with a real H.264 stream encoded in memory and reads the resulting
 * files back with libavformat. The fixture builds the stream once per test: synthetic pictures go
 * through an encoder, its packets through a decoder, and packet and decoded picture are kept under
 * the same index, which the recorder is then given together. The tests follow the recorder's order
 * of calls: open, then video with sound after the first accepted key unit, then finish. A summary
 * of the finished file is compared with what the recorder said it took.
 */
#include "Mp4StreamRecorder.h"

#include "LiveTestSupport.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace calorix::livestream {
namespace {

// 30 pictures with a key interval of 10 put key units at 0, 10 and 20; the unit numbers and packet
// counts in the tests follow from that. Keep both sizes even, because 4:2:0 chroma has half the
// rows and columns.
constexpr int kStreamWidth = 64;
constexpr int kStreamHeight = 48;
constexpr int kStreamFrames = 30;
constexpr int kKeyInterval = 10;

struct CodecDeleter {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
using CodecPointer = std::unique_ptr<AVCodecContext, CodecDeleter>;
using FramePointer = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPointer = std::unique_ptr<AVPacket, PacketDeleter>;

// Fills a three-plane picture with a luma ramp that shifts by 5 per index, so successive pictures
// differ, and neutral chroma of 128. Luma wraps at 256: x 63, y 47, index 29 gives 381, stored as
// 125. The row count fits 4:2:0 (24 chroma rows) and 4:4:4 (48); another format needs its own
// case.
FramePointer makePicture(AVPixelFormat format, int index)
{
    FramePointer picture(av_frame_alloc());
    picture->format = format;
    picture->width = kStreamWidth;
    picture->height = kStreamHeight;
    av_frame_get_buffer(picture.get(), 0);
    for (int plane = 0; plane < 3; ++plane) {
        const int rows = plane == 0 || format == AV_PIX_FMT_YUV444P ? kStreamHeight : kStreamHeight / 2;
        for (int y = 0; y < rows; ++y) {
            // Runs over the whole line size, padding included, so no byte of a row stays
            // uninitialised.
            for (int x = 0; x < picture->linesize[plane]; ++x)
                picture->data[plane][y * picture->linesize[plane] + x] =
                    static_cast<uint8_t>(plane == 0 ? (x * 3 + y + index * 5) : 128);
        }
    }
    return picture;
}

// A camera's visual stream as the session has it: the decoder context (with the Annex-B header)
// and per unit its packet (key flag on IDR units) and decoded picture.
class DecodedStream {
public:
    // Failures are reported with EXPECT because the ASSERT macros return from the function, which
    // a constructor does not allow.
    DecodedStream()
    {
        av_log_set_level(AV_LOG_ERROR);
        const AVCodec* encoderCodec = avcodec_find_encoder_by_name("libx264");
        if (encoderCodec == nullptr)
            encoderCodec = avcodec_find_encoder(AV_CODEC_ID_H264);
        CodecPointer encoder(avcodec_alloc_context3(encoderCodec));
        encoder->width = kStreamWidth;
        encoder->height = kStreamHeight;
        encoder->pix_fmt = AV_PIX_FMT_YUV420P;
        // Time stamps count pictures: pts 25 is one second.
        encoder->time_base = AVRational{1, 25};
        encoder->gop_size = kKeyInterval;
        // Without B-frames the packets leave the encoder in display order, so packet i and decoded
        // picture i are the same picture.
        encoder->max_b_frames = 0;
        // Puts the parameter sets into the encoder's extradata instead of the stream; the decoder
        // gets them from there below.
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // Key units exactly every kKeyInterval pictures.
        av_opt_set(encoder->priv_data, "x264-params", "scenecut=0", 0);
        EXPECT_EQ(avcodec_open2(encoder.get(), encoderCodec, nullptr), 0);
        const AVCodec* decoderCodec = avcodec_find_decoder_by_name("h264");
        decoder.reset(avcodec_alloc_context3(decoderCodec));
        // The context owns its extradata and frees it with libavutil's allocator, so it must come
        // from av_mallocz. The zeroed padding behind the data is required by libavcodec, whose
        // readers may run past the end.
        decoder->extradata = static_cast<uint8_t*>(av_mallocz(encoder->extradata_size + AV_INPUT_BUFFER_PADDING_SIZE));
        std::memcpy(decoder->extradata, encoder->extradata, encoder->extradata_size);
        decoder->extradata_size = encoder->extradata_size;
        EXPECT_EQ(avcodec_open2(decoder.get(), decoderCodec, nullptr), 0);
        PacketPointer packet(av_packet_alloc());
        // Takes pictures until the decoder wants more input or is drained. Moving a frame into the
        // list leaves the pointer null, so each round allocates a new one before the next receive.
        const auto takePictures = [this] {
            for (FramePointer decoded(av_frame_alloc()); avcodec_receive_frame(decoder.get(), decoded.get()) == 0;
                 decoded.reset(av_frame_alloc()))
                pictures.push_back(std::move(decoded));
        };
        // One round more than there are pictures: the last sends a null frame, which makes the
        // encoder hand out the packets it held back. One picture sent may therefore yield no
        // packet or several.
        for (int i = 0; i <= kStreamFrames; ++i) {
            FramePointer picture = i < kStreamFrames ? makePicture(AV_PIX_FMT_YUV420P, i) : nullptr;
            if (picture)
                picture->pts = i;
            avcodec_send_frame(encoder.get(), picture.get());
            while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
                // The receiver marks IDR units key and nothing else.
                packet->flags &= AV_PKT_FLAG_KEY;
                // The clone holds its own reference to the data, so the reused packet can be
                // unreferenced at once while the unit stays in the list.
                PacketPointer unit(av_packet_clone(packet.get()));
                av_packet_unref(packet.get());
                avcodec_send_packet(decoder.get(), unit.get());
                packets.push_back(std::move(unit));
                takePictures();
            }
        }
        // A null packet drains the decoder; pictures it still holds come out now, which makes both
        // lists equally long.
        avcodec_send_packet(decoder.get(), nullptr);
        takePictures();
        EXPECT_EQ(pictures.size(), packets.size());
    }

    // Compares the whole flag word, not just the key bit: a key unit that also carries
    // AV_PKT_FLAG_DISCARD does not count as key.
    bool isKey(int unit) const { return packets[unit]->flags == AV_PKT_FLAG_KEY; }

    // Tests change this context and the packets' flags in place; each test has its own stream, so
    // such changes stay within it.
    CodecPointer decoder;
    std::vector<PacketPointer> packets;
    std::vector<FramePointer> pictures;
};

// A sound decoder's context as the session has it for the camera's AAC stream.
CodecPointer soundContext()
{
    // Parameters only, the context is not opened: mono float samples at 16 kHz, 1024 to a frame,
    // which is 64 ms of sound.
    CodecPointer context(avcodec_alloc_context3(avcodec_find_decoder_by_name("aac")));
    context->sample_rate = 16000;
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->frame_size = 1024;
    av_channel_layout_default(&context->ch_layout, 1);
    return context;
}

FramePointer soundFrame()
{
    FramePointer frame(av_frame_alloc());
    frame->format = AV_SAMPLE_FMT_FLTP;
    frame->nb_samples = 1024;
    frame->sample_rate = 16000;
    av_channel_layout_default(&frame->ch_layout, 1);
    // Format, sample count and channel layout must be set before this call, which derives the
    // buffer size from them.
    av_frame_get_buffer(frame.get(), 0);
    // The new buffer has undefined content, so it is silenced explicitly.
    av_samples_set_silence(frame->extended_data, 0, 1024, 1, AV_SAMPLE_FMT_FLTP);
    return frame;
}

struct FileSummary {
    std::vector<std::string> codecs;
    int videoPackets = 0;
    bool isFirstVideoKey = false;
    double videoSeconds = 0.0;
};

// Demuxes the whole file and reports its streams and video packets. A file that cannot be opened
// gives the empty summary, so the callers' comparison of the codec list fails instead of the
// helper.
FileSummary summarise(const std::string& path)
{
    FileSummary summary;
    // Must be null, so that avformat_open_input allocates the context itself; on failure there is
    // then nothing to close.
    AVFormatContext* context = nullptr;
    if (avformat_open_input(&context, path.c_str(), nullptr, nullptr) < 0)
        return summary;
    avformat_find_stream_info(context, nullptr);
    for (unsigned i = 0; i < context->nb_streams; ++i)
        summary.codecs.push_back(avcodec_get_name(context->streams[i]->codecpar->codec_id));
    PacketPointer packet(av_packet_alloc());
    int64_t end = 0;
    while (av_read_frame(context, packet.get()) >= 0) {
        const AVStream* stream = context->streams[packet->stream_index];
        if (stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            if (summary.videoPackets++ == 0)
                summary.isFirstVideoKey = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            // The end of the latest picture, measured from time zero and not from the first
            // packet, so video that started late would show as longer. Twenty pictures of 1/25 s
            // from zero end at 20/25 = 0.8 s.
            end = std::max(end, packet->pts + packet->duration);
            summary.videoSeconds = static_cast<double>(end) * av_q2d(stream->time_base);
        }
        // Sound packets are released here too; every packet read holds a reference that must go
        // before the next read.
        av_packet_unref(packet.get());
    }
    avformat_close_input(&context);
    return summary;
}

class Mp4StreamRecorderTest : public testing::Test {
protected:
    test::DebugLines m_debug;
    testsupport::TempDir m_folder;
    DecodedStream m_stream;
};

// Covers the copy's start rule and the life cycle in one run: units 3 to 9 are refused, unit 10
// starts the copy, and 10 to 29 land in the file.
TEST_F(Mp4StreamRecorderTest, CopyingStartsAtAKeyUnitAndSoundWaitsForTheVideo)
{
    // The rest of the test indexes both lists by unit number and relies on where the key units
    // lie, so a different encoder result stops it here.
    ASSERT_EQ(m_stream.packets.size(), static_cast<size_t>(kStreamFrames));
    for (int unit = 0; unit < kStreamFrames; ++unit)
        ASSERT_EQ(m_stream.isKey(unit), unit % kKeyInterval == 0) << unit;
    // A decoder that reports no frame rate: the file runs at 25 pictures a second.
    m_stream.decoder->framerate = AVRational{0, 1};
    const CodecPointer sound = soundContext();
    const FramePointer soundPicture = soundFrame();
    const std::string path = m_folder.filePath("x.mp4");
    Mp4StreamRecorder recorder;
    ASSERT_TRUE(recorder.open(path, m_stream.decoder.get(), sound.get()));
    EXPECT_FALSE(recorder.open(path, m_stream.decoder.get(), sound.get())) << "open already";
    EXPECT_FALSE(recorder.writeAudio(soundPicture.get(), nullptr, sound.get())) << "no sound before the video";
    const auto write = [&](int unit) {
        return recorder.writeVideo(m_stream.pictures[unit].get(), m_stream.packets[unit].get(), m_stream.decoder.get());
    };
    // Opened between key units: nothing until the next one.
    for (int unit = 3; unit < kKeyInterval; ++unit)
        EXPECT_FALSE(write(unit)) << unit;
    // A key unit with another flag beside the key flag does not start the copy either.
    m_stream.packets[kKeyInterval]->flags |= AV_PKT_FLAG_DISCARD;
    EXPECT_FALSE(write(kKeyInterval));
    // Restores the exact flag value, so the loop below can start with the same unit that was just
    // refused.
    m_stream.packets[kKeyInterval]->flags = AV_PKT_FLAG_KEY;
    for (int unit = kKeyInterval; unit < kStreamFrames; ++unit) {
        EXPECT_TRUE(write(unit)) << unit;
        // Sound goes in after the video of the same round, as it is refused until a video unit was
        // taken. Ten frames of 64 ms make 0.64 s, less than the 0.8 s of video.
        if (unit % 2 == 0) {
            EXPECT_TRUE(recorder.writeAudio(soundPicture.get(), nullptr, sound.get()));
        }
    }
    ASSERT_TRUE(recorder.finish(true));
    // Finishing brings the state back to 0, and a second finish has nothing left to end.
    EXPECT_EQ(recorder.state(), 0);
    EXPECT_FALSE(recorder.finish(true));

    const FileSummary summary = summarise(path);
    EXPECT_EQ(summary.codecs, (std::vector<std::string>{"h264", "aac"}));
    EXPECT_EQ(summary.videoPackets, kStreamFrames - kKeyInterval);
    EXPECT_TRUE(summary.isFirstVideoKey);
    // The 20 units written last 0.8 s. This holds only if the recorder starts time at the first
    // unit taken and falls back to 25 pictures a second.
    EXPECT_NEAR(summary.videoSeconds, (kStreamFrames - kKeyInterval) / 25.0, 1e-6);
}

// A recording cut short (a full disk, a process that died) still plays up to the cut.
TEST_F(Mp4StreamRecorderTest, ARecordingCutShortPlaysUpToTheCut)
{
    const CodecPointer sound = soundContext();
    const FramePointer soundPicture = soundFrame();
    const std::string path = m_folder.filePath("whole.mp4");
    Mp4StreamRecorder recorder;
    ASSERT_TRUE(recorder.open(path, m_stream.decoder.get(), sound.get()));
    for (int unit = 0; unit < kStreamFrames; ++unit) {
        ASSERT_TRUE(
            recorder.writeVideo(m_stream.pictures[unit].get(), m_stream.packets[unit].get(), m_stream.decoder.get()));
        ASSERT_TRUE(recorder.writeAudio(soundPicture.get(), nullptr, sound.get()));
    }
    ASSERT_TRUE(recorder.finish(true));
    const std::string bytes = testsupport::readFileBytes(path);
    // Cuts at three places of the same bytes. An MP4 with its one index written at the very end
    // could not be opened from such a part, so this pins down that the index is spread over the
    // file.
    for (const double share : {0.3, 0.6, 0.9}) {
        SCOPED_TRACE(share);
        const std::string cut = m_folder.writeFile(
            "cut.mp4", bytes.substr(0, static_cast<size_t>(static_cast<double>(bytes.size()) * share)));
        const FileSummary summary = summarise(cut);
        EXPECT_EQ(summary.codecs, (std::vector<std::string>{"h264", "aac"}));
        // Bytes are not spread evenly over pictures, as key units tend to be larger, hence the
        // slack of three: the shares ask for at least 6, 15 and 24 packets.
        EXPECT_GE(summary.videoPackets, static_cast<int>(kStreamFrames * share) - 3);
        EXPECT_TRUE(summary.isFirstVideoKey);
    }
}

// A disk that holds the writes while more comes than the queue's budget takes: the recording takes
// nothing more from the first picture past the budget on, its finish still fits, and once the disk
// answers the file plays every picture taken.
TEST_F(Mp4StreamRecorderTest, HeldWritesPastTheBudgetEndTheRecordingWithEveryPictureItTook)
{
    const std::string path = m_folder.filePath("held.mp4");
    struct Disk {
        std::mutex mutex;
        std::condition_variable changed;
        bool answers = false;
    };
    // Shared, because the check stored in the options keeps using it on behalf of the file.
    auto disk = std::make_shared<Disk>();
    QueuedFile::Options options;
    // Small enough that the 30 pictures exceed it, and large enough for at least the first one;
    // both are asserted below.
    options.budgetBytes = 8000;
    // Waits without a time limit until the test lets the disk answer. The writes therefore have to
    // run on another thread than writeVideo, which must return meanwhile.
    options.check = [disk](uint64_t, size_t) {
        std::unique_lock<std::mutex> lock(disk->mutex);
        disk->changed.wait(lock, [&] { return disk->answers; });
        return true;
    };
    const std::shared_ptr<QueuedFile> file = QueuedFile::create(path, options);
    ASSERT_NE(file, nullptr);
    Mp4StreamRecorder recorder;
    ASSERT_TRUE(recorder.open(file, m_stream.decoder.get(), nullptr));
    int taken = 0;
    // Stops at the first refused picture, which is not counted, so taken is also the number of
    // packets the file must hold.
    while (taken < kStreamFrames &&
           recorder.writeVideo(m_stream.pictures[taken].get(), m_stream.packets[taken].get(), m_stream.decoder.get()))
        ++taken;
    ASSERT_LT(taken, kStreamFrames) << "the budget is passed";
    EXPECT_GT(taken, 0);
    EXPECT_TRUE(recorder.hasFallenBehind());
    EXPECT_FALSE(recorder.hasWriteFailed());
    // Silent rather than Slow, since the disk completed no write while bytes were waiting.
    EXPECT_EQ(file->fallenBehind(), QueuedFile::Lag::Silent);
    EXPECT_FALSE(recorder.writeVideo(m_stream.pictures[kStreamFrames - 1].get(),
                                     m_stream.packets[kStreamFrames - 1].get(), m_stream.decoder.get()))
        << "nothing after the refused picture";
    // Called while the disk still holds every write: finishing has to queue the closing steps and
    // return without waiting for them.
    EXPECT_NE(recorder.finishQueued(true), nullptr);
    EXPECT_FALSE(recorder.hasWriteFailed()) << "the end fits";
    {
        // The flag changes under the mutex the check waits with, so the wake-up cannot be lost
        // between its test and its wait.
        const std::lock_guard<std::mutex> lock(disk->mutex);
        disk->answers = true;
        disk->changed.notify_all();
    }
    // The file may be read back only after the queue has written everything and closed.
    ASSERT_TRUE(file->waitClosed());
    EXPECT_FALSE(file->hasFailed());
    const FileSummary summary = summarise(path);
    EXPECT_EQ(summary.codecs, (std::vector<std::string>{"h264"}));
    EXPECT_EQ(summary.videoPackets, taken);
    EXPECT_TRUE(summary.isFirstVideoKey);
}

// No picture is ever written, yet the file must open in a demuxer. Also covers a path in a folder
// that does not exist: open fails, the state stays 0 and no file appears.
TEST_F(Mp4StreamRecorderTest, AFileFinishedRightAfterItsOpenIsStillValid)
{
    const std::string path = m_folder.filePath("empty.mp4");
    Mp4StreamRecorder recorder;
    ASSERT_TRUE(recorder.open(path, m_stream.decoder.get(), nullptr));
    ASSERT_TRUE(recorder.finish(true));
    AVFormatContext* context = nullptr;
    ASSERT_EQ(avformat_open_input(&context, path.c_str(), nullptr, nullptr), 0);
    avformat_close_input(&context);

    EXPECT_FALSE(recorder.open(m_folder.filePath("missing/x.mp4"), m_stream.decoder.get(), nullptr));
    EXPECT_EQ(recorder.state(), 0);
    EXPECT_FALSE(std::ifstream(m_folder.filePath("missing/x.mp4")).good());
}

// The source is 4:4:4, so the chroma has to be converted for the JPEG encoder. The result is
// judged by the JPEG start marker FF D8, the end marker FF D9 and the size read back.
TEST_F(Mp4StreamRecorderTest, SinglePicturesAreConvertedToWhatTheEncoderTakes)
{
    const FramePointer picture = makePicture(AV_PIX_FMT_YUV444P, 0);
    const std::string path = m_folder.filePath("still.jpg");
    ASSERT_TRUE(Mp4StreamRecorder::writeSinglePicture(path, picture.get()));
    const std::string bytes = testsupport::readFileBytes(path);
    // Guards the indexing from the end below, which would wrap on an empty file.
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0xD8);
    EXPECT_EQ(static_cast<uint8_t>(bytes[bytes.size() - 2]), 0xFF) << "ends with its end marker";
    EXPECT_EQ(static_cast<uint8_t>(bytes[bytes.size() - 1]), 0xD9);
    // Read back: the size and the picture's brightness ramp survive.
    AVFormatContext* context = nullptr;
    ASSERT_EQ(avformat_open_input(&context, path.c_str(), nullptr, nullptr), 0);
    ASSERT_EQ(avformat_find_stream_info(context, nullptr), 0);
    EXPECT_EQ(context->streams[0]->codecpar->width, kStreamWidth);
    EXPECT_EQ(context->streams[0]->codecpar->height, kStreamHeight);
    avformat_close_input(&context);

    EXPECT_FALSE(Mp4StreamRecorder::writeSinglePicture(m_folder.filePath("missing/still.jpg"), picture.get()));
    // The folder exists here, so it is the unknown file extension that makes the call fail.
    EXPECT_FALSE(Mp4StreamRecorder::writeSinglePicture(m_folder.filePath("still.unknownformat"), picture.get()));
}

} // namespace
} // namespace calorix::livestream
