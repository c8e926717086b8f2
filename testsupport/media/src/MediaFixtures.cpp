/*
 * Makes pictures, tones, H.264 and AAC units and whole files with FFmpeg, and reads files back
 * through its demuxers and decoders. Units from H264UnitMaker go into writeH264File(), whose file
 * probeMediaFile() lists packet by packet and decodeMediaFile() counts in pictures and samples.
 * The makers throw through check() when FFmpeg refuses something, while the file functions report
 * failure in their result. Pictures and tones are computed from an index, so the same calls give
 * the same input. Small holder structs free FFmpeg's objects on the way out, exceptions included.
 */
#include "calorix/testsupport/MediaFixtures.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace calorix::testsupport {

// Named rather than anonymous: the makers' state structs hold these.
namespace media_detail {

void check(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error(std::string("media fixture: ") + what);
}

// Owns one frame. A copy would free the same frame twice, so a holder is created in place and not
// copied; the same goes for the three structs below.
struct FrameHolder {
    AVFrame* frame = av_frame_alloc();
    ~FrameHolder() { av_frame_free(&frame); }
};

struct PacketHolder {
    AVPacket* packet = av_packet_alloc();
    ~PacketHolder() { av_packet_free(&packet); }
};

// The context stays null until one is allocated, and freeing a null context does nothing.
struct CodecHolder {
    AVCodecContext* context = nullptr;
    ~CodecHolder() { avcodec_free_context(&context); }
};

struct InputHolder {
    AVFormatContext* context = nullptr;
    ~InputHolder() { avformat_close_input(&context); }
};

// Offsets of the NAL units of an Annex B unit: (header offset, end).
std::vector<std::pair<size_t, size_t>> nalUnits(const MediaBytes& unit)
{
    // Collects the offset behind each 00 00 01. For the bytes 00 00 00 01 67 AA 00 00 00 01 68
    // these are 4 and 10, and the units come out as (4, 6) and (10, 11).
    std::vector<size_t> starts;
    for (size_t i = 0; i + 2 < unit.size(); ++i) {
        if (unit[i] == 0 && unit[i + 1] == 0 && unit[i + 2] == 1) {
            starts.push_back(i + 3);
            // With the loop's own step this moves past the whole start code.
            i += 2;
        }
    }
    std::vector<std::pair<size_t, size_t>> units;
    for (size_t k = 0; k < starts.size(); ++k) {
        // The next start code begins three bytes before its header; the last unit runs to the end
        // of the data. In the example the first end is 10 - 3 = 7, and the zero at offset 6 then
        // brings it down to 6.
        size_t end = k + 1 < starts.size() ? starts[k + 1] - 3 : unit.size();
        while (k + 1 < starts.size() && end > starts[k] && unit[end - 1] == 0)
            --end; // the zero of a four-byte start code belongs to the next unit
        units.emplace_back(starts[k], end);
    }
    return units;
}

// Opens the file of an output whose streams are set up and writes the header with the muxer options.
bool beginOutput(AVFormatContext* output, const std::string& path, const std::map<std::string, std::string>& options)
{
    // FFmpeg takes the options it knows out of the dictionary and leaves the others in it, so a
    // misspelt option is no failure here. What is left has to be freed by the caller.
    AVDictionary* muxerOptions = nullptr;
    for (const auto& [key, value] : options)
        av_dict_set(&muxerOptions, key.c_str(), value.c_str(), 0);
    bool ok = avio_open(&output->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0;
    ok = ok && avformat_write_header(output, &muxerOptions) >= 0;
    av_dict_free(&muxerOptions);
    return ok;
}

// Writes the trailer when everything before went well, then closes and frees the output.
bool endOutput(AVFormatContext* output, bool ok)
{
    // A trailer may only follow a header that was written, which is what ok stands for here. It
    // also needs the file still open, so closing comes after it. On failure a partly written file
    // stays on disk.
    if (ok)
        ok = av_write_trailer(output) >= 0;
    // Null when the file could not be opened. Freeing the context does not close the file, so that
    // is done separately.
    if (output->pb)
        avio_closep(&output->pb);
    avformat_free_context(output);
    return ok;
}

} // namespace media_detail

using namespace media_detail;

// The level is global to FFmpeg, so it holds for the whole process.
void quietMediaLogs()
{
    av_log_set_level(AV_LOG_ERROR);
}

MediaBytes makeRgbPicture(int width, int height, int index)
{
    MediaBytes picture(size_t(width) * size_t(height) * 3);
    // The square moves three pixels per picture and starts again at the left: at width 64 the
    // range is 56, so picture 18 has it at 54 and picture 19 at 1. The max keeps the divisor
    // positive for widths up to 8, where the square stays at 0.
    const int squareX = (index * 3) % std::max(1, width - 8);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = &picture[(size_t(y) * size_t(width) + size_t(x)) * 3];
            const bool inSquare = x >= squareX && x < squareX + 8 && y >= height / 4 && y < height / 4 + 8;
            // The gradient runs from 0 at the first column to 255 at the last; the max avoids a
            // division by zero for a picture one pixel wide.
            pixel[0] = inSquare ? 250 : uint8_t(x * 255 / std::max(1, width - 1));
            pixel[1] = inSquare ? 250 : uint8_t(y * 255 / std::max(1, height - 1));
            // Changes over the whole picture with each index and wraps at 256: index 25 gives 250,
            // index 26 gives 4.
            pixel[2] = uint8_t((index * 10) & 0xff);
        }
    }
    return picture;
}

