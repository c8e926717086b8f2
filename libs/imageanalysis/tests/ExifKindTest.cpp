/*
 * Tests the radiometric JPEG kind end to end: opening, querying, gray rendering, saving and
 * refusing. Many tests let writeFilePicture produce a file through the other library's writer,
 * open it as it is or after editing its bytes, and compare the answers with the samples kept in
 * WrittenPicture. payloadOf and firstSegmentOf look into the marker segments, so that saved files
 * can be compared and written ones cut at known places. builtFile makes minimal files for the
 * detection of kinds, where no measurement data is needed.
 */
#include "IRImageExif.h"
#include "ImageFixtures.h"
#include "JpegSegments.h"

#include "OvFileAnalysis.h"

#include "calorix/common/ByteReader.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/ParamBlockWords.h"
#include "calorix/common/RegularFile.h"
#include "calorix/testsupport/ExifRecipe.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/OddPaths.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace calorix::imageanalysis {
namespace {

using fixtures::ImageHandle;

// A radiometric JPEG written by the measurement file library's own writer: a 4 x 3 frame, a rising
// curve, two marks, audio, two analysis objects, a doodle, custom bytes, and values in measure
// words that have no record field of their own (68..125).
struct WrittenPicture {
    std::string path;
    std::vector<int16_t> curve;
    // The samples as they were passed to the writer, row by row, so that tests can compare what
    // the reader returns.
    std::vector<int16_t> y16;
};

// Writes a picture with a frame of the given size; the model decides which stored form of the
// parameter block the writer uses. The 16 x 8 JPEG underneath is unrelated to the frame size. A
// failed save is reported with EXPECT, as ASSERT cannot be used in a function that returns a
// value, so the path comes back even then.
WrittenPicture writeFilePicture(const testsupport::TempDir& dir, const std::string& name, const std::string& model,
                                int width = 4, int height = 3)
{
    FileImageParamInfo image{};
    std::memcpy(image.fields.model, model.data(), std::min(model.size(), sizeof image.fields.model));
    image.fields.paletteIndex = 3;
    image.fields.rangeUpper = 500;
    image.fields.captureTime[0] = 2024;
    std::strcpy(image.fields.notes, "roof, north side");
    MeasureParamInfo measure{};
    int32_t* words = measure.words;
    words[BlockWord::Width] = width;
    words[BlockWord::Height] = height;
    words[BlockWord::Emissivity] = 95;
    words[BlockWord::Humidity] = 70;
    words[BlockWord::Distance] = 20;
    words[BlockWord::Reflected] = 200;
    words[BlockWord::Ambient] = 230;
    words[BlockWord::GainCoefficient] = 78;
    // Word 70 lies in the run 48..125 that the record carries whole; its value must come through a
    // save unchanged.
    words[70] = 7070;
    words[BlockWord::OutputScaleH2] = -125;
    WrittenPicture picture;
    for (int i = 0; i < 3000; ++i)
        picture.curve.push_back(static_cast<int16_t>(-400 + i));
    // Steps of 7 give each pixel of a small frame its own value: pixel 5 holds 500 + 7 * 5 = 535.
    // From 300 pixels on the pattern repeats, so no value exceeds 500 + 7 * 299 = 2593 and int16
    // is wide enough for a frame of any size.
    for (int i = 0; i < width * height; ++i)
        picture.y16.push_back(static_cast<int16_t>(500 + 7 * (i % 300)));
    const uint8_t markBytes[] = {'V', 'I', 'S'};
    // The second mark is empty, a case the file must carry as well as the filled one.
    const FileVLMarkInfo marks[] = {{3, markBytes}, {0, nullptr}};
    const uint8_t audio[] = {1, 2, 3, 4, 5};
    const FilePoint points[] = {{1, 1}, {2, 2}};
    FileAnalyserInfo analysers[2] = {};
    std::strcpy(analysers[0].name, "R1");
    analysers[0].emissivity = 90;
    analysers[0].pointCount = 2;
    analysers[0].points = points;
    // R2 keeps its zeroed point count and null points, so the list also covers an object without
    // points.
    std::strcpy(analysers[1].name, "R2");
    const FilePoint doodlePoints[] = {{0, 0}, {3, 2}, {1, 1}};
    const FileDoodleInfo doodles[] = {{{1, 2, 3, 4, 5, 6, 7, 8}, 3, doodlePoints}};
    const uint8_t custom[] = {'c', 'u', 's', 't'};
    // South and below sea level, so that the reader's signs show.
    ExifSaveInfo exif = testsupport::exampleExif<ExifSaveInfo>();
    exif.latitudeRef = "S";
    exif.latitudeDegrees = 31;
    exif.latitudeMinutes = 30;
    exif.latitudeSeconds = 45.8;
    exif.altitudeRef = 1;
    exif.altitude = 408.0;
    picture.path = dir.writeFile(name, testsupport::makeBaselineJpeg(16, 8));
    const int result = saveFileWithExifAndMeasureInfo(picture.path.c_str(), &exif, &image, &measure,
                                                      picture.curve.data(), static_cast<int>(picture.curve.size()),
                                                      picture.y16.data(), static_cast<int>(picture.y16.size()), marks,
                                                      2, audio, 5, analysers, 2, doodles, 1, custom, 4);
    EXPECT_EQ(result, 1) << name;
    return picture;
}

// The joined payload of a marker's segments, and how many segments it had.
std::vector<uint8_t> payloadOf(const std::vector<uint8_t>& file, uint16_t marker, int* segments = nullptr)
{
    std::vector<uint8_t> payload;
    int count = 0;
    // The walk starts at offset 2, behind the two bytes of the start marker, and the payloads are
    // appended as the segments are visited, which joins one that was split over several segments.
    walkAppSegments(file.data(), file.size(), 2, [&](const JpegSegment& segment) {
        if (segment.marker != marker)
            return;
        ++count;
        payload.insert(payload.end(), file.begin() + static_cast<std::ptrdiff_t>(segment.payloadOffset),
                       file.begin() + static_cast<std::ptrdiff_t>(segment.payloadOffset + segment.payloadLength));
    });
    if (segments != nullptr)
        *segments = count;
    return payload;
}

TEST(ExifKind, FilesOfTheMeasurementLibraryOpenInEveryForm)
{
    testsupport::TempDir dir;
    // Each model is paired with the payload length its form must have, so that all four forms are
    // covered.
    const std::pair<std::string, size_t> models[] = {{catalogue::models(ModelList::FileSeriesK)[0], 2132},
                                                     {catalogue::models(ModelList::FileSeriesL)[0], 2236},
                                                     {"D-4", 2022},
                                                     {"QX-1", 2024}};
    for (const auto& [model, form] : models) {
        const WrittenPicture written = writeFilePicture(dir, model + ".jpg", model);
        const std::vector<uint8_t> original = fixtures::bytesOfFile(written.path);
        ASSERT_EQ(payloadOf(original, 0xFFE2).size(), form) << model;
        ASSERT_EQ(detectKind(original.data(), original.size()), 1) << model;

        ImageHandle image(OpenInfraredImage(written.path.c_str()));
        ASSERT_TRUE(image) << model;
        ImageAttributeParam attribute{};
        ImageMeasureParam measure{};
        ImageGpsParam gps{};
        GetImageAttributeParam(image.get(), &attribute);
        GetImageMeasureParam(image.get(), &measure);
        GetImageGPSParam(image.get(), &gps);
        EXPECT_EQ(std::string(attribute.deviceName), model);
        EXPECT_EQ(attribute.width, 4);
        EXPECT_EQ(attribute.year, 2024);
        EXPECT_EQ(measure.emissivityHundredths, 95);
        EXPECT_EQ(measure.distanceTenths, 20);
        EXPECT_EQ(measure.rangeMaximumTenths, 500);
        // The southern reference makes 31 degrees, 30 minutes and 45.8 seconds into -31.512722;
        // dropping the fraction of the seconds would move it by 0.8 / 3600 = 0.00022, far beyond
        // the tolerance.
        EXPECT_NEAR(gps.latitude, -(31 + 30 / 60.0 + 45.8 / 3600.0), 1e-6) << "seconds keep their fraction";
        EXPECT_NEAR(gps.longitude, 8 + 32 / 60.0 + 0.5 / 3600.0, 1e-6);
        EXPECT_EQ(double(gps.altitude), -408.0);
        int count = 0;
        const int16_t* y16 = GetImageY16Data(image.get(), &count);
        ASSERT_EQ(count, 12);
        EXPECT_TRUE(std::equal(written.y16.begin(), written.y16.end(), y16));
        int length = 0;
        char* note = GetImageTextNote(image.get(), &length);
        EXPECT_EQ(std::string(note, length), "roof, north side");
        ReleaseImageBuffer(note);
        EXPECT_NE(GetImageAudioNote(image.get(), &length), nullptr);
        EXPECT_EQ(length, 5);
        ImageAnalyserRecord* analysers = GetImageAnalyserArray(image.get(), &count);
        ASSERT_EQ(count, 2);
        EXPECT_STREQ(analysers[0].name, "R1");
        EXPECT_EQ(analysers[0].pointCount, 2);
        EXPECT_EQ(analysers[0].points[1].y, 2);
        EXPECT_EQ(analysers[1].pointCount, 0);
        ReleaseImageAnalyserArray(analysers, count);
        // The engine measures the frame the file carried.
        EXPECT_EQ(GetPointTemperature(image.get(), 1, 1), GetTemperatureWithY16(image.get(), written.y16[5]));

        // Saved again, the parameter block (words 68..125 included), curve, frame and lists are the
        // bytes the other library wrote.
        ASSERT_EQ(fixtures::saveAs(image.get(), dir, model + ".saved.jpg"), 0);
        const std::vector<uint8_t> saved = fixtures::bytesOfFile(dir.filePath(model + ".saved.jpg"));
        // Joined payloads are compared and not raw file bytes, so the way the saver splits them
        // does not matter. The Exif segment 0xFFE1 is outside the range.
        for (uint16_t marker = 0xFFE2; marker <= 0xFFE9; ++marker)
            EXPECT_EQ(payloadOf(saved, marker), payloadOf(original, marker)) << model << " marker " << marker;
        ImageHandle reopened(OpenInfraredImage(dir.filePath(model + ".saved.jpg").c_str()));
        EXPECT_TRUE(reopened);
    }
}

TEST(ExifKind, LargeFramesSpanSegmentsAndTheFirstFrameStays)
{
    testsupport::TempDir dir;
    ImageHandle image(fixtures::createExifImage(400, 250, "QX-1"));
    // 400 x 250 samples take 200000 bytes, more than the 65533 that one JPEG segment can hold, so
    // the frame must be split.
    std::vector<int16_t> frame(100000);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<int16_t>(i);
    ImageMeasureData data{};
    data.y16Count = static_cast<int32_t>(frame.size());
    data.y16 = frame.data();
    SetImageMeasureData(image.get(), &data);
    // A created image writes its own marked Exif segment, so its file opens again.
    ASSERT_EQ(fixtures::saveAs(image.get(), dir, "large.jpg"), 0);

    std::vector<uint8_t> file = fixtures::bytesOfFile(dir.filePath("large.jpg"));
    int segments = 0;
    EXPECT_EQ(payloadOf(file, 0xFFE4, &segments).size(), 200000u);
    // Three segments hold at most 3 * 65533 = 196599 bytes, so a fourth is needed for the rest.
    EXPECT_EQ(segments, 4);
    ImageHandle reopened(OpenInfraredImage(dir.filePath("large.jpg").c_str()));
    ASSERT_TRUE(reopened);
    int count = 0;
    const int16_t* y16 = GetImageY16Data(reopened.get(), &count);
    ASSERT_EQ(count, 100000);
    EXPECT_EQ(y16[99999], static_cast<int16_t>(99999));

    // A second, shorter frame run after another segment does not replace the first frame.
    IRImageExif exif;
    // Without a visitor the walk serves for its return value alone, the offset where the
    // application segments end; bytes inserted there follow the existing segments.
    const uint64_t bodyStart = walkAppSegments(file.data(), file.size(), 2, nullptr);
    // Two segments: 0xFFE9 with length 3, so one payload byte, and 0xFFE4 with length 6, so four
    // payload bytes or two samples. The length field counts its own two bytes.
    const uint8_t shortRun[] = {0xFF, 0xE9, 0x00, 0x03, 0x01, 0xFF, 0xE4, 0x00, 0x06, 9, 9, 9, 9};
    file.insert(file.begin() + static_cast<std::ptrdiff_t>(bodyStart), std::begin(shortRun), std::end(shortRun));
    ASSERT_EQ(exif.openBytes(file.data(), file.size()), 0);
    EXPECT_EQ(exif.record().measureData.y16Count, 100000);
    // The one-byte 0xFFE9 payload turns up as the custom bytes, which shows that the reader did
    // get as far as the inserted segments.
    EXPECT_EQ(exif.record().note.customLength, 1);
}

TEST(ExifKind, TheMarkerTagMustHoldAnAcceptedValue)
{
    testsupport::TempDir dir;
    const std::vector<uint8_t> written = fixtures::bytesOfFile(writeFilePicture(dir, "m.jpg", "QX-1").path);
    const auto withMarker = [&](const char* value) {
        std::vector<uint8_t> file = written;
        const auto found = std::search(file.begin(), file.end(), "****", "****" + 5);
        // The value and its terminating zero take the same five bytes as before, so segment
        // lengths and offsets stay valid.
        std::memcpy(&*found, value, 5);
        return file;
    };
    fixtures::DebugCapture capture;
    IRImageExif ovir;
    const std::vector<uint8_t> accepted = withMarker("OVIR");
    EXPECT_EQ(ovir.openBytes(accepted.data(), accepted.size()), 0);
    IRImageExif other;
    const std::vector<uint8_t> refused = withMarker("ABCD");
    EXPECT_EQ(other.openBytes(refused.data(), refused.size()), kNotMarkedExif);
    EXPECT_TRUE(capture.contains("Read jpeg exif data failed!\n"));
    IRImageExif notJpeg;
    const std::vector<uint8_t> text = fixtures::bytesOf("hello world, no picture");
    // Text without a JPEG start gets its own code, apart from kNotMarkedExif, so the two refusals
    // can be told apart.
    EXPECT_EQ(notJpeg.openBytes(text.data(), text.size()), kNotJpeg);
}

TEST(ExifKind, ElectricBlockGoesLastWithItsNewPosition)
{
    testsupport::TempDir dir;
    std::vector<uint8_t> file = fixtures::bytesOfFile(writeFilePicture(dir, "e.jpg", "QX-1").path);
    // The appended block is 5 data bytes, a 4-byte start position and the 16-byte magic, 25 bytes
    // in all, with the position counted from the start of the file.
    std::vector<uint8_t> block = {'g', 'r', 'i', 'd', '!'};
    // Taken before anything is appended, so it is the offset at which the block will start.
    const uint32_t position = static_cast<uint32_t>(file.size());
    block.insert(block.end(), reinterpret_cast<const uint8_t*>(&position),
                 reinterpret_cast<const uint8_t*>(&position) + 4);
    block.insert(block.end(), std::begin(kGridMagic), std::end(kGridMagic));
    file.insert(file.end(), block.begin(), block.end());
    const std::string path = dir.writeFile("electric.jpg", std::string(file.begin(), file.end()));
    ASSERT_EQ(detectKind(file.data(), file.size()), 4);

    ImageHandle image(OpenInfraredImage(path.c_str()));
    ASSERT_TRUE(image);
    // A different picture underneath moves the block, so a position copied unchanged from the
    // source file would no longer fit.
    const std::string jpeg = dir.writeFile("bigger.jpg", testsupport::makeBaselineJpeg(64, 64, 3));
    ASSERT_EQ(SaveAsInfraredImage(image.get(), jpeg.c_str(), dir.filePath("out.jpg").c_str()), ImageResultOk);
    const std::vector<uint8_t> saved = fixtures::bytesOfFile(dir.filePath("out.jpg"));
    ASSERT_GT(saved.size(), block.size());
    const size_t blockStart = saved.size() - block.size();
    uint32_t stored = 0;
    // The position sits in front of the magic: 4 + 16 = 20 bytes before the end.
    std::memcpy(&stored, saved.data() + saved.size() - 20, 4);
    EXPECT_EQ(stored, blockStart);
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + 5, saved.begin() + static_cast<std::ptrdiff_t>(blockStart)));
    EXPECT_EQ(detectKind(saved.data(), saved.size()), 4);
}

