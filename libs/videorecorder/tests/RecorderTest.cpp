/*
 * Records short files through the recorder, opens them again and checks what arrived: streams,
 * boxes, packet times, IR payloads and decodable pictures and sound. Many tests describe the
 * recording in a recipe and let writeTestRecording drive the recorder; the others drive it
 * themselves in the order it needs, with path, options and IR parameters first, then
 * initRecorderContext, the writes and finishRecord. Files are probed after finishRecord, since the
 * tail of the sound and a held pass-through unit may still be on their way before it. Times go in
 * as microseconds and come back as ticks of 1/90000 s for pictures and IR packets, so pictures
 * 40000 us apart lie 3600 ticks apart. For the IR stream, irPackets cuts each packet into header,
 * payload and JSON, and framePackets keeps the measured frames.
 */
#include "Mp4Boxes.h"
#include "OrvelInfraredVideoRecorder.h"
#include "TestRecording.h"
#include "calorix/irvideo/IrDeltaBlockCodec.h"
#include "calorix/irvideo/IrOffsetBlockCodec.h"
#include "calorix/irvideo/IrPacket.h"
#include "calorix/irvideo/MetadataDocuments.h"
#include "calorix/irvideo/RecordFields.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::H264UnitMaker;
using calorix::testsupport::MediaBytes;
using calorix::testsupport::ProbedFile;
using calorix::testsupport::ProbedPacket;
using calorix::testsupport::probeMediaFile;
using calorix::testsupport::TempDir;

// The comma operator runs the call while this file's globals are initialised, ahead of any test
// body here; the constant itself merely gives the call a place to stand.
const bool g_quiet = (calorix::testsupport::quietMediaLogs(), true);

// One packet of the IR stream, split into its parts.
struct IrPacketView {
    IrPacketHeader header;
    // In ticks of the stream's clock, 1/90000 s, not in the microseconds given to the recorder.
    int64_t pts = 0;
    int64_t duration = 0;
    // The bytes as stored: still compressed when the recording used a compress format, so its size
    // is storedLength and not rawLength.
    MediaBytes payload;
    // The analysis objects' document that follows the payload; empty when the packet has none.
    std::string json;
};

// Reads the packets of the first data stream in file order. A file without such a stream gives an
// empty list rather than a failure, so a test that needs packets has to check the size before it
// indexes.
std::vector<IrPacketView> irPackets(const ProbedFile& file)
{
    std::vector<IrPacketView> views;
    const auto* stream = file.firstStream("data");
    if (!stream)
        return views;
    for (const ProbedPacket* packet : file.packetsOf(stream->index)) {
        IrPacketView view;
        EXPECT_TRUE(readIrPacketHeader(packet->data.data(), packet->data.size(), view.header));
        view.pts = packet->pts;
        view.duration = packet->duration;
        const auto* payload = packet->data.data() + kIrPacketHeaderLength;
        view.payload.assign(payload, payload + view.header.storedLength);
        // The length comes from what is left of the packet, not from header.jsonLength, so tests
        // can hold the two against each other. With a 40-byte header, a packet of 240 bytes with
        // storedLength 200 leaves 240 - 40 - 200 = 0 bytes of JSON.
        view.json.assign(reinterpret_cast<const char*>(payload) + view.header.storedLength,
                         packet->data.size() - kIrPacketHeaderLength - size_t(view.header.storedLength));
        views.push_back(std::move(view));
    }
    return views;
}

// Leaves out documents, curve and user bytes and keeps the order, so entry i can be compared with
// the i-th IR frame that reached the file.
std::vector<IrPacketView> framePackets(const std::vector<IrPacketView>& packets)
{
    std::vector<IrPacketView> frames;
    for (const IrPacketView& packet : packets) {
        if (packet.header.type == IrPacketFrame)
            frames.push_back(packet);
    }
    return frames;
}

// At 25 pictures a second the tests step picture times by 40000 us. Sound and IR stay at the
// defaults of the options; a test that wants them switches them on in the returned copy.
OrvelVideoRecordOptions pictureOptions(int width = 64, int height = 48)
{
    OrvelVideoRecordOptions options;
    options.videoFormat = VideoFrameFormatRgb24;
    options.width = width;
    options.height = height;
    options.frameRate = 25.0;
    return options;
}

// Pictures and PCM sound of the given sample code.
OrvelVideoRecordOptions pcmOptions(int sampleFormat, int sampleRate, int channels)
{
    OrvelVideoRecordOptions options = pictureOptions();
    options.hasAudio = true;
    options.audioFormat = AudioFrameFormatPcm;
    options.sampleFormat = sampleFormat;
    options.sampleRate = sampleRate;
    options.channels = channels;
    return options;
}

// Width and height are what the frame claims, apart from the bytes given, so a test can hand over
// a picture whose stated size differs from the recorder's options.
OrvelVideoFrameData pictureFrame(const MediaBytes& rgb, int64_t timeUs, int width = 64, int height = 48)
{
    return rgbPictureFrame(rgb, timeUs, width, height);
}

// The frame points into the vector and does not own the values, so the vector has to live until
// the write has returned. The count is in 16-bit values, not bytes: 100 values make a payload of
// 200 bytes.
OrvelIrFrameData irFrame(const std::vector<int16_t>& values)
{
    OrvelIrFrameData frame;
    frame.dataType = 2;
    frame.count = uint32_t(values.size());
    frame.data = values.data();
    return frame;
}

// An object with a single point. Name and position are the parts that vary, so the written
// documents of two different objects can be told apart.
AnalysisObjectInfo pointObject(const std::string& name, int x, int y)
{
    AnalysisObjectInfo info;
    info.name = name;
    info.analyserType = 1;
    info.maxTemp = 365;
    info.points = {{x, y}};
    return info;
}

