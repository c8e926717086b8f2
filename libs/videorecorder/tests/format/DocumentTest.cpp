/*
 * Exercises the JSON documents of the infrared video recorder: camera parameters, device identity
 * and analysis objects. The tests write a struct to text and read it back, compare texts with
 * exact strings, and feed the readers texts damaged by swapping one piece of a valid document.
 * Refusal tests put a marker in the target first and look for it afterwards, since a reader must
 * leave its output alone when it returns false. The edits search for compact, key-sorted text, so
 * a change of spacing or key order breaks them as well as the golden strings.
 */
#include "calorix/irvideo/MetadataDocuments.h"
#include "calorix/irvideo/RecordFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace calorix::irvideo {
namespace {

// Every document field gets its own value, so a swapped or dropped field shows.
OrvelIrStreamAllParams distinctParams()
{
    OrvelIrStreamAllParams params;
    // One counter runs across all blocks, so equal positions in two blocks still get different
    // numbers. The first visited field counts as 1, the second as 2; integers then become -1000003
    // and 2000006, which tests both signs.
    int next = 1;
    visitParamBlocks(params, [&](const char*, auto& block, auto&& visitFields) {
        visitFields(block, [&](const char*, auto& field) {
            using Field = std::decay_t<decltype(field)>;
            // The branches follow the field's type: a byte lands in 200 to 249, above the signed
            // 8-bit range, and a double gets a third such as 1/3.0, which has no short decimal
            // form.
            if constexpr (std::is_same_v<Field, bool>)
                field = true;
            else if constexpr (std::is_same_v<Field, uint8_t>)
                field = uint8_t(200 + next % 50);
            else if constexpr (std::is_same_v<Field, double>)
                field = next / 3.0;
            else
                field = (next % 2 ? -1 : 1) * next * 1000003;
            ++next;
        });
    });
    // With GPSOn at 0 the writer emits that member alone, so the flag is set to 1 after the visit
    // to bring the position fields into the text.
    params.gis_param.GPSOn = 1;
    return params;
}

// An object with non-default values and four corners, including a negative minTemp. RoundTrip
// checks some of its values after reading, and the refusal test edits its text, so both depend on
// the numbers here.
AnalysisObjectInfo rectangleObject()
{
    AnalysisObjectInfo info;
    info.name = "R1";
    info.analyserType = 4;
    info.showType = 1;
    info.emiss = 95;
    info.distance = 20;
    info.humidity = 60;
    info.reflectTemp = 250;
    info.maxTemp = 815;
    info.avgTemp = 402;
    info.minTemp = -33;
    info.alarmType = 2;
    info.alarmMaxTemp = 900;
    info.points = {{1, 2}, {30, 2}, {30, 40}, {1, 40}};
    return info;
}

TEST(MetadataDocument, RoundTripKeepsEveryField)
{
    OrvelIrStreamAllParams written = distinctParams();
    // The array must outlive the write, because the struct holds a plain pointer to it. Only the
    // length goes into the document: the read struct ends with a null pointer and a length of 3,
    // and sameDocumentFields still calls the two equal.
    int16_t curve[3] = {1, 2, 3};
    written.curve_param.curve_data = curve;
    written.curve_param.curve_data_length = 3;
    OrvelIrStreamAllParams read;
    std::string error;
    ASSERT_TRUE(readMetadataDocument(writeMetadataDocument(written), read, &error)) << error;
    EXPECT_TRUE(sameDocumentFields(written, read));
    EXPECT_EQ(read.curve_param.curve_data, nullptr) << "curve values travel in their own packet";
    EXPECT_EQ(read.curve_param.curve_data_length, 3);
}

// Compares memory instead of using ==, so the decimal text must carry enough digits to restore the
// exact double. The values include the smallest denormal, the largest finite double and fractions
// such as 1.0 / 3.0; the longitude repeats each one with its sign flipped.
TEST(MetadataDocument, GisDoublesReadBackBitForBit)
{
    const double values[] = {0.1,
                             1.0 / 3.0,
                             -123.45678901234568,
                             1e-300 / 3.0,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             1e22,
                             1e-7,
                             31.230416666666667};
    for (double value : values) {
        OrvelIrStreamAllParams written;
        // Without this flag the latitude and longitude would be left out of the text and read back
        // as 0.
        written.gis_param.GPSOn = 1;
        written.gis_param.GPSLatitudeT = value;
        written.gis_param.GPSLongitudeT = -value;
        OrvelIrStreamAllParams read;
        ASSERT_TRUE(readMetadataDocument(writeMetadataDocument(written), read)) << value;
        EXPECT_EQ(std::memcmp(&read.gis_param.GPSLatitudeT, &value, sizeof(double)), 0) << value;
        const double negated = -value;
        EXPECT_EQ(std::memcmp(&read.gis_param.GPSLongitudeT, &negated, sizeof(double)), 0) << value;
    }
}

TEST(MetadataDocument, CompactTextInKeyOrder)
{
    const std::string text = writeMetadataDocument(OrvelIrStreamAllParams());
    EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);
    // The closing brace right after GPSOn is part of the match, so it proves that no position
    // member is written while the flag is 0.
    EXPECT_NE(text.find("\"gis_param\":{\"GPSOn\":0}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"stream_param\":{\"compress_format\":0,\"data_format\":0,\"ir_data_header_length\":0,"
                        "\"ir_data_header_type\":0,\"ir_video_height\":0,\"ir_video_width\":0}"),
              std::string::npos)
        << text;
    // The palette block shows non-zero defaults passing through: -1 for brightness, hueValue and
    // saturation, 2 for both palette indexes.
    EXPECT_NE(text.find("\"palette_param\":{\"brightness\":-1,\"hueValue\":-1,\"paletteIndex\":2,"
                        "\"paletteIndexBase\":2,\"saturation\":-1}"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"curve_param\":{\"curve_data_length\":0,\"gear\":0,\"lense\":0,\"range\":0}"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"isTempMapping\":false"), std::string::npos);
    // The quotes and the colon make each search match a whole key, so "K2" cannot be found inside
    // a longer name. A missing first key yields npos, the largest value, and fails the comparison.
    const auto before = [&](const char* first, const char* second) {
        return text.find(std::string("\"") + first + "\":") < text.find(std::string("\"") + second + "\":");
    };
    // Keys sort by character code, not by number or alphabet: '1' comes before 'r', "K13" before
    // "K2" because '1' is less than '2', and 'J' (0x4A) before '_' (0x5F).
    EXPECT_TRUE(before("B1", "Br"));
    EXPECT_TRUE(before("K13", "K2"));
    EXPECT_TRUE(before("KJ", "K_F"));
    EXPECT_TRUE(before("curve_param", "detector_param"));
    EXPECT_EQ(text.front(), '{');
    EXPECT_EQ(text.back(), '}');
}

