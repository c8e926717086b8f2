/*
 * Builds the input the record tests work on, in two ways. A RecordedFrame holds raw values, a
 * curve and parameter blocks that write() hands to the library's own recorder, while the string
 * builders lay out the same kind of bytes by hand, so a test can choose odd codes, counts and
 * lengths. The builders nest: values become a block, blocks become a frame, and frames are
 * appended to recordStart's bytes. blockCodesAt goes the other way and walks a finished frame back
 * into its codes.
 */
#include "RecordFixtures.h"

#include "FileAnalysisApi.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/RecordFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace calorix::fileanalysis::testing {

void RecordTest::SetUp()
{
    setDebugSink([](const std::string&) {});
}

void RecordTest::TearDown()
{
    // The record is closed while the silent sink is still installed, so whatever the close reports
    // stays out of the test output as well.
    api::closeRecord();
    setDebugSink({});
}

std::vector<int16_t> longCurve()
{
    // 12000 values take 24000 bytes and run from -400 to 11599, which still fits int16_t.
    std::vector<int16_t> curve(12000);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i));
    return curve;
}

RecordHeaderInfo recordHeader(const std::string& model, int width, int height)
{
    RecordHeaderInfo header{};
    // A model that fills the field leaves no terminator; a shorter one is ended by the zeros of
    // header{}.
    std::memcpy(header.model, model.data(), std::min(model.size(), sizeof header.model));
    header.frameRate = 25;
    header.frameCount = 77; // the writer keeps 0 until it stops
    header.width = width;
    header.height = height;
    header.paletteIndex = 4;
    header.rangeUpper = 1200;
    header.rangeLower = -200;
    const int32_t start[6] = {2024, 2, 29, 13, 14, 15};
    std::memcpy(header.startTime, start, sizeof start);
    for (size_t i = 0; i < sizeof header.reserved; ++i)
        header.reserved[i] = static_cast<uint8_t>(i * 7 + 1);
    return header;
}

std::vector<FileAnalyserInfo> RecordedFrame::objects() const
{
    std::vector<FileAnalyserInfo> records;
    for (size_t i = 0; i < objectPoints.size(); ++i) {
        FileAnalyserInfo record{};
        std::snprintf(record.name, sizeof record.name, "P%zu", i + 1);
        record.type = 1;
        record.emissivity = 90;
        record.results[1] = 321;
        record.pointCount = static_cast<int32_t>(objectPoints[i].size());
        // The record only borrows the points, so the RecordedFrame must outlive the returned
        // vector and its objectPoints must not change meanwhile.
        record.points = objectPoints[i].data();
        records.push_back(record);
    }
    return records;
}

int RecordedFrame::write() const
{
    // Held in a local so that the array passed below lives until recordOneFrame returns.
    const std::vector<FileAnalyserInfo> records = objects();
    return api::recordOneFrame(curve.data(), static_cast<int>(curve.size()), y16.data(), static_cast<int>(y16.size()),
                               records.data(), static_cast<int>(records.size()), &params, &other, &gps);
}

RecordedFrame recordedFrame(int width, int height, int seed)
{
    RecordedFrame frame;
    frame.curve = longCurve();
    // A 4 x 3 frame with seed 100 holds 600, 607 and so on up to 677.
    for (int i = 0; i < width * height; ++i)
        frame.y16.push_back(static_cast<int16_t>(500 + seed + 7 * i));
    int32_t* words = frame.params.words;
    words[BlockWord::Width] = width;
    words[BlockWord::Height] = height;
    words[BlockWord::Emissivity] = 95;    // emissivity
    words[BlockWord::EmissivityType] = 1; // emissivity type
    words[BlockWord::Humidity] = 70;      // humidity
    words[BlockWord::Distance] = 20;      // 2 m
    words[BlockWord::Reflected] = 200;    // reflected 20.0
    words[BlockWord::Ambient] = 230;
    words[BlockWord::CurveStartValue] = -401; // curve start below the curve
    words[BlockWord::GainCoefficient] = 78;   // gain close to 1
    words[BlockWord::EmissivityMode] = 0;
    frame.other.manualRange = 1;
    frame.other.rangeUpper = 800 + seed;
    frame.other.rangeLower = 100;
    frame.other.isothermType = 2;
    frame.other.isothermUpper = 500;
    frame.other.isothermLower = 400;
    frame.other.isothermColor = 0xff0000;
    frame.other.isothermSecondColor = 0x00ff00;
    frame.other.reserved[49] = 4242;
    return frame;
}

std::string valuesOf(const std::vector<int16_t>& values)
{
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * 2);
}

std::string int32Of(int32_t value)
{
    return bytesOf(value);
}

std::string recordStart(const RecordHeaderInfo& header)
{
    const std::vector<uint8_t> start = encodeRecordStart(header);
    return std::string(start.begin(), start.end());
}

std::string recordBlockWithLength(uint16_t code, int32_t lengthField, const std::string& payload)
{
    return bytesOf(code) + int32Of(lengthField) + payload;
}

std::string recordBlock(uint16_t code, const std::string& payload)
{
    // The length field counts its own 4 bytes but not the 2 of the code: 24 bytes of payload give
    // 28, and the block takes 30.
    return recordBlockWithLength(code, static_cast<int32_t>(payload.size() + 4), payload);
}

std::string recordFrame(const std::string& blocks)
{
    return int32Of(static_cast<int32_t>(blocks.size() + 4)) + blocks;
}

std::string measuredBlocks(int width, int height, int16_t first)
{
    // recordedFrame starts at 500 + seed, so a first value of 600 means seed 100, which also lifts
    // the other block's rangeUpper to 900.
    const RecordedFrame frame = recordedFrame(width, height, first - 500);
    return recordBlock(RecordBlock::MeasureParams, bytesOf(buildFrameBlock(frame.params))) +
           recordBlock(RecordBlock::OtherParams, bytesOf(frame.other)) +
           recordBlock(RecordBlock::Curve, valuesOf(frame.curve)) + recordBlock(RecordBlock::Y16, valuesOf(frame.y16));
}

std::vector<uint16_t> blockCodesAt(const std::string& file, size_t offset)
{
    std::vector<uint16_t> codes;
    int32_t size = 0;
    std::memcpy(&size, file.data() + offset, 4);
    size_t position = offset + 4;
    // A further block needs at least 6 bytes, for code and length field. A frame at offset 0 with
    // one 30-byte block has size 34: position starts at 4 and moves by 2 + 28 to 34, the frame's
    // end.
    while (position + 6 <= offset + static_cast<size_t>(size)) {
        uint16_t code = 0;
        int32_t lengthField = 0;
        std::memcpy(&code, file.data() + position, 2);
        std::memcpy(&lengthField, file.data() + position + 2, 4);
        codes.push_back(code);
        position += 2 + static_cast<size_t>(lengthField);
    }
    EXPECT_EQ(position, offset + static_cast<size_t>(size)) << "the blocks use the frame up exactly";
    return codes;
}

} // namespace calorix::fileanalysis::testing