// Sound and IR each add a stream behind the video, in the order video, audio, data. Other tests
// lean on that order when they take stream 0 as the video or tracks 1 and 3 as pictures and IR.
TEST(Recorder, StreamsFollowTheOptions)
{
    const struct {
        bool audio, ir;
        const char* device;
        std::vector<std::string> streams;
    } cases[] = {
        {false, false, "", {"video"}},
        {false, true, "", {"video", "data"}},
        {true, false, "XT-900", {"video", "audio"}},
        {true, true, "XT-900", {"video", "audio", "data"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TestRecordingRecipe recipe;
        recipe.audio = c.audio;
        recipe.ir = c.ir;
        recipe.deviceName = c.device;
        const std::string path = dir.filePath("streams.mp4");
        ASSERT_TRUE(writeTestRecording(path, recipe).ok);
        const ProbedFile file = probeMediaFile(path);
        ASSERT_TRUE(file.opened);
        // An assertion that ends the test, because the loop below indexes both lists with the same
        // i.
        ASSERT_EQ(file.streams.size(), c.streams.size()) << c.device << c.audio << c.ir;
        for (size_t i = 0; i < c.streams.size(); ++i)
            EXPECT_EQ(file.streams[i].mediaType, c.streams[i]) << i;
        const auto& video = file.streams[0];
        EXPECT_EQ(video.codecName, "h264");
        EXPECT_EQ(video.timeBaseDenominator, 90000);
        EXPECT_EQ(video.averageFrameRateNumerator, 25);
        EXPECT_EQ(video.averageFrameRateDenominator, 1);
        EXPECT_EQ(video.width, 64);
        EXPECT_EQ(video.height, 48);
        if (const auto* audio = file.firstStream("audio")) {
            EXPECT_EQ(audio->codecName, "aac");
            EXPECT_EQ(audio->timeBaseDenominator, 44100);
            EXPECT_EQ(audio->channels, 2);
            EXPECT_GT(audio->extradataSize, 0) << "the AudioSpecificConfig players need";
        }
        if (const auto* data = file.firstStream("data")) {
            EXPECT_EQ(data->codecName, "bin_data");
            EXPECT_EQ(data->timeBaseDenominator, 90000);
        }
        // The tag depends on the device name alone, not on the IR stream: the second case has IR
        // without a name and expects no tag, the third has a name without IR and expects one.
        const auto tag = file.tags.find("Orvel Device Type");
        if (std::strlen(c.device) > 0) {
            ASSERT_NE(tag, file.tags.end());
            EXPECT_EQ(tag->second, c.device);
        } else {
            EXPECT_EQ(tag, file.tags.end());
        }
        // Decoding the whole file shows that the pictures can be used, which the stream parameters
        // checked above do not.
        EXPECT_EQ(calorix::testsupport::decodeMediaFile(path).pictures, recipe.frames);
    }
}

// The file begins with an index of no samples; the samples follow in fragments of about a picture
// each, so a file cut anywhere keeps what came before the cut.
TEST(Recorder, WritesAnIndexWithoutSamplesAndAFragmentAPicture)
{
    TempDir dir;
    TestRecordingRecipe recipe;
    recipe.frames = 30;
    recipe.audio = true;
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    const std::string path = dir.filePath("fragments.mp4");
    ASSERT_TRUE(writeTestRecording(path, recipe).ok);
    const std::string bytes = calorix::testsupport::readFileBytes(path);
    std::vector<std::string> topLevel;
    // Steps from one top-level box to the next. A box starts with its size in four big-endian
    // bytes and then its four-letter type, and the size counts these eight bytes too, so adding it
    // lands on the next box: size bytes 0, 0, 0, 24 move position on by 24. The bound keeps the
    // header reads inside the file.
    for (size_t position = 0; position + 8 <= bytes.size();) {
        topLevel.push_back(bytes.substr(position + 4, 4));
        // char may be signed, so each byte goes through uint8_t first; otherwise a byte of 0x80 or
        // more would turn negative and set the upper bits of the size.
        position += (uint8_t(bytes[position]) << 24 | uint8_t(bytes[position + 1]) << 16 |
                     uint8_t(bytes[position + 2]) << 8 | uint8_t(bytes[position + 3]));
    }
    ASSERT_GE(topLevel.size(), 4u);
    EXPECT_EQ(topLevel[0], "ftyp");
    EXPECT_EQ(topLevel[1], "moov");
    EXPECT_EQ(topLevel[2], "moof");
    EXPECT_EQ(topLevel.back(), "mfra") << "the fragments' own index, at the end of a whole file";
    // One sample size table for each of the three tracks: pictures, sound and IR.
    const std::vector<Mp4Box> sampleSizes = mp4BoxesOf(bytes, "stsz");
    ASSERT_EQ(sampleSizes.size(), 3u);
    // Counted from the start of the box, size, type, version with flags, and the common sample
    // size take four bytes each, so the sample count stands at offset 16. Four zero bytes mean
    // none.
    for (const Mp4Box& box : sampleSizes)
        EXPECT_EQ(bytes.substr(box.offset + 16, 4), std::string(4, '\0')) << "no samples in the index";
    // At least one fragment a picture; more are allowed, since sound and IR packets may cause
    // their own.
    EXPECT_GE(fragmentCount(bytes), recipe.frames);
    // Track numbers start at 1 and follow the stream order, so 1 is the video and, with sound in
    // between, 3 is the IR stream. That one holds 30 frames and 2 documents, 32 samples, as this
    // recipe has no curve.
    EXPECT_EQ(samplesInWholeFragments(bytes, 1), recipe.frames);
    EXPECT_EQ(samplesInWholeFragments(bytes, 3), recipe.frames + 2) << "the frames and the two start documents";
}

// Covers each kind of packet in one uncompressed recording: what stands at the start, the frames
// with their objects, and user bytes handed over in the middle.
TEST(Recorder, IrStreamCarriesDocumentsFramesAndUserBytes)
{
    TempDir dir;
    TestRecordingRecipe recipe;
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    recipe.curve = {100, -200, 300, 400};
    recipe.objects = {pointObject("P1", 3, 4)};
    recipe.userData = "{\"header\":1}";
    recipe.userDataAfterFrame = 2;
    const std::string path = dir.filePath("ir.mp4");
    const TestRecording recording = writeTestRecording(path, recipe);
    ASSERT_TRUE(recording.ok);
    const ProbedFile file = probeMediaFile(path);
    const std::vector<IrPacketView> packets = irPackets(file);
    // The checks below index packets 0 to 2 directly, and at least one frame has to follow them.
    ASSERT_GE(packets.size(), 4u);

    // The start: device document, metadata document, curve values, all at time 0.
    EXPECT_EQ(packets[0].header.type, IrPacketDeviceInfo);
    OrvelDeviceInfo device;
    ASSERT_TRUE(readDeviceDocument(std::string(packets[0].payload.begin(), packets[0].payload.end()), device));
    EXPECT_EQ(device.device_name, "XT-900");
    EXPECT_EQ(device.device_sn, "SN-0001");
    EXPECT_EQ(packets[1].header.type, IrPacketMetadata);
    OrvelIrStreamAllParams params;
    ASSERT_TRUE(readMetadataDocument(std::string(packets[1].payload.begin(), packets[1].payload.end()), params));
    // The expected parameters are built from the same recipe that made the recording, so a field
    // lost on the way into the document or out of it shows up as a difference.
    EXPECT_TRUE(sameDocumentFields(params, irParamsFor(recipe)));
    EXPECT_EQ(packets[2].header.type, IrPacketCurve);
    // Four curve values of 16 bits make 8 bytes, stored as they lie in memory.
    EXPECT_EQ(packets[2].header.rawLength, 8);
    EXPECT_EQ(std::memcmp(packets[2].payload.data(), recipe.curve.data(), 8), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(packets[size_t(i)].pts, 0) << i;
        EXPECT_EQ(packets[size_t(i)].header.dataFormat, 0) << i;
        EXPECT_EQ(packets[size_t(i)].header.jsonLength, 0) << i;
        EXPECT_EQ(packets[size_t(i)].header.storedLength, packets[size_t(i)].header.rawLength) << i;
    }

    // Every frame, with the time of the picture before it and the objects as its tail.
    const std::vector<IrPacketView> frames = framePackets(packets);
    // Ends the test on a difference, since the loop reads recording.irFrames at the same index.
    ASSERT_EQ(frames.size(), recording.irFrames.size());
    const std::string objects = writeAnalysisDocument(recipe.objects);
    for (size_t i = 0; i < frames.size(); ++i) {
        const IrPacketView& frame = frames[i];
        EXPECT_EQ(frame.header.dataFormat, IrDataFormatRaw16);
        // Lengths in the header are bytes, two for each value; without compression the stored
        // length equals the raw one.
        EXPECT_EQ(frame.header.rawLength, int32_t(recording.irFrames[i].size() * 2));
        EXPECT_EQ(frame.header.storedLength, frame.header.rawLength);
        EXPECT_EQ(std::memcmp(frame.payload.data(), recording.irFrames[i].data(), frame.payload.size()), 0) << i;
        EXPECT_EQ(frame.json, objects) << i;
        EXPECT_EQ(frame.header.jsonLength, int32_t(objects.size()));
        // Frame i follows picture i, at i * 40000 us, which is i * 3600 ticks.
        EXPECT_EQ(frame.pts, int64_t(i) * 3600) << i;
    }

    // Looked up by type, because the packet lies somewhere among the frames and not at a fixed
    // index.
    const auto user = std::find_if(packets.begin(), packets.end(),
                                   [](const IrPacketView& packet) { return packet.header.type == IrPacketUserData; });
    ASSERT_NE(user, packets.end());
    EXPECT_EQ(std::string(user->payload.begin(), user->payload.end()), recipe.userData);
    EXPECT_EQ(user->header.rawLength, int32_t(recipe.userData.size()));
    // Handed over after frame 2, the bytes carry the time of the last picture written, 2 * 3600 =
    // 7200 ticks, and not that of the next one.
    EXPECT_EQ(user->pts, 2 * 3600);
}

// The device and metadata documents both depend on the device name. Without one the curve comes
// first and frames follow directly, still one for each picture, so a reader cannot count on
// documents being there.
TEST(Recorder, WithoutDeviceNameOnlyCurveAndFrames)
{
    TempDir dir;
    TestRecordingRecipe recipe;
    recipe.ir = true;
    recipe.curve = {1, 2};
    const std::string path = dir.filePath("nameless.mp4");
    ASSERT_TRUE(writeTestRecording(path, recipe).ok);
    const std::vector<IrPacketView> packets = irPackets(probeMediaFile(path));
    ASSERT_FALSE(packets.empty());
    EXPECT_EQ(packets[0].header.type, IrPacketCurve);
    for (size_t i = 1; i < packets.size(); ++i)
        EXPECT_EQ(packets[i].header.type, IrPacketFrame) << i;
    EXPECT_EQ(framePackets(packets).size(), size_t(recipe.frames));
}

// Runs each codec over a whole recording and compares every value, so a loss in a single frame is
// found. The decoders are made anew for each file.
TEST(Recorder, CompressedFramesDecodeToTheFramesWritten)
{
    for (int compressFormat : {IrCompressFormatDelta, IrCompressFormatOffset}) {
        TempDir dir;
        TestRecordingRecipe recipe;
        recipe.ir = true;
        recipe.deviceName = "XT-900";
        recipe.compressFormat = compressFormat;
        // More than 24 frames, so the delta codec's regular key frame comes round a second time:
        // frames 0 and 24 are keys, the other 28 are not.
        recipe.frames = 30;
        recipe.parameterRows = 1;
        recipe.headerType = compressFormat == IrCompressFormatOffset ? 0 : 1;
        const std::string path = dir.filePath("compressed.mp4");
        const TestRecording recording = writeTestRecording(path, recipe);
        ASSERT_TRUE(recording.ok) << compressFormat;
        const std::vector<IrPacketView> frames = framePackets(irPackets(probeMediaFile(path)));
        ASSERT_EQ(frames.size(), recording.irFrames.size()) << compressFormat;
        // Kept outside the frame loop and fed in file order, so that whatever a delta frame takes
        // over from the frames before it is still there.
        IrDeltaBlockDecoder delta;
        IrOffsetBlockDecoder offset;
        for (size_t i = 0; i < frames.size(); ++i) {
            const MediaBytes& payload = frames[i].payload;
            std::vector<int16_t> values(recording.irFrames[i].size());
            int64_t decoded = 0;
            if (compressFormat == IrCompressFormatDelta) {
                decoded = delta.decode(payload.data(), payload.size(), values.data(), values.size());
                // Only the first picture is a key packet here, so keys come from the counter.
                EXPECT_EQ(delta.frameFlag() == kDeltaKeyFlag, i % 24 == 0) << i;
            } else {
                // The payload opens with the codec's own header; initialise reads it and answers
                // the length of the data behind it, which decode then takes from
                // kOffsetHeaderLength on. The length is checked first, because a negative one
                // would become a huge number in the cast to uint64_t.
                const int64_t dataLength = offset.initialise(payload.data(), payload.size());
                ASSERT_GT(dataLength, 0);
                decoded = offset.decode(payload.data() + kOffsetHeaderLength, uint64_t(dataLength), values.data(),
                                        values.size());
            }
            // The decoders answer the number of values, not bytes.
            EXPECT_EQ(decoded, int64_t(values.size())) << compressFormat << " frame " << i;
            EXPECT_EQ(values, recording.irFrames[i]) << compressFormat << " frame " << i;
            EXPECT_EQ(frames[i].header.rawLength, int32_t(values.size() * 2));
            // Strictly smaller: a frame stored raw in place of compressed would pass the value
            // comparison but not this.
            EXPECT_LT(frames[i].header.storedLength, frames[i].header.rawLength);
        }
    }
}

// Both codecs need a device name, and a frame size that fits their blocks: 60 is 7 * 8 + 4 and 46
// is 11 * 4 + 2, so neither divides evenly. Such a frame has to be answered with a failure and
// leave no packet behind, as a reader could not tell a damaged frame from a good one.
TEST(Recorder, FramesTheCodecsCannotHoldFail)
{
    const struct {
        const char* name;
        int compressFormat;
        const char* device;
        int width, height;
    } cases[] = {
        {"delta without device name", IrCompressFormatDelta, "", 64, 48},
        {"offset without device name", IrCompressFormatOffset, "", 64, 48},
        {"delta width not a multiple of 8", IrCompressFormatDelta, "XT-900", 60, 48},
        {"offset height not a multiple of 4", IrCompressFormatOffset, "XT-900", 64, 46},
    };
    for (const auto& c : cases) {
        TempDir dir;
        TestRecordingRecipe recipe;
        recipe.ir = true;
        recipe.deviceName = c.device;
        recipe.compressFormat = c.compressFormat;
        recipe.irWidth = c.width;
        recipe.irHeight = c.height;
        recipe.frames = 2;
        const std::string path = dir.filePath("refused.mp4");
        EXPECT_FALSE(writeTestRecording(path, recipe).ok) << c.name;
        // Holds both for an IR stream without frames and for a file with no IR stream, as
        // irPackets gives an empty list for either.
        EXPECT_TRUE(framePackets(irPackets(probeMediaFile(path))).empty()) << c.name;
    }
}

// Pins the byte layout of a frame packet: 40 bytes of header, 100 values of 2 bytes, and then the
// objects' document if there is one. That makes 240 bytes without objects, and 240 plus the
// document's length with one.
TEST(Recorder, IrPacketSizeFollowsValuesAndObjects)
{
    for (bool withObject : {false, true}) {
        TempDir dir;
        OrvelInfraredVideoRecorder recorder;
        const std::string path = dir.filePath("sizes.mp4");
        recorder.setVideoFilePath(path.c_str());
        OrvelVideoRecordOptions options = pictureOptions();
        options.hasIrData = true;
        recorder.setRecordOptions(options);
        OrvelIrStreamAllParams params;
        params.stream_param.data_format = IrDataFormatRaw16;
        recorder.setIrStreamParams(params);
        if (withObject)
            recorder.setAnalysisObjects({pointObject("P1", 1, 2)});
        ASSERT_TRUE(recorder.initRecorderContext());
        const MediaBytes rgb = calorix::testsupport::makeRgbPicture(64, 48, 0);
        // A picture has to come first, since an IR frame written ahead of the first picture is
        // dropped.
        ASSERT_TRUE(recorder.writeVideoFrame(pictureFrame(rgb, 0)));
        const std::vector<int16_t> values(100, 7);
        ASSERT_TRUE(recorder.writeIrDataFrame(irFrame(values)));
        recorder.finishRecord();

        const ProbedFile file = probeMediaFile(path);
        const auto frames = file.packetsOf(file.firstStream("data")->index);
        // No device name and no curve are set, so the frame is the only packet in the stream and
        // can be taken by index 0.
        ASSERT_EQ(frames.size(), 1u);
        const size_t jsonLength = withObject ? writeAnalysisDocument({pointObject("P1", 1, 2)}).size() : 0;
        EXPECT_EQ(frames[0]->data.size(), 240u + jsonLength);
        IrPacketHeader header;
        ASSERT_TRUE(readIrPacketHeader(frames[0]->data.data(), frames[0]->data.size(), header));
        EXPECT_EQ(header.rawLength, 200);
        EXPECT_EQ(header.storedLength, 200);
        EXPECT_EQ(header.jsonLength, int32_t(jsonLength));
    }
}

// The first accepted picture starts the file. Sound and IR frames before it are answered true and
// dropped, so a caller need not hold them back, while a picture that is refused starts nothing.
TEST(Recorder, FileStartsWithTheFirstPicture)
{
    TempDir dir;
    OrvelInfraredVideoRecorder recorder;
    const std::string path = dir.filePath("start.mp4");
    recorder.setVideoFilePath(path.c_str());
    OrvelVideoRecordOptions options = pcmOptions(AudioSampleFormatS16, 8000, 1);
    options.hasIrData = true;
    recorder.setRecordOptions(options);
    OrvelIrStreamAllParams params;
    params.stream_param.data_format = IrDataFormatRaw16;
    recorder.setIrStreamParams(params);
    ASSERT_TRUE(recorder.initRecorderContext());

    const std::vector<int16_t> values(64, 1);
    const std::vector<int16_t> pcm = calorix::testsupport::makeToneS16(8000, 1, 0, 1024);
    OrvelAudioFrameData audio;
    audio.format = AudioFrameFormatPcm;
    audio.sampleFormat = AudioSampleFormatS16;
    audio.sampleCount = 1024;
    audio.length = int32_t(pcm.size() * 2);
    audio.data = reinterpret_cast<const uint8_t*>(pcm.data());
    EXPECT_TRUE(recorder.writeIrDataFrame(irFrame(values))) << "dropped, not refused";
    EXPECT_TRUE(recorder.writeAudioFrame(audio)) << "dropped, not refused";

    const MediaBytes rgb = calorix::testsupport::makeRgbPicture(64, 48, 0);
    // Pictures that do not fit the options change nothing.
    OrvelVideoFrameData wrongFormat = pictureFrame(rgb, 0);
    // Each of these four frames differs from a good one in a single respect, so a refusal can be
    // put down to that respect; the last one lacks just one byte.
    wrongFormat.format = VideoFrameFormatBgr24;
    OrvelVideoFrameData wrongWidth = pictureFrame(rgb, 0, 32, 48);
    OrvelVideoFrameData wrongHeight = pictureFrame(rgb, 0, 64, 24);
    OrvelVideoFrameData shortData = pictureFrame(rgb, 0);
    shortData.length -= 1;
    for (const OrvelVideoFrameData* refused : {&wrongFormat, &wrongWidth, &wrongHeight, &shortData})
        EXPECT_FALSE(recorder.writeVideoFrame(*refused));
    EXPECT_FALSE(recorder.writeVideoH264Header("\0\0\0\1", 4)) << "only for pass-through recordings";

    // It has the same time, 0, as the refused pictures. A time not after the last picture's would
    // be left out, so the answer true shows that the refused ones left no time behind.
    EXPECT_TRUE(recorder.writeVideoFrame(pictureFrame(rgb, 0)));
    EXPECT_TRUE(recorder.writeIrDataFrame(irFrame(values)));
    EXPECT_TRUE(recorder.writeAudioFrame(audio));
    recorder.finishRecord();
    EXPECT_FALSE(recorder.writeVideoFrame(pictureFrame(rgb, 40000))) << "not recording";

    const ProbedFile file = probeMediaFile(path);
    // Of the two IR frames written only the one after the picture is there, and without a device
    // name no document is added to the count.
    EXPECT_EQ(file.packetsOf(file.firstStream("data")->index).size(), 1u);
    EXPECT_EQ(calorix::testsupport::decodeMediaFile(path).pictures, 1);
    // 1024 samples: one frame plus the encoder's own priming frame, nothing from before.
    EXPECT_EQ(file.packetsOf(file.firstStream("audio")->index).size(), 2u);
}

// H.264 units are stored as they come, so times, durations and key flags have to be worked out
// from the units themselves. The recorder holds each unit until the next one arrives, and this
// shows in the IR times checked at the end.
TEST(Recorder, PassThroughUnitsKeepTheirTimesDurationsAndKeys)
{
    TempDir dir;
    H264UnitMaker maker(64, 48, 25);
    const MediaBytes key = maker.next(true);
    const MediaBytes early1 = maker.next();
    const MediaBytes early2 = maker.next();
    // Without its parameter sets, types 7 and 8, this unit is a bare key picture of type 5; it has
    // to be marked as a key just like the one that starts with type 7.
    const MediaBytes idr = H264UnitMaker::withoutNalTypes(maker.next(true), {7, 8});
    const MediaBytes slice = maker.next();
    // Checks the fixture and not the recorder: the expectations below hold only if the units start
    // with exactly these types.
    ASSERT_EQ(H264UnitMaker::nalTypes(early1).front(), 1);
    ASSERT_EQ(H264UnitMaker::nalTypes(key).front(), 7);
    ASSERT_EQ(H264UnitMaker::nalTypes(idr), std::vector<int>({5}));
    ASSERT_EQ(H264UnitMaker::nalTypes(slice), std::vector<int>({1}));

    OrvelInfraredVideoRecorder recorder;
    const std::string path = dir.filePath("units.mp4");
    recorder.setVideoFilePath(path.c_str());
    OrvelVideoRecordOptions options = pictureOptions();
    options.videoFormat = VideoFrameFormatH264;
    options.hasIrData = true;
    recorder.setRecordOptions(options);
    // The delta codec refuses frames without a device name.
    recorder.setDeviceInfo({"XT-900", "", "", "", ""});
    OrvelIrStreamAllParams params;
    params.stream_param.ir_video_width = 8;
    params.stream_param.ir_video_height = 4;
    params.stream_param.data_format = IrDataFormatRaw16;
    params.stream_param.compress_format = IrCompressFormatDelta;
    recorder.setIrStreamParams(params);
    ASSERT_TRUE(recorder.initRecorderContext());
    // Taking out types 5 and 6 leaves the parameter sets, which go to the recorder before any
    // unit.
    const MediaBytes parameterSets = H264UnitMaker::withoutNalTypes(key, {5, 6});
    EXPECT_TRUE(
        recorder.writeVideoH264Header(reinterpret_cast<const char*>(parameterSets.data()), int(parameterSets.size())));

    // 8 * 4 = 32 values, the size given in the stream parameters.
    const std::vector<int16_t> values(32, 5);
    const auto unit = [](const MediaBytes& bytes, int64_t ptsUs) {
        OrvelVideoFrameData frame;
        frame.format = VideoFrameFormatH264;
        frame.pts = ptsUs;
        frame.width = 64;
        frame.height = 48;
        frame.length = int32_t(bytes.size());
        frame.data = bytes.data();
        return frame;
    };
    // Types 1, 1, 7, 5, 1: the plain slices before the first key are dropped; an IR frame follows
    // every unit.
    const std::vector<std::pair<const MediaBytes*, int64_t>> units = {
        {&early1, 1000000}, {&early2, 1040000}, {&key, 0}, {&idr, 40000}, {&slice, 80000}};
    // The dropped slices carry times of 1 s and more, the key that follows starts at 0. Had the
    // slices counted, the key would be a step back in time. Dropped units and their IR frames are
    // still answered true.
    for (const auto& [bytes, ptsUs] : units) {
        EXPECT_TRUE(recorder.writeVideoFrame(unit(*bytes, ptsUs)));
        EXPECT_TRUE(recorder.writeIrDataFrame(irFrame(values)));
    }
    OrvelVideoFrameData tooShort = unit(key, 0);
    tooShort.length = 4;
    EXPECT_FALSE(recorder.writeVideoFrame(tooShort)) << "no NAL header";
    recorder.finishRecord();

    const ProbedFile file = probeMediaFile(path);
    const auto video = file.packetsOf(0);
    // Five units went in, less the two slices ahead of the first key.
    ASSERT_EQ(video.size(), 3u);
    const int64_t pts[] = {0, 3600, 7200};
    const bool keys[] = {true, true, false};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(video[i]->pts, pts[i]) << i;
        // A duration is the distance to the next unit, 40000 us or 3600 ticks here; nothing
        // follows the last one, so it takes over the duration before it.
        EXPECT_EQ(video[i]->duration, 3600) << i << ": the last unit lasts as long as the one before";
        EXPECT_EQ(video[i]->isKey, keys[i]) << i;
    }
    EXPECT_EQ(calorix::testsupport::decodeMediaFile(path).pictures, 3);

    // A unit reaches the file when the next one arrives; the IR frame written after a key packet
    // is a key frame.
    const std::vector<IrPacketView> frames = framePackets(irPackets(file));
    // Five IR frames were written and the two beside the dropped slices are gone. While the key is
    // held, its IR frame gets time 0; when idr arrives the key goes out, and the next IR frame
    // gets 0 as well; when slice arrives idr goes out, and the last one gets 3600.
    ASSERT_EQ(frames.size(), 3u);
    const int64_t irPts[] = {0, 0, 3600};
    const bool irKeys[] = {true, true, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i].pts, irPts[i]) << i;
        // The first payload byte is the delta codec's frame flag, 0x01 for a key.
        EXPECT_EQ(frames[i].payload[0] == 0x01, irKeys[i]) << i;
    }
}

