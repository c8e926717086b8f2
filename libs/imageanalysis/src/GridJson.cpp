/*
 * Converts the parameters of a grid image between an InfraredImageParam record and JSON text.
 * readGridJson parses the text and passes the root object through readMeasure, readDisplay,
 * readMarks and readAnalysers, which write straight into the record. Absent keys leave their
 * fields alone, while a value of the wrong type generally throws WrongType, which readGridJson
 * turns into false. gridJsonOf goes the other way with the same key names and tables, so a key
 * changed on one side has to be changed on the other.
 */
#include "GridJson.h"

#include "ImageRecord.h"
#include "ScaledValues.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ParamJsonKeys.h"

#include <json/json.h>

#include <memory>
#include <stdexcept>

namespace calorix::imageanalysis {

namespace grid_json {

namespace key = param_json;

// Derives from std::runtime_error so that the one handler in readGridJson catches it together with
// the exceptions JsonCpp throws itself.
struct WrongType : std::runtime_error {
    WrongType() : std::runtime_error("wrong JSON type") {}
};

// Calls take(value) when the key is present; a value of another type than int ends the reading.
template <typename Take> void intKey(const Json::Value& object, const char* key, Take take)
{
    // The object test comes first because JsonCpp's isMember raises an error on a number, string
    // or array. Such a value is therefore treated like an object without the key.
    if (!object.isObject() || !object.isMember(key))
        return;
    const Json::Value& value = object[key];
    // isInt goes by value and range: 3 and 3.0 pass, while 3.5, 3000000000, a string and an
    // explicit null do not.
    if (!value.isInt())
        throw WrongType();
    take(value.asInt());
}

void intField(const Json::Value& object, const char* key, int32_t& field)
{
    intKey(object, key, [&](int value) { field = value; });
}

// The fields of a key table; absent keys leave their fields.
template <typename Record, size_t Count>
void readFields(const Json::Value& object, const param_json::IntKey<Record> (&keys)[Count], Record& record)
{
    // Each table entry pairs a key with a pointer to member, so one loop serves every record type.
    for (const param_json::IntKey<Record>& entry : keys)
        intField(object, entry.key, record.*entry.field);
}

// Returns false and leaves bytes alone when the key is absent, and true once it is decoded. A
// value that is no string or does not decode throws, so false never means bad data.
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
    // Static because the function returns a reference, which must outlive the call. Being null, it
    // lets callers read on without a check: intKey and base64Key find nothing in it.
    static const Json::Value none;
    if (!object.isMember(key))
        return none;
    // A key that is present with anything but an object, null included, is an error and not the
    // same as a missing block.
    if (!object[key].isObject())
        throw WrongType();
    return object[key];
}

// The one JSON block feeds three parts of the record: measure, extra and fusion.
void readMeasure(const Json::Value& json, InfraredImageParam& record)
{
    const Json::Value& measure = member(json, key::kMeasureParam);
    intField(measure, key::kEmissivityType, record.measure.emissivityType);
    intField(measure, key::kDistance, record.measure.distanceTenths);
    intField(measure, key::kFirstShutterTemperature, record.extra.firstShutterTemp);
    intField(measure, key::kGears, record.extra.measureRange);
    intField(measure, key::kAtmosphericTransmittance, record.measure.atmosphericTransmittance);
    intField(measure, key::kOpticalTransmittance, record.measure.opticalTransmittance);
    intField(measure, key::kTemperatureMaximum, record.measure.rangeMaximumTenths);
    intField(measure, key::kTemperatureMinimum, record.measure.rangeMinimumTenths);
    intField(measure, key::kFusionType, record.fusion.type);
    // Presence is tested here because it carries meaning by itself: even an empty block sets state
    // 2, and gridJsonOf writes the block only in that state.
    if (json.isMember(key::kSecondaryMeasureParam)) {
        const Json::Value& second = member(json, key::kSecondaryMeasureParam);
        record.second.state = 2;
        readFields(second, key::kSecondKeys, record.second);
    }
}

void readDisplay(const Json::Value& json, InfraredImageParam& record)
{
    readFields(member(json, key::kIsoParam), key::kIsoKeys, record.iso);
    readFields(member(json, key::kMappingParam), key::kMappingKeys, record.mapping);
    readFields(member(json, key::kPaletteParam), key::kPaletteKeys, record.palette);
}

void readMarks(const Json::Value& json, InfraredImageParam& record)
{
    const Json::Value& marks = member(json, key::kMarkParam);
    intField(marks, key::kImportantLevel, record.attribute.importance);
    // The buffer serves both notes and ends with the function, so the record must not keep a
    // pointer into it.
    std::vector<uint8_t> bytes;
    if (base64Key(marks, key::kFileNote, bytes))
        replaceTextNote(record, bytes.data(), static_cast<int>(bytes.size()));
    if (base64Key(marks, key::kAudioData, bytes))
        replaceAudioNote(record, bytes.data(), static_cast<int>(bytes.size()));
    // Without a list the record keeps the marks it has; an empty list, by contrast, replaces them
    // with none.
    if (!marks.isObject() || !marks.isMember(key::kVisibleMarks))
        return;
    const Json::Value& list = marks[key::kVisibleMarks];
    if (!list.isArray())
        throw WrongType();
    std::vector<ImageVLMarkRecord> records;
    // Owns the decoded bytes while the records only borrow them. Entry i belongs to records[i].
    std::vector<std::vector<uint8_t>> data;
    for (const Json::Value& item : list) {
        ImageVLMarkRecord mark{};
        intField(item, key::kImageType, mark.imageType);
        // Added even for an item without image data, to keep the two lists in step. Such a mark
        // ends up with a null pointer and length 0.
        data.emplace_back();
        base64Key(item, key::kImageData, data.back());
        records.push_back(mark);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].data = data[i].empty() ? nullptr : data[i].data();
        records[i].dataLength = static_cast<int32_t>(data[i].size());
    }
    // The old marks go only after the whole list has been read, so a wrong type in any item leaves
    // them in place.
    releaseMarks(record.visibleMarks, record.visibleMarkCount);
    // Copied because records and data, which the pointers lead into, end with this function. The
    // count below follows the pointer, so a null array never has a positive count.
    record.visibleMarks = duplicateMarks(records.data(), static_cast<int>(records.size()));
    record.visibleMarkCount = record.visibleMarks != nullptr ? static_cast<int32_t>(records.size()) : 0;
}

