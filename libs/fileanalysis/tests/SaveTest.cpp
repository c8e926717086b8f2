/*
 * Drives the library's save calls on real JPEG files in a temporary directory and checks what
 * lands on disk. A test typically writes a picture, opens it through the api functions, changes or
 * hands back parameters, saves, then reopens the file to compare. The raw bytes are examined too,
 * split into the APP segments at the front, which a save rewrites, and the picture data behind
 * them, which must come through unchanged. The open file and the file writer live in state shared
 * by the whole process, so one open has to be closed before the next, and the fixture resets both
 * after each test.
 */
#include "FileAnalysisApi.h"
#include "LibraryState.h"

#include "FileFixtures.h"

#include "calorix/common/SteadyClock.h"
#include "calorix/fileanalysis/JpegLayout.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/StoredBlockForms.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace calorix::fileanalysis {
namespace {

using testing::bytesOf;
using testing::fetched;
using testing::jpegWith;
using testing::segment;
using testsupport::readFileBytes;
using testsupport::TempDir;

// The markers and length fields of a file's APP segments.
std::vector<std::pair<int, int>> appSegments(const std::string& file)
{
    // Starts behind the two-byte start-of-image marker and hops from segment to segment. Marker
    // and length are big-endian, hence the shift and or; the uint8_t casts keep bytes above 0x7f
    // from turning negative.
    std::vector<std::pair<int, int>> segments;
    size_t position = 2;
    while (position + 4 <= file.size()) {
        const int marker = static_cast<uint8_t>(file[position]) << 8 | static_cast<uint8_t>(file[position + 1]);
        const int length = static_cast<uint8_t>(file[position + 2]) << 8 | static_cast<uint8_t>(file[position + 3]);
        // The first marker below 0xffe0, such as a quantisation table at 0xffdb, ends the list. A
        // comment segment, 0xfffe, lies above the limit and would be listed, so an exact
        // comparison of the list also shows that comments are gone.
        if (marker < 0xffe0)
            break;
        segments.emplace_back(marker, length);
        // The length field counts its own two bytes but not the marker's two. A segment with 3
        // payload bytes has length 5 and takes 7 bytes in the file.
        position += 2 + static_cast<size_t>(length);
    }
    return segments;
}

// Returns everything from the offset that pictureDataStart finds to the end of the file. Taken
// before and after a save, the two strings must match byte for byte, whatever happened to the
// segments in front.
std::string pictureData(const std::string& file)
{
    return file.substr(pictureDataStart(reinterpret_cast<const uint8_t*>(file.data()), file.size()));
}

// Gives each test its own directory and undoes what the test left in the library's shared state.
// GoogleTest builds a new fixture object per test, so file names can repeat between tests.
class Save : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The result is ignored because many tests have already closed their file through a save.
        // A file left open here would make the next test's openFile be refused.
        api::closeFile();
        // One test installs a clock and a temporary-file creator that refer to its own local
        // variables. A fresh writer drops them before another test saves through it.
        libraryState().writer = AtomicFileWriter();
    }

    TempDir dir;
};

