// The IR stream's packets, built byte by byte: what is taken, what is refused.
#include "IrPacketHandler.h"
#include "calorix/irvideo/IrPacket.h"
#include "calorix/irvideo/MetadataDocuments.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace calorix::irvideo {
namespace {

// Keeps what the handler reports in one list per kind of event, so that a test can check what came
// out and also that nothing else did. Frame entries are moved in and stay alive until their list
// is cleared; the test of buffer reuse depends on that moment.
struct CollectedEvents : IrPacketHandler::Events {
    std::vector<IrFrameEntry> frames;
    std::vector<std::string> analysisTexts;
    std::vector<int> streamInfo;
    std::vector<std::string> userData;

    void irFrameDecoded(IrFrameEntry entry) override { frames.push_back(std::move(entry)); }
    void analysisTextReplaced(std::string text) override { analysisTexts.push_back(std::move(text)); }
    void streamInfoChanged(int what) override { streamInfo.push_back(what); }
    void userDataReceived(const uint8_t* data, int length) override
    {
        // Copied at once and by length: `handle` frees the packet's bytes when it returns, and
        // user bytes need no terminating zero.
        userData.emplace_back(reinterpret_cast<const char*>(data), size_t(length));
    }
};

using Bytes = std::vector<uint8_t>;

std::vector<int16_t> valuesOf(const IrFrameEntry& entry)
{
    return {entry.values.begin(), entry.values.end()};
}

// A negative `rawLength`, the default, stands for the payload's own size, so this helper cannot
// write a negative raw length into a header; `framePacket` can.
Bytes packet(IrPacketType type, const std::string& payload, int32_t rawLength = -1, const std::string& json = "")
{
    return makeIrPacket(type, 0, rawLength < 0 ? int32_t(payload.size()) : rawLength, payload.data(), payload.size(),
                        json);
}

// Lengths are in bytes, two for each value: 40 values store 80. A `rawLength` that is given goes
// into the header as it is, zero and negative ones included, so that header and payload can be
// made to disagree.
Bytes framePacket(const std::vector<int16_t>& values, std::optional<int32_t> rawLength = {},
                  const std::string& json = "")
{
    return makeIrPacket(IrPacketFrame, 2, rawLength.value_or(int32_t(values.size() * 2)), values.data(),
                        values.size() * 2, json);
}

int handle(IrPacketHandler& handler, const Bytes& bytes, CollectedEvents& events, int64_t timestamp = 0)
{
    const Bytes exact(bytes); // a heap copy of exactly this size, so ASan sees any read past it
    return handler.handlePacket(exact.data(), exact.size(), timestamp, events);
}

// Describes frames of `height` picture rows plus `rows` header rows. The header length counts
// values, not bytes: 8 x 4 with one header row gives 8, and so frames of 40 values.
OrvelIrStreamAllParams frameParams(int width, int height, int rows, int compressFormat = IrCompressFormatNone)
{
    OrvelIrStreamAllParams params;
    params.stream_param.ir_video_width = width;
    params.stream_param.ir_video_height = height;
    params.stream_param.ir_data_header_length = width * rows;
    params.stream_param.ir_data_header_type = 1;
    params.stream_param.data_format = IrDataFormatRaw16;
    params.stream_param.compress_format = compressFormat;
    return params;
}

TEST(IrPackets, HeadersThatDoNotFitAreIgnored)
{
    IrPacketHandler handler;
    CollectedEvents events;
    // The refused packets below each differ from this one in a single field, so a refusal can only
    // come from that field.
    Bytes user = packet(IrPacketUserData, "abc");
    Bytes headerLength39 = user;
    // The header length starts at byte 0 and must be exactly 40: one less and one more are both
    // refused.
    headerLength39[0] = 39;
    Bytes headerLength41 = user;
    headerLength41[0] = 41;
    Bytes storedPastTheEnd = user;
    // The stored length starts at byte 16 and is 3 for "abc". Believing a 4 would mean reading one
    // byte past the packet.
    storedPastTheEnd[16] = 4;
    Bytes negativeStored = user;
    // Four 0xff bytes read as -1, which a check against the packet's end alone would let through.
    std::memset(&negativeStored[16], 0xff, 4);
    for (const Bytes* refused : {&headerLength39, &headerLength41, &storedPastTheEnd, &negativeStored})
        EXPECT_EQ(handle(handler, *refused, events), -1);
    // One byte short of a header, so not even the length fields may be relied on.
    EXPECT_EQ(handle(handler, Bytes(user.begin(), user.begin() + 39), events), -1);
    EXPECT_TRUE(events.userData.empty());
    // Taken by the same handler after five refusals: a refused packet leaves nothing behind that
    // spoils the next.
    EXPECT_EQ(handle(handler, user, events), IrPacketUserData);
    EXPECT_EQ(events.userData, std::vector<std::string>({"abc"}));
    // Types without a use here, even values outside the enumeration, are returned as they came and
    // raise no event.
    for (IrPacketType ignored : {IrPacketReserved, IrPacketType(7), IrPacketType(-1)})
        EXPECT_EQ(handle(handler, packet(ignored, "xy"), events), int(ignored));
    EXPECT_TRUE(events.frames.empty() && events.streamInfo.empty() && events.analysisTexts.empty());
}

TEST(IrPackets, DocumentsReplaceTheRecordsOnlyWhenTheyRead)
{
    IrPacketHandler handler;
    CollectedEvents events;
    OrvelDeviceInfo device;
    device.device_name = "XT-900";
    handle(handler, packet(IrPacketDeviceInfo, writeDeviceDocument(device)), events);
    handle(handler, packet(IrPacketDeviceInfo, "{\"device_name\":\"other\"}"), events);
    EXPECT_EQ(handler.deviceInfo().device_name, "XT-900") << "an incomplete document changes nothing";

    OrvelIrStreamAllParams params = frameParams(8, 4, 1);
    // Three values in force, so a curve packet has to hold 6 bytes.
    params.curve_param.curve_data_length = 3;
    handle(handler, packet(IrPacketMetadata, writeMetadataDocument(params)), events);
    handle(handler, packet(IrPacketMetadata, "{\"stream_param\":{}}"), events);
    EXPECT_EQ(handler.streamParams().stream_param.ir_video_width, 8);
    // Two metadata documents went in and one announcement came out: the refused one is silent, and
    // so were both device documents.
    EXPECT_EQ(events.streamInfo, std::vector<int>({2}));

    // Curve values count only at exactly twice the curve length in force.
    const int16_t curve[4] = {10, 20, 30, 40};
    const std::string curveBytes(reinterpret_cast<const char*>(curve), sizeof(curve));
    // 4 bytes are two values, too few, and the whole 8 bytes are four, too many. Neither is cut or
    // padded to fit, and neither raises an event.
    handle(handler, packet(IrPacketCurve, curveBytes.substr(0, 4)), events);
    handle(handler, packet(IrPacketCurve, curveBytes), events);
    EXPECT_EQ(handler.streamParams().curve_param.curve_data, nullptr);
    handle(handler, packet(IrPacketCurve, curveBytes.substr(0, 6)), events);
    const int16_t* kept = handler.streamParams().curve_param.curve_data;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept[2], 30);
    EXPECT_EQ(events.streamInfo, std::vector<int>({2, 3}));

