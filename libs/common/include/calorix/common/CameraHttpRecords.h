#pragma once

// The records of the camera's signed HTTP interface that both camera clients (the stream library
// and the video library) read, and the reply member each field comes from. Field names are the
// members of the camera's JSON replies. All integers are signed 32-bit.
//
// Only the names are shared here: how a member's JSON value converts, and what makes a reply
// refused, stays with each client, since the two judge replies differently on purpose. The
// forEach... functions hand each (member name, field) pair of a record to the client's reader.

#include <cstdint>
#include <string>
#include <vector>

namespace calorix::camerahttp {

// "header" of getBaseMeasureParam.
struct BaseMeasureHeader {
    std::string cameraName; // "camera_name"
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
    int32_t measure_range_index = 0; // the members of "measure_range"
    int32_t measure_range_max = 0;   // degrees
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
// counts bytes and need not match the bytes sent.
struct MeasureCurve {
    int32_t index = 0;
    int32_t gear = 0;
    int32_t lens = 0;
    int32_t tempRang = 0;
    int32_t curve_length = 0;
    std::vector<uint8_t> curve_data; // the bytes the client kept, in order
};

// getPaletteId's "message".
struct PaletteSettings {
    int32_t palette_id = 0;
    int32_t palette_flag = 0;
    int32_t hue = 0;
    int32_t brightness = 0;
    int32_t saturability = 0;
};

// The integer members of "header" (camera_name is the one text).
template <typename Visit> void forEachHeaderInteger(BaseMeasureHeader& header, Visit&& visit)
{
    visit("video_fps", header.videoFps);
    visit("video_width", header.videoWidth);
    visit("video_height", header.videoHeight);
}

// The integer members of a "contents" element itself ...
template <typename Visit> void forEachContentInteger(MeasureContent& content, Visit&& visit)
{
    visit("index", content.index);
    visit("measure_gear", content.measure_gear);
    visit("camera_lens", content.camera_lens);
    visit("k_f", content.k_f);
    visit("k_j", content.k_j);
    visit("b_r", content.b_r);
    visit("t_k", content.t_k);
    visit("s_delta_y16", content.s_delta_y16);
    visit("delta_y16", content.delta_y16);
    visit("drift_cold_start_temp", content.drift_cold_start_temp);
    visit("shutter_cold_start_temp", content.shutter_cold_start_temp);
}

// ... those of its "measure_range" object ...
template <typename Visit> void forEachMeasureRangeInteger(MeasureContent& content, Visit&& visit)
{
    visit("index", content.measure_range_index);
    visit("max", content.measure_range_max);
    visit("min", content.measure_range_min);
}

// ... and its four arrays of {"id", "value"} objects.
template <typename Visit> void forEachContentList(MeasureContent& content, Visit&& visit)
{
    visit("distance", content.distance);
    visit("emission", content.emission);
    visit("k", content.k);
    visit("b", content.b);
}

// The integer members of a "measure_curves" element ("curve_data" is the byte array).
template <typename Visit> void forEachCurveInteger(MeasureCurve& curve, Visit&& visit)
{
    visit("index", curve.index);
    visit("gear", curve.gear);
    visit("lens", curve.lens);
    visit("tempRang", curve.tempRang);
    visit("curve_length", curve.curve_length);
}

template <typename Visit> void forEachPaletteInteger(PaletteSettings& palette, Visit&& visit)
{
    visit("palette_id", palette.palette_id);
    visit("palette_flag", palette.palette_flag);
    visit("hue", palette.hue);
    visit("brightness", palette.brightness);
    visit("saturability", palette.saturability);
}

// getGpsInfo's "message". A template because each client keeps its own position record (the
// stream library's is part of its public C interface); both carry these fields.
template <typename GpsRecord, typename Visit> void forEachGpsInteger(GpsRecord& gps, Visit&& visit)
{
    visit("gps_enable", gps.gps_enable);
    visit("latitude_ref", gps.latitude_ref);
    visit("latitude_d", gps.latitude_d);
    visit("latitude_m", gps.latitude_m);
    visit("latitude_s", gps.latitude_s);
    visit("longitude_ref", gps.longitude_ref);
    visit("longitude_d", gps.longitude_d);
    visit("longitude_m", gps.longitude_m);
    visit("longitude_s", gps.longitude_s);
    visit("altitude_ref", gps.altitude_ref);
    visit("altitude", gps.altitude);
}

} // namespace calorix::camerahttp
