/*
 * Tests the grid kind of infrared image: a JPEG followed by a block with the temperature matrix, a
 * few plain fields and a JSON text, closed by a 20-byte trailer. Some tests use the public image
 * functions: they set parameters, save, then inspect the raw bytes or reopen the file. Others call
 * IRImageGrid or the JSON reader and writer directly. Refusals are covered as well, such as broken
 * blocks, a matrix that does not fit the size and queries without data. The last test checks which
 * files a save keeps, replaces or removes.
 */
#include "GridJson.h"
#include "IRImageGrid.h"
#include "ImageFixtures.h"
#include "ImageRecord.h"
#include "JpegSegments.h"

#include "calorix/common/ByteReader.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace calorix::imageanalysis {
namespace {

using fixtures::ImageHandle;

// The block of a grid file: position at 20 bytes before the end.
ByteReader blockOf(const std::vector<uint8_t>& file)
{
    // The trailer begins with the block's position, and the block runs from there up to the
    // trailer. The file must hold at least 20 bytes, or the subtraction wraps around.
    ByteReader tail(file);
    tail.seek(file.size() - 20);
    const int32_t position = tail.i32();
    ByteReader block;
    ByteReader(file).spanAt(position, file.size() - 20 - position, block);
    return block;
}

TEST(GridKind, WritesTheBlockAndReadsItBack)
{
    testsupport::TempDir dir;
    ImageHandle image(fixtures::createGridImage(3, 2));
    ImageAttributeParam attribute{};
    GetImageAttributeParam(image.get(), &attribute);
    attribute.year = 2022;
    attribute.month = 7;
    attribute.day = 5;
    attribute.hour = 9;
    attribute.minute = 3;
    attribute.second = 7;
    std::strcpy(attribute.manufacturer, "Maker");
    SetImageAttributeParam(image.get(), &attribute);
    ImageMeasureParam measure{};
    GetImageMeasureParam(image.get(), &measure);
    measure.distanceTenths = 25;
    measure.emissivityHundredths = 53;
    SetImageMeasureParam(image.get(), &measure);
    ASSERT_EQ(fixtures::saveAs(image.get(), dir, "grid.jpg"), 0);

    const std::vector<uint8_t> file = fixtures::bytesOfFile(dir.filePath("grid.jpg"));
    EXPECT_EQ(detectKind(file.data(), file.size()), 2);
    ByteReader block = blockOf(file);
    // The reads must follow the block's field order. Three u16 values and 14 time characters make
    // 20 bytes, then come the 3 x 2 floats, from 20.00 to 20.05.
    EXPECT_EQ(block.u16(), 256);
    EXPECT_EQ(block.u16(), 3);
    EXPECT_EQ(block.u16(), 2);
    std::string time;
    block.readFixedString(time, 14);
    EXPECT_EQ(time, "20220705090307");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(block.f32(), 20.0f + static_cast<float>(i) / 100.0f);
    // An exact compare: the writer has to give the double 0.53 narrowed to float. Arithmetic done
    // in float could differ in the last bit.
    EXPECT_EQ(block.f32(), static_cast<float>(0.53));
    block.skip(5);
    // 25 tenths are 2.5 metres, of which the integer field keeps 2.
    EXPECT_EQ(block.i32(), 2) << "whole metres";

    ImageHandle reopened(OpenInfraredImage(dir.filePath("grid.jpg").c_str()));
    ASSERT_TRUE(reopened);
    ImageAttributeParam readAttribute{};
    ImageMeasureParam readMeasure{};
    GetImageAttributeParam(reopened.get(), &readAttribute);
    GetImageMeasureParam(reopened.get(), &readMeasure);
    EXPECT_EQ(std::memcmp(&readAttribute, &attribute, sizeof attribute), 0);
    EXPECT_EQ(readMeasure.distanceTenths, 25) << "the JSON tenths replace the whole metres";
    EXPECT_EQ(readMeasure.emissivityHundredths, 53);
    EXPECT_EQ(readMeasure.humidityPercent, 60);
    EXPECT_EQ(readMeasure.reflectedTenths, 250);
}

// A save keeps the measuring range it read, and a file without one gets none rather than an empty
// range (0 to 0) that its readers would measure against.
TEST(GridKind, SavesKeepTheRangeTheyRead)
{
    // A range is written only when its ends differ: 250 to 250 counts as empty, just as 0 to 0
    // does.
    const struct {
        const char* why;
        int32_t maximumTenths;
        int32_t minimumTenths;
        bool written;
    } cases[] = {
        {"a range", 701, 180, true},
        {"none", 0, 0, false},
        {"an empty one", 250, 250, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testsupport::TempDir dir;
        ImageHandle image(fixtures::createGridImage(3, 2));
        ImageMeasureParam measure{};
        GetImageMeasureParam(image.get(), &measure);
        measure.rangeMaximumTenths = c.maximumTenths;
        measure.rangeMinimumTenths = c.minimumTenths;
        SetImageMeasureParam(image.get(), &measure);
        ASSERT_EQ(fixtures::saveAs(image.get(), dir, "first.jpg"), 0);
        // Opened and saved unchanged: the second file says what the first did.
        ImageHandle opened(OpenInfraredImage(dir.filePath("first.jpg").c_str()));
        ASSERT_TRUE(opened);
        ASSERT_EQ(fixtures::saveAs(opened.get(), dir, "second.jpg"), 0);
        for (const char* name : {"first.jpg", "second.jpg"}) {
            const std::string bytes = testsupport::readFileBytes(dir.filePath(name));
            // The key is searched in the file's bytes with the JSON writer's own spacing, so the
            // first case looks for "temp_max" : 701.
            EXPECT_EQ(bytes.find("\"temp_max\" : " + std::to_string(c.maximumTenths)) != std::string::npos, c.written)
                << name;
            EXPECT_EQ(bytes.find("\"temp_min\"") != std::string::npos, c.written) << name;
        }
        ImageHandle reopened(OpenInfraredImage(dir.filePath("second.jpg").c_str()));
        ImageMeasureParam read{};
        GetImageMeasureParam(reopened.get(), &read);
        // Without the keys in the file, the 250 to 250 of the third case does not come back: the
        // reopened image has 0 and 0.
        EXPECT_EQ(read.rangeMaximumTenths, c.written ? c.maximumTenths : 0);
        EXPECT_EQ(read.rangeMinimumTenths, c.written ? c.minimumTenths : 0);
    }
}

// A grid image made without a raw frame gives the engine nothing to convert: the matrix queries say
// so and leave the caller's buffer and the image's parameters alone.
TEST(GridKind, MatrixQueriesRefuseWhatTheEngineCannotMeasure)
{
    ImageHandle image(fixtures::createGridImage(4, 3));
    ImageMeasureParam before{};
    GetImageMeasureParam(image.get(), &before);
    // 7.5 marks the 12 cells of the 4 x 3 buffer, so a write by a refused query would show.
    std::vector<float> matrix(12, 7.5f);
    EXPECT_EQ(GetImageTemperature(image.get(), matrix.data()), ImageResultFailed);
    EXPECT_EQ(GetAdvancedImageTemperature(image.get(), matrix.data(), 0.5f, 3.0f, 40, 30.0f), ImageResultFailed);
    EXPECT_EQ(matrix, std::vector<float>(12, 7.5f));
    ImageMeasureParam after{};
    GetImageMeasureParam(image.get(), &after);
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0) << "a refused Advanced call stores nothing";
}

TEST(GridKind, EveryEmissivityHundredthRoundTrips)
{
    // The block stores emissivity as a float fraction, so reading has to round to the nearest
    // hundredth. As a float, 0.29 is about 0.28999999; multiplied by 100 and cut off it would give
    // 28. Running from 1 to 100 meets each such value.
    for (int emissivity = 1; emissivity <= 100; ++emissivity) {
        IRImageGrid image;
        image.record().attribute.width = 1;
        image.record().attribute.height = 1;
        const float temperature = 30.0f;
        // No delete follows here: the array made with new[] is left to the image's record.
        image.record().measureData.temperatures = new float[1]{temperature};
        image.record().measureData.temperatureCount = 1;
        image.record().measure.emissivityHundredths = emissivity;
        std::vector<uint8_t> file;
        // The four bytes are the JPEG start and end markers with nothing between them.
        ASSERT_TRUE(image.encode({0xFF, 0xD8, 0xFF, 0xD9}, file));
        IRImageGrid reread;
        ASSERT_EQ(reread.openBytes(file.data(), file.size()), 0);
        EXPECT_EQ(reread.record().measure.emissivityHundredths, emissivity);
    }
}

TEST(GridKind, JsonKeepsEarlierFieldsOnAnError)
{
    fixtures::DebugCapture capture;
    InfraredImageParam record{};
    initImageParam(record);
    // The string in gears stands where a number is wanted. By then distance and emiss_type are
    // already stored; temp_max and the palette block come later and are not taken.
    const std::string text =
        R"({"measure_param": {"distance": 31, "emiss_type": 2, "gears": "x", "temp_max": 900},
            "palette_param": {"palette_index": 5}})";
    // A false result does not mean an untouched record. The caller must expect one that is partly
    // filled.
    EXPECT_FALSE(readGridJson(text.data(), text.size(), record));
    EXPECT_EQ(record.measure.distanceTenths, 31);
    EXPECT_EQ(record.measure.emissivityType, 2);
    EXPECT_EQ(record.measure.rangeMaximumTenths, 0) << "read after the error";
    EXPECT_EQ(record.palette.paletteIndex, 2);
    EXPECT_TRUE(capture.contains("It's invalid json string (grid)\n"));
    const std::string broken = "{\"measure_param\": ";
    EXPECT_FALSE(readGridJson(broken.data(), broken.size(), record));
}