// Sound given as PCM and sound given as AAC both have to arrive without gaps and without losing
// the end.
TEST(Recorder, SoundReachesTheFileWhole)
{
    for (int audioFormat : {AudioFrameFormatPcm, AudioFrameFormatAac}) {
        TempDir dir;
        TestRecordingRecipe recipe;
        recipe.audio = true;
        recipe.audioFormat = audioFormat;
        recipe.frames = 20;
        const std::string path = dir.filePath("sound.mp4");
        const TestRecording recording = writeTestRecording(path, recipe);
        ASSERT_TRUE(recording.ok) << audioFormat;
        const ProbedFile file = probeMediaFile(path);
        const auto audio = file.packetsOf(file.firstStream("audio")->index);
        // Adds up the durations, so every packet has to begin exactly where the one before ended,
        // and the first one at 0. The sound stream's clock counts samples, so the final sum can be
        // compared with the number of samples written.
        int64_t clock = 0;
        for (const ProbedPacket* packet : audio) {
            EXPECT_EQ(packet->pts, clock);
            clock += packet->duration;
        }
        const calorix::testsupport::DecodedCounts decoded = calorix::testsupport::decodeMediaFile(path);
        // The tail short of a whole frame is padded, never dropped.
        EXPECT_GE(decoded.audioSamples, recording.audioSamplesWritten) << audioFormat;
        EXPECT_GE(clock, recording.audioSamplesWritten) << audioFormat;
    }
}