TEST(DeviceAndAnalysisDocuments, GoldenTexts)
{
    // The braces fill the struct in declaration order, with productor ahead of firmware_version,
    // while the text is sorted by key and has them the other way round. The quote inside the
    // serial number must come out escaped.
    OrvelDeviceInfo info{"XT-900", "SN\"01", "Orvel", "1.2.3", "7"};
    EXPECT_EQ(writeDeviceDocument(info), "{\"device_name\":\"XT-900\",\"device_sn\":\"SN\\\"01\",\"firmware_version\":"
                                         "\"1.2.3\",\"productor\":\"Orvel\",\"version\":\"7\"}");
    // Apart from its name the object keeps its defaults, so the text shows that zero members and
    // an empty points array are written out and not skipped.
    AnalysisObjectInfo empty;
    empty.name = "P1";
    EXPECT_EQ(writeAnalysisDocument({empty}),
              "{\"analysis_objects\":[{\"alarmAvgTemp\":0,\"alarmMaxTemp\":0,\"alarmMinTemp\":0,\"alarmType\":0,"
              "\"analyserType\":0,\"avgTemp\":0,\"distance\":0,\"emiss\":0,\"emissType\":0,\"humidity\":0,"
              "\"markType\":0,\"maxTemp\":0,\"minTemp\":0,\"name\":\"P1\",\"points\":[],\"reflectTemp\":0,"
              "\"showType\":0}]}");
    EXPECT_EQ(writeAnalysisDocument({}), "{\"analysis_objects\":[]}");
}

