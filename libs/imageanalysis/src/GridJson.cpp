#include "GridJson.h"

#include "ImageRecord.h"
#include "ScaledValues.h"

#include "calorix/common/DebugOutput.h"

#include <json/json.h>

#include <memory>
#include <stdexcept>

namespace calorix::imageanalysis {

namespace grid_json {

struct WrongType : std::runtime_error {
    WrongType() : std::runtime_error("wrong JSON type") {}
};

// Calls take(value) when the key is present; a value of another type than int ends the reading.
template <typename Take> void intKey(const Json::Value& object, const char* key, Take take)
{
    if (!object.isObject() || !object.isMember(key))
        return;
    const Json::Value& value = object[key];
    if (!value.isInt())
        throw WrongType();
    take(value.asInt());
}

void intField(const Json::Value& object, const char* key, int32_t& field)
{
    intKey(object, key, [&](int value) { field = value; });
}

bool base64Key(const Json::Value& object, const char* key, std::vector<uint8_t>& bytes)
{
    if (!object.isObject() || !object.isMember(key))
        return false;
    const Json::Value& value = object[key];
    if (!value.isString() || !decodeBase64(value.asString(), bytes))
        throw WrongType();
    return true;
}

const Json::Value& member(const Json::Value& object, const char* key)
{
    static const Json::Value none;
    if (!object.isMember(key))
        return none;
    if (!object[key].isObject())
        throw WrongType();
    return object[key];
}

void readMeasure(const Json::Value& json, InfraredImageParam& record)
{
    const Json::Value& measure = member(json, "measure_param");
    intField(measure, "emiss_type", record.measure.emissivityType);
    intField(measure, "distance", record.measure.distanceTenths);
    intField(measure, "first_shutter_temp", record.extra.firstShutterTemp);
    intField(measure, "gears", record.extra.measureRange);
    intField(measure, "atmospheric_transmittance", record.measure.atmosphericTransmittance);
    intField(measure, "optical_transmittance", record.measure.opticalTransmittance);
    intField(measure, "temp_max", record.measure.rangeMaximumTenths);
    intField(measure, "temp_min", record.measure.rangeMinimumTenths);
    intField(measure, "fusion_type", record.fusion.type);
    if (json.isMember("secondary_measure_param")) {
        const Json::Value& second = member(json, "secondary_measure_param");
        record.second.state = 2;
        intField(second, "emiss", record.second.emissivity);
        intField(second, "distance", record.second.distance);
        intField(second, "humidity", record.second.humidity);
        intField(second, "reflect_temp", record.second.reflectedTemp);
    }
}

void readDisplay(const Json::Value& json, InfraredImageParam& record)
{
    const Json::Value& iso = member(json, "iso_param");
    intField(iso, "iso_type", record.iso.type);
    intField(iso, "iso_hightemperature", record.iso.highTenths);
    intField(iso, "iso_lowtemperature", record.iso.lowTenths);
    intField(iso, "iso_color", record.iso.colour);
    intField(iso, "iso_othercolor", record.iso.otherColour);
    const Json::Value& mapping = member(json, "mapping_param");
    intField(mapping, "manual_mapping", record.mapping.isManual);
    intField(mapping, "tmax_mapping", record.mapping.maximumTenths);
    intField(mapping, "tmin_mapping", record.mapping.minimumTenths);
    const Json::Value& palette = member(json, "palette_param");
    intField(palette, "palette_index", record.palette.paletteIndex);
    intField(palette, "palette_index_base", record.palette.paletteIndexBase);
    intField(palette, "h", record.palette.hue);
    intField(palette, "b", record.palette.brightness);
    intField(palette, "s", record.palette.saturation);
}

void readMarks(const Json::Value& json, InfraredImageParam& record)
{
    const Json::Value& marks = member(json, "mark_param");
    intField(marks, "important_level", record.attribute.importance);
    std::vector<uint8_t> bytes;
    if (base64Key(marks, "file_note", bytes))
        replaceTextNote(record, bytes.data(), static_cast<int>(bytes.size()));
    if (base64Key(marks, "audio_data", bytes))
        replaceAudioNote(record, bytes.data(), static_cast<int>(bytes.size()));
    if (!marks.isObject() || !marks.isMember("vl_mark"))
        return;
    const Json::Value& list = marks["vl_mark"];
    if (!list.isArray())
        throw WrongType();
    std::vector<ImageVLMarkRecord> records;
    std::vector<std::vector<uint8_t>> data;
    for (const Json::Value& item : list) {
        ImageVLMarkRecord mark{};
        intField(item, "image_type", mark.imageType);
        data.emplace_back();
        base64Key(item, "image_data", data.back());
        records.push_back(mark);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].data = data[i].empty() ? nullptr : data[i].data();
        records[i].dataLength = static_cast<int32_t>(data[i].size());
    }
    releaseMarks(record.visibleMarks, record.visibleMarkCount);
    record.visibleMarks = duplicateMarks(records.data(), static_cast<int>(records.size()));
    record.visibleMarkCount = record.visibleMarks != nullptr ? static_cast<int32_t>(records.size()) : 0;
}

struct AnalyserKey {
    const char* key;
    size_t offset;
};

const AnalyserKey kAnalyserKeys[] = {
    {"analyser_type", offsetof(ImageAnalyserRecord, type)},
    {"show_type", offsetof(ImageAnalyserRecord, showType)},
    {"emiss", offsetof(ImageAnalyserRecord, emissivityHundredths)},
    {"emiss_type", offsetof(ImageAnalyserRecord, emissivityType)},
    {"distance", offsetof(ImageAnalyserRecord, distanceTenths)},
    {"humidity", offsetof(ImageAnalyserRecord, humidityPercent)},
    {"reflect_temp", offsetof(ImageAnalyserRecord, reflectedTenths)},
    {"mark_type", offsetof(ImageAnalyserRecord, markType)},
    {"max_temp", offsetof(ImageAnalyserRecord, maximumTenths)},
    {"avg_temp", offsetof(ImageAnalyserRecord, averageTenths)},
    {"min_temp", offsetof(ImageAnalyserRecord, minimumTenths)},
    {"alarm_type", offsetof(ImageAnalyserRecord, alarmType)},
    {"alarm_max", offsetof(ImageAnalyserRecord, alarmMaximumTenths)},
    {"alarm_avg", offsetof(ImageAnalyserRecord, alarmAverageTenths)},
    {"alarm_min", offsetof(ImageAnalyserRecord, alarmMinimumTenths)},
};

int32_t* analyserField(ImageAnalyserRecord& record, size_t offset)
{
    return reinterpret_cast<int32_t*>(reinterpret_cast<char*>(&record) + offset);
}

const int32_t* analyserField(const ImageAnalyserRecord& record, size_t offset)
{
    return reinterpret_cast<const int32_t*>(reinterpret_cast<const char*>(&record) + offset);
}

void readAnalysers(const Json::Value& json, InfraredImageParam& record)
{
    if (!json.isMember("analyser_param") || !json["analyser_param"].isArray())
        return;
    std::vector<ImageAnalyserRecord> records;
    std::vector<std::vector<ImagePoint>> points;
    for (const Json::Value& item : json["analyser_param"]) {
        if (!item.isObject())
            throw WrongType();
        ImageAnalyserRecord analyser{};
        if (item.isMember("name")) {
            if (!item["name"].isString())
                throw WrongType();
            setFieldText(analyser.name, sizeof analyser.name, item["name"].asString());
        }
        for (const AnalyserKey& key : kAnalyserKeys)
            intField(item, key.key, *analyserField(analyser, key.offset));
        points.emplace_back();
        if (item.isMember("point")) {
            if (!item["point"].isArray())
                throw WrongType();
            for (const Json::Value& point : item["point"]) {
                ImagePoint xy{};
                intField(point, "x", xy.x);
                intField(point, "y", xy.y);
                points.back().push_back(xy);
            }
        }
        records.push_back(analyser);
    }
    attachPoints(records, points);
    releaseAnalysers(record.analysers, record.analyserCount);
    record.analysers = duplicateAnalysers(records.data(), static_cast<int>(records.size()));
    record.analyserCount = record.analysers != nullptr ? static_cast<int32_t>(records.size()) : 0;
}

Json::Value base64Value(const void* bytes, int32_t length)
{
    return encodeBase64(static_cast<const uint8_t*>(bytes), static_cast<uint64_t>(length));
}

} // namespace grid_json

