/*
 * Opens raw records through the library's API and checks which frames are counted, which values
 * and temperatures a frame gives, and how raw values become gray levels. Some records come from
 * the library's writer; others are built byte by byte or damaged afterwards, so that counts, size
 * words and block lengths disagree. The open record and its current frame are state shared by the
 * API calls, so a case opens, steps with setRecordIndex, queries and closes. Frames are mostly
 * told apart by their first raw value, such as 500 or 600, with 0 standing for a frame without
 * values.
 */
#include "FileAnalysisApi.h"
#include "FileFixtures.h"
#include "RecordFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/RecordFormat.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"
#include "calorix/thermo/GrayMapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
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
    // Answers -1 when the header query fails, as it does with no record open, so an open record
    // without frames (0) can be told from a refused open.
    int frameCount()
    {
        RecordHeaderInfo header{};
        return api::getRecordHeaderInfo(&header) == 1 ? header.frameCount : -1;
    }
    void manualRangeBeyondTheCurve(const char* model);
};

// Returns 0 for a frame without values. The frames compared through it begin at 500 or above, so 0
// cannot be mistaken for a real first value.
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
    // The folder carries the record extension, so its name does not turn it away and it has to
    // fail like the missing file, with -2.
    const std::string folder = dir.filePath("folder.irov");
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    // 1468 is the marker plus the header, 4 + 1464 bytes, so the file has exactly 21605, one more
    // than the size refused below. Its first size word reads 0, less than the 4 bytes a size word
    // counts for itself, so no frame is indexed.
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
        // An empty result is taken as a call that did not come back, so an open that hangs on such
        // a path fails the case instead of stalling the run.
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
    // Seeds 0, 100 and 200 make the first raw values 500, 600 and 700. The fourth frame, added
    // below, begins at 800, so the valid indices are 0 to 3.
    for (int seed : {0, 100, 200})
        ASSERT_GT(recordedFrame(4, 3, seed).write(), 0);
    testing::RecordedFrame narrow = recordedFrame(4, 3, 300);
    // The height word stays 3, so the 9 values are a whole frame by the block's own size, 3 x 3,
    // though the header says 4 x 3.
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
    // 11 bytes are one short of the 12 pixels. The last argument picks the range: 0 maps with the
    // temperatures passed in, 1 lets the mapping choose and writes its range back.
    EXPECT_EQ(api::getRecordCurrFrameY8Data(gray.data(), 11, &maxTemp, &minTemp, 1), FileResultFailed);
    EXPECT_EQ(api::getRecordCurrFrameY8Data(gray.data(), 12, &maxTemp, &minTemp, 0), FileResultOk);
    EXPECT_EQ(maxTemp, 90.0f) << "a given range stays";
    ASSERT_EQ(api::getRecordCurrFrameY8Data(gray.data(), 12, &maxTemp, &minTemp, 1), FileResultOk);
    std::vector<uint8_t> expected(12);
    int16_t high = 0;
    int16_t low = 0;
    thermo::MappingWorkArea work;
    // The reference is mapped directly from frame 1's values, those of seed 100. high and low come
    // back as raw values, so they are converted through the record before they are compared with
    // the returned temperatures.
    thermo::grayMapMeanCentred(expected.data(), recordedFrame(4, 3, 100).y16.data(), 4, 3, &high, &low, true, work);
    EXPECT_EQ(gray, expected);
    EXPECT_EQ(maxTemp, api::getRecordCurrFrameTemperatureWithY16(high)) << "the range the routine chose";
    EXPECT_EQ(minTemp, api::getRecordCurrFrameTemperatureWithY16(low));

    // This frame is 3 wide in a record whose header says 4. The temperature image is refused and
    // its buffer left alone, while the gray mapping goes by the frame's own size and accepts 9
    // bytes.
    ASSERT_EQ(api::setRecordIndex(3), FileResultOk);
    std::vector<float> temperatures(12, 1.0f);
    EXPECT_EQ(api::getRecordCurrFrameImageTemperature(temperatures.data()), FileResultFailed)
        << "the block's width differs from the header's";
    EXPECT_EQ(temperatures[0], 1.0f);
    EXPECT_EQ(api::getRecordCurrFrameY8Data(gray.data(), 9, &maxTemp, &minTemp, 1), FileResultOk);
}

