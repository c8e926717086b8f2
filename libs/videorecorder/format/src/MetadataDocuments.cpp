/*
 * Turns the recorder's device, parameter and analysis records into JSON text and back. The writers
 * fill a Poco object tree and stringify it; the readers parse the text, fetch each key through
 * helpers that throw when it is missing or of the wrong kind, and fill a local record. guardedRead
 * runs each reader and turns an exception into false and a message, and the caller's record is
 * assigned only as the last step, so a failed read leaves it as it was. The key names of a writer
 * and its reader have to stay the same.
 */
#include "calorix/irvideo/MetadataDocuments.h"

#include "calorix/irvideo/RecordFields.h"

#include <Poco/Exception.h>
#include <Poco/JSON/Array.h>
#include <Poco/JSON/Object.h>
#include <Poco/JSON/Parser.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace calorix::irvideo {

namespace {

using Poco::Dynamic::Var;
using Poco::JSON::Array;
using Poco::JSON::Object;

// A reading failure with the key it happened at; caught at the reader's boundary.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text of a string member. Poco writes bytes as they are and its reader refuses text that is
// not UTF-8, so a name in another 8-bit encoding would make the whole document unreadable; such
// bytes are written as the Latin-1 characters they would be.
std::string jsonText(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    size_t index = 0;
    while (index < bytes.size()) {
        const auto lead = static_cast<uint8_t>(bytes[index]);
        // The top bits of the lead byte give the length of the sequence: 0x41 gives 1, 0xC3 gives
        // 2, 0xE2 gives 3 and 0xF0 gives 4. A byte that cannot start one, such as 0x80, gives 0.
        size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        // A sequence cut short by the end of the text, or by a byte that is not of the form
        // 10xxxxxx, drops to 0, which also ends this loop.
        for (size_t k = 1; length > 1 && k < length; ++k) {
            if (index + k >= bytes.size() || (static_cast<uint8_t>(bytes[index + k]) & 0xc0) != 0x80)
                length = 0;
        }
        if (length > 0) {
            text.append(bytes, index, length);
            index += length;
        } else {
            // The two-byte UTF-8 form of U+0080 to U+00FF: 0xE9 becomes 0xC3 0xA9. Only this one
            // byte is used up, so the byte after it is judged afresh as a possible lead.
            text.push_back(char(0xc0 | (lead >> 6)));
            text.push_back(char(0x80 | (lead & 0x3f)));
            ++index;
        }
    }
    return text;
}

std::string stringify(const Object& object)
{
    std::ostringstream out;
    // Indent 0 makes Poco write the document without line breaks or indentation.
    object.stringify(out, 0);
    return out.str();
}

// A byte is widened to int so that the document holds it as an ordinary number; the uint8_t
// overload of readField narrows it again after a range check.
template <typename T> void setField(Object& object, const char* key, const T& value)
{
    if constexpr (std::is_same_v<T, uint8_t>)
        object.set(key, int(value));
    else
        object.set(key, value);
}

// The type is compared before extract because a valid document may also have an array as its root.
// Malformed text throws from parse itself, and guardedRead catches both.
Object::Ptr parseObject(const std::string& text)
{
    Poco::JSON::Parser parser;
    const Var root = parser.parse(text);
    if (root.type() != typeid(Object::Ptr))
        throw DocumentError("the root is not an object");
    return root.extract<Object::Ptr>();
}

// Poco's get() gives an empty value for an absent key, so the key is looked up first to have the
// failure name it.
Var member(const Object& object, const std::string& key)
{
    if (!object.has(key))
        throw DocumentError("missing \"" + key + "\"");
    return object.get(key);
}

Object::Ptr objectMember(const Object& object, const std::string& key)
{
    const Var value = member(object, key);
    if (value.type() != typeid(Object::Ptr))
        throw DocumentError("\"" + key + "\" is not an object");
    return value.extract<Object::Ptr>();
}

Array::Ptr arrayMember(const Object& object, const std::string& key)
{
    const Var value = member(object, key);
    if (value.type() != typeid(Array::Ptr))
        throw DocumentError("\"" + key + "\" is not an array");
    return value.extract<Array::Ptr>();
}

// An integer in [low, high]; a number with a fraction or out of range is refused.
int64_t integerValue(const Var& value, const std::string& key, int64_t low, int64_t high)
{
    // Booleans are shut out here because Poco counts them as integers; a caller that accepts them,
    // like the bool overload of readField, tests for them beforehand.
    if (value.isInteger() && !value.isBoolean()) {
        // Values held as unsigned are compared as unsigned, since one above the int64_t maximum
        // has no signed form. Only high is checked, which is enough while callers pass a low of
        // zero or less.
        if (value.type() == typeid(uint64_t)) {
            const uint64_t unsignedValue = value.extract<uint64_t>();
            if (unsignedValue <= uint64_t(high))
                return int64_t(unsignedValue);
        } else {
            const int64_t signedValue = value.convert<int64_t>();
            if (signedValue >= low && signedValue <= high)
                return signedValue;
        }
    } else if (value.type() == typeid(double)) {
        const double number = value.extract<double>();
        // A whole number written with a decimal point is accepted: 3.0 gives 3, while 3.5 is
        // refused. NaN fails the first comparison and an infinity fails the range.
        if (std::floor(number) == number && number >= double(low) && number <= double(high))
            return int64_t(number);
    }
    throw DocumentError("\"" + key + "\" is not an integer in range");
}

void readField(const Object& object, const char* key, int32_t& field)
{
    field = int32_t(integerValue(member(object, key), key, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max()));
}

// A value such as 256 is refused by the range instead of wrapping to 0 in the cast.
void readField(const Object& object, const char* key, uint8_t& field)
{
    field = uint8_t(integerValue(member(object, key), key, 0, 255));
}

// Takes true and false as well as the numbers 0 and 1; a 2 is an error, not true.
void readField(const Object& object, const char* key, bool& field)
{
    const Var value = member(object, key);
    if (value.isBoolean())
        field = value.extract<bool>();
    else
        field = integerValue(value, key, 0, 1) != 0;
}

// Integers are accepted too, so 25 reads as 25.0. A number inside quotes is a string and is
// refused.
void readField(const Object& object, const char* key, double& field)
{
    const Var value = member(object, key);
    if (!value.isNumeric() || value.isBoolean())
        throw DocumentError(std::string("\"") + key + "\" is not a number");
    field = value.convert<double>();
}

// A string member, or a number as its decimal text.
std::string textValue(const Var& value, const std::string& key)
{
    if (value.isString() || (value.isNumeric() && !value.isBoolean()))
        return value.convert<std::string>();
    throw DocumentError("\"" + key + "\" is not text");
}

// Tells a generic visitor which block it was given. The visitors test this with a plain if, so
// both branches are compiled for every block type; that is why they reach GPSOn through the whole
// record and not through the block.
template <typename Block> constexpr bool isGisBlock(const Block&)
{
    return std::is_same_v<Block, IrGisParam>;
}

template <typename Block> constexpr bool isStreamBlock(const Block&)
{
    return std::is_same_v<Block, IrStreamParam>;
}

// Runs a reader and turns every failure into false plus its text.
template <typename Read> bool guardedRead(Read&& read, std::string* error)
{
    // Poco's exceptions derive from std::exception, so their handler has to come first;
    // displayText() carries the message, where what() gives only the exception's name. A null
    // error pointer drops the text.
    try {
        read();
        return true;
    } catch (const Poco::Exception& exception) {
        if (error)
            *error = exception.displayText();
    } catch (const std::exception& exception) {
        if (error)
            *error = exception.what();
    }
    return false;
}

} // namespace