// Walks a plain picture through its conversion: open, create the parameter block, add curve and
// Y16 values, save, reopen. The added data becomes measurable after the reopen, so startMeasure is
// tried on both sides of the save.
TEST_F(Save, APlainPictureGivenParametersBecomesRadiometric)
{
    const std::string path = testing::writePlainPicture(dir, "plain.jpg");
    // Taken before the open, as the save below rewrites this same path.
    const std::string picture = pictureData(readFileBytes(path));
    const testing::PictureParts parts = testing::pictureParts("QXf-12");
    ASSERT_EQ(api::openFile(path.c_str()), FileOpenPlain);
    ASSERT_EQ(api::createFileParamInfo(&parts.image, &parts.measure), FileResultOk);
    ASSERT_EQ(api::setFileCurveInfo(parts.curve.data(), static_cast<int>(parts.curve.size())), FileResultOk);
    ASSERT_EQ(api::setFileY16Info(parts.y16.data(), static_cast<int>(parts.y16.size())), FileResultOk);
    EXPECT_EQ(api::startMeasure(), FileResultNotApplicable) << "the kind stays plain until the file is opened again";
    ASSERT_EQ(api::closeFileAndSaveMeasureParams(), FileResultOk);
    EXPECT_EQ(api::closeFile(), FileResultNotApplicable) << "closed by the save";

    // The segments in front have grown, yet the compressed picture behind them must be the same
    // bytes.
    EXPECT_EQ(pictureData(readFileBytes(path)), picture);
    ASSERT_EQ(api::openFile(path.c_str()), FileOpenRadiometric);
    EXPECT_EQ(fetched(api::getFileCurveInfo), parts.curve);
    EXPECT_EQ(fetched(api::getFileY16Info), parts.y16);
    FileParamInfo view{};
    ASSERT_EQ(api::getFileParamInfo(&view), FileResultOk);
    EXPECT_STREQ(view.fields.model, "QXf-12");
    EXPECT_EQ(view.emissivity, 95);
    FileExifInfo exif{};
    ASSERT_EQ(api::getFileExifInfo(&exif), FileResultOk);
    EXPECT_STREQ(exif.description, "north roof") << "the EXIF segment it was opened with";
    EXPECT_EQ(api::startMeasure(), FileResultOk);
}

// Checks the exact segment list a save produces, then, on a second picture, that a save with new
// EXIF data replaces the old EXIF and leaves the measurement data in place.
TEST_F(Save, SegmentSavesWriteTheModelsFormAndDropOtherAppSegments)
{
    // A K-model file with an APP0 and a comment among its segments.
    ParamBlock block = ParamBlock::forBuilding();
    // Copies the six characters without a terminator; the bytes after them stay as forBuilding set
    // them.
    std::memcpy(block.imagePart, "QXk-03", 6);
    // Width 2 and height 1 make two Y16 values of two bytes each, which is why the 0xffe4 segment
    // built below carries 4 bytes.
    block.measure.words[BlockWord::Width] = 2;
    block.measure.words[BlockWord::Height] = 1;
    // The JFIF and comment segments sit between the block and the Y16 values, so the save has to
    // leave them out from the middle of the run and not just cut the end.
    const std::string path = dir.writeFile(
        "k.jpg", jpegWith(testing::exifSegmentWithMarker(std::string("OVIR\0", 5)),
                          segment(0xffe2, bytesOf(encodePictureBlock(block, std::nullopt))) + segment(0xffe0, "JFIF") +
                              segment(0xfffe, "comment") + segment(0xffe4, std::string(4, '\x01'))));
    const std::string picture = pictureData(readFileBytes(path));
    ASSERT_EQ(api::openFile(path.c_str()), FileOpenRadiometric);
    const uint8_t custom[] = {9, 8, 7};
    // Adds a segment the file did not have, so the save is seen to write new items as well as to
    // carry over old ones.
    ASSERT_EQ(api::setFileCustomInfo(custom, 3), FileResultOk);
    ASSERT_EQ(api::closeFileAndSaveMeasureParams(), FileResultOk);

    const std::string saved = readFileBytes(path);
    // Each expected length is the payload plus the two bytes of the length field: 2132 + 2 for the
    // block, 4 + 2 for Y16 and 3 + 2 for the custom bytes. The EXIF helper returns a whole
    // segment, so just the two marker bytes come off its size. No 0xffe3 entry appears because the
    // file had no curve.
    const std::vector<std::pair<int, int>> expected = {
        {0xffe1, static_cast<int>(testing::exifSegmentWithMarker(std::string("OVIR\0", 5)).size()) - 2},
        {0xffe2, 2132 + 2},
        {0xffe4, 4 + 2},
        {0xffe9, 3 + 2}};
    EXPECT_EQ(appSegments(saved), expected);
    EXPECT_EQ(pictureData(saved), picture);

    const testing::PictureParts parts = testing::pictureParts("QXa-03");
    const std::string withExif = testing::writePicture(dir, "exif.jpg", parts);
    ASSERT_EQ(api::openFile(withExif.c_str()), FileOpenRadiometric);
    ExifSaveInfo exif = testing::exampleExif();
    exif.description = "replaced";
    // The replacement turns GPS off, so the reopened file shows whether old position data was
    // replaced or merely merged with the new description.
    exif.hasGps = 0;
    ASSERT_EQ(api::closeFileAndSaveMeasureParamsWithExifInfo(&exif), FileResultOk);
    // This open can succeed because the save above closed the file. The fixture closes it again at
    // the end.
    ASSERT_EQ(api::openFile(withExif.c_str()), FileOpenRadiometric);
    FileExifInfo read{};
    ASSERT_EQ(api::getFileExifInfo(&read), FileResultOk);
    EXPECT_STREQ(read.description, "replaced");
    EXPECT_EQ(read.hasGps, 0);
    // The Y16 values were not part of the call, so they must have been carried over from the
    // opened file.
    EXPECT_EQ(fetched(api::getFileY16Info), parts.y16);
}

