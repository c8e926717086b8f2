/*
 * Moves a still's parameters between their stored segment, the fixed-size block and the in-memory
 * record. Reading goes from the payload through decodeParamSegment into a block, then through
 * paramBlockToRecord into the record; writing runs the other way with recordToParamBlock and
 * encodeParamSegment. One table of byte ranges drives both record directions, so a field added
 * there is read and written alike, while the note and bytes 16..19 are handled outside it. Work on
 * the stored forms is left to the fileanalysis library, whose own block type holds the same bytes.
 */
#include "ParamForms.h"

#include "ImageRecord.h"

#include "calorix/fileanalysis/ParamBlock.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// Block words are copied in host order; the stored blocks are little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the stored blocks are little-endian");

namespace calorix::imageanalysis {

namespace param_forms {

constexpr size_t kMeasureOffset = fileanalysis::ParamBlock::kMeasureOffset;
constexpr size_t kModelSize = fileanalysis::ParamBlock::kModelSize;
constexpr size_t kNoteOffset = 100;
constexpr size_t kNoteSize = 1000;

// Word 0 lies at kMeasureOffset and each further word 4 bytes on: with the offset 1584, word 48
// starts at 1584 + 4 * 48 = 1776.
constexpr size_t measureByte(int word)
{
    return kMeasureOffset + 4 * static_cast<size_t>(word);
}

// One stretch of bytes that the block and the record share: block offset, record offset, size.
struct Mapping {
    size_t block;
    size_t record;
    size_t size;
};

#define RECORD_AT(field) offsetof(InfraredImageParam, field)

// Measure word k of the block <-> the record field the engine loads into word k.
constexpr Mapping measureWord(int word, size_t recordOffset)
{
    return {measureByte(word), recordOffset, 4};
}

// The block's order differs from the record's: blockWordsAt20 holds 16 bytes that the block splits
// around the word at 28, so its second half goes to 32; blockWordsAt1516 is split in the same way
// around the extra text. Block bytes that no entry covers, such as 1164..1499, are not carried by
// the record, so a caller that wants them back must keep the block. A size must fit both its
// record field and its block range.
const Mapping kMappings[] = {
    {0, RECORD_AT(attribute.deviceName), kModelSize},
    {12, RECORD_AT(palette.paletteIndex), 4},
    {20, RECORD_AT(attribute.blockWordsAt20), 8},
    {28, RECORD_AT(attribute.blockWordAt28), 4},
    {32, RECORD_AT(attribute.blockWordsAt20) + 8, 8},
    {40, RECORD_AT(attribute.blockWordAt40), 4},
    {44, RECORD_AT(measure.rangeMaximumTenths), 4},
    {48, RECORD_AT(measure.rangeMinimumTenths), 4},
    {52, RECORD_AT(attribute.year), 24},
    {76, RECORD_AT(iso), 20},
    {96, RECORD_AT(attribute.importance), 4},
    {1100, RECORD_AT(mapping), 12},
    {1112, RECORD_AT(fusion), 52},
    {1500, RECORD_AT(palette.paletteIndexBase), 16},
    {1516, RECORD_AT(attribute.blockWordsAt1516), 8},
    {1524, RECORD_AT(attribute.extraText), 50},
    {1576, RECORD_AT(attribute.blockWordsAt1516) + 8, 8},
    measureWord(BlockWord::Width, RECORD_AT(attribute.width)),
    measureWord(BlockWord::Height, RECORD_AT(attribute.height)),
    measureWord(BlockWord::Emissivity, RECORD_AT(measure.emissivityHundredths)),
    measureWord(BlockWord::EmissivityType, RECORD_AT(measure.emissivityType)),
    measureWord(BlockWord::Humidity, RECORD_AT(measure.humidityPercent)),
    measureWord(BlockWord::Distance, RECORD_AT(measure.distanceTenths)),
    measureWord(BlockWord::Reflected, RECORD_AT(measure.reflectedTenths)),
    {measureByte(BlockWord::ResultOffset), RECORD_AT(extra.calibrationWords7And8), 8},
    measureWord(BlockWord::Ambient, RECORD_AT(measure.ambientTenths)),
    measureWord(BlockWord::CurveStartValue, RECORD_AT(extra.currentShutterTempTenths)),
    measureWord(BlockWord::CurveOffsetA, RECORD_AT(extra.calibrationWord11)),
    measureWord(BlockWord::CurveOffsetB, RECORD_AT(extra.calibrationWord12)),
    measureWord(BlockWord::GainCoefficient, RECORD_AT(extra.calibrationWord13)),
    {measureByte(BlockWord::DistanceCoefficient0), RECORD_AT(extra.calibrationWords14To19), 24},
    measureWord(BlockWord::DriftTerm, RECORD_AT(extra.calibrationWord20)),
    measureWord(BlockWord::OffsetSquareTerm, RECORD_AT(extra.calibrationWord21)),
    measureWord(BlockWord::OffsetLinearTerm, RECORD_AT(extra.calibrationWord22)),
    measureWord(BlockWord::OffsetConstantTerm, RECORD_AT(extra.calibrationWord23)),
    {measureByte(BlockWord::CurrentTemperature), RECORD_AT(extra.calibrationWords24To26), 12},
    measureWord(BlockWord::MeasureRange, RECORD_AT(extra.measureRange)),
    measureWord(BlockWord::RawOffset, RECORD_AT(extra.calibrationWord28)),
    measureWord(BlockWord::MeasureGear, RECORD_AT(extra.calibrationWord33)),
    measureWord(BlockWord::DriftFactor, RECORD_AT(extra.calibrationWord34)),
    measureWord(BlockWord::OutputOffset, RECORD_AT(extra.calibrationWord35)),
    measureWord(BlockWord::LastShutterTemperature, RECORD_AT(extra.lastShutterTempTenths)),
    measureWord(BlockWord::LensTemperature, RECORD_AT(extra.realTimeLensTempTenths)),
    measureWord(BlockWord::LastLensTemperature, RECORD_AT(extra.lastLensTempTenths)),
    // Words 48..125 travel whole: the engine reads them from the record's curve words.
    {measureByte(BlockWord::FamilyWords), RECORD_AT(extra.curveWords48To125), 78 * 4},
    measureWord(BlockWord::EmissivityMode, RECORD_AT(measure.curveMode)),
    {measureByte(BlockWord::DistanceCoefficient6), RECORD_AT(extra.calibrationWords131To133), 12},
    measureWord(BlockWord::FirstShutterTemperature, RECORD_AT(extra.firstShutterTemp)),
    measureWord(BlockWord::Coefficient135, RECORD_AT(extra.calibrationWord135)),
    measureWord(BlockWord::AtmosphericTransmittance, RECORD_AT(measure.atmosphericTransmittance)),
    measureWord(BlockWord::OpticalTransmittance, RECORD_AT(measure.opticalTransmittance)),
};

#undef RECORD_AT

// Both copies below move kParamBlockSize bytes, so a difference in size would run past one of the
// two or leave a tail uncopied.
static_assert(sizeof(fileanalysis::ParamBlock) == kParamBlockSize, "one block, two views");

// The block as the radiometric JPEG format lays it out, and back.
fileanalysis::ParamBlock formatBlockOf(const ParamBlock& block)
{
    fileanalysis::ParamBlock formatBlock;
    std::memcpy(formatBlock.bytes(), block.data(), kParamBlockSize);
    return formatBlock;
}

ParamBlock bytesOf(const fileanalysis::ParamBlock& formatBlock)
{
    ParamBlock block;
    std::memcpy(block.data(), formatBlock.bytes(), kParamBlockSize);
    return block;
}

} // namespace param_forms

ParamBlock paramBlockForReading()
{
    return param_forms::bytesOf(fileanalysis::ParamBlock::forReading());
}

uint32_t paramFormLength(const std::string& model)
{
    // The enumerators' numeric values are the stored lengths, so the cast alone gives the byte
    // count.
    return static_cast<uint32_t>(fileanalysis::pictureBlockFormFor(model));
}

std::optional<fileanalysis::PictureBlockForm> decodeParamSegment(const uint8_t* payload, uint64_t length,
                                                                 ParamBlock& block)
{
    // Decoding starts from the caller's bytes and not from a fresh block: that is what lets bytes
    // outside the form keep their values.
    fileanalysis::ParamBlock formatBlock = param_forms::formatBlockOf(block);
    const std::optional<fileanalysis::PictureBlockForm> kept =
        fileanalysis::decodePictureBlock(payload, length, formatBlock);
    // The copy back is unconditional, so the block takes whatever the decoder left in formatBlock
    // even when no form is returned.
    block = param_forms::bytesOf(formatBlock);
    return kept;
}

std::vector<uint8_t> encodeParamSegment(const ParamBlock& block, std::optional<fileanalysis::PictureBlockForm> keptForm)
{
    return fileanalysis::encodePictureBlock(param_forms::formatBlockOf(block), keptForm);
}

void paramBlockToRecord(const ParamBlock& block, InfraredImageParam& record)
{
    using namespace param_forms;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (const Mapping& mapping : kMappings)
        std::memcpy(bytes + mapping.record, block.data() + mapping.block, mapping.size);
    const uint8_t* note = block.data() + kNoteOffset;
    // A note that fills all 1000 bytes has no terminating zero; the search then finds nothing and
    // the full size is taken as its length. A zero in the first byte gives length 0.
    const auto* end = static_cast<const uint8_t*>(std::memchr(note, 0, kNoteSize));
    const size_t noteLength = end != nullptr ? static_cast<size_t>(end - note) : kNoteSize;
    replaceTextNote(record, note, static_cast<int>(noteLength));
}

void recordToParamBlock(const InfraredImageParam& record, ParamBlock& block)
{
    using namespace param_forms;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    for (const Mapping& mapping : kMappings)
        std::memcpy(block.data() + mapping.block, bytes + mapping.record, mapping.size);
    // Bytes 16..19 have no table entry: they are written as a second copy of the word at 28 and
    // are not read back into the record.
    std::memcpy(block.data() + 16, &record.attribute.blockWordAt28, 4);
    // Clearing the whole note area first keeps the tail of a longer earlier note from showing
    // behind a shorter one, and leaves the area empty when the record has no note.
    std::memset(block.data() + kNoteOffset, 0, kNoteSize);
    // A longer text is cut to the 1000 bytes of the area; one that fills it leaves no terminator,
    // which paramBlockToRecord allows for.
    if (record.note.text != nullptr && record.note.textLength > 0)
        std::memcpy(block.data() + kNoteOffset, record.note.text,
                    std::min<size_t>(static_cast<size_t>(record.note.textLength), kNoteSize));
}

} // namespace calorix::imageanalysis