// A range the user sets on a record frame of a model of the centred curve: the range's ends at the
// raw values where the frame's temperatures cross them, and the 256 gray values shared equally
// between them, as the colour scale shows the range.
TEST_F(RecordReading, AManualRangeGivesEachPixelTheGrayOfItsTemperature)
{
    const std::string path = dir.filePath("manual.irov");
    const RecordHeaderInfo header = recordHeader("QXa-01", 32, 24);
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    const testing::RecordedFrame frame = recordedFrame(32, 24);
    ASSERT_GT(frame.write(), 0);
    ASSERT_EQ(api::stopRecord(), FileResultOk);
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    ASSERT_EQ(api::setRecordIndex(0), FileResultOk);

    const auto temperatureOf = [](int raw) { return api::getRecordCurrFrameTemperatureWithY16(int16_t(raw)); };
    // The 32 x 24 values rise from 500 to 500 + 7 * 767 = 5869, so the first is the lowest and the
    // last the highest.
    const int lowest = frame.y16.front();
    const int highest = frame.y16.back();
    const float frameLow = temperatureOf(lowest);
    const float frameHigh = temperatureOf(highest);
    const float span = frameHigh - frameLow;
    const std::pair<float, float> ranges[] = {
        {frameLow + 0.3f * span, frameLow + 0.5f * span}, // inside the frame's
        {frameLow - 10.0f, frameHigh + 10.0f},            // around it
        {frameHigh + 5.0f, frameHigh + 50.0f},            // above it: every pixel the coldest colour
    };
    for (const auto& [minTemp, maxTemp] : ranges) {
        SCOPED_TRACE(std::to_string(minTemp) + " .. " + std::to_string(maxTemp));
        // The walk looks for the last raw value whose temperature is not above minTemp, relying on
        // temperatures that do not fall as raw values rise. It starts 2000 below the frame's
        // lowest, and the assertion makes sure that this start is already cold enough; otherwise
        // the loop could stop at once on a wrong bound. highRaw is found the same way from the hot
        // side.
        int lowRaw = lowest - 2000;
        ASSERT_LE(temperatureOf(lowRaw), minTemp);
        while (temperatureOf(lowRaw + 1) <= minTemp)
            ++lowRaw;
        int highRaw = highest + 2000;
        ASSERT_GE(temperatureOf(highRaw), maxTemp);
        while (temperatureOf(highRaw - 1) >= maxTemp)
            --highRaw;
        std::vector<uint8_t> gray(frame.y16.size());
        float maximum = maxTemp;
        float minimum = minTemp;
        ASSERT_EQ(api::getRecordCurrFrameY8Data(gray.data(), int(gray.size()), &maximum, &minimum, 0), FileResultOk);
        int worst = 0;
        for (size_t i = 0; i < gray.size(); ++i) {
            // Clamping moves pixels outside the range to its ends, so with the range above the
            // frame every pixel counts as lowRaw and is expected to be 0.
            const int raw = std::clamp<int>(frame.y16[i], lowRaw, highRaw);
            // With bounds 1000 and 1512, raw 1256 gives 256 * 256 / 512 = 128, and raw 1512 gives
            // 256, which min holds at 255. The check below lets a pixel differ from this by one
            // level.
            worst = std::max(worst, std::abs(std::min(255, (raw - lowRaw) * 256 / (highRaw - lowRaw)) - int(gray[i])));
        }
        EXPECT_LE(worst, 1);
    }
}

// A range with an end beyond what the record's curve reads: every pixel whose temperature lies
// below the range paints 0 and above it 255, and the colours rise with the temperatures (the
// pixels past the curve's ends, which read its end temperatures, one colour each).
TEST_F(RecordReading, AManualRangeBeyondTheCurveKeepsEachPixelOnItsTemperaturesSide)
{
    // The centred curve, and a model beginning with "C" whose linear curve keeps its own arithmetic.
    for (const char* model : {"QXa-01", "CXk-01"})
        manualRangeBeyondTheCurve(model);
}

