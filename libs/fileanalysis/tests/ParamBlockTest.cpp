/*
 * Checks how the parameter block is turned into stored bytes and back, for pictures and for single
 * frames. A stored form is a selection of the block's bytes, and the payload length or else the
 * model name decides which form applies. The tests fill a block with a recognisable pattern,
 * encode it, decode it over a block of reading defaults and compare byte ranges, so a field that a
 * form leaves out shows up as a default. They also cover merging a caller's block into a held one
 * and building a block from the public parameter view.
 */
#include "calorix/fileanalysis/ParamBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace calorix::fileanalysis {
namespace {

// A block whose every byte differs from its neighbours', with `model` at its start.
ParamBlock patternedBlock(const std::string& model)
{
    ParamBlock block;
    // The pattern repeats only after 256 bytes, because 7 is odd, so a field copied to an offset a
    // few words off does not compare equal.
    for (size_t i = 0; i < sizeof block; ++i)
        block.bytes()[i] = static_cast<uint8_t>(i * 7 + 3);
    // Clearing the name field first leaves a shorter name padded with zeros rather than with
    // pattern bytes; a longer name is cut to the field's size.
    std::memset(block.imagePart, 0, ParamBlock::kModelSize);
    std::memcpy(block.imagePart, model.data(), std::min(model.size(), ParamBlock::kModelSize));
    return block;
}

// Compares the half-open range from first up to but not including end, so adjoining ranges can
// share a boundary.
bool sameBytes(const ParamBlock& left, const ParamBlock& right, size_t first, size_t end)
{
    return std::memcmp(left.bytes() + first, right.bytes() + first, end - first) == 0;
}

// Byte position of a measure word in the block in memory. The words start at 1584, so word 130
// lies at 1584 + 4 * 130 = 2104. Stored forms that leave something out have different positions.
size_t wordByte(int word)
{
    return ParamBlock::kMeasureOffset + 4 * static_cast<size_t>(word);
}

// Round trip for each form when no earlier form is known. The ranges compared show which bytes a
// form carries, and the other expectations show what a reader finds in the gaps.
TEST(ParamBlockForms, EachModelIsWrittenInItsFormAndReadBack)
{
    struct Case {
        const char* model;
        size_t length;
    };
    // "Cam" and "CXk-01" both begin with C but take 2022 and 2132 bytes, so the K rule has to win
    // over the first letter.
    const Case cases[] = {
        {"CXk-01", 2132},  // a K name beginning with "C"
        {"QXk2-03", 2132}, // K2
        {"QXg-01", 2132},  // G
        {"QXl-02", 2236},  // L
        {"Bolt", 2022},    // B, C and D models share the oldest form
        {"Cam", 2022},     {"D1", 2022}, {"Arc", 2024}, {"", 2024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const ParamBlock written = patternedBlock(c.model);
        const std::vector<uint8_t> payload = encodePictureBlock(written, std::nullopt);
        ASSERT_EQ(payload.size(), c.length);

        // Decoding writes only what the form holds, so the starting block supplies the rest: -1
        // for the transmittances, for instance.
        ParamBlock read = ParamBlock::forReading();
        decodePictureBlock(payload.data(), payload.size(), read);
        EXPECT_TRUE(sameBytes(read, written, 0, 1500));
        switch (c.length) {
        // 2132 is 1584 image bytes plus 137 words: 0 to 129 and 131 to 137. Word 130 is skipped,
        // which moves the later words 4 bytes forward in the payload.
        case 2132:
            EXPECT_TRUE(sameBytes(read, written, 1500, wordByte(130)));
            EXPECT_EQ(read.word(BlockWord::EmissivityMode), 1)
                << "the curve mode is not stored; this form always uses the table";
            EXPECT_TRUE(sameBytes(read, written, wordByte(131), wordByte(138)));
            EXPECT_EQ(read.word(BlockWord::FocalCorrectionScale), 0);
            EXPECT_EQ(read.word(BlockWord::OutputScale), 0);
            break;
        case 2236:
            EXPECT_TRUE(sameBytes(read, written, 0, sizeof read));
            break;
        // 2022 is 1500 image bytes plus 522: words 0 to 126, the first half of word 127, and words
        // 128 to 130, or 508 + 2 + 12.
        case 2022:
            EXPECT_TRUE(sameBytes(read, ParamBlock::forReading(), 1500, 1584));
            EXPECT_TRUE(sameBytes(read, written, wordByte(0), wordByte(127) + 2)) << "up to the two switch bytes";
            // The last two bytes of word 127 are not stored, so they must differ from the written
            // pattern.
            EXPECT_FALSE(sameBytes(read, written, wordByte(127) + 2, wordByte(128)));
            EXPECT_TRUE(sameBytes(read, written, wordByte(128), wordByte(131)));
            EXPECT_EQ(read.word(BlockWord::AtmosphericTransmittance), -1);
            break;
        // 2024 is 1500 image bytes plus the 131 words 0 to 130, this time with word 127 complete.
        case 2024:
            EXPECT_TRUE(sameBytes(read, ParamBlock::forReading(), 1500, 1584));
            EXPECT_TRUE(sameBytes(read, written, wordByte(0), wordByte(131)));
            EXPECT_EQ(read.word(BlockWord::DistanceCoefficient6), 0);
            EXPECT_EQ(read.word(BlockWord::OpticalTransmittance), -1);
            break;
        }
    }
}

TEST(ParamBlockForms, ExactLengthsReadInTheirFormWhateverTheModel)
{
    // A payload of one of the four sizes names its form, so files written under another rule read.
    const ParamBlock written = patternedBlock("QXa-01"); // a 2024-form model
    const std::vector<uint8_t> whole(written.bytes(), written.bytes() + sizeof written);

    ParamBlock read = ParamBlock::forReading();
    // The block in memory serves as the payload, cut to 2132 bytes. In that form the bytes after
    // word 129 belong to word 131 onwards, so the comparison below stops at word 130.
    decodePictureBlock(whole.data(), 2132, read);
    EXPECT_EQ(read.word(BlockWord::EmissivityMode), 1);
    EXPECT_TRUE(sameBytes(read, written, 0, wordByte(130)));

    read = ParamBlock::forReading();
    decodePictureBlock(whole.data(), 2236, read);
    EXPECT_TRUE(sameBytes(read, written, 0, sizeof read));

    const ParamBlock kModel = patternedBlock("QXk-03");
    std::vector<uint8_t> legacy = encodePictureBlock(patternedBlock("Cam"), std::nullopt);
    // Puts a K name into a payload of 2022 bytes. The name alone would select the 2132 form, so
    // the -1 below shows that the length decides.
    std::memcpy(legacy.data(), kModel.imagePart, ParamBlock::kModelSize);
    read = ParamBlock::forReading();
    decodePictureBlock(legacy.data(), legacy.size(), read);
    EXPECT_EQ(read.model(), "QXk-03");
    EXPECT_EQ(read.word(BlockWord::AtmosphericTransmittance), -1)
        << "read as the 2022 form, which has no transmittances";
}

// A block read from a known form is written back in that form, even if its model would now select
// another, so rewriting a file does not shift its stored fields.
TEST(ParamBlockForms, WritersKeepTheFormABlockWasReadIn)
{
    struct Case {
        const char* model;
        uint64_t storedLength;
        uint64_t writtenLength;
    };
    // 2030 and 2016 match no form, so nothing is kept and the model decides: QXa-01 is written as
    // 2024 bytes, D1 as 2022.
    const Case cases[] = {
        {"QXa-01", 2022, 2022}, {"D1", 2024, 2024},     {"QXa-01", 2132, 2132},
        {"D1", 2236, 2236},     {"QXa-01", 2030, 2024}, {"D1", 2016, 2022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedLength);
        const std::optional<PictureBlockForm> stored = pictureBlockFormOfLength(c.storedLength);
        std::vector<uint8_t> payload =
            encodePictureBlockAs(patternedBlock(c.model), stored ? *stored : pictureBlockFormFor(c.model));
        // For the odd lengths this creates the mismatch: 2024 bytes gain six zeros to make 2030,
        // and 2022 bytes lose their last six to make 2016. The resize after writing undoes the
        // first and puts zeros in place of the lost bytes in the second.
        payload.resize(c.storedLength, 0);
        ParamBlock read = ParamBlock::forReading();
        const std::optional<PictureBlockForm> kept = decodePictureBlock(payload.data(), payload.size(), read);
        EXPECT_EQ(kept, stored);
        std::vector<uint8_t> written = encodePictureBlock(read, kept);
        ASSERT_EQ(written.size(), c.writtenLength);
        payload.resize(c.writtenLength, 0);
        EXPECT_EQ(written, payload) << "the stored bytes, cut or padded to the written form";

        // A name changed after reading does not move a kept form; without one it does.
        std::memcpy(read.imagePart, "QXl-02\0", 7);
        EXPECT_EQ(encodePictureBlock(read, kept).size(), kept ? c.storedLength : 2236u);
    }
}

// When the length names no form, the model inside the payload does, and short input is filled up
// with zeros.
TEST(ParamBlockForms, OtherLengthsFollowThePayloadsModel)
{
    const ParamBlock kBlock = patternedBlock("QXk-04");
    const std::vector<uint8_t> whole(kBlock.bytes(), kBlock.bytes() + sizeof kBlock);

    ParamBlock read = ParamBlock::forReading();
    // A K payload is either 2132 bytes without word 130 or at least 2136 with it, which is 1584 +
    // 4 * 138. The lengths between fit neither.
    decodePictureBlock(whole.data(), 2134, read);
    EXPECT_TRUE(sameBytes(read, ParamBlock::forReading(), 0, sizeof read)) << "2133..2135 bytes change nothing";

    // The block is still at its defaults, since the call before changed nothing. Here word 130 is
    // taken from the payload instead of being set to 1, and what follows word 137 is dropped.
    decodePictureBlock(whole.data(), 2200, read);
    EXPECT_TRUE(sameBytes(read, kBlock, 0, wordByte(138)));
    EXPECT_EQ(read.word(BlockWord::FocalCorrectionScale), 0);

    read = ParamBlock::forReading();
    decodePictureBlock(whole.data(), 100, read); // short: padded
    EXPECT_TRUE(sameBytes(read, kBlock, 0, 100));
    EXPECT_EQ(read.word(BlockWord::EmissivityMode), 1);

    // 12 bytes or fewer carry no model: the 2024 form, which leaves the transmittances unset.
    read = ParamBlock::forReading();
    // The name is still copied, but it does not choose the form. Had QXk-04 selected the K form,
    // the mode would read 1 as in the 100-byte case; the zero comes from padding.
    decodePictureBlock(whole.data(), 12, read);
    EXPECT_EQ(read.model(), "QXk-04");
    EXPECT_EQ(read.word(BlockWord::Width), 0);
    EXPECT_EQ(read.word(BlockWord::EmissivityMode), 0);
    EXPECT_EQ(read.word(BlockWord::AtmosphericTransmittance), -1);
}

TEST(ParamBlockForms, InstallingOverAHeldBlockTakesOnlyWhatTheCallerCarries)
{
    const ParamBlock held = patternedBlock("QXa-01");
    ParamBlock given = patternedBlock("QXf-02");
    // Inverting the bytes after the name makes the two blocks differ at each of those positions,
    // so a range can match only one of them and its origin is certain.
    for (size_t i = ParamBlock::kModelSize; i < sizeof given; ++i)
        given.bytes()[i] = static_cast<uint8_t>(~given.bytes()[i]);

    ParamBlock viewed = held;
    // A parameter view may replace only the fields it carries. The ranges checked below adjoin
    // from byte 12 to the end except at word 9, so a field changing sides is noticed; the held
    // model name stays.
    overlayBlock(given, BlockSource::ParamView, viewed);
    EXPECT_EQ(viewed.model(), "QXa-01");
    EXPECT_TRUE(sameBytes(viewed, given, 12, 44));
    EXPECT_TRUE(sameBytes(viewed, held, 44, 76)) << "range limits and capture time stay";
    EXPECT_TRUE(sameBytes(viewed, given, 76, 1164));
    EXPECT_TRUE(sameBytes(viewed, held, 1164, wordByte(0)));
    EXPECT_TRUE(sameBytes(viewed, given, wordByte(0), wordByte(7)));
    EXPECT_TRUE(sameBytes(viewed, held, wordByte(7), wordByte(9)));
    EXPECT_EQ(viewed.word(BlockWord::Ambient), given.word(BlockWord::Ambient));
    EXPECT_TRUE(sameBytes(viewed, held, wordByte(10), wordByte(136)));
    EXPECT_TRUE(sameBytes(viewed, given, wordByte(136), wordByte(138)));
    EXPECT_TRUE(sameBytes(viewed, held, wordByte(138), sizeof viewed));

    ParamBlock created = held;
    // This source brings the measure words up to 129 but not the last two bytes of word 127, the
    // same two that the 2022 form does not store. Word 130 and everything after it stay as held.
    overlayBlock(given, BlockSource::ImageAndMeasure, created);
    EXPECT_EQ(created.word(BlockWord::Ambient), given.word(BlockWord::Ambient));
    EXPECT_TRUE(sameBytes(created, held, 1164, wordByte(0))) << "1500..1583 are not the caller's";
    EXPECT_TRUE(sameBytes(created, given, wordByte(126), wordByte(127) + 2));
    EXPECT_TRUE(sameBytes(created, held, wordByte(127) + 2, wordByte(128)));
    EXPECT_TRUE(sameBytes(created, given, wordByte(128), wordByte(130)));
    EXPECT_TRUE(sameBytes(created, held, wordByte(130), sizeof created));
}

TEST(ParamBlockForms, TheViewAndTheBuiltBlocksCarryTheirFields)
{
    ParamBlock block = patternedBlock("QXc-01");
    const FileParamInfo view = paramViewOf(block);
    EXPECT_EQ(view.width, block.word(BlockWord::Width));
    EXPECT_EQ(view.ambientTemperature, block.word(BlockWord::Ambient));
    EXPECT_EQ(view.opticalTransmittance, block.word(BlockWord::OpticalTransmittance));
    EXPECT_EQ(std::memcmp(&view.fields, block.imagePart, sizeof view.fields), 0);

    // Building from the view goes the other way. Fields the view lacks cannot be recovered from
    // the pattern, so they get fixed values: offset 0, shutter temperature 2300 and output scale
    // 100.
    const ParamBlock rebuilt = buildBlock(view);
    EXPECT_TRUE(sameBytes(rebuilt, block, 0, 1164));
    EXPECT_EQ(rebuilt.word(BlockWord::Distance), block.word(BlockWord::Distance));
    EXPECT_EQ(rebuilt.word(BlockWord::ResultOffset), 0);
    EXPECT_EQ(rebuilt.word(BlockWord::ShutterTemperature), 2300);
    EXPECT_EQ(rebuilt.word(BlockWord::OutputScale), 100);
    EXPECT_EQ(rebuilt.word(BlockWord::AtmosphericTransmittance), block.word(BlockWord::AtmosphericTransmittance));
}

TEST(FrameBlockForms, LengthsAndModelsChooseTheForm)
{
    thermo::MeasureParamBlock written;
    // Each word holds 1000 plus its own index, so a decoded value tells which word it came from.
    for (int i = 0; i < thermo::MeasureParamBlock::kWordCount; ++i)
        written.words[i] = 1000 + i;
    // The frame forms hold words alone: 548 bytes are 137 words without word 130, 652 are 163
    // words, and 524 are words 0 to 130.
    EXPECT_EQ(encodeFrameBlock(written, "QXk-05").size(), 548u);
    EXPECT_EQ(encodeFrameBlock(written, "QXg-01").size(), 548u);
    EXPECT_EQ(encodeFrameBlock(written, "QXl-01").size(), 652u);
    EXPECT_EQ(encodeFrameBlock(written, "QXa-01").size(), 524u);

    const std::vector<uint8_t> compact = encodeFrameBlock(written, "QXk-05");
    thermo::MeasureParamBlock read = frameBlockForReading();
    // The model passed in would select the 524 form, but the length of 548 decides. Word 137 is
    // the payload's last, so 1137 shows that the gap at word 130 was put back.
    decodeFrameBlock(compact.data(), compact.size(), "QXa-01", read);
    EXPECT_EQ(read.words[129], 1129);
    EXPECT_EQ(read.words[BlockWord::EmissivityMode], 1);
    EXPECT_EQ(read.words[BlockWord::OpticalTransmittance], 1137);
    // This word is not in the payload, whose values end at 1137, so 2300 comes from the reading
    // side.
    EXPECT_EQ(read.words[BlockWord::ShutterTemperature], 2300);

    // 524 bytes under a K model: the 524 form, words 0..130.
    const std::vector<uint8_t> standard = encodeFrameBlock(written, "QXa-01");
    read = frameBlockForReading();
    decodeFrameBlock(standard.data(), standard.size(), "QXk-05", read);
    EXPECT_EQ(read.words[BlockWord::EmissivityMode], 1130);
    EXPECT_EQ(read.words[BlockWord::DistanceCoefficient6], 0);
    EXPECT_EQ(read.words[BlockWord::AtmosphericTransmittance], -1);

    read = frameBlockForReading();
    decodeFrameBlock(compact.data(), 550, "QXk-05", read);
    EXPECT_EQ(read.words[BlockWord::Width], 0) << "549..551 bytes belong to no form";
    // 540 bytes are 135 words: 0 to 129, then 131 to 135. Word 135 is therefore the last one read,
    // and the transmittances after it get zeros from padding rather than keeping -1.
    decodeFrameBlock(compact.data(), 540, "QXk-05", read);
    EXPECT_EQ(read.words[BlockWord::Width], 1000);
    EXPECT_EQ(read.words[BlockWord::Coefficient135], 1135);
    EXPECT_EQ(read.words[BlockWord::AtmosphericTransmittance], 0) << "padded";
}

} // namespace
} // namespace calorix::fileanalysis