// Sample formats other than interleaved 16-bit have to be converted for the encoder. The sample
// count is per channel, so a block takes 1024 * channels * bytes: 8192 for planar float stereo,
// 4096 for planar 16-bit stereo and 1024 for 8-bit mono.
TEST(Recorder, PlanarAndMonoSoundIsConverted)
{
    const struct {
        int sampleFormat;
        int channels;
        int bytesPerSample;
    } cases[] = {{AudioSampleFormatFloatPlanar, 2, 4}, {AudioSampleFormatS16Planar, 2, 2}, {AudioSampleFormatU8, 1, 1}};
    for (const auto& c : cases) {
        TempDir dir;
        OrvelInfraredVideoRecorder recorder;
        const std::string path = dir.filePath("planar.mp4");
        recorder.setVideoFilePath(path.c_str());
        recorder.setRecordOptions(pcmOptions(c.sampleFormat, 16000, c.channels));
        ASSERT_TRUE(recorder.initRecorderContext()) << c.sampleFormat;
        const MediaBytes rgb = calorix::testsupport::makeRgbPicture(64, 48, 0);
        ASSERT_TRUE(recorder.writeVideoFrame(pictureFrame(rgb, 0)));
        MediaBytes block(size_t(1024 * c.channels * c.bytesPerSample), 0x40);
        OrvelAudioFrameData audio;
        audio.format = AudioFrameFormatPcm;
        audio.sampleFormat = c.sampleFormat;
        audio.sampleCount = 1024;
        // One byte short of what the sample count asks for, so the block is refused; the whole
        // blocks after it are still accepted by the same recording.
        audio.length = int32_t(block.size()) - 1;
        audio.data = block.data();
        EXPECT_FALSE(recorder.writeAudioFrame(audio)) << c.sampleFormat << ": a block short of its samples";
        audio.length = int32_t(block.size());
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(recorder.writeAudioFrame(audio)) << c.sampleFormat;
        recorder.finishRecord();
        // At least, not exactly: the encoder works in whole frames, and padding can add samples to
        // the 3072 written.
        EXPECT_GE(calorix::testsupport::decodeMediaFile(path).audioSamples, 3 * 1024) << c.sampleFormat;
    }
}