void RecordReading::manualRangeBeyondTheCurve(const char* model)
{
    SCOPED_TRACE(model);
    const bool isLinear = model[0] == 'C';
    const std::string path = dir.filePath(std::string("beyond-") + model + ".irov");
    const RecordHeaderInfo header = recordHeader(model, 16, 12);
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    testing::RecordedFrame frame = recordedFrame(16, 12);
    // From far below the curve's first value to far above its last.
    for (size_t i = 0; i < frame.y16.size(); ++i)
        frame.y16[i] = static_cast<int16_t>(-32000 + int(i) * 337);
    // Replaces -30315 in the ramp, which runs from -32000 to -32000 + 191 * 337 = 32367 and so
    // stays within int16_t.
    frame.y16[5] = -32768; // the invalid marker
    ASSERT_GT(frame.write(), 0);
    ASSERT_EQ(api::stopRecord(), FileResultOk);
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    ASSERT_EQ(api::setRecordIndex(0), FileResultOk);

    const auto temperatureOf = [](int raw) { return api::getRecordCurrFrameTemperatureWithY16(int16_t(raw)); };
    // The coldest end is read at -32767 because -32768 is the invalid marker, not a measured
    // value.
    const float coldest = temperatureOf(-32767);
    const float hottest = temperatureOf(32767);
    // These two checks make sure that 40 degrees lies between the extreme temperatures, so the
    // first range below has pixels on both sides of its upper end.
    ASSERT_LT(coldest, 40.0f);
    ASSERT_GT(hottest, 40.0f);
    const std::pair<float, float> ranges[] = {
        {-800.0f, 40.0f},                   // the low end below absolute zero
        {coldest - 30.0f, coldest - 10.0f}, // wholly below: every pixel the hottest colour
        {hottest + 5.0f, hottest + 20.0f},  // wholly above: the coldest
        {coldest - 10.0f, hottest + 10.0f}, // both ends beyond
        {20.0f, hottest + 100.0f},          // the high end beyond
    };
    for (const auto& [minTemp, maxTemp] : ranges) {
        SCOPED_TRACE(std::to_string(minTemp) + " .. " + std::to_string(maxTemp));
        // The 7 gives away a pixel the mapping skipped. The invalid pixel has to be written as 0
        // even for the range wholly below, where all the other pixels are expected to be 255.
        std::vector<uint8_t> gray(frame.y16.size(), 7);
        float maximum = maxTemp;
        float minimum = minTemp;
        ASSERT_EQ(api::getRecordCurrFrameY8Data(gray.data(), int(gray.size()), &maximum, &minimum, 0), FileResultOk);
        EXPECT_EQ(gray[5], 0) << "the invalid pixel";
        int wrongSide = 0;
        std::vector<std::pair<float, int>> byTemperature;
        for (size_t i = 0; i < gray.size(); ++i) {
            if (i == 5)
                continue;
            const float t = temperatureOf(frame.y16[i]);
            if ((t < minTemp && gray[i] != 0) || (t > maxTemp && gray[i] != 255))
                ++wrongSide;
            byTemperature.emplace_back(t, gray[i]);
        }
        EXPECT_EQ(wrongSide, 0) << "pixels on the wrong side of the range";
        // Pairs sort by temperature and then by gray. For equal temperatures of a linear model the
        // >= below therefore holds through the sort alone; only the centred curve has its ties
        // checked, by equality.
        std::sort(byTemperature.begin(), byTemperature.end());
        for (size_t i = 1; i < byTemperature.size(); ++i) {
            const auto& [t, level] = byTemperature[i];
            const auto& [before, levelBefore] = byTemperature[i - 1];
            // A linear curve paints the values past the calibration by their raw values.
            ASSERT_TRUE(t == before && !isLinear ? level == levelBefore : level >= levelBefore)
                << t << " painted " << level << " after " << before << " painted " << levelBefore;
        }
    }
    api::closeRecord();
}

// Records built byte by byte: frame 0 carries the long curve (so the file is big enough), later
// frames only what each case needs.
struct BuiltRecord {
    const char* name;
    std::string bytes;
    int frames;
    // Runs with the record still open and frame 0 loaded, so a check about a later frame has to
    // step there itself.
    std::function<void()> check;
};