TEST(ExifKind, GrayDataChoosesOrKeepsTheRange)
{
    testsupport::TempDir dir;
    ImageHandle image(OpenInfraredImage(writeFilePicture(dir, "g.jpg", "QX-1").path.c_str()));
    ASSERT_TRUE(image);
    uint8_t gray[12] = {};
    // Start values that the first call must replace: with 0 as its last argument it chooses the
    // range and reports it here. With 1, as in the second call, it uses the given range and leaves
    // it as it was.
    float maximum = 1000.0f;
    float minimum = -1000.0f;
    ASSERT_EQ(GetImageGrayData(image.get(), gray, &maximum, &minimum, 0), ImageResultOk);
    EXPECT_NE(maximum, 1000.0f);
    EXPECT_NE(minimum, -1000.0f);
    maximum = 80.0f;
    minimum = 10.0f;
    ASSERT_EQ(GetImageGrayData(image.get(), gray, &maximum, &minimum, 1), ImageResultOk);
    EXPECT_EQ(maximum, 80.0f);
    EXPECT_EQ(minimum, 10.0f);
    uint32_t bgra[12] = {};
    EXPECT_EQ(ConvertGrayToBGRA(image.get(), bgra, gray, 0), ImageResultOk);
    // Palette 0 is plain gray: the value is repeated in all three colour bytes under a full alpha,
    // so 0x80 gives 0xFF808080.
    EXPECT_EQ(bgra[0], 0xFF000000u + gray[0] * 0x010101u);
}

