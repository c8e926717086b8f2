// The radiometric stream of a live camera: packets into frames, the checksum, the decoder, the
// parameter row and the calibration choice.

#include "IRVideoKRtsp.h"
#include "LiveInfraredFrames.h"
#include "VideoTestSupport.h"
#include "calorix/irvideo/IrDeltaBlockCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace live_frames_test {

using namespace calorix::videoanalysis;
using calorix::irvideo::DeltaFrameKind;
using calorix::irvideo::IrDeltaBlockEncoder;

// Wide enough that the highest parameter word used below, 141, still falls in the first row after
// the picture.
constexpr int kWidth = 160;
// Counts picture rows only. It is a multiple of four, and so is the encoded height of kHeight + 4
// = 12 rows, which the decoder needs.
constexpr int kHeight = 8;

// A frame of kWidth x kHeight picture values and one row after it.
std::vector<int16_t> liveFrame(int index, const std::vector<std::pair<int, int16_t>>& rowWords = {})
{
    // Four extra rows are reserved, 160 * 12 = 1920 values in all. Only the first of them gets
    // parameter words; the rest stays zero.
    std::vector<int16_t> values(size_t(kWidth) * (kHeight + 4));
    // The pattern repeats every 97 values, which does not divide the width, so neighbouring rows
    // differ. Adding the index makes successive frames differ too, so a repeated or swapped frame
    // shows up in a comparison.
    for (size_t position = 0; position < size_t(kWidth) * kHeight; ++position)
        values[position] = int16_t(3000 + int(position % 97) + index);
    int16_t* row = values.data() + kWidth * kHeight;
    // These two marker words are what readLiveParameterRow needs to find at the start of the row.
    // rowWords is applied after them, so an entry for word 0 or 1 would replace a marker.
    row[0] = 0x0055;
    row[1] = 0x00AA;
    for (const auto& [word, value] : rowWords)
        row[word] = value;
    return values;
}

// Returns a copy of the encoded bytes, made while the local encoder still exists. The rows
// argument can differ from the height of the values, which the decoder test uses to get an
// unsupported height.
std::vector<uint8_t> encodePayload(const std::vector<int16_t>& values, int rows = kHeight + 4)
{
    auto encoder = IrDeltaBlockEncoder::create(kWidth, rows);
    const uint8_t* bytes = nullptr;
    DeltaFrameKind kind;
    const int64_t length = encoder->encode(values.data(), values.size(), true, bytes, kind);
    return std::vector<uint8_t>(bytes, bytes + length);
}

// The first packet (55 AA, L, C, first bytes) and continuation packets of one frame.
std::vector<std::vector<uint8_t>> packetsOf(const std::vector<uint8_t>& payload, size_t packetCount, uint32_t checksum)
{
    std::vector<std::vector<uint8_t>> packets;
    // Rounded up, so the last packet may be shorter. A very small payload can yield fewer packets
    // than asked for: 11 bytes in 5 packets gives a step of 3 and only 4 packets.
    const size_t step = (payload.size() + packetCount - 1) / packetCount;
    for (size_t start = 0; start < payload.size(); start += step) {
        std::vector<uint8_t> packet;
        if (start == 0) {
            const uint32_t length = uint32_t(payload.size());
            packet = {0x55, 0xAA};
            // The ten header bytes come on top of the step, so the first packet is ten bytes
            // longer than its share of the payload. Length and checksum are copied in host byte
            // order.
            packet.resize(10);
            std::memcpy(packet.data() + 2, &length, 4);
            std::memcpy(packet.data() + 6, &checksum, 4);
        }
        packet.insert(packet.end(), payload.begin() + long(start),
                      payload.begin() + long(std::min(payload.size(), start + step)));
        packets.push_back(packet);
    }
    return packets;
}

uint32_t checksumOf(const std::vector<uint8_t>& payload)
{
    return JamCrc32()(payload.data(), payload.size());
}

TEST(LiveFrames, ChecksumIsJamCrc)
{
    // The array also holds a terminating zero, so the length 9 is given explicitly. The expected
    // value is the bitwise complement of the usual CRC-32 check value 0xCBF43926.
    const char text[] = "123456789";
    EXPECT_EQ(JamCrc32()(reinterpret_cast<const uint8_t*>(text), 9), 0x340BC6D9u);
}

TEST(LiveFrames, AssemblesEachFrameOnceWhenItsLastByteArrives)
{
    const std::vector<uint8_t> payload = encodePayload(liveFrame(0));
    for (const size_t packetCount : {size_t(1), size_t(5)}) {
        SCOPED_TRACE(packetCount);
        LiveFrameAssembler assembler;
        const auto packets = packetsOf(payload, packetCount, checksumOf(payload));
        // Guards the loop below, which expects completion exactly at index packetCount - 1.
        ASSERT_EQ(packets.size(), packetCount);
        for (size_t index = 0; index < packets.size(); ++index) {
            EXPECT_EQ(assembler.feed(packets[index].data(), packets[index].size()), index + 1 == packetCount);
            // Packets of up to two bytes are ignored, also in the middle of a frame.
            EXPECT_FALSE(assembler.feed(packets[index].data(), 2));
        }
        EXPECT_EQ(assembler.payload(), payload);
        // A continuation after the frame does not decode it again.
        EXPECT_FALSE(assembler.feed(packets.back().data() + 10, 5));
    }
}