// Runs each stored block form through two saves, one in place and one to another file, and expects
// the payload in the form given by the case and not the one the model name would pick. Parameters
// read back afterwards must equal those read before.
TEST_F(Save, ReSavesKeepTheFormTheBlockWasReadIn)
{
    // One picture serves as the base for all cases; withStoredBlock puts a different block into a
    // copy of it on each turn.
    const std::string written =
        readFileBytes(testing::writePicture(dir, "written.jpg", testing::pictureParts("QXa-05")));
    EXPECT_EQ(testsupport::parameterPayloadOf(written).size(), 2024u) << "a new block takes its name's form";
    for (const testsupport::StoredBlockCase& c : testsupport::storedBlockCases()) {
        SCOPED_TRACE(c.label);
        const std::string original = testsupport::withStoredBlock(written, c);
        const std::vector<uint8_t> stored = testsupport::parameterPayloadOf(original);
        // Checks the input itself: if the block were not stored at the case's length, the
        // comparisons below would say nothing about that form.
        ASSERT_EQ(stored.size(), c.storedLength);
        const std::string path = dir.writeFile("picture.jpg", original);
        // Written anew on each turn, since the previous turn saved a block into the file of this
        // name.
        const std::string rendered = dir.writeFile("rendered.jpg", testsupport::makeBaselineJpeg(16, 8, 2));

        // What the picture model does: read the view, hand it back, save as and in place.
        ASSERT_EQ(api::openFile(path.c_str()), FileOpenRadiometric);
        FileParamInfo view{};
        FileImageParamInfo image{};
        ASSERT_EQ(api::getFileParamInfo(&view), FileResultOk);
        ASSERT_EQ(api::getFileImageParamInfo(&image), FileResultOk);
        // Hands back the view exactly as read. This must not alter the block, or the payload
        // comparison below fails.
        ASSERT_EQ(api::setFileParamInfo(&view), FileResultOk);
        // Comes before the in-place save because it leaves the source open, while
        // closeFileAndSaveMeasureParams closes it and would leave nothing to copy from.
        ASSERT_EQ(api::saveToAnotherFile(rendered.c_str()), FileResultOk);
        ASSERT_EQ(api::closeFileAndSaveMeasureParams(), FileResultOk);

        // Both results must hold the same payload, so the route a block takes to disk makes no
        // difference to its form.
        for (const std::string& saved : {path, rendered}) {
            // The expected payload is the stored one brought to the case's saved length, so a form
            // whose stored and saved lengths differ is covered by the same comparison.
            EXPECT_EQ(testsupport::parameterPayloadOf(readFileBytes(saved)),
                      testsupport::resizedPayload(stored, c.savedLength))
                << saved;
            ASSERT_EQ(api::openFile(saved.c_str()), FileOpenRadiometric);
            FileParamInfo reread{};
            FileImageParamInfo rereadImage{};
            ASSERT_EQ(api::getFileParamInfo(&reread), FileResultOk);
            ASSERT_EQ(api::getFileImageParamInfo(&rereadImage), FileResultOk);
            // Comparing whole records as raw bytes also catches a change in a field that no line
            // here names.
            EXPECT_EQ(std::memcmp(&reread, &view, sizeof view), 0) << "words, note and transmittances";
            EXPECT_EQ(std::memcmp(&rereadImage, &image, sizeof image), 0) << "image bytes 0..1583";
            // Needed inside the loop: a second openFile while one file is open is refused.
            api::closeFile();
        }
        // Index 999 is the last of the 1000 bytes, so a note cut short at any earlier point shows
        // up here.
        EXPECT_NE(view.fields.notes[999], '\0') << "a note of 1000 bytes";
        // The value 93 is expected for these two stored lengths alone; the other cases make no
        // statement about this field.
        if (c.storedLength == 2132 || c.storedLength == 2236) {
            EXPECT_EQ(view.opticalTransmittance, 93);
        }
    }

    // A block given to a plain picture is new: it takes its name's form.
    const testing::PictureParts parts = testing::pictureParts("D-4");
    // The name decides the size here: this one gives 2022 bytes, where the QXa-05 picture at the
    // top of the test gave 2024.
    const std::string plain = testing::writePlainPicture(dir, "plain.jpg");
    ASSERT_EQ(api::openFile(plain.c_str()), FileOpenPlain);
    ASSERT_EQ(api::createFileParamInfo(&parts.image, &parts.measure), FileResultOk);
    ASSERT_EQ(api::closeFileAndSaveMeasureParams(), FileResultOk);
    EXPECT_EQ(testsupport::parameterPayloadOf(readFileBytes(plain)).size(), 2022u);
}