// A range the user sets on a still of a model of the centred curve (the same mapping as the video
// frames'): the range's ends at the raw values where the picture's temperatures cross them, and the
// 256 gray values shared equally between them, as the colour scale shows the range.
TEST(ExifKind, ManualRangeGivesEachPixelTheGrayOfItsTemperature)
{
    testsupport::TempDir dir;
    // 40 x 30 pixels run through the whole pattern, raw values 500 to 2593, which gives the frame
    // a temperature span wide enough for ranges inside it.
    const WrittenPicture written = writeFilePicture(dir, "m.jpg", "QX-1", 40, 30);
    ImageHandle image(OpenInfraredImage(written.path.c_str()));
    ASSERT_TRUE(image);
    const auto temperatureOf = [&](int raw) { return GetTemperatureWithY16(image.get(), raw); };
    const auto [lowest, highest] = std::minmax_element(written.y16.begin(), written.y16.end());
    const float frameLow = temperatureOf(*lowest);
    const float frameHigh = temperatureOf(*highest);
    const float span = frameHigh - frameLow;
    ASSERT_GT(span, 10.0f);
    const std::pair<float, float> ranges[] = {
        {frameLow + 0.2f * span, frameLow + 0.45f * span}, // inside the picture's
        {frameLow - 5.0f, frameLow + 0.9f * span},         // from below it (its top reads the curve's end)
        {frameLow - 20.0f, frameLow - 2.0f},               // below it: every pixel the hottest colour
    };
    for (const auto& [minTemp, maxTemp] : ranges) {
        SCOPED_TRACE(std::to_string(minTemp) + " .. " + std::to_string(maxTemp));
        // Finds the raw value of each end by asking for temperatures, starting 1000 steps outside
        // the frame's values and moving inwards. lowRaw stops just before the temperature passes
        // minTemp, highRaw just before it falls under maxTemp; the ASSERTs make sure that each
        // search starts on the right side.
        int lowRaw = *lowest - 1000;
        ASSERT_LE(temperatureOf(lowRaw), minTemp);
        while (temperatureOf(lowRaw + 1) <= minTemp)
            ++lowRaw;
        int highRaw = *highest + 1000;
        ASSERT_GE(temperatureOf(highRaw), maxTemp);
        while (temperatureOf(highRaw - 1) >= maxTemp)
            --highRaw;
        std::vector<uint8_t> gray(written.y16.size());
        float maximum = maxTemp;
        float minimum = minTemp;
        ASSERT_EQ(GetImageGrayData(image.get(), gray.data(), &maximum, &minimum, 1), ImageResultOk);
        int worst = 0;
        for (size_t i = 0; i < gray.size(); ++i) {
            // Raw values outside the range take the gray of its nearer end. Inside, with ends 1000
            // and 1512, the value 1256 gives 256 * 256 / 512 = 128; the upper end itself gives 256
            // and is held to 255. The ends cannot coincide, because minTemp is below maxTemp, so
            // the divisor is not zero.
            const int raw = std::clamp<int>(written.y16[i], lowRaw, highRaw);
            worst = std::max(worst, std::abs(std::min(255, (raw - lowRaw) * 256 / (highRaw - lowRaw)) - int(gray[i])));
        }
        EXPECT_LE(worst, 1);
    }
}