TEST(LiveFrames, DropsFramesWithAChangedByteOrNoLength)
{
    const std::vector<uint8_t> payload = encodePayload(liveFrame(0));
    LiveFrameAssembler assembler;
    auto packets = packetsOf(payload, 5, checksumOf(payload));
    // Packet 3 has no header, so this flips a payload bit. The length still adds up and only the
    // checksum can reject the frame.
    packets[3][7] ^= 0x01;
    bool completed = false;
    for (const auto& packet : packets)
        completed = assembler.feed(packet.data(), packet.size()) || completed;
    EXPECT_FALSE(completed);

    const std::vector<std::vector<uint8_t>> emptyFrame = {{0x55, 0xAA, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}, {3, 4, 5, 6}};
    for (const auto& packet : emptyFrame)
        EXPECT_FALSE(assembler.feed(packet.data(), packet.size()));
    // A length beyond the largest frame is no frame either.
    std::vector<uint8_t> huge = {0x55, 0xAA, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint32_t tooLong = kLiveMaxPayload + 1;
    std::memcpy(huge.data() + 2, &tooLong, 4);
    EXPECT_FALSE(assembler.feed(huge.data(), huge.size()));
    // After the rejected header no frame is open, so payload bytes arriving now must not complete
    // one.
    EXPECT_FALSE(assembler.feed(payload.data(), payload.size()));
}

TEST(LiveFrames, DecodesWholeBandsAndReadsTheRowAfterThePicture)
{
    const std::vector<int16_t> values = liveFrame(2, {{10, 0x2315}, {21, 2}, {140, 1234}, {141, 99}});
    LiveFrameDecoder decoder;
    const int64_t decoded = decoder.decode(encodePayload(values));
    ASSERT_EQ(decoded, int64_t(values.size()));
    EXPECT_EQ(std::vector<int16_t>(decoder.values(), decoder.values() + decoded), values);

    const auto row = readLiveParameterRow(decoder.values(), decoded, kWidth * kHeight);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->palette(), 3);
    EXPECT_EQ(row->gear(), 2);
    // One value too early, the row would start on the last picture value, 3000 + 1279 % 97 + 2 =
    // 3020, which is not the marker 0x0055.
    EXPECT_FALSE(readLiveParameterRow(decoder.values(), decoded, kWidth * kHeight - 1));
    // With 141 values after the picture, words 0 to 140 exist but word 141 does not, so the row
    // counts as incomplete.
    EXPECT_FALSE(readLiveParameterRow(decoder.values(), kWidth * kHeight + 141, kWidth * kHeight));

    calorix::ImageMeasureParam measure{};
    calorix::ImageExtraParam extra{};
    calorix::ImageMappingParam mapping{};
    // Non-zero starting limits show which one is overwritten: 1234 from word 140 replaces the high
    // limit, while the low limit stays 6 although word 141 holds 99.
    calorix::ImageIsoParam iso{0, 5, 6, 0, 0};
    applyLiveRow(*row, measure, extra, mapping, iso);
    EXPECT_EQ(iso.type, 1);
    EXPECT_EQ(iso.highTenths, 1234);
    EXPECT_EQ(iso.lowTenths, 6); // type 1 keeps the second limit
    EXPECT_EQ(uint32_t(iso.colour), 0xFF00A2FFu);
    EXPECT_EQ(uint32_t(iso.otherColour), 0xFFFFFF00u);
    EXPECT_EQ(mapping.isManual, 1);
    EXPECT_EQ(measure.curveMode, 1);
    EXPECT_EQ(isothermColour(12), 0xFFFF0000u);

    // A height that is not a multiple of four fails.
    EXPECT_EQ(LiveFrameDecoder().decode(encodePayload(liveFrame(0), kHeight + 3)), 0);
}