// Path and options are fixed from initRecorderContext until finishRecord. Setters called in
// between take no effect, neither on the open file nor by creating another one.
TEST(Recorder, OptionsSetWhileRecordingAreIgnored)
{
    TempDir dir;
    OrvelInfraredVideoRecorder recorder;
    const std::string first = dir.filePath("first.mp4");
    const std::string second = dir.filePath("second.mp4");
    recorder.setVideoFilePath(first.c_str());
    recorder.setRecordOptions(pictureOptions(64, 48));
    ASSERT_TRUE(recorder.initRecorderContext());
    EXPECT_FALSE(recorder.initRecorderContext()) << "a file is already open";
    recorder.setVideoFilePath(second.c_str());
    recorder.setRecordOptions(pictureOptions(32, 16));
    const MediaBytes large = calorix::testsupport::makeRgbPicture(64, 48, 0);
    const MediaBytes small = calorix::testsupport::makeRgbPicture(32, 16, 0);
    EXPECT_TRUE(recorder.writeVideoFrame(pictureFrame(large, 0)));
    // Its time is later than the first picture's, so the refusal comes from the size and not from
    // the clock.
    EXPECT_FALSE(recorder.writeVideoFrame(pictureFrame(small, 40000, 32, 16)));
    recorder.finishRecord();
    EXPECT_FALSE(std::filesystem::exists(second));

    // Set once more, because the same calls made during the recording were ignored.
    recorder.setVideoFilePath(second.c_str());
    recorder.setRecordOptions(pictureOptions(32, 16));
    ASSERT_TRUE(recorder.initRecorderContext()) << "the next file takes the new options";
    EXPECT_TRUE(recorder.writeVideoFrame(pictureFrame(small, 0, 32, 16)));
    recorder.finishRecord();
    EXPECT_EQ(probeMediaFile(first).streams[0].width, 64);
    EXPECT_EQ(probeMediaFile(second).streams[0].width, 32);
}