// Files built byte by byte: start marker, an optional APP1 with the marked Exif header, further
// segments, picture bytes, an optional trailer magic.
std::vector<uint8_t> builtFile(bool exif, std::initializer_list<uint16_t> markers, const uint8_t* magic,
                               const char* tiff = "MM")
{
    std::vector<uint8_t> file = {0xFF, 0xD8};
    if (exif) {
        // Length 0x0010 counts itself and 14 bytes: "Exif" with two zeros, then an 8-byte TIFF
        // header. Just the two byte-order letters vary with tiff; the other header fields stay in
        // big-endian order.
        const uint8_t app1[] = {0xFF,
                                0xE1,
                                0x00,
                                0x10,
                                'E',
                                'x',
                                'i',
                                'f',
                                0,
                                0,
                                static_cast<uint8_t>(tiff[0]),
                                static_cast<uint8_t>(tiff[1]),
                                0x00,
                                0x2A,
                                0x00,
                                0x00,
                                0x00,
                                0x08};
        file.insert(file.end(), std::begin(app1), std::end(app1));
    }
    for (const uint16_t marker : markers) {
        const uint8_t segment[] = {static_cast<uint8_t>(marker >> 8), static_cast<uint8_t>(marker), 0x00, 0x03, 0x00};
        file.insert(file.end(), std::begin(segment), std::end(segment));
    }
    // An empty table segment, whose length 2 covers the length field alone, and the end marker.
    // 0xFFDB is no application segment, so it ends their run.
    const uint8_t picture[] = {0xFF, 0xDB, 0x00, 0x02, 0xFF, 0xD9};
    file.insert(file.end(), std::begin(picture), std::end(picture));
    if (magic != nullptr)
        file.insert(file.end(), magic, magic + 16);
    return file;
}

