/*
 * Checks how the parameter payload stored in a still converts to and from the fixed ParamBlock,
 * and how that block maps to the image record. The first tests fill a payload or block with
 * recognisable numbers, run the decoder or encoder and compare single words, so a wrong offset
 * shows as a wrong number. The last test works on files: it writes a still, swaps in stored blocks
 * of several lengths, then opens, saves and reopens each one.
 */
#include "ImageFixtures.h"
#include "ImageRecord.h"
#include "ParamForms.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/ParamBlockWords.h"
#include "calorix/testsupport/StoredBlockForms.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix::imageanalysis {
namespace {

// Copies four bytes out instead of casting the pointer, so alignment does not matter. The caller
// must keep offset + 4 within the block.
int32_t wordAt(const ParamBlock& block, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, block.data() + offset, 4);
    return value;
}

// Measure words are int32 values counted from byte 1584 of the block, so word 5 sits at 1604 and
// word 137 at 2132.
int32_t measureWord(const ParamBlock& block, int word)
{
    return wordAt(block, 1584 + 4 * static_cast<size_t>(word));
}

// A payload whose int32 at every multiple of 4 is its own offset + 1, under a model name.
std::vector<uint8_t> payloadOf(size_t length, const std::string& model)
{
    std::vector<uint8_t> payload(length, 0);
    // With a length of 2022 the loop ends after offset 2016, and the last two bytes stay 0.
    for (size_t offset = 0; offset + 4 <= length; offset += 4) {
        const int32_t value = static_cast<int32_t>(offset + 1);
        std::memcpy(payload.data() + offset, &value, 4);
    }
    // Clears the numbers from the first 12 bytes, so that a shorter name is followed by zeros and
    // not by leftover counter bytes. A longer name would be cut at 12.
    std::memset(payload.data(), 0, std::min<size_t>(12, length));
    std::memcpy(payload.data(), model.data(), std::min<size_t>(model.size(), 12));
    return payload;
}

// Decodes into a fresh block, so words the chosen form does not supply keep their starting value.
// The 2134 case below takes nothing and shows those values: 0 in the words checked, but -1 in word
// 136.
ParamBlock decoded(const std::vector<uint8_t>& payload)
{
    ParamBlock block = paramBlockForReading();
    decodeParamSegment(payload.data(), payload.size(), block);
    return block;
}

// Where a block word comes from: a payload offset, or a fixed value.
struct Source {
    int payloadOffset; // -1: the fixed value
    int32_t value;
};
constexpr Source at(int offset)
{
    return {offset, 0};
}
constexpr Source fixed(int32_t value)
{
    return {-1, value};
}

// Reads the expected number from the same payload bytes as the decoder, so offsets that are not
// multiples of 4, such as 2010, need no special arithmetic.
int32_t expected(const std::vector<uint8_t>& payload, Source source)
{
    if (source.payloadOffset < 0)
        return source.value;
    int32_t value = 0;
    std::memcpy(&value, payload.data() + source.payloadOffset, 4);
    return value;
}

TEST(Forms, PayloadLengthsAndModelsChooseTheForm)
{
    const std::string modelK = catalogue::models(ModelList::FileSeriesK)[0];
    const std::string modelL = catalogue::models(ModelList::FileSeriesL)[0];
    struct Case {
        size_t length;
        std::string model;
        Source word5;
        Source word128;
        Source word129;
        Source word130; // the curve mode
        Source word131;
        Source word136;
    };
    // The 2132 form has no curve mode: word 130 is set to 1, and word 131 comes from 2104, where
    // the 2236 form keeps the mode. Word 136 therefore sits at 2124 instead of 2128. In the 2100
    // case word 128 ends exactly at the payload's end (2096 + 4), so words 129, 131 and 136 read 0
    // while word 130 still gets 1.
    const Case cases[] = {
        // Exact lengths are their own form whatever the name.
        {2022, modelK, at(1520), at(2010), at(2014), at(2018), fixed(0), fixed(-1)},
        {2024, "D-camera", at(1520), at(2012), at(2016), at(2020), fixed(0), fixed(-1)},
        {2132, "D-camera", at(1604), at(2096), at(2100), fixed(1), at(2104), at(2124)},
        {2236, modelK, at(1604), at(2096), at(2100), at(2104), at(2108), at(2128)},
        // Other lengths follow the model.
        {2100, modelK, at(1604), at(2096), fixed(0), fixed(1), fixed(0), fixed(0)},
        {2200, modelL, at(1604), at(2096), at(2100), at(2104), at(2108), at(2128)},
        {2000, "Camera", at(1520), fixed(0), fixed(0), fixed(0), fixed(0), fixed(-1)},
        {1900, "plain", at(1520), fixed(0), fixed(0), fixed(0), fixed(0), fixed(-1)},
        // Short form C: the missing measure words read 0, the transmittances stay unset.
        {1520, "plain", fixed(0), fixed(0), fixed(0), fixed(0), fixed(0), fixed(-1)},
        // 2133..2135 bytes belong to no form of the K models: nothing is taken.
        {2134, modelK, fixed(0), fixed(0), fixed(0), fixed(0), fixed(0), fixed(-1)},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> payload = payloadOf(c.length, c.model);
        const ParamBlock block = decoded(payload);
        const std::pair<int, Source> words[] = {{BlockWord::Distance, c.word5},
                                                {128, c.word128},
                                                {129, c.word129},
                                                {BlockWord::EmissivityMode, c.word130},
                                                {BlockWord::DistanceCoefficient6, c.word131},
                                                {BlockWord::AtmosphericTransmittance, c.word136}};
        for (const auto& [word, source] : words)
            EXPECT_EQ(measureWord(block, word), expected(payload, source))
                << c.length << " " << c.model << " word " << word;
    }
}

