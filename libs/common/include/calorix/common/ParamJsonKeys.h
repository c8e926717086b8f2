#pragma once

// The JSON names of a picture's or a recording's parameters: the still-image library's grid
// picture document, the program's grid picture reader and writer, and the recording header of the
// live video library all spell them so. Each table pairs a key with the record field it carries,
// in the order the documents write them.

#include "calorix/common/InfraredParams.h"

#include <cstddef>
#include <cstdint>

namespace calorix::param_json {

// The document's objects.
inline constexpr char kMeasureParam[] = "measure_param";
inline constexpr char kSecondaryMeasureParam[] = "secondary_measure_param";
inline constexpr char kIsoParam[] = "iso_param";
inline constexpr char kMappingParam[] = "mapping_param";
inline constexpr char kPaletteParam[] = "palette_param";
inline constexpr char kMarkParam[] = "mark_param";
inline constexpr char kAnalyserParam[] = "analyser_param";

// measure_param of a grid picture (int values).
inline constexpr char kEmissivityType[] = "emiss_type";
inline constexpr char kDistance[] = "distance";
inline constexpr char kFirstShutterTemperature[] = "first_shutter_temp";
inline constexpr char kGears[] = "gears";
inline constexpr char kAtmosphericTransmittance[] = "atmospheric_transmittance";
inline constexpr char kOpticalTransmittance[] = "optical_transmittance";
inline constexpr char kTemperatureMaximum[] = "temp_max";
inline constexpr char kTemperatureMinimum[] = "temp_min";
inline constexpr char kFusionType[] = "fusion_type";
// measure_param keys only the program reads and writes.
inline constexpr char kWindowTemperature[] = "window_temp";
inline constexpr char kAmbientGain[] = "k3";
inline constexpr char kAmbientOffset[] = "b2";
inline constexpr char kDistanceCoefficientPrefix[] = "distance_a"; // then the index 0..5

// The palette, mapping, isotherm and secondary keys the tables below pair with their fields.
inline constexpr char kPaletteIndex[] = "palette_index";
inline constexpr char kPaletteIndexBase[] = "palette_index_base";
inline constexpr char kHue[] = "h";
inline constexpr char kBrightness[] = "b";
inline constexpr char kSaturation[] = "s";
inline constexpr char kManualMapping[] = "manual_mapping";
inline constexpr char kMappingMaximum[] = "tmax_mapping";
inline constexpr char kMappingMinimum[] = "tmin_mapping";
inline constexpr char kIsothermType[] = "iso_type";
inline constexpr char kIsothermHigh[] = "iso_hightemperature";
inline constexpr char kIsothermLow[] = "iso_lowtemperature";
inline constexpr char kIsothermColour[] = "iso_color";
inline constexpr char kIsothermOtherColour[] = "iso_othercolor";
inline constexpr char kEmissivity[] = "emiss";
inline constexpr char kHumidity[] = "humidity";
inline constexpr char kReflectedTemperature[] = "reflect_temp";

// mark_param: int, base64 texts, and the list of visible-light marks.
inline constexpr char kImportantLevel[] = "important_level";
inline constexpr char kFileNote[] = "file_note";
inline constexpr char kAudioData[] = "audio_data";
inline constexpr char kVisibleMarks[] = "vl_mark";
inline constexpr char kImageType[] = "image_type";
inline constexpr char kImageData[] = "image_data";
// Notes with their times, which the program reads in place of file_note: file_time, file_note.
inline constexpr char kFileNotes[] = "file_notes";
inline constexpr char kFileTime[] = "file_time";

// An analysis object's int values. Its high alarm limit: the libraries write kAlarmMaximum, the
// program's grid picture writer kProgramAlarmMaximum; readers take either.
inline constexpr char kAnalyserType[] = "analyser_type";
inline constexpr char kShowType[] = "show_type";
inline constexpr char kMarkType[] = "mark_type";
inline constexpr char kMaximumTemperature[] = "max_temp";
inline constexpr char kAverageTemperature[] = "avg_temp";
inline constexpr char kMinimumTemperature[] = "min_temp";
inline constexpr char kAlarmType[] = "alarm_type";
inline constexpr char kAlarmMaximum[] = "alarm_max";
inline constexpr char kProgramAlarmMaximum[] = "alarm_maxt";
inline constexpr char kAlarmAverage[] = "alarm_avg";
inline constexpr char kAlarmMinimum[] = "alarm_min";

// An analyser_param entry's name and point list.
inline constexpr char kName[] = "name";
inline constexpr char kPoint[] = "point";
inline constexpr char kX[] = "x";
inline constexpr char kY[] = "y";

// A recording's header: device_param with video_param (date_time, productor_type) and a
// measure_param array of calibrations.
inline constexpr char kDeviceParam[] = "device_param";
inline constexpr char kVideoParam[] = "video_param";
inline constexpr char kDateTime[] = "date_time";
inline constexpr char kProductorType[] = "productor_type";
inline constexpr char kGear[] = "gear";
inline constexpr char kLens[] = "len";
inline constexpr char kRange[] = "range";
inline constexpr char kCurveLength[] = "curve_length";
inline constexpr char kCurveData[] = "curve_data";
inline constexpr char kBaseContent[] = "base_content";

// A key and the int32 field of Record it carries.
template <typename Record> struct IntKey {
    const char* key;
    int32_t Record::*field;
};

inline constexpr IntKey<ImagePaletteParam> kPaletteKeys[] = {
    {kPaletteIndex, &ImagePaletteParam::paletteIndex},
    {kPaletteIndexBase, &ImagePaletteParam::paletteIndexBase},
    {kHue, &ImagePaletteParam::hue},
    {kBrightness, &ImagePaletteParam::brightness},
    {kSaturation, &ImagePaletteParam::saturation},
};

inline constexpr IntKey<ImageMappingParam> kMappingKeys[] = {
    {kManualMapping, &ImageMappingParam::isManual},
    {kMappingMaximum, &ImageMappingParam::maximumTenths},
    {kMappingMinimum, &ImageMappingParam::minimumTenths},
};

inline constexpr IntKey<ImageIsoParam> kIsoKeys[] = {
    {kIsothermType, &ImageIsoParam::type},
    {kIsothermHigh, &ImageIsoParam::highTenths},
    {kIsothermLow, &ImageIsoParam::lowTenths},
    {kIsothermColour, &ImageIsoParam::colour},
    {kIsothermOtherColour, &ImageIsoParam::otherColour},
};

// secondary_measure_param.
inline constexpr IntKey<ImageSecondParam> kSecondKeys[] = {
    {kEmissivity, &ImageSecondParam::emissivity},
    {kDistance, &ImageSecondParam::distance},
    {kHumidity, &ImageSecondParam::humidity},
    {kReflectedTemperature, &ImageSecondParam::reflectedTemp},
};

// An analyser_param entry's int values.
inline constexpr IntKey<ImageAnalyserRecord> kAnalyserKeys[] = {
    {kAnalyserType, &ImageAnalyserRecord::type},
    {kShowType, &ImageAnalyserRecord::showType},
    {kEmissivity, &ImageAnalyserRecord::emissivityHundredths},
    {kEmissivityType, &ImageAnalyserRecord::emissivityType},
    {kDistance, &ImageAnalyserRecord::distanceTenths},
    {kHumidity, &ImageAnalyserRecord::humidityPercent},
    {kReflectedTemperature, &ImageAnalyserRecord::reflectedTenths},
    {kMarkType, &ImageAnalyserRecord::markType},
    {kMaximumTemperature, &ImageAnalyserRecord::maximumTenths},
    {kAverageTemperature, &ImageAnalyserRecord::averageTenths},
    {kMinimumTemperature, &ImageAnalyserRecord::minimumTenths},
    {kAlarmType, &ImageAnalyserRecord::alarmType},
    {kAlarmMaximum, &ImageAnalyserRecord::alarmMaximumTenths},
    {kAlarmAverage, &ImageAnalyserRecord::alarmAverageTenths},
    {kAlarmMinimum, &ImageAnalyserRecord::alarmMinimumTenths},
};

// Writes a table's fields into a JSON object of any library whose objects are indexed by key.
template <typename Object, typename Record, size_t Count>
void writeFields(Object& object, const IntKey<Record> (&keys)[Count], const Record& record)
{
    for (const IntKey<Record>& entry : keys)
        object[entry.key] = record.*entry.field;
}

} // namespace calorix::param_json