TEST(KindDetection, KindsOfByteBuiltFiles)
{
    // 3 + 16 bytes: the magic is complete, but the 4-byte position that belongs before it does not
    // fit.
    std::vector<uint8_t> nineteenGrid(3, 0);
    nineteenGrid.insert(nineteenGrid.end(), std::begin(kGridMagic), std::end(kGridMagic));
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int32_t kind;
    };
    // The expected kinds are 0 for none, 1 for marked Exif, 2 for a grid trailer, 3 for protobuf
    // and 4 for Exif and grid together. Exif counts when a segment other than APP1 follows and the
    // byte order is MM; the rows with APP1s alone and with II and an APP2 give 0 for want of one
    // of these.
    const Case cases[] = {
        {"10 bytes", std::vector<uint8_t>(10, 0xFF), 0},
        {"19 bytes with the grid magic", nineteenGrid, 2},
        {"grid magic alone", builtFile(false, {}, kGridMagic), 2},
        {"grid magic, marked Exif, APP2", builtFile(true, {0xFFE2}, kGridMagic), 4},
        {"marked Exif and APP2", builtFile(true, {0xFFE2, 0xFFE4}, nullptr), 1},
        {"Exif followed only by APP1s", builtFile(true, {0xFFE1, 0xFFE1}, nullptr), 0},
        {"little-endian Exif", builtFile(false, {0xFFE2}, nullptr, "II"), 0},
        {"II with APP2", builtFile(true, {0xFFE2}, nullptr, "II"), 0},
        {"protobuf magic", builtFile(false, {}, kProtobufMagic), 3},
        {"plain JPEG", builtFile(false, {0xFFE0}, nullptr), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detectKind(c.file.data(), c.file.size()), c.kind) << c.name;

    // The 19-byte grid file is recognised and then refused by the grid reader.
    testsupport::TempDir dir;
    const std::string path = dir.writeFile("short.jpg", std::string(nineteenGrid.begin(), nineteenGrid.end()));
    EXPECT_EQ(OpenInfraredImage(path.c_str()), nullptr);
    // Created after the grid file was tried, so both messages come from the two opens that follow.
    fixtures::DebugCapture capture;
    EXPECT_EQ(OpenInfraredImage(dir.filePath("missing.jpg").c_str()), nullptr);
    EXPECT_EQ(OpenInfraredImage(dir.writeFile("empty.jpg", "").c_str()), nullptr);
    EXPECT_TRUE(capture.contains("Open file failed!\n"));
    EXPECT_TRUE(capture.contains("File is empty!\n"));
}

