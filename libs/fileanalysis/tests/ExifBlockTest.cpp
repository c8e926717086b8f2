/*
 * Checks the EXIF segment writer and the reader behind StillFile::parse against each other and
 * against raw bytes. segmentOf builds a segment, jpegWith wraps it in a small JPEG, and readBack
 * or openResult parses that. entryOffset locates a tag's entry, which lets a test inspect stored
 * bytes or damage one field while the rest stays valid. The offsets count from the segment's own
 * marker, so patches are made before the segment is wrapped.
 */
#include "StillFile.h"

#include "calorix/fileanalysis/ExifBlock.h"

#include "FileFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace calorix::fileanalysis {
namespace {

using testing::jpegWith;
using testing::vectorOf;

// Offsets inside a segment the library wrote: TIFF offset t is segment byte 10 + t.
uint32_t readLong(const std::string& segment, size_t offset)
{
    // Big-endian, matching the "MM" byte order of the TIFF header. The cast to uint8_t keeps a
    // char above 0x7f from being sign-extended into the higher bytes.
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<uint8_t>(segment[offset + i]);
    return value;
}

// Overwrites four bytes in place, most significant first, so the segment keeps its size and the
// other offsets stay valid.
void writeLong(std::string& segment, size_t offset, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        segment[offset + i] = static_cast<char>(value >> (24 - 8 * i));
}

size_t entryCountAt(const std::string& segment, size_t directory)
{
    return static_cast<uint8_t>(segment[directory]) << 8 | static_cast<uint8_t>(segment[directory + 1]);
}

// The segment offset of the entry with `tag` in directory 0, or in the GPS directory.
size_t entryOffset(const std::string& segment, uint16_t tag, bool inGps = false)
{
    // Directory 0 sits at TIFF offset 8, which is segment byte 18. The GPS directory has no fixed
    // place: the value field of entry 34853, 8 bytes into that entry, holds its TIFF offset, found
    // by a nested call on directory 0.
    size_t directory = 18;
    if (inGps)
        directory = 10 + readLong(segment, entryOffset(segment, 34853) + 8);
    for (size_t i = 0; i < entryCountAt(segment, directory); ++i) {
        // A directory is a two-byte count followed by 12-byte entries, so entry 1 of directory 0
        // starts at 18 + 2 + 12 = 32.
        const size_t entry = directory + 2 + 12 * i;
        if ((static_cast<uint8_t>(segment[entry]) << 8 | static_cast<uint8_t>(segment[entry + 1])) == tag)
            return entry;
    }
    // ADD_FAILURE marks the test as failed but does not stop it; the caller goes on with offset 0.
    ADD_FAILURE() << "no tag " << tag;
    return 0;
}

// value() throws when the writer refuses the record, so a test that expects a refusal calls
// buildExifSegment itself.
std::string segmentOf(const ExifSaveInfo& info)
{
    return testing::bytesOf(buildExifSegment(info).value());
}

int openResult(const std::string& file)
{
    // A StillFile must come back exactly with the two success results, 1 and 2; the check here
    // covers that for each malformed file too.
    std::unique_ptr<StillFile> opened;
    const int result = StillFile::parse(vectorOf(file), "", opened);
    EXPECT_EQ(opened != nullptr, result == 1 || result == 2);
    return result;
}

// Parses the segment inside a JPEG and fills a record that starts from the library's defaults.
FileExifInfo readBack(const std::string& segment, std::unique_ptr<StillFile>& file)
{
    // The parsed file is handed to the caller rather than dropped here, so it is still alive while
    // the caller compares the text pointers in the record.
    EXPECT_EQ(StillFile::parse(vectorOf(jpegWith(segment)), "", file), FileOpenPlain);
    FileExifInfo info = defaultFileExifInfo();
    if (file)
        file->fillExifInfo(info);
    return info;
}

TEST(ExifBlock, WrittenFieldsReadBack)
{
    const ExifSaveInfo written = testing::exampleExif();
    std::unique_ptr<StillFile> file;
    const FileExifInfo read = readBack(segmentOf(written), file);

    EXPECT_STREQ(read.description, "north roof");
    EXPECT_EQ(read.descriptionLength, 11) << "the terminating zero counts";
    EXPECT_STREQ(read.make, "Xample");
    EXPECT_STREQ(read.model, "QX");
    EXPECT_EQ(read.orientation, 1);
    EXPECT_EQ(read.xResolution, 72);
    EXPECT_EQ(read.yResolution, 96) << "0 is written as 96";
    EXPECT_EQ(read.resolutionUnit, 2);
    EXPECT_STREQ(read.software, "calorix tests");
    EXPECT_STREQ(read.dateTime, "2024:02:29 12:34:56");
    EXPECT_STREQ(read.rightsHolder, "****") << "the library always writes its marker";
    EXPECT_EQ(read.hasGps, 1);
    EXPECT_EQ(read.gpsVersionLength, 8);
    EXPECT_STREQ(read.gpsVersion, "2.2.0.0");
    EXPECT_STREQ(read.latitudeRef, "N");
    EXPECT_EQ(read.latitudeDegrees, 47);
    EXPECT_EQ(read.latitudeMinutes, 22);
    EXPECT_DOUBLE_EQ(read.latitudeSeconds, 12.3456) << "stored as 123456/10000";
    EXPECT_STREQ(read.longitudeRef, "E");
    EXPECT_DOUBLE_EQ(read.longitudeSeconds, 0.5);
    EXPECT_EQ(read.altitudeRef, 0);
    EXPECT_DOUBLE_EQ(read.altitude, 408.25);

    // And the bytes behind them.
    const std::string segment = segmentOf(written);
    const size_t version = entryOffset(segment, 0, true);
    EXPECT_EQ(segment.substr(version + 8, 4), "\x32\x32\x30\x30");
    // The latitude is three fractions of 8 bytes each, too long for the entry, so its value field
    // holds an offset. The seconds are the third fraction: numerator at +16, denominator at +20.
    const size_t latitude = 10 + readLong(segment, entryOffset(segment, 2, true) + 8);
    EXPECT_EQ(readLong(segment, latitude + 16), 123456u);
    EXPECT_EQ(readLong(segment, latitude + 20), 10000u);
}

TEST(ExifBlock, LeftOutFieldsAndTheSizeFormula)
{
    ExifSaveInfo info{};
    // Zero would not leave these fields out: a yResolution of 0, for example, is written as 96.
    // They need -1 to get no entry.
    info.orientation = -1;
    info.xResolution = -1;
    info.yResolution = -1;
    info.resolutionUnit = -1;
    info.altitudeRef = -1;
    info.description = "abcdefgh"; // 9 bytes with its zero: stored behind the directory
    // 24 + description (12 + 9) + rights holder (12 + 5 bytes, more than four)
    EXPECT_EQ(buildExifSegment(info)->size(), 24u + 21u + 17u);

    info.hasGps = 1; // asked for, but nothing to write: pointer and an empty directory
    const std::string segment = segmentOf(info);
    // The pointer costs a 12-byte entry, and the empty directory 6 bytes: a zero count and a zero
    // next offset.
    EXPECT_EQ(segment.size(), 24u + 21u + 17u + 12u + 6u);
    const size_t gps = 10 + readLong(segment, entryOffset(segment, 34853) + 8);
    EXPECT_EQ(entryCountAt(segment, gps), 0u);
    EXPECT_EQ(readLong(segment, gps + 2), 0u) << "next directory";
    EXPECT_EQ(gps + 6, segment.size());

    std::unique_ptr<StillFile> file;
    const FileExifInfo read = readBack(segment, file);
    EXPECT_EQ(read.xResolution, 72) << "no tag: the caller's value stays";
    EXPECT_EQ(read.orientation, 0);
    EXPECT_EQ(read.hasGps, 1);
    EXPECT_EQ(static_cast<const char*>(read.gpsVersion), nullptr); // a copy: packed fields bind no references

    info.gpsVersion = "2.2.0"; // not seven characters: left out
    info.latitudeRef = "S";
    const std::string withLatitude = segmentOf(info);
    const size_t gpsWithLatitude = 10 + readLong(withLatitude, entryOffset(withLatitude, 34853) + 8);
    // With the version left out, setting latitudeRef alone accounts for both entries.
    EXPECT_EQ(entryCountAt(withLatitude, gpsWithLatitude), 2u);
}

TEST(ExifBlock, TextsTooLongForASegmentAreRefused)
{
    // The segment's length field has 16 bits, so a segment cannot hold 70000 bytes of text.
    const std::string huge(70000, 'x');
    ExifSaveInfo info{};
    info.description = huge.c_str();
    EXPECT_FALSE(buildExifSegment(info).has_value());
}

TEST(ExifBlock, OddValuesReadSafely)
{
    const std::string good = segmentOf(testing::exampleExif());

    std::string zeroDenominator = good;
    // The value of tag 282 is a fraction stored behind the directory; + 4 skips the numerator. A
    // zero denominator must read as 0 instead of being divided by.
    writeLong(zeroDenominator, 10 + readLong(good, entryOffset(good, 282) + 8) + 4, 0);
    std::unique_ptr<StillFile> file;
    EXPECT_EQ(readBack(zeroDenominator, file).xResolution, 0);

    std::string unterminated = good;
    const size_t description = 10 + readLong(good, entryOffset(good, 270) + 8);
    // Byte 10 is the zero after the ten characters of "north roof". Without it the 11 stored bytes
    // are all text, and the reader's length of 12 counts a terminating zero of its own.
    unterminated[description + 10] = '!';
    const FileExifInfo read = readBack(unterminated, file);
    EXPECT_EQ(read.descriptionLength, 12);
    EXPECT_STREQ(read.description, "north roof!");
}

TEST(ExifBlock, OpenResultsOfMalformedFiles)
{
    const std::string good = segmentOf(testing::exampleExif());
    // Replaces as many bytes as it is given, so the damage stays confined to one field. Both
    // lambdas work on a copy, which keeps the rows independent.
    const auto patched = [&](size_t offset, const std::string& bytes) {
        std::string segment = good;
        segment.replace(offset, bytes.size(), bytes);
        return jpegWith(segment);
    };
    const auto withLong = [&](size_t offset, uint32_t value) {
        std::string segment = good;
        writeLong(segment, offset, value);
        return jpegWith(segment);
    };
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    const std::string app0 = testing::segment(0xffe0, std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));

