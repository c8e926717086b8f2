/*
 * Decodes the older camera protocol and reads and writes the cache file for its fix parameters.
 * Replies are handled in steps: findReplyKey locates the value, then decimalValueAt reads a number
 * or decodeBase64Variant yields bytes for decodeFixParamSet. Camera data is decoded leniently,
 * keeping what was read before an error, while decodeCacheFile accepts a file in full or not at
 * all. Both share the header, record and curve readers, so a change to these affects both formats.
 */
#include "calorix/livestream/LegacyProtocol.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"
#include "calorix/common/DebugOutput.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace calorix::livestream {

std::string FixParamHeader::model() const
{
    // The name may fill the array without a terminator, so the length is bounded by the array
    // size.
    return std::string(modelName, strnlen(modelName, sizeof modelName));
}

namespace legacy {

namespace {

constexpr char kCacheMagic[4] = {'O', 'V', 'I', 'R'};

bool readHeader(ByteReader& reader, FixParamHeader& header)
{
    reader.readBytes(header.modelName, sizeof header.modelName);
    header.frameRate = reader.i32();
    header.width = reader.i32();
    header.height = reader.i32();
    header.recordCount = reader.i32();
    header.curveCount = reader.i32();
    header.word25 = reader.i32();
    return reader.ok();
}

void writeHeader(ByteWriter& writer, const FixParamHeader& header)
{
    writer.writeBytes(header.modelName, sizeof header.modelName);
    // The order must match readHeader field for field, as the format carries no names or tags.
    for (int32_t value :
         {header.frameRate, header.width, header.height, header.recordCount, header.curveCount, header.word25})
        writer.writeI32(value);
}

bool readRecord(ByteReader& reader, FixParamRecord& record)
{
    record.gear = reader.i32();
    record.lens = reader.i32();
    record.range = reader.i32();
    for (int32_t& value : record.values)
        value = reader.i32();
    return reader.ok();
}

bool readRangeRecord(ByteReader& reader, RangeKeyedRecord& record)
{
    record.range = reader.i32();
    for (int32_t& value : record.values)
        value = reader.i32();
    return reader.ok();
}

bool readCurveValues(ByteReader& reader, int64_t count, FixCurve& curve)
{
    // The count comes from the data, so it is checked against the limit and the remaining bytes,
    // two per value, before memory is allocated.
    if (count < 0 || static_cast<uint64_t>(count) > FixCurve::kMaxValues || !reader.canRead(uint64_t(count) * 2))
        return false;
    curve.values.resize(static_cast<size_t>(count));
    for (int16_t& value : curve.values)
        value = reader.i16();
    return reader.ok();
}

void curveError()
{
    debugOutput("decode curve data error...");
}

} // namespace

// Returns the index just after the first match of key. A match at the very start, or one with
// nothing behind it, counts as not found, so the result is a valid index into reply.
std::optional<size_t> findReplyKey(const std::vector<uint8_t>& reply, const std::string& key)
{
    if (key.empty() || reply.size() <= key.size())
        return std::nullopt;
    // For a reply of 10 bytes and a key of 4 the limit is 6: a match may start at 5 at the latest,
    // leaving byte 9 as the value.
    const size_t limit = reply.size() - key.size(); // p must stay below it
    const auto found = std::search(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(limit - 1 + key.size()),
                                   key.begin(), key.end());
    // When nothing matches, search returns the end of its range, which is never below limit, so
    // the same test covers that case.
    const size_t position = static_cast<size_t>(found - reply.begin());
    if (position >= limit || position == 0)
        return std::nullopt;
    return position + key.size();
}

// Reads like atoi within the reply's bounds: leading white space, one sign, then digits up to the
// first other byte. No digits give 0, and values outside 32 bits are clamped.
int32_t decimalValueAt(const std::vector<uint8_t>& reply, size_t position)
{
    size_t i = position;
    while (i < reply.size() && (reply[i] == ' ' || (reply[i] >= '\t' && reply[i] <= '\r')))
        ++i;
    bool isNegative = false;
    if (i < reply.size() && (reply[i] == '+' || reply[i] == '-'))
        isNegative = reply[i++] == '-';
    int64_t value = 0;
    for (; i < reply.size() && reply[i] >= '0' && reply[i] <= '9'; ++i) {
        value = value * 10 + (reply[i] - '0');
        // Capped at 2147483648, one above the largest int32_t, so that the negative limit stays
        // reachable and a long run of digits cannot overflow the 64-bit sum.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            value = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    }
    if (isNegative)
        value = -value;
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::vector<uint8_t> decodeBase64Variant(const uint8_t* text, size_t length, const std::string& alphabet)
{
    uint8_t map[256];
    std::memset(map, 255, sizeof map);
    for (size_t i = 0; i < alphabet.size() && i < 64; ++i)
        map[static_cast<uint8_t>(alphabet[i])] = static_cast<uint8_t>(i);
    // Padding decodes as zero bits, so it adds zero bytes instead of shortening the output.
    map[static_cast<uint8_t>('=')] = 0;

    // Characters after the last full group of four are ignored: 10 characters make 2 groups and 6
    // bytes.
    const size_t groups = length / 4;
    std::vector<uint8_t> out(groups * 3);
    for (size_t g = 0; g < groups; ++g) {
        const uint8_t t0 = map[text[4 * g]];
        const uint8_t t1 = map[text[4 * g + 1]];
        const uint8_t t2 = map[text[4 * g + 2]];
        const uint8_t t3 = map[text[4 * g + 3]];
        out[3 * g] = static_cast<uint8_t>(t0 << 2 | t1 >> 4);
        out[3 * g + 1] = static_cast<uint8_t>(t1 << 4 | t2 >> 2);
        out[3 * g + 2] = static_cast<uint8_t>(t2 << 6 | t3);
    }
    return out;
}

// Gives nullopt just when the header cannot be read. Otherwise the set holds whatever was decoded,
// and its header keeps the counts the camera announced, so callers must use the vector sizes.
std::optional<FixParamSet> decodeFixParamSet(const uint8_t* data, size_t size, const std::string& rangeKeyedModel)
{
    ByteReader reader(data, size);
    FixParamSet set;
    if (!readHeader(reader, set.header))
        return std::nullopt;
    const bool isRangeKeyed = set.header.model() == rangeKeyedModel;
    for (int32_t i = 0; i < set.header.recordCount; ++i) {
        if (isRangeKeyed) {
            RangeKeyedRecord record;
            if (!readRangeRecord(reader, record)) {
                curveError();
                // Curves follow the records directly, so without all the records their start is
                // unknown and none are read.
                return set;
            }
            set.rangeRecords.push_back(record);
        } else {
            FixParamRecord record;
            if (!readRecord(reader, record)) {
                curveError();
                return set;
            }
            set.records.push_back(record);
        }
    }
    debugPrintf("decode %zu fix param...", isRangeKeyed ? set.rangeRecords.size() : set.records.size());
    for (int32_t i = 0; i < set.header.curveCount; ++i) {
        FixCurve curve;
        int32_t byteLength = 0;
        if (isRangeKeyed) {
            // This layout has one key per curve where the other has three. A negative first key
            // ends the list in both.
            curve.key1 = reader.i32();
            byteLength = reader.i32();
            if (!reader.ok() || curve.key1 < 0)
                break;
        } else {
            curve.key0 = reader.i32();
            curve.key1 = reader.i32();
            curve.key2 = reader.i32();
            byteLength = reader.i32();
            if (!reader.ok() || curve.key0 < 0)
                break;
        }
        // The camera gives the length in bytes: 7 means three values and one byte to skip.
        if (byteLength < 0 || !readCurveValues(reader, byteLength / 2, curve))
            break;
        // An odd length's last byte belongs to no value.
        reader.skip(static_cast<uint64_t>(byteLength % 2));
        set.curves.push_back(std::move(curve));
    }
    // A negative announced count is taken as 0, so it does not look like missing curves.
    if (set.curves.size() < static_cast<size_t>(std::max(set.header.curveCount, 0)))
        curveError();
    debugPrintf("decode %zu fix curves...", set.curves.size());
    return set;
}

// Writes magic, header, records, then curves. Range keyed records are not written, and the record
// count in the header covers set.records alone.
std::vector<uint8_t> encodeCacheFile(const FixParamSet& set)
{
    std::vector<uint8_t> bytes;
    ByteWriter writer(bytes);
    writer.writeBytes(kCacheMagic, sizeof kCacheMagic);
    FixParamHeader header = set.header;
    // The counts describe what the file holds.
    header.recordCount = static_cast<int32_t>(set.records.size());
    header.curveCount = static_cast<int32_t>(set.curves.size());
    writeHeader(writer, header);
    for (const FixParamRecord& record : set.records) {
        for (int32_t value : {record.gear, record.lens, record.range})
            writer.writeI32(value);
        for (int32_t value : record.values)
            writer.writeI32(value);
    }
    for (const FixCurve& curve : set.curves) {
        // Stores the number of values here, not the byte length used by the camera, so
        // decodeCacheFile passes it on without halving.
        for (int32_t value : {curve.key0, curve.key1, curve.key2, static_cast<int32_t>(curve.values.size())})
            writer.writeI32(value);
        for (int16_t value : curve.values)
            writer.writeI16(value);
    }
    return bytes;
}

bool decodeCacheFile(const uint8_t* data, size_t size, FixParamSet& set)
{
    ByteReader reader(data, size);
    char magic[4] = {};
    if (!reader.readBytes(magic, sizeof magic) || std::memcmp(magic, kCacheMagic, sizeof magic) != 0)
        return false;
    FixParamSet read;
    // Negative counts are refused first, because converted to unsigned they would turn into huge
    // sizes.
    if (!readHeader(reader, read.header) || read.header.recordCount < 0 || read.header.curveCount < 0)
        return false;
    // Counts must be backed by the file before anything is allocated for them.
    if (!reader.canRead(uint64_t(read.header.recordCount) * sizeof(FixParamRecord)))
        return false;
    read.records.resize(static_cast<size_t>(read.header.recordCount));
    for (FixParamRecord& record : read.records) {
        if (!readRecord(reader, record))
            return false;
    }
    // Each curve takes at least 16 bytes, three keys and a count of four bytes each, so an
    // impossible count fails before the loop.
    if (!reader.canRead(uint64_t(read.header.curveCount) * 16))
        return false;
    for (int32_t i = 0; i < read.header.curveCount; ++i) {
        FixCurve curve;
        curve.key0 = reader.i32();
        curve.key1 = reader.i32();
        curve.key2 = reader.i32();
        const int32_t count = reader.i32();
        if (!reader.ok() || !readCurveValues(reader, count, curve))
            return false;
        read.curves.push_back(std::move(curve));
    }
    // The caller's set is replaced only here, after every record and curve was read, so a false
    // result leaves it unchanged.
    set = std::move(read);
    return true;
}

} // namespace legacy

} // namespace calorix::livestream
