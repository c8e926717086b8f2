/*
 * Checks two codecs for 16-bit frames, both built on blocks of 8 by 4 values, by encoding frames,
 * decoding the payloads and comparing values, sizes and selected bytes. Helpers copy the encoder's
 * output into a vector and hand the decoder tightly sized buffers. The delta codec carries state
 * from frame to frame, so one decoder must get an encoder's payloads in the order they were made.
 * The offset codec stores a base for each block in the payload itself, and its decoder needs
 * initialise before decode. A full value count means success; refusals are negative or, in the
 * delta codec, sometimes zero.
 */
#include "calorix/irvideo/IrDeltaBlockCodec.h"
#include "calorix/irvideo/IrOffsetBlockCodec.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace calorix::irvideo {
namespace {

using Frame = std::vector<int16_t>;
using Bytes = std::vector<uint8_t>;

// The bytes are copied out of the encoder, so a test can hold several payloads from one encoder at
// once, as the truncation test does, without depending on how long the output pointer stays valid.
Bytes encodeDelta(IrDeltaBlockEncoder& encoder, const Frame& frame, bool keyRequested = false,
                  DeltaFrameKind* kind = nullptr)
{
    const uint8_t* output = nullptr;
    DeltaFrameKind made = DeltaFrameKind::Difference;
    const int64_t length = encoder.encode(frame.data(), frame.size(), keyRequested, output, made);
    // GoogleTest's ASSERT macros cannot be used in a function that returns a value, so a failure
    // is only recorded here. The length test in the return then keeps a negative length from
    // forming a bad pointer range.
    EXPECT_GT(length, 0);
    if (kind)
        *kind = made;
    return length > 0 ? Bytes(output, output + length) : Bytes();
}

Bytes encodeOffset(IrOffsetBlockEncoder& encoder, const Frame& frame)
{
    const uint8_t* output = nullptr;
    const int64_t length = encoder.encode(frame.data(), frame.size(), output);
    EXPECT_GT(length, 0);
    return length > 0 ? Bytes(output, output + length) : Bytes();
}

// Decodes into a buffer of exactly `values` values, so a write past the frame trips ASan.
int64_t decodeDelta(IrDeltaBlockDecoder& decoder, const Bytes& payload, size_t values, Frame& out)
{
    out.assign(values, 0);
    // The copy is a heap block sized to the payload, so under ASan a read past its last byte is
    // reported.
    const Bytes exact(payload);
    return decoder.decode(exact.data(), exact.size(), out.data(), out.size());
}

// The buffer holds a marker first: the decoder writes every value, and one it missed shows.
int64_t decodeOffset(IrOffsetBlockDecoder& decoder, const Bytes& payload, size_t values, Frame& out)
{
    out.assign(values, int16_t(0x5a5a));
    const Bytes exact(payload);
    const int64_t dataLength = decoder.initialise(exact.data(), exact.size());
    // A negative result has to leave here: cast to uint64_t below, it would turn into a huge
    // length.
    if (dataLength < 0)
        return dataLength;
    // The length from initialise counts what follows the header, so the pointer skips the header
    // as well.
    return decoder.decode(exact.data() + kOffsetHeaderLength, uint64_t(dataLength), out.data(), out.size());
}

// Builds one 8 by 4 block whose maximum minus minimum is exactly span. The pattern alone does not
// ensure that: for span 256, i * 7 stops at 217, so one value is set to the top and one to the
// base afterwards.
Frame blockOfSpan(int16_t base, int span)
{
    Frame frame(32);
    for (int i = 0; i < 32; ++i)
        frame[i] = int16_t(base + (i * 7) % (span + 1));
    frame[5] = int16_t(base + span);
    frame[9] = base;
    return frame;
}

// Pins the delta payload: 12 header bytes, one width byte per block, then the packed values. The
// width is the bits per signed value: zeros take 1, plus and minus one take 2, 9 takes 5 (four
// bits and a sign) and -32767 takes 16. A height of 5 makes two bands, so 16 by 5 has four blocks.
TEST(DeltaCodec, BlockLayouts)
{
    Frame plusMinusOne(32);
    for (int p = 0; p < 32; ++p)
        plusMinusOne[p] = p % 2 ? -1 : 1;
    const struct {
        const char* name;
        int32_t width, height;
        Frame frame;
        Bytes widths;
        Bytes data; // empty: not pinned
    } cases[] = {
        {"zeros", 8, 4, Frame(32, 0), {1}, {0, 0, 0, 0}},
        // Coded order 0, 4 ... 28 (all +1, code 1), 1, 5 ... (all -1, code 3), and so on.
        {"plus and minus one", 8, 4, plusMinusOne, {2}, {0x55, 0x55, 0xff, 0xff, 0x55, 0x55, 0xff, 0xff}},
        {"two bands of two blocks, last band partly beyond H", 16, 5, Frame(80, 9), {5, 5, 5, 5}, {}},
        {"full range", 8, 4, Frame(32, -32767), {16}, {}},
    };
    for (const auto& c : cases) {
        auto encoder = IrDeltaBlockEncoder::create(c.width, c.height);
        ASSERT_TRUE(encoder) << c.name;
        const Bytes payload = encodeDelta(*encoder, c.frame);
        // This must stop the test when it fails, because the iterator ranges below reach 12 plus
        // the number of widths into the payload.
        ASSERT_GE(payload.size(), 12u + c.widths.size()) << c.name;
        EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 4), Bytes({0x01, 0xef, 0xef, 0xef})) << c.name;
        EXPECT_EQ(payload[8] | payload[9] << 8, c.width) << c.name;
        EXPECT_EQ(payload[10] | payload[11] << 8, c.height) << c.name;
        EXPECT_EQ(Bytes(payload.begin() + 12, payload.begin() + 12 + long(c.widths.size())), c.widths) << c.name;
        size_t dataLength = 0;
        // A block of 32 values at width bits each fills 32 * width / 8 = 4 * width bytes; four
        // blocks of width 5 give 80.
        for (uint8_t width : c.widths)
            dataLength += 4u * width;
        EXPECT_EQ(payload.size(), 12 + c.widths.size() + dataLength) << c.name;
        // The delta header stores the length of the packed data alone, while the offset header
        // stores the length of the whole payload.
        EXPECT_EQ(size_t(payload[4] | payload[5] << 8), dataLength) << c.name;
        if (!c.data.empty()) {
            EXPECT_EQ(Bytes(payload.begin() + 12 + long(c.widths.size()), payload.end()), c.data) << c.name;
        }