void readAnalysers(const Json::Value& json, InfraredImageParam& record)
{
    // A value that is not an array is passed over like a missing one, unlike the visible marks,
    // where it ends the reading.
    if (!json.isMember(key::kAnalyserParam) || !json[key::kAnalyserParam].isArray())
        return;
    std::vector<ImageAnalyserRecord> records;
    std::vector<std::vector<ImagePoint>> points;
    for (const Json::Value& item : json[key::kAnalyserParam]) {
        if (!item.isObject())
            throw WrongType();
        ImageAnalyserRecord analyser{};
        if (item.isMember(key::kName)) {
            if (!item[key::kName].isString())
                throw WrongType();
            setFieldText(analyser.name, sizeof analyser.name, item[key::kName].asString());
        }
        readFields(item, key::kAnalyserKeys, analyser);
        // The second key is only a fallback: when kAlarmMaximum is present, kProgramAlarmMaximum
        // is not looked at.
        if (!item.isMember(key::kAlarmMaximum))
            intField(item, key::kProgramAlarmMaximum, analyser.alarmMaximumTenths);
        // One list per analyser, even without points, so that points[i] always belongs to
        // records[i].
        points.emplace_back();
        if (item.isMember(key::kPoint)) {
            if (!item[key::kPoint].isArray())
                throw WrongType();
            for (const Json::Value& point : item[key::kPoint]) {
                // Zeroed first, so a point that lacks a coordinate gets 0 for it.
                ImagePoint xy{};
                intField(point, key::kX, xy.x);
                intField(point, key::kY, xy.y);
                points.back().push_back(xy);
            }
        }
        records.push_back(analyser);
    }
    // Linked once both lists are complete and before the copy, which has to find the points in the
    // records. The old analysers are released only after that, when nothing further can be
    // refused.
    attachPoints(records, points);
    releaseAnalysers(record.analysers, record.analyserCount);
    record.analysers = duplicateAnalysers(records.data(), static_cast<int>(records.size()));
    record.analyserCount = record.analysers != nullptr ? static_cast<int32_t>(records.size()) : 0;
}

// length must not be negative: the cast to unsigned would turn -1 into 2^64 - 1.
Json::Value base64Value(const void* bytes, int32_t length)
{
    return encodeBase64(static_cast<const uint8_t*>(bytes), static_cast<uint64_t>(length));
}

} // namespace grid_json

