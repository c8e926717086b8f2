/*
 * Tests how a JPEG's header is measured and how the header of one file is joined to the picture
 * data of another. The header is the start marker and the run of segments with markers from E0 up;
 * splicing measures it in both inputs, keeps the original's and takes what follows the encoding's.
 */
#include "Common/JpegSegmentSplice.h"

#include <gtest/gtest.h>

namespace {

// The spaces only group the digits for reading.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

uint64_t headerOf(const QByteArray& bytes, bool* ok)
{
    uint64_t length = 0;
    *ok = jpegHeaderLength(reinterpret_cast<const uint8_t*>(bytes.constData()), uint64_t(bytes.size()), &length);
    return length;
}

TEST(JpegSegmentSplice, HeaderRunsOverEverySegmentFromE0Up)
{
    // A segment takes its two marker bytes plus its length field, which counts itself. The first
    // row adds up to 2 + 6 + 5 + 5 = 18 and stops at FFDB. A length below 2 could not even cover
    // its own field.
    const struct {
        const char* what;
        const char* bytes;
        bool ok;
        uint64_t length;
    } cases[] = {
        {"APP1, typed APP4 and a comment", "FFD8 FFE1 0004 4578 FFE4 0003 01 FFFE 0003 41 FFDB 0003 00 FFD9", true, 18},
        {"no segment", "FFD8 FFDB 0003 00", true, 2},
        {"only the start marker", "FFD8", true, 2},
        {"a stray byte after the header", "FFD8 FFE0 0002 00", true, 6},
        {"not a JPEG", "8950 4E47 0D0A", false, 0},
        {"too short", "FF", false, 0},
        {"a segment past the end", "FFD8 FFE2 0040 0102", false, 0},
        {"a length below 2", "FFD8 FFE3 0001 FFDB", false, 0},
        {"a length field cut off", "FFD8 FFE1 00", false, 0},
    };
    for (const auto& c : cases) {
        bool ok = false;
        const uint64_t length = headerOf(hex(c.bytes), &ok);
        EXPECT_EQ(ok, c.ok) << c.what;
        // The length has a meaning only on success.
        if (c.ok) {
            EXPECT_EQ(length, c.length) << c.what;
        }
    }
}

TEST(JpegSegmentSplice, KeepsTheHeaderAndTakesTheNewPictureData)
{
    // The original's header is 16 bytes and the encoding's is 8. The encoding's FFE0 segment is
    // dropped, as are the original's tables and scan.
    const QByteArray original = hex("FFD8 FFE1 0006 45786966 FFE4 0004 0102 FFDB 0003 00 FFDA 0002 99 FFD9");
    const QByteArray encoding = hex("FFD8 FFE0 0004 4A46 FFDB 0003 07 FFDA 0002 1234 FFD9");
    QByteArray spliced;
    ASSERT_TRUE(spliceJpegHeader(original, encoding, &spliced));
    EXPECT_EQ(spliced, hex("FFD8 FFE1 0006 45786966 FFE4 0004 0102") + hex("FFDB 0003 07 FFDA 0002 1234 FFD9"));

    // One buffer serves all three failures, so the final check proves that none of them wrote to
    // it.
    QByteArray untouched = "keep";
    EXPECT_FALSE(spliceJpegHeader(hex("FFD8 FFE2 0040 0102"), encoding, &untouched)) << "segment past the end";
    EXPECT_FALSE(spliceJpegHeader(original, hex("FFD8 FFE0 0004 4A46"), &untouched)) << "no picture data";
    EXPECT_FALSE(spliceJpegHeader(hex("0000"), encoding, &untouched)) << "not a JPEG";
    EXPECT_EQ(untouched, QByteArray("keep"));
}

} // namespace
