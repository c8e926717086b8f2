// Files written by the recorder play back whole through the decoder.
#include "PlaybackHarness.h"
#include "TestRecording.h"
#include "calorix/irvideo/IrPacket.h"
#include "calorix/irvideo/RecordFields.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix::irvideo::testing {
namespace {

// Counts the IR frames in the file without the decoder, as a second opinion on what playback
// delivered. Only the first data stream is looked at, packets of other types are passed over, and
// a file with no such stream gives 0.
size_t probedIrFrames(const std::string& path)
{
    const auto file = calorix::testsupport::probeMediaFile(path);
    const auto* stream = file.firstStream("data");
    size_t frames = 0;
    if (stream) {
        for (const auto* packet : file.packetsOf(stream->index)) {
            IrPacketHeader header;
            // Adds true as 1 and false as 0. The type is looked at only after the header was read,
            // so a packet too broken to parse counts as nothing.
            frames +=
                readIrPacketHeader(packet->data.data(), packet->data.size(), header) && header.type == IrPacketFrame;
        }
    }
    return frames;
}

// Each case writes a recording, plays it to the end, and then compares the logged events with what
// the writer says it put in. The cases pair the three compress formats with and without sound,
// then leave IR out.
TEST(DecoderRoundTrip, EveryPictureIrFrameAndSoundReadsBack)
{
    const struct {
        int compressFormat;
        bool audio;
        bool ir;
        const char* device;
    } cases[] = {
        {IrCompressFormatNone, true, true, "XT-900"},   {IrCompressFormatNone, false, true, ""},
        {IrCompressFormatDelta, true, true, "XT-900"},  {IrCompressFormatDelta, false, true, "XT-900"},
        {IrCompressFormatOffset, true, true, "XT-900"}, {IrCompressFormatOffset, false, true, "XT-900"},
        {IrCompressFormatNone, true, false, "XT-900"},  {IrCompressFormatNone, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "compress " << c.compressFormat << " audio " << c.audio << " ir " << c.ir
                                          << " device '" << c.device << "'");
        calorix::testsupport::TempDir dir;
        TestRecordingRecipe recipe;
        recipe.frames = 30;
        recipe.audio = c.audio;
        recipe.ir = c.ir;
        recipe.deviceName = c.device;
        recipe.compressFormat = c.compressFormat;
        // The offset format is written with header type 0, the other two with 1.
        recipe.headerType = c.compressFormat == IrCompressFormatOffset ? 0 : 1;
        recipe.curve = {11, -22, 33};
        const std::string path = dir.filePath("round.mp4");
        const TestRecording recording = writeTestRecording(path, recipe);
        ASSERT_TRUE(recording.ok);

        Player player;
        ASSERT_TRUE(player.start(path));
        ASSERT_TRUE(player.log.waitForState(3));
        EXPECT_EQ(player.decoder.hasAudioStream(), c.audio);
        EXPECT_EQ(player.decoder.hasIrDataStream(), c.ir);
        // Copied before the stop, so the comparisons below cover what had arrived when state 3 was
        // reported. The states are fetched again later, because the last one comes after this
        // copy.
        const std::vector<PlaybackEvent> events = player.log.events();
        player.decoder.stopVideoDecode();

        std::vector<int64_t> pictures;
        std::vector<std::vector<int16_t>> irFrames;
        int64_t samples = 0;
        // Below any picture time counted from 0, so sound that arrives before the first picture
        // fails the check further down.
        int64_t lastPicture = -1;
        for (const PlaybackEvent& event : events) {
            if (event.kind == 'V') {
                pictures.push_back(event.value);
                lastPicture = event.value;
                // The recipe leaves the size at its default: 64 x 48 pixels of 3 bytes make 9216
                // for each picture.
                EXPECT_EQ(event.count, 64 * 48 * 3);
            } else if (event.kind == 'I') {
                irFrames.push_back(event.values);
            } else if (event.kind == 'A') {
                samples += event.count;
                // Sound follows the picture it belongs to; only the tail runs on alone.
                if (size_t(pictures.size()) < recording.pictureTimesUs.size()) {
                    EXPECT_LE(event.value, lastPicture);
                }
            }
        }
        // Comparing the whole list catches a picture that is lost, repeated or out of order, not
        // just a wrong count.
        EXPECT_EQ(pictures, recording.pictureTimesUs);
        if (c.ir) {
            // Must stop the test on a mismatch, since the loop below indexes both lists with one
            // counter.
            ASSERT_EQ(irFrames.size(), recording.irFrames.size());
            for (size_t i = 0; i < irFrames.size(); ++i)
                EXPECT_EQ(irFrames[i], recording.irFrames[i]) << "IR frame " << i;
            EXPECT_EQ(probedIrFrames(path), irFrames.size());
        } else {
            EXPECT_TRUE(irFrames.empty());
        }
        // The decoder may hand out more samples than were written, but not fewer. This alone would
        // accept sound from a silent file, which the next line rules out.
        EXPECT_GE(samples, recording.audioSamplesWritten);
        EXPECT_EQ(samples > 0, c.audio);

        // Read after the stop: the document fields must still be there, while the curve pointer
        // must be null although the recipe had a curve.
        const OrvelIrStreamAllParams params = player.decoder.getIrStreamParams();
        // Parameters are expected only with both IR and a device name. A named device without IR,
        // or IR with an empty name, must leave the defaults.
        if (c.ir && std::strlen(c.device) > 0) {
            EXPECT_EQ(player.decoder.getDeviceInfo().device_name, c.device);
            EXPECT_TRUE(sameDocumentFields(params, irParamsFor(recipe)));
        } else {
            EXPECT_TRUE(player.decoder.getDeviceInfo().device_name.empty());
            EXPECT_TRUE(sameDocumentFields(params, OrvelIrStreamAllParams()));
        }
        EXPECT_EQ(params.curve_param.curve_data, nullptr) << "cleared with the decoder";
        const auto states = player.log.eventsOf('D');
        ASSERT_EQ(states.size(), 3u);
        EXPECT_EQ(states[0].value, 1);
        EXPECT_EQ(states[1].value, 3);
        EXPECT_EQ(states[2].value, 0);
    }
}

TEST(DecoderRoundTrip, DocumentsCurveObjectsAndUserBytesArrive)
{
    calorix::testsupport::TempDir dir;
    TestRecordingRecipe recipe;
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    recipe.curve = {5, 6, 7, 8};
    AnalysisObjectInfo object;
    object.name = "R1";
    object.points = {{1, 1}, {9, 9}};
    recipe.objects = {object};
    recipe.userData = "{\"user\":true}";
    recipe.userDataAfterFrame = 3;
    const std::string path = dir.filePath("documents.mp4");
    ASSERT_TRUE(writeTestRecording(path, recipe).ok);

    Player player;
    ASSERT_TRUE(player.start(path));
    ASSERT_TRUE(player.log.waitForState(3));
    const OrvelIrStreamAllParams params = player.decoder.getIrStreamParams();
    ASSERT_NE(params.curve_param.curve_data, nullptr);
    // The parameters carry only a pointer and a length, so the values are copied out while the
    // decoder has not been stopped; the test above shows the pointer null after a stop.
    const std::vector<int16_t> curve(params.curve_param.curve_data,
                                     params.curve_param.curve_data + params.curve_param.curve_data_length);
    EXPECT_EQ(curve, recipe.curve);
    const std::vector<AnalysisObjectInfo> objects = player.decoder.getAnalysisObjects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0], object);

    const std::vector<PlaybackEvent> events = player.log.events();
    std::string order;
    for (const PlaybackEvent& event : events) {
        if (event.kind == 'S')
            order += std::to_string(event.value);
        else if (event.kind == 'I' && order.find('I') == std::string::npos)
            order += 'I';
    }
    EXPECT_EQ(order, "234I") << "parameters, curve, then the objects before the first frame that carries them";
    const auto user = player.log.eventsOf('U');
    // The bytes were written once, after frame 3, and must arrive once and unchanged.
    ASSERT_EQ(user.size(), 1u);
    EXPECT_EQ(user[0].text, recipe.userData);
}

} // namespace
} // namespace calorix::irvideo::testing
