/*
 * Reads the JSON text of a recording's device header into a DeviceParamHeader, and converts
 * between base64 text, curve values and numbered parameter words. Control enters at
 * parseDeviceParamHeader, which parses the text and hands its "device_param" object to
 * readDeviceParam; that fills the sections one after another through small converters. A converter
 * that meets a malformed value throws, and the single catch in parseDeviceParamHeader ends the
 * reading there, so sections read earlier stay in the record while complete is false. Curve text
 * is stored still encoded and is decoded only when curveValues is called. The functions share no
 * changeable state.
 */
#include "DeviceParamHeader.h"

#include "ParamWords.h"

#include "calorix/common/ParamJsonKeys.h"

#include <json/json.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace calorix::videoanalysis {

// The position of a key here is its index in baseContent: readCalibration writes by it and base()
// reads by it. The list must hold exactly 72 names, because a shorter one would still compile and
// leave null pointers at the end, which the strcmp in base() would then read.
const std::array<const char*, 72> MeasureCalibration::kBaseContentKeys = {"emiss",
                                                                          "distance",
                                                                          "humidity",
                                                                          "reflect_temp",
                                                                          "atmospheric_temper",
                                                                          "optical_transmittance",
                                                                          "center_y16",
                                                                          "delta_y16z",
                                                                          "sdelta_y16",
                                                                          "y16w",
                                                                          "y16_average",
                                                                          "temp116",
                                                                          "m",
                                                                          "n",
                                                                          "transmissivity",
                                                                          "lens_last_calibra_mte_temp",
                                                                          "lens_last_calibrate_temp",
                                                                          "lens_start_temp",
                                                                          "lens_temp_raise_value",
                                                                          "real_focal_temp",
                                                                          "shutter_flag",
                                                                          "shutter_drift_cold_start_temp",
                                                                          "shutter_cold_start_temp",
                                                                          "shutter_flash_cold_start_temp",
                                                                          "shutter_last_calibrate_temp",
                                                                          "shutter_start_temp",
                                                                          "shutter_real_temp",
                                                                          "modify_b",
                                                                          "modify_k",
                                                                          "a0",
                                                                          "a1",
                                                                          "a2",
                                                                          "a3",
                                                                          "a4",
                                                                          "a5",
                                                                          "a6",
                                                                          "a7",
                                                                          "a8",
                                                                          "br",
                                                                          "b",
                                                                          "b1",
                                                                          "b2",
                                                                          "d0",
                                                                          "d1",
                                                                          "d2",
                                                                          "d3",
                                                                          "d4",
                                                                          "d5",
                                                                          "e0",
                                                                          "e1",
                                                                          "e2",
                                                                          "e3",
                                                                          "e4",
                                                                          "e5",
                                                                          "tk",
                                                                          "kb",
                                                                          "kf",
                                                                          "kf0",
                                                                          "kj",
                                                                          "k1",
                                                                          "k2",
                                                                          "k3",
                                                                          "k4",
                                                                          "k5",
                                                                          "k6",
                                                                          "k7",
                                                                          "k8",
                                                                          "k9",
                                                                          "k10",
                                                                          "k11",
                                                                          "k12",
                                                                          "k13"};

// Searches the table by text, so the cost is one pass per call. A result of 0 can mean an unknown
// key, a key the JSON did not carry, or a stored zero; callers cannot tell these apart.
int32_t MeasureCalibration::base(const char* key) const
{
    for (size_t index = 0; index < kBaseContentKeys.size(); ++index) {
        if (std::strcmp(kBaseContentKeys[index], key) == 0)
            return baseContent[index];
    }
    return 0;
}

