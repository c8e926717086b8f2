/*
 * Checks that RadiometricJpeg stores a thermal snapshot inside an ordinary JPEG and that the
 * measurement file library reads the same values back. A plain picture first gets an EXIF segment
 * with an ownership marker, then it is opened, given parameter block, curve, frame and analysers,
 * and written again. The helpers build such pictures byte by byte and list their segments, so the
 * tests can check the layout as well as the values. The rest covers the result codes for wrong
 * files and wrong call order, and a snapshot taken from a decoded live frame.
 */
#include "LiveTestSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/livestream/CameraDevice.h"
#include "calorix/livestream/RadiometricJpeg.h"
#include "calorix/testsupport/CameraFrames.h"
#include "calorix/testsupport/ExifRecipe.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/StoredBlockForms.h"
#include "calorix/testsupport/TempDir.h"

#include "OvFileAnalysis.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <map>

namespace calorix::livestream {
namespace {

using test::modelOf;
using testsupport::TempDir;

// Converting char to uint8_t keeps the bit pattern: a byte FF held as -1 becomes 255.
std::vector<uint8_t> bytesOf(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The typed segments of a JPEG after its start marker: (marker, length field) in order.
std::vector<std::pair<uint16_t, uint16_t>> segmentsOf(const std::string& file)
{
    std::vector<std::pair<uint16_t, uint16_t>> segments;
    size_t position = 2;
    // Four bytes are needed to read a marker and its length. The walk ends at the first marker
    // below FFE0, such as a quantisation table (FFDB), where the application segments are over.
    while (position + 4 <= file.size()) {
        const auto marker = static_cast<uint16_t>(uint8_t(file[position]) << 8 | uint8_t(file[position + 1]));
        if (marker < 0xffe0)
            break;
        const auto length = static_cast<uint16_t>(uint8_t(file[position + 2]) << 8 | uint8_t(file[position + 3]));
        segments.emplace_back(marker, length);
        // The length field counts its own two bytes but not the marker. A block of 2024 bytes has
        // length 2026 and takes 2028 bytes of the file.
        position += 2u + length;
    }
    return segments;
}

// An EXIF segment whose only tag is the ownership marker with this text (zero added).
std::string exifWithMarker(const std::string& marker)
{
    // Big-endian TIFF header with the first directory at offset 8. The explicit lengths here and
    // below are needed because the literals contain zero bytes, at which a plain conversion would
    // stop.
    std::string tiff = std::string("MM\0*\0\0\0\x08", 8);
    tiff += std::string("\0\x01", 2);         // one entry
    tiff += std::string("\x82\x98\0\x02", 4); // tag 33432, ASCII
    const uint32_t count = static_cast<uint32_t>(marker.size() + 1);
    // Only the low byte of the count is filled in, so the marker may have at most 254 characters.
    tiff += std::string{char(0), char(0), char(0), char(count)}; // count
    // The value follows header (8), entry count (2), entry (12) and next-directory offset (4),
    // which is 26. It needs an offset because four characters and the zero make 5 bytes, and an
    // entry holds only 4 inline.
    tiff += std::string("\0\0\0\x1a", 4);                        // offset 26
    tiff += std::string(4, '\0');                                // no next directory
    tiff += marker + '\0';
    const std::string payload = std::string("Exif\0\0", 6) + tiff;
    // The length includes its own two bytes: a four-character marker gives 31 bytes of TIFF, 37 of
    // payload and a length of 39.
    const auto length = static_cast<uint16_t>(payload.size() + 2);
    return std::string("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + payload;
}

// Puts the given segments directly behind the two-byte start marker, ahead of everything else in
// the picture.
std::string plainPicture(const std::string& segments)
{
    const std::string picture = testsupport::makeBaselineJpeg(16, 8);
    return picture.substr(0, 2) + segments + picture.substr(2);
}

::ExifSaveInfo exampleExif()
{
    return testsupport::exampleExif<::ExifSaveInfo>();
}

// The parts of one snapshot.
struct Snapshot {
    std::vector<uint8_t> block = std::vector<uint8_t>(RadiometricJpeg::kParamBlockBytes, 0);
    std::vector<int16_t> curve;
    std::vector<int16_t> y16;
    // The analyser below points into this vector. A copied Snapshot would still point at the
    // points of the original, so use each one in place.
    std::vector<FilePoint> points = {{1, 1}, {3, 2}};
    ::FileAnalyserInfo analyser{};

    // Gives every stored part recognisable values. The pixel count can be raised to force large
    // frames; the size words stay at 4 and 3, which match the default of 12 pixels.
    explicit Snapshot(const std::string& model, size_t pixels = 12)
    {
        // The model field has 12 bytes; the rest of the block is already zero, which ends a
        // shorter name.
        std::memcpy(block.data(), model.data(), std::min<size_t>(model.size(), 12));
        writeInt32At(block.data(), 12, 4);    // palette
        writeInt32At(block.data(), 16, 523);  // hottest
        writeInt32At(block.data(), 44, 1500); // range
        writeInt32At(block.data(), 52, 2026); // year
        // Word n of the measuring part holds 1000 + n, so a test can tell which word it got: word
        // 129 reads 1129. The 163 words from byte 1584 end at 2236. The first two are then
        // replaced by the frame's width and height.
        for (int word = 0; word < 163; ++word)
            writeInt32At(block.data(), 1584 + 4 * size_t(word), 1000 + word);
        writeInt32At(block.data(), 1584, 4);
        writeInt32At(block.data(), 1588, 3);
        // 64 values from -200 to 430 in steps of 10.
        for (int i = 0; i < 64; ++i)
            curve.push_back(static_cast<int16_t>(-200 + 10 * i));
        // Values rise from 100 to 111 by default. With 35000 pixels they pass the 16-bit range and
        // wrap, which does no harm where just the segment lengths are checked.
        for (size_t i = 0; i < pixels; ++i)
            y16.push_back(static_cast<int16_t>(100 + i));
        std::strcpy(analyser.name, "P1");
        analyser.type = 1;
        analyser.pointCount = static_cast<int32_t>(points.size());
        analyser.points = points.data();
    }

    // Makes the picture at path a radiometric JPEG with these parts.
    int writeTo(const std::string& path, const ::ExifSaveInfo* exif = nullptr) const
    {
        RadiometricJpeg jpeg;
        const ::ExifSaveInfo info = exampleExif();
        // Has to come before open, which refuses a picture without an EXIF segment carrying a
        // known ownership marker. The open then answers 1: marked, but without a snapshot.
        EXPECT_EQ(jpeg.rebuildWithExif(&info, path.c_str()), 1);
        EXPECT_EQ(jpeg.open(path.c_str()), 1);
        // The block goes first, because it creates the store; the setters for the other parts are
        // refused until there is one.
        EXPECT_TRUE(jpeg.setParamBlock(block.data()));
        EXPECT_TRUE(jpeg.setCurve(curve.data(), static_cast<int>(curve.size())));
        EXPECT_TRUE(jpeg.setY16(y16.data(), static_cast<int>(y16.size())));
        EXPECT_TRUE(jpeg.setAnalysers(&analyser, 1));
        // Returned instead of checked here, so each test judges the write itself. A null exif
        // leaves the segment made by the rebuild in place.
        const int result = jpeg.write(exif);
        EXPECT_EQ(jpeg.release(), 1);
        return result;
    }
};

class RadiometricJpegTest : public testing::Test {
protected:
    // Writes a fresh small JPEG into the test's folder; a name used again is overwritten, so every
    // round of a loop starts from a plain picture.
    std::string picture(const std::string& name, const std::string& segments = {})
    {
        return m_folder.writeFile(name, plainPicture(segments));
    }

    test::DebugLines m_debug;
    TempDir m_folder;
};

// Writes one snapshot per model family with RadiometricJpeg and reads it with the separate file
// library. The model name decides how long the stored block is, including a name outside the
// families (2022 bytes).
TEST_F(RadiometricJpegTest, TheMeasurementFileLibraryReadsEverySnapshotBack)
{
    struct Case {
        std::string model;
        size_t blockPayload;
    };
    const Case cases[] = {
        {modelOf(MeasureFamily::SeriesK), 2132},
        {modelOf(MeasureFamily::SeriesK2), 2132},
        {modelOf(MeasureFamily::SeriesG), 2132},
        {modelOf(MeasureFamily::SeriesL), 2236},
        {modelOf(MeasureFamily::SeriesA), 2024},
        {modelOf(MeasureFamily::SeriesM), 2024},
        {"Dcam-7", 2022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const std::string path = picture("snapshot.jpg");
        const Snapshot snapshot(c.model);
        ASSERT_EQ(snapshot.writeTo(path), 1);
        const std::string file = testsupport::readFileBytes(path);
        const auto segments = segmentsOf(file);
        // EXIF, block, curve, frame and analysers take at least one segment each.
        ASSERT_GE(segments.size(), 5u);
        EXPECT_EQ(segments[0].first, 0xffe1);
        // The block follows the EXIF segment directly, and its length field is the payload plus 2,
        // for example 2026 for 2024 bytes.
        EXPECT_EQ(segments[1], std::make_pair(uint16_t(0xffe2), uint16_t(c.blockPayload + 2)));

        ASSERT_EQ(openFile(path.c_str()), 2) << "radiometric";
        int count = 0;
        const int16_t* y16 = getFileY16Info(&count);
        // Copied while the file is open, since the pointer belongs to the library.
        EXPECT_EQ(std::vector<int16_t>(y16, y16 + count), snapshot.y16);
        const int16_t* curve = getFileCurveInfo(&count);
        EXPECT_EQ(std::vector<int16_t>(curve, curve + count), snapshot.curve);
        ::FileImageParamInfo image{};
        ASSERT_EQ(getFileImageParamInfo(&image), 1);
        EXPECT_EQ(std::string(image.fields.model), c.model);
        EXPECT_EQ(image.fields.paletteIndex, 4);
        EXPECT_EQ(image.fields.maxTemperature, 523);
        EXPECT_EQ(image.fields.captureTime[0], 2026);
        ::MeasureParamBlock measure{};
        ASSERT_EQ(getFileMeasureParamInfo(&measure), 1);
        EXPECT_EQ(measure.words[BlockWord::Height], 3);
        // Word 129 is present in every block form, so it is checked for all models.
        EXPECT_EQ(measure.words[129], 1129);
        // Word 137 is expected back just from the longer forms, 2132 and 2236 bytes.
        if (c.blockPayload != 2024 && c.blockPayload != 2022) {
            EXPECT_EQ(measure.words[BlockWord::OpticalTransmittance], 1137);
        }
        const ::FileAnalyserInfo* analysers = getFileAnalysersInfo(&count);
        ASSERT_EQ(count, 1);
        EXPECT_STREQ(analysers[0].name, "P1");
        ASSERT_EQ(analysers[0].pointCount, 2);
        EXPECT_EQ(analysers[0].points[1].x, 3);
        ::FileExifInfo exif{};
        ASSERT_EQ(getFileExifInfo(&exif), 1);
        EXPECT_STREQ(exif.make, "Xample") << "the EXIF segment of the rebuild stays";
        // The library works on one current file without a handle, so each round closes its own
        // before the next opens.
        EXPECT_EQ(closeFile(), 1);
    }
}

// 35000 values are 70000 bytes: 65532 in the first segment (length FFFE) and 4468 in the second
// (length 4470). 32766 values fill one segment exactly, and no empty one may follow.
TEST_F(RadiometricJpegTest, PayloadsSplitIntoSegmentsOf65532Bytes)
{
    for (const auto& [values, expected] :
         std::vector<std::pair<size_t, std::vector<uint16_t>>>{{35000, {0xfffe, 4470}}, {32766, {0xfffe}}}) {
        SCOPED_TRACE(values);
        const std::string path = picture("split.jpg");
        ASSERT_EQ(Snapshot(modelOf(MeasureFamily::SeriesA), values).writeTo(path), 1);
        std::vector<uint16_t> y16Lengths;
        for (const auto& [marker, length] : segmentsOf(testsupport::readFileBytes(path))) {
            if (marker == 0xffe4)
                y16Lengths.push_back(length);
        }
        EXPECT_EQ(y16Lengths, expected);
    }
}

// Follows three EXIF rules through the written bytes: a GPS version is stored only with exactly
// seven characters, a resolution of 0 becomes 96, and a negative one leaves its tag out.
TEST_F(RadiometricJpegTest, TheSnapshotsExifSegment)
{
    struct Case {
        const char* name;
        const char* version;
        int32_t xResolution;
        bool hasVersion;
        bool hasXResolution;
    };
    const Case cases[] = {
        {"seven-character version, resolution 0", "2.2.0.0", 0, true, true},
        {"six characters", "2.2.0.", 96, false, true},
        {"eight characters", "2.2.0.0.", -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = picture("exif.jpg");
        ::ExifSaveInfo info = exampleExif();
        info.gpsVersion = c.version;
        info.xResolution = c.xResolution;
        ASSERT_EQ(Snapshot(modelOf(MeasureFamily::SeriesA)).writeTo(path, &info), 1);
        const std::vector<uint8_t> file = bytesOf(testsupport::readFileBytes(path));
        fileanalysis::ExifBlock exif;
        ASSERT_TRUE(fileanalysis::readExifBlock(file.data(), file.size(), exif));
        // Entries by tag for lookup; the pointers stay valid because exif is not changed
        // afterwards.
        std::map<uint16_t, const fileanalysis::ExifEntry*> tags;
        for (const fileanalysis::ExifEntry& entry : exif.entries)
            tags.emplace(entry.tag, &entry);
        EXPECT_TRUE(exif.hasFormatMarker);
        EXPECT_EQ(tags.count(0), c.hasVersion ? 1u : 0u) << "GPS version";
        EXPECT_EQ(tags.count(1), 1u) << "the other GPS entries stay";
        ASSERT_EQ(tags.count(282), c.hasXResolution ? 1u : 0u);
        if (c.hasXResolution) {
            // An EXIF rational: numerator 96 and denominator 1 as big-endian 32-bit numbers.
            EXPECT_EQ(tags.at(282)->value, (std::vector<uint8_t>{0, 0, 0, 96, 0, 0, 0, 1})) << "0 is written as 96/1";
        }
        // The GPS pointer is directory 0's last entry: only GPS entries follow it.
        size_t pointer = 0;
        while (pointer < exif.entries.size() && exif.entries[pointer].tag != 34853)
            ++pointer;
        ASSERT_LT(pointer, exif.entries.size());
        // Tag 33432, the ownership marker, comes right before the pointer 34853, in keeping with
        // the ascending tag order of a directory.
        EXPECT_EQ(exif.entries[pointer - 1].tag, 33432);
        for (size_t i = pointer + 1; i < exif.entries.size(); ++i)
            EXPECT_LT(exif.entries[i].tag, 32);
    }
}

// The codes tell how far the check got: -1 no file, -2 empty, -3 no JPEG start marker, -4 no EXIF
// segment first, -5 another marker, 1 marked but plain, 2 with snapshot segments. One typed
// segment is enough for 2, even with three bytes in it.
TEST_F(RadiometricJpegTest, OpenTellsRadiometricPlainAndForeignFilesApart)
{
    struct Case {
        const char* name;
        std::string bytes;
        int result;
    };
    const Case cases[] = {
        {"marker ****", plainPicture(exifWithMarker("****")), 1},
        {"marker OVIR", plainPicture(exifWithMarker("OVIR")), 1},
        {"another marker", plainPicture(exifWithMarker("ABCD")), -5},
        {"typed segments", plainPicture(exifWithMarker("OVIR") + std::string("\xff\xe6\0\x05xyz", 7)), 2},
        {"JFIF first", testsupport::makeBaselineJpeg(16, 8, 0, testsupport::JpegStart::Jfif), -4},
        {"start marker and nothing", std::string("\xff\xd8\xff\xd9", 4), -4},
        {"no start marker", std::string("GIF89a....", 10), -3},
        {"empty", std::string(), -2},
    };
    for (const Case& c : cases) {
        RadiometricJpeg jpeg;
        EXPECT_EQ(jpeg.open(m_folder.writeFile("open.jpg", c.bytes).c_str()), c.result) << c.name;
        EXPECT_EQ(jpeg.state(), c.result) << c.name;
    }
    RadiometricJpeg missing;
    EXPECT_EQ(missing.open(m_folder.filePath("missing.jpg").c_str()), -1);
    // A failed open leaves nothing to release, hence 0 instead of 1.
    EXPECT_EQ(missing.release(), 0);
}

TEST_F(RadiometricJpegTest, RebuildingRefusesWhatIsNoWholeJpeg)
{
    RadiometricJpeg jpeg;
    const ::ExifSaveInfo info = exampleExif();
    const std::string cut = testsupport::makeBaselineJpeg(16, 8);
    // One byte short, so the end marker FF D9 is incomplete while the start is still valid.
    const std::string path = m_folder.writeFile("cut.jpg", cut.substr(0, cut.size() - 1));
    EXPECT_EQ(jpeg.rebuildWithExif(&info, path.c_str()), -3);
    EXPECT_EQ(testsupport::readFileBytes(path), cut.substr(0, cut.size() - 1)) << "left untouched";
    EXPECT_EQ(jpeg.rebuildWithExif(&info, m_folder.writeFile("empty.jpg", "").c_str()), -2);
    EXPECT_EQ(jpeg.state(), -2);
    EXPECT_EQ(jpeg.rebuildWithExif(&info, m_folder.filePath("none.jpg").c_str()), -1);

    // A description past the segment's 64 KB writes nothing.
    const std::string whole = picture("whole.jpg");
    const std::string before = testsupport::readFileBytes(whole);
    ::ExifSaveInfo huge = info;
    // Must outlive the rebuild call, as the info holds just a pointer to the text. A segment's
    // 16-bit length cannot express 70000 bytes.
    const std::string description(70000, 'd');
    huge.description = description.c_str();
    EXPECT_EQ(jpeg.rebuildWithExif(&huge, whole.c_str()), -4);
    EXPECT_EQ(testsupport::readFileBytes(whole), before);

    // Other APP segments of the picture (its JFIF block here) give way to the new EXIF segment.
    const std::string jfif =
        m_folder.writeFile("jfif.jpg", testsupport::makeBaselineJpeg(16, 8, 0, testsupport::JpegStart::Jfif));
    ASSERT_EQ(jpeg.rebuildWithExif(&info, jfif.c_str()), 1);
    const auto segments = segmentsOf(testsupport::readFileBytes(jfif));
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_EQ(segments[0].first, 0xffe1);
}

// Walks through the states in order: -1 with nothing open, -2 open but without a store, -3 while
// block, curve or frame is missing, 1 once all three are there. Analysers are not required.
TEST_F(RadiometricJpegTest, WriteNeedsAStoreWithBlockCurveAndFrame)
{
    const std::string path = picture("write.jpg", exifWithMarker("****"));
    RadiometricJpeg jpeg;
    EXPECT_EQ(jpeg.write(nullptr), -1);
    // A full-size block is refused too as long as no picture is open.
    EXPECT_FALSE(jpeg.setParamBlock(std::vector<uint8_t>(2236).data()));
    ASSERT_EQ(jpeg.open(path.c_str()), 1);
    EXPECT_FALSE(jpeg.setCurve(nullptr, 0)) << "no store yet";
    EXPECT_EQ(jpeg.write(nullptr), -2);
    const Snapshot snapshot(modelOf(MeasureFamily::SeriesA));
    ASSERT_TRUE(jpeg.setParamBlock(snapshot.block.data()));
    EXPECT_EQ(jpeg.write(nullptr), -3);
    ASSERT_TRUE(jpeg.setCurve(snapshot.curve.data(), 64));
    EXPECT_EQ(jpeg.write(nullptr), -3);
    ASSERT_TRUE(jpeg.setY16(snapshot.y16.data(), 12));
    EXPECT_EQ(jpeg.write(nullptr), 1);

    // A snapshot whose block has a length no reader knows opens with curve and frame but no block.
    const std::string odd =
        picture("odd.jpg", exifWithMarker("****") + std::string("\xff\xe2\x08\x36", 4) + std::string(2100, '\x01') +
                               std::string("\xff\xe4\0\x06\x05\0\x06\0", 8) + std::string("\xff\xe3\0\x04\x07\0", 6));
    // The block segment's length 0836 hex is 2102, so 2100 bytes of payload, which matches no
    // known form. The frame segment holds 5 and 6 as little-endian 16-bit values, the curve
    // segment the single value 7.
    RadiometricJpeg reread;
    ASSERT_EQ(reread.open(odd.c_str()), 2);
    ASSERT_TRUE(reread.store());
    EXPECT_FALSE(reread.store()->paramBlock);
    EXPECT_EQ(reread.store()->y16, (std::vector<int16_t>{5, 6}));
    EXPECT_EQ(reread.write(nullptr), -3);
    // Supplying the block is enough: curve and frame read from the file already count as set.
    ASSERT_TRUE(reread.setParamBlock(snapshot.block.data()));
    EXPECT_EQ(reread.write(nullptr), 1);
}

// Setting a block on a picture that already has one merges field by field. The picture comes from
// one family and the new block from another, which makes both the taken and the kept fields
// visible.
TEST_F(RadiometricJpegTest, ASecondBlockTakesTheSnapshotsFieldsButKeepsTheModel)
{
    const std::string path = picture("overlay.jpg");
    ASSERT_EQ(Snapshot(modelOf(MeasureFamily::SeriesL)).writeTo(path), 1);
    RadiometricJpeg jpeg;
    ASSERT_EQ(jpeg.open(path.c_str()), 2);
    Snapshot other(modelOf(MeasureFamily::SeriesA));
    writeInt32At(other.block.data(), 12, 9);         // palette: taken
    writeInt32At(other.block.data(), 52, 1999);      // capture year: kept
    writeInt32At(other.block.data(), 1584 + 8, 50);  // word 2: taken
    writeInt32At(other.block.data(), 1584 + 28, 77); // word 7: kept
    ASSERT_TRUE(jpeg.setParamBlock(other.block.data()));
    // A reference into the store, so it reflects the merged block and is valid as long as jpeg
    // keeps that store.
    const fileanalysis::ParamBlock& held = *jpeg.store()->paramBlock;
    EXPECT_EQ(held.model(), modelOf(MeasureFamily::SeriesL));
    EXPECT_EQ(readInt32At(held.imagePart, 12), 9);
    EXPECT_EQ(readInt32At(held.imagePart, 52), 2026);
    EXPECT_EQ(held.measure.words[BlockWord::Emissivity], 50);
    // Word 7 still has the first snapshot's 1000 + 7, not the 77 offered.
    EXPECT_EQ(held.measure.words[BlockWord::ResultOffset], 1007);
}

// A block read from a file is written back byte for byte in the length it had, even where its
// model name would give another form to a new block.
TEST_F(RadiometricJpegTest, RewritingAFileKeepsTheFormItsBlockWasReadIn)
{
    const std::string path = picture("snapshot.jpg");
    ASSERT_EQ(Snapshot(modelOf(MeasureFamily::SeriesA)).writeTo(path), 1);
    const std::string written = testsupport::readFileBytes(path);
    EXPECT_EQ(testsupport::parameterPayloadOf(written).size(), 2024u) << "a new block takes its name's form";
    for (const testsupport::StoredBlockCase& c : testsupport::storedBlockCases()) {
        if (c.storedLength != c.savedLength)
            continue; // blocks of other lengths are not read here
        SCOPED_TRACE(c.label);
        const std::string original = testsupport::withStoredBlock(written, c);
        m_folder.writeFile("snapshot.jpg", original);
        RadiometricJpeg jpeg;
        ASSERT_EQ(jpeg.open(path.c_str()), 2);
        // Copied by value, because the store it comes from is released before the comparison.
        const fileanalysis::ParamBlock read = *jpeg.store()->paramBlock;
        ASSERT_EQ(jpeg.write(nullptr), 1);
        jpeg.release();

        EXPECT_EQ(testsupport::parameterPayloadOf(testsupport::readFileBytes(path)),
                  testsupport::parameterPayloadOf(original));
        RadiometricJpeg reread;
        ASSERT_EQ(reread.open(path.c_str()), 2);
        // Compares the whole decoded block, so a field that changed without altering the payload's
        // length would show as well.
        EXPECT_EQ(std::memcmp(reread.store()->paramBlock->bytes(), read.bytes(), sizeof read), 0);
    }
}

// Makes the creation of the temporary file fail after all parts were set, so the write gets as far
// as saving. The original must keep every byte.
TEST_F(RadiometricJpegTest, AFailingWriteLeavesTheOldFile)
{
    const std::string path = picture("kept.jpg", exifWithMarker("****"));
    const std::string before = testsupport::readFileBytes(path);
    RadiometricJpeg jpeg;
    ManualClock clock;
    jpeg.fileWriter().setClock(clock);
    // Fails the way a system call does, with -1 and errno set.
    jpeg.fileWriter().setTemporaryCreator([](const std::string&) {
        errno = EACCES;
        return -1;
    });
    ASSERT_EQ(jpeg.open(path.c_str()), 1);
    const Snapshot snapshot(modelOf(MeasureFamily::SeriesA));
    jpeg.setParamBlock(snapshot.block.data());
    jpeg.setCurve(snapshot.curve.data(), 64);
    jpeg.setY16(snapshot.y16.data(), 12);
    // The same code as for a write with nothing open; here the store is complete and it is the
    // saving that failed.
    EXPECT_EQ(jpeg.write(nullptr), -1);
    EXPECT_EQ(testsupport::readFileBytes(path), before);
    const ::ExifSaveInfo info = exampleExif();
    // A null path is refused like a missing file and does not fall back to the picture opened
    // before.
    EXPECT_EQ(jpeg.rebuildWithExif(&info, nullptr), -1);
    EXPECT_EQ(testsupport::readFileBytes(path), before);
}

// Takes the whole path from a camera frame to the file library: the device decodes the frame,
// finds its extremes and builds the block, which goes into a picture with the device's curve and
// frame.
TEST_F(RadiometricJpegTest, ALiveFramesSnapshotCarriesItsStatistics)
{
    // An HTTP camera's frame decoded without a camera to ask.
    const char* model = catalogue::models(ModelList::LiveHttp)[0];
    CameraDevice device("no camera", nullptr, model);
    device.httpApi().setBaseMeasure({model, 25, 160, 120}, {}, {});
    std::vector<int16_t> image(160 * 120, 300);
    // One hottest and one coldest pixel on an even 300: index 807 is row 5, column 7, and index
    // 16050 is row 100, column 50. The checks at the end expect exactly these positions.
    image[5 * 160 + 7] = 9000;
    image[100 * 160 + 50] = -5;
    std::vector<uint8_t> frame = testsupport::CameraFrameBuilder().http(160, 120, image);
    RawFrameLayout layout;
    ASSERT_TRUE(device.parseFrame(frame.data(), frame.size(), layout));
    // 4096 values from -200 to 3895, one step each.
    std::vector<int16_t> curve(4096);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-200 + static_cast<int>(i));
    device.measureParams().setCurve(curve.data(), static_cast<int>(curve.size()));
    // Built after the frame was parsed and the curve set, as it carries the frame's statistics. It
    // has the full 2236 bytes, whatever form the file stores later.
    const std::vector<uint8_t> block = device.buildSnapshotParams();
    ASSERT_EQ(block.size(), 2236u);

    const std::string path = picture("live.jpg");
    RadiometricJpeg jpeg;
    const ::ExifSaveInfo info = exampleExif();
    ASSERT_EQ(jpeg.rebuildWithExif(&info, path.c_str()), 1);
    ASSERT_EQ(jpeg.open(path.c_str()), 1);
    ASSERT_TRUE(jpeg.setParamBlock(block.data()));
    ASSERT_TRUE(jpeg.setCurve(device.curve().data(), static_cast<int>(device.curve().size())));
    ASSERT_TRUE(jpeg.setY16(device.y16().data(), static_cast<int>(device.y16().size())));
    ASSERT_EQ(jpeg.write(nullptr), 1);

    ASSERT_EQ(openFile(path.c_str()), 2) << "radiometric";
    ::FileImageParamInfo read{};
    ASSERT_EQ(getFileImageParamInfo(&read), 1);
    EXPECT_STREQ(read.fields.model, model);
    EXPECT_EQ(read.fields.maxColumn, 7);
    EXPECT_EQ(read.fields.maxRow, 5);
    EXPECT_EQ(read.fields.minColumn, 50);
    EXPECT_EQ(read.fields.minRow, 100);
    int count = 0;
    getFileY16Info(&count);
    // All 19200 values arrive, although 38400 bytes still fit one segment.
    EXPECT_EQ(count, 160 * 120);
    EXPECT_EQ(closeFile(), 1);
}

// The bytes C3 84 are a capital A umlaut in UTF-8 and must pass unchanged: lowering single bytes
// outside ASCII would break the character. A null pointer gives an empty string.
TEST(LowerCaseCopy, LowersOnlyAsciiCapitals)
{
    EXPECT_EQ(lowerCaseCopy("IMG_0001.JPG"), "img_0001.jpg");
    EXPECT_EQ(lowerCaseCopy("\xc3\x84.Jpg"), "\xc3\x84.jpg");
    EXPECT_EQ(lowerCaseCopy(nullptr), "");
}

} // namespace
} // namespace calorix::livestream
