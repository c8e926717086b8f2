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
// measure_param keys only the program reads and writes.
constexpr char kWindowTemperature[] = "window_temp";
constexpr char kAmbientGain[] = "k3";
constexpr char kAmbientOffset[] = "b2";
constexpr char kDistanceCoefficientPrefix[] = "distance_a"; // then the index 0..5

// The palette, mapping, isotherm and secondary keys the tables below pair with their fields.
constexpr char kPaletteIndex[] = "palette_index";
constexpr char kPaletteIndexBase[] = "palette_index_base";
constexpr char kHue[] = "h";
constexpr char kBrightness[] = "b";
constexpr char kSaturation[] = "s";
constexpr char kManualMapping[] = "manual_mapping";
constexpr char kMappingMaximum[] = "tmax_mapping";
constexpr char kMappingMinimum[] = "tmin_mapping";
constexpr char kIsothermType[] = "iso_type";
constexpr char kIsothermHigh[] = "iso_hightemperature";
constexpr char kIsothermLow[] = "iso_lowtemperature";
constexpr char kIsothermColour[] = "iso_color";
constexpr char kIsothermOtherColour[] = "iso_othercolor";
constexpr char kEmissivity[] = "emiss";
constexpr char kHumidity[] = "humidity";
constexpr char kReflectedTemperature[] = "reflect_temp";

// mark_param: int, base64 texts, and the list of visible-light marks.
constexpr char kImportantLevel[] = "important_level";
constexpr char kFileNote[] = "file_note";
constexpr char kAudioData[] = "audio_data";
constexpr char kVisibleMarks[] = "vl_mark";
constexpr char kImageType[] = "image_type";
constexpr char kImageData[] = "image_data";
// Notes with their times, which the program reads in place of file_note: file_time, file_note.
constexpr char kFileNotes[] = "file_notes";
constexpr char kFileTime[] = "file_time";

// An analysis object's int values. Its high alarm limit: the libraries write kAlarmMaximum, the
// program's grid picture writer kProgramAlarmMaximum; readers take either.
constexpr char kAnalyserType[] = "analyser_type";
constexpr char kShowType[] = "show_type";
constexpr char kMarkType[] = "mark_type";
constexpr char kMaximumTemperature[] = "max_temp";
constexpr char kAverageTemperature[] = "avg_temp";
constexpr char kMinimumTemperature[] = "min_temp";
constexpr char kAlarmType[] = "alarm_type";
constexpr char kAlarmMaximum[] = "alarm_max";
constexpr char kProgramAlarmMaximum[] = "alarm_maxt";
constexpr char kAlarmAverage[] = "alarm_avg";
constexpr char kAlarmMinimum[] = "alarm_min";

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