        // Each case needs a new decoder, since a decoder that has taken one frame size refuses
        // others.
        IrDeltaBlockDecoder decoder;
        Frame decoded;
        EXPECT_EQ(decodeDelta(decoder, payload, c.frame.size(), decoded), int64_t(c.frame.size())) << c.name;
        EXPECT_EQ(decoded, c.frame) << c.name;
    }
}

// Key frames fall on multiples of 24 counted from the first frame. A requested key is an extra one
// and does not restart the count: after the request at 5 the next key is still 24, not 29.
TEST(DeltaCodec, KeyFramesEvery24FramesWhateverWasRequestedBetween)
{
    auto encoder = IrDeltaBlockEncoder::create(8, 4);
    IrDeltaBlockDecoder decoder;
    const std::vector<int> requested = {5, 30};
    const std::vector<int> expectedKeys = {0, 5, 24, 30, 48};
    for (int index = 0; index <= 50; ++index) {
        Frame frame(32, int16_t(index * 3));
        DeltaFrameKind kind;
        const bool request = std::count(requested.begin(), requested.end(), index) > 0;
        const Bytes payload = encodeDelta(*encoder, frame, request, &kind);
        const bool isKey = std::count(expectedKeys.begin(), expectedKeys.end(), index) > 0;
        EXPECT_EQ(kind, isKey ? DeltaFrameKind::Key : DeltaFrameKind::Difference) << index;
        EXPECT_EQ(payload[0], isKey ? 0x01 : 0x00) << index;
        Frame decoded;
        ASSERT_EQ(decodeDelta(decoder, payload, 32, decoded), 32) << index;
        EXPECT_EQ(decoded, frame) << index;
    }
}

