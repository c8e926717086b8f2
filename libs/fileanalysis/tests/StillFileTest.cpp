/*
 * Tests how a still picture is opened, read and changed in memory through the api functions. Most
 * tests build a JPEG by hand from an EXIF segment with the marker, a parameter block and further
 * APP segments, open it from a path or a buffer, and query the getters. The library holds one open
 * file at a time, so each test closes before it opens another, and the fixture closes the last.
 * Together the tests fix which files open and as which kind, how segments are joined or ignored,
 * and which data the setters copy, keep or refuse.
 */
#include "FileAnalysisApi.h"

#include "FileFixtures.h"

#include "calorix/common/RegularFile.h"
#include "calorix/fileanalysis/JpegLayout.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace calorix::fileanalysis {
namespace {

using testing::bytesOf;
using testing::fetched;
using testing::jpegWith;
using testing::segment;
using testsupport::TempDir;

// The explicit length of 5 keeps the closing zero byte, which a plain string literal would lose on
// its way into std::string.
const std::string kMarkerSegment = testing::exifSegmentWithMarker(std::string("****\0", 5));

// Builds the payload of a 0xffe2 segment: default building parameters with model name and size put
// in. With std::nullopt no stored form is given, so the form follows from the name. The name is
// copied without a terminator and has to fit into the image part.
std::string blockPayload(const std::string& model, int width, int height)
{
    ParamBlock block = ParamBlock::forBuilding();
    std::memcpy(block.imagePart, model.data(), model.size());
    block.measure.words[BlockWord::Width] = width;
    block.measure.words[BlockWord::Height] = height;
    return bytesOf(encodePictureBlock(block, std::nullopt));
}

// Takes the values' memory as it stands, two bytes per value in the machine's own byte order.
std::string valuesPayload(const std::vector<int16_t>& values)
{
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * 2);
}

// Lets the library do the splitting, for payloads too long for one segment. The plain segment
// helper serves the short ones.
std::string typedSegments(uint16_t marker, const std::string& payload)
{
    std::vector<uint8_t> out;
    appendTypedSegments(out, marker, testing::vectorOf(payload));
    return bytesOf(out);
}

class StillFile : public ::testing::Test {
protected:
    // Lets a test end with its file open, or stop at a failed ASSERT, without the next openFile
    // being refused.
    void TearDown() override { api::closeFile(); }

    std::string write(const std::string& name, const std::string& bytes) { return dir.writeFile(name, bytes); }

    TempDir dir;
};

