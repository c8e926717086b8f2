#pragma once

// The JSON names of a picture's or a recording's parameters: the grid picture's document, the
// recording header of the live video library, and the program's grid picture writer all spell
// them so. Each table pairs a key with the record field it carries, in the order the documents
// write them.

#include "calorix/common/InfraredParams.h"

#include <cstddef>
#include <cstdint>

namespace calorix::param_json {

// The document's objects.
constexpr char kMeasureParam[] = "measure_param";
constexpr char kSecondaryMeasureParam[] = "secondary_measure_param";
constexpr char kIsoParam[] = "iso_param";
constexpr char kMappingParam[] = "mapping_param";
constexpr char kPaletteParam[] = "palette_param";
constexpr char kMarkParam[] = "mark_param";
constexpr char kAnalyserParam[] = "analyser_param";

// measure_param of a grid picture (int values).
constexpr char kEmissivityType[] = "emiss_type";
constexpr char kDistance[] = "distance";
constexpr char kFirstShutterTemperature[] = "first_shutter_temp";
constexpr char kGears[] = "gears";
constexpr char kAtmosphericTransmittance[] = "atmospheric_transmittance";
constexpr char kOpticalTransmittance[] = "optical_transmittance";
constexpr char kTemperatureMaximum[] = "temp_max";
constexpr char kTemperatureMinimum[] = "temp_min";
constexpr char kFusionType[] = "fusion_type";

// mark_param: int, base64 texts, and the list of visible-light marks.
constexpr char kImportantLevel[] = "important_level";
constexpr char kFileNote[] = "file_note";
constexpr char kAudioData[] = "audio_data";
constexpr char kVisibleMarks[] = "vl_mark";
constexpr char kImageType[] = "image_type";
constexpr char kImageData[] = "image_data";

// An analysis object's high alarm limit: the libraries write kAlarmMaximum, the program's grid
// picture writer kProgramAlarmMaximum; readers take either.
constexpr char kAlarmMaximum[] = "alarm_max";
constexpr char kProgramAlarmMaximum[] = "alarm_maxt";

// An analyser_param entry's name and point list.
constexpr char kName[] = "name";
constexpr char kPoint[] = "point";
constexpr char kX[] = "x";
constexpr char kY[] = "y";

// A recording's header: device_param with video_param (date_time, productor_type) and a
// measure_param array of calibrations.
constexpr char kDeviceParam[] = "device_param";
constexpr char kVideoParam[] = "video_param";
constexpr char kDateTime[] = "date_time";
constexpr char kProductorType[] = "productor_type";
constexpr char kGear[] = "gear";
constexpr char kLens[] = "len";
constexpr char kRange[] = "range";
constexpr char kCurveLength[] = "curve_length";
constexpr char kCurveData[] = "curve_data";
constexpr char kBaseContent[] = "base_content";

// A key and the int32 field of Record it carries.
template <typename Record> struct IntKey {
    const char* key;
    int32_t Record::*field;
};

inline constexpr IntKey<ImagePaletteParam> kPaletteKeys[] = {
    {"palette_index", &ImagePaletteParam::paletteIndex},
    {"palette_index_base", &ImagePaletteParam::paletteIndexBase},
    {"h", &ImagePaletteParam::hue},
    {"b", &ImagePaletteParam::brightness},
    {"s", &ImagePaletteParam::saturation},
};

inline constexpr IntKey<ImageMappingParam> kMappingKeys[] = {
    {"manual_mapping", &ImageMappingParam::isManual},
    {"tmax_mapping", &ImageMappingParam::maximumTenths},
    {"tmin_mapping", &ImageMappingParam::minimumTenths},
};

inline constexpr IntKey<ImageIsoParam> kIsoKeys[] = {
    {"iso_type", &ImageIsoParam::type},
    {"iso_hightemperature", &ImageIsoParam::highTenths},
    {"iso_lowtemperature", &ImageIsoParam::lowTenths},
    {"iso_color", &ImageIsoParam::colour},
    {"iso_othercolor", &ImageIsoParam::otherColour},
};

// secondary_measure_param.
inline constexpr IntKey<ImageSecondParam> kSecondKeys[] = {
    {"emiss", &ImageSecondParam::emissivity},
    {"distance", &ImageSecondParam::distance},
    {"humidity", &ImageSecondParam::humidity},
    {"reflect_temp", &ImageSecondParam::reflectedTemp},
};

// An analyser_param entry's int values.
inline constexpr IntKey<ImageAnalyserRecord> kAnalyserKeys[] = {
    {"analyser_type", &ImageAnalyserRecord::type},
    {"show_type", &ImageAnalyserRecord::showType},
    {"emiss", &ImageAnalyserRecord::emissivityHundredths},
    {"emiss_type", &ImageAnalyserRecord::emissivityType},
    {"distance", &ImageAnalyserRecord::distanceTenths},
    {"humidity", &ImageAnalyserRecord::humidityPercent},
    {"reflect_temp", &ImageAnalyserRecord::reflectedTenths},
    {"mark_type", &ImageAnalyserRecord::markType},
    {"max_temp", &ImageAnalyserRecord::maximumTenths},
    {"avg_temp", &ImageAnalyserRecord::averageTenths},
    {"min_temp", &ImageAnalyserRecord::minimumTenths},
    {"alarm_type", &ImageAnalyserRecord::alarmType},
    {kAlarmMaximum, &ImageAnalyserRecord::alarmMaximumTenths},
    {"alarm_avg", &ImageAnalyserRecord::alarmAverageTenths},
    {"alarm_min", &ImageAnalyserRecord::alarmMinimumTenths},
};

// Writes a table's fields into a JSON object of any library whose objects are indexed by key.
template <typename Object, typename Record, size_t Count>
void writeFields(Object& object, const IntKey<Record> (&keys)[Count], const Record& record)
{
    for (const IntKey<Record>& entry : keys)
        object[entry.key] = record.*entry.field;
}

} // namespace calorix::param_json