struct H264UnitMaker::State {
    CodecHolder encoder;
    SwsContext* converter = nullptr;
    int width = 0;
    int height = 0;
    // Number of the next picture, used both for its content and as its timestamp.
    int64_t index = 0;
    ~State() { sws_freeContext(converter); }
};

// A throw from check() frees what was allocated so far, because m_state is already complete by
// then. The global header flag stays off, so the encoder puts the parameter sets into the key
// units and not into extradata.
H264UnitMaker::H264UnitMaker(int width, int height, int frameRate) : m_state(std::make_unique<State>())
{
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    check(codec, "libx264 missing");
    m_state->encoder.context = avcodec_alloc_context3(codec);
    AVCodecContext* context = m_state->encoder.context;
    context->width = width;
    context->height = height;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per picture, so timestamps are plain picture numbers.
    context->time_base = {1, frameRate};
    context->framerate = {frameRate, 1};
    // Keeps the encoder from placing key pictures of its own in short sequences, so the key units
    // are the first one and those a test forces.
    context->gop_size = 1000;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "preset", "ultrafast", 0);
    // next() depends on this: without it the encoder holds pictures back, and the first receive
    // would give no packet.
    av_dict_set(&options, "tune", "zerolatency", 0);
    av_dict_set(&options, "forced-idr", "1", 0);
    const int opened = avcodec_open2(context, codec, &options);
    av_dict_free(&options);
    check(opened >= 0, "libx264 does not open");
    m_state->converter = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P, SWS_BICUBIC,
                                        nullptr, nullptr, nullptr);
    m_state->width = width;
    m_state->height = height;
}

H264UnitMaker::~H264UnitMaker() = default;

MediaBytes H264UnitMaker::next(bool forceKey)
{
    State& state = *m_state;
    FrameHolder picture;
    picture.frame->format = AV_PIX_FMT_YUV420P;
    picture.frame->width = state.width;
    picture.frame->height = state.height;
    // The buffer is sized from the format, width and height, so these must be set before.
    check(av_frame_get_buffer(picture.frame, 0) >= 0, "no picture buffer");
    const MediaBytes rgb = makeRgbPicture(state.width, state.height, int(state.index));
    // Through a frame of FFmpeg's: the converter reads a few bytes past the rows it is given.
    FrameHolder source;
    source.frame->format = AV_PIX_FMT_RGB24;
    source.frame->width = state.width;
    source.frame->height = state.height;
    check(av_frame_get_buffer(source.frame, 0) >= 0, "no picture buffer");
    // The source is one tightly packed plane, width * 3 bytes per row, while FFmpeg's rows may be
    // padded; av_image_copy() takes both strides into account.
    const uint8_t* packed[4] = {rgb.data(), nullptr, nullptr, nullptr};
    const int packedStrides[4] = {state.width * 3, 0, 0, 0};
    av_image_copy(source.frame->data, source.frame->linesize, packed, packedStrides, AV_PIX_FMT_RGB24, state.width,
                  state.height);
    sws_scale(state.converter, source.frame->data, source.frame->linesize, 0, state.height, picture.frame->data,
              picture.frame->linesize);
    picture.frame->pts = state.index++;
    // NONE leaves the choice of picture type to the encoder.
    picture.frame->pict_type = forceKey ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    check(avcodec_send_frame(state.encoder.context, picture.frame) >= 0, "libx264 refused a picture");
    PacketHolder packet;
    check(avcodec_receive_packet(state.encoder.context, packet.packet) >= 0, "libx264 gave no unit");
    MediaBytes unit(packet.packet->data, packet.packet->data + packet.packet->size);
    // Widens only the first start code: 00 00 01 65 becomes 00 00 00 01 65. Later ones in the unit
    // may still have three bytes, which nalUnits() handles.
    if (unit.size() > 3 && unit[2] == 1)
        unit.insert(unit.begin(), 0); // a four-byte start code, so the NAL header is the fifth byte
    return unit;
}