TEST(Forms, WritingFollowsTheModelAndRoundTrips)
{
    const std::string modelK = catalogue::models(ModelList::FileSeriesK)[0];
    const std::string modelL = catalogue::models(ModelList::FileSeriesL)[0];
    const std::pair<std::string, size_t> models[] = {{modelK, 2132}, {modelL, 2236},  {"D-camera", 2022}, {"B", 2022},
                                                     {"C7", 2022},   {"plain", 2024}, {"", 2024}};
    for (const auto& [model, length] : models) {
        ParamBlock block = paramBlockForReading();
        std::memcpy(block.data(), model.data(), model.size());
        // Words 0 to 137 hold 1000 plus their number, so a value read back tells which word it
        // came from.
        for (int word = 0; word <= 137; ++word) {
            const int32_t value = 1000 + word;
            std::memcpy(block.data() + 1584 + 4 * word, &value, 4);
        }
        // No earlier form is passed, so the block's model name alone has to pick the length.
        const std::vector<uint8_t> payload = encodeParamSegment(block, std::nullopt);
        ASSERT_EQ(payload.size(), length) << model;
        // Each written length is one of the exact lengths of the test above, so decoding picks the
        // form by size and does not depend on the name.
        const ParamBlock reread = decoded(payload);
        EXPECT_EQ(measureWord(reread, BlockWord::Reflected), 1006) << model;
        EXPECT_EQ(measureWord(reread, 129), 1129) << model;
        // The 2132 form does not store the curve mode, so the 1130 set above is lost and reading
        // supplies 1.
        EXPECT_EQ(measureWord(reread, BlockWord::EmissivityMode), length == 2132 ? 1 : 1130) << model;
    }
}

TEST(Forms, BlockAndRecordShareTheMappedFields)
{
    ParamBlock block = paramBlockForReading();
    std::memcpy(block.data(), "QX-model", 8);
    std::memset(block.data() + 100, 'n', 1000); // a note filling its whole area
    const int32_t width = 640;
    std::memcpy(block.data() + 1584, &width, 4);
    // These 78 words map to one record array: index 20 is word 68, hence 5068, and index 77 is
    // word 125.
    for (int word = 48; word <= 125; ++word) {
        const int32_t value = 5000 + word;
        std::memcpy(block.data() + 1584 + 4 * word, &value, 4);
    }
    const int32_t unmapped = 77; // word 30 has no record field
    std::memcpy(block.data() + 1584 + 4 * 30, &unmapped, 4);

    InfraredImageParam record{};
    initImageParam(record);
    paramBlockToRecord(block, record);
    EXPECT_STREQ(record.attribute.deviceName, "QX-model");
    EXPECT_EQ(record.attribute.width, 640);
    // The note takes bytes 100 to 1099 with no zero after the text, so its length has to stop at
    // the end of the area.
    EXPECT_EQ(record.note.textLength, 1000);
    EXPECT_EQ(record.extra.curveWords48To125[20], 5068);
    EXPECT_EQ(record.measure.atmosphericTransmittance, -1);

    // Saving overlays the record on the block it came from: the unmapped word stays.
    record.attribute.blockWordAt28 = 9;
    record.extra.curveWords48To125[77] = -5;
    ParamBlock saved = block;
    recordToParamBlock(record, saved);
    EXPECT_EQ(measureWord(saved, 30), 77);
    EXPECT_EQ(measureWord(saved, 125), -5);
    // One record field feeds two places: the 9 set in blockWordAt28 appears at byte 16 as well as
    // at byte 28.
    EXPECT_EQ(wordAt(saved, 16), 9);
    EXPECT_EQ(wordAt(saved, 28), 9);
    EXPECT_EQ(saved[1099], 'n');
    releaseRecordBuffers(record);
}

// What a reopened still shows of its block.
struct StillView {
    ImageAttributeParam attribute{};
    ImageMeasureParam measure{};
    ImagePaletteParam palette{};
    std::string note;
};