// Follows two values that cannot be coded exactly and checks that the damage ends with that frame.
// The marker -32768 decodes as 0, and the next frame still yields 5000 exactly.
TEST(DeltaCodec, InvalidMarkerDamagesOnePixelOfOneFrame)
{
    auto encoder = IrDeltaBlockEncoder::create(16, 8);
    IrDeltaBlockDecoder decoder;
    // Pixel 19 carries the invalid marker in frame 1; pixel 40 jumps by exactly 32768 in frame 4.
    std::vector<Frame> frames(7, Frame(128, 100));
    frames[1][19] = -32768;
    frames[2][19] = 5000;
    frames[3][40] = -16384;
    frames[4][40] = 16384;
    // The source repeats 16384 while the decoder holds 16383 from the frame before. Getting 16384
    // back requires the encoder to take differences from the decoded value; against its own source
    // the change would be 0 and the error would stay.
    frames[5][40] = 16384;
    frames[6][19] = -32768;
    for (size_t index = 0; index < frames.size(); ++index) {
        Frame expected = frames[index];
        if (expected[19] == -32768)
            expected[19] = 0;
        if (index == 4)
            expected[40] = 16383; // +32768 is clamped to +32767
        // Frame 6 is requested as a key, so the marker is tried in a key frame as well as in the
        // difference frame 1.
        Frame decoded;
        ASSERT_EQ(decodeDelta(decoder, encodeDelta(*encoder, frames[index], index == 6), 128, decoded), 128);
        EXPECT_EQ(decoded, expected) << "frame " << index;
    }
}

// Runs long enough to include the key at frame 24, with small drifts between frames and wholly
// random scenes at 9, 19 and 29. The height of 513 leaves a last band with a single row in the
// picture.
TEST(DeltaCodec, RandomFramesRoundTrip)
{
    constexpr int32_t width = 640, height = 513;
    auto encoder = IrDeltaBlockEncoder::create(width, height);
    ASSERT_TRUE(encoder);
    IrDeltaBlockDecoder decoder;
    std::mt19937 random(7);
    Frame frame(size_t(width) * height);
    Frame previous(frame.size(), 0);
    for (int index = 0; index < 30; ++index) {
        const bool sceneChange = index % 10 == 9;
        // The sum may wrap at the ends of the range: 32760 + 20 becomes -32756. That is a change
        // of -65516, equal to +20 modulo 65536, and the value is still expected back exactly.
        for (int16_t& value : frame)
            value = sceneChange ? int16_t(random()) : int16_t(value + int(random() % 41) - 20);
        // The marker comes back as 0, and a change of exactly 32768 from the last decoded frame
        // (only possible in a difference frame) is one short.
        Frame expected = frame;
        for (size_t i = 0; i < expected.size(); ++i) {
            const int32_t target = expected[i] == -32768 ? 0 : expected[i];
            // A key frame does not depend on the previous frame, so no change can overflow there.
            // In a difference frame, going from 16384 to -16384 is a change of -32768, which is
            // limited to -32767 and gives -16383, the target plus one.
            const int32_t change = index % 24 == 0 ? 0 : target - previous[i];
            expected[i] = int16_t(change == 32768 ? target - 1 : change == -32768 ? target + 1 : target);
        }
        Frame decoded;
        ASSERT_EQ(decodeDelta(decoder, encodeDelta(*encoder, frame), frame.size(), decoded), int64_t(frame.size()));
        ASSERT_EQ(decoded, expected) << "frame " << index;
        // The next prediction starts from the decoded frame, not the source, because the one-off
        // errors above are part of what the next difference builds on.
        previous = decoded;
    }
}