TEST(LiveFrames, TheLastMatchingCalibrationDecides)
{
    BaseMeasureParam calibration;
    calibration.curves.resize(1);
    calibration.curves[0].gear = 1;
    calibration.curves[0].lens = 0;
    calibration.curves[0].tempRang = 2;
    calibration.curves[0].curve_length = 5;
    // Read as little-endian pairs: 10 00 gives 16, FF FF gives -1, and the odd fifth byte is
    // dropped.
    calibration.curves[0].curve_data = {0x10, 0x00, 0xFF, 0xFF, 0x33};
    MeasureContent first;
    first.measure_gear = 1;
    first.measure_range_index = 2;
    first.measure_range_max = 150;
    first.measure_range_min = -20;
    first.k_f = 11;
    first.distance = {{0, 1}, {1, 2}};
    MeasureContent other = first;
    other.camera_lens = 1; // another lens: not applied
    other.k_f = 99;
    // Copies gear, range index and distance from the first entry, so both match the curve. The
    // differing maximum and k_f reveal which was used: 650 becomes 6500 tenths, not 1500.
    MeasureContent last = first;
    last.measure_range_max = 650;
    last.k = {{0, 7}};
    last.k_f = 22;
    calibration.contents = {first, other, last};

    calorix::ImageExtraParam extra{};
    int32_t high = 0;
    int32_t low = 0;
    ASSERT_TRUE(selectLiveCalibration(calibration, extra, high, low));
    EXPECT_EQ(high, 6500);
    EXPECT_EQ(low, -200);
    EXPECT_EQ(extra.calibrationWord13, 22); // extra word 72
    EXPECT_EQ(extra.calibrationWord20, 7);  // extra word 74
    EXPECT_EQ(extra.calibrationWords14To19[0], 1);
    EXPECT_EQ(liveCurve(calibration), (std::vector<int16_t>{16, -1}));

    // No entry has this lens, so selection fails and must leave the extra block as it was.
    calibration.curves[0].lens = 5;
    calorix::ImageExtraParam untouched{};
    EXPECT_FALSE(selectLiveCalibration(calibration, untouched, high, low));
    EXPECT_EQ(untouched.calibrationWord13, 0);
}

TEST(LiveFrames, PositionComesInThousandthsAndIsAskedForEveryFewPackets)
{
    CameraGpsRecord gps;
    gps.gps_enable = 1;
    gps.latitude_ref = 1;
    gps.latitude_d = 30;
    gps.latitude_m = 30;
    gps.longitude_d = 11;
    // 36000 thousandths are 36 seconds, or 36 / 3600 = 0.01 degrees. A reference of 1 makes
    // latitude and altitude negative.
    gps.longitude_s = 36000; // 36 seconds
    gps.altitude_ref = 1;
    gps.altitude = 519000;
    const calorix::ImageGpsParam block = gpsBlockFromCamera(gps);
    EXPECT_EQ(block.isPresent, 1);
    EXPECT_DOUBLE_EQ(block.latitude, -30.5);
    EXPECT_DOUBLE_EQ(block.longitude, 11.01);
    EXPECT_DOUBLE_EQ(block.altitude, -519.0);

    // The values fit 60 / rate rounded down, with a minimum of 1: 60 / 25 = 2.4 gives 2, and 60 /
    // 7 gives 8. A rate of zero gives 60 instead of a division by zero.
    const std::pair<double, int32_t> intervals[] = {{25.0, 2}, {0.0, 60}, {100.0, 1}, {60.0, 1}, {7.0, 8}, {0.5, 120}};
    for (const auto& [rate, packets] : intervals)
        EXPECT_EQ(gpsPacketInterval(rate), packets) << rate;
}

// A live source with no camera behind it (its requests fail at once), fed packets directly.
class OfflineLiveSource : public IRVideoKRtsp {
public:
    OfflineLiveSource() : IRVideoKRtsp("")
    {
        // Sets the picture size and rate by hand, before any packet is fed. The height excludes
        // the parameter rows that follow the picture in the payload.
        changeStreamDescription([](StreamDescription& stream) {
            stream.videoWidth = kWidth;
            stream.videoHeight = kHeight;
            stream.frameRate = 25.0;
        });
    }
};

TEST(LiveFrames, TheSourceDecodesEveryCompleteFrameOnceAndKeepsItsPicture)
{
    // Declared before the source, so it is destroyed after it and outlives the object that reports
    // to it.
    calorix::videoanalysis::testing::CallbackLog log;
    OfflineLiveSource source;
    const VideoOpenCallbacks callbacks = log.callbacks();
    source.setCallbacks(&callbacks);
    for (int index = 0; index < 3; ++index) {
        const std::vector<uint8_t> payload = encodePayload(liveFrame(index, {{131, 95}, {133, 30}}));
        // The middle frame travels in a single packet and its neighbours in five, so the source
        // must handle a change of packet count between frames.
        for (const auto& packet : packetsOf(payload, index == 1 ? 1 : 5, checksumOf(payload)))
            source.handleInfraredPacket(packet.data(), packet.size());
    }
    ASSERT_EQ(log.frames.size(), 3u);
    for (int index = 0; index < 3; ++index) {
        // Built without the row words, since only the picture part is compared; words 131 and 133
        // are checked through the frame infos.
        const std::vector<int16_t> values = liveFrame(index);
        EXPECT_EQ(log.frames[size_t(index)], std::vector<int16_t>(values.begin(), values.begin() + kWidth * kHeight));
        EXPECT_EQ(log.infos[size_t(index)].emissivityHundredths, 95);
        EXPECT_EQ(log.infos[size_t(index)].distanceTenths, 30);
        EXPECT_EQ(log.infos[size_t(index)].atmosphericTransmittance, -1); // the request failed
    }
    EXPECT_EQ(source.frameSnapshot().blocks.attribute.width, kWidth);
}

} // namespace live_frames_test