// A start that fails must leave nothing half open: the next write is refused, and the same object
// can start a good file straight away.
TEST(Recorder, StartFailuresLeaveTheRecorderIdle)
{
    TempDir dir;
    const struct {
        const char* name;
        std::string path;
        OrvelVideoRecordOptions options;
    } cases[] = {
        {"missing folder", dir.filePath("missing/file.mp4"), pictureOptions()},
        {"no picture size", dir.filePath("a.mp4"), pictureOptions(0, 0)},
        {"sound without a rate", dir.filePath("b.mp4"), pcmOptions(AudioSampleFormatS16, 0, 2)},
        {"PCM of no known sample format", dir.filePath("c.mp4"), pcmOptions(42, 44100, 2)},
    };
    for (const auto& c : cases) {
        // A new recorder for each case, so the state left by one failure cannot influence the
        // next.
        OrvelInfraredVideoRecorder recorder;
        recorder.setVideoFilePath(c.path.c_str());
        recorder.setRecordOptions(c.options);
        EXPECT_FALSE(recorder.initRecorderContext()) << c.name;
        const MediaBytes rgb = calorix::testsupport::makeRgbPicture(64, 48, 0);
        // The picture itself would fit, so the refusal comes from there being no recording.
        EXPECT_FALSE(recorder.writeVideoFrame(pictureFrame(rgb, 0))) << c.name;
        // A good start afterwards works with the same object.
        const std::string good = dir.filePath("good.mp4");
        recorder.setVideoFilePath(good.c_str());
        recorder.setRecordOptions(pictureOptions());
        EXPECT_TRUE(recorder.initRecorderContext()) << c.name;
        // Closes a file that never got a picture. The folder is shared by all cases, so each round
        // opens good.mp4 over the one from the round before.
        recorder.finishRecord();
    }
}