    struct Case {
        const char* what;
        std::string file;
        int result;
    };
    // Lengths are patched at offset 2, behind the marker. 0x000f is 15, one less than the 16 bytes
    // that the length field, "Exif" with its two zeros and the TIFF header occupy. The truncated
    // file claims 0x40 bytes but ends after "Exif"; its literal is split because the E would
    // otherwise be read as a further hex digit of \x40. The marker rows show that the text must
    // match in full, terminating zero included.
    const Case cases[] = {
        {"our own file", jpegWith(good), 1},
        {"empty", "", -2},
        {"no start marker", "GIF89a" + good, -3},
        {"APP0 before EXIF", std::string("\xff\xd8", 2) + app0 + good.substr(0) + "\xff\xd9", -4},
        {"little-endian TIFF", patched(10, "II"), -4},
        {"first directory not at 8", withLong(14, 10), -4},
        {"segment longer than the file", patched(2, "\xff\xff"), -4},
        {"segment shorter than its header", patched(2, std::string("\x00\x0f", 2)), -4},
        {"value beyond the segment", withLong(entryOffset(good, 270) + 8, 0xffff0000u), -4},
        {"GPS directory beyond the segment", withLong(entryOffset(good, 34853) + 8, 60000), -4},
        {"GPS value beyond the segment", withLong(entryOffset(good, 2, true) + 8, 0x7fffffffu), -4},
        {"truncated in the header",
         std::string("\xff\xd8\xff\xe1\x00\x40"
                     "Exif",
                     10),
         -4},
        {"marker ****", jpegWith(testing::exifSegmentWithMarker(std::string("****\0", 5))), 1},
        {"marker OVIR", jpegWith(testing::exifSegmentWithMarker(std::string("OVIR\0", 5))), 1},
        {"marker *** only", jpegWith(testing::exifSegmentWithMarker(std::string("***\0", 4))), -5},
        {"marker without its zero", jpegWith(testing::exifSegmentWithMarker("****")), -5},
        {"marker with a further character", jpegWith(testing::exifSegmentWithMarker("OVIRx")), -5},
        {"another rights holder", jpegWith(testing::exifSegmentWithMarker(std::string("ACME\0", 5))), -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(openResult(c.file), c.result) << c.what;
}

} // namespace
} // namespace calorix::fileanalysis
