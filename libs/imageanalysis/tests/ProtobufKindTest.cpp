/*
 * Tests stills that carry a protobuf message behind a JPEG picture. protobufFile builds such a
 * file and messageOf takes the message out again, so a test can open, edit and save through the
 * library and then inspect either the raw message or a reopened record. The rules pinned here are
 * that the measure JSON is read after the base information and overrides it, that a save merges
 * into the message already held, and that what is saved can be opened again.
 */
#include "IRImageProtobuf.h"
#include "ImageFixtures.h"
#include "ImageRecord.h"
#include "JpegSegments.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix::imageanalysis {
namespace {

using fixtures::ImageHandle;

// A protobuf still: picture, serialised message (plus any raw bytes), picture length, version, magic.
std::vector<uint8_t> protobufFile(const OrvelProto::OrvelIrImageData& message, const std::string& extraBytes = {})
{
    const std::string picture = testsupport::makeBaselineJpeg(16, 8);
    // A protobuf message has no end marker, so bytes appended here are parsed as further fields of
    // the same message.
    std::string file = picture + message.SerializeAsString() + extraBytes;
    // The picture's length is also the offset at which the message starts. With the version byte
    // and the magic it makes a trailer of 4 + 1 + 16 = 21 bytes, the 21 that messageOf counts back
    // from the end.
    const int32_t position = static_cast<int32_t>(picture.size());
    file.append(reinterpret_cast<const char*>(&position), 4);
    file.push_back(1);
    file.append(reinterpret_cast<const char*>(kProtobufMagic), 16);
    return std::vector<uint8_t>(file.begin(), file.end());
}

// Some quantities are given twice with different values, such as emissivity 0.95 in the base
// information and 0.9 in the JSON, so a test can tell which source was used.
OrvelProto::OrvelIrImageData exampleMessage(const std::string& model = "QX-proto")
{
    OrvelProto::OrvelIrImageData message;
    OrvelProto::OrvelIrImageBaseInfo& base = *message.mutable_imagebaseinfo();
    base.set_irwidth(4);
    base.set_irheight(3);
    base.set_devicename(model);
    base.set_emiss(0.95f);
    base.set_distance(2.5f);
    base.set_reflecttemp(25.0f);
    base.set_photocreatetime("2022-07-21 13:44:12");
    base.set_appversion("kept 1.0");
    base.set_isotype(1);
    // Each colour channel is a string of one raw byte, not a number in text.
    base.set_isocolor_r(std::string(1, '\x10'));
    base.set_isocolor_g(std::string(1, '\x20'));
    base.set_isocolor_b(std::string(1, '\x30'));
    OrvelProto::OrvelIrAnalyser& analyser = *base.add_analyserlist();
    analyser.set_name("A1");
    analyser.set_emiss(95);
    OrvelProto::AnalyserPoint& point = *analyser.add_anapoints();
    point.set_pointx(2);
    point.set_pointy(1);
    // The second analyser has neither name nor points, which covers an entry that is mostly empty.
    base.add_analyserlist()->set_emiss(95);
    OrvelProto::OrvelIrMeasureData& measure = *message.mutable_imagemeasuredata();
    std::string frame;
    // Sample i holds the value i; 4 x 3 samples of two bytes make the 24 bytes given as the buffer
    // length.
    for (int16_t i = 0; i < 12; ++i)
        frame.append(reinterpret_cast<const char*>(&i), 2);
    measure.set_bufferarray(frame);
    measure.set_bufferlen(24);
    measure.set_curvearray(std::string(40, '\x01'));
    measure.set_curvelength(20);
    measure.set_curvecount(2);
    // There is no key for the reflected temperature or the distance, so those two have to come
    // from the base information.
    measure.set_measuretempparamjsonstring(R"({"ucMtVersion": 3, "fNearKf": 1.5, "fEmissivity": 0.9})");
    return message;
}

OrvelProto::OrvelIrImageData messageOf(const std::vector<uint8_t>& file)
{
    int32_t position = 0;
    // For a picture of 300 bytes and a message of 200 the file has 521 bytes: the offset is read
    // at 500, and the message length is 521 - 21 - 300 = 200.
    std::memcpy(&position, file.data() + file.size() - 21, 4);
    OrvelProto::OrvelIrImageData message;
    // A parse failure is recorded but does not stop the test, which goes on with whatever the
    // message then holds.
    EXPECT_TRUE(message.ParseFromArray(file.data() + position, static_cast<int>(file.size() - 21 - position)));
    return message;
}

TEST(ProtobufKind, ReadsTheMessageThenTheMeasureJson)
{
    const std::vector<uint8_t> file = protobufFile(exampleMessage());
    ASSERT_EQ(detectKind(file.data(), file.size()), 3);
    IRImageProtobuf image;
    ASSERT_EQ(image.openBytes(file.data(), file.size()), 0);
    const InfraredImageParam& record = image.record();
    EXPECT_EQ(record.attribute.width, 4);
    EXPECT_EQ(record.attribute.year, 2022);
    EXPECT_EQ(record.attribute.month, 7);
    EXPECT_EQ(record.attribute.day, 21);
    EXPECT_EQ(record.attribute.hour, 13);
    EXPECT_EQ(record.attribute.minute, 44);
    EXPECT_EQ(record.attribute.second, 12);
    EXPECT_EQ(record.measure.emissivityHundredths, 90) << "the measure JSON comes last";
    EXPECT_EQ(record.measure.distanceTenths, 25);
    EXPECT_EQ(record.measure.reflectedTenths, 250) << "a missing key leaves the field";
    EXPECT_EQ(record.extra.measureDataVersion, 3);
    EXPECT_EQ(record.extra.nearGain, 1.5f);
    // Neither the message nor its JSON gives this value, so it is a default that opening has to
    // leave in place.
    EXPECT_EQ(record.extra.initHighLensCorrFactor, -200.0f);
    // Red 0x10, green 0x20 and blue 0x30 are packed below an alpha of 0xFF. The comparison is
    // unsigned because the top bit is set.
    EXPECT_EQ(static_cast<uint32_t>(record.iso.colour), 0xFF102030u);
    EXPECT_EQ(record.measureData.y16Count, 12);
    EXPECT_EQ(record.measureData.curveCount, 20);
    ASSERT_EQ(record.analyserCount, 2);
    EXPECT_EQ(record.analysers[0].emissivityHundredths, 95);
    EXPECT_EQ(record.analysers[0].points[0].x, 2);

    // A JSON error keeps what was read before it.
    InfraredImageParam partial{};
    initImageParam(partial);
    fixtures::DebugCapture capture;
    // The version is taken, the text "on" where another type is wanted ends the reading, and the
    // near gain of 2.0 is never applied.
    EXPECT_FALSE(readMeasureJson(R"({"ucMtVersion": 4, "bLensCorrection": "on", "fNearKf": 2.0})", partial));
    EXPECT_EQ(partial.extra.measureDataVersion, 4);
    EXPECT_EQ(partial.extra.nearGain, 0.0f);
    EXPECT_TRUE(capture.contains("It's invalid json string (protobuff)\n"));
}

TEST(ProtobufKind, RefusesMessagesWithoutAFrameSize)
{
    fixtures::DebugCapture capture;
    OrvelProto::OrvelIrImageData message = exampleMessage();
    // Only the width is changed, so the refusal can have no other cause.
    message.mutable_imagebaseinfo()->set_irwidth(0);
    const std::vector<uint8_t> noWidth = protobufFile(message);
    IRImageProtobuf image;
    EXPECT_EQ(image.openBytes(noWidth.data(), noWidth.size()), kProtobufInvalid);
    EXPECT_TRUE(capture.contains("File measure data read failed!\n"));

    std::vector<uint8_t> garbage = protobufFile(exampleMessage());
    // An offset equal to the file size lies behind the trailer: the message length would come out
    // as size - 21 - size = -21, which has to be refused before anything is parsed.
    const int32_t badPosition = static_cast<int32_t>(garbage.size());
    std::memcpy(garbage.data() + garbage.size() - 21, &badPosition, 4);
    IRImageProtobuf other;
    EXPECT_EQ(other.openBytes(garbage.data(), garbage.size()), kProtobufInvalid);
}

TEST(ProtobufKind, SavesMergeIntoTheKeptMessage)
{
    // Declared before the image handles, so it is destroyed after they have closed their images.
    testsupport::TempDir dir;
    // Field 99 is unknown to the schema: it must survive a rewrite.
    const std::string unknownField = "\xF8\x06\x2A"; // field 99, varint 42
    const std::vector<uint8_t> original = protobufFile(exampleMessage(), unknownField);
    const std::string path = dir.writeFile("p.jpg", std::string(original.begin(), original.end()));
    ImageHandle image(OpenInfraredImage(path.c_str()));
    ASSERT_TRUE(image);

    // Mode 1 with a maximum of 35.5 and a minimum of 20.1, in tenths.
    ImageMappingParam mapping{1, 355, 201};
    SetImageMappingParam(image.get(), &mapping);
    ImageIsoParam iso{};
    // The current values are read first so that only the upper limit changes; the colour must come
    // through the save as it was.
    GetImageISOParam(image.get(), &iso);
    iso.highTenths = 400;
    SetImageISOParam(image.get(), &iso);
    // Sevens differ from the stored first sample, 0, so the check after the save shows whether
    // this frame reached the file.
    std::vector<int16_t> frame(12, 7);
    ImageMeasureData data{};
    data.y16Count = 12;
    data.y16 = frame.data();
    SetImageMeasureData(image.get(), &data);
    // The save goes back to the file the image was opened from, which is why path is read again
    // below; the argument names the new JPEG.
    ASSERT_EQ(SaveInfraredImage(image.get(), fixtures::writeJpeg(dir, "new.jpg").c_str()), ImageResultOk);

    const std::vector<uint8_t> saved = fixtures::bytesOfFile(path);
    const OrvelProto::OrvelIrImageData message = messageOf(saved);
    const OrvelProto::OrvelIrImageBaseInfo& base = message.imagebaseinfo();
    EXPECT_EQ(base.dimmingmode(), 1);
    EXPECT_EQ(base.dimmingmaunalmaxtemp(), 35.5f);
    EXPECT_EQ(base.dimmingmaunalmintemp(), 20.1f);
    EXPECT_EQ(base.isotmax(), 40.0f);
    EXPECT_EQ(base.isocolor_g(), std::string(1, '\x20'));
    // The app version, the creation time and the curves were not edited. They must come from the
    // message kept since opening, so a save that built a fresh message from the record could lose
    // them.
    EXPECT_EQ(base.appversion(), "kept 1.0");
    EXPECT_EQ(base.photocreatetime(), "2022-07-21 13:44:12");
    EXPECT_EQ(message.imagemeasuredata().curvearray().size(), 40u);
    EXPECT_EQ(message.imagemeasuredata().bufferarray()[0], 0) << "only the module's raw frame is written back";
    // The merge has to update the two analysers in place: appending would give four, and the
    // second must keep its own emissivity.
    ASSERT_EQ(base.analyserlist_size(), 2);
    EXPECT_EQ(base.analyserlist(1).emiss(), 95);
    EXPECT_NE(message.SerializeAsString().find(unknownField), std::string::npos);

    ImageHandle reopened(OpenInfraredImage(path.c_str()));
    ASSERT_TRUE(reopened);
    ImageMappingParam readMapping{};
    GetImageMappingParam(reopened.get(), &readMapping);
    EXPECT_EQ(readMapping.maximumTenths, 355);
    EXPECT_EQ(readMapping.minimumTenths, 201);
}

// The measure JSON wins over the base information on reading, so an edited emissivity or reflected
// temperature written to the base information alone would be lost at the next open.
TEST(ProtobufKind, EditedEmissivityAndReflectedTemperatureSurviveAReopen)
{
    OrvelProto::OrvelIrImageData original = exampleMessage();
    // The JSON now has a reflected temperature of 21.5 against 25.0 in the base information, so
    // reading 215 below proves that the JSON was the source before the edit.
    original.mutable_imagemeasuredata()->set_measuretempparamjsonstring(
        R"({"ucMtVersion": 3, "fNearKf": 1.5, "fEmissivity": 0.9, "fReflectivity": 21.5})");
    const std::vector<uint8_t> file = protobufFile(original);
    IRImageProtobuf image;
    ASSERT_EQ(image.openBytes(file.data(), file.size()), 0);
    ASSERT_EQ(image.record().measure.emissivityHundredths, 90);
    ASSERT_EQ(image.record().measure.reflectedTenths, 215);
    image.record().measure.emissivityHundredths = 53;
    // A value below zero, -12.5, also checks that the sign survives both conversions.
    image.record().measure.reflectedTenths = -125;
    std::vector<uint8_t> saved;
    ASSERT_TRUE(image.encode(fixtures::bytesOf(testsupport::makeBaselineJpeg(8, 8)), saved));
    IRImageProtobuf reread;
    ASSERT_EQ(reread.openBytes(saved.data(), saved.size()), 0);
    EXPECT_EQ(reread.record().measure.emissivityHundredths, 53);
    EXPECT_EQ(reread.record().measure.reflectedTenths, -125);
    // Rewriting the two edited values must not drop or reset the other keys of the JSON.
    EXPECT_EQ(reread.record().extra.measureDataVersion, 3);
    EXPECT_EQ(reread.record().extra.nearGain, 1.5f);
}

TEST(ProtobufKind, TextsThatAreNotUtf8StillMakeReadableFiles)
{
    // Protobuf text fields must be UTF-8: a note or name of other bytes would make the saved
    // message unreadable, so such bytes are written as U+FFFD.
    const std::vector<uint8_t> file = protobufFile(exampleMessage());
    IRImageProtobuf image;
    ASSERT_EQ(image.openBytes(file.data(), file.size()), 0);
    // Three cases: 0xFF can never occur in UTF-8, 0xC3 0xA9 is a valid pair, and 0xE2 0x82 is a
    // three-byte sequence cut short. The pair stays and each of the three bad bytes becomes one
    // U+FFFD, so 9 bytes grow to 15.
    const char note[] = "ok \xFF\xC3\xA9 \xE2\x82";
    replaceTextNote(image.record(), note, sizeof note - 1);
    // Turns the name "A1" into an invalid lead byte followed by "1"; only the bad byte may be
    // replaced.
    image.record().analysers[0].name[0] = '\xC0';
    std::vector<uint8_t> saved;
    ASSERT_TRUE(image.encode(fixtures::bytesOf(testsupport::makeBaselineJpeg(8, 8)), saved));
    IRImageProtobuf reread;
    ASSERT_EQ(reread.openBytes(saved.data(), saved.size()), 0);
    EXPECT_EQ(std::string(reread.record().note.text, reread.record().note.textLength),
              "ok \xEF\xBF\xBD\xC3\xA9 \xEF\xBF\xBD\xEF\xBF\xBD");
    // The literal is split because a hex escape takes in every hex digit that follows, so the "1"
    // would otherwise become part of the last escape.
    EXPECT_STREQ(reread.record().analysers[0].name, "\xEF\xBF\xBD"
                                                    "1");
}

TEST(ProtobufKind, TheModuleRawFrameIsWrittenBack)
{
    // Taken from the catalogue because the device name decides whether the frame is written back:
    // with the default example name the merge test expects the old frame to stay.
    const std::string model = catalogue::models(ModelList::ProtobufA)[0];
    const std::vector<uint8_t> file = protobufFile(exampleMessage(model));
    IRImageProtobuf image;
    ASSERT_EQ(image.openBytes(file.data(), file.size()), 0);
    // Changes one sample in place, from 0 to 1234. The sample count is untouched, so the buffer
    // length must remain 24.
    image.record().measureData.y16[0] = 1234;
    std::vector<uint8_t> saved;
    ASSERT_TRUE(image.encode(fixtures::bytesOf(testsupport::makeBaselineJpeg(8, 8)), saved));
    const OrvelProto::OrvelIrMeasureData measure = messageOf(saved).imagemeasuredata();
    EXPECT_EQ(measure.bufferlen(), 24);
    int16_t first = 0;
    std::memcpy(&first, measure.bufferarray().data(), 2);
    EXPECT_EQ(first, 1234);
}

// A hundredth such as 0.29 has no exact binary form, so a conversion that cut off instead of
// rounding could turn 29 into 28. Running through 1 to 100 catches each value where that would
// happen.
TEST(ProtobufKind, EveryEmissivityHundredthRoundTrips)
{
    const std::vector<uint8_t> jpeg = fixtures::bytesOf(testsupport::makeBaselineJpeg(8, 8));
    // One image is encoded a hundred times, so each encode has to take the current emissivity and
    // not one left from an earlier round.
    IRImageProtobuf created;
    created.record().attribute.width = 1;
    created.record().attribute.height = 1;
    for (int emissivity = 1; emissivity <= 100; ++emissivity) {
        created.record().measure.emissivityHundredths = emissivity;
        std::vector<uint8_t> file;
        ASSERT_TRUE(created.encode(jpeg, file));
        // A created image's message has no frame size: give it one as a device would.
        OrvelProto::OrvelIrImageData message = messageOf(file);
        // Without a width openBytes would refuse the file, as the test on missing frame sizes
        // shows. Only the size is added; the emissivity stays as encode wrote it.
        message.mutable_imagebaseinfo()->set_irwidth(1);
        message.mutable_imagebaseinfo()->set_irheight(1);
        const std::vector<uint8_t> sized = protobufFile(message);
        IRImageProtobuf reread;
        ASSERT_EQ(reread.openBytes(sized.data(), sized.size()), 0);
        EXPECT_EQ(reread.record().measure.emissivityHundredths, emissivity);
    }
}

} // namespace
} // namespace calorix::imageanalysis