// Collects six bits per character and emits a byte whenever eight are there. "TWFu" gives 4D 61
// 6E; "TQ==" gives 4D, since the four bits left over at the pad are dropped. A line break or blank
// ends the decoding like any other foreign character, and what was decoded until then is returned
// without an error.
std::vector<uint8_t> decodeBase64Prefix(const std::string& text)
{
    std::vector<uint8_t> bytes;
    // An upper bound that also covers an incomplete last group: 7 characters reserve 6 bytes and
    // decode to 5.
    bytes.reserve(text.size() / 4 * 3 + 3);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        int value;
        if (character >= 'A' && character <= 'Z')
            value = character - 'A';
        else if (character >= 'a' && character <= 'z')
            value = character - 'a' + 26;
        else if (character >= '0' && character <= '9')
            value = character - '0' + 52;
        else if (character == '+')
            value = 62;
        else if (character == '/')
            value = 63;
        else
            break;
        // At most 6 bits wait here from earlier rounds, so the shifted value needs no more than 12
        // and cannot overflow, however long the text is.
        bits = (bits << 6) | uint32_t(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(uint8_t(bits >> bitCount));
            // Drops the bits just written. Without the mask they would pile up above the waiting
            // ones; with bitCount 0 the mask is 0 and clears everything.
            bits &= (1u << bitCount) - 1;
        }
    }
    return bytes;
}

