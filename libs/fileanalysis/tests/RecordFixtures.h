#pragma once

// Records for the library's tests: written by the library's own writer, or built byte by byte.

#include "OvFileAnalysis.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace calorix::fileanalysis::testing {

// Keeps the family choices out of the test output and leaves no record open behind a test.
class RecordTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::TempDir dir;
};

// A curve long enough that a frame carrying it takes a record past the smallest size a record may
// have (entry i is -40.0 + i / 10 degrees).
std::vector<int16_t> longCurve();

RecordHeaderInfo recordHeader(const std::string& model, int width, int height);

// Everything recordOneFrame takes for one frame, with values that measure sensibly.
struct RecordedFrame {
    std::vector<int16_t> curve;
    std::vector<int16_t> y16;
    std::vector<std::vector<FilePoint>> objectPoints; // one object per entry
    MeasureParamInfo params{};
    RecordFrameOtherParamBlock other{};
    RecordFrameGpsData gps{};

    std::vector<FileAnalyserInfo> objects() const;
    // recordOneFrame with these parts.
    int write() const;
};

// A width x height frame whose raw values rise by 7 from 500 + seed, with the long curve, no
// objects and no position.
RecordedFrame recordedFrame(int width, int height, int seed = 0);

// ---- Byte building ----------------------------------------------------------------------------

template <typename T> std::string bytesOf(const T& value)
{
    std::string bytes(sizeof value, '\0');
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}
std::string valuesOf(const std::vector<int16_t>& values);
std::string int32Of(int32_t value);

// "OVIR", the 1464-byte header and, for an extended-header model, 16 zero bytes.
std::string recordStart(const RecordHeaderInfo& header);
// A block with the length field its payload calls for, or with the given one.
std::string recordBlock(uint16_t code, const std::string& payload);
std::string recordBlockWithLength(uint16_t code, int32_t lengthField, const std::string& payload);
// A frame: the size word (4 + the blocks' bytes) and the blocks.
std::string recordFrame(const std::string& blocks);
// The blocks a frame of this library carries for a width x height frame (measure block, other
// block, the long curve, a Y16 frame rising from `first`).
std::string measuredBlocks(int width, int height, int16_t first);

// The block codes of the frame at `offset` of a record file, in order.
std::vector<uint16_t> blockCodesAt(const std::string& file, size_t offset);

} // namespace calorix::fileanalysis::testing