// A radiometric JPEG cut short inside its raw frame (a card pulled during a copy): the whole
// segments of the frame are there, the rest is not.
TEST(ExifKind, ACutRawFrameOpensShowsWhatItHoldsAndIsNotMeasured)
{
    testsupport::TempDir dir;
    constexpr int kWidth = 400;
    constexpr int kHeight = 250;
    const WrittenPicture written = writeFilePicture(dir, "whole.jpg", "QX-1", kWidth, kHeight);
    std::vector<uint8_t> file = fixtures::bytesOfFile(written.path);
    std::vector<JpegSegment> frameSegments;
    walkAppSegments(file.data(), file.size(), 2, [&](const JpegSegment& segment) {
        if (segment.marker == 0xFFE4)
            frameSegments.push_back(segment);
    });
    // 200000 frame bytes in segments of up to 65532 make four; the cut then falls 1000 bytes into
    // the third and leaves two whole ones.
    ASSERT_EQ(frameSegments.size(), 4u);
    file.resize(static_cast<size_t>(frameSegments[2].payloadOffset + 1000));
    const std::string cutPath = dir.writeFile("cut.jpg", std::string(file.begin(), file.end()));

    ImageHandle whole(OpenInfraredImage(written.path.c_str()));
    ImageHandle cut(OpenInfraredImage(cutPath.c_str()));
    ASSERT_TRUE(whole);
    ASSERT_TRUE(cut) << "the picture still opens";
    int count = 0;
    ASSERT_NE(GetImageY16Data(cut.get(), &count), nullptr);
    // Whole segments alone count: two of 65532 bytes hold 65532 samples of 2 bytes, that is 163
    // rows of 400 and 332 samples of the next. The 1000 bytes of the third are dropped.
    constexpr int kKept = 2 * 65532 / 2;
    EXPECT_EQ(count, kKept);

    std::vector<float> temperatures(kWidth * kHeight);
    EXPECT_EQ(GetImageTemperature(whole.get(), temperatures.data()), 0);
    EXPECT_EQ(GetImageTemperature(cut.get(), temperatures.data()), -1);
    // The Advanced calls pass an emissivity of 0.9, which a successful one would store as 90; the
    // check for 95 below relies on that difference.
    EXPECT_EQ(GetAdvancedImageTemperature(cut.get(), temperatures.data(), 0.9f, 1.0f, 50, 20.0f), -1);
    EXPECT_NE(GetPointTemperature(whole.get(), 1, 1), kImageNoTemperature);
    EXPECT_EQ(GetPointTemperature(cut.get(), 1, 1), kImageNoTemperature);
    EXPECT_EQ(GetAdvancedPointTemperature(cut.get(), 1, 1, 0.9f, 1.0f, 50, 20.0f), kImageNoTemperature);
    ImageMeasureParam measure{};
    GetImageMeasureParam(cut.get(), &measure);
    EXPECT_EQ(measure.emissivityHundredths, 95) << "a refused query stores nothing";

    // The gray picture shows the rows that were read; the missing ones take the coldest value's gray.
    std::vector<uint8_t> gray(kWidth * kHeight);
    float maxTemp = 0;
    float minTemp = 0;
    ASSERT_EQ(GetImageGrayData(cut.get(), gray.data(), &maxTemp, &minTemp, 0), 0);
    EXPECT_GT(maxTemp, minTemp);
    // Looked up among the kept pixels alone, so the filled-in ones cannot supply the minimum they
    // are compared with.
    const auto [darkest, brightest] = std::minmax_element(gray.begin(), gray.begin() + kKept);
    EXPECT_LT(*darkest, *brightest);
    EXPECT_TRUE(std::all_of(gray.begin() + kKept, gray.end(), [&](uint8_t value) { return value == *darkest; }));
    std::vector<uint32_t> colours(kWidth * kHeight);
    EXPECT_EQ(ConvertGrayToBGRA(cut.get(), colours.data(), gray.data(), 2), 0);
    EXPECT_NE(colours[size_t(darkest - gray.begin())], colours[size_t(brightest - gray.begin())]);

    // Cut inside its first segment the file has no frame left at all: it opens, without measuring.
    file.resize(static_cast<size_t>(frameSegments[0].payloadOffset + 1000));
    ImageHandle frameless(
        OpenInfraredImage(dir.writeFile("frameless.jpg", std::string(file.begin(), file.end())).c_str()));
    ASSERT_TRUE(frameless);
    EXPECT_EQ(GetImageTemperature(frameless.get(), temperatures.data()), -1);
    EXPECT_EQ(GetPointTemperature(frameless.get(), 1, 1), kImageNoTemperature);
}