std::string gridJsonOf(const InfraredImageParam& record)
{
    using namespace grid_json;
    Json::Value json(Json::objectValue);
    Json::Value& measure = json["measure_param"];
    measure["emiss_type"] = record.measure.emissivityType;
    measure["distance"] = record.measure.distanceTenths;
    measure["first_shutter_temp"] = record.extra.firstShutterTemp;
    measure["gears"] = record.extra.measureRange;
    measure["atmospheric_transmittance"] = record.measure.atmosphericTransmittance;
    measure["optical_transmittance"] = record.measure.opticalTransmittance;
    measure["temp_max"] = record.measure.rangeMaximumTenths;
    measure["temp_min"] = record.measure.rangeMinimumTenths;
    measure["fusion_type"] = record.fusion.type;
    if (record.second.state == 2) {
        Json::Value& second = json["secondary_measure_param"];
        second["emiss"] = record.second.emissivity;
        second["distance"] = record.second.distance;
        second["humidity"] = record.second.humidity;
        second["reflect_temp"] = record.second.reflectedTemp;
    }
    Json::Value& iso = json["iso_param"];
    iso["iso_type"] = record.iso.type;
    iso["iso_hightemperature"] = record.iso.highTenths;
    iso["iso_lowtemperature"] = record.iso.lowTenths;
    iso["iso_color"] = record.iso.colour;
    iso["iso_othercolor"] = record.iso.otherColour;
    Json::Value& mapping = json["mapping_param"];
    mapping["manual_mapping"] = record.mapping.isManual;
    mapping["tmax_mapping"] = record.mapping.maximumTenths;
    mapping["tmin_mapping"] = record.mapping.minimumTenths;
    Json::Value& palette = json["palette_param"];
    palette["palette_index"] = record.palette.paletteIndex;
    palette["palette_index_base"] = record.palette.paletteIndexBase;
    palette["h"] = record.palette.hue;
    palette["b"] = record.palette.brightness;
    palette["s"] = record.palette.saturation;
    Json::Value& marks = json["mark_param"];
    marks["important_level"] = record.attribute.importance;
    if (record.note.text != nullptr && record.note.textLength > 0)
        marks["file_note"] = base64Value(record.note.text, record.note.textLength);
    if (record.note.audio != nullptr && record.note.audioLength > 0)
        marks["audio_data"] = base64Value(record.note.audio, record.note.audioLength);
    if (record.visibleMarks != nullptr && record.visibleMarkCount > 0) {
        Json::Value& list = marks["vl_mark"];
        list = Json::Value(Json::arrayValue);
        for (int i = 0; i < record.visibleMarkCount; ++i) {
            const ImageVLMarkRecord& mark = record.visibleMarks[i];
            Json::Value item(Json::objectValue);
            item["image_type"] = mark.imageType;
            item["image_data"] = mark.data != nullptr ? base64Value(mark.data, mark.dataLength) : Json::Value("");
            list.append(item);
        }
    }
    if (record.analysers != nullptr && record.analyserCount > 0) {
        Json::Value& list = json["analyser_param"];
        list = Json::Value(Json::arrayValue);
        for (int i = 0; i < record.analyserCount; ++i) {
            const ImageAnalyserRecord& analyser = record.analysers[i];
            Json::Value item(Json::objectValue);
            item["name"] = fieldText(analyser.name, sizeof analyser.name);
            for (const AnalyserKey& key : kAnalyserKeys)
                item[key.key] = *analyserField(analyser, key.offset);
            Json::Value& points = item["point"];
            points = Json::Value(Json::arrayValue);
            for (int k = 0; analyser.points != nullptr && k < analyser.pointCount; ++k) {
                Json::Value point(Json::objectValue);
                point["x"] = analyser.points[k].x;
                point["y"] = analyser.points[k].y;
                points.append(point);
            }
            list.append(item);
        }
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, json);
}

bool readGridJson(const char* text, size_t length, InfraredImageParam& record)
{
    using namespace grid_json;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value json;
    std::string errors;
    try {
        if (!reader->parse(text, text + length, &json, &errors) || !json.isObject())
            throw WrongType();
        readMeasure(json, record);
        readDisplay(json, record);
        readMarks(json, record);
        readAnalysers(json, record);
    } catch (const std::exception&) {
        debugOutput("It's invalid json string (grid)\n");
        return false;
    }
    return true;
}

} // namespace calorix::imageanalysis