// Pictures, sound and IR frames from three threads while a fourth changes the objects; run under
// ThreadSanitizer this shows the recorder's locking.
TEST(Recorder, FedFromThreeThreads)
{
    TempDir dir;
    OrvelInfraredVideoRecorder recorder;
    const std::string path = dir.filePath("threads.mp4");
    recorder.setVideoFilePath(path.c_str());
    OrvelVideoRecordOptions options = pcmOptions(AudioSampleFormatS16, 16000, 1);
    options.hasIrData = true;
    recorder.setRecordOptions(options);
    recorder.setDeviceInfo({"XT-900", "", "", "", ""});
    TestRecordingRecipe recipe;
    recipe.compressFormat = IrCompressFormatDelta;
    const OrvelIrStreamAllParams params = irParamsFor(recipe);
    recorder.setIrStreamParams(params);
    ASSERT_TRUE(recorder.initRecorderContext());

    // Each thread delivers 40 pieces: pictures 40000 us apart, and blocks of 640 samples, which at
    // 16000 a second also last 40 ms.
    constexpr int kPictures = 40;
    // Shared by the three writing threads, hence atomic; it is read after they have been joined.
    std::atomic<bool> allTrue{true};
    std::thread video([&] {
        for (int i = 0; i < kPictures; ++i) {
            const MediaBytes rgb = calorix::testsupport::makeRgbPicture(64, 48, i);
            // The write stands to the left of &&, so it is still made after an earlier failure;
            // the other way round it would be skipped.
            allTrue = recorder.writeVideoFrame(pictureFrame(rgb, i * 40000)) && allTrue;
        }
    });
    std::thread audio([&] {
        for (int i = 0; i < kPictures; ++i) {
            const std::vector<int16_t> pcm = calorix::testsupport::makeToneS16(16000, 1, i * 640, 640);
            OrvelAudioFrameData block;
            block.format = AudioFrameFormatPcm;
            block.sampleFormat = AudioSampleFormatS16;
            block.sampleCount = 640;
            block.length = 1280;
            block.data = reinterpret_cast<const uint8_t*>(pcm.data());
            allTrue = recorder.writeAudioFrame(block) && allTrue;
        }
    });
    std::thread ir([&] {
        for (int i = 0; i < kPictures; ++i) {
            const std::vector<int16_t> values = makeIrFrame(64, 48, 1, 1, i);
            allTrue = recorder.writeIrDataFrame(irFrame(values)) && allTrue;
        }
    });
    // The test's own thread is the fourth: it changes objects and hands in user bytes while the
    // others write.
    for (int i = 0; i < kPictures; ++i) {
        recorder.setAnalysisObjects({pointObject("P" + std::to_string(i), i, i)});
        recorder.setIrUserCustomParams("ab", 2);
    }
    recorder.setIrStreamParams(params);
    // All writers have to be done before finishRecord, because a write after it is answered false
    // and would clear allTrue.
    video.join();
    audio.join();
    ir.join();
    recorder.finishRecord();
    EXPECT_TRUE(allTrue.load());

    const ProbedFile file = probeMediaFile(path);
    ASSERT_TRUE(file.opened);
    // Only the pictures can be counted. How many sound blocks and IR frames come before the first
    // picture depends on the threads' timing, and those are dropped though answered true.
    EXPECT_EQ(calorix::testsupport::decodeMediaFile(path).pictures, kPictures);
    int64_t lastPts = 0;
    for (const IrPacketView& packet : irPackets(file)) {
        // Equal times are allowed, since several IR packets can fall between two pictures.
        EXPECT_GE(packet.pts, lastPts) << "IR packets take the time of the last picture written";
        lastPts = packet.pts;
        // Objects are attached to frames alone; documents and user bytes carry no JSON, whatever
        // the fourth thread sets meanwhile.
        EXPECT_TRUE(packet.header.jsonLength == 0 || packet.header.type == IrPacketFrame);
    }
}

// A file to play in an ordinary player, kept when CALORIX_KEEP_RECORDING_DIR names a folder.
TEST(Recorder, KeepsAPlayableFileOnRequest)
{
    const char* folder = std::getenv("CALORIX_KEEP_RECORDING_DIR");
    // A variable that is set but empty counts as not set.
    if (!folder || !*folder)
        GTEST_SKIP() << "set CALORIX_KEEP_RECORDING_DIR to keep a recording";
    const TestRecordingRecipe recipe = cameraRecordingRecipe(75);
    // Goes into the named folder instead of a temporary one. The folder has to exist, as the
    // recorder does not start in a missing one.
    const std::string path = (std::filesystem::path(folder) / "calorix-recording.mp4").string();
    EXPECT_TRUE(writeTestRecording(path, recipe).ok);
    std::printf("kept %s\n", path.c_str());
}

} // namespace
} // namespace calorix::irvideo::testing
