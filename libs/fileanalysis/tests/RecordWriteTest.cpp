/*
 * Checks record writing through the C-style api by writing a record, inspecting the raw bytes of
 * its file, then replaying it and comparing what comes back. Fixture frames go in between
 * startRecord and stopRecord; the tests read byte offsets such as 20 for the frame count and 1468
 * or 1484 for the first frame directly. The record state behind the api is shared between the
 * calls, so a record has to be stopped or closed before the next one can be started or opened.
 * Other tests cover refused frames, a write cut short by a file size limit, and the answers calls
 * give in the wrong state.
 */
#include "FileAnalysisApi.h"
#include "FileFixtures.h"
#include "MeasureFamilyFactory.h"
#include "RecordFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/RecordFormat.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace calorix::fileanalysis {
namespace {

using testing::fetched;
using testing::RecordedFrame;
using testing::recordedFrame;
using testing::recordHeader;

int32_t int32At(const std::string& file, size_t offset)
{
    // Copied rather than cast because the offsets need not be aligned: 1468 + 6 = 1474 is no
    // multiple of 4. The caller must keep offset + 4 within the file, and the bytes are taken in
    // the host's order.
    int32_t value = 0;
    std::memcpy(&value, file.data() + offset, 4);
    return value;
}

class Records : public testing::RecordTest {
protected:
    // dir belongs to the base class, so it exists before this initialiser runs. The extension
    // matters: startRecord turns down a path ending in .irv.
    const std::string path = dir.filePath("take.irov");
};

// One row of the writer test. The last three flags shape the second frame, while
// hasHeaderExtension is an expectation about the model: it is not passed to the api, it selects
// where the first frame should begin.
struct WriterCase {
    const char* model;
    bool hasHeaderExtension;
    bool hasCurve; // of the second frame; the first always has one
    bool hasObjects;
    bool hasGps;
};

class RecordWriting : public Records, public ::testing::WithParamInterface<WriterCase> {};

// Writes two frames, checks the file byte by byte, then replays frame 1. The first frame has a
// curve but no objects or position, so whatever the second lacks shows whether replay falls back
// to the frame before.
TEST_P(RecordWriting, WritesTheBlocksItsFramesCarryAndReplaysThem)
{
    const WriterCase& row = GetParam();
    const RecordHeaderInfo header = recordHeader(row.model, 4, 3);
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    const RecordedFrame first = recordedFrame(4, 3);
    RecordedFrame second = recordedFrame(4, 3, 11);
    if (row.hasCurve) {
        // Changes the fixture's curve, so that the replay has to return the second frame's own
        // curve.
        for (int16_t& value : second.curve)
            value = static_cast<int16_t>(value - 3);
    } else {
        second.curve.clear();
    }
    // One object with three points and one with none, so the reader must cope with an object whose
    // point list is empty.
    if (row.hasObjects)
        second.objectPoints = {{{1, 1}, {2, 2}, {3, 1}}, {}};
    if (row.hasGps)
        second.gps = {1, 0, 47, 22, 12345, 1, 8, 32, 500, 0, 408250};
    const int firstSize = first.write();
    const int secondSize = second.write();
    ASSERT_GT(firstSize, 0);
    ASSERT_GT(secondSize, 0);
    ASSERT_EQ(api::stopRecord(), FileResultOk);

    const std::string file = testsupport::readFileBytes(path);
    const size_t firstFrame = row.hasHeaderExtension ? 1484 : 1468;
    EXPECT_EQ(file.substr(0, 4), "OVIR");
    // The sizes returned by the writes include each frame's own leading size field, and nothing
    // follows the last frame, so the header and the two sizes add up to the whole file.
    EXPECT_EQ(file.size(), firstFrame + static_cast<size_t>(firstSize) + static_cast<size_t>(secondSize));
    EXPECT_EQ(int32At(file, 20), 2) << "the count of frames written, not the caller's";
    // The header ends in zeros from 1072 up to the first frame: 1072 + 396 = 1468, and with the 16
    // extra bytes 1484.
    EXPECT_EQ(file.substr(1068 + 4, 396 + (row.hasHeaderExtension ? 16 : 0)),
              std::string(396 + (row.hasHeaderExtension ? 16 : 0), '\0'));
    EXPECT_EQ(int32At(file, firstFrame), firstSize);
    // A frame starts with its 4-byte size, then each block has a 2-byte code and a 4-byte length.
    // Offset 6 is therefore the first block's length, which counts its own 4 bytes: 652 + 4 = 656,
    // and 658 with the code.
    EXPECT_EQ(int32At(file, firstFrame + 6), 652 + 4) << "the whole measure block, whatever the model";
    using Codes = std::vector<uint16_t>;
    EXPECT_EQ(testing::blockCodesAt(file, firstFrame), (Codes{0xffe2, 0xffe9, 0xffe3, 0xffe4}));
    // Block order is fixed, and a part the frame lacks leaves out its block entirely instead of
    // writing an empty one. The pushes below must stay in file order.
    Codes secondCodes = {0xffe2, 0xffe9};
    if (row.hasCurve)
        secondCodes.push_back(0xffe3);
    secondCodes.push_back(0xffe4);
    if (row.hasObjects)
        secondCodes.push_back(0xffe7);
    if (row.hasGps)
        secondCodes.push_back(0xffe8);
    EXPECT_EQ(testing::blockCodesAt(file, firstFrame + static_cast<size_t>(firstSize)), secondCodes);

    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    RecordHeaderInfo readHeader{};
    ASSERT_EQ(api::getRecordHeaderInfo(&readHeader), FileResultOk);
    RecordHeaderInfo expectedHeader = header;
    expectedHeader.frameCount = 2;
    // Every header byte must survive the round trip except the frame count, which the writer
    // replaces with the number of frames written.
    EXPECT_EQ(testing::bytesOf(readHeader), testing::bytesOf(expectedHeader));

    // Frame 0 is not selected first, so in the rows without a curve the first frame's curve must
    // be found without the caller ever having asked for that frame.
    ASSERT_EQ(api::setRecordIndex(1), FileResultOk);
    const std::vector<int16_t>& curve = row.hasCurve ? second.curve : first.curve;
    EXPECT_EQ(fetched(api::getRecordCurrFrameCurveData), curve) << "a frame without a curve keeps the one before";
    EXPECT_EQ(fetched(api::getRecordCurrFrameY16Data), second.y16);
    // Starts at -1 so that a call that leaves the count untouched cannot pass for one that reports
    // 0.
    int objectCount = -1;
    const FileAnalyserInfo* objects = api::getRecordCurrFrameAnalysersData(&objectCount);
    if (row.hasObjects) {
        ASSERT_EQ(objectCount, 2);
        EXPECT_STREQ(objects[0].name, "P1");
        EXPECT_EQ(objects[0].results[1], 321);
        ASSERT_EQ(objects[0].pointCount, 3);
        EXPECT_EQ(objects[0].points[2].x, 3);
        EXPECT_EQ(objects[1].pointCount, 0);
    } else {
        EXPECT_EQ(objects, nullptr);
        EXPECT_EQ(objectCount, 0);
    }
    RecordFrameGpsData gps{};
    ASSERT_EQ(api::getRecordCurrFrameGPSData(&gps), FileResultOk);
    EXPECT_EQ(testing::bytesOf(gps), testing::bytesOf(second.gps));

    RecordFrameParamData params{};
    ASSERT_EQ(api::getRecordCurrFrameParamData(&params), FileResultOk);
    EXPECT_EQ(params.width, 4);
    EXPECT_EQ(params.emissivity, 95);
    EXPECT_EQ(params.emissivityType, 1);
    EXPECT_EQ(params.distance, 20);
    EXPECT_EQ(params.reflectedTemperature, 200);
    EXPECT_EQ(params.ambientTemperature, 230);
    EXPECT_EQ(params.atmosphericTransmittance, -1) << "the caller gives no transmittance: stored as unset";
    EXPECT_EQ(params.opticalTransmittance, -1);
    RecordFrameOtherParamData other{};
    ASSERT_EQ(api::getRecordCurrFrameOtherParamData(&other), FileResultOk);
    EXPECT_EQ(other.rangeUpper, 811);
    EXPECT_EQ(other.isothermSecondColor, 0x00ff00);

    // The frame measures as a family made for the header's model with the frame's parts.
    thermo::MeasureParamBlock block = buildFrameBlock(second.params);
    // The expected temperatures are worked out apart from the record api, by a family given the
    // second frame's parameters and whichever curve is in force for it.
    const auto family = createMeasureFamily(row.model);
    family->bindParams(&block);
    family->bindCurve(curve.data(), static_cast<int32_t>(curve.size()));
    family->refreshParams();
    // Point (2, 1) in a frame 4 wide is value 1 * 4 + 2 = 6. The stored emissivity 95 and distance
    // 20 are passed here as 0.95 and 2.0.
    const float expected = family->y16ToTemperature(second.y16[6], 0.95f, 2.0f, 70, -1000.0f);
    EXPECT_EQ(api::getRecordCurrFramePointTemperature(2, 1), expected);
    EXPECT_EQ(api::getRecordCurrFrameTemperatureWithY16(second.y16[6]), expected);
    // The advanced call measures with the values handed to it in place of those stored in the
    // frame.
    EXPECT_EQ(api::getAdvancedRecordCurrFramePointTemperature(2, 1, 0.5f, 3.0f, 40, 25.0f),
              family->y16ToTemperature(second.y16[6], 0.5f, 3.0f, 40, 25.0f));
    // Plain indexing would give 1 * 4 + 4 = 8, still inside the 12 values, so x has to be checked
    // against the width by itself.
    EXPECT_EQ(api::getRecordCurrFramePointTemperature(4, 1), -1000.0f) << "x = header width";
    std::vector<float> temperatures(12);
    ASSERT_EQ(api::getRecordCurrFrameImageTemperature(temperatures.data()), FileResultOk);
    EXPECT_EQ(temperatures[6], expected);
}

// The rows cover headers with and without the extension, and second frames ranging from every
// optional block to none.
INSTANTIATE_TEST_SUITE_P(
    Models, RecordWriting,
    ::testing::Values(WriterCase{"QXa-01", false, true, true, true}, WriterCase{"QXa-01", false, false, false, false},
                      WriterCase{"QXk-03", true, false, true, false}, WriterCase{"CXk2-01", true, true, false, false},
                      WriterCase{"QXg-01", true, true, false, true}, WriterCase{"QXl-01", true, false, true, true}));

// A record that openRecord will refuse for its size (21604 bytes or fewer) is not reported whole at
// its stop; one a byte larger is, and opens.
TEST_F(Records, AStopSaysWhenTheRecordIsTooSmallToReplay)
{
    // Frames of 35 x 31 without a curve take about 3 KB each.
    for (const int frames : {0, 1, 7}) {
        SCOPED_TRACE(frames);
        const RecordHeaderInfo header = recordHeader("QXa-01", 35, 31);
        ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
        RecordedFrame frame = recordedFrame(35, 31);
        frame.curve.clear();
        for (int index = 0; index < frames; ++index)
            ASSERT_GT(frame.write(), 0);
        // Read before the stop, so the header and frames must already have reached the file.
        // Without a curve a frame takes 906 + 2 * 35 * 31 = 3076 bytes: one frame makes 1468 +
        // 3076 = 4544, too small, and seven make 23000, above the limit of 21604.
        const uint64_t size = testsupport::readFileBytes(path).size();
        const bool isTooSmall = size <= record_format::kSmallestRefusedSize;
        EXPECT_EQ(isTooSmall, frames < 7) << size;
        EXPECT_EQ(api::stopRecord(), isTooSmall ? int{RecordTooSmall} : int{FileResultOk});
        EXPECT_EQ(api::openRecord(path.c_str()), isTooSmall ? int{RecordTooSmall} : int{FileResultOk});
        // The result is not checked because a refused open leaves nothing to close. Where the open
        // succeeded, the close is needed before the next round can start a record.
        api::closeRecord();
    }
}

TEST_F(Records, APositionIsStoredInDegreesAndKeptByFramesWithoutOne)
{
    const RecordHeaderInfo header = recordHeader("QXd-01", 4, 3);
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    RecordedFrame first = recordedFrame(4, 3);
    first.gps = {1, 1, 47, 22, 12345, 0, 8, 32, -7, 1, 408250};
    const RecordedFrame second = recordedFrame(4, 3, 5); // gps_enable 0
    const int firstSize = first.write();
    ASSERT_GT(second.write(), 0);
    ASSERT_EQ(api::stopRecord(), FileResultOk);

    const std::string file = testsupport::readFileBytes(path);
    // The position is the last block of its frame and takes 62 bytes: 2 for the code, 4 for the
    // length and 56 for the data. Counting back from the end of the first frame finds its start.
    const std::string lastBlock = file.substr(1468 + static_cast<size_t>(firstSize) - 62);
    // Code 0xffe8 and length 60 (4 + 56), both low byte first. The explicit count of 6 is needed
    // because the literal contains zero bytes.
    EXPECT_EQ(lastBlock.substr(0, 6), std::string("\xe8\xff\x3c\x00\x00\x00", 6));
    RecordFrameGpsBlock stored{};
    std::memcpy(&stored, lastBlock.data() + 6, sizeof stored);
    // Callers give thousandths and the file holds the fraction: 12345 becomes 12.345, -7 becomes
    // -0.007 and 408250 becomes 408.25.
    EXPECT_EQ(double(stored.latitude_s), 12.345);
    EXPECT_EQ(double(stored.longitude_s), -0.007);
    EXPECT_EQ(double(stored.altitude), 408.25);

    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    ASSERT_EQ(api::setRecordIndex(1), FileResultOk);
    RecordFrameGpsData gps{};
    ASSERT_EQ(api::getRecordCurrFrameGPSData(&gps), FileResultOk);
    // A byte comparison, so the conversion back must land exactly on 12345 and -7; a product cut
    // off instead of rounded could come out one short.
    EXPECT_EQ(testing::bytesOf(gps), testing::bytesOf(first.gps)) << "back to thousandths, kept by frame 1";
}

TEST_F(Records, RefusedFramesWriteNothingAndAreNotCounted)
{
    const RecordHeaderInfo header = recordHeader("QXa-01", 4, 3);
    EXPECT_EQ(recordedFrame(4, 3).write(), -1) << "no record";
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    ASSERT_GT(recordedFrame(4, 3).write(), 0);
    const RecordedFrame frame = recordedFrame(4, 3);
    // Claims two points but its point list stays null from the zero initialisation.
    FileAnalyserInfo pointless{};
    pointless.pointCount = 2;
    struct Refusal {
        const char* what;
        int result;
    };
    // The calls run here, in order, while the array is filled and the record is open; the loop
    // below just compares their results. Each row breaks one argument, and -3 stands for a bad
    // argument as against -1 for no record being written.
    const Refusal refusals[] = {
        {"params null", api::recordOneFrame(frame.curve.data(), 12000, frame.y16.data(), 12, nullptr, 0, nullptr,
                                            &frame.other, &frame.gps)},
        {"other null",
         api::recordOneFrame(nullptr, 0, frame.y16.data(), 12, nullptr, 0, &frame.params, nullptr, &frame.gps)},
        {"gps null",
         api::recordOneFrame(nullptr, 0, frame.y16.data(), 12, nullptr, 0, &frame.params, &frame.other, nullptr)},
        {"negative count",
         api::recordOneFrame(nullptr, -1, frame.y16.data(), 12, nullptr, 0, &frame.params, &frame.other, &frame.gps)},
        {"null frame",
         api::recordOneFrame(nullptr, 0, nullptr, 12, nullptr, 0, &frame.params, &frame.other, &frame.gps)},
        {"null objects",
         api::recordOneFrame(nullptr, 0, frame.y16.data(), 12, nullptr, 1, &frame.params, &frame.other, &frame.gps)},
        {"object without its points",
         api::recordOneFrame(nullptr, 0, frame.y16.data(), 12, &pointless, 1, &frame.params, &frame.other, &frame.gps)},
    };
    for (const Refusal& refusal : refusals)
        EXPECT_EQ(refusal.result, -3) << refusal.what;
    // Null pointers are accepted when their counts are 0, unlike the null frame with a count of 12
    // above. The size is 4 for the size field, 658 and 238 for the two parameter blocks and 6 for
    // a Y16 block of code and length alone: 906.
    const int emptySize =
        api::recordOneFrame(nullptr, 0, nullptr, 0, nullptr, 0, &frame.params, &frame.other, &frame.gps);
    EXPECT_EQ(emptySize, 4 + 658 + 238 + 6) << "an empty Y16 block is still written";
    EXPECT_EQ(api::closeRecord(), FileResultOk) << "closing a record being written stops it";

    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    RecordHeaderInfo readHeader{};
    ASSERT_EQ(api::getRecordHeaderInfo(&readHeader), FileResultOk);
    // The full frame and the empty one; neither the seven refusals nor the write before the start
    // is counted.
    EXPECT_EQ(readHeader.frameCount, 2);
    EXPECT_EQ(int32At(testsupport::readFileBytes(path), 20), 2);
    ASSERT_EQ(api::setRecordIndex(1), FileResultOk);
    EXPECT_EQ(fetched(api::getRecordCurrFrameY16Data), std::vector<int16_t>())
        << "an empty Y16 block is a frame without values, not the frame before";
}

// Makes a write fail partway through a frame, then checks that the file is cut back to the last
// whole frame and that recording can continue from there.
TEST_F(Records, AFrameThatCannotBeWrittenIsCutOffAndNotCounted)
{
    const RecordHeaderInfo header = recordHeader("QXa-01", 4, 3);
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    const int firstSize = recordedFrame(4, 3).write();
    ASSERT_GT(firstSize, 0);

    // The file may not grow past the middle of the second frame.
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the recorder can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, so it can be raised again without privileges. The 5000 bytes
    // hold the start of the second frame but not its curve of 2-byte values.
    limited.rlim_cur = static_cast<rlim_t>(1468 + firstSize + 5000);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int refused = recordedFrame(4, 3, 1).write();
    // Limit and handler are restored before anything is checked, so that a failing check cannot
    // leave the rest of the test program under them.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(refused, -2);
    EXPECT_EQ(testsupport::readFileBytes(path).size(), 1468u + static_cast<size_t>(firstSize));

    const RecordedFrame third = recordedFrame(4, 3, 2);
    ASSERT_GT(third.write(), 0) << "the record goes on";
    ASSERT_EQ(api::stopRecord(), FileResultOk);
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    EXPECT_EQ(api::setRecordIndex(1), FileResultOk);
    // The third frame takes the place of the one cut off, so it replays as index 1 and index 2 is
    // past the end.
    EXPECT_EQ(fetched(api::getRecordCurrFrameY16Data), third.y16);
    EXPECT_EQ(api::setRecordIndex(2), RecordIndexOutside);
}

// Goes through three states in turn, with no record, one being written and one being read, and
// checks in each how the calls belonging to the other states answer.
TEST_F(Records, OneRecordAtATimeAndEachSideAnswersTheOthersCallsAsNotItsOwn)
{
    const RecordHeaderInfo header = recordHeader("QXa-01", 4, 3);
    // None of these failed starts may leave a record behind, which the failing stop and close
    // below confirm. A wrong extension is told apart from a null header or a missing folder.
    EXPECT_EQ(api::startRecord(dir.filePath("take.IROV").c_str(), nullptr), FileResultFailed);
    EXPECT_EQ(api::startRecord(dir.filePath("take.irv").c_str(), &header), FileResultNotApplicable);
    EXPECT_EQ(api::startRecord(dir.filePath("missing/take.irov").c_str(), &header), FileResultFailed);
    EXPECT_EQ(api::stopRecord(), FileResultFailed);
    EXPECT_EQ(api::closeRecord(), FileResultFailed);

    // No record at all.
    int count = 99;
    // The count of 99 is a marker: with no record the data calls leave it alone, while during
    // writing they set it to 0. Temperatures differ too, -1 with no record and -1000 during
    // writing.
    uint8_t gray[12];
    float maxTemp = 50.0f;
    float minTemp = 10.0f;
    const std::string jpgPath = dir.writeFile("shot.jpg", "not read");
    EXPECT_EQ(api::getRecordCurrFrameCurveData(&count), nullptr);
    EXPECT_EQ(count, 99);
    EXPECT_EQ(api::getRecordCurrFrameY8Data(gray, 12, &maxTemp, &minTemp, 1), RecordNone);
    EXPECT_EQ(api::getRecordCurrFrameJPGData(jpgPath.c_str(), nullptr, nullptr, 0), RecordNone);
    EXPECT_EQ(api::getRecordCurrFramePointTemperature(0, 0), -1.0f);
    EXPECT_EQ(api::getRecordCurrFrameTemperatureWithY16(600), -1.0f);

    // A record being written.
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    ASSERT_GT(recordedFrame(4, 3).write(), 0);
    EXPECT_EQ(api::startRecord(dir.filePath("other.irov").c_str(), &header), FileResultFailed);
    EXPECT_EQ(api::openRecord(path.c_str()), FileResultFailed);
    RecordHeaderInfo readHeader{};
    EXPECT_EQ(api::getRecordHeaderInfo(&readHeader), FileResultFailed);
    EXPECT_EQ(api::setRecordIndex(0), FileResultFailed);
    EXPECT_EQ(api::getRecordCurrFrameCurveData(&count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(api::getRecordCurrFrameY8Data(gray, 12, &maxTemp, &minTemp, 1), RecordBeingWritten);
    // During writing the extension is judged before the state, so a .png path gets a different
    // answer from the .jpg path below.
    EXPECT_EQ(api::getRecordCurrFrameJPGData(dir.filePath("shot.png").c_str(), nullptr, nullptr, 0),
              FileResultNotApplicable);
    EXPECT_EQ(api::getRecordCurrFrameJPGData(jpgPath.c_str(), nullptr, nullptr, 0), FileResultFailed);
    EXPECT_EQ(api::getRecordCurrFramePointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(api::getRecordCurrFrameTemperatureWithY16(600), -1000.0f);
    std::vector<float> temperatures(12);
    EXPECT_EQ(api::getRecordCurrFrameImageTemperature(temperatures.data()), FileResultFailed);
    ASSERT_EQ(api::stopRecord(), FileResultOk);

    // A record being read.
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    // The writer gives the same -1 during a replay as with no record at all.
    EXPECT_EQ(recordedFrame(4, 3).write(), -1);
    EXPECT_EQ(api::stopRecord(), FileResultFailed) << "a replay is not stopped";
    EXPECT_EQ(api::startRecord(dir.filePath("other.irov").c_str(), &header), FileResultFailed);
    EXPECT_EQ(api::setRecordIndex(0), FileResultOk);
    EXPECT_EQ(api::closeRecord(), FileResultOk);
    // The first close ended the replay, so a second one finds nothing open and fails.
    EXPECT_EQ(api::closeRecord(), FileResultFailed);
}

} // namespace
} // namespace calorix::fileanalysis
