#pragma once

// What the camera's HTTP interface answers to the calibration and stream queries. Field names
// are the members of the camera's JSON replies. All integers are signed 32-bit.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace calorix::livestream {

struct BaseMeasureHeader {
    std::string cameraName;
    int32_t videoFps = 0;
    int32_t videoWidth = 0;
    int32_t videoHeight = 0;
};

struct IdValue {
    int32_t id = 0;
    int32_t value = 0;
};

// One calibration set of getBaseMeasureParam's "contents".
struct MeasureContent {
    int32_t index = 0;
    int32_t measure_gear = 0;
    int32_t camera_lens = 0;
    int32_t measure_range_index = 0;
    int32_t measure_range_max = 0; // degrees; the camera device stores tenths
    int32_t measure_range_min = 0;
    int32_t k_f = 0;
    int32_t k_j = 0;
    int32_t b_r = 0;
    int32_t t_k = 0;
    int32_t s_delta_y16 = 0;
    int32_t delta_y16 = 0;
    int32_t drift_cold_start_temp = 0;
    int32_t shutter_cold_start_temp = 0;
    std::vector<IdValue> distance;
    std::vector<IdValue> emission;
    std::vector<IdValue> k;
    std::vector<IdValue> b;
};

// One temperature curve of "measure_curves". The camera sends the curve's 16-bit values as bytes
// in little-endian order, one byte per JSON number (only its low 8 bits count); curve_length
// counts bytes.
struct MeasureCurve {
    static constexpr size_t kDataBytes = 32768;

    int32_t index = 0;
    int32_t gear = 0;
    int32_t lens = 0;
    int32_t tempRang = 0;
    int32_t curve_length = 0;
    // The data area: the bytes received, in order; zero beyond them.
    std::vector<uint8_t> data = std::vector<uint8_t>(kDataBytes, 0);

    // The curve_length / 2 values of the data area (none for a negative length, at most the
    // 16384 the area holds).
    std::vector<int16_t> values() const;
};

struct RtspChannelInfo {
    int32_t type = 0;
    std::string uri;
    std::string ip;
    std::string port;
    int32_t fps = 0;
    int32_t transfer_type = 0;
};

struct RtspService {
    int32_t channel_id = 0;
    // By channel type, ascending; the first channel of a type counts.
    std::map<int32_t, RtspChannelInfo> channels;
};

} // namespace calorix::livestream
