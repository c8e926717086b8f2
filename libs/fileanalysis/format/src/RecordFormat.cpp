/*
 * Builds the byte images that raw record files are made of: the start of a file and single frames,
 * each returned or filled as a byte vector, with no file access here. The header's model text
 * decides whether 16 extra zero bytes follow the header, and so where frame 0 begins. A frame is
 * sized first and then appended block by block, so the size word can go in front. In the other
 * direction, a stored position is turned back into the integer form callers use.
 */
#include "calorix/fileanalysis/RecordFormat.h"

#include "calorix/common/ByteWriter.h"
#include "calorix/common/ModelCatalogue.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace calorix::fileanalysis {

namespace record_format {

// Truncates toward zero: 2.0625 gives 2062 and -2.0625 gives -2062. NaN becomes 0 and values
// beyond int32 stick at its limits, because casting such a double to int32_t is undefined
// behaviour.
int32_t thousandthsOf(double value)
{
    const double scaled = value * 1000.0;
    if (std::isnan(scaled))
        return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (scaled <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(scaled);
}

} // namespace record_format

std::string recordModel(const RecordHeaderInfo& header)
{
    // A 12-character model fills the field without a zero, so the search must stop at the field's
    // end; the whole field is then the name.
    const auto* end = static_cast<const char*>(std::memchr(header.model, 0, sizeof header.model));
    return std::string(header.model, end != nullptr ? static_cast<size_t>(end - header.model) : sizeof header.model);
}

bool hasHeaderExtension(const std::string& model)
{
    return catalogue::contains(ModelList::FileSeriesK, model.c_str()) ||
           catalogue::contains(ModelList::FileSeriesG, model.c_str()) ||
           catalogue::contains(ModelList::FileSeriesL, model.c_str());
}

uint64_t firstFrameOffset(const std::string& model)
{
    return record_format::kMarkerSize + record_format::kHeaderSize +
           (hasHeaderExtension(model) ? record_format::kHeaderExtensionSize : 0);
}

std::vector<uint8_t> encodeRecordStart(const RecordHeaderInfo& header)
{
    RecordFileHeader stored{};
    stored.info = header;
    std::vector<uint8_t> start;
    ByteWriter writer(start);
    writer.writeBytes(record_format::kMarker, record_format::kMarkerSize);
    writer.writeBytes(&stored, sizeof stored);
    // The position here is 1468, so this adds 0 or 16 bytes. The unsigned difference cannot wrap
    // while firstFrameOffset counts at least the marker and header.
    writer.writeZeros(firstFrameOffset(recordModel(header)) - writer.position());
    return start;
}

RecordFrameGpsData gpsDataOf(const RecordFrameGpsBlock& block)
{
    RecordFrameGpsData data{};
    data.gps_enable = block.gps_enable;
    data.latitude_ref = block.latitude_ref;
    data.latitude_d = block.latitude_d;
    data.latitude_m = block.latitude_m;
    data.latitude_s = record_format::thousandthsOf(block.latitude_s);
    data.longitude_ref = block.longitude_ref;
    data.longitude_d = block.longitude_d;
    data.longitude_m = block.longitude_m;
    data.longitude_s = record_format::thousandthsOf(block.longitude_s);
    data.altitude_ref = block.altitude_ref;
    data.altitude = record_format::thousandthsOf(block.altitude);
    return data;
}

void appendBlock(std::vector<uint8_t>& frame, uint16_t code, const void* data, uint64_t size)
{
    ByteWriter writer(frame);
    writer.writeU16(code);
    // The length counts itself and the data but not the code: 232 data bytes give 236, and 238
    // bytes in all. The cast relies on encodeFrameInto having bounded the size.
    writer.writeI32(static_cast<int32_t>(size + 4));
    writer.writeBytes(data, size);
}

// Drops the success flag, so a frame too large to encode comes back as an empty vector.
std::vector<uint8_t> encodeFrame(const RecordFrameParts& parts)
{
    std::vector<uint8_t> frame;
    encodeFrameInto(parts, frame);
    return frame;
}

bool encodeFrameInto(const RecordFrameParts& parts, std::vector<uint8_t>& frame)
{
    using record_format::kBlockHeadSize;
    frame.clear();
    const uint64_t curveBytes = parts.curveCount > 0 ? 2 * static_cast<uint64_t>(parts.curveCount) : 0;
    const uint64_t y16Bytes = parts.y16Count > 0 ? 2 * static_cast<uint64_t>(parts.y16Count) : 0;
    const bool hasGps = parts.gps.gps_enable > 0;
    // Must add up exactly what is appended below, under the same conditions. With 652 measure
    // bytes, four Y16 values and no optional block: 4 + 658 + 238 + 14 = 914.
    uint64_t size =
        4 + kBlockHeadSize + parts.measureBlockSize + kBlockHeadSize + sizeof parts.other + kBlockHeadSize + y16Bytes;
    if (curveBytes > 0)
        size += kBlockHeadSize + curveBytes;
    if (!parts.analysers.empty())
        size += kBlockHeadSize + parts.analysers.size();
    if (hasGps)
        size += kBlockHeadSize + sizeof parts.gps;
    // The size word is an int32. The sum is kept in 64 bits so this test sees the true total; on
    // refusal the frame stays empty.
    if (size > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return false;

    frame.reserve(static_cast<size_t>(size));
    ByteWriter(frame).writeI32(static_cast<int32_t>(size));
    appendBlock(frame, RecordBlock::MeasureParams, parts.measureBlock, parts.measureBlockSize);
    appendBlock(frame, RecordBlock::OtherParams, &parts.other, sizeof parts.other);
    if (curveBytes > 0)
        appendBlock(frame, RecordBlock::Curve, parts.curve, curveBytes); // little-endian, as stored
    appendBlock(frame, RecordBlock::Y16, parts.y16, y16Bytes);
    if (!parts.analysers.empty())
        appendBlock(frame, RecordBlock::Analysers, parts.analysers.data(), parts.analysers.size());
    if (hasGps)
        appendBlock(frame, RecordBlock::Gps, &parts.gps, sizeof parts.gps);
    return true;
}

} // namespace calorix::fileanalysis
