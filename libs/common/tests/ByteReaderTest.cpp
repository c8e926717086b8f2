/*
 * Checks ByteReader's bounds handling over small byte arrays with known values. A table drives the
 * fixed-width reads in both byte orders, and further tests cover signed and floating values,
 * seeking, bulk reads, strings and nested readers. The rule running through them is that a failed
 * read leaves the position alone and marks the reader as failed for good. Because of that, cases
 * that need a working reader after a failure construct a new one.
 */
#include "calorix/common/ByteReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace calorix {
namespace {

// Each byte differs from the others, so a wrong offset, width or byte order changes the value that
// is read.
const std::vector<uint8_t> kBytes = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};

struct WidthCase {
    const char* name;
    uint64_t width;
    Endian endian;
    uint64_t expected; // the value at offset 0 of kBytes
    // Widens the result to 64 bits, so that one test body can serve every width.
    std::function<bool(ByteReader&, uint64_t&)> read;
};

std::vector<WidthCase> widthCases()
{
    // x is copied to v even when the read fails, so the test's check for zero depends on the
    // reader clearing x itself.
    auto u8 = [](ByteReader& r, uint64_t& v) { uint8_t x; bool ok = r.readU8(x); v = x; return ok; };
    auto u16 = [](Endian e) {
        return [e](ByteReader& r, uint64_t& v) { uint16_t x; bool ok = r.readU16(x, e); v = x; return ok; };
    };
    auto u32 = [](Endian e) {
        return [e](ByteReader& r, uint64_t& v) { uint32_t x; bool ok = r.readU32(x, e); v = x; return ok; };
    };
    auto u64 = [](Endian e) {
        return [e](ByteReader& r, uint64_t& v) { return r.readU64(v, e); };
    };
    return {
        {"u8", 1, Endian::Little, 0x01, u8},
        {"u16le", 2, Endian::Little, 0x0201, u16(Endian::Little)},
        {"u16be", 2, Endian::Big, 0x0102, u16(Endian::Big)},
        {"u32le", 4, Endian::Little, 0x04030201, u32(Endian::Little)},
        {"u32be", 4, Endian::Big, 0x01020304, u32(Endian::Big)},
        {"u64le", 8, Endian::Little, 0x0807060504030201ull, u64(Endian::Little)},
        {"u64be", 8, Endian::Big, 0x0102030405060708ull, u64(Endian::Big)},
    };
}

TEST(ByteReader, EachWidthAndEndianReadsExactlyToTheEndAndFailsOnePast)
{
    for (const WidthCase& c : widthCases()) {
        SCOPED_TRACE(c.name);
        ByteReader reader(kBytes);
        uint64_t value = 0;
        ASSERT_TRUE(c.read(reader, value));
        EXPECT_EQ(value, c.expected);

        // A read that ends exactly at the end succeeds.
        ByteReader atEnd(kBytes.data() + kBytes.size() - c.width, c.width);
        // For u16 this reader spans just the last two bytes, 0x07 and 0x08, so the read must use
        // up the whole span without failing.
        EXPECT_TRUE(c.read(atEnd, value));
        EXPECT_TRUE(atEnd.atEnd());
        EXPECT_TRUE(atEnd.ok());

        // One byte short: the read fails, the value is zeroed, the position stays and the reader stays failed.
        ByteReader shortReader(kBytes.data(), c.width - 1);
        // A non-zero start value makes the clearing visible.
        value = 0xdead;
        EXPECT_FALSE(c.read(shortReader, value));
        EXPECT_EQ(value, 0u);
        EXPECT_EQ(shortReader.position(), 0u);
        EXPECT_FALSE(shortReader.ok());
        uint8_t next = 0;
        // For widths above one a byte is still available here, so only the remembered failure can
        // refuse this read. For u8 the span is empty anyway.
        EXPECT_FALSE(shortReader.readU8(next)) << "a failed reader stays failed";
    }
}

TEST(ByteReader, SignedAndFloatingValues)
{
    // Little endian is the default: ff fe is 0xfeff, which is 65279 - 65536 = -257 as a signed
    // value, and 00 00 80 3f is 0x3f800000, or 1.0f. The last eight bytes are 1.0 as a big-endian
    // double, and 2 + 4 + 8 uses up all 14 bytes.
    const std::vector<uint8_t> bytes = {0xff, 0xfe, 0x00, 0x00, 0x80, 0x3f, 0x3f, 0xf0, 0, 0, 0, 0, 0, 0};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.i16(), -257);
    EXPECT_EQ(reader.f32(), 1.0f);
    EXPECT_EQ(reader.f64(Endian::Big), 1.0);
    EXPECT_TRUE(reader.ok());
    EXPECT_TRUE(reader.atEnd());
}