// The text members go through jsonText so that a name in another 8-bit encoding cannot spoil the
// document for readDeviceDocument.
std::string writeDeviceDocument(const OrvelDeviceInfo& info)
{
    Object document;
    document.set("device_name", jsonText(info.device_name));
    document.set("device_sn", jsonText(info.device_sn));
    document.set("productor", jsonText(info.productor));
    document.set("firmware_version", jsonText(info.firmware_version));
    document.set("version", jsonText(info.version));
    return stringify(document);
}

std::string writeMetadataDocument(const OrvelIrStreamAllParams& params)
{
    Object document;
    // visitParamBlocks supplies the keys here and in readMetadataDocument, so one list of blocks
    // and fields serves both directions. Each block becomes a nested object under its own key.
    visitParamBlocks(params, [&](const char* blockKey, const auto& block, auto&& visitFields) {
        Object::Ptr blockObject = new Object;
        // With GPS off the block holds GPSOn alone, and the reader stops after that key in the
        // same case.
        if (isGisBlock(block) && params.gis_param.GPSOn == 0) {
            blockObject->set("GPSOn", 0);
        } else {
            visitFields(block, [&](const char* key, const auto& field) { setField(*blockObject, key, field); });
        }
        document.set(blockKey, blockObject);
    });
    return stringify(document);
}

// Each object is written with its points as a nested array in their given order; an empty list
// gives an empty array, which readAnalysisDocument reads back as no objects.
std::string writeAnalysisDocument(const std::vector<AnalysisObjectInfo>& objects)
{
    Array::Ptr list = new Array;
    for (const AnalysisObjectInfo& info : objects) {
        Object::Ptr object = new Object;
        object->set("name", jsonText(info.name));
        object->set("analyserType", info.analyserType);
        object->set("showType", info.showType);
        object->set("emiss", info.emiss);
        object->set("emissType", info.emissType);
        object->set("distance", info.distance);
        object->set("humidity", info.humidity);
        object->set("reflectTemp", info.reflectTemp);
        object->set("markType", info.markType);
        object->set("maxTemp", info.maxTemp);
        object->set("avgTemp", info.avgTemp);
        object->set("minTemp", info.minTemp);
        object->set("alarmType", info.alarmType);
        object->set("alarmMaxTemp", info.alarmMaxTemp);
        object->set("alarmAvgTemp", info.alarmAvgTemp);
        object->set("alarmMinTemp", info.alarmMinTemp);
        Array::Ptr points = new Array;
        for (const AnalysisObjectPoint& point : info.points) {
            Object::Ptr pointObject = new Object;
            pointObject->set("x", point.x);
            pointObject->set("y", point.y);
            points->add(pointObject);
        }
        object->set("points", points);
        list->add(object);
    }
    Object document;
    document.set("analysis_objects", list);
    return stringify(document);
}