std::vector<int> H264UnitMaker::nalTypes(const MediaBytes& unit)
{
    std::vector<int> types;
    for (const auto& [header, end] : nalUnits(unit)) {
        // The type is the low five bits of the header byte: 0x67 gives 7 and 0x65 gives 5. The
        // test skips a unit with no bytes between two start codes, which has no header to read.
        if (header < end)
            types.push_back(unit[header] & 0x1f);
    }
    return types;
}

// The kept units all get four-byte start codes, whatever they had before. When each unit is of a
// listed type, the result is empty.
MediaBytes H264UnitMaker::withoutNalTypes(const MediaBytes& unit, const std::vector<int>& types)
{
    MediaBytes kept;
    for (const auto& [header, end] : nalUnits(unit)) {
        if (header >= end || std::count(types.begin(), types.end(), unit[header] & 0x1f))
            continue;
        kept.insert(kept.end(), {0, 0, 0, 1});
        kept.insert(kept.end(), unit.begin() + long(header), unit.begin() + long(end));
    }
    return kept;
}

struct AacUnitMaker::State {
    CodecHolder encoder;
    // Samples per channel sent so far: the timestamp of the next block and the place where its
    // tone goes on.
    int64_t samples = 0;
};

AacUnitMaker::AacUnitMaker(int sampleRate, int channels) : m_state(std::make_unique<State>())
{
    const AVCodec* codec = avcodec_find_encoder_by_name("aac");
    check(codec, "aac encoder missing");
    m_state->encoder.context = avcodec_alloc_context3(codec);
    AVCodecContext* context = m_state->encoder.context;
    // Planar float is the format this encoder takes, so next() converts the 16-bit tone.
    context->sample_fmt = AV_SAMPLE_FMT_FLTP;
    context->sample_rate = sampleRate;
    av_channel_layout_default(&context->ch_layout, channels);
    context->time_base = {1, sampleRate};
    check(avcodec_open2(context, codec, nullptr) >= 0, "aac encoder does not open");
}

AacUnitMaker::~AacUnitMaker() = default;

int AacUnitMaker::samplesPerUnit() const
{
    // Set by the encoder when it opens; 1024 for ordinary AAC.
    return m_state->encoder.context->frame_size;
}

// Asks for a unit first and feeds the encoder only when it has none ready. The encoder works with
// a delay, so one call may send more than one block, and the samples sent can run ahead of the
// units returned.
MediaBytes AacUnitMaker::next()
{
    AVCodecContext* context = m_state->encoder.context;
    PacketHolder packet;
    for (;;) {
        const int received = avcodec_receive_packet(context, packet.packet);
        if (received >= 0)
            return MediaBytes(packet.packet->data, packet.packet->data + packet.packet->size);
        // EAGAIN only means that more input is needed; any other error would repeat, so it ends
        // the loop with a throw.
        check(received == AVERROR(EAGAIN), "aac encoder failed");
        FrameHolder samples;
        samples.frame->format = AV_SAMPLE_FMT_FLTP;
        samples.frame->nb_samples = context->frame_size;
        samples.frame->sample_rate = context->sample_rate;
        av_channel_layout_copy(&samples.frame->ch_layout, &context->ch_layout);
        check(av_frame_get_buffer(samples.frame, 0) >= 0, "no sample buffer");
        // One channel is made and copied into each plane. With blocks of 1024 samples they start
        // at 0, 1024, 2048, so the tone runs on across units.
        const std::vector<int16_t> tone = makeToneS16(context->sample_rate, 1, m_state->samples, context->frame_size);
        for (int channel = 0; channel < context->ch_layout.nb_channels; ++channel) {
            // extended_data also reaches channels beyond the eight pointers that fit into data.
            auto* plane = reinterpret_cast<float*>(samples.frame->extended_data[channel]);
            for (int i = 0; i < context->frame_size; ++i)
                plane[i] = float(tone[size_t(i)]) / 32768.0f;
        }
        samples.frame->pts = m_state->samples;
        m_state->samples += context->frame_size;
        check(avcodec_send_frame(context, samples.frame) >= 0, "aac encoder refused samples");
    }
}