    // A new document forgets the curve; values handed out stay readable until clear().
    handle(handler, packet(IrPacketMetadata, writeMetadataDocument(params)), events);
    // The document is the same as the first, yet the curve is gone: each accepted document needs
    // its curve sent again.
    EXPECT_EQ(handler.streamParams().curve_param.curve_data, nullptr);
    EXPECT_EQ(kept[2], 30);
    // From here on `kept` must not be read. The device and stream records outlast the call; only
    // older values handed out are given up.
    handler.clear();
    EXPECT_EQ(handler.deviceInfo().device_name, "XT-900");
    EXPECT_EQ(handler.streamParams().stream_param.ir_video_width, 8);
}

TEST(IrPackets, FrameSizesAreChecked)
{
    IrPacketHandler handler;
    handler.setStreamParams(frameParams(8, 4, 1)); // 8 x 5 values: at most 80 bytes
    const std::vector<int16_t> values(40, 3);
    // Sizes in bytes against the 80 allowed: 48 values make 96, too many; 39 values store 78 where
    // the header claims 80, too few. The other way round, 80 stored for a claimed 78, is enough
    // and the frame is taken.
    const struct {
        const char* name;
        Bytes bytes;
        bool taken;
    } cases[] = {
        {"whole frame", framePacket(values), true},
        {"no raw length", framePacket(values, 0), false},
        {"negative raw length", framePacket(values, -80), false},
        {"half a value", framePacket(values, 79), false},
        {"larger than the stream's frames", framePacket(std::vector<int16_t>(48, 3)), false},
        {"stored short of the raw length", framePacket(std::vector<int16_t>(39, 3), 80), false},
        {"stored beyond the raw length", framePacket(std::vector<int16_t>(40, 3), 78), true},
    };
    for (const auto& c : cases) {
        // The events are new for each case but the handler is shared, so the last case also shows
        // that the refusals before it did no lasting harm.
        CollectedEvents events;
        // The packet's type comes back whether or not the frame is taken; only the missing event
        // tells that it was refused.
        EXPECT_EQ(handle(handler, c.bytes, events), IrPacketFrame) << c.name;
        EXPECT_EQ(events.frames.size(), c.taken ? 1u : 0u) << c.name;
    }

    IrPacketHandler unsized;
    CollectedEvents events;
    handle(unsized, framePacket(std::vector<int16_t>(1000, 1)), events);
    ASSERT_EQ(events.frames.size(), 1u) << "without a width, any frame up to the largest size";
    Bytes huge = framePacket(values);
    // Two bytes over the limit rather than one, to keep the length a whole number of values. Only
    // the header claims this size; the packet still stores 80 bytes.
    const int32_t tooLarge = int32_t(IrPacketHandler::kMaxRawFrameBytes + 2);
    std::memcpy(&huge[12], &tooLarge, 4);
    handle(unsized, huge, events);
    EXPECT_EQ(events.frames.size(), 1u) << "a raw length past 1920 x 1088 four-byte values";
}