// All five keys have to be present. textValue lets a serial number stored as the number 12345 come
// back as the text "12345".
bool readDeviceDocument(const std::string& text, OrvelDeviceInfo& info, std::string* error)
{
    return guardedRead(
        [&] {
            const Object::Ptr root = parseObject(text);
            OrvelDeviceInfo read;
            read.device_name = textValue(member(*root, "device_name"), "device_name");
            read.device_sn = textValue(member(*root, "device_sn"), "device_sn");
            read.productor = textValue(member(*root, "productor"), "productor");
            read.firmware_version = textValue(member(*root, "firmware_version"), "firmware_version");
            read.version = textValue(member(*root, "version"), "version");
            info = std::move(read);
        },
        error);
}

// Every block has to be present, and so does each visited field, apart from the two cases handled
// below: the fields of a GPS block that is off, and a stream block without ir_data_header_type.
bool readMetadataDocument(const std::string& text, OrvelIrStreamAllParams& params, std::string* error)
{
    return guardedRead(
        [&] {
            const Object::Ptr root = parseObject(text);
            OrvelIrStreamAllParams read;
            visitParamBlocks(read, [&](const char* blockKey, auto& block, auto&& visitFields) {
                const Object::Ptr blockObject = objectMember(*root, blockKey);
                // Cleared before the first field is read, so that fields which are not read, like
                // those of a GPS block that is off, end up zero. Clearing later would wipe GPSOn
                // again.
                std::memset(static_cast<void*>(&block), 0, sizeof(block));
                if (isGisBlock(block)) {
                    readField(*blockObject, "GPSOn", read.gis_param.GPSOn);
                    // Leaves this block only; the visitor goes on with the others.
                    if (read.gis_param.GPSOn == 0)
                        return;
                }
                visitFields(block, [&](const char* key, auto& field) {
                    // This one field may be absent and then counts as 1; if it is present it is
                    // read and checked like the rest.
                    if (isStreamBlock(block) && std::strcmp(key, "ir_data_header_type") == 0 &&
                        !blockObject->has(key)) {
                        read.stream_param.ir_data_header_type = 1;
                        return;
                    }
                    readField(*blockObject, key, field);
                });
            });
            // The document cannot carry the caller's curve pointer, so the record is handed back
            // with none.
            read.curve_param.curve_data = nullptr;
            params = read;
        },
        error);
}

// One bad object or point fails the whole document; the objects read before it are dropped with
// the local list, and the caller's list stays unchanged.
bool readAnalysisDocument(const std::string& text, std::vector<AnalysisObjectInfo>& objects, std::string* error)
{
    return guardedRead(
        [&] {
            const Object::Ptr root = parseObject(text);
            const Array::Ptr list = arrayMember(*root, "analysis_objects");
            std::vector<AnalysisObjectInfo> read;
            read.reserve(list->size());
            for (size_t index = 0; index < list->size(); ++index) {
                // getObject gives a null pointer for an element of another kind, which has to be
                // caught before it is dereferenced.
                const Object::Ptr object = list->getObject(static_cast<unsigned>(index));
                if (!object)
                    throw DocumentError("an analysis object is not an object");
                AnalysisObjectInfo info;
                info.name = textValue(member(*object, "name"), "name");
                readField(*object, "analyserType", info.analyserType);
                readField(*object, "showType", info.showType);
                readField(*object, "emiss", info.emiss);
                readField(*object, "emissType", info.emissType);
                readField(*object, "distance", info.distance);
                readField(*object, "humidity", info.humidity);
                readField(*object, "reflectTemp", info.reflectTemp);
                readField(*object, "markType", info.markType);
                readField(*object, "maxTemp", info.maxTemp);
                readField(*object, "avgTemp", info.avgTemp);
                readField(*object, "minTemp", info.minTemp);
                readField(*object, "alarmType", info.alarmType);
                readField(*object, "alarmMaxTemp", info.alarmMaxTemp);
                readField(*object, "alarmAvgTemp", info.alarmAvgTemp);
                readField(*object, "alarmMinTemp", info.alarmMinTemp);
                const Array::Ptr points = arrayMember(*object, "points");
                info.points.reserve(points->size());
                for (size_t pointIndex = 0; pointIndex < points->size(); ++pointIndex) {
                    const Object::Ptr pointObject = points->getObject(static_cast<unsigned>(pointIndex));
                    if (!pointObject)
                        throw DocumentError("a point is not an object");
                    AnalysisObjectPoint point;
                    readField(*pointObject, "x", point.x);
                    readField(*pointObject, "y", point.y);
                    info.points.push_back(point);
                }
                read.push_back(std::move(info));
            }
            objects = std::move(read);
        },
        error);
}

} // namespace calorix::irvideo