std::string makeSilentWav(int sampleRate, uint32_t samples)
{
    // Two bytes per sample. The size plus the 36 header bytes counted below must fit into 32 bits.
    const uint32_t dataBytes = samples * 2;
    std::string wav = "RIFF";
    const auto put32 = [&](uint32_t value) {
        // Lowest byte first, as WAV needs on any machine: 236 is written as EC 00 00 00.
        for (int i = 0; i < 4; ++i)
            wav.push_back(char(value >> (8 * i)));
    };
    const auto put16 = [&](uint16_t value) {
        wav.push_back(char(value));
        wav.push_back(char(value >> 8));
    };
    // The size of all that follows this field. For 100 samples dataBytes is 200, the field holds
    // 236 and the whole file has 244 bytes, since the first 8 are not counted.
    put32(36 + dataBytes);
    wav += "WAVEfmt ";
    // Length of the format block: the six fields up to the word "data".
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(uint32_t(sampleRate));
    // Bytes per second, followed by bytes per sample frame and bits per sample; the three must
    // agree with each other.
    put32(uint32_t(sampleRate) * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

std::vector<int16_t> makeToneS16(int sampleRate, int channels, int64_t first, int count)
{
    std::vector<int16_t> samples(size_t(count) * size_t(channels));
    for (int i = 0; i < count; ++i) {
        // The phase comes from the absolute sample number, not from the start of the block, which
        // is what joins the blocks. At a rate of 44000, sample 25 is a quarter period of the 440
        // Hz tone and gets the peak of 8000.
        const double phase = 2.0 * M_PI * 440.0 * double(first + i) / double(sampleRate);
        const auto value = int16_t(std::lround(8000.0 * std::sin(phase)));
        for (int channel = 0; channel < channels; ++channel)
            samples[size_t(i) * size_t(channels) + size_t(channel)] = value;
    }
    return samples;
}

// The pointer leads into streams, so it holds only while this ProbedFile lives and its list is
// unchanged. Null when no stream has the type.
const ProbedStream* ProbedFile::firstStream(const std::string& mediaType) const
{
    for (const ProbedStream& stream : streams) {
        if (stream.mediaType == mediaType)
            return &stream;
    }
    return nullptr;
}

// The pointers lead into packets, so calling this on a temporary ProbedFile would leave them
// dangling.
std::vector<const ProbedPacket*> ProbedFile::packetsOf(int stream) const
{
    std::vector<const ProbedPacket*> found;
    for (const ProbedPacket& packet : packets) {
        if (packet.stream == stream)
            found.push_back(&packet);
    }
    return found;
}

// When the file cannot be opened or its streams not analysed, the result is empty with opened
// false.
ProbedFile probeMediaFile(const std::string& path)
{
    ProbedFile file;
    InputHolder input;
    if (avformat_open_input(&input.context, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(input.context, nullptr) < 0)
        return file;
    file.opened = true;
    file.formatName = input.context->iformat->name;
    const AVDictionaryEntry* tag = nullptr;
    // An empty key with this flag matches each entry in turn. When a key occurs twice, the map
    // keeps the later value.
    while ((tag = av_dict_get(input.context->metadata, "", tag, AV_DICT_IGNORE_SUFFIX)))
        file.tags[tag->key] = tag->value;
    for (unsigned i = 0; i < input.context->nb_streams; ++i) {
        const AVStream* stream = input.context->streams[i];
        const AVCodecParameters* parameters = stream->codecpar;
        ProbedStream probed;
        probed.index = int(i);
        const char* type = av_get_media_type_string(parameters->codec_type);
        probed.mediaType = type ? type : "unknown";
        probed.codecName = avcodec_get_name(parameters->codec_id);
        probed.codecTag = int(parameters->codec_tag);
        probed.timeBaseNumerator = stream->time_base.num;
        probed.timeBaseDenominator = stream->time_base.den;
        // FFmpeg marks an unknown duration with a very large negative number. Packet timestamps
        // below are not mapped like this and keep that mark.
        probed.duration = stream->duration == AV_NOPTS_VALUE ? 0 : stream->duration;
        probed.extradataSize = parameters->extradata_size;
        probed.width = parameters->width;
        probed.height = parameters->height;
        probed.sampleRate = parameters->sample_rate;
        probed.channels = parameters->ch_layout.nb_channels;
        probed.averageFrameRateNumerator = stream->avg_frame_rate.num;
        probed.averageFrameRateDenominator = stream->avg_frame_rate.den;
        file.streams.push_back(probed);
    }
    PacketHolder packet;
    while (av_read_frame(input.context, packet.packet) >= 0) {
        ProbedPacket probed;
        probed.stream = packet.packet->stream_index;
        probed.pts = packet.packet->pts;
        probed.dts = packet.packet->dts;
        probed.duration = packet.packet->duration;
        probed.isKey = (packet.packet->flags & AV_PKT_FLAG_KEY) != 0;
        // Copied because the unref below gives the packet's buffer back.
        probed.data.assign(packet.packet->data, packet.packet->data + packet.packet->size);
        file.packets.push_back(std::move(probed));
        av_packet_unref(packet.packet);
    }
    return file;
}

// A file that cannot be opened gives zero counts, and streams without a usable decoder add
// nothing.
DecodedCounts decodeMediaFile(const std::string& path)
{
    DecodedCounts counts;
    InputHolder input;
    if (avformat_open_input(&input.context, path.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(input.context, nullptr) < 0)
        return counts;
    // One entry per stream, at the stream's index. Sized once, since growing the vector would copy
    // the holders and free their contexts twice.
    std::vector<CodecHolder> decoders(input.context->nb_streams);
    for (unsigned i = 0; i < input.context->nb_streams; ++i) {
        const AVCodecParameters* parameters = input.context->streams[i]->codecpar;
        if (parameters->codec_type != AVMEDIA_TYPE_VIDEO && parameters->codec_type != AVMEDIA_TYPE_AUDIO)
            continue;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (!codec)
            continue;
        decoders[i].context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoders[i].context, parameters);
        if (avcodec_open2(decoders[i].context, codec, nullptr) < 0)
            avcodec_free_context(&decoders[i].context);
    }
    FrameHolder frame;
    // One packet can give no frame, one or several, so frames are taken until the decoder has no
    // more. nb_samples counts per channel, so stereo is not counted double.
    const auto drain = [&](AVCodecContext* decoder) {
        while (avcodec_receive_frame(decoder, frame.frame) >= 0) {
            if (decoder->codec_type == AVMEDIA_TYPE_VIDEO)
                ++counts.pictures;
            else
                counts.audioSamples += frame.frame->nb_samples;
            av_frame_unref(frame.frame);
        }
    };
    PacketHolder packet;
    while (av_read_frame(input.context, packet.packet) >= 0) {
        AVCodecContext* decoder = decoders[size_t(packet.packet->stream_index)].context;
        if (decoder && avcodec_send_packet(decoder, packet.packet) >= 0)
            drain(decoder);
        av_packet_unref(packet.packet);
    }
    for (CodecHolder& decoder : decoders) {
        // A null packet tells the decoder that the input has ended, and it hands out the frames it
        // still held back. Without this the last pictures could be missing from the count.
        if (decoder.context && avcodec_send_packet(decoder.context, nullptr) >= 0)
            drain(decoder.context);
    }
    return counts;
}

bool writeH264File(const std::string& path, const std::string& format, const std::vector<MediaBytes>& units, int width,
                   int height, int frameRate, const std::map<std::string, std::string>& options)
{
    // Checked before anything is created, so no file appears. units.front() needs a first unit,
    // and the rate becomes a denominator.
    if (units.empty() || frameRate <= 0)
        return false;
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, format.c_str(), path.c_str()) < 0)
        return false;
    AVStream* stream = avformat_new_stream(output, nullptr);
    bool ok = stream != nullptr;
    if (ok) {
        AVCodecParameters* parameters = stream->codecpar;
        parameters->codec_type = AVMEDIA_TYPE_VIDEO;
        parameters->codec_id = AV_CODEC_ID_H264;
        parameters->width = width;
        parameters->height = height;
        parameters->format = AV_PIX_FMT_YUV420P;
        // The parameter sets of the first unit, in Annex B form, which the muxers convert.
        const MediaBytes parameterSets = H264UnitMaker::withoutNalTypes(units.front(), {1, 5, 6});
        // Allocated with FFmpeg's allocator because the output frees it with the stream, and with
        // zeroed padding because FFmpeg's readers may go past the end.
        parameters->extradata = static_cast<uint8_t*>(av_mallocz(parameterSets.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        ok = parameters->extradata != nullptr;
        if (ok) {
            std::copy(parameterSets.begin(), parameterSets.end(), parameters->extradata);
            parameters->extradata_size = int(parameterSets.size());
        }
        // Only a wish: the muxer may choose another time base when the header is written.
        stream->time_base = {1, frameRate};
        stream->avg_frame_rate = {frameRate, 1};
    }
    ok = ok && beginOutput(output, path, options);
    for (size_t i = 0; ok && i < units.size(); ++i) {
        PacketHolder packet;
        ok = av_new_packet(packet.packet, int(units[i].size())) >= 0;
        if (!ok)
            break;
        std::copy(units[i].begin(), units[i].end(), packet.packet->data);
        const std::vector<int> types = H264UnitMaker::nalTypes(units[i]);
        // Type 5 is an IDR slice; the flag lets players seek to this unit.
        if (std::count(types.begin(), types.end(), 5))
            packet.packet->flags |= AV_PKT_FLAG_KEY;
        // Decoding and showing order are taken to be the same, which fits units made without frame
        // delay; units with reordered pictures would need other dts values.
        packet.packet->pts = packet.packet->dts = int64_t(i);
        packet.packet->duration = 1;
        packet.packet->stream_index = stream->index;
        // Read after the header, when the final time base is known. Unit 3 at 25 per second is at
        // 0.12 s, so it gets 120 where the muxer counts in milliseconds.
        av_packet_rescale_ts(packet.packet, AVRational{1, frameRate}, stream->time_base);
        ok = av_interleaved_write_frame(output, packet.packet) >= 0;
    }
    return endOutput(output, ok);
}

// Packets are copied without decoding. Each input stream gets an output stream at the same index,
// and a stream the new container cannot hold makes the whole copy fail.
bool remuxMediaFile(const std::string& inputPath, const std::string& outputPath, const std::string& format,
                    const std::map<std::string, std::string>& options)
{
    InputHolder input;
    if (avformat_open_input(&input.context, inputPath.c_str(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(input.context, nullptr) < 0)
        return false;
    AVFormatContext* output = nullptr;
    if (avformat_alloc_output_context2(&output, nullptr, format.c_str(), outputPath.c_str()) < 0)
        return false;
    bool ok = true;
    for (unsigned i = 0; i < input.context->nb_streams && ok; ++i) {
        AVStream* stream = avformat_new_stream(output, nullptr);
        ok = stream && avcodec_parameters_copy(stream->codecpar, input.context->streams[i]->codecpar) >= 0;
        if (ok) {
            stream->time_base = input.context->streams[i]->time_base;
            // Codec tags differ between containers, and one the muxer does not know can make it
            // refuse the header. Zero lets it pick its own.
            stream->codecpar->codec_tag = 0;
        }
    }
    // Has to come before the header, where many containers store the tags. Tags of single streams
    // are not copied.
    av_dict_copy(&output->metadata, input.context->metadata, 0);
    ok = ok && beginOutput(output, outputPath, options);
    PacketHolder packet;
    while (ok && av_read_frame(input.context, packet.packet) >= 0) {
        const int index = packet.packet->stream_index;
        // Keeps the time while the unit changes: 512 at 1/12800 s is 0.04 s and becomes 40 at
        // 1/1000 s.
        av_packet_rescale_ts(packet.packet, input.context->streams[index]->time_base,
                             output->streams[index]->time_base);
        ok = av_interleaved_write_frame(output, packet.packet) >= 0;
        av_packet_unref(packet.packet);
    }
    return endOutput(output, ok);
}

} // namespace calorix::testsupport