// The first segment of a marker in a file.
JpegSegment firstSegmentOf(const std::vector<uint8_t>& file, uint16_t marker)
{
    // A marker of 0 means nothing found yet, so later segments of the same marker do not replace
    // the first. If there is none, the expectation fails and a zeroed segment is returned.
    JpegSegment found{};
    walkAppSegments(file.data(), file.size(), 2, [&](const JpegSegment& segment) {
        if (segment.marker == marker && found.marker == 0)
            found = segment;
    });
    EXPECT_EQ(found.marker, marker);
    return found;
}

void raiseWidthTo64(std::vector<uint8_t>& file)
{
    // The 2024-byte form the writer chose for the model: measure word 0 follows 1500 image bytes.
    const JpegSegment block = firstSegmentOf(file, 0xFFE2);
    ASSERT_EQ(block.payloadLength, 2024u);
    ASSERT_EQ(file[block.payloadOffset + 1500], 4);
    // The words are little-endian, so this is the low byte of the width and one write turns 4 into
    // 64. The block then claims 64 x 3 = 192 pixels while the frame still has 12.
    file[block.payloadOffset + 1500] = 64;
}

void cutRawFrameByOneByte(std::vector<uint8_t>& file)
{
    const JpegSegment frame = firstSegmentOf(file, 0xFFE4);
    ASSERT_EQ(frame.payloadLength, 24u);
    // The 24 bytes are 12 samples; the 23 left hold 11 whole ones and half of another.
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(frame.payloadOffset + frame.payloadLength - 1));
    // The byte before the payload is the low half of the big-endian length field, lowered from 26
    // to 25 so that the walk still finds the next segment. It lies in front of the erased byte, so
    // its offset is unchanged.
    file[frame.payloadOffset - 1] = static_cast<uint8_t>(file[frame.payloadOffset - 1] - 1);
}

void dropRawFrame(std::vector<uint8_t>& file)
{
    const JpegSegment frame = firstSegmentOf(file, 0xFFE4);
    // The marker and length field go with the payload.
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(frame.payloadOffset - 4),
               file.begin() + static_cast<std::ptrdiff_t>(frame.payloadOffset + frame.payloadLength));
}