std::vector<BuiltRecord> builtRecords()
{
    const std::string big = recordFrame(testing::measuredBlocks(4, 3, 500));
    const std::string second = recordFrame(y16Block(600));
    const std::string third = recordFrame(y16Block(700));
    // Captures by value because the returned check runs after builtRecords has returned and its
    // locals are gone. secondFrame can capture by reference, as it is only called in here.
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
    // 56 is 52 + 4, so the block is well formed and can be stepped over; only its payload is not
    // of the length a position block has. The filler is nonzero, so a gps_enable read from it
    // would not be the 0 that the check expects.
    const std::string shortGps = recordBlockWithLength(RecordBlock::Gps, 56, std::string(52, '\x11'));
    const std::string shortOther = recordBlock(RecordBlock::OtherParams, std::string(228, '\x11'));

    // Measure blocks of the sizes cameras write, each with words 131..137 set.
    const auto cameraRecord = [&](const char* model, const std::string& storedFor) {
        // model goes into the header while storedFor picks the layout of the measure block, so the
        // two can disagree, as when a 652-byte block sits under a K model.
        thermo::MeasureParamBlock block = buildFrameBlock(recordedFrame(4, 3).params);
        // Each word holds its own index, so a value read from the wrong place tells where it came
        // from: 135 instead of 136 would mean a shift by one word.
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

    // The third frame has 34 bytes: 4 of size word, 6 of code and length field and 24 of values.
    // Without the last 5 only 29 remain, fewer than its size word claims, so it is not counted.
    std::string truncated = headerWithCount("QXa-01", 0) + big + second + third;
    truncated.resize(truncated.size() - 5);
    // A positive header count no larger than the frames found is believed, even with more frames
    // behind it; otherwise the whole frames in the file are counted. A size word below 4 or
    // reaching past the end of the file stops the count there, even when good frames follow, since
    // the next frame is found only through it. lastFrameIs(1, 0) stands for a frame that is
    // counted but holds no values.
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
             // Frame 1 brings no usable other block, so the settings read before it stay in force;
             // for the position there is nothing earlier, as frame 0 carries no such block.
             EXPECT_EQ(other.rangeUpper, 800) << "frame 0's";
         }},
        {"a block past its frame ends the frame",
         secondFrame(y16Block(600) + recordBlockWithLength(RecordBlock::Curve, 1000, "ab")), 2,
         [] {
             // Blocks ahead of the broken one still count, so the 600 is kept. The curve block
             // claims 1000 bytes with only 2 behind it and is dropped, which leaves frame 0's
             // 12000 entries in use.
             ASSERT_EQ(api::setRecordIndex(1), FileResultOk);
             EXPECT_EQ(firstRawValue(), 600);
             int count = 0;
             EXPECT_NE(api::getRecordCurrFrameCurveData(&count), nullptr);
             EXPECT_EQ(count, 12000);
         }},
        {"a length field below 4 ends the frame before its values",
         secondFrame(recordBlockWithLength(0xffea, 2, "") + y16Block(600)), 2, lastFrameIs(1, 0)},
        {"a Y16 block of another count leaves the frame without values",
         secondFrame(recordBlock(RecordBlock::Y16, valuesOf({1, 2, 3}))), 2, lastFrameIs(1, 0)},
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
    // Cut after the open, so the index still lists frame 1 while the last 10 bytes of its values
    // are gone: the step is in range, but the read fails. Frame 0 stays loaded and can be stepped
    // to again.
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(bytes.size() - 10)), 0);
    EXPECT_EQ(api::setRecordIndex(1), RecordUnreadable);
    EXPECT_EQ(firstRawValue(), 500);
    EXPECT_EQ(api::setRecordIndex(0), FileResultOk);
}

// The file with frame `frame`'s Y16 block `delta` values longer (or shorter, when negative): its
// length field and the frame's size word follow, so the file stays a well-formed record.
std::string withY16BlockResized(std::string file, int frame, int delta)
{
    // The first frame's size word begins here only for a model without the 16 extra header bytes,
    // so the file passed in has to be of such a model.
    size_t offset = record_format::kMarkerSize + record_format::kHeaderSize;
    for (int f = 0; f < frame; ++f) {
        int32_t size = 0;
        std::memcpy(&size, file.data() + offset, 4);
        offset += static_cast<size_t>(size);
    }
    int32_t frameSize = 0;
    std::memcpy(&frameSize, file.data() + offset, 4);
    for (size_t position = offset + 4; position + 6 <= offset + static_cast<size_t>(frameSize);) {
        uint16_t code = 0;
        int32_t lengthField = 0;
        std::memcpy(&code, file.data() + position, 2);
        std::memcpy(&lengthField, file.data() + position + 2, 4);
        if (code == RecordBlock::Y16) {
            // The length field counts itself but not the code, so 192 values give 388 and the
            // payload ends at position + 390. A delta of -1 removes the last two bytes and leaves
            // 386; a delta of 1 appends one 4321 and gives 390.
            const size_t payloadEnd = position + 2 + static_cast<size_t>(lengthField);
            if (delta < 0)
                file.erase(payloadEnd - static_cast<size_t>(-delta) * 2, static_cast<size_t>(-delta) * 2);
            else
                file.insert(payloadEnd, valuesOf(std::vector<int16_t>(static_cast<size_t>(delta), 4321)));
            // Both fields move by the same 2 bytes a value. If the frame's size word stayed
            // behind, the next frame would be looked for at a wrong offset, and the case would
            // test a broken index instead of a misfitting block.
            lengthField += 2 * delta;
            frameSize += 2 * delta;
            std::memcpy(&file[position + 2], &lengthField, 4);
            std::memcpy(&file[offset], &frameSize, 4);
            return file;
        }
        position += 2 + static_cast<size_t>(lengthField);
    }
    ADD_FAILURE() << "frame " << frame << " has no Y16 block";
    return file;
}