TEST(GridKind, JsonTakesTheProgramsSpellingOfTheHighAlarmLimit)
{
    struct Case {
        const char* keys;
        int32_t expected;
    };
    // When both spellings are present alarm_max wins, and alarm_maxt counts when it stands alone.
    // alarm_avg replaces neither, which leaves 0.
    const Case cases[] = {
        {R"("alarm_max": 500)", 500},
        {R"("alarm_maxt": 400)", 400},
        {R"("alarm_max": 500, "alarm_maxt": 400)", 500},
        {R"("alarm_avg": 300)", 0},
    };
    for (const Case& c : cases) {
        InfraredImageParam record{};
        initImageParam(record);
        const std::string text = std::string(R"({"analyser_param": [{"name": "A", )") + c.keys + "}]}";
        ASSERT_TRUE(readGridJson(text.data(), text.size(), record)) << c.keys;
        ASSERT_EQ(record.analyserCount, 1);
        EXPECT_EQ(record.analysers[0].alarmMaximumTenths, c.expected) << c.keys;
        releaseRecordBuffers(record);
    }
}

TEST(GridKind, JsonGoldenTextOfEveryBlock)
{
    InfraredImageParam record{};
    initImageParam(record);
    record.measure.distanceTenths = 25;
    record.measure.emissivityType = 1;
    record.extra.measureRange = 1;
    // The first number, 2, is the state, which has no key in the text. The others appear as emiss,
    // distance, humidity and reflect_temp.
    record.second = {2, 90, 30, 50, 200};
    record.iso = {1, 400, 300, -16777216, -1};
    record.mapping = {1, 355, 201};
    record.attribute.importance = 3;
    char note[] = "hi";
    // The note, mark, point and analyser are locals that the record merely points at. It is
    // therefore not passed to releaseRecordBuffers, unlike reread below.
    record.note.text = note;
    record.note.textLength = 2;
    uint8_t markData[] = {1, 2, 3};
    ImageVLMarkRecord mark{4, 3, markData};
    record.visibleMarks = &mark;
    record.visibleMarkCount = 1;
    ImagePoint point{7, 8};
    ImageAnalyserRecord analyser{};
    std::strcpy(analyser.name, "P1");
    analyser.emissivityHundredths = 95;
    analyser.pointCount = 1;
    analyser.points = &point;
    record.analysers = &analyser;
    record.analyserCount = 1;
    const std::string json = gridJsonOf(record);
    // The text must match to the last character, including the space after a colon that ends a
    // line, which an editor that strips trailing spaces would remove. Keys stand in alphabetical
    // order within each object. Binary data is Base64: the note "hi" becomes aGk= and the bytes 1,
    // 2, 3 become AQID. temp_max and temp_min are absent because no range was set.
    const std::string golden = R"({
  "analyser_param" : 
  [
    {
      "alarm_avg" : 0,
      "alarm_max" : 0,
      "alarm_min" : 0,
      "alarm_type" : 0,
      "analyser_type" : 0,
      "avg_temp" : 0,
      "distance" : 0,
      "emiss" : 95,
      "emiss_type" : 0,
      "humidity" : 0,
      "mark_type" : 0,
      "max_temp" : 0,
      "min_temp" : 0,
      "name" : "P1",
      "point" : 
      [
        {
          "x" : 7,
          "y" : 8
        }
      ],
      "reflect_temp" : 0,
      "show_type" : 0
    }
  ],
  "iso_param" : 
  {
    "iso_color" : -16777216,
    "iso_hightemperature" : 400,
    "iso_lowtemperature" : 300,
    "iso_othercolor" : -1,
    "iso_type" : 1
  },
  "mapping_param" : 
  {
    "manual_mapping" : 1,
    "tmax_mapping" : 355,
    "tmin_mapping" : 201
  },
  "mark_param" : 
  {
    "file_note" : "aGk=",
    "important_level" : 3,
    "vl_mark" : 
    [
      {
        "image_data" : "AQID",
        "image_type" : 4
      }
    ]
  },
  "measure_param" : 
  {
    "atmospheric_transmittance" : -1,
    "distance" : 25,
    "emiss_type" : 1,
    "first_shutter_temp" : 0,
    "fusion_type" : 0,
    "gears" : 1,
    "optical_transmittance" : -1
  },
  "palette_param" : 
  {
    "b" : -1,
    "h" : -1,
    "palette_index" : 2,
    "palette_index_base" : 2,
    "s" : -1
  },
  "secondary_measure_param" : 
  {
    "distance" : 30,
    "emiss" : 90,
    "humidity" : 50,
    "reflect_temp" : 200
  }
})";
    EXPECT_EQ(json, golden);

    // And every block comes back from the text.
    InfraredImageParam reread{};
    initImageParam(reread);
    ASSERT_TRUE(readGridJson(json.data(), json.size(), reread));
    // The state 2 is not in the text, yet this byte compare needs it back, so it has to be
    // supplied without a key.
    EXPECT_EQ(std::memcmp(&reread.second, &record.second, sizeof record.second), 0);
    EXPECT_EQ(std::memcmp(&reread.iso, &record.iso, sizeof record.iso), 0);
    EXPECT_EQ(std::memcmp(&reread.mapping, &record.mapping, sizeof record.mapping), 0);
    EXPECT_EQ(reread.measure.distanceTenths, 25);
    EXPECT_EQ(reread.extra.measureRange, 1);
    EXPECT_EQ(std::string(reread.note.text, reread.note.textLength), "hi");
    ASSERT_EQ(reread.visibleMarkCount, 1);
    EXPECT_EQ(reread.visibleMarks[0].imageType, 4);
    EXPECT_EQ(reread.visibleMarks[0].data[2], 3);
    ASSERT_EQ(reread.analyserCount, 1);
    EXPECT_EQ(reread.analysers[0].points[0].y, 8);
    EXPECT_STREQ(reread.analysers[0].name, "P1");
    releaseRecordBuffers(reread);

    // Without analysis objects and secondary state there are no such keys.
    record.analysers = nullptr;
    record.analyserCount = 0;
    // State 0 drops the secondary block even though its other values are still set.
    record.second.state = 0;
    const std::string plain = gridJsonOf(record);
    EXPECT_EQ(plain.find("analyser_param"), std::string::npos);
    EXPECT_EQ(plain.find("secondary_measure_param"), std::string::npos);
}