// Saving with closeFileAndSaveExifInfo strips the measurement data: a radiometric picture goes in,
// and what reopens is plain, with the picture data untouched.
TEST_F(Save, ClosingWithNewExifLeavesAPlainPictureWithTheSamePicture)
{
    const std::string path = testing::writePicture(dir, "r.jpg", testing::pictureParts("QXc-02"));
    const std::string picture = pictureData(readFileBytes(path));
    ASSERT_EQ(api::openFile(path.c_str()), FileOpenRadiometric);
    const ExifSaveInfo exif = testing::exampleExif();
    EXPECT_EQ(api::closeFileAndSaveExifInfo(&exif), FileResultOk);
    EXPECT_EQ(api::closeFile(), FileResultNotApplicable);
    const std::string saved = readFileBytes(path);
    EXPECT_EQ(pictureData(saved), picture);
    // One segment left means that block, curve, Y16 and the other items are all gone, and the
    // reopen below as a plain picture shows that the survivor is the EXIF segment.
    EXPECT_EQ(appSegments(saved).size(), 1u);
    EXPECT_EQ(api::openFile(path.c_str()), FileOpenPlain);
}

// Copies the open picture's measurement data into a separately rendered JPEG. Destinations that
// must be refused come first, and the good one last, all from one open source, which shows that a
// refusal neither closes nor spoils it.
TEST_F(Save, SaveToAnotherFile)
{
    const testing::PictureParts parts = testing::pictureParts("QXd-03");
    const std::string source = testing::writePicture(dir, "source.jpg", parts);
    // A plain picture that already carries the library's marker is refused as a destination and
    // must keep its bytes.
    const std::string withMarker = testing::writePlainPicture(dir, "marked.jpg");
    const std::string markedBefore = readFileBytes(withMarker);
    // Starts with a JFIF segment, as an ordinary JPEG from elsewhere may. Its size also differs
    // from the other pictures here, so its picture data cannot be mistaken for the source's.
    const std::string rendered =
        dir.writeFile("rendered.jpg", testsupport::makeBaselineJpeg(32, 16, 5, testsupport::JpegStart::Jfif));
    const std::string renderedPicture = pictureData(readFileBytes(rendered));
    // Just the first 40 bytes of a JPEG: the file exists and can be read but is not a usable
    // picture.
    const std::string cut = dir.writeFile("cut.jpg", testsupport::makeBaselineJpeg(8, 8).substr(0, 40));

    EXPECT_EQ(api::saveToAnotherFile(rendered.c_str()), FileResultNotApplicable) << "no file open";
    ASSERT_EQ(api::openFile(source.c_str()), FileOpenRadiometric);
    EXPECT_EQ(api::saveToAnotherFile(withMarker.c_str()), FileResultFailed);
    EXPECT_EQ(readFileBytes(withMarker), markedBefore);
    EXPECT_EQ(api::saveToAnotherFile(dir.filePath("missing.jpg").c_str()), FileSaveDestinationUnusable);
    EXPECT_EQ(api::saveToAnotherFile(cut.c_str()), FileSaveDestinationUnusable);
    ASSERT_EQ(api::saveToAnotherFile(rendered.c_str()), FileResultOk);
    // saveToAnotherFile leaves the source open, so it has to be closed before the result can be
    // opened.
    api::closeFile();

    const std::string saved = readFileBytes(rendered);
    // The picture data is the destination's own; what comes from the source is the segments in
    // front of it.
    EXPECT_EQ(pictureData(saved), renderedPicture);
    ASSERT_EQ(api::openFile(rendered.c_str()), FileOpenRadiometric);
    FileParamInfo view{};
    ASSERT_EQ(api::getFileParamInfo(&view), FileResultOk);
    EXPECT_STREQ(view.fields.model, "QXd-03");
    EXPECT_EQ(fetched(api::getFileY16Info), parts.y16);
    // One counter serves three getters in turn, each of which overwrites it. It ends at 0, which
    // can only come from the last call because the analysers set it to 2.
    int count = 0;
    EXPECT_NE(api::getFileAnalysersInfo(&count), nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_NE(api::getFileVLMarksInfo(&count), nullptr);
    EXPECT_EQ(api::getFileCustomInfo(&count), nullptr) << "custom bytes are not carried over";
    EXPECT_EQ(count, 0);
    FileExifInfo exif{};
    ASSERT_EQ(api::getFileExifInfo(&exif), FileResultOk);
    EXPECT_STREQ(exif.description, "north roof");
    EXPECT_STREQ(exif.gpsVersion, "2.2.0.0");
    EXPECT_DOUBLE_EQ(exif.latitudeSeconds, 12.3456);
}

// Covers the calls that take a path and need no open file. Every refusal has its own cause and
// result, and the refused files that exist with content are compared afterwards to show they were
// not rewritten.
TEST_F(Save, ReplacingTheExifOfAnyJpeg)
{
    const ExifSaveInfo exif = testing::exampleExif();
    const std::string open =
        dir.writeFile("open.jpg", testsupport::makeBaselineJpeg(8, 8, 0, testsupport::JpegStart::Jfif));
    ASSERT_EQ(api::saveFileWithExifInfo(open.c_str(), &exif), FileResultOk);
    EXPECT_EQ(appSegments(readFileBytes(open)).front().first, 0xffe1);
    EXPECT_EQ(appSegments(readFileBytes(open)).size(), 1u) << "APP0 is gone";

    // Holds a complete JPEG. The next line cuts the two-byte end-of-image marker off a copy, and
    // that copy is the incomplete one.
    const std::string unfinished = testsupport::makeBaselineJpeg(8, 8);
    const std::string noEnd = dir.writeFile("noend.jpg", unfinished.substr(0, unfinished.size() - 2));
    EXPECT_EQ(api::saveFileWithExifInfo(noEnd.c_str(), &exif), FileSaveIncompleteJpeg);
    EXPECT_EQ(readFileBytes(noEnd), unfinished.substr(0, unfinished.size() - 2));
    EXPECT_EQ(api::saveFileWithExifInfo(dir.writeFile("empty.jpg", "").c_str(), &exif), FileSaveEmpty);
    EXPECT_EQ(api::saveFileWithExifInfo(dir.filePath("missing.jpg").c_str(), &exif), FileResultFailed);
    // The content is a whole JPEG, so the refusal comes from the extension .jpeg alone.
    EXPECT_EQ(api::saveFileWithExifInfo(dir.writeFile("a.jpeg", unfinished).c_str(), &exif), FileResultNotApplicable);

    const testing::PictureParts parts = testing::pictureParts("QXa-01");
    const std::string untouched = dir.writeFile("untouched.jpg", unfinished);
    // The arguments come as pointer and count pairs. A null pointer with count 3 claims values
    // that are not there, whereas the null pointers with count 0 further on stand for absent
    // items.
    EXPECT_EQ(api::saveFileWithExifAndMeasureInfo(untouched.c_str(), &exif, &parts.image, &parts.measure, nullptr, 3,
                                                  parts.y16.data(), 12, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0,
                                                  nullptr, 0),
              FileResultFailed)
        << "a null curve is refused before the file is touched";
    EXPECT_EQ(api::saveFileWithExifAndMeasureInfo(untouched.c_str(), &exif, nullptr, &parts.measure, parts.curve.data(),
                                                  3, parts.y16.data(), 12, nullptr, 0, nullptr, 0, nullptr, 0, nullptr,
                                                  0, nullptr, 0),
              FileResultNotApplicable)
        << "no image record: no block";
    // One comparison covers both refused calls above.
    EXPECT_EQ(readFileBytes(untouched), unfinished);
}

// Replaces the step that creates the temporary file with one that always fails, then runs the
// saves against it. Each must give up after a fixed number of tries, report its own error and
// leave the original file and the directory as they were.
TEST_F(Save, AFileThatCannotBeWrittenStaysAsItWas)
{
    const testing::PictureParts parts = testing::pictureParts("QXa-04");
    const std::string path = testing::writePicture(dir, "locked.jpg", parts);
    // The writer waits on this clock, so its pauses between tries pass without the test taking
    // that time. Clock and counter are locals, and the fixture's TearDown takes them out of the
    // shared writer.
    ManualClock clock;
    int attempts = 0;
    libraryState().writer.setClock(clock);
    // Behaves like a failing system call: it sets errno and returns -1 in place of a file
    // descriptor. Counting here counts the tries.
    libraryState().writer.setTemporaryCreator([&](const std::string&) {
        ++attempts;
        errno = EACCES;
        return -1;
    });
    const std::string before = readFileBytes(path);
    const std::string rendered = dir.writeFile("rendered.jpg", testsupport::makeBaselineJpeg(8, 8));
    const ExifSaveInfo exif = testing::exampleExif();

    // std::function lets calls with different arguments sit in one table. The lambdas refer to the
    // locals above, which outlive the table.
    struct Case {
        const char* what;
        std::function<int()> save;
        int result;
    };
    // The results are given as numbers to pin the values callers see: -3 for the saves that carry
    // measurement data, -1 for the one that writes new EXIF alone.
    const Case cases[] = {
        {"close and save", [] { return api::closeFileAndSaveMeasureParams(); }, -3},
        {"close and save with EXIF", [&] { return api::closeFileAndSaveMeasureParamsWithExifInfo(&exif); }, -3},
        {"close with new EXIF", [&] { return api::closeFileAndSaveExifInfo(&exif); }, -1},
        {"to another file", [&] { return api::saveToAnotherFile(rendered.c_str()); }, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opened anew on each turn because three of the four saves close the file.
        ASSERT_EQ(api::openFile(path.c_str()), FileOpenRadiometric);
        // Counter and clock go back to zero so that the expected 4 tries and 300 ms hold for each
        // case by itself.
        attempts = 0;
        clock.set(std::chrono::milliseconds(0));
        EXPECT_EQ(c.save(), c.result);
        EXPECT_EQ(attempts, 4);
        // Four tries have three pauses between them, and those add up to 300 ms on the manual
        // clock.
        EXPECT_EQ(clock.nowMs(), 300);
        // Needed after saveToAnotherFile, which leaves the file open; after the closing saves
        // there may be nothing to close, so the result is not checked.
        api::closeFile();
    }
    EXPECT_EQ(api::saveFileWithExifInfo(path.c_str(), &exif), FileResultFailed);
    // Kept in a variable so that the records stay alive while the call below reads them through a
    // bare pointer.
    const auto marks = parts.markRecords();
    EXPECT_EQ(api::saveFileWithExifAndMeasureInfo(path.c_str(), &exif, &parts.image, &parts.measure, parts.curve.data(),
                                                  3, parts.y16.data(), 12, marks.data(), 2, nullptr, 0, nullptr, 0,
                                                  nullptr, 0, nullptr, 0),
              FileResultFailed);
    // Compared once at the end, after every save that targets this path has failed.
    EXPECT_EQ(readFileBytes(path), before);
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // The two files are locked.jpg and rendered.jpg; a temporary file left behind would make it
    // three.
    EXPECT_EQ(files, 2u) << "no temporary file left";
}

} // namespace
} // namespace calorix::fileanalysis