// The mode is the number of bits per offset from the block's base, the smallest of 2, 4, 8 and 16
// that holds the span: 3 fits in 2 bits, 4 needs the next mode. The cases sit on both sides of
// each limit.
TEST(OffsetCodec, ModeFollowsTheSpan)
{
    const struct {
        int span;
        uint8_t mode;
        size_t dataBytes;
    } cases[] = {{0, 2, 8}, {3, 2, 8}, {4, 4, 16}, {15, 4, 16}, {16, 8, 32}, {255, 8, 32}, {256, 16, 64}};
    for (const auto& c : cases) {
        const int16_t base = -300;
        const Frame frame = blockOfSpan(base, c.span);
        auto encoder = IrOffsetBlockEncoder::create(8, 4, 0, 1);
        const Bytes payload = encodeOffset(*encoder, frame);
        // One block costs a mode byte, a two-byte base and 32 * mode / 8 data bytes, so span 16
        // gives 12 + 3 + 32 = 47.
        ASSERT_EQ(payload.size(), 12 + 3 + c.dataBytes) << c.span;
        EXPECT_EQ(payload[12], c.mode) << c.span;
        // The base is the block's minimum, -300, which is 0xfed4 in 16 bits.
        EXPECT_EQ(payload[13], 0xfe) << "bases are big-endian";
        EXPECT_EQ(payload[14], 0xd4) << "bases are big-endian";
        EXPECT_EQ(payload[4] | payload[5] << 8, int(payload.size())) << "total length";
        IrOffsetBlockDecoder decoder;
        Frame decoded;
        EXPECT_EQ(decodeOffset(decoder, payload, 32, decoded), 32) << c.span;
        EXPECT_EQ(decoded, frame) << c.span;
    }
    auto encoder = IrOffsetBlockEncoder::create(8, 4, 0, 0);
    EXPECT_EQ(encodeOffset(*encoder, Frame(32, 0)),
              Bytes({0, 0, 0, 0, 23, 0, 0, 0, 8, 0, 4, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << "a zero block: mode 2, base 0, eight zero bytes";
}

// Parameter rows are stored as raw little-endian values outside the blocks. Position 1 puts them
// ahead of the picture, both in the frame and in the payload after the modes and bases; position 0
// puts them last in both.
TEST(OffsetCodec, ParameterRowsTravelAsTheyAre)
{
    for (uint16_t position : {uint16_t(1), uint16_t(0)}) {
        constexpr int32_t width = 16, pictureHeight = 8, rows = 2;
        Frame frame(size_t(width) * (pictureHeight + rows));
        for (size_t i = 0; i < frame.size(); ++i)
            frame[i] = int16_t(i * 37 - 900);
        const size_t rowStart = position == 1 ? 0 : size_t(width) * pictureHeight;
        for (size_t i = 0; i < size_t(width) * rows; ++i)
            frame[rowStart + i] = int16_t(0x55aa + i);
        auto encoder = IrOffsetBlockEncoder::create(width, pictureHeight, rows, position);
        const Bytes payload = encodeOffset(*encoder, frame);
        const size_t blocks = 4;
        // With four blocks the leading rows begin at 12 + 3 * 4 = 24; trailing rows fill the last
        // 2 * 16 * 2 = 64 bytes.
        const size_t rowBytesAt = position == 1 ? 12 + 3 * blocks : payload.size() - 2 * width * rows;
        EXPECT_EQ(payload[rowBytesAt], 0xaa) << position;
        EXPECT_EQ(payload[rowBytesAt + 1], 0x55) << position;
        IrOffsetBlockDecoder decoder;
        Frame decoded;
        EXPECT_EQ(decodeOffset(decoder, payload, frame.size(), decoded), int64_t(frame.size())) << position;
        EXPECT_EQ(decoded, frame) << position;
    }
}

TEST(OffsetCodec, RandomFramesRoundTripWithEveryValue)
{
    constexpr int32_t width = 640, pictureHeight = 512;
    auto encoder = IrOffsetBlockEncoder::create(width, pictureHeight, 1, 1);
    IrOffsetBlockDecoder decoder;
    std::mt19937 random(11);
    Frame frame(size_t(width) * (pictureHeight + 1));
    for (int index = 0; index < 6; ++index) {
        // Even frames use spreads of 1, 16 and 256, which lead to modes of 2, 4 and 8 bits at
        // most; odd frames span the whole range. The values start at -32768, which this codec must
        // return unchanged, unlike the delta codec.
        const int spread = index % 2 ? 65536 : 1 << (2 * index);
        for (int16_t& value : frame)
            value = int16_t(-32768 + int(random() % uint32_t(spread)));
        Frame decoded;
        ASSERT_EQ(decodeOffset(decoder, encodeOffset(*encoder, frame), frame.size(), decoded), int64_t(frame.size()));
        ASSERT_EQ(decoded, frame) << "frame " << index << " (-32768 included)";
    }
}

TEST(OffsetCodec, VectorAndPlainLoopsDecodeAnyBytesAlike)
{
    // Payloads built byte by byte: every mode byte (unknown ones read as 2 bits), random bases near
    // both ends of the range so additions wrap, random offsets, rows before, after or not stored.
    constexpr int32_t width = 64, pictureHeight = 12;
    constexpr size_t blocks = (width / 8) * (pictureHeight / 4);
    std::mt19937 random(23);
    for (uint16_t position : {uint16_t(0), uint16_t(1), uint16_t(7)}) {
        const uint16_t rows = position == 7 ? 0 : 2;
        const size_t rowBytes = 2 * size_t(rows) * width;
        for (int trial = 0; trial < 40; ++trial) {
            Bytes modes(blocks);
            size_t dataBytes = 0;
            for (uint8_t& mode : modes) {
                const uint8_t known[] = {2, 4, 8, 16};
                mode = random() % 3 ? known[random() % 4] : uint8_t(random());
                // The data size has to follow the decoder's reading of the mode, so an unknown
                // byte counts as 2 bits, or 8 bytes per block. Otherwise the stored total would
                // not match the layout.
                dataBytes += mode == 4 ? 16 : mode == 8 ? 32 : mode == 16 ? 64 : 8;
            }
            Bytes payload(12);
            // The mode bytes of all blocks come first and the bases follow as a second run; they
            // are not interleaved.
            for (uint8_t mode : modes)
                payload.push_back(mode);
            for (size_t block = 0; block < blocks; ++block) {
                const uint16_t base = random() % 2 ? uint16_t(0xff00 + random() % 256) : uint16_t(random());
                payload.push_back(uint8_t(base >> 8));
                payload.push_back(uint8_t(base));
            }
            for (size_t i = 0; i < dataBytes + rowBytes; ++i)
                payload.push_back(uint8_t(random()));
            const auto total = uint32_t(payload.size());
            const Bytes header = {
                uint8_t(rows),  0, uint8_t(position),      0, uint8_t(total), uint8_t(total >> 8), 0, 0,
                uint8_t(width), 0, uint8_t(pictureHeight), 0};
            // The header goes in last because the total length is known only once the body is
            // complete. The 12 bytes reserved at the start keep it from shifting the rest.
            std::copy(header.begin(), header.end(), payload.begin());

            const size_t values = size_t(width) * (pictureHeight + rows);
            IrOffsetBlockDecoder vector;
            IrOffsetBlockDecoder plain;
            plain.setPlainLoop(true);
            Frame byVector;
            Frame byPlain;
            ASSERT_EQ(decodeOffset(vector, payload, values, byVector), int64_t(values)) << trial;
            ASSERT_EQ(decodeOffset(plain, payload, values, byPlain), int64_t(values)) << trial;
            ASSERT_EQ(byVector, byPlain) << "position " << position << " trial " << trial;
        }
    }
}

// A decoder keeps the size of the first frame it accepted. Even a key frame of another size is
// refused, with 0 from the delta decoder and a negative value from the offset decoder, and frames
// of the first size still decode afterwards.
TEST(Codecs, RefuseAFrameOfAnotherSize)
{
    IrDeltaBlockDecoder delta;
    Frame decoded;
    auto first = IrDeltaBlockEncoder::create(16, 4);
    auto wider = IrDeltaBlockEncoder::create(24, 4);
    auto taller = IrDeltaBlockEncoder::create(16, 8);
    ASSERT_EQ(decodeDelta(delta, encodeDelta(*first, Frame(64, 1)), 64, decoded), 64);
    EXPECT_EQ(decodeDelta(delta, encodeDelta(*wider, Frame(96, 1)), 96, decoded), 0);
    EXPECT_EQ(decodeDelta(delta, encodeDelta(*taller, Frame(128, 1)), 128, decoded), 0);
    // This is the second frame from its encoder and so a difference frame, which follows on from
    // the first one despite the two refusals in between.
    EXPECT_EQ(decodeDelta(delta, encodeDelta(*first, Frame(64, 2)), 64, decoded), 64);

    IrOffsetBlockDecoder offset;
    auto offsetFirst = IrOffsetBlockEncoder::create(16, 4, 1, 1);
    ASSERT_EQ(decodeOffset(offset, encodeOffset(*offsetFirst, Frame(80, 3)), 80, decoded), 80);
    const struct {
        int32_t width, height;
        uint16_t rows, position;
    } others[] = {{24, 4, 1, 1}, {16, 8, 1, 1}, {16, 4, 2, 1}, {16, 4, 1, 0}};
    for (const auto& other : others) {
        auto encoder = IrOffsetBlockEncoder::create(other.width, other.height, other.rows, other.position);
        const size_t values = size_t(other.width) * (other.height + other.rows);
        // The 1000 spare values rule out a lack of room as the reason for refusal. The last two
        // cases keep the picture size and change only the row count or the position.
        EXPECT_LT(decodeOffset(offset, encodeOffset(*encoder, Frame(values, 3)), values + 1000, decoded), 0)
            << other.width << "x" << other.height << " rows " << other.rows << " at " << other.position;
    }
    EXPECT_EQ(decodeOffset(offset, encodeOffset(*offsetFirst, Frame(80, 4)), 80, decoded), 80);
}

// Both codecs need a width that is a nonzero multiple of 8. The delta encoder also has an upper
// limit, as 1928 is 8 * 241 and still refused. It accepts a partial last band, while the offset
// encoder wants a height divisible by 4; its parameter rows are free of that rule.
TEST(Codecs, EncodersRefuseSizesTheLayoutCannotHold)
{
    EXPECT_FALSE(IrDeltaBlockEncoder::create(0, 4));
    EXPECT_FALSE(IrDeltaBlockEncoder::create(12, 4));
    EXPECT_FALSE(IrDeltaBlockEncoder::create(1928, 4));
    EXPECT_FALSE(IrDeltaBlockEncoder::create(8, 0));
    EXPECT_TRUE(IrDeltaBlockEncoder::create(8, 5));
    EXPECT_FALSE(IrOffsetBlockEncoder::create(0, 4, 0, 1));
    EXPECT_FALSE(IrOffsetBlockEncoder::create(12, 4, 0, 1));
    EXPECT_FALSE(IrOffsetBlockEncoder::create(8, 6, 0, 1));
    EXPECT_TRUE(IrOffsetBlockEncoder::create(8, 4, 3, 0));

    auto delta = IrDeltaBlockEncoder::create(8, 4);
    const Frame shortFrame(31, 0);
    const uint8_t* output = nullptr;
    DeltaFrameKind kind;
    EXPECT_LT(delta->encode(shortFrame.data(), shortFrame.size(), false, output, kind), 0);
    auto offset = IrOffsetBlockEncoder::create(8, 4, 1, 1);
    // The count includes the parameter row: 8 * (4 + 1) = 40 values are needed, so 39 is one
    // short.
    EXPECT_LT(offset->encode(shortFrame.data(), 39, output), 0);
}

TEST(Codecs, DecodersOnlySmallCapacitiesFail)
{
    auto delta = IrDeltaBlockEncoder::create(16, 5);
    const Bytes deltaPayload = encodeDelta(*delta, Frame(80, 1));
    IrDeltaBlockDecoder deltaDecoder;
    Frame decoded(79);
    EXPECT_LT(deltaDecoder.decode(deltaPayload.data(), deltaPayload.size(), decoded.data(), decoded.size()), 0);

    auto offset = IrOffsetBlockEncoder::create(8, 4, 1, 0);
    const Bytes offsetPayload = encodeOffset(*offset, Frame(40, 1));
    IrOffsetBlockDecoder offsetDecoder;
    decoded.assign(39, 0);
    const int64_t dataLength = offsetDecoder.initialise(offsetPayload.data(), offsetPayload.size());
    // Here initialise succeeds, as it is not told the output capacity; only decode can find that
    // the buffer is one value short.
    ASSERT_EQ(dataLength, int64_t(offsetPayload.size()) - 12);
    EXPECT_LT(offsetDecoder.decode(offsetPayload.data() + 12, uint64_t(dataLength), decoded.data(), decoded.size()), 0)
        << "the capacity must hold the parameter rows too";
}

// Every prefix of a frame and every single-byte corruption decodes to a whole frame or fails; run
// under ASan, nothing is read past the payload or written past the output.
TEST(Codecs, TruncatedAndCorruptedPayloadsFailCleanly)
{
    std::mt19937 random(3);
    // The 160 values suit both layouts: 16 by 10 for the delta codec, and 16 by 8 plus two
    // parameter rows for the offset codec.
    Frame frame(16 * 9 + 16);
    for (int16_t& value : frame)
        value = int16_t(random() % 3000);
    auto deltaEncoder = IrDeltaBlockEncoder::create(16, 10);
    const Bytes key = encodeDelta(*deltaEncoder, frame);
    // Encoding the same frame again gives a difference frame, so both delta frame kinds are put
    // through the damage below.
    const Bytes difference = encodeDelta(*deltaEncoder, frame);
    auto offsetEncoder = IrOffsetBlockEncoder::create(16, 8, 2, 1);
    const Bytes offset = encodeOffset(*offsetEncoder, frame);

    // A new decoder for each payload keeps one damaged input from affecting the next. It also
    // means the difference frame arrives without a key before it.
    const auto checkDelta = [&](const Bytes& payload) {
        IrDeltaBlockDecoder decoder;
        Frame out;
        const int64_t result = decodeDelta(decoder, payload, frame.size(), out);
        EXPECT_TRUE(result <= 0 || result == int64_t(frame.size()));
        return result;
    };
    const auto checkOffset = [&](const Bytes& payload) {
        IrOffsetBlockDecoder decoder;
        Frame out;
        const int64_t result = decodeOffset(decoder, payload, frame.size(), out);
        EXPECT_TRUE(result < 0 || result == int64_t(frame.size()));
        return result;
    };
    for (const Bytes* payload : {&key, &difference}) {
        // Length 0 is included, so the decoder also meets an empty payload.
        for (size_t length = 0; length < payload->size(); ++length)
            EXPECT_LE(checkDelta(Bytes(payload->begin(), payload->begin() + long(length))), 0) << length;
        for (size_t at = 0; at < payload->size(); ++at) {
            // The masks change the lowest bit, the highest bit and all bits of a byte. Damage to
            // packed values may still decode to a full frame with other contents, so only the
            // result's range is checked, inside the lambda.
            for (uint8_t flip : {0x01, 0x80, 0xff}) {
                Bytes corrupted = *payload;
                corrupted[at] ^= flip;
                checkDelta(corrupted);
            }
        }
    }
    for (size_t length = 0; length < offset.size(); ++length)
        EXPECT_LT(checkOffset(Bytes(offset.begin(), offset.begin() + long(length))), 0) << length;
    for (size_t at = 0; at < offset.size(); ++at) {
        for (uint8_t flip : {0x01, 0x80, 0xff}) {
            Bytes corrupted = offset;
            corrupted[at] ^= flip;
            checkOffset(corrupted);
        }
    }
}

} // namespace
} // namespace calorix::irvideo
