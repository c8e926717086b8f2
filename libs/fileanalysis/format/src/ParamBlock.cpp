#include "calorix/fileanalysis/ParamBlock.h"

#include "calorix/common/ModelCatalogue.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

// Blocks are stored with their words in host order; the file format is little-endian.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the stored blocks are little-endian");

namespace calorix::fileanalysis {

namespace param_block {

// Block bytes [first, end).
struct ByteRange {
    size_t first;
    size_t end;
};

constexpr size_t measureByte(int word)
{
    return ParamBlock::kMeasureOffset + 4 * static_cast<size_t>(word);
}

void appendRange(std::vector<uint8_t>& out, const uint8_t* bytes, ByteRange range)
{
    out.insert(out.end(), bytes + range.first, bytes + range.end);
}

// Copies the first min(length, limit) payload bytes; an empty payload may be null.
void copyPrefix(uint8_t* target, const uint8_t* payload, uint64_t length, size_t limit)
{
    if (length > 0)
        std::memcpy(target, payload, static_cast<size_t>(std::min<uint64_t>(length, limit)));
}

// The payload cut or padded with zeros to `size` bytes.
std::vector<uint8_t> paddedTo(const uint8_t* payload, uint64_t length, size_t size)
{
    std::vector<uint8_t> padded(size, 0);
    copyPrefix(padded.data(), payload, length, size);
    return padded;
}

// Copies `source` into consecutive ranges of `target`.
void scatter(const uint8_t* source, uint8_t* target, std::initializer_list<ByteRange> ranges)
{
    for (const ByteRange& range : ranges) {
        std::memcpy(target + range.first, source, range.end - range.first);
        source += range.end - range.first;
    }
}

std::string textOf(const uint8_t* bytes, size_t size)
{
    const auto* end = static_cast<const uint8_t*>(std::memchr(bytes, 0, size));
    return std::string(reinterpret_cast<const char*>(bytes), end != nullptr ? static_cast<size_t>(end - bytes) : size);
}

bool isKOrG(const std::string& model)
{
    return catalogue::contains(ModelList::FileSeriesK, model.c_str()) ||
           catalogue::contains(ModelList::FileSeriesG, model.c_str());
}

constexpr ByteRange kImageFieldsCarried[] = {
    {12, 44}, {76, 1164}, {measureByte(0), measureByte(7)}, {measureByte(9), measureByte(10)}};

} // namespace param_block

ParamBlock ParamBlock::forReading()
{
    ParamBlock block;
    block.measure.words[MeasureWord::AtmosphericTransmittance] = -1;
    block.measure.words[MeasureWord::OpticalTransmittance] = -1;
    return block;
}

ParamBlock ParamBlock::forBuilding()
{
    ParamBlock block;
    block.measure = thermo::MeasureParamBlock::withDefaults();
    return block;
}

std::string ParamBlock::model() const
{
    return param_block::textOf(imagePart, kModelSize);
}

PictureBlockForm pictureBlockFormFor(const std::string& model)
{
    if (param_block::isKOrG(model))
        return PictureBlockForm::Compact2132;
    if (catalogue::contains(ModelList::FileSeriesL, model.c_str()))
        return PictureBlockForm::Whole2236;
    if (!model.empty() && (model[0] == 'B' || model[0] == 'C' || model[0] == 'D'))
        return PictureBlockForm::Legacy2022;
    return PictureBlockForm::Standard2024;
}

std::vector<uint8_t> encodePictureBlock(const ParamBlock& block)
{
    using param_block::measureByte;
    const uint8_t* bytes = block.bytes();
    std::vector<uint8_t> out;
    const PictureBlockForm form = pictureBlockFormFor(block.model());
    out.reserve(static_cast<size_t>(form));
    switch (form) {
    case PictureBlockForm::Compact2132:
        param_block::appendRange(out, bytes, {0, measureByte(130)});
        param_block::appendRange(out, bytes, {measureByte(131), measureByte(138)});
        break;
    case PictureBlockForm::Whole2236:
        param_block::appendRange(out, bytes, {0, sizeof(ParamBlock)});
        break;
    case PictureBlockForm::Legacy2022:
        param_block::appendRange(out, bytes, {0, 1500});
        param_block::appendRange(out, bytes, {measureByte(0), measureByte(127) + 2});
        param_block::appendRange(out, bytes, {measureByte(128), measureByte(131)});
        break;
    case PictureBlockForm::Standard2024:
        param_block::appendRange(out, bytes, {0, 1500});
        param_block::appendRange(out, bytes, {measureByte(0), measureByte(131)});
        break;
    }
    return out;
}

void decodePictureBlock(const uint8_t* payload, uint64_t length, ParamBlock& block)
{
    using param_block::measureByte;
    PictureBlockForm form;
    switch (length) {
    case 2022:
    case 2024:
    case 2132:
    case 2236:
        form = static_cast<PictureBlockForm>(length);
        break;
    default:
        form = pictureBlockFormFor(
            length > ParamBlock::kModelSize ? param_block::textOf(payload, ParamBlock::kModelSize) : std::string());
    }
    uint8_t* bytes = block.bytes();
    switch (form) {
    case PictureBlockForm::Compact2132:
        if (length <= 2132) {
            const std::vector<uint8_t> padded = param_block::paddedTo(payload, length, 2132);
            param_block::scatter(padded.data(), bytes, {{0, measureByte(130)}, {measureByte(131), measureByte(138)}});
            block.measure.words[MeasureWord::CurveMode] = 1;
        } else if (length >= measureByte(138)) {
            std::memcpy(bytes, payload, measureByte(138));
        } // 2133..2135 bytes belong to no form: the block stays as it is
        break;
    case PictureBlockForm::Whole2236:
        param_block::copyPrefix(bytes, payload, length, sizeof(ParamBlock));
        break;
    case PictureBlockForm::Legacy2022: {
        const std::vector<uint8_t> padded = param_block::paddedTo(payload, length, 2022);
        param_block::scatter(padded.data(), bytes, {{0, 1500}, {measureByte(0), measureByte(0) + 522}});
        // Words 128..130 follow the two switch bytes of word 127.
        param_block::scatter(padded.data() + 2010, bytes, {{measureByte(128), measureByte(131)}});
        break;
    }
    case PictureBlockForm::Standard2024: {
        const std::vector<uint8_t> padded = param_block::paddedTo(payload, length, 2024);
        param_block::scatter(padded.data(), bytes, {{0, 1500}, {measureByte(0), measureByte(131)}});
        break;
    }
    }
}

void overlayBlock(const ParamBlock& given, BlockSource source, ParamBlock& held)
{
    using param_block::ByteRange;
    using param_block::measureByte;
    const auto copy = [&](ByteRange range) {
        std::memcpy(held.bytes() + range.first, given.bytes() + range.first, range.end - range.first);
    };
    for (const ByteRange& range : param_block::kImageFieldsCarried)
        copy(range);
    if (source == BlockSource::ParamView) {
        copy({measureByte(136), measureByte(138)});
    } else {
        copy({measureByte(126), measureByte(127) + 2});
        copy({measureByte(128), measureByte(130)});
    }
}

ParamBlock buildBlock(const FileImageParamInfo& image, const MeasureParamInfo& measure)
{
    ParamBlock block = ParamBlock::forBuilding();
    std::memcpy(block.imagePart, &image, 1500);
    std::memcpy(block.measure.words, measure.words, sizeof measure.words);
    return block;
}

ParamBlock buildBlock(const FileParamInfo& view)
{
    ParamBlock block = ParamBlock::forBuilding();
    int32_t* words = block.measure.words;
    words[0] = view.width;
    words[1] = view.height;
    words[2] = view.emissivity;
    words[3] = view.emissivityType;
    words[4] = view.humidity;
    words[5] = view.distance;
    words[6] = view.reflectedTemperature;
    words[MeasureWord::Ambient] = view.ambientTemperature;
    std::memcpy(block.imagePart, &view.fields, sizeof view.fields);
    words[MeasureWord::AtmosphericTransmittance] = view.atmosphericTransmittance;
    words[MeasureWord::OpticalTransmittance] = view.opticalTransmittance;
    return block;
}

FileParamInfo paramViewOf(const ParamBlock& block)
{
    FileParamInfo view{};
    const int32_t* words = block.measure.words;
    view.width = words[0];
    view.height = words[1];
    view.emissivity = words[2];
    view.emissivityType = words[3];
    view.humidity = words[4];
    view.distance = words[5];
    view.reflectedTemperature = words[6];
    view.ambientTemperature = words[MeasureWord::Ambient];
    std::memcpy(&view.fields, block.imagePart, sizeof view.fields);
    view.atmosphericTransmittance = words[MeasureWord::AtmosphericTransmittance];
    view.opticalTransmittance = words[MeasureWord::OpticalTransmittance];
    return view;
}

FrameBlockForm frameBlockFormFor(const std::string& model)
{
    if (param_block::isKOrG(model))
        return FrameBlockForm::Compact548;
    if (catalogue::contains(ModelList::FileSeriesL, model.c_str()))
        return FrameBlockForm::Whole652;
    return FrameBlockForm::Standard524;
}

thermo::MeasureParamBlock buildFrameBlock(const MeasureParamInfo& params)
{
    thermo::MeasureParamBlock block = thermo::MeasureParamBlock::withDefaults();
    std::memcpy(block.words, params.words, sizeof params.words);
    return block;
}

thermo::MeasureParamBlock frameBlockForReading()
{
    thermo::MeasureParamBlock block = thermo::MeasureParamBlock::withDefaults();
    block.words[MeasureWord::AtmosphericTransmittance] = -1;
    block.words[MeasureWord::OpticalTransmittance] = -1;
    return block;
}

std::vector<uint8_t> encodeFrameBlock(const thermo::MeasureParamBlock& block, const std::string& model)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(block.words);
    std::vector<uint8_t> out;
    switch (frameBlockFormFor(model)) {
    case FrameBlockForm::Compact548:
        param_block::appendRange(out, bytes, {0, 4 * 130});
        param_block::appendRange(out, bytes, {4 * 131, 4 * 138});
        break;
    case FrameBlockForm::Whole652:
        param_block::appendRange(out, bytes, {0, sizeof block.words});
        break;
    case FrameBlockForm::Standard524:
        param_block::appendRange(out, bytes, {0, 4 * 131});
        break;
    }
    return out;
}

void decodeFrameBlock(const uint8_t* payload, uint64_t length, const std::string& model,
                      thermo::MeasureParamBlock& block)
{
    FrameBlockForm form = frameBlockFormFor(model);
    if (length == 524 || length == 548 || length == 652)
        form = static_cast<FrameBlockForm>(length);
    auto* bytes = reinterpret_cast<uint8_t*>(block.words);
    switch (form) {
    case FrameBlockForm::Compact548:
        if (length <= 548) {
            const std::vector<uint8_t> padded = param_block::paddedTo(payload, length, 548);
            param_block::scatter(padded.data(), bytes, {{0, 4 * 130}, {4 * 131, 4 * 138}});
            block.words[MeasureWord::CurveMode] = 1;
        } else if (length >= 4 * 138) {
            std::memcpy(bytes, payload, 4 * 138);
        } // 549..551 bytes belong to no form
        break;
    case FrameBlockForm::Whole652:
    case FrameBlockForm::Standard524:
        param_block::copyPrefix(bytes, payload, length, static_cast<size_t>(form));
        break;
    }
}

} // namespace calorix::fileanalysis
