#include "ParamForms.h"

#include "ImageRecord.h"

#include "calorix/common/ModelCatalogue.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>

// Block words are copied in host order; the stored blocks are little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the stored blocks are little-endian");

namespace calorix::imageanalysis {

namespace param_forms {

constexpr size_t kMeasureOffset = 1584;
constexpr size_t kModelSize = 12;
constexpr size_t kNoteOffset = 100;
constexpr size_t kNoteSize = 1000;

constexpr size_t measureByte(int word)
{
    return kMeasureOffset + 4 * static_cast<size_t>(word);
}

// Block bytes [first, end).
struct ByteRange {
    size_t first;
    size_t end;
};

std::vector<uint8_t> paddedTo(const uint8_t* payload, uint64_t length, size_t size)
{
    std::vector<uint8_t> padded(size, 0);
    if (length > 0)
        std::memcpy(padded.data(), payload, static_cast<size_t>(std::min<uint64_t>(length, size)));
    return padded;
}

// Copies consecutive source bytes into the ranges of the block.
void scatter(const uint8_t* source, ParamBlock& block, std::initializer_list<ByteRange> ranges)
{
    for (const ByteRange& range : ranges) {
        std::memcpy(block.data() + range.first, source, range.end - range.first);
        source += range.end - range.first;
    }
}

std::vector<uint8_t> gather(const ParamBlock& block, std::initializer_list<ByteRange> ranges)
{
    std::vector<uint8_t> out;
    for (const ByteRange& range : ranges)
        out.insert(out.end(), block.begin() + static_cast<std::ptrdiff_t>(range.first),
                   block.begin() + static_cast<std::ptrdiff_t>(range.end));
    return out;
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
    measureWord(0, RECORD_AT(attribute.width)),
    measureWord(1, RECORD_AT(attribute.height)),
    measureWord(2, RECORD_AT(measure.emissivityHundredths)),
    measureWord(3, RECORD_AT(measure.emissivityType)),
    measureWord(4, RECORD_AT(measure.humidityPercent)),
    measureWord(5, RECORD_AT(measure.distanceTenths)),
    measureWord(6, RECORD_AT(measure.reflectedTenths)),
    {measureByte(7), RECORD_AT(extra.calibrationWords7And8), 8},
    measureWord(9, RECORD_AT(measure.ambientTenths)),
    measureWord(10, RECORD_AT(extra.currentShutterTempTenths)),
    measureWord(11, RECORD_AT(extra.calibrationWord11)),
    measureWord(12, RECORD_AT(extra.calibrationWord12)),
    measureWord(13, RECORD_AT(extra.calibrationWord13)),
    {measureByte(14), RECORD_AT(extra.calibrationWords14To19), 24},
    measureWord(20, RECORD_AT(extra.calibrationWord20)),
    measureWord(21, RECORD_AT(extra.calibrationWord21)),
    measureWord(22, RECORD_AT(extra.calibrationWord22)),
    measureWord(23, RECORD_AT(extra.calibrationWord23)),
    {measureByte(24), RECORD_AT(extra.calibrationWords24To26), 12},
    measureWord(27, RECORD_AT(extra.measureRange)),
    measureWord(28, RECORD_AT(extra.calibrationWord28)),
    measureWord(33, RECORD_AT(extra.calibrationWord33)),
    measureWord(34, RECORD_AT(extra.calibrationWord34)),
    measureWord(35, RECORD_AT(extra.calibrationWord35)),
    measureWord(45, RECORD_AT(extra.lastShutterTempTenths)),
    measureWord(46, RECORD_AT(extra.realTimeLensTempTenths)),
    measureWord(47, RECORD_AT(extra.lastLensTempTenths)),
    // Words 48..125 travel whole: the engine reads them from the record's curve words.
    {measureByte(48), RECORD_AT(extra.curveWords48To125), 78 * 4},
    measureWord(130, RECORD_AT(measure.curveMode)),
    {measureByte(131), RECORD_AT(extra.calibrationWords131To133), 12},
    measureWord(134, RECORD_AT(extra.firstShutterTemp)),
    measureWord(135, RECORD_AT(extra.calibrationWord135)),
    measureWord(136, RECORD_AT(measure.atmosphericTransmittance)),
    measureWord(137, RECORD_AT(measure.opticalTransmittance)),
};

#undef RECORD_AT

bool isCompactModel(const std::string& model)
{
    return catalogue::contains(ModelList::FileSeriesK, model.c_str()) ||
           catalogue::contains(ModelList::FileSeriesG, model.c_str());
}

} // namespace param_forms

ParamBlock paramBlockForReading()
{
    using param_forms::measureByte;
    ParamBlock block{};
    std::memset(block.data() + measureByte(136), 0xFF, 8);
    return block;
}

uint32_t paramFormLength(const std::string& model)
{
    if (param_forms::isCompactModel(model))
        return 2132;
    if (catalogue::contains(ModelList::FileSeriesL, model.c_str()))
        return 2236;
    if (!model.empty() && (model[0] == 'B' || model[0] == 'C' || model[0] == 'D'))
        return 2022;
    return 2024;
}

void decodeParamSegment(const uint8_t* payload, uint64_t length, ParamBlock& block)
{
    using namespace param_forms;
    uint64_t form = length;
    if (length != 2022 && length != 2024 && length != 2132 && length != 2236)
        form = paramFormLength(length > kModelSize ? fieldText(reinterpret_cast<const char*>(payload), kModelSize)
                                                   : std::string());
    switch (form) {
    case 2132:
        if (length <= 2132) {
            const std::vector<uint8_t> padded = paddedTo(payload, length, 2132);
            scatter(padded.data(), block, {{0, measureByte(130)}, {measureByte(131), measureByte(138)}});
            const int32_t tableMode = 1;
            std::memcpy(block.data() + measureByte(130), &tableMode, 4);
        } else if (length >= measureByte(138)) {
            std::memcpy(block.data(), payload, measureByte(138));
        } // 2133..2135 bytes belong to no form: the block stays as it is
        break;
    case 2236:
        std::memcpy(block.data(), payload, static_cast<size_t>(std::min<uint64_t>(length, kParamBlockSize)));
        break;
    case 2022: {
        const std::vector<uint8_t> padded = paddedTo(payload, length, 2022);
        scatter(padded.data(), block, {{0, 1500}, {measureByte(0), measureByte(0) + 522}});
        // Words 128..130 follow the two bytes kept of word 127.
        scatter(padded.data() + 2010, block, {{measureByte(128), measureByte(131)}});
        break;
    }
    default: {
        const std::vector<uint8_t> padded = paddedTo(payload, length, 2024);
        scatter(padded.data(), block, {{0, 1500}, {measureByte(0), measureByte(131)}});
    }
    }
}

std::vector<uint8_t> encodeParamSegment(const ParamBlock& block)
{
    using namespace param_forms;
    switch (paramFormLength(fieldText(reinterpret_cast<const char*>(block.data()), kModelSize))) {
    case 2132:
        return gather(block, {{0, measureByte(130)}, {measureByte(131), measureByte(138)}});
    case 2236:
        return std::vector<uint8_t>(block.begin(), block.end());
    case 2022:
        return gather(block, {{0, 1500}, {measureByte(0), measureByte(127) + 2}, {measureByte(128), measureByte(131)}});
    default:
        return gather(block, {{0, 1500}, {measureByte(0), measureByte(131)}});
    }
}

void paramBlockToRecord(const ParamBlock& block, InfraredImageParam& record)
{
    using namespace param_forms;
    auto* bytes = reinterpret_cast<uint8_t*>(&record);
    for (const Mapping& mapping : kMappings)
        std::memcpy(bytes + mapping.record, block.data() + mapping.block, mapping.size);
    const uint8_t* note = block.data() + kNoteOffset;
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
    std::memcpy(block.data() + 16, &record.attribute.blockWordAt28, 4);
    std::memset(block.data() + kNoteOffset, 0, kNoteSize);
    if (record.note.text != nullptr && record.note.textLength > 0)
        std::memcpy(block.data() + kNoteOffset, record.note.text,
                    std::min<size_t>(static_cast<size_t>(record.note.textLength), kNoteSize));
}

} // namespace calorix::imageanalysis