std::string gridJsonOf(const InfraredImageParam& record)
{
    using namespace grid_json;
    Json::Value json(Json::objectValue);
    // JsonCpp keeps object members in a map, so this reference stays valid while further blocks
    // are added to json.
    Json::Value& measure = json[key::kMeasureParam];
    measure[key::kEmissivityType] = record.measure.emissivityType;
    measure[key::kDistance] = record.measure.distanceTenths;
    measure[key::kFirstShutterTemperature] = record.extra.firstShutterTemp;
    measure[key::kGears] = record.extra.measureRange;
    measure[key::kAtmosphericTransmittance] = record.measure.atmosphericTransmittance;
    measure[key::kOpticalTransmittance] = record.measure.opticalTransmittance;
    // The range as read; a file that had none (the record's 0 and 0) gets none rather than an empty
    // one its readers would measure against.
    if (record.measure.rangeMaximumTenths > record.measure.rangeMinimumTenths) {
        measure[key::kTemperatureMaximum] = record.measure.rangeMaximumTenths;
        measure[key::kTemperatureMinimum] = record.measure.rangeMinimumTenths;
    }
    measure[key::kFusionType] = record.fusion.type;
    // The lookup json[...] creates a missing key, so it must stay behind the condition; an empty
    // block would read back as state 2.
    if (record.second.state == 2)
        key::writeFields(json[key::kSecondaryMeasureParam], key::kSecondKeys, record.second);
    key::writeFields(json[key::kIsoParam], key::kIsoKeys, record.iso);
    key::writeFields(json[key::kMappingParam], key::kMappingKeys, record.mapping);
    key::writeFields(json[key::kPaletteParam], key::kPaletteKeys, record.palette);
    Json::Value& marks = json[key::kMarkParam];
    marks[key::kImportantLevel] = record.attribute.importance;
    // Empty notes get no key at all, and on reading a missing key leaves the record's note as it
    // is.
    if (record.note.text != nullptr && record.note.textLength > 0)
        marks[key::kFileNote] = base64Value(record.note.text, record.note.textLength);
    if (record.note.audio != nullptr && record.note.audioLength > 0)
        marks[key::kAudioData] = base64Value(record.note.audio, record.note.audioLength);
    if (record.visibleMarks != nullptr && record.visibleMarkCount > 0) {
        Json::Value& list = marks[key::kVisibleMarks];
        list = Json::Value(Json::arrayValue);
        for (int i = 0; i < record.visibleMarkCount; ++i) {
            const ImageVLMarkRecord& mark = record.visibleMarks[i];
            Json::Value item(Json::objectValue);
            item[key::kImageType] = mark.imageType;
            item[key::kImageData] = mark.data != nullptr ? base64Value(mark.data, mark.dataLength) : Json::Value("");
            list.append(item);
        }
    }
    if (record.analysers != nullptr && record.analyserCount > 0) {
        Json::Value& list = json[key::kAnalyserParam];
        list = Json::Value(Json::arrayValue);
        for (int i = 0; i < record.analyserCount; ++i) {
            const ImageAnalyserRecord& analyser = record.analysers[i];
            Json::Value item(Json::objectValue);
            item[key::kName] = fieldText(analyser.name, sizeof analyser.name);
            key::writeFields(item, key::kAnalyserKeys, analyser);
            Json::Value& points = item[key::kPoint];
            points = Json::Value(Json::arrayValue);
            // The points key is written even for an analyser without points, as an empty array. A
            // null pointer ends the loop before pointCount counts.
            for (int k = 0; analyser.points != nullptr && k < analyser.pointCount; ++k) {
                Json::Value point(Json::objectValue);
                point[key::kX] = analyser.points[k].x;
                point[key::kY] = analyser.points[k].y;
                points.append(point);
            }
            list.append(item);
        }
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    // Keys come out sorted by name, as JsonCpp stores them, not in the order they were set above.
    return Json::writeString(builder, json);
}

// The text needs no terminator, since length bounds it. The record is filled step by step and not
// restored on failure: a wrong type among the marks returns false with the measure and display
// values already replaced.
bool readGridJson(const char* text, size_t length, InfraredImageParam& record)
{
    using namespace grid_json;
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value json;
    std::string errors;
    try {
        // The default reader also accepts a bare number or an array as the root, so the object
        // test is needed before the readers call isMember on it.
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
