#include "FileAnalysisApi.h"
#include "RecordFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/RecordFormat.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"
#include "calorix/thermo/GrayMapping.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace calorix::fileanalysis {
namespace {

using testing::int32Of;
using testing::recordBlock;
using testing::recordBlockWithLength;
using testing::recordedFrame;
using testing::recordFrame;
using testing::recordHeader;
using testing::valuesOf;

class RecordReading : public testing::RecordTest {
protected:
    int frameCount()
    {
        RecordHeaderInfo header{};
        return api::getRecordHeaderInfo(&header) == 1 ? header.frameCount : -1;
    }
};

int16_t firstRawValue()
{
    int count = 0;
    const int16_t* values = api::getRecordCurrFrameY16Data(&count);
    return values != nullptr && count > 0 ? values[0] : 0;
}

// A frame of 12 raw values rising by 7 from `first`, and nothing else.
std::string y16Block(int16_t first)
{
    return recordBlock(RecordBlock::Y16, valuesOf(recordedFrame(4, 3, first - 500).y16));
}

std::string headerWithCount(const std::string& model, int32_t count)
{
    RecordHeaderInfo header = recordHeader(model, 4, 3);
    header.frameCount = count;
    return testing::recordStart(header);
}

TEST_F(RecordReading, OpensOnlyWhatLooksLikeARecord)
{
    const std::string bigFrame = recordFrame(testing::measuredBlocks(4, 3, 500));
    const std::string record = headerWithCount("QXa-01", 1) + bigFrame;
    ASSERT_GT(record.size(), 21604u);
    std::string wrongMarker = record;
    wrongMarker[3] = 'X';
    std::string smallest = record.substr(0, 21604);
    const std::string folder = dir.filePath("folder.irov");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    const std::string ofOnlyZeros = headerWithCount("QXa-01", 0) + std::string(21605 - 1468, '\0');
    struct Case {
        const char* name;
        std::string path;
        int result;
        int frames;
    };
    const Case cases[] = {
        {"a record", dir.writeFile("a.irov", record), 1, 1},
        {"the extension in capitals", dir.writeFile("b.IROV", record), 1, 1},
        {"another extension", dir.writeFile("c.irov.part", record), 0, -1},
        {"no file", dir.filePath("missing.irov"), -2, -1},
        {"a folder", folder, -2, -1},
        {"21604 bytes", dir.writeFile("d.irov", smallest), -3, -1},
        {"another marker", dir.writeFile("e.irov", wrongMarker), -4, -1},
        {"no frames", dir.writeFile("f.irov", ofOnlyZeros), 1, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(api::openRecord(row.path.c_str()), row.result);
        EXPECT_EQ(frameCount(), row.frames);
        if (row.result == 1) {
            EXPECT_EQ(api::openRecord(cases[0].path.c_str()), FileResultFailed) << "one record at a time";
        }
        api::closeRecord();
    }
}

TEST_F(RecordReading, OddPathsAreRefusedAtOnce)
{
    for (const testsupport::OddPath& odd : testsupport::makeOddPaths(dir, "irov")) {
        SCOPED_TRACE(odd.name);
        const std::optional<int64_t> result =
            testsupport::callInChild([&] { return api::openRecord(odd.path.c_str()); });
        ASSERT_TRUE(result.has_value()) << "the open hung";
        EXPECT_EQ(*result, RecordCannotOpen);
    }
}

TEST_F(RecordReading, StepsOnlyToFramesThereAreAndMapsAFrameOfItsOwnSize)
{
    const std::string path = dir.filePath("steps.irov");
    const RecordHeaderInfo header = recordHeader("QXa-01", 4, 3);
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    for (int seed : {0, 100, 200})
        ASSERT_GT(recordedFrame(4, 3, seed).write(), 0);
    testing::RecordedFrame narrow = recordedFrame(4, 3, 300);
    narrow.params.words[BlockWord::Width] = 3; // a frame block of another width than the header's
    narrow.y16.resize(9);
    ASSERT_GT(narrow.write(), 0);
    ASSERT_EQ(api::stopRecord(), FileResultOk);

    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    ASSERT_EQ(api::setRecordIndex(1), FileResultOk);
    EXPECT_EQ(api::setRecordIndex(-1), RecordIndexOutside);
    EXPECT_EQ(api::setRecordIndex(4), RecordIndexOutside);
    EXPECT_EQ(firstRawValue(), 600) << "a refused step keeps the frame";

    std::vector<uint8_t> gray(12);
    float maxTemp = 90.0f;
    float minTemp = 10.0f;
    EXPECT_EQ(api::getRecordCurrFrameY8Data(gray.data(), 11, &maxTemp, &minTemp, 1), FileResultFailed);
    EXPECT_EQ(api::getRecordCurrFrameY8Data(gray.data(), 12, &maxTemp, &minTemp, 0), FileResultOk);
    EXPECT_EQ(maxTemp, 90.0f) << "a given range stays";
    ASSERT_EQ(api::getRecordCurrFrameY8Data(gray.data(), 12, &maxTemp, &minTemp, 1), FileResultOk);
    std::vector<uint8_t> expected(12);
    int16_t high = 0;
    int16_t low = 0;
    thermo::MappingWorkArea work;
    thermo::grayMapMeanCentred(expected.data(), recordedFrame(4, 3, 100).y16.data(), 4, 3, &high, &low, true, work);
    EXPECT_EQ(gray, expected);
    EXPECT_EQ(maxTemp, api::getRecordCurrFrameTemperatureWithY16(high)) << "the range the routine chose";
    EXPECT_EQ(minTemp, api::getRecordCurrFrameTemperatureWithY16(low));

    ASSERT_EQ(api::setRecordIndex(3), FileResultOk);
    std::vector<float> temperatures(12, 1.0f);
    EXPECT_EQ(api::getRecordCurrFrameImageTemperature(temperatures.data()), FileResultFailed)
        << "the block's width differs from the header's";
    EXPECT_EQ(temperatures[0], 1.0f);
    EXPECT_EQ(api::getRecordCurrFrameY8Data(gray.data(), 9, &maxTemp, &minTemp, 1), FileResultOk);
}

// Records built byte by byte: frame 0 carries the long curve (so the file is big enough), later
// frames only what each case needs.
struct BuiltRecord {
    const char* name;
    std::string bytes;
    int frames;
    std::function<void()> check;
};

std::vector<BuiltRecord> builtRecords()
{
    const std::string big = recordFrame(testing::measuredBlocks(4, 3, 500));
    const std::string second = recordFrame(y16Block(600));
    const std::string third = recordFrame(y16Block(700));
    const auto lastFrameIs = [](int index, int16_t first) {
        return [=] {
            EXPECT_EQ(api::setRecordIndex(index), FileResultOk);
            EXPECT_EQ(firstRawValue(), first);
        };
    };
    // A record of frame 0 and a frame 1 of these blocks.
    const auto secondFrame = [&](const std::string& blocks) {
        return headerWithCount("QXa-01", 2) + big + recordFrame(blocks);
    };
    const std::string shortGps = recordBlockWithLength(RecordBlock::Gps, 56, std::string(52, '\x11'));
    const std::string shortOther = recordBlock(RecordBlock::OtherParams, std::string(228, '\x11'));

    // Measure blocks of the sizes cameras write, each with words 131..137 set.
    const auto cameraRecord = [&](const char* model, const std::string& storedFor) {
        thermo::MeasureParamBlock block = buildFrameBlock(recordedFrame(4, 3).params);
        for (int word = 131; word <= 137; ++word)
            block.words[word] = word;
        const std::vector<uint8_t> stored = encodeFrameBlock(block, storedFor);
        const std::string blocks = recordBlock(RecordBlock::MeasureParams, std::string(stored.begin(), stored.end())) +
                                   recordBlock(RecordBlock::Curve, valuesOf(testing::longCurve())) + y16Block(500);
        return headerWithCount(model, 1) + recordFrame(blocks);
    };
    const auto transmittancesKept = [] {
        RecordFrameParamData params{};
        ASSERT_EQ(api::getRecordCurrFrameParamData(&params), FileResultOk);
        EXPECT_EQ(params.width, 4);
        EXPECT_EQ(params.atmosphericTransmittance, 136);
        EXPECT_EQ(params.opticalTransmittance, 137);
    };

    std::string truncated = headerWithCount("QXa-01", 0) + big + second + third;
    truncated.resize(truncated.size() - 5);
    return {
        {"count 0 after a crash", headerWithCount("QXa-01", 0) + big + second + third, 3, lastFrameIs(2, 700)},
        {"a negative count", headerWithCount("QXa-01", -5) + big + second + third, 3, lastFrameIs(2, 700)},
        {"a count larger than the frames", headerWithCount("QXa-01", 5) + big + second + third, 3, lastFrameIs(2, 700)},
        {"a smaller count is trusted", headerWithCount("QXa-01", 2) + big + second + third, 2, lastFrameIs(1, 600)},
        {"a huge count in a small file", headerWithCount("QXa-01", std::numeric_limits<int32_t>::max()) + big + second,
         2, lastFrameIs(1, 600)},
        {"a truncated last frame", truncated, 2, lastFrameIs(1, 600)},
        {"a size word below 4", headerWithCount("QXa-01", 3) + big + int32Of(2) + second + third, 1,
         lastFrameIs(0, 500)},
        {"a size word past the end", headerWithCount("QXa-01", 0) + big + int32Of(1000) + y16Block(600), 1,
         lastFrameIs(0, 500)},
        {"unknown codes are skipped",
         secondFrame(recordBlock(0xffea, "xyz") + recordBlock(0x1234, std::string(10, 'a')) + y16Block(600)), 2,
         lastFrameIs(1, 600)},
        {"a position or other block of another length is ignored", secondFrame(shortGps + shortOther), 2,
         [] {
             ASSERT_EQ(api::setRecordIndex(1), FileResultOk);
             RecordFrameGpsData gps{};
             ASSERT_EQ(api::getRecordCurrFrameGPSData(&gps), FileResultOk);
             EXPECT_EQ(gps.gps_enable, 0);
             RecordFrameOtherParamData other{};
             ASSERT_EQ(api::getRecordCurrFrameOtherParamData(&other), FileResultOk);
             EXPECT_EQ(other.rangeUpper, 800) << "frame 0's";
         }},
        {"a block past its frame ends the frame",
         secondFrame(y16Block(600) + recordBlockWithLength(RecordBlock::Curve, 1000, "ab")), 2,
         [] {
             ASSERT_EQ(api::setRecordIndex(1), FileResultOk);
             EXPECT_EQ(firstRawValue(), 600);
             int count = 0;
             EXPECT_NE(api::getRecordCurrFrameCurveData(&count), nullptr);
             EXPECT_EQ(count, 12000);
         }},
        {"a length field below 4 ends the frame", secondFrame(recordBlockWithLength(0xffea, 2, "") + y16Block(600)), 2,
         lastFrameIs(1, 500)},
        {"a Y16 block of another count is ignored", secondFrame(recordBlock(RecordBlock::Y16, valuesOf({1, 2, 3}))), 2,
         lastFrameIs(1, 500)},
        {"548 bytes of a K camera", cameraRecord("QXk-03", "QXk-03"), 1, transmittancesKept},
        {"652 bytes of this library under a K model", cameraRecord("QXk-03", "QXl-01"), 1, transmittancesKept},
        {"548 bytes under a plain model", cameraRecord("QXa-01", "QXk-03"), 1, transmittancesKept},
        {"652 bytes of an L camera", cameraRecord("QXl-01", "QXl-01"), 1, transmittancesKept},
    };
}

TEST_F(RecordReading, IndexesTheWholeFramesOfDamagedAndForeignRecords)
{
    for (const BuiltRecord& record : builtRecords()) {
        SCOPED_TRACE(record.name);
        const std::string path = dir.writeFile("built.irov", record.bytes);
        ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
        EXPECT_EQ(frameCount(), record.frames);
        EXPECT_EQ(firstRawValue(), 500) << "frame 0 is loaded at opening";
        if (record.check)
            record.check();
        EXPECT_EQ(api::closeRecord(), FileResultOk);
    }
}

TEST_F(RecordReading, AFrameThatCannotBeReadAnyMoreKeepsTheCurrentOne)
{
    const std::string bytes =
        headerWithCount("QXa-01", 0) + recordFrame(testing::measuredBlocks(4, 3, 500)) + recordFrame(y16Block(600));
    const std::string path = dir.writeFile("shrinking.irov", bytes);
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(bytes.size() - 10)), 0);
    EXPECT_EQ(api::setRecordIndex(1), RecordUnreadable);
    EXPECT_EQ(firstRawValue(), 500);
    EXPECT_EQ(api::setRecordIndex(0), FileResultOk);
}

} // namespace
} // namespace calorix::fileanalysis