TEST(IrPackets, FrameCarriesItsTailOnlyAtTheExactLength)
{
    IrPacketHandler handler;
    const std::vector<int16_t> values(16, 9);
    const std::string json = "{\"analysis_objects\":[]}";
    CollectedEvents events;
    handle(handler, framePacket(values, {}, json), events, 3600);
    Bytes padded = framePacket(values, {}, json);
    // One byte more than the header accounts for. The frame still comes out, but its tail is left
    // out whole instead of being passed on with the stray byte.
    padded.push_back(0);
    handle(handler, padded, events);
    ASSERT_EQ(events.frames.size(), 2u);
    EXPECT_EQ(events.frames[0].analysisJson, json);
    EXPECT_EQ(events.frames[0].timestamp, 3600);
    EXPECT_EQ(valuesOf(events.frames[0]), values);
    EXPECT_TRUE(events.frames[1].analysisJson.empty());
    handle(handler, packet(IrPacketAnalysisObjects, json), events);
    // Exactly one text: it came from the packet of its own, while the tail of the first frame
    // stayed with its frame and raised no such event.
    EXPECT_EQ(events.analysisTexts, std::vector<std::string>({json}));
}

TEST(IrPackets, CompressedFramesFollowTheStreamParameters)
{
    // Each format gets its own handler, so no decoder state from one format reaches the other.
    for (int compressFormat : {IrCompressFormatDelta, IrCompressFormatOffset}) {
        IrPacketHandler handler;
        handler.setStreamParams(frameParams(16, 8, 1, compressFormat));
        std::vector<int16_t> values(16 * 9);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = int16_t(i * 13);
        // The encoder sets this pointer and nothing here frees it, so each packet has to be built
        // while its encoder is alive.
        const uint8_t* output = nullptr;
        int64_t length = 0;
        // The delta encoder is given all 9 rows, the offset encoder the 8 picture rows with the
        // header row apart. Both encode the same 144 values.
        auto delta = IrDeltaBlockEncoder::create(16, 9);
        auto offset = IrOffsetBlockEncoder::create(16, 8, 1, 1);
        DeltaFrameKind kind;
        length = compressFormat == IrCompressFormatDelta
                     ? delta->encode(values.data(), values.size(), false, output, kind)
                     : offset->encode(values.data(), values.size(), output);
        CollectedEvents events;
        // The raw length is the decoded size, 144 x 2 = 288 bytes, whereas the stored length is
        // whatever the encoder produced.
        handle(handler, makeIrPacket(IrPacketFrame, 2, int32_t(values.size() * 2), output, uint64_t(length)), events);
        ASSERT_EQ(events.frames.size(), 1u) << compressFormat;
        EXPECT_EQ(valuesOf(events.frames[0]), values) << compressFormat;

        // A frame of another width decodes to nothing and is dropped.
        std::vector<int16_t> wider(24 * 9, 1);
        auto otherDelta = IrDeltaBlockEncoder::create(24, 9);
        auto otherOffset = IrOffsetBlockEncoder::create(24, 8, 1, 1);
        length = compressFormat == IrCompressFormatDelta
                     ? otherDelta->encode(wider.data(), wider.size(), false, output, kind)
                     : otherOffset->encode(wider.data(), wider.size(), output);
        // Frames of 24 x 9 values, 432 bytes, are now allowed. Under the earlier parameters the
        // limit of 288 bytes would refuse this one before any decoding.
        handler.setStreamParams(frameParams(24, 8, 1, compressFormat));
        handle(handler, makeIrPacket(IrPacketFrame, 2, int32_t(wider.size() * 2), output, uint64_t(length)), events);
        EXPECT_EQ(events.frames.size(), 1u) << compressFormat;
    }
}