TEST(GridKind, MalformedBlocksAreRefused)
{
    IRImageGrid image;
    image.record().attribute.width = 2;
    image.record().attribute.height = 2;
    image.record().measureData.temperatures = new float[4]{1, 2, 3, 4};
    image.record().measureData.temperatureCount = 4;
    std::vector<uint8_t> good;
    ASSERT_TRUE(image.encode({0xFF, 0xD8, 0xFF, 0xD9}, good));
    const uint64_t blockStart = 4;

    // Returns a copy of the good file with width bytes overwritten at offset. For a width of 2 the
    // low half of value is what lands there on a little-endian machine.
    const auto withInt = [&](uint64_t offset, uint64_t width, uint32_t value) {
        std::vector<uint8_t> file = good;
        std::memcpy(file.data() + offset, &value, width);
        return file;
    };
    // 20 bytes of header, 16 for the four floats of the 2 x 2 matrix and 134 up to the length
    // field put it at byte 174.
    const uint64_t jsonLengthAt = blockStart + 20 + 16 + 134;
    // As an int32, 0xFFFFFFFF is position -1. The width case asks for 600 x 2 floats, or 4800
    // bytes. The last case keeps 19 bytes, one fewer than the trailer needs.
    const std::vector<uint8_t> cases[] = {
        withInt(good.size() - 20, 4, 0x7FFFFFFF),          // block past the end
        withInt(good.size() - 20, 4, 0xFFFFFFFF),          // negative position
        withInt(blockStart + 2, 2, 600),                   // width beyond the file
        withInt(jsonLengthAt, 4, 0xFFFFFFF0),              // JSON length beyond the file
        std::vector<uint8_t>(good.end() - 19, good.end()), // shorter than the trailer
    };
    for (const std::vector<uint8_t>& file : cases) {
        IRImageGrid reread;
        EXPECT_NE(reread.openBytes(file.data(), file.size()), 0);
    }
    IRImageGrid reread;
    // The unchanged bytes open, so the refusals above come from the altered bytes and not from the
    // base file.
    EXPECT_EQ(reread.openBytes(good.data(), good.size()), 0);

    // The writer refuses a matrix that is not width x height.
    image.record().measureData.temperatureCount = 3;
    std::vector<uint8_t> out;
    EXPECT_FALSE(image.encode({0xFF, 0xD8, 0xFF, 0xD9}, out));
    image.record().measureData.temperatureCount = 4;
    // 70000 is beyond 65535, the largest width the block's u16 can hold.
    image.record().attribute.width = 70000;
    EXPECT_FALSE(image.encode({0xFF, 0xD8, 0xFF, 0xD9}, out));
}