// Pins the number openFile returns for each kind of file: 2 and 1 for the two kinds that open, 0
// and below for refusals. Afterwards it shows that a second open does not disturb the first.
TEST_F(StillFile, OpenResults)
{
    const std::string radiometric = jpegWith(kMarkerSegment, segment(0xffe2, blockPayload("QXa-01", 2, 2)));
    // A directory whose name ends in .jpg passes a check of the extension, so it has to fail at
    // reading.
    std::filesystem::create_directory(dir.filePath("folder.jpg"));
    struct Case {
        std::string name;
        std::string bytes; // not written when empty and the name ends in "missing"
        int result;
    };
    // The two files with a wrong or absent extension hold a good radiometric picture, so their 0
    // comes from the name alone, while capitals.JPG shows that case does not matter.
    const Case cases[] = {
        {"capitals.JPG", radiometric, 2},
        {"plain.jpg", jpegWith(kMarkerSegment), 1},
        {"other.jpeg", radiometric, 0},
        {"no-extension", radiometric, 0},
        {"missing.jpg", "", -1},
        {"folder.jpg", "", -1},
        {"empty.jpg", "", -2},
        {"text.jpg", "not a picture", -3},
        {"jfif.jpg", testsupport::makeBaselineJpeg(8, 8, 0, testsupport::JpegStart::Jfif), -4},
        {"foreign.jpg", jpegWith(testing::exifSegmentWithMarker(std::string("ACME\0", 5))), -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three cases have no bytes. Only empty.jpg is created as an empty file; missing.jpg must
        // not exist, and folder.jpg is already there as a directory.
        const std::string path =
            c.name == "empty.jpg" || !c.bytes.empty() ? write(c.name, c.bytes) : dir.filePath(c.name);
        EXPECT_EQ(api::openFile(path.c_str()), c.result);
        // closeFile returns 1 if there was a file to close and 0 if not, so it doubles as a probe
        // for whether the open left anything behind.
        EXPECT_EQ(api::closeFile(), c.result > 0 ? 1 : 0) << "only pictures with the marker stay open";
    }
    EXPECT_EQ(api::openFile(nullptr), FileOpenRefused);

    const std::string first = write("first.jpg", radiometric);
    const std::string second = write("second.jpg", jpegWith(kMarkerSegment));
    ASSERT_EQ(api::openFile(first.c_str()), FileOpenRadiometric);
    EXPECT_EQ(api::openFile(second.c_str()), FileOpenRefused);
    FileParamInfo info{};
    EXPECT_EQ(api::getFileParamInfo(&info), FileResultOk) << "the first file stays open";
    // The second file is plain and could not answer at all, so a width of 2 must come from the
    // first.
    EXPECT_EQ(info.width, 2);
}

// A caller that read the file already hands its bytes over: the same answers as the file's open,
// whatever the bytes' name would have been, and nothing to write back to.
TEST_F(StillFile, BytesOpenAsTheirFileDoes)
{
    const std::string radiometric = jpegWith(kMarkerSegment, segment(0xffe2, blockPayload("QXa-01", 2, 2)));
    const struct {
        const char* name;
        std::string bytes;
        int result;
    } cases[] = {
        {"radiometric", radiometric, 2},
        {"plain", jpegWith(kMarkerSegment), 1},
        {"empty", "", -2},
        {"text", "not a picture", -3},
        {"jfif", testsupport::makeBaselineJpeg(8, 8, 0, testsupport::JpegStart::Jfif), -4},
        {"foreign", jpegWith(testing::exifSegmentWithMarker(std::string("ACME\0", 5))), -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty std::string still gives a non-null pointer, so this case reaches the library as
        // a valid buffer of size 0. Null pointers are tried separately below.
        EXPECT_EQ(api::openFileFromMemory(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size()), c.result);
        EXPECT_EQ(api::closeFile(), c.result > 0 ? 1 : 0);
    }
    const uint8_t byte = 0xff;
    EXPECT_EQ(api::openFileFromMemory(nullptr, 10), FileOpenUnreadable);
    EXPECT_EQ(api::openFileFromMemory(nullptr, 0), FileOpenEmpty) << "an empty buffer hands no bytes: still empty";
    EXPECT_EQ(api::closeFile(), 0);
    // One byte stands behind the pointer while the size claims more than the limit. The size has
    // to be checked before the buffer is read, or the read would run past the byte.
    EXPECT_EQ(api::openFileFromMemory(&byte, kLargestStillBytes + 1), FileOpenUnreadable) << "refused from its size";

    const std::string path = testing::writePicture(dir, "whole.jpg", testing::pictureParts("QXa-01"));
    // Twelve floats, one per pixel of the picture, as getImageTemperature fills the caller's
    // buffer and is not told its size.
    std::vector<float> fromFile(12), fromMemory(12);
    ASSERT_EQ(api::openFile(path.c_str()), FileOpenRadiometric);
    ASSERT_EQ(api::startMeasure(), FileResultOk);
    ASSERT_EQ(api::getImageTemperature(fromFile.data()), FileResultOk);
    api::closeFile();
    const std::string bytes = testsupport::readFileBytes(path);
    ASSERT_EQ(api::openFileFromMemory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
              FileOpenRadiometric);
    EXPECT_EQ(api::openFile(path.c_str()), FileOpenRefused) << "one open file at a time";
    ASSERT_EQ(api::startMeasure(), FileResultOk);
    ASSERT_EQ(api::getImageTemperature(fromMemory.data()), FileResultOk);
    // Exact equality is right here, because the same bytes go through the same calculation twice.
    EXPECT_EQ(fromMemory, fromFile);
    EXPECT_EQ(api::closeFileAndSaveMeasureParams(), FileSaveUnwritable) << "no path to write back to";
    EXPECT_EQ(api::closeFile(), FileResultNotApplicable) << "closed all the same";
    // The file on disk holds the same bytes as the buffer, but the failed save must not have
    // touched it.
    EXPECT_EQ(testsupport::readFileBytes(path), bytes);
}

// Paths picked by accident: each open answers at once, in a child so that a hang cannot block the
// suite. The huge file is a whole radiometric picture padded far beyond any camera's still.
TEST_F(StillFile, OddPathsAreRefusedAtOnce)
{
    const std::string radiometric = jpegWith(kMarkerSegment, segment(0xffe2, blockPayload("QXa-01", 2, 2)));
    for (const testsupport::OddPath& odd : testsupport::makeOddPaths(dir, "jpg", kLargestStillBytes + 1, radiometric)) {
        SCOPED_TRACE(odd.name);
        // The child process returns the open's result; an empty optional means that no answer came
        // back.
        const std::optional<int64_t> result = testsupport::callInChild([&] { return api::openFile(odd.path.c_str()); });
        ASSERT_TRUE(result.has_value()) << "the open hung";
        EXPECT_EQ(*result, FileOpenUnreadable);
    }
    // The same picture at its normal size does open, so the refusals above are due to the paths
    // and not to the content.
    EXPECT_EQ(api::openFile(write("small.jpg", radiometric).c_str()), FileOpenRadiometric);
}

// Goes through the getters and measuring calls twice, first with no file and then with a plain
// picture, since the two states give different answers: getTemperatureWithY16 returns -1 without a
// file and -1000 with a plain one.
TEST_F(StillFile, APlainPictureAnswersOnlyExifAndCustomBytes)
{
    const std::string path = write("plain.jpg", jpegWith(kMarkerSegment, segment(0xffe9, "xyz")));
    // No getter would report -7, so finding it again shows that the count was left alone.
    int count = -7;
    float temperature = 30.0f;
    EXPECT_EQ(api::getFileCurveInfo(&count), nullptr);
    EXPECT_EQ(api::getTemperatureWithY16(100), -1.0f) << "no file";
    EXPECT_EQ(api::HumanTempCorrection(&temperature), FileResultFailed);
    EXPECT_EQ(api::startMeasure(), FileResultFailed);

    ASSERT_EQ(api::openFile(path.c_str()), FileOpenPlain);
    FileParamInfo info{};
    EXPECT_EQ(api::getFileParamInfo(&info), FileResultNotApplicable);
    EXPECT_EQ(api::getFileCurveInfo(&count), nullptr);
    EXPECT_EQ(api::getFileAnalysersInfo(&count), nullptr);
    EXPECT_EQ(count, -7) << "a getter that does not answer leaves the count";
    const uint8_t* custom = api::getFileCustomInfo(&count);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(custom), 3), "xyz");
    EXPECT_EQ(api::startMeasure(), FileResultNotApplicable);
    EXPECT_EQ(api::getTemperatureWithY16(100), -1000.0f);
    EXPECT_EQ(api::getPointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(api::getImageTemperature(&temperature), FileResultNotApplicable);
    EXPECT_EQ(api::HumanTempCorrection(&temperature), FileResultFailed);
    // Neither the refused correction nor the refused frame call may write to the caller's value.
    EXPECT_EQ(temperature, 30.0f);
    FileExifInfo exif{};
    EXPECT_EQ(api::getFileExifInfo(&exif), FileResultOk);
    EXPECT_STREQ(exif.rightsHolder, "****");

    api::closeFile();
    ASSERT_EQ(api::openFile(write("bare.jpg", jpegWith(kMarkerSegment)).c_str()), FileOpenPlain);
    // Set back to -7 so that the 0 below is known to come from the getter.
    count = -7;
    EXPECT_EQ(api::getFileCustomInfo(&count), nullptr);
    EXPECT_EQ(count, 0) << "a getter that answers sets the count of an absent item";
}

// A segment's length field is 16 bits wide and counts itself, so the library puts at most 65532
// bytes into one. Longer data is split on writing and joined again on reading.
TEST_F(StillFile, TypedSegmentsAreJoinedAndSplitAt65532Bytes)
{
    std::vector<uint8_t> out;
    // No payload means no segment, not an empty one.
    appendTypedSegments(out, 0xffe4, {});
    EXPECT_TRUE(out.empty());
    appendTypedSegments(out, 0xffe4, std::vector<uint8_t>(65532, 1));
    // Two marker bytes, two length bytes and 65532 of payload. The length field reads 0xfffe,
    // which is 65532 + 2.
    ASSERT_EQ(out.size(), 65536u);
    EXPECT_EQ(out[2], 0xff);
    EXPECT_EQ(out[3], 0xfe);
    out.clear();
    appendTypedSegments(out, 0xffe4, std::vector<uint8_t>(65533, 1));
    // The extra byte gets a segment of its own with 5 bytes: marker, length and the byte itself.
    ASSERT_EQ(out.size(), 65536u + 5u);
    // Index 65536 + 3 is the low byte of the second segment's length: 2 for the field and 1 for
    // the data.
    EXPECT_EQ(out[65536 + 3], 3) << "a one-byte remainder";

    // A Y16 frame over three APP4 segments reads as one frame.
    std::vector<int16_t> y16(65537);
    // 65537 values are 131074 bytes: two full segments of 65532 and a third of 10. The changing
    // values would show a part that was lost or put in the wrong place.
    for (size_t i = 0; i < y16.size(); ++i)
        y16[i] = static_cast<int16_t>(i * 3);
    const std::string file = jpegWith(kMarkerSegment, segment(0xffe2, blockPayload("QXa-01", 257, 255)) +
                                                          typedSegments(0xffe4, valuesPayload(y16)));
    ASSERT_EQ(api::openFile(write("three.jpg", file).c_str()), FileOpenRadiometric);
    EXPECT_EQ(fetched(api::getFileY16Info), y16);
}

// Neighbouring segments with one marker form a run that is read as one item. The test shows what
// happens when a marker turns up in two runs, and that runs ahead of the parameter block do not
// count.
TEST_F(StillFile, RunsAreHandedToTheRecordFromTheParameterRunOn)
{
    const std::vector<int16_t> curve = {1, 2, 3, 4, 5};
    const std::vector<int16_t> longer = {9, 9, 9, 9, 9, 9};
    const std::vector<int16_t> replacement = {5, 4, 3, 2, 1};
    const std::string block = segment(0xffe2, blockPayload("QXa-01", 2, 2));
    // Writes, opens, reads the curve and closes again, so that the three cases below do not get in
    // each other's way.
    const auto openedCurve = [&](const std::string& name, const std::string& segments) {
        EXPECT_EQ(api::openFile(write(name, jpegWith(kMarkerSegment, segments)).c_str()), FileOpenRadiometric);
        std::vector<int16_t> read = fetched(api::getFileCurveInfo);
        api::closeFile();
        return read;
    };
    // Placed between two curve segments, this ends the first run. Without it the two would be
    // joined into one longer curve.
    const std::string y16 = segment(0xffe4, valuesPayload({7, 7, 7, 7}));
    // The second run has 6 values against 5 and is ignored, so the first curve stays.
    EXPECT_EQ(openedCurve("other-count.jpg",
                          block + segment(0xffe3, valuesPayload(curve)) + y16 + segment(0xffe3, valuesPayload(longer))),
              curve);
    // Here the second run also has 5 values, and it replaces the first.
    EXPECT_EQ(openedCurve("same-count.jpg", block + segment(0xffe3, valuesPayload(curve)) + y16 +
                                                segment(0xffe3, valuesPayload(replacement))),
              replacement);
    // The curve precedes the block and is dropped, so the getter gives nothing even though the
    // file opens as radiometric.
    EXPECT_EQ(openedCurve("before-block.jpg", segment(0xffe3, valuesPayload(curve)) + block), std::vector<int16_t>());

    // Runs before the parameter run are dropped; other APP segments and comments are ignored.
    const std::string file =
        jpegWith(kMarkerSegment, segment(0xffe9, "early") + segment(0xffe0, "JFIF") + block + segment(0xffee, "Adobe") +
                                     segment(0xfffe, "comment") + segment(0xffe9, "late"));
    ASSERT_EQ(api::openFile(write("order.jpg", file).c_str()), FileOpenRadiometric);
    int length = 0;
    const uint8_t* custom = api::getFileCustomInfo(&length);
    // Had the run ahead of the block been kept or joined, this would read early or earlylate.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(custom), static_cast<size_t>(length)), "late");
}

// The last segment announces more bytes than the file has left. Segments before it must still be
// read, and the cut one must be treated as absent.
TEST_F(StillFile, ACutSegmentEndsTheWalkAfterTheWholeOnes)
{
    const std::string whole = segment(0xffe2, blockPayload("QXa-01", 2, 2)) + segment(0xffe9, "kept");
    std::string cut = segment(0xffe6, "voice note");
    // The length field still has its old value, so the segment now reaches 3 bytes past the end of
    // the data.
    cut.resize(cut.size() - 3);
    // Put together by hand from the start-of-image marker on, so the file really ends inside the
    // cut segment with nothing behind it.
    const std::string bytes = std::string("\xff\xd8", 2) + kMarkerSegment + whole + cut;
    ASSERT_EQ(api::openFile(write("cut.jpg", bytes).c_str()), FileOpenRadiometric);
    int length = 0;
    EXPECT_NE(api::getFileCustomInfo(&length), nullptr);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(api::getFileAudioInfo(&length), nullptr);
    EXPECT_EQ(length, 0);
}

// Writes a picture with every kind of item and compares each getter's answer with what was put in.
TEST_F(StillFile, EverythingWrittenReadsBack)
{
    const testing::PictureParts parts = testing::pictureParts("QXl-01", 5, 4);
    ASSERT_EQ(api::openFile(testing::writePicture(dir, "all.jpg", parts).c_str()), FileOpenRadiometric);

    FileImageParamInfo image{};
    ASSERT_EQ(api::getFileImageParamInfo(&image), FileResultOk);
    // Compares just the first 1500 bytes, the part that a block takes from a caller's record.
    EXPECT_EQ(std::memcmp(&image, &parts.image, 1500), 0);
    // reservedTail starts at byte 1164 of the record, so index 1500 - 1164 = 336 is byte 1500, the
    // first one not taken over.
    EXPECT_EQ(image.reservedTail[1500 - 1164], 0) << "a block built from a caller's record takes 1500 bytes";
    MeasureParamBlock measure{};
    ASSERT_EQ(api::getFileMeasureParamInfo(&measure), FileResultOk);
    EXPECT_EQ(std::memcmp(measure.words, parts.measure.words, sizeof parts.measure.words), 0);
    EXPECT_EQ(measure.words[BlockWord::ShutterTemperature], 2300);
    EXPECT_EQ(measure.words[BlockWord::OutputScale], 100);

    int count = 0;
    EXPECT_EQ(fetched(api::getFileCurveInfo), parts.curve);
    EXPECT_EQ(fetched(api::getFileY16Info), parts.y16);
    const FileVLMarkInfo* marks = api::getFileVLMarksInfo(&count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(marks[0].data), 3), "VIS");
    // The second mark is empty and must survive as an item, or the count of 2 above would drop to
    // 1.
    EXPECT_EQ(marks[1].length, 0);
    const uint8_t* audio = api::getFileAudioInfo(&count);
    EXPECT_EQ(std::vector<uint8_t>(audio, audio + count), parts.audio);
    const FileAnalyserInfo* analysers = api::getFileAnalysersInfo(&count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(analysers[0].name, "R1");
    EXPECT_EQ(analysers[0].results[0], 1234);
    EXPECT_EQ(analysers[0].alarmLimits[2], -7);
    ASSERT_EQ(analysers[0].pointCount, 2);
    EXPECT_EQ(analysers[0].points[1].x, 2);
    EXPECT_EQ(analysers[1].pointCount, 0);
    const FileDoodleInfo* doodles = api::getFileDoodlesInfo(&count);
    ASSERT_EQ(count, 1);
    // Compared with an explicit length of 8, as the head is raw bytes and not text.
    EXPECT_EQ(std::memcmp(doodles[0].head, "\x01\x02\x03\x04\xfa\xfb\xfc\xfd", 8), 0);
    EXPECT_EQ(doodles[0].points[1].y, 2);
    const uint8_t* custom = api::getFileCustomInfo(&count);
    EXPECT_EQ(std::vector<uint8_t>(custom, custom + count), parts.custom);
}

// Checks ownership on both sides: the library keeps its own copy of what a setter receives, and a
// getter points to that copy. It also checks which null arguments mean clear and which are
// refused.
TEST_F(StillFile, SettersCopyAndGettersReturnTheCopies)
{
    ASSERT_EQ(api::openFile(testing::writePicture(dir, "set.jpg", testing::pictureParts("QXa-01")).c_str()),
              FileOpenRadiometric);
    std::vector<int16_t> y16 = {1, 2, 3};
    EXPECT_EQ(api::setFileY16Info(y16.data(), 3), FileResultOk);
    // Changes the caller's array after the call; the library's copy must still start with 1.
    y16[0] = 100;
    EXPECT_EQ(fetched(api::getFileY16Info), (std::vector<int16_t>{1, 2, 3}));

    EXPECT_EQ(api::setFileY16Info(nullptr, 2), FileResultFailed) << "a null array with a count is refused";
    int count = 0;
    api::getFileY16Info(&count);
    // Still 3: the refused call left the earlier values in place.
    EXPECT_EQ(count, 3);
    // A null pointer with count 0 is the way to remove an item, and the getter then reports it as
    // absent.
    EXPECT_EQ(api::setFileAudioInfo(nullptr, 0), FileResultOk);
    EXPECT_EQ(api::getFileAudioInfo(&count), nullptr);
    EXPECT_EQ(count, 0);

    const FilePoint points[] = {{4, 5}};
    FileAnalyserInfo analyser{};
    analyser.pointCount = 1;
    analyser.points = points;
    EXPECT_EQ(api::setFileAnalysersInfo(&analyser, 1), FileResultOk);
    const FileAnalyserInfo* read = api::getFileAnalysersInfo(&count);
    ASSERT_EQ(count, 1);
    // A different address shows that the points were copied too, not just the record that refers
    // to them.
    EXPECT_NE(static_cast<const FilePoint*>(read[0].points), points);
    EXPECT_EQ(read[0].points[0].y, 5);
    analyser.pointCount = 3;
    analyser.points = nullptr;
    // The record claims 3 points but has a null pointer, so the setter refuses it, as
    // SideList::assign does.
    EXPECT_EQ(api::setFileAnalysersInfo(&analyser, 1), FileResultFailed);
    EXPECT_EQ(api::setFileDoodlesInfo(nullptr, 0), FileResultOk);
    EXPECT_EQ(api::getFileDoodlesInfo(&count), nullptr);

    api::closeFile();
    EXPECT_EQ(api::setFileCurveInfo(y16.data(), 3), FileResultFailed) << "no file";
    EXPECT_EQ(api::getFileY16Info(&count), nullptr);
}

// Fills a block with recognisable values, changes a few through the view, and checks that those
// arrive while the rest of the block keeps its old content.
TEST_F(StillFile, SettingTheViewKeepsWhatItDoesNotCarry)
{
    // A whole stored block (the L form) whose every field is set, bytes 1500..1583 included.
    ParamBlock stored = ParamBlock::forBuilding();
    // 251 is prime, so the pattern does not repeat at offsets that are multiples of a power of
    // two, and a block copied to a wrong place would show.
    for (size_t i = 0; i < ParamBlock::kImagePartSize; ++i)
        stored.imagePart[i] = static_cast<uint8_t>(i % 251);
    // The explicit zeros fill 12 bytes in all, which ends the name; the pattern would otherwise
    // run on straight after it.
    std::memcpy(stored.imagePart, "QXl-02\0\0\0\0\0\0", 12);
    // Each word holds 1000 plus its index, so a value names its source: 1009 below is word 9 and
    // 1136 is word 136.
    for (int word = 0; word < 163; ++word)
        stored.measure.words[word] = 1000 + word;
    const std::string file =
        jpegWith(kMarkerSegment, segment(0xffe2, bytesOf(encodePictureBlock(stored, std::nullopt))));
    ASSERT_EQ(api::openFile(write("view.jpg", file).c_str()), FileOpenRadiometric);

    FileParamInfo view{};
    ASSERT_EQ(api::getFileParamInfo(&view), FileResultOk);
    EXPECT_EQ(view.ambientTemperature, 1009);
    EXPECT_EQ(view.atmosphericTransmittance, 1136);
    // Copies 7 bytes to include the terminator. This is a change the setter must ignore, as the
    // model check below shows.
    std::memcpy(view.fields.model, "QXa-01", 7);
    view.emissivity = 80;
    view.ambientTemperature = 150;
    view.atmosphericTransmittance = 93;
    view.opticalTransmittance = 88;
    view.fields.rangeLower = 12;
    view.fields.paletteIndex = 9;
    ASSERT_EQ(api::setFileParamInfo(&view), FileResultOk);

    MeasureParamBlock measure{};
    FileImageParamInfo image{};
    ASSERT_EQ(api::getFileMeasureParamInfo(&measure), FileResultOk);
    ASSERT_EQ(api::getFileImageParamInfo(&image), FileResultOk);
    EXPECT_STREQ(image.fields.model, "QXl-02") << "the model stays";
    EXPECT_EQ(measure.words[BlockWord::Emissivity], 80);
    EXPECT_EQ(measure.words[BlockWord::Ambient], 150);
    EXPECT_EQ(measure.words[BlockWord::AtmosphericTransmittance], 93);
    EXPECT_EQ(measure.words[BlockWord::OpticalTransmittance], 88);
    // The view has no fields for these four words, so they must still hold the values from the
    // file.
    for (int word = 126; word <= 129; ++word)
        EXPECT_EQ(measure.words[word], 1000 + word) << word;
    EXPECT_EQ(measure.words[BlockWord::ResultOffset], 1007);
    EXPECT_EQ(image.fields.paletteIndex, 9);
    EXPECT_EQ(std::memcmp(&image.fields.rangeUpper, stored.imagePart + 44, 32), 0) << "bytes 44..75 stay";
    // Byte 1500 of the image part is index 336 of reservedTail, and the 84 bytes from there reach
    // up to byte 1583.
    EXPECT_EQ(std::memcmp(image.reservedTail + (1500 - 1164), stored.imagePart + 1500, 84), 0)
        << "bytes 1500..1583 stay";

    // createFileParamInfo takes the body-temperature words but not the view's transmittances.
    MeasureParamInfo newMeasure{};
    // Starts from the current words so that the two changed next are the differences that matter.
    std::memcpy(newMeasure.words, measure.words, sizeof newMeasure.words);
    newMeasure.words[BlockWord::BodyAmbient] = 300;
    newMeasure.words[BlockWord::BodySwitches] = 0x0000ffff;
    ASSERT_EQ(api::createFileParamInfo(&image, &newMeasure), FileResultOk);
    ASSERT_EQ(api::getFileMeasureParamInfo(&measure), FileResultOk);
    EXPECT_EQ(measure.words[BlockWord::BodyAmbient], 300);
    // The stored 1127 is below 0x10000, so its upper half is 0 and the expected word is 0xffff.
    // The lower half is taken from the caller and the upper half from the old block.
    EXPECT_EQ(measure.words[BlockWord::BodySwitches], (1127 & ~0xffff) | 0xffff) << "only its two switch bytes";
    EXPECT_EQ(measure.words[BlockWord::AtmosphericTransmittance], 93);
}

} // namespace
} // namespace calorix::fileanalysis