// A still whose raw frame is shorter than its width x height, or missing, edited byte by byte from
// a written picture: it opens and its gray picture shows, but every query that reads the frame
// answers its failure value and stores nothing. A raw value the caller gives converts as on the
// file as written, which measures.
TEST(ExifKind, AShortRawFrameFailsEveryQueryThatReadsIt)
{
    struct Case {
        const char* name;
        void (*edit)(std::vector<uint8_t>&);
        int width;
        int y16Count;
    };
    // The unedited file has to come first: its conversions are kept in wholeConversions, and the
    // later rows are compared with them.
    const Case cases[] = {
        {"as written", nullptr, 4, 12},
        {"width raised to 64", &raiseWidthTo64, 64, 12},
        {"raw-frame segment cut by one byte", &cutRawFrameByOneByte, 4, 11},
        {"raw-frame segment dropped", &dropRawFrame, 4, 0},
    };
    testsupport::TempDir dir;
    const WrittenPicture written = writeFilePicture(dir, "whole.jpg", "QX-1");
    const int raw = written.y16[5];
    float wholeConversions[2] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file = fixtures::bytesOfFile(written.path);
        if (c.edit != nullptr)
            c.edit(file);
        ImageHandle image(OpenInfraredImage(
            dir.writeFile(std::string(c.name) + ".jpg", std::string(file.begin(), file.end())).c_str()));
        ASSERT_TRUE(image);
        ImageAttributeParam attribute{};
        ASSERT_EQ(GetImageAttributeParam(image.get(), &attribute), ImageResultOk);
        ASSERT_EQ(attribute.width, c.width);
        int count = 0;
        EXPECT_EQ(GetImageY16Data(image.get(), &count) != nullptr, c.y16Count > 0);
        EXPECT_EQ(count, c.y16Count);
        const size_t cells = size_t(attribute.width) * size_t(attribute.height);
        std::vector<uint8_t> gray(cells);
        float maxTemp = 0;
        float minTemp = 0;
        // The gray picture shows what the frame holds; without a frame there is none.
        EXPECT_EQ(GetImageGrayData(image.get(), gray.data(), &maxTemp, &minTemp, 0),
                  c.y16Count > 0 ? ImageResultOk : ImageResultFailed);

        // The stored parameters' answers first: the Advanced ones store theirs.
        std::vector<float> matrix(cells, 12345.0f);
        std::vector<float> advancedMatrix(cells, 12345.0f);
        const int matrixResult = GetImageTemperature(image.get(), matrix.data());
        // Initialisers in braces run from left to right, so the answers from the stored parameters
        // come before the Advanced calls change them. Entries 0 and 3 convert a given raw value;
        // 1, 2 and 4 need the frame.
        const float temperatures[] = {
            GetTemperatureWithY16(image.get(), raw),
            GetPointTemperature(image.get(), 1, 1),
            GetSecondaryTemperature(image.get(), 30.0f, 0.9f, 1.0f, 50, 20.0f),
            GetAdvancedTemperatureWithY16(image.get(), raw, 0.9f, 1.0f, 50, 20.0f),
            GetAdvancedPointTemperature(image.get(), 1, 1, 0.9f, 1.0f, 50, 20.0f),
        };
        const int advancedMatrixResult =
            GetAdvancedImageTemperature(image.get(), advancedMatrix.data(), 0.9f, 1.0f, 50, 20.0f);
        ImageMeasureParam measure{};
        GetImageMeasureParam(image.get(), &measure);
        if (c.edit == nullptr) {
            EXPECT_EQ(matrixResult, ImageResultOk);
            EXPECT_EQ(advancedMatrixResult, ImageResultOk);
            for (const float temperature : temperatures)
                EXPECT_NE(temperature, kImageNoTemperature);
            EXPECT_GT(temperatures[1], -100.0f);
            // The direct conversion, the point query and the matrix cell must agree, once for the
            // stored and once for the Advanced parameters.
            EXPECT_EQ(temperatures[0], temperatures[1]);
            EXPECT_EQ(matrix[5], temperatures[1]);
            EXPECT_EQ(temperatures[3], temperatures[4]);
            EXPECT_EQ(advancedMatrix[5], temperatures[4]);
            EXPECT_EQ(measure.emissivityHundredths, 90) << "the Advanced queries stored their values";
            wholeConversions[0] = temperatures[0];
            wholeConversions[1] = temperatures[3];
        } else {
            EXPECT_EQ(matrixResult, ImageResultFailed);
            EXPECT_EQ(advancedMatrixResult, ImageResultFailed);
            EXPECT_EQ(temperatures[1], kImageNoTemperature);
            EXPECT_EQ(temperatures[2], kImageNoTemperature);
            EXPECT_EQ(temperatures[4], kImageNoTemperature);
            EXPECT_EQ(temperatures[0], wholeConversions[0]) << "a given raw value needs no frame";
            EXPECT_EQ(temperatures[3], wholeConversions[1]);
            EXPECT_EQ(measure.emissivityHundredths, 90) << "only the conversion that answered stored its values";
        }
    }
}

// Paths picked by accident answer at once (in a child, so that a hang cannot block the suite). The
// huge file is a whole radiometric picture padded far beyond any camera's still.
TEST(ExifKind, OddPathsAreRefusedAtOnce)
{
    testsupport::TempDir dir;
    const WrittenPicture written = writeFilePicture(dir, "small.jpg", "QX-1");
    const std::string picture = testsupport::readFileBytes(written.path);
    // The size limit is exceeded by one byte, and the padded file starts with a real picture, so
    // its size is what must get it refused.
    for (const testsupport::OddPath& odd : testsupport::makeOddPaths(dir, "jpg", kLargestStillBytes + 1, picture)) {
        SCOPED_TRACE(odd.name);
        const std::optional<int64_t> handle = testsupport::callInChild([&] {
            // The handle leaves the child as an integer; in the parent it just tells null from not
            // null, since the pointer belongs to the child.
            const auto opened = int64_t(reinterpret_cast<uintptr_t>(OpenInfraredImage(odd.path.c_str())));
            return opened;
        });
        ASSERT_TRUE(handle.has_value()) << "the open hung";
        EXPECT_EQ(*handle, 0);
    }
    // The same picture without padding opens, so the huge file was not refused for its content.
    ImageHandle small(OpenInfraredImage(written.path.c_str()));
    EXPECT_TRUE(small);
}

} // namespace
} // namespace calorix::imageanalysis
