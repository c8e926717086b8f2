#pragma once

// What the camera's HTTP interface answers to the calibration and stream queries. Field names
// are the members of the camera's JSON replies. All integers are signed 32-bit. The records the
// video library reads too live in calorix/common/CameraHttpRecords.h.

#include "calorix/common/CameraHttpRecords.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace calorix::livestream {

using camerahttp::BaseMeasureHeader;
using camerahttp::IdValue;
using camerahttp::MeasureContent;

// One temperature curve of "measure_curves", as this library holds it: curve_data is a data area
// of kDataBytes bytes holding the bytes received, in order, and zero beyond them.
struct MeasureCurve : camerahttp::MeasureCurve {
    static constexpr size_t kDataBytes = 32768;

    MeasureCurve() { curve_data.assign(kDataBytes, 0); }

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