TEST(GridKind, GrayDataNeedsAMatrix)
{
    // 2 is the kind that detectKind reports for grid files. An image just created has no
    // temperatures yet.
    ImageHandle empty(CreateInfraredImage(2, "m"));
    uint8_t gray[12];
    float maximum = 0;
    float minimum = 0;
    EXPECT_EQ(GetImageGrayData(empty.get(), gray, &maximum, &minimum, 0), ImageResultFailed);

    // 20.00 .. 31.99 degrees: the automatic range lies within them, the manual one stays.
    ImageHandle image(fixtures::createGridImage(40, 30));
    std::vector<uint8_t> frame(1200);
    ASSERT_EQ(GetImageGrayData(image.get(), frame.data(), &maximum, &minimum, 0), ImageResultOk);
    EXPECT_GE(minimum, 19.99f);
    EXPECT_LE(maximum, 32.0f);
    EXPECT_LT(minimum, maximum);
    // Temperatures rise from the first pixel to the last, so the first gray value must be the
    // lower one.
    EXPECT_LT(frame.front(), frame.back());
    // Only 1 is manual.
    maximum = 40.0f;
    minimum = 10.0f;
    // The two limits are input and output at once. With 2, the 40 and 10 passed in are replaced by
    // the automatic range, hence a maximum of at most 32. With 1, below, they are used and handed
    // back.
    ASSERT_EQ(GetImageGrayData(image.get(), frame.data(), &maximum, &minimum, 2), ImageResultOk);
    EXPECT_LE(maximum, 32.0f);
    maximum = 40.0f;
    minimum = 10.0f;
    ASSERT_EQ(GetImageGrayData(image.get(), frame.data(), &maximum, &minimum, 1), ImageResultOk);
    EXPECT_NEAR(maximum, 40.0f, 0.01f);
    EXPECT_NEAR(minimum, 10.0f, 0.01f);
}

