#pragma once

// The byte layout of raw record files (.irov), described for callers in OvFileAnalysis.h: what this
// library's writer and reader, the camera stream library's recorder, the tests and the fuzz targets
// share.

#include "OvFileAnalysis.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace calorix::fileanalysis {

namespace record_format {

constexpr char kMarker[4] = {'O', 'V', 'I', 'R'};
constexpr uint64_t kMarkerSize = sizeof kMarker;
constexpr uint64_t kHeaderSize = sizeof(RecordFileHeader);
constexpr uint64_t kHeaderExtensionSize = 16;
// Where the frame count stands in the header, and in the file; writers set it when they stop.
constexpr uint64_t kHeaderFrameCountOffset = offsetof(RecordHeaderInfo, frameCount);
constexpr uint64_t kFrameCountOffset = kMarkerSize + kHeaderFrameCountOffset;
// Files of this size or less are refused when opened for replay.
constexpr uint64_t kSmallestRefusedSize = 21604;
// A block's code and length field.
constexpr uint64_t kBlockHeadSize = 6;
// The length field of a position block: its 56 data bytes and the field's own 4.
constexpr int32_t kGpsLengthField = sizeof(RecordFrameGpsBlock) + 4;

} // namespace record_format

namespace RecordBlock {
enum : uint16_t {
    MeasureParams = 0xffe2,
    Curve = 0xffe3,
    Y16 = 0xffe4,
    Analysers = 0xffe7,
    Gps = 0xffe8,
    OtherParams = 0xffe9,
};
} // namespace RecordBlock

// The header's model text, up to its zero or 12 characters.
std::string recordModel(const RecordHeaderInfo& header);
// Whether 16 zero bytes follow the header: the models of the file library's K, G and L groups.
bool hasHeaderExtension(const std::string& model);
uint64_t firstFrameOffset(const std::string& model);

// The bytes before frame 0: the marker, the header (its 1068 bytes, then zeros) and, for an
// extended-header model, the 16 zero bytes.
std::vector<uint8_t> encodeRecordStart(const RecordHeaderInfo& header);

// The stored position of a RecordFrameGpsData, or of another record with its field names (the
// camera's), whose x1000 words become their values.
template <typename GpsData> RecordFrameGpsBlock gpsBlockOf(const GpsData& data)
{
    RecordFrameGpsBlock block{};
    block.gps_enable = data.gps_enable;
    block.latitude_ref = data.latitude_ref;
    block.latitude_d = data.latitude_d;
    block.latitude_m = data.latitude_m;
    block.latitude_s = data.latitude_s / 1000.0;
    block.longitude_ref = data.longitude_ref;
    block.longitude_d = data.longitude_d;
    block.longitude_m = data.longitude_m;
    block.longitude_s = data.longitude_s / 1000.0;
    block.altitude_ref = data.altitude_ref;
    block.altitude = data.altitude / 1000.0;
    return block;
}
// Seconds and altitude back to thousandths, truncated toward zero (values beyond 32 bits are
// clamped, not-a-number reads as 0).
RecordFrameGpsData gpsDataOf(const RecordFrameGpsBlock& block);

// One frame's parts; the pointers are the caller's and are read by encodeFrame only.
struct RecordFrameParts {
    // The measure block in its stored form: the whole 652 bytes, or the 548 or 524 of a form.
    const void* measureBlock = nullptr;
    uint64_t measureBlockSize = 0;
    RecordFrameOtherParamBlock other{};
    const int16_t* curve = nullptr; // written when curveCount is above 0
    int curveCount = 0;
    const int16_t* y16 = nullptr; // written always, empty when y16Count is 0 or less
    int y16Count = 0;
    std::vector<uint8_t> analysers; // the objects' payload; empty writes no block
    RecordFrameGpsBlock gps{};      // written when gps_enable is above 0
};

// The frame's bytes, size word first; empty when the frame would not fit the 32-bit size word.
std::vector<uint8_t> encodeFrame(const RecordFrameParts& parts);
// The same into frame, whose room is reused: false, with frame empty, when it would not fit.
bool encodeFrameInto(const RecordFrameParts& parts, std::vector<uint8_t>& frame);

// Appends one block: code, length field n + 4, the n data bytes.
void appendBlock(std::vector<uint8_t>& frame, uint16_t code, const void* data, uint64_t size);

} // namespace calorix::fileanalysis
