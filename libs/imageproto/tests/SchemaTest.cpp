/*
 * Holds the image file schema to a fixed table and checks how its generated classes behave on the
 * wire. The schema source is read as text with regular expressions and compared with the table in
 * both directions; the other tests build byte strings by hand and compare them with what the
 * classes write or accept. They cover omitted defaults, packed and unpacked arrays, unknown fields
 * kept through a rewrite, and text that is not UTF-8. The last test also depends on protobuf's log
 * lines reaching the program's debug output, which it captures through a temporary sink.
 */
#include "calorix/common/DebugOutput.h"
#include "calorix/testsupport/TreePaths.h"

#include "image_file.pb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

CALORIX_DEFINE_DEBUG_OUTPUT_HOOK()

namespace {

// The wire contract with the files devices write, one row a field: its message, number, name, type
// (a scalar type or the message it holds) and whether it repeats.
struct FieldRow {
    const char* message;
    int number;
    const char* name;
    const char* type;
    bool repeated;
};

// Spelled as in the schema source, because the type column is compared with the text read from
// there.
constexpr const char* kString = "string";
constexpr const char* kInt32 = "int32";
constexpr const char* kFloat = "float";
constexpr const char* kBytes = "bytes";
constexpr const char* kBool = "bool";

// Names are compared letter for letter with the schema, so their spelling has to stay as it is
// there. A field added to the schema needs a row here, or the count for its message no longer
// agrees.
const FieldRow kFields[] = {
    {"OrvelIrImageData", 1, "imageBaseInfo", "OrvelIrImageBaseInfo", false},
    {"OrvelIrImageData", 2, "imageMeasureData", "OrvelIrMeasureData", false},
    {"OrvelIrImageBaseInfo", 1, "mnufacturerOn", kString, false},
    {"OrvelIrImageBaseInfo", 2, "deviceName", kString, false},
    {"OrvelIrImageBaseInfo", 3, "deviceSN", kString, false},
    {"OrvelIrImageBaseInfo", 4, "photoCreateTime", kString, false},
    {"OrvelIrImageBaseInfo", 5, "photoModifyTime", kString, false},
    {"OrvelIrImageBaseInfo", 6, "irWidth", kInt32, false},
    {"OrvelIrImageBaseInfo", 7, "irHeight", kInt32, false},
    {"OrvelIrImageBaseInfo", 8, "visPictureData", kString, false},
    {"OrvelIrImageBaseInfo", 9, "visWidth", kInt32, false},
    {"OrvelIrImageBaseInfo", 10, "visHeight", kInt32, false},
    {"OrvelIrImageBaseInfo", 11, "textNotes", kString, false},
    {"OrvelIrImageBaseInfo", 12, "voiceNotes", kString, false},
    {"OrvelIrImageBaseInfo", 13, "latitude", kFloat, false},
    {"OrvelIrImageBaseInfo", 14, "longitude", kFloat, false},
    {"OrvelIrImageBaseInfo", 15, "altitude", kFloat, false},
    {"OrvelIrImageBaseInfo", 16, "emiss", kFloat, false},
    {"OrvelIrImageBaseInfo", 17, "emissType", kFloat, false},
    {"OrvelIrImageBaseInfo", 18, "ambientTemp", kFloat, false},
    {"OrvelIrImageBaseInfo", 19, "lensDegree", kFloat, false},
    {"OrvelIrImageBaseInfo", 20, "distance", kFloat, false},
    {"OrvelIrImageBaseInfo", 21, "humidity", kInt32, false},
    {"OrvelIrImageBaseInfo", 22, "reflectTemp", kFloat, false},
    {"OrvelIrImageBaseInfo", 23, "transmissivity", kInt32, false},
    {"OrvelIrImageBaseInfo", 24, "paletteIndex", kInt32, false},
    {"OrvelIrImageBaseInfo", 25, "cursorDisplayType", kInt32, false},
    {"OrvelIrImageBaseInfo", 26, "maxTemp", kInt32, false},
    {"OrvelIrImageBaseInfo", 27, "maxTempXPoint", kInt32, false},
    {"OrvelIrImageBaseInfo", 28, "maxTempYPoint", kInt32, false},
    {"OrvelIrImageBaseInfo", 29, "minTemp", kInt32, false},
    {"OrvelIrImageBaseInfo", 30, "minTempXPoint", kInt32, false},
    {"OrvelIrImageBaseInfo", 31, "minTempYPoint", kInt32, false},
    {"OrvelIrImageBaseInfo", 32, "centreTemp", kFloat, false},
    {"OrvelIrImageBaseInfo", 33, "avgTemp", kFloat, false},
    {"OrvelIrImageBaseInfo", 34, "tempRangeMax", kFloat, false},
    {"OrvelIrImageBaseInfo", 35, "tempRangeMin", kFloat, false},
    {"OrvelIrImageBaseInfo", 36, "iosType", kInt32, false},
    {"OrvelIrImageBaseInfo", 37, "iosMaxTempValue", kFloat, false},
    {"OrvelIrImageBaseInfo", 38, "iosMinTempValue", kFloat, false},
    {"OrvelIrImageBaseInfo", 39, "iosColorOne", kInt32, false},
    {"OrvelIrImageBaseInfo", 40, "iosColorTwo", kInt32, false},
    {"OrvelIrImageBaseInfo", 41, "analyserList", "OrvelIrAnalyser", true},
    {"OrvelIrImageBaseInfo", 42, "starLevel", kInt32, false},
    {"OrvelIrImageBaseInfo", 43, "appVersion", kString, false},
    {"OrvelIrImageBaseInfo", 44, "armVersion", kString, false},
    {"OrvelIrImageBaseInfo", 45, "fpgaVersion", kString, false},
    {"OrvelIrImageBaseInfo", 46, "dimmingMode", kInt32, false},
    {"OrvelIrImageBaseInfo", 47, "dimmingMaunalMaxTemp", kFloat, false},
    {"OrvelIrImageBaseInfo", 48, "dimmingMaunalMinTemp", kFloat, false},
    {"OrvelIrImageBaseInfo", 49, "brightness", kInt32, false},
    {"OrvelIrImageBaseInfo", 50, "contrast", kInt32, false},
    {"OrvelIrImageBaseInfo", 51, "gpsOn", kBool, false},
    {"OrvelIrImageBaseInfo", 52, "isoType", kInt32, false},
    {"OrvelIrImageBaseInfo", 53, "isoTmax", kFloat, false},
    {"OrvelIrImageBaseInfo", 54, "isoTMin", kFloat, false},
    {"OrvelIrImageBaseInfo", 55, "isoColor_r", kBytes, false},
    {"OrvelIrImageBaseInfo", 56, "isoColor_g", kBytes, false},
    {"OrvelIrImageBaseInfo", 57, "isoColor_b", kBytes, false},
    {"OrvelIrImageBaseInfo", 58, "isoOtherColor_r", kBytes, false},
    {"OrvelIrImageBaseInfo", 59, "isoOtherColor_g", kBytes, false},
    {"OrvelIrImageBaseInfo", 60, "isoOtherColor_b", kBytes, false},
    {"OrvelIrImageBaseInfo", 61, "fusionType", kInt32, false},
    {"OrvelIrImageBaseInfo", 62, "fusionWidth", kInt32, false},
    {"OrvelIrImageBaseInfo", 63, "fusionHeight", kInt32, false},
    {"OrvelIrImageBaseInfo", 64, "fusionIRZoomX", kFloat, false},
    {"OrvelIrImageBaseInfo", 65, "fusionIRZoomY", kFloat, false},
    {"OrvelIrImageBaseInfo", 66, "fusionIROffsetX", kInt32, false},
    {"OrvelIrImageBaseInfo", 67, "fusionIROffsetY", kInt32, false},
    {"OrvelIrImageBaseInfo", 68, "fusionIROpacity", kFloat, false},
    {"OrvelIrImageBaseInfo", 69, "fusionVLZoomX", kFloat, false},
    {"OrvelIrImageBaseInfo", 70, "fusionVLZoomY", kFloat, false},
    {"OrvelIrImageBaseInfo", 71, "fusionVLOffsetX", kInt32, false},
    {"OrvelIrImageBaseInfo", 72, "fusionVLOffsetY", kInt32, false},
    {"OrvelIrImageBaseInfo", 73, "fusionVLOpacity", kFloat, false},
    {"OrvelIrAnalyser", 1, "name", kString, false},
    {"OrvelIrAnalyser", 2, "analyserType", kInt32, false},
    {"OrvelIrAnalyser", 3, "analyserCursor", kInt32, false},
    {"OrvelIrAnalyser", 4, "analyserMaxTemp", kFloat, false},
    {"OrvelIrAnalyser", 5, "analyserMinTemp", kFloat, false},
    {"OrvelIrAnalyser", 6, "showType", kInt32, false},
    {"OrvelIrAnalyser", 7, "emiss", kInt32, false},
    {"OrvelIrAnalyser", 8, "emissType", kInt32, false},
    {"OrvelIrAnalyser", 9, "distance", kInt32, false},
    {"OrvelIrAnalyser", 10, "humidity", kInt32, false},
    {"OrvelIrAnalyser", 11, "reflectT", kInt32, false},
    {"OrvelIrAnalyser", 12, "tavg", kInt32, false},
    {"OrvelIrAnalyser", 13, "alarmType", kInt32, false},
    {"OrvelIrAnalyser", 14, "alarmMaxT", kInt32, false},
    {"OrvelIrAnalyser", 15, "alarmAvgT", kInt32, false},
    {"OrvelIrAnalyser", 16, "alarmMinT", kInt32, false},
    {"OrvelIrAnalyser", 17, "anaPoints", "AnalyserPoint", true},
    {"OrvelIrMeasureData", 1, "irDataType", kInt32, false},
    {"OrvelIrMeasureData", 2, "bufferLen", kInt32, false},
    {"OrvelIrMeasureData", 3, "bufferArray", kBytes, false},
    {"OrvelIrMeasureData", 4, "curveLength", kInt32, false},
    {"OrvelIrMeasureData", 5, "curveCount", kInt32, false},
    {"OrvelIrMeasureData", 6, "curveArray", kBytes, false},
    {"OrvelIrMeasureData", 7, "measureMode", kString, false},
    {"OrvelIrMeasureData", 8, "measureType", kString, false},
    {"OrvelIrMeasureData", 9, "measureTempParamJsonString", kString, false},
    {"OrvelIrMeasureData", 10, "measureRange", kInt32, false},
    {"OrvelIrMeasureData", 11, "focusArray", kFloat, true},
    {"OrvelIrMeasureData", 12, "focusLength", kInt32, false},
    {"OrvelIrMeasureData", 13, "distanceArray", kFloat, true},
    {"OrvelIrMeasureData", 14, "distanceLength", kInt32, false},
    {"AnalyserPoint", 1, "pointX", kInt32, false},
    {"AnalyserPoint", 2, "pointY", kInt32, false},
};

// In the order the schema declares them, since the test compares the two lists as sequences.
const char* const kMessages[] = {"OrvelIrImageData", "OrvelIrImageBaseInfo", "OrvelIrAnalyser", "OrvelIrMeasureData",
                                 "AnalyserPoint"};

// Takes ints because values above 0x7F, such as 0xCA, would be a narrowing error in a list of
// signed chars. The length comes from the list, so zero bytes are kept, where a string built from
// a C literal would end at the first one.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// One field as the schema source declares it.
struct DeclaredField {
    std::string type;
    std::string name;
    bool repeated = false;
};

// The schema source's statements outside messages, its messages and their fields by number. The
// classes are generated from this file at build time, so it is the contract the program speaks.
struct DeclaredSchema {
    // Each as its first word, one space and the rest without the semicolon, for example "package
    // OrvelProto".
    std::vector<std::string> statements;
    std::vector<std::string> messages;
    // Message name, then field number. A message without fields still has an entry, with an empty
    // inner map.
    std::map<std::string, std::map<int, DeclaredField>> fields;
};

// Not a general parser: a message body ends at its first closing brace, so it relies on messages
// that contain no nested blocks. A path that can't be opened gives an empty schema, which the
// caller notices when it compares the message list.
DeclaredSchema readSchema(const std::string& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // Comments go first: they mention fields and messages too.
    const std::string source = std::regex_replace(text.str(), std::regex("//[^\\n]*"), "");
    DeclaredSchema schema;
    const std::regex message(R"(message\s+(\w+)\s*\{([^}]*)\})");
    // For "repeated OrvelIrAnalyser analyserList = 41;" the groups are the label, OrvelIrAnalyser,
    // analyserList and 41. Options in square brackets are matched but not kept.
    const std::regex field(R"((repeated\s+)?(\w+)\s+(\w+)\s*=\s*(\d+)\s*(\[[^\]]*\])?\s*;)");
    const std::regex statement(R"((\w+)\s+([^;{]*?)\s*;)");
    // Message blocks are cut out first, because a field line such as "int32 irWidth = 6;" has the
    // shape of a statement too.
    const std::string outside = std::regex_replace(source, message, "");
    for (auto it = std::sregex_iterator(outside.begin(), outside.end(), statement); it != std::sregex_iterator(); ++it)
        schema.statements.push_back((*it)[1].str() + " " + (*it)[2].str());
    for (auto it = std::sregex_iterator(source.begin(), source.end(), message); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        // A named copy, because the field iterators below point into this string and it has to
        // outlive them.
        const std::string body = (*it)[2];
        schema.messages.push_back(name);
        // Indexing creates the entry even when the loop finds no field, so a later at() on this
        // name doesn't throw.
        std::map<int, DeclaredField>& declared = schema.fields[name];
        for (auto f = std::sregex_iterator(body.begin(), body.end(), field); f != std::sregex_iterator(); ++f) {
            const int number = std::stoi((*f)[4]);
            // Checked before the assignment below, which would silently replace the earlier field
            // of the same number.
            EXPECT_EQ(declared.count(number), 0u) << name << " declares field " << number << " twice";
            // The first group takes part in the match only when the repeated keyword is there.
            declared[number] = {(*f)[2], (*f)[3], (*f)[1].matched};
        }
    }
    return schema;
}

TEST(ImageFileSchema, EveryFieldHasItsNumberNameTypeAndLabel)
{
    const DeclaredSchema schema =
        readSchema(calorix::testsupport::sourcePath("libs/imageproto/proto/image_file.proto"));
    EXPECT_EQ(schema.statements, (std::vector<std::string>{"syntax = \"proto3\"", "package OrvelProto",
                                                           "option optimize_for = LITE_RUNTIME"}));
    // Has to stop the test on a mismatch: the lookups with at() below throw for a message that was
    // not read.
    ASSERT_EQ(schema.messages, std::vector<std::string>(std::begin(kMessages), std::end(kMessages)));
    // Equal counts here, together with finding each row in the loop after this one, rule out
    // schema fields that the table lacks.
    for (const char* name : kMessages) {
        size_t rows = 0;
        for (const FieldRow& row : kFields)
            rows += std::string(name) == row.message ? 1 : 0;
        EXPECT_EQ(schema.fields.at(name).size(), rows) << name;
    }
    for (const FieldRow& row : kFields) {
        SCOPED_TRACE(std::string(row.message) + "." + row.name);
        const std::map<int, DeclaredField>& declared = schema.fields.at(row.message);
        const auto field = declared.find(row.number);
        // Stops before the iterator is dereferenced below.
        ASSERT_NE(field, declared.end());
        EXPECT_EQ(field->second.name, row.name);
        EXPECT_EQ(field->second.type, row.type);
        EXPECT_EQ(field->second.repeated, row.repeated);
    }
    // The generated classes are this source's: its field numbers on the wire.
    OrvelProto::OrvelIrImageData root;
    // A key is number * 8 + wire type, written as a varint. Field 41 with type 2 is 330, so 0xCA
    // 0x02; field 17 with type 2 is 138, so 0x8A 0x01. Lengths grow outwards: the point takes 2
    // bytes, the analyser 3 + 2 = 5 and the base part 3 + 5 = 8. pointX stays 0 and so doesn't
    // appear.
    root.mutable_imagebaseinfo()->add_analyserlist()->add_anapoints()->set_pointy(3);
    root.mutable_imagemeasuredata()->set_irdatatype(1);
    // 1: base part { 41: analyser { 17: point { 2: 3 } } }, 2: measure part { 1: 1 }.
    EXPECT_EQ(root.SerializeAsString(), bytesOf({0x0A, 8, 0xCA, 0x02, 5, 0x8A, 0x01, 2, 0x10, 3, 0x12, 2, 0x08, 1}));
}

TEST(ImageFileSchema, DefaultsAreNotWrittenAndAbsentPartsReadAsDefaults)
{
    OrvelProto::OrvelIrImageData empty;
    EXPECT_EQ(empty.ByteSizeLong(), 0u);
    EXPECT_TRUE(empty.SerializeAsString().empty());

    // Every scalar set to its default explicitly writes nothing either.
    OrvelProto::OrvelIrImageBaseInfo base;
    base.set_irwidth(0);
    base.set_emiss(0.0f);
    base.set_devicename("");
    base.set_isocolor_r("");
    base.set_gpson(false);
    EXPECT_EQ(base.ByteSizeLong(), 0u);

    OrvelProto::OrvelIrImageData parsed;
    // Zero bytes are a valid message, as proto3 has no required fields.
    ASSERT_TRUE(parsed.ParseFromString(std::string()));
    // Message fields do track presence, unlike the plain scalars above, so an absent part can be
    // told from one that is there but empty.
    EXPECT_FALSE(parsed.has_imagebaseinfo());
    EXPECT_EQ(parsed.imagebaseinfo().irwidth(), 0);
    // Compares addresses: reading an absent part gives the shared default instance and creates
    // nothing. The mutable_ accessor would add the part instead.
    EXPECT_EQ(&parsed.imagemeasuredata(), &OrvelProto::OrvelIrMeasureData::default_instance());
    EXPECT_EQ(parsed.imagemeasuredata().measuretempparamjsonstring(), "");
}

TEST(ImageFileSchema, CalibrationArraysAreWrittenPackedAndReadEitherWay)
{
    OrvelProto::OrvelIrMeasureData measure;
    // 1.0 is 0x3F800000, stored as 0, 0, 0x80, 0x3F. Packed, the two focus values share one key,
    // 11 * 8 + 2 = 0x5A, and a length of 2 * 4 = 8.
    measure.add_focusarray(1.0f);
    measure.add_focusarray(2.0f);
    measure.add_distancearray(0.5f);
    // key 0x5A, 8 bytes; key 0x6A, 4 bytes; little-endian floats.
    EXPECT_EQ(measure.SerializeAsString(), bytesOf({0x5A, 8, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0x6A, 4, 0, 0, 0, 0x3F}));

    // The same values one record each (key 0x5D, 0x6D).
    OrvelProto::OrvelIrMeasureData unpacked;
    // Wire type 5 marks a single four-byte value, so the keys become 11 * 8 + 5 = 0x5D and 13 * 8
    // + 5 = 0x6D, and the focus key is repeated for its second value. A reader has to accept both
    // forms.
    ASSERT_TRUE(unpacked.ParseFromString(bytesOf({0x5D, 0, 0, 0x80, 0x3F, 0x5D, 0, 0, 0, 0x40, 0x6D, 0, 0, 0, 0x3F})));
    ASSERT_EQ(unpacked.focusarray_size(), 2);
    EXPECT_EQ(unpacked.focusarray(1), 2.0f);
    ASSERT_EQ(unpacked.distancearray_size(), 1);
    EXPECT_EQ(unpacked.distancearray(0), 0.5f);
}

TEST(ImageFileSchema, FieldsNobodyReadsSurviveARewrite)
{
    OrvelProto::OrvelIrImageData stored;
    auto* base = stored.mutable_imagebaseinfo();
    // These four fields encode to 4 + 9 + 3 + 3 = 19 bytes, which is the base part's length before
    // it is patched below.
    base->set_fusionwidth(640);
    base->set_appversion("v2.3.1");
    base->set_transmissivity(97);
    base->set_irwidth(160);
    // A field of a later schema (number 90, varint 7) and one in the measure part (100, bytes "ab").
    std::string bytes = stored.SerializeAsString();
    // 90 * 8 + 0 = 720 gives the key 0xD0 0x05, and 100 * 8 + 2 = 802 gives 0xA2 0x06. Both
    // numbers have to stay unused by the schema, or the parser would no longer treat the fields as
    // unknown.
    const std::string unknownBase = bytesOf({0xD0, 0x05, 7});
    const std::string unknownMeasure = bytesOf({0xA2, 0x06, 2, 'a', 'b'});
    // Grow the base part's length by the unknown field: field 1, length-delimited.
    ASSERT_EQ(static_cast<unsigned char>(bytes[0]), 0x0Au);
    const int baseLength = static_cast<unsigned char>(bytes[1]);
    // The new length must still fit a one-byte varint. From 128 on it would take two bytes, and
    // patching bytes[1] alone would corrupt the message.
    ASSERT_LT(baseLength + 3, 128);
    bytes[1] = static_cast<char>(baseLength + 3);
    // The base part's content starts after its key and length, at offset 2, so this is its end: 2
    // + 19 = 21.
    bytes.insert(2 + baseLength, unknownBase);
    // The stored message has no measure part, so one is appended whole: key 0x12, then length 5
    // for the two key bytes, the length byte and "ab".
    bytes += bytesOf({0x12, 5}) + unknownMeasure;

    OrvelProto::OrvelIrImageData read;
    ASSERT_TRUE(read.ParseFromString(bytes));
    // Changes one known field, as a program that edits a file would, so the message is really
    // encoded anew around the values left alone.
    read.mutable_imagebaseinfo()->set_irwidth(120);
    OrvelProto::OrvelIrImageData reread;
    const std::string rewritten = read.SerializeAsString();
    ASSERT_TRUE(reread.ParseFromString(rewritten));
    EXPECT_EQ(reread.imagebaseinfo().fusionwidth(), 640);
    EXPECT_EQ(reread.imagebaseinfo().appversion(), "v2.3.1");
    EXPECT_EQ(reread.imagebaseinfo().transmissivity(), 97);
    EXPECT_EQ(reread.imagebaseinfo().irwidth(), 120);
    // The classes have no accessor for these fields, so they are looked for as raw bytes, with key
    // and value unchanged.
    EXPECT_NE(rewritten.find(unknownBase), std::string::npos);
    EXPECT_NE(rewritten.find(unknownMeasure), std::string::npos);
}

TEST(ImageFileSchema, TextThatIsNotUtf8FailsTheWholeMessageAndIsLogged)
{
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it has to be removed before that vector goes out of
    // scope. The parse check below is an EXPECT, which lets the test reach the removal even when
    // it fails.
    calorix::setDebugSink([&](const std::string& line) { lines.push_back(line); });
    OrvelProto::OrvelIrImageData message;
    message.mutable_imagebaseinfo()->set_irwidth(160);
    // deviceName "Q\xFF" inside the base part.
    const std::string bytes = bytesOf({0x0A, 7, 0x30, 0xA0, 0x01, 0x12, 2, 'Q'}) + std::string(1, '\xFF');
    OrvelProto::OrvelIrImageData parsed;
    // The width of 160 (0x30, 0xA0, 0x01) comes first and is well formed, yet the bad byte in the
    // nested text still makes the outer parse return false.
    EXPECT_FALSE(parsed.ParseFromString(bytes));
    calorix::setDebugSink({});
    bool logged = false;
    // The start of the line is what routeProtobufLine writes for the error level. Other lines may
    // arrive as well, so one match is enough.
    for (const std::string& line : lines)
        logged = logged || (line.rfind("protobuf error", 0) == 0 && line.find("UTF-8") != std::string::npos);
    EXPECT_TRUE(logged);

    // Bytes fields carry any byte.
    OrvelProto::OrvelIrImageBaseInfo base;
    // The colour parts are declared as bytes, so the same 0xFF that is refused in a string field
    // makes the round trip unchanged.
    base.set_isocolor_r(std::string(1, '\xFF'));
    OrvelProto::OrvelIrImageBaseInfo reread;
    ASSERT_TRUE(reread.ParseFromString(base.SerializeAsString()));
    EXPECT_EQ(reread.isocolor_r(), std::string(1, '\xFF'));
}

} // namespace