TEST(DeviceAndAnalysisDocuments, RoundTrip)
{
    // The name holds a two-byte UTF-8 character and the version is empty; both must survive
    // unchanged, and an empty string must not count as a missing member.
    const OrvelDeviceInfo info{"XT-900 \xc3\xa4", "SN01", "Orvel", "1.2.3", ""};
    OrvelDeviceInfo readInfo;
    ASSERT_TRUE(readDeviceDocument(writeDeviceDocument(info), readInfo));
    EXPECT_EQ(readInfo.device_name, info.device_name);
    EXPECT_EQ(readInfo.device_sn, info.device_sn);
    EXPECT_EQ(readInfo.productor, info.productor);
    EXPECT_EQ(readInfo.firmware_version, info.firmware_version);
    EXPECT_EQ(readInfo.version, info.version);

    AnalysisObjectInfo noPoints;
    noPoints.name = "L2";
    // The lowest 32-bit value is the edge of the accepted integer range, and it has no positive
    // counterpart of the same width.
    noPoints.minTemp = std::numeric_limits<int32_t>::min();
    const std::vector<AnalysisObjectInfo> objects = {rectangleObject(), noPoints};
    std::vector<AnalysisObjectInfo> read;
    ASSERT_TRUE(readAnalysisDocument(writeAnalysisDocument(objects), read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, "R1");
    EXPECT_EQ(read[0].alarmMaxTemp, 900);
    EXPECT_EQ(read[0].minTemp, -33);
    ASSERT_EQ(read[0].points.size(), 4u);
    EXPECT_EQ(read[0].points[2].x, 30);
    EXPECT_EQ(read[0].points[2].y, 40);
    EXPECT_TRUE(read[1].points.empty());
    EXPECT_EQ(read[1].minTemp, std::numeric_limits<int32_t>::min());
}

// Replaces the first occurrence of `from` in the default metadata document.
std::string editedMetadata(const std::string& from, const std::string& to)
{
    OrvelIrStreamAllParams params;
    // Turns the position on so that the GIS members are in the text and can be edited or removed
    // by the cases.
    params.gis_param.GPSOn = 1;
    std::string text = writeMetadataDocument(params);
    const auto at = text.find(from);
    // EXPECT is used because a fatal ASSERT cannot return from a function with a result. When the
    // piece is not found, the test is marked failed and the text goes back unedited.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(MetadataDocument, ToleratesOnlyTheHeaderTypeAndAnEmptyGisBlock)
{
    OrvelIrStreamAllParams read;
    // Starts at 7 so that the expected 1 can come neither from the struct's default of 0 nor from
    // a value left untouched.
    read.stream_param.ir_data_header_type = 7;
    ASSERT_TRUE(readMetadataDocument(editedMetadata("\"ir_data_header_type\":0,", ""), read));
    EXPECT_EQ(read.stream_param.ir_data_header_type, 1) << "a missing header type means rows before the picture";

    OrvelIrStreamAllParams gis;
    // The target already holds a position. Reading a document whose GIS block has only GPSOn at 0
    // must clear the old altitude and latitude, or a reused struct would keep a stale place.
    gis.gis_param.GPSOn = 1;
    gis.gis_param.GPSAltitude = 99;
    gis.gis_param.GPSLatitudeT = 5.5;
    const std::string withoutPosition = writeMetadataDocument(OrvelIrStreamAllParams());
    ASSERT_TRUE(readMetadataDocument(withoutPosition, gis));
    EXPECT_EQ(gis.gis_param.GPSOn, 0);
    EXPECT_EQ(gis.gis_param.GPSAltitude, 0);
    EXPECT_EQ(gis.gis_param.GPSLatitudeT, 0.0);
}

TEST(MetadataDocument, RefusedTextsChangeNothing)
{
    // Each edited case makes one change and keeps the text valid JSON, so the refusal comes from
    // the member check and not from the parser. That is why ir_video_width, last in its block,
    // goes with the comma before it, while K_F goes with the one after it. The number limits are
    // hit by one: 2147483648 is one above the largest 32-bit integer, and 256 one above the
    // largest byte.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{\"stream_param\":"},
        {"root is an array", "[]"},
        {"empty text", ""},
        {"missing stream member", editedMetadata(",\"ir_video_width\":0", "")},
        {"missing detector member", editedMetadata("\"K_F\":0,", "")},
        {"missing block", editedMetadata("\"fusion_param\":", "\"fusion_other\":")},
        {"block is an array", editedMetadata("\"mapping_param\":{\"mappingMaxT\":0,\"mappingMinT\":0,"
                                             "\"mappingType\":0}",
                                             "\"mapping_param\":[]")},
        {"block is a number", editedMetadata("\"curve_param\":{\"curve_data_length\":0,\"gear\":0,\"lense\":0,"
                                             "\"range\":0}",
                                             "\"curve_param\":5")},
        {"integer as text", editedMetadata("\"emiss\":0", "\"emiss\":\"12\"")},
        {"integer with a fraction", editedMetadata("\"emiss\":0", "\"emiss\":3.5")},
        {"integer out of range", editedMetadata("\"emiss\":0", "\"emiss\":2147483648")},
        {"colour out of range", editedMetadata("\"isoColorR\":0", "\"isoColorR\":256")},
        {"negative colour", editedMetadata("\"isoColorR\":0", "\"isoColorR\":-1")},
        {"bool as text", editedMetadata("\"isTempMapping\":false", "\"isTempMapping\":\"no\"")},
        {"double as text", editedMetadata("\"GPSLatitudeT\":0", "\"GPSLatitudeT\":\"0\"")},
        {"missing GIS member with a position", editedMetadata("\"GPSAltitude\":0,", "")},
        {"null member", editedMetadata("\"gear\":0", "\"gear\":null")},
    };
    for (const auto& c : cases) {
        OrvelIrStreamAllParams read;
        // 77 is neither the default nor a value in the texts, so it would be lost if a reader
        // filled the target directly and then failed on a later member.
        read.measure_param.emiss = 77;
        std::string error;
        EXPECT_FALSE(readMetadataDocument(c.text, read, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(read.measure_param.emiss, 77) << c.name << ": a failed read changes nothing";
    }
}

TEST(DeviceAndAnalysisDocuments, BytesThatAreNotUtf8StayReadable)
{
    OrvelDeviceInfo info;
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the C would join the escape.
    info.device_name = "XT\xb0"
                       "C \xe4\xbd"; // 8-bit text with a cut-off UTF-8 sequence
    // The name is converted while this serial number in the same document is not, so the choice is
    // made for each string by itself. In the name, one bad sequence turns all high bytes into
    // two-byte characters: B0 becomes C2 B0 and E4 becomes C3 A4.
    info.device_sn = "\xe4\xbd\xa0"; // valid UTF-8 stays as it is
    OrvelDeviceInfo read;
    ASSERT_TRUE(readDeviceDocument(writeDeviceDocument(info), read));
    EXPECT_EQ(read.device_name, "XT\xc2\xb0"
                                "C \xc3\xa4\xc2\xbd")
        << "read as Latin-1 characters";
    EXPECT_EQ(read.device_sn, info.device_sn);
    AnalysisObjectInfo object;
    // The byte FF never occurs in UTF-8, so a one-byte name is enough to trigger the Latin-1
    // reading, giving C3 BF.
    object.name = "\xff";
    std::vector<AnalysisObjectInfo> objects;
    ASSERT_TRUE(readAnalysisDocument(writeAnalysisDocument({object}), objects));
    EXPECT_EQ(objects[0].name, "\xc3\xbf");
}

TEST(DeviceAndAnalysisDocuments, ReaderTolerancesAndRefusals)
{
    OrvelDeviceInfo info;
    // Three tolerances in one text: a number where a string belongs, an empty productor and an
    // unknown member holding an array.
    ASSERT_TRUE(readDeviceDocument("{\"device_name\":\"A\",\"device_sn\":12345,\"productor\":\"\","
                                   "\"firmware_version\":\"f\",\"version\":\"v\",\"extra\":[1]}",
                                   info));
    EXPECT_EQ(info.device_sn, "12345") << "a number reads as its decimal text";

    // In order: a missing version, an object as the name, a bool as the name, an array as the
    // root, and bytes that are not JSON. Numbers are converted to text, but a bool is not.
    const char* refusedDevices[] = {
        "{\"device_name\":\"A\",\"device_sn\":\"1\",\"productor\":\"\",\"firmware_version\":\"f\"}",
        "{\"device_name\":{},\"device_sn\":\"1\",\"productor\":\"\",\"firmware_version\":\"f\",\"version\":\"v\"}",
        "{\"device_name\":true,\"device_sn\":\"1\",\"productor\":\"\",\"firmware_version\":\"f\",\"version\":\"v\"}",
        "[\"device_name\"]",
        "\xff\xfe",
    };
    for (const char* text : refusedDevices) {
        OrvelDeviceInfo kept;
        kept.device_name = "kept";
        EXPECT_FALSE(readDeviceDocument(text, kept)) << text;
        EXPECT_EQ(kept.device_name, "kept") << text;
    }

    const std::string valid = writeAnalysisDocument({rectangleObject()});
    // If the piece is not in the text, find gives npos and replace throws std::out_of_range, so an
    // edit cannot silently leave the document valid.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = valid;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string refusedObjects[] = {
        "{}",
        "{\"analysis_objects\":{}}",
        "{\"analysis_objects\":[1]}",
        edited("\"points\":[", "\"outline\":["),
        edited("\"points\":[{\"x\":1,\"y\":2},", "\"points\":{\"a\":{\"x\":1,\"y\":2},\"b\":"),
        edited("{\"x\":1,\"y\":2}", "[1,2]"),
        edited("{\"x\":1,\"y\":2}", "{\"x\":1}"),
        edited("\"maxTemp\":815", "\"maxTemp\":\"815\""),
    };
    for (const std::string& text : refusedObjects) {
        // Three default objects serve as the marker: a reader that cleared or appended to the
        // output before failing would change the count.
        std::vector<AnalysisObjectInfo> kept(3);
        EXPECT_FALSE(readAnalysisDocument(text, kept)) << text;
        EXPECT_EQ(kept.size(), 3u) << text;
    }
}

} // namespace
} // namespace calorix::irvideo