TEST(Saves, FailuresLeaveBothFilesAndSuccessRemovesThePicture)
{
    testsupport::TempDir dir;
    ImageHandle image(fixtures::createGridImage(3, 2));
    ASSERT_EQ(fixtures::saveAs(image.get(), dir, "old.jpg"), 0);
    const std::string old = testsupport::readFileBytes(dir.filePath("old.jpg"));

    // A parent that is a file: the write fails.
    const std::string jpeg = fixtures::writeJpeg(dir, "picture.jpg");
    const std::string picture = testsupport::readFileBytes(jpeg);
    EXPECT_EQ(SaveAsInfraredImage(image.get(), jpeg.c_str(), (dir.filePath("old.jpg") + "/x.jpg").c_str()),
              ImageResultFailed);
    EXPECT_EQ(testsupport::readFileBytes(jpeg), picture);
    EXPECT_EQ(testsupport::readFileBytes(dir.filePath("old.jpg")), old);
    // A matrix that no longer fits the size: nothing written, both files kept.
    ImageAttributeParam attribute{};
    GetImageAttributeParam(image.get(), &attribute);
    // The matrix holds 3 x 2 = 6 temperatures, but a width of 4 calls for 8, so encoding refuses
    // it.
    attribute.width = 4;
    SetImageAttributeParam(image.get(), &attribute);
    EXPECT_EQ(SaveAsInfraredImage(image.get(), jpeg.c_str(), dir.filePath("old.jpg").c_str()), ImageResultFailed);
    EXPECT_EQ(testsupport::readFileBytes(dir.filePath("old.jpg")), old);
    EXPECT_EQ(testsupport::readFileBytes(jpeg), picture);
    // Puts the matching size back, which the successful saves further down depend on.
    attribute.width = 3;
    SetImageAttributeParam(image.get(), &attribute);

    // A created image has no file of its own.
    EXPECT_EQ(SaveInfraredImage(image.get(), jpeg.c_str()), ImageResultFailed);
    EXPECT_EQ(testsupport::readFileBytes(jpeg), picture);

    // The picture file may be the output itself: it stays, as the output.
    const std::string same = fixtures::writeJpeg(dir, "same.jpg");
    // Removing the picture after a successful save has to be skipped when both paths are the same,
    // or the result would be lost.
    ASSERT_EQ(SaveAsInfraredImage(image.get(), same.c_str(), same.c_str()), ImageResultOk);
    const std::vector<uint8_t> written = fixtures::bytesOfFile(same);
    EXPECT_EQ(detectKind(written.data(), written.size()), 2);

    ASSERT_EQ(SaveAsInfraredImage(image.get(), jpeg.c_str(), dir.filePath("new.jpg").c_str()), ImageResultOk);
    // A missing file reads as an empty string here, which is how the removal is seen.
    EXPECT_TRUE(testsupport::readFileBytes(jpeg).empty()) << "removed after success";

    // Save writes back to the file the image came from.
    ImageHandle reopened(OpenInfraredImage(dir.filePath("new.jpg").c_str()));
    ASSERT_TRUE(reopened);
    const std::string again = fixtures::writeJpeg(dir, "again.jpg", 1);
    // The second argument is again only the picture: it is removed afterwards, while the output
    // goes to new.jpg.
    ASSERT_EQ(SaveInfraredImage(reopened.get(), again.c_str()), ImageResultOk);
    EXPECT_TRUE(testsupport::readFileBytes(again).empty());
}

} // namespace
} // namespace calorix::imageanalysis