// A record frame whose Y16 block does not fit its frame (one value short or long) is a frame
// without values: its values and temperatures are never another frame's, whichever frame came
// before, and its queries answer their failure values with the output left as it was. Every other
// frame gives exactly the values the writer was given, whichever way it is reached.
TEST_F(RecordReading, AFrameWhoseValuesDoNotFitHasNoneAndNeverItsNeighbours)
{
    constexpr int kWidth = 16;
    constexpr int kHeight = 12;
    constexpr int kFrames = 3;
    constexpr size_t kCells = size_t(kWidth) * kHeight;
    const RecordHeaderInfo header = recordHeader("QXa-01", kWidth, kHeight);
    const std::string writtenPath = dir.filePath("written.irov");
    ASSERT_EQ(api::startRecord(writtenPath.c_str(), &header), FileResultOk);
    std::vector<std::vector<int16_t>> written;
    for (int f = 0; f < kFrames; ++f) {
        // Seeds 11, 22 and 33 make the frames begin at 511, 522 and 533, so a neighbour's values
        // cannot pass for a frame's own.
        const testing::RecordedFrame frame = recordedFrame(kWidth, kHeight, 11 * (f + 1));
        ASSERT_GT(frame.write(), 0);
        written.push_back(frame.y16);
    }
    ASSERT_EQ(api::stopRecord(), FileResultOk);
    const std::string whole = testsupport::readFileBytes(writtenPath);

    // What each frame measures in the file as written: the reference for the damaged ones.
    ASSERT_EQ(api::openRecord(writtenPath.c_str()), FileResultOk);
    std::vector<std::vector<float>> wholeTemperatures;
    for (int f = 0; f < kFrames; ++f) {
        ASSERT_EQ(api::setRecordIndex(f), FileResultOk);
        std::vector<float> cells(kCells);
        ASSERT_EQ(api::getRecordCurrFrameImageTemperature(cells.data()), FileResultOk);
        // Row 5, column 5 is cell 85. A reading above -100 shows a real temperature rather than
        // the failure answer of -1000.
        EXPECT_GT(cells[5 * kWidth + 5], -100.0f);
        wholeTemperatures.push_back(cells);
    }
    ASSERT_EQ(api::closeRecord(), FileResultOk);
    ASSERT_NE(wholeTemperatures[0], wholeTemperatures[1]) << "the frames tell apart";

    const auto expectFrame = [&](int f, int damaged) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // Stepping succeeds on the damaged frame too: it remains a frame of the record and lacks
        // only its values.
        ASSERT_EQ(api::setRecordIndex(f), FileResultOk);
        const std::vector<int16_t> values = testing::fetched(api::getRecordCurrFrameY16Data);
        // Fill values, so that a refused query which wrote anything, even zeros, would show.
        std::vector<float> cells(kCells, 12345.0f);
        std::vector<float> advancedCells(kCells, 12345.0f);
        const int result = api::getRecordCurrFrameImageTemperature(cells.data());
        const int advancedResult =
            api::getAdvancedRecordCurrFrameImageTemperature(advancedCells.data(), 0.9f, 2.0f, 50, 25.0f);
        std::vector<uint8_t> gray(kCells, 7);
        float maxTemp = 80.0f;
        float minTemp = 10.0f;
        const int mapped = api::getRecordCurrFrameY8Data(gray.data(), int(kCells), &maxTemp, &minTemp, 1);
        if (f != damaged) {
            EXPECT_EQ(values, written[size_t(f)]);
            EXPECT_EQ(result, FileResultOk);
            EXPECT_EQ(cells, wholeTemperatures[size_t(f)]);
            EXPECT_EQ(advancedResult, FileResultOk);
            EXPECT_EQ(mapped, FileResultOk);
            EXPECT_EQ(api::getRecordCurrFramePointTemperature(5, 5), cells[5 * kWidth + 5]);
            return;
        }
        EXPECT_TRUE(values.empty()) << "no values, least of all another frame's";
        EXPECT_EQ(result, FileResultFailed);
        EXPECT_EQ(cells, std::vector<float>(kCells, 12345.0f)) << "out left as it was";
        EXPECT_EQ(advancedResult, FileResultFailed);
        EXPECT_EQ(advancedCells, std::vector<float>(kCells, 12345.0f));
        EXPECT_EQ(mapped, FileResultFailed);
        EXPECT_EQ(gray, std::vector<uint8_t>(kCells, 7));
        EXPECT_EQ(api::getRecordCurrFramePointTemperature(5, 5), -1000.0f);
        EXPECT_EQ(api::getRecordCurrFramePointTemperature(0, 0), -1000.0f);
        // A given raw value still converts: the frame's block and curve are whole.
        EXPECT_GT(api::getRecordCurrFrameTemperatureWithY16(written[0][0]), -100.0f);
    };

    for (const int damaged : {0, 1, kFrames - 1}) {
        for (const int delta : {-1, 1}) {
            SCOPED_TRACE("frame " + std::to_string(damaged) + (delta < 0 ? " one value short" : " one value long"));
            const std::string path = dir.writeFile("damaged.irov", withY16BlockResized(whole, damaged, delta));
            // Straight to each frame after opening (frame 0 is loaded by the open itself).
            for (int f = 0; f < kFrames; ++f) {
                // A fresh open for each frame means that frame 0, loaded by the open, is the only
                // one read before it.
                ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
                expectFrame(f, damaged);
                ASSERT_EQ(api::closeRecord(), FileResultOk);
            }
            // Forwards, backwards, and from the damaged frame to each of the others.
            ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
            for (const int f : {0, 1, 2, 1, 0, 2, damaged, 0, damaged, 1, damaged, 2})
                expectFrame(f, damaged);
            ASSERT_EQ(api::closeRecord(), FileResultOk);
        }
    }
}

