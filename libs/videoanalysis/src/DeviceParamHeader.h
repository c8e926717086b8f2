#pragma once

// The deviceParamHeader: the JSON document that files of earlier cameras carry as user data in
// their IR stream, with the recording's date, the camera's calibrations and its display settings.
// Parsing is pure and never throws; the file source applies what was read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace calorix::videoanalysis {

// One element of "measure_param".
struct MeasureCalibration {
    static const std::array<const char*, 72> kBaseContentKeys;

    int32_t temp_max = 0;
    int32_t temp_min = 0;
    int32_t gear = 0;
    int32_t len = 0;
    int32_t range = 0;
    int32_t curve_length = 0;              // bytes of the curve
    std::string curve_data;                // base64
    std::array<int32_t, 72> baseContent{}; // by kBaseContentKeys

    // The base_content value of key (0 for a key not in the table).
    int32_t base(const char* key) const;
    // The curve: the whole base64 text decoded (up to its first pad or foreign character), and
    // min(curve_length, decoded bytes) / 2 little-endian values of it.
    std::vector<int16_t> curveValues() const;
};

struct DeviceParamHeader {
    bool hasDeviceParam = false; // the root has an object "device_param"
    // Read to its end (also a JSON document without "device_param"); false when the text is no
    // JSON object or a value or path was malformed.
    bool complete = false;
    bool hasVideoParam = false;
    std::optional<std::array<int32_t, 6>> dateTime; // "date_time" of exactly 14 characters
    bool hasCalibrations = false;                   // "measure_param" is an array
    std::vector<MeasureCalibration> calibrations;   // the elements read before any failure
    // Each word only where its key is present.
    std::array<std::optional<int32_t>, 5>
        iso; // iso_type, iso_hightemperature, iso_lowtemperature, iso_color, iso_othercolor
    std::array<std::optional<int32_t>, 3> mapping; // manual_mapping, tmax_mapping, tmin_mapping
    std::array<std::optional<int32_t>, 5> palette; // palette_index, palette_index_base, h, b, s
};

// The bytes up to the first zero byte, as JSON.
DeviceParamHeader parseDeviceParamHeader(const void* data, size_t length);

// Standard base64 up to the first pad or character outside the alphabet.
std::vector<uint8_t> decodeBase64Prefix(const std::string& text);
// Standard base64 with pads.
std::string encodeBase64(const std::vector<uint8_t>& bytes);

// The base_content keys a calibration puts into extra words, with their word (extendedRow: m, n,
// b in words 88 to 90, else e1 to e3). Besides these, temp_max and temp_min go to measure words 13
// and 14 and range to extra word 110.
std::vector<std::pair<const char*, int>> calibrationExtraWords(bool extendedRow);

} // namespace calorix::videoanalysis