TEST(ByteReader, SeekSkipAndBulkReadsStayInBounds)
{
    ByteReader reader(kBytes);
    // Offset 8 equals the size, so it is a valid position with nothing left to read; 9 is the
    // first invalid one.
    EXPECT_TRUE(reader.seek(8));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.skip(0));

    ByteReader pastSeek(kBytes);
    EXPECT_FALSE(pastSeek.seek(9));
    EXPECT_FALSE(pastSeek.ok());

    ByteReader hugeSkip(kBytes);
    ASSERT_TRUE(hugeSkip.skip(3));
    // 3 plus the largest 64-bit value wraps round to 2, which would pass a plain comparison with
    // the size.
    EXPECT_FALSE(hugeSkip.skip(std::numeric_limits<uint64_t>::max())) << "no overflow of position + count";
    EXPECT_EQ(hugeSkip.position(), 3u);

    ByteReader bulk(kBytes);
    std::vector<uint8_t> out;
    EXPECT_TRUE(bulk.readBytes(out, 8));
    EXPECT_EQ(out, kBytes);
    EXPECT_FALSE(bulk.readBytes(out, 1));
    // A failed bulk read empties the vector, so the eight bytes of the earlier read cannot be
    // mistaken for new data.
    EXPECT_TRUE(out.empty());

    ByteReader empty(nullptr, 100);
    EXPECT_EQ(empty.size(), 0u) << "a null span is empty whatever size is claimed";
    EXPECT_FALSE(empty.skip(1));
}

TEST(ByteReader, StringLimits)
{
    // The explicit length keeps both NUL bytes, since the constructor without one would stop at
    // the first. The layout is abc, NUL, defg, NUL.
    const std::string text("abc\0defg\0", 9);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    struct Case {
        const char* name;
        bool cString;
        uint64_t limit;
        bool ok;
        std::string expected;
        uint64_t positionAfter;
    };
    // A fixed string consumes its whole field even when a NUL ends the text early: limit 6 gives
    // "abc" and position 6. For a C string the limit counts characters without the NUL, so limit 3
    // accepts "abc" and the position moves past the NUL to 4.
    const Case cases[] = {
        {"fixed stops at NUL but consumes the field", false, 6, true, "abc", 6},
        {"fixed without NUL takes the whole field", false, 2, true, "ab", 2},
        {"fixed exactly to the end", false, 9, true, "abc", 9},
        {"fixed one past the end", false, 10, false, "", 0},
        {"c string within its limit", true, 3, true, "abc", 4},
        {"c string longer than its limit", true, 2, false, "", 0},
        {"c string with the largest limit", true, std::numeric_limits<uint64_t>::max(), true, "abc", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteReader reader(bytes);
        // The starting text shows that a failed read clears the string.
        std::string value = "junk";
        const bool ok = c.cString ? reader.readCString(value, c.limit) : reader.readFixedString(value, c.limit);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(reader.position(), c.positionAfter);
    }

    const std::vector<uint8_t> unterminated = {'x', 'y'};
    ByteReader reader(unterminated);
    std::string value;
    EXPECT_FALSE(reader.readCString(value, 100)) << "no NUL before the end";
}

TEST(ByteReader, NestedSpans)
{
    ByteReader outer(kBytes);
    ASSERT_TRUE(outer.skip(1));
    ByteReader middle;
    // The outer reader stands at 1, so the sub-reader covers the values 0x02 to 0x07 and the outer
    // one moves on to 7.
    ASSERT_TRUE(outer.subReader(6, middle));
    EXPECT_EQ(outer.position(), 7u);
    EXPECT_EQ(middle.size(), 6u);
    EXPECT_EQ(middle.u8(), 0x02);

    ByteReader inner;
    // Taking 0x03 to 0x06 leaves just 0x07 in the middle reader, which is read below.
    ASSERT_TRUE(middle.subReader(4, inner));
    EXPECT_EQ(inner.u32(Endian::Big), 0x03040506u);
    uint8_t extra = 0;
    EXPECT_FALSE(inner.readU8(extra));
    EXPECT_FALSE(inner.ok()) << "the inner span ends before the outer one";
    EXPECT_TRUE(middle.ok()) << "a failed sub-reader does not fail its parent";
    EXPECT_EQ(middle.u8(), 0x07);

    ByteReader tooLong;
    // Nothing is left in the middle reader, so the request fails both it and the new reader.
    // Running out inside a sub-reader, by contrast, had left the parent intact.
    EXPECT_FALSE(middle.subReader(2, tooLong));
    EXPECT_FALSE(tooLong.ok());
    EXPECT_FALSE(middle.ok());

    ByteReader span;
    // The offset counts from the start of the span, not from the position, which is already 7.
    EXPECT_TRUE(outer.spanAt(6, 2, span));
    EXPECT_EQ(span.u16(Endian::Big), 0x0708u);
    EXPECT_FALSE(outer.spanAt(7, 2, span));
    // The largest offset plus 2 wraps round to 1, so a check on the plain sum would accept it.
    EXPECT_FALSE(outer.spanAt(std::numeric_limits<uint64_t>::max(), 2, span));
    EXPECT_TRUE(outer.ok()) << "spanAt never moves or fails the reader it was taken from";
}

} // namespace
} // namespace calorix