TEST(IrPackets, ADroppedFramesValuesServeTheNextFrameOfItsSize)
{
    IrPacketHandler handler;
    handler.setStreamParams(frameParams(8, 4, 1)); // 8 x 5 values
    CollectedEvents events;
    std::vector<int16_t> first(40), second(40), other(24);
    // `first` runs from 0 to 39 and `second` from 1000 down to 961. They share no value, so
    // anything left over in a reused buffer shows up in the comparison.
    for (size_t i = 0; i < first.size(); ++i) {
        first[i] = int16_t(i);
        second[i] = int16_t(1000 - i);
    }
    ASSERT_EQ(handle(handler, framePacket(first), events), IrPacketFrame);
    ASSERT_EQ(events.frames.size(), 1u);
    // Kept only to compare addresses; it must not be read once the frame is dropped.
    const int16_t* storage = events.frames[0].values.data();
    events.frames.clear(); // dropped: its buffer goes back

    ASSERT_EQ(handle(handler, framePacket(second), events), IrPacketFrame);
    ASSERT_EQ(events.frames.size(), 1u);
    EXPECT_EQ(events.frames[0].values.data(), storage) << "the same buffer, not a new one";
    EXPECT_EQ(valuesOf(events.frames[0]), second) << "every value written anew";

    // A frame of another size gets a buffer of its own size.
    events.frames.clear();
    ASSERT_EQ(handle(handler, framePacket(other), events), IrPacketFrame);
    ASSERT_EQ(events.frames.size(), 1u);
    // The comparison covers the count as well: a buffer still holding 40 values would fail against
    // these 24.
    EXPECT_EQ(valuesOf(events.frames[0]), other);
    // A frame refused half way gives its buffer back too; the next whole one decodes right.
    events.frames.clear();
    // 20 bytes are stored where the header claims 48, which is 24 values: the size of `other`, so
    // the next frame asks for a buffer of the same size as the refused one.
    ASSERT_EQ(handle(handler, framePacket(std::vector<int16_t>(10, 7), 48), events), IrPacketFrame);
    EXPECT_TRUE(events.frames.empty());
    ASSERT_EQ(handle(handler, framePacket(other), events), IrPacketFrame);
    ASSERT_EQ(events.frames.size(), 1u);
    EXPECT_EQ(valuesOf(events.frames[0]), other);
}

} // namespace
} // namespace calorix::irvideo