StillView viewOf(uint64_t handle)
{
    StillView view;
    GetImageAttributeParam(handle, &view.attribute);
    GetImageMeasureParam(handle, &view.measure);
    GetImagePaletteParam(handle, &view.palette);
    int length = 0;
    char* note = GetImageTextNote(handle, &length);
    if (note != nullptr)
        view.note.assign(note, static_cast<size_t>(length));
    ReleaseImageBuffer(note);
    return view;
}

// Compares whole structs by their bytes, so a field that changes in a round trip fails the test
// even though no check names it.
void expectSameView(const StillView& actual, const StillView& expected)
{
    EXPECT_EQ(std::memcmp(&actual.attribute, &expected.attribute, sizeof actual.attribute), 0);
    EXPECT_EQ(std::memcmp(&actual.measure, &expected.measure, sizeof actual.measure), 0) << "transmittances";
    EXPECT_EQ(std::memcmp(&actual.palette, &expected.palette, sizeof actual.palette), 0) << "palette base, h, b, s";
    EXPECT_EQ(actual.note, expected.note);
}

// A still of this library's own writer under a name of the 2024 rule.
std::string writtenStill(const testsupport::TempDir& dir)
{
    fixtures::ImageHandle created(fixtures::createExifImage(4, 3, "QXa-05"));
    std::vector<int16_t> curve(3000);
    std::vector<int16_t> frame(12);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-400 + static_cast<int>(i));
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<int16_t>(500 + 7 * static_cast<int>(i));
    ImageMeasureData data{};
    data.y16Count = static_cast<int32_t>(frame.size());
    data.y16 = frame.data();
    data.curveCount = static_cast<int32_t>(curve.size());
    data.curve = curve.data();
    // The data struct only points into the two vectors, which stay alive until after the save
    // below.
    SetImageMeasureData(created.get(), &data);
    EXPECT_EQ(fixtures::saveAs(created.get(), dir, "written.jpg"), ImageResultOk);
    return testsupport::readFileBytes(dir.filePath("written.jpg"));
}

TEST(Forms, ReSavesKeepTheFormTheBlockWasReadIn)
{
    testsupport::TempDir dir;
    const std::string written = writtenStill(dir);
    EXPECT_EQ(testsupport::parameterPayloadOf(written).size(), 2024u) << "a created image takes its name's form";
    for (const testsupport::StoredBlockCase& c : testsupport::storedBlockCases()) {
        SCOPED_TRACE(c.label);
        const std::string original = testsupport::withStoredBlock(written, c);
        const std::vector<uint8_t> stored = testsupport::parameterPayloadOf(original);
        const std::string path = dir.writeFile("still.jpg", original);
        StillView view;
        {
            // The inner scope closes this handle before the saved files are read and reopened, so
            // the later views come from the files alone.
            fixtures::ImageHandle image(OpenInfraredImage(path.c_str()));
            ASSERT_TRUE(image);
            view = viewOf(image.get());
            ASSERT_EQ(fixtures::saveAs(image.get(), dir, "copy.jpg"), ImageResultOk);
            // The still is rewritten in place, so the loop below reads new bytes under the old
            // path.
            ASSERT_EQ(SaveInfraredImage(image.get(), path.c_str()), ImageResultOk);
        }
        EXPECT_EQ(view.note.size(), 1000u);
        for (const std::string& saved : {path, dir.filePath("copy.jpg")}) {
            // Comparing the payload bytes also covers parts of the block that no getter in viewOf
            // returns.
            EXPECT_EQ(testsupport::parameterPayloadOf(testsupport::readFileBytes(saved)),
                      testsupport::resizedPayload(stored, c.savedLength))
                << saved;
            fixtures::ImageHandle reopened(OpenInfraredImage(saved.c_str()));
            ASSERT_TRUE(reopened);
            expectSameView(viewOf(reopened.get()), view);
        }
    }

    // A device name changed after reading does not move the kept form.
    const testsupport::StoredBlockCase whole = testsupport::storedBlockCases()[3];
    // Guards the index 3 above: if the table's order changed, the rest would test another form.
    ASSERT_EQ(whole.storedLength, 2236u);
    const std::string path = dir.writeFile("renamed.jpg", testsupport::withStoredBlock(written, whole));
    fixtures::ImageHandle image(OpenInfraredImage(path.c_str()));
    ASSERT_TRUE(image);
    ImageAttributeParam attribute{};
    GetImageAttributeParam(image.get(), &attribute);
    // A fresh block named D-camera is written with 2022 bytes in the test above. Here the payload
    // must stay at 2236 although the name now begins with D- too.
    std::strcpy(attribute.deviceName, "D-9");
    SetImageAttributeParam(image.get(), &attribute);
    ASSERT_EQ(SaveInfraredImage(image.get(), path.c_str()), ImageResultOk);
    const std::vector<uint8_t> saved = testsupport::parameterPayloadOf(testsupport::readFileBytes(path));
    ASSERT_EQ(saved.size(), 2236u);
    // The string ends at the first zero byte, so this also needs a zero right after the new name,
    // with no tail of a longer former one.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(saved.data())), "D-9");
}

} // namespace
} // namespace calorix::imageanalysis
