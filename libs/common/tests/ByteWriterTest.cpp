/*
 * Checks ByteWriter with a growing vector and with fixed arrays. The first test reads everything
 * back through ByteReader, so reads must follow the order, width and byte order of the writes. The
 * others check that a refused write or patch leaves the writer failed.
 */
#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"

#include <gtest/gtest.h>

namespace calorix {
namespace {

TEST(ByteWriter, RoundTripsThroughTheReader)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writer.writeU8(0xab);
    writer.writeU16(0x1234, Endian::Big);
    writer.writeI32(-5);
    writer.writeU64(0x0102030405060708ull, Endian::Big);
    writer.writeF32(2.5f);
    writer.writeF64(-0.125, Endian::Big);
    // Text longer than its field is cut to "tool" with no NUL, while "ab" still fills four bytes;
    // otherwise the C string after it would be read from the wrong place.
    writer.writeFixedString("toolongtext", 4);
    writer.writeFixedString("ab", 4);
    writer.writeCString("z");
    ASSERT_TRUE(writer.ok());
    EXPECT_EQ(writer.position(), bytes.size());

    ByteReader reader(bytes);
    EXPECT_EQ(reader.u8(), 0xab);
    EXPECT_EQ(reader.u16(Endian::Big), 0x1234);
    EXPECT_EQ(reader.i32(), -5);
    EXPECT_EQ(reader.u64(Endian::Big), 0x0102030405060708ull);
    EXPECT_EQ(reader.f32(), 2.5f);
    EXPECT_EQ(reader.f64(Endian::Big), -0.125);
    std::string text;
    EXPECT_TRUE(reader.readFixedString(text, 4));
    EXPECT_EQ(text, "tool");
    EXPECT_TRUE(reader.readFixedString(text, 4));
    EXPECT_EQ(text, "ab");
    EXPECT_TRUE(reader.readCString(text, 8));
    EXPECT_EQ(text, "z");
    EXPECT_TRUE(reader.atEnd());
}

TEST(ByteWriter, FixedBufferRefusesWhatDoesNotFit)
{
    uint8_t buffer[6] = {};
    ByteWriter writer(buffer, sizeof buffer);
    EXPECT_TRUE(writer.writeU32(0x11223344));
    EXPECT_FALSE(writer.writeU32(0x55667788)) << "only two bytes left";
    EXPECT_EQ(writer.position(), 4u) << "a refused write writes nothing";
    EXPECT_EQ(buffer[4], 0);
    // One byte would fit in the two that remain, so this refusal comes from the earlier failure.
    EXPECT_FALSE(writer.writeU8(1)) << "failed for good";

    uint8_t exact[4] = {};
    ByteWriter exactWriter(exact, sizeof exact);
    EXPECT_TRUE(exactWriter.writeFixedString("abcdef", 4));
    EXPECT_FALSE(exactWriter.writeZeros(1));
}

TEST(ByteWriter, PatchesOnlyWhatWasWritten)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writer.writeU32(0);
    writer.writeU8(7);
    // The big-endian value 5 is stored as 00 00 00 05, so its low byte lands at index 3.
    EXPECT_TRUE(writer.patchU32(0, 5, Endian::Big));
    EXPECT_EQ(bytes[3], 5);
    // Two bytes at offset 4 would end at 6, but only five have been written.
    EXPECT_FALSE(writer.patchU16(4, 1)) << "would reach past the written bytes";
    EXPECT_FALSE(writer.ok());
}

} // namespace
} // namespace calorix
