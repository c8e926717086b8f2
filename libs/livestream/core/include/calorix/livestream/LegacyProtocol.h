#pragma once

// The older cameras' text protocol: what their answers carry and how it is decoded. An answer
// holds "OK&", the command's key and a decimal value or byte data in a base64 variant with the
// cameras' own alphabet. The byte data of the fixed-parameter set is a 36-byte header, the
// calibration records and the temperature curves, in one of two layouts. Pure functions over
// untrusted bytes; any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calorix::livestream {

// The header of a fixed-parameter set (36 bytes, little-endian).
struct FixParamHeader {
    char modelName[12] = {}; // NUL-terminated within the 12 bytes when shorter
    int32_t frameRate = 0;   // frames per second
    int32_t width = 0;
    int32_t height = 0;
    int32_t recordCount = 0;
    int32_t curveCount = 0;
    int32_t word25 = 0; // goes into measurement word 25

    std::string model() const;
};
static_assert(sizeof(FixParamHeader) == 36, "the header is 36 bytes");

// A calibration record of the main layout: keys (gear, lens, range), then measurement words 13-23.
struct FixParamRecord {
    int32_t gear = 0;
    int32_t lens = 0;
    int32_t range = 0;
    int32_t values[11] = {};
};
static_assert(sizeof(FixParamRecord) == 56, "a record is 56 bytes");

// A calibration record of the range-keyed layout: the range number, then 33 values.
struct RangeKeyedRecord {
    int32_t range = 0;
    int32_t values[33] = {};
};
static_assert(sizeof(RangeKeyedRecord) == 136, "a range-keyed record is 136 bytes");

// A temperature curve. Main layout keys: (gear, range, lens); range-keyed: (0, range, 0).
struct FixCurve {
    static constexpr size_t kMaxValues = 32768;

    int32_t key0 = 0;
    int32_t key1 = 0;
    int32_t key2 = 0;
    std::vector<int16_t> values;
};

struct FixParamSet {
    FixParamHeader header;
    std::vector<FixParamRecord> records;
    std::vector<RangeKeyedRecord> rangeRecords;
    std::vector<FixCurve> curves;
};

namespace legacy {

// Where the value after key starts when the answer holds the key: its first occurrence at a
// position p with 0 < p < length - keyLength. A key at the very start, or one with nothing after
// it, counts as absent.
std::optional<size_t> findReplyKey(const std::vector<uint8_t>& reply, const std::string& key);

// The decimal number at position, read as a C text-to-integer conversion does (leading blanks and
// a sign allowed, stops at the first non-digit, 0 without digits), within the bytes; saturated to
// 32 bits.
int32_t decimalValueAt(const std::vector<uint8_t>& reply, size_t position);

// Decodes whole groups of four characters of the base64 variant: each character of the alphabet
// gives its index, "=" gives 0 and any other byte 255, combined with 8-bit shifts; 1 to 3
// characters left over are dropped, fill characters are not removed (3 bytes per group).
std::vector<uint8_t> decodeBase64Variant(const uint8_t* text, size_t length, const std::string& alphabet);

// Decodes a fixed-parameter set as the camera sends it: the range-keyed layout when the header's
// model equals rangeKeyedModel, the main layout otherwise. Curve heads count bytes here. A bad
// curve head (negative key 0, range or length), a curve over 32768 values, or a record or curve
// running past the data ends the reading: what was read before stays. Empty when the data is
// shorter than the header.
std::optional<FixParamSet> decodeFixParamSet(const uint8_t* data, size_t size, const std::string& rangeKeyedModel);

// The parameter cache file: "OVIR", the header, the main layout's records, then the curves with
// heads that count values. Encoding needs nothing; decoding gives false for a wrong magic, a
// truncated file, negative counts or a curve over 32768 values.
std::vector<uint8_t> encodeCacheFile(const FixParamSet& set);
bool decodeCacheFile(const uint8_t* data, size_t size, FixParamSet& set);

} // namespace legacy

} // namespace calorix::livestream