// Packs three bytes into a 24-bit group and writes it as four characters, highest six bits first.
// A last group of one byte, such as 4D, becomes the group 4D0000 and the text "TQ=="; empty input
// gives empty text.
std::string encodeBase64(const std::vector<uint8_t>& bytes)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t index = 0; index < bytes.size(); index += 3) {
        const size_t left = bytes.size() - index;
        // The tests on left keep the last group from reading past the end; missing bytes count as
        // zero bits, and the pads below mark them.
        const uint32_t group = uint32_t(bytes[index]) << 16 | (left > 1 ? uint32_t(bytes[index + 1]) << 8 : 0) |
                               (left > 2 ? uint32_t(bytes[index + 2]) : 0);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

// Each name must also stand in kBaseContentKeys, because applyCalibration looks it up with base(),
// which gives 0 for a name it does not find. The names are string literals, so the returned
// pointers stay valid after the vector is gone.
std::vector<std::pair<const char*, int>> calibrationExtraWords(bool extendedRow)
{
    std::vector<std::pair<const char*, int>> words = {
        {"shutter_start_temp", 6},
        {"shutter_real_temp", 7},
        {"shutter_last_calibrate_temp", 8},
        {"shutter_cold_start_temp", 9},
        {"shutter_drift_cold_start_temp", 10},
        {"lens_last_calibrate_temp", 15},
        {"real_focal_temp", 21},
        {"temp116", 66},
        {"sdelta_y16", 67},
        {"delta_y16z", 68},
        {"kf", 72},
        {"kj", 73},
        {"kf0", 87},
        {extendedRow ? "m" : "e1", 88},
        {extendedRow ? "n" : "e2", 89},
        {extendedRow ? "b" : "e3", 90},
        {"e4", 91},
        {"e5", 92},
        {"br", 93},
        {"b1", 94},
        {"b2", 95},
        {"tk", 96},
    };
    // k1 goes to word 74 and k13 to word 86, directly below kf0 at 87; a longer list would run
    // into that word.
    static const char* const kNames[] = {"k1", "k2", "k3",  "k4",  "k5",  "k6", "k7",
                                         "k8", "k9", "k10", "k11", "k12", "k13"};
    for (int index = 0; index < 13; ++index)
        words.emplace_back(kNames[index], 74 + index);
    // d0 goes to word 97 and d5 to word 102, following tk at 96.
    static const char* const kDistanceNames[] = {"d0", "d1", "d2", "d3", "d4", "d5"};
    for (int index = 0; index < 6; ++index)
        words.emplace_back(kDistanceNames[index], 97 + index);
    return words;
}

std::vector<int16_t> MeasureCalibration::curveValues() const
{
    // This must come before the cast below: a negative length turned into size_t would become huge
    // and no longer limit anything.
    if (curve_length <= 0)
        return {};
    const std::vector<uint8_t> bytes = decodeBase64Prefix(curve_data);
    // The smaller of the two lengths counts, and an odd last byte is dropped: a curve_length of 5
    // with 8 decoded bytes gives 2 values.
    const size_t count = std::min<size_t>(size_t(curve_length), bytes.size()) / 2;
    std::vector<int16_t> values(count);
    // The low byte comes first, whatever the byte order of the machine: 34 12 gives 0x1234, and FF
    // FF gives -1.
    for (size_t index = 0; index < count; ++index)
        values[index] = int16_t(uint16_t(bytes[2 * index]) | uint16_t(bytes[2 * index + 1]) << 8);
    return values;
}

namespace {

// Ends the reading of the header from any depth. It derives from std::runtime_error so that one
// handler for std::exception in parseDeviceParamHeader takes it together with the JSON library's
// own exceptions.
struct MalformedHeader : std::runtime_error {
    MalformedHeader() : std::runtime_error("malformed deviceParamHeader") {}
};

// A number, boolean or numeric text as int32; anything else stops the header.
int32_t headerInt(const Json::Value& value)
{
    if (value.isBool())
        return value.asBool() ? 1 : 0;
    // Whole numbers come here, and one outside int32, such as 3000000000, is refused rather than
    // wrapped.
    if (value.isIntegral()) {
        if (!value.isInt())
            throw MalformedHeader();
        return value.asInt();
    }
    if (value.isDouble()) {
        const double number = value.asDouble();
        // The bounds lie one beyond the int32 limits because the cast cuts off the fraction:
        // -2147483648.5 still becomes -2147483648. The condition is written as a negation so that
        // NaN fails it too; casting a number outside the range would be undefined behaviour.
        if (!(number > -2147483649.0 && number < 2147483648.0))
            throw MalformedHeader();
        return int32_t(number);
    }
    // A key that is present with null therefore counts as present with the value 0, unlike an
    // absent key, which leaves its word empty.
    if (value.isNull())
        return 0;
    throw MalformedHeader();
}

// A member that must be an object when present.
const Json::Value* objectMember(const Json::Value& parent, const char* key)
{
    // An absent section is no error; the null pointer tells the caller to skip it. Otherwise the
    // returned pointer leads into parent's document and is valid only as long as that lives.
    if (!parent.isMember(key))
        return nullptr;
    const Json::Value& member = parent[key];
    if (!member.isObject())
        throw MalformedHeader();
    return &member;
}

// The values of a key table's keys in table order; absent keys stay empty.
template <typename Record, size_t Count>
void readPresentWords(const Json::Value& object, const param_json::IntKey<Record> (&keys)[Count],
                      std::array<std::optional<int32_t>, Count>& words)
{
    // Count is deduced from both the key table and the word array, so a table that grows without
    // its array does not compile. If a value throws, the words before it stay set.
    for (size_t index = 0; index < Count; ++index) {
        if (object.isMember(keys[index].key))
            words[index] = headerInt(object[keys[index].key]);
    }
}

// Decimal digits of text[first, first + count) read as atoi would.
int32_t leadingNumber(const std::string& text, size_t first, size_t count)
{
    // Stops at the first character that is no digit: "2x" gives 2 and "x2" gives 0. The caller
    // must keep first + count within the text and count small enough for int32; the only caller
    // takes at most 4 digits of 14.
    int32_t value = 0;
    for (size_t index = first; index < first + count && text[index] >= '0' && text[index] <= '9'; ++index)
        value = value * 10 + (text[index] - '0');
    return value;
}

// Gives a whole element or none: the record is local until the return, so a malformed member
// discards the element's earlier members with it. Absent members keep their 0.
MeasureCalibration readCalibration(const Json::Value& element)
{
    if (!element.isObject())
        throw MalformedHeader();
    MeasureCalibration calibration;
    // The targets point into the local record above, so one loop can convert and store all six
    // numbers.
    const std::pair<const char*, int32_t*> words[] = {{param_json::kTemperatureMaximum, &calibration.temp_max},
                                                      {param_json::kTemperatureMinimum, &calibration.temp_min},
                                                      {param_json::kGear, &calibration.gear},
                                                      {param_json::kLens, &calibration.len},
                                                      {param_json::kRange, &calibration.range},
                                                      {param_json::kCurveLength, &calibration.curve_length}};
    for (const auto& [key, target] : words) {
        if (element.isMember(key))
            *target = headerInt(element[key]);
    }
    if (element.isMember(param_json::kCurveData)) {
        if (!element[param_json::kCurveData].isString())
            throw MalformedHeader();
        calibration.curve_data = element[param_json::kCurveData].asString();
    }
    if (const Json::Value* content = objectMember(element, param_json::kBaseContent)) {
        for (size_t index = 0; index < MeasureCalibration::kBaseContentKeys.size(); ++index) {
            const char* key = MeasureCalibration::kBaseContentKeys[index];
            if (content->isMember(key))
                calibration.baseContent[index] = headerInt((*content)[key]);
        }
    }
    return calibration;
}

// The order of the sections decides what survives a malformed value. If the third element of
// "measure_param" throws, the video section and two calibrations remain, while iso, mapping and
// palette stay empty.
void readDeviceParam(const Json::Value& deviceParam, DeviceParamHeader& header)
{
    if (const Json::Value* video = objectMember(deviceParam, param_json::kVideoParam)) {
        header.hasVideoParam = true;
        if (video->isMember(param_json::kDateTime)) {
            const Json::Value& dateTime = (*video)[param_json::kDateTime];
            if (!dateTime.isString())
                throw MalformedHeader();
            const std::string text = dateTime.asString();
            // "20240131120509" becomes 2024, 1, 31, 12, 5, 9. A text of another length leaves
            // dateTime empty without failing the header. The parts are not checked for range, so a
            // month of 13 passes through to the caller.
            if (text.size() == 14) {
                header.dateTime = std::array<int32_t, 6>{leadingNumber(text, 0, 4),  leadingNumber(text, 4, 2),
                                                         leadingNumber(text, 6, 2),  leadingNumber(text, 8, 2),
                                                         leadingNumber(text, 10, 2), leadingNumber(text, 12, 2)};
            }
        }
    }
    // Anything but an array is skipped here, where the object sections would throw. An empty array
    // still sets hasCalibrations, and the flag stays set when an element fails.
    if (deviceParam.isMember(param_json::kMeasureParam) && deviceParam[param_json::kMeasureParam].isArray()) {
        header.hasCalibrations = true;
        for (const Json::Value& element : deviceParam[param_json::kMeasureParam])
            header.calibrations.push_back(readCalibration(element));
    }
    if (const Json::Value* iso = objectMember(deviceParam, param_json::kIsoParam))
        readPresentWords(*iso, param_json::kIsoKeys, header.iso);
    if (const Json::Value* mapping = objectMember(deviceParam, param_json::kMappingParam))
        readPresentWords(*mapping, param_json::kMappingKeys, header.mapping);
    if (const Json::Value* palette = objectMember(deviceParam, param_json::kPaletteParam))
        readPresentWords(*palette, param_json::kPaletteKeys, header.palette);
}

} // namespace

DeviceParamHeader parseDeviceParamHeader(const void* data, size_t length)
{
    DeviceParamHeader header;
    if (!data || length == 0)
        return header;
    const char* text = static_cast<const char*>(data);
    // The search ends at length, so the data needs no terminating zero.
    const size_t textLength = std::find(text, text + length, '\0') - text;
    try {
        Json::CharReaderBuilder builder;
        // Limits how deeply the JSON may nest. The library throws beyond that, which is why
        // parsing stands inside the try block.
        builder["stackLimit"] = 64;
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        Json::Value root;
        std::string errors;
        if (!reader->parse(text, text + textLength, &root, &errors) || !root.isObject())
            return header;
        // A document without a usable "device_param" counts as read completely; only
        // hasDeviceParam tells it from one that had the object.
        if (!root.isMember(param_json::kDeviceParam) || !root[param_json::kDeviceParam].isObject()) {
            header.complete = true;
            return header;
        }
        // Set before reading, so it stays true when a later value is malformed.
        header.hasDeviceParam = true;
        readDeviceParam(root[param_json::kDeviceParam], header);
        header.complete = true;
    } catch (const std::exception&) {
        header.complete = false;
    }
    return header;
}

} // namespace calorix::videoanalysis