// A measure block shorter than its stored version keeps the words it does not give from the block
// read before, so the frame measures with the width of its own block and the height of the frame
// before. Its values still depend on its own blocks alone: a block that gives only a width gives
// no size, so the values stay, whichever frame was loaded before.
TEST_F(RecordReading, AFramesValuesNeverDependOnTheFrameLoadedBefore)
{
    const std::vector<int16_t> ownValues{501, 502, 503};
    const std::string widthOnly = recordBlock(RecordBlock::MeasureParams, int32Of(3));
    const std::string frame0 = recordFrame(widthOnly + recordBlock(RecordBlock::Curve, valuesOf(testing::longCurve())) +
                                           recordBlock(RecordBlock::Y16, valuesOf(ownValues)));
    const std::string frame1 = recordFrame(testing::measuredBlocks(4, 3, 600));
    // Frame 0's three values fit no size pieced together from elsewhere: at width 3, the header's
    // height 5 would ask for 15 values and frame 1's height 3 for 9. Measured against either, the
    // values would be thrown out.
    RecordHeaderInfo header = recordHeader("QXa-01", 0, 5);
    header.frameCount = 2;
    const std::string path = dir.writeFile("short-block.irov", testing::recordStart(header) + frame0 + frame1);

    const std::vector<int16_t> frame1Values = recordedFrame(4, 3, 100).y16;
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    // Reaches each frame both after the other and after itself, and frame 0 also straight after
    // the open.
    for (const int f : {0, 1, 0, 0, 1, 1, 0}) {
        SCOPED_TRACE("frame " + std::to_string(f));
        ASSERT_EQ(api::setRecordIndex(f), FileResultOk);
        EXPECT_EQ(testing::fetched(api::getRecordCurrFrameY16Data), f == 0 ? ownValues : frame1Values);
    }
    ASSERT_EQ(api::closeRecord(), FileResultOk);
}

} // namespace
} // namespace calorix::fileanalysis
