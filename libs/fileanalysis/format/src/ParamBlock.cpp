/*
 * Converts parameter blocks between their full layout in memory and the shorter layouts stored in
 * files. Each stored form is a choice of byte ranges from the full block laid end to end: encoding
 * gathers the ranges, decoding scatters them into a block that the caller has prepared. A
 * recognised payload length decides the form when decoding, otherwise the model name does. Picture
 * blocks hold an image part followed by measure words, while frame blocks hold the measure words
 * alone. Further functions build a block from the parameter structs, derive a view from it, or
 * overlay selected fields of one block on another.
 */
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

// Turns a word index into a byte offset within a whole ParamBlock. Frame blocks start at word 0,
// so their offsets are plain multiples of 4 and must not use this.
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
    // memcpy must not be given a null pointer even for zero bytes. The minimum is taken in 64
    // bits, before the cast can shorten the length.
    if (length > 0)
        std::memcpy(target, payload, static_cast<size_t>(std::min<uint64_t>(length, limit)));
}

// The payload cut or padded with zeros to `size` bytes.
std::vector<uint8_t> paddedTo(const uint8_t* payload, uint64_t length, size_t size)
{
    // With the full size present, scatter can read every range of a form even from a short
    // payload; the fields that were cut off then decode as zero.
    std::vector<uint8_t> padded(size, 0);
    copyPrefix(padded.data(), payload, length, size);
    return padded;
}

// Copies `source` into consecutive ranges of `target`.
void scatter(const uint8_t* source, uint8_t* target, std::initializer_list<ByteRange> ranges)
{
    // The reverse of a series of appendRange calls. `source` must hold as many bytes as the ranges
    // add up to, and the ranges must come in the order in which they were stored.
    for (const ByteRange& range : ranges) {
        std::memcpy(target + range.first, source, range.end - range.first);
        source += range.end - range.first;
    }
}

std::string textOf(const uint8_t* bytes, size_t size)
{
    // The text may fill its field with no terminating zero; then all `size` bytes are taken.
    const auto* end = static_cast<const uint8_t*>(std::memchr(bytes, 0, size));
    return std::string(reinterpret_cast<const char*>(bytes), end != nullptr ? static_cast<size_t>(end - bytes) : size);
}

bool isKOrG(const std::string& model)
{
    return catalogue::contains(ModelList::FileSeriesK, model.c_str()) ||
           catalogue::contains(ModelList::FileSeriesG, model.c_str());
}

// What overlayBlock copies whatever the source. The gaps matter: bytes 0..11, where the model name
// starts, and 44..75 keep the held block's values.
constexpr ByteRange kImageFieldsCarried[] = {{12, 44},
                                             {76, 1164},
                                             {measureByte(BlockWord::Width), measureByte(BlockWord::Reflected + 1)},
                                             {measureByte(BlockWord::Ambient), measureByte(BlockWord::Ambient + 1)}};

// The block words FileParamInfo carries.
struct ViewWord {
    int block;
    int32_t FileParamInfo::*field;
};
constexpr ViewWord kViewWords[] = {
    {BlockWord::Width, &FileParamInfo::width},
    {BlockWord::Height, &FileParamInfo::height},
    {BlockWord::Emissivity, &FileParamInfo::emissivity},
    {BlockWord::EmissivityType, &FileParamInfo::emissivityType},
    {BlockWord::Humidity, &FileParamInfo::humidity},
    {BlockWord::Distance, &FileParamInfo::distance},
    {BlockWord::Reflected, &FileParamInfo::reflectedTemperature},
    {BlockWord::Ambient, &FileParamInfo::ambientTemperature},
    {BlockWord::AtmosphericTransmittance, &FileParamInfo::atmosphericTransmittance},
    {BlockWord::OpticalTransmittance, &FileParamInfo::opticalTransmittance},
};

// The compact forms end after the transmittances.
constexpr size_t kCompactEnd = measureByte(BlockWord::OpticalTransmittance + 1);

// Frame blocks hold the measure words alone.
constexpr size_t kFrameCompactEnd = 4 * (BlockWord::OpticalTransmittance + 1);
// The end of word 130, 524 bytes. kFrameCompactEnd is 552, and leaving out the four bytes of
// EmissivityMode gives the 548 of the compact form.
constexpr size_t kFrameStandardEnd = 4 * (BlockWord::EmissivityMode + 1);

} // namespace param_block

// The shorter forms stop at EmissivityMode and never reach OpticalTransmittance, so after decoding
// one of them the -1 set here is still there and marks the value as not stored.
ParamBlock ParamBlock::forReading()
{
    ParamBlock block;
    block.measure.words[BlockWord::AtmosphericTransmittance] = -1;
    block.measure.words[BlockWord::OpticalTransmittance] = -1;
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

// The catalogue lists are asked before the first letter, so a listed model starting with B, C or D
// gets the form of its list and not the legacy one.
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

std::optional<PictureBlockForm> pictureBlockFormOfLength(uint64_t length)
{
    // The cast relies on each form's enum value being its length in bytes.
    switch (length) {
    case 2022:
    case 2024:
    case 2132:
    case 2236:
        return static_cast<PictureBlockForm>(length);
    default:
        return std::nullopt;
    }
}

PictureBlockForm pictureBlockFormToWrite(const ParamBlock& block, std::optional<PictureBlockForm> keptForm)
{
    // A form that came with the file, such as the one decodePictureBlock returns, wins over the
    // model's usual form, so the block can go back in the layout it had.
    return keptForm ? *keptForm : pictureBlockFormFor(block.model());
}

std::vector<uint8_t> encodePictureBlock(const ParamBlock& block, std::optional<PictureBlockForm> keptForm)
{
    return encodePictureBlockAs(block, pictureBlockFormToWrite(block, keptForm));
}

std::vector<uint8_t> encodePictureBlockAs(const ParamBlock& block, PictureBlockForm form)
{
    using param_block::kCompactEnd;
    using param_block::measureByte;
    const uint8_t* bytes = block.bytes();
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(form));
    switch (form) {
    case PictureBlockForm::Compact2132:
        // EmissivityMode is left out: 2136 bytes up to kCompactEnd less 4 give 2132. Its value is
        // lost, and decoding puts 1 in its place.
        param_block::appendRange(out, bytes, {0, measureByte(BlockWord::EmissivityMode)});
        param_block::appendRange(out, bytes, {measureByte(BlockWord::EmissivityMode + 1), kCompactEnd});
        break;
    case PictureBlockForm::Whole2236:
        param_block::appendRange(out, bytes, {0, sizeof(ParamBlock)});
        break;
    case PictureBlockForm::Legacy2022:
        // The image part is cut at byte 1500. Then come words 0..126 and two bytes of word 127,
        // 510 bytes, and words 128..130, 12 bytes: 1500 + 510 + 12 = 2022.
        param_block::appendRange(out, bytes, {0, 1500});
        param_block::appendRange(out, bytes, {measureByte(BlockWord::Width), measureByte(BlockWord::BodySwitches) + 2});
        param_block::appendRange(
            out, bytes, {measureByte(BlockWord::BodySwitches + 1), measureByte(BlockWord::EmissivityMode + 1)});
        break;
    case PictureBlockForm::Standard2024:
        // 1500 image bytes and the 131 words up to EmissivityMode, 1500 + 524 = 2024. The rest of
        // the image part and the words after EmissivityMode are not stored.
        param_block::appendRange(out, bytes, {0, 1500});
        param_block::appendRange(out, bytes,
                                 {measureByte(BlockWord::Width), measureByte(BlockWord::EmissivityMode + 1)});
        break;
    }
    return out;
}

// An empty result does not mean that nothing was decoded: it says that the length named no form
// and the layout was chosen by model name. Bytes outside the chosen form keep what the caller put
// in `block`, so start from ParamBlock::forReading.
std::optional<PictureBlockForm> decodePictureBlock(const uint8_t* payload, uint64_t length, ParamBlock& block)
{
    using param_block::kCompactEnd;
    using param_block::measureByte;
    const std::optional<PictureBlockForm> stored = pictureBlockFormOfLength(length);
    const PictureBlockForm form =
        stored
            ? *stored
            : pictureBlockFormFor(length > ParamBlock::kModelSize ? param_block::textOf(payload, ParamBlock::kModelSize)
                                                                  : std::string());
    uint8_t* bytes = block.bytes();
    switch (form) {
    case PictureBlockForm::Compact2132:
        if (length <= 2132) {
            const std::vector<uint8_t> padded = param_block::paddedTo(payload, length, 2132);
            param_block::scatter(padded.data(), bytes,
                                 {{0, measureByte(BlockWord::EmissivityMode)},
                                  {measureByte(BlockWord::EmissivityMode + 1), kCompactEnd}});
            // The 2132-byte form has no such word. The longer payload below does contain it, so
            // the straight copy takes the stored value instead.
            block.measure.words[BlockWord::EmissivityMode] = 1;
        } else if (length >= kCompactEnd) {
            std::memcpy(bytes, payload, kCompactEnd);
        } // 2133..2135 bytes belong to no form: the block stays as it is
        break;
    case PictureBlockForm::Whole2236:
        // Not padded, unlike the other forms: a short payload leaves the remaining bytes of
        // `block` as they were.
        param_block::copyPrefix(bytes, payload, length, sizeof(ParamBlock));
        break;
    case PictureBlockForm::Legacy2022: {
        const std::vector<uint8_t> padded = param_block::paddedTo(payload, length, 2022);
        param_block::scatter(padded.data(), bytes,
                             {{0, 1500}, {measureByte(BlockWord::Width), measureByte(BlockWord::Width) + 522}});
        // Words 128..130 follow the two switch bytes of word 127.
        param_block::scatter(padded.data() + 2010, bytes,
                             {{measureByte(BlockWord::BodySwitches + 1), measureByte(BlockWord::EmissivityMode + 1)}});
        break;
    }
    // Always rewrites all ranges of the form: a payload of 1600 bytes fills the image bytes and
    // the first 25 measure words, and the other words up to EmissivityMode become zero.
    case PictureBlockForm::Standard2024: {
        const std::vector<uint8_t> padded = param_block::paddedTo(payload, length, 2024);
        param_block::scatter(padded.data(), bytes,
                             {{0, 1500}, {measureByte(BlockWord::Width), measureByte(BlockWord::EmissivityMode + 1)}});
        break;
    }
    }
    return stored;
}

// Copies only the fields that `source` can supply and leaves the rest of `held` alone.
// EmissivityMode is not copied for either source.
void overlayBlock(const ParamBlock& given, BlockSource source, ParamBlock& held)
{
    using param_block::ByteRange;
    using param_block::measureByte;
    const auto copy = [&](ByteRange range) {
        std::memcpy(held.bytes() + range.first, given.bytes() + range.first, range.end - range.first);
    };
    for (const ByteRange& range : param_block::kImageFieldsCarried)
        copy(range);
    // A view carries the transmittances but no body words, so copying the latter would overwrite
    // held values with building defaults. Other sources are the opposite case and leave the held
    // transmittances in place.
    if (source == BlockSource::ParamView) {
        copy({measureByte(BlockWord::AtmosphericTransmittance), measureByte(BlockWord::OpticalTransmittance + 1)});
    } else {
        // Only the first two bytes of BodySwitches are taken, the same two that the legacy form
        // stores; the upper two stay as held.
        copy({measureByte(BlockWord::BodyAmbient), measureByte(BlockWord::BodySwitches) + 2});
        copy({measureByte(BlockWord::BodySwitches + 1), measureByte(BlockWord::EmissivityMode)});
    }
}

ParamBlock buildBlock(const FileImageParamInfo& image, const MeasureParamInfo& measure)
{
    ParamBlock block = ParamBlock::forBuilding();
    // Image bytes from 1500 on stay as forBuilding left them.
    std::memcpy(block.imagePart, &image, 1500);
    std::memcpy(block.measure.words, measure.words, sizeof measure.words);
    return block;
}

ParamBlock buildBlock(const FileParamInfo& view)
{
    // Words missing from kViewWords keep the building defaults.
    ParamBlock block = ParamBlock::forBuilding();
    for (const param_block::ViewWord& word : param_block::kViewWords)
        block.measure.words[word.block] = view.*word.field;
    std::memcpy(block.imagePart, &view.fields, sizeof view.fields);
    return block;
}

// Drops each word that is not in kViewWords, EmissivityMode among them, so a block rebuilt from
// its view need not equal the original.
FileParamInfo paramViewOf(const ParamBlock& block)
{
    FileParamInfo view{};
    for (const param_block::ViewWord& word : param_block::kViewWords)
        view.*word.field = block.measure.words[word.block];
    std::memcpy(&view.fields, block.imagePart, sizeof view.fields);
    return view;
}

// Tests the same lists in the same order as pictureBlockFormFor, but has no legacy case: models
// starting with B, C or D outside the lists get the standard form.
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

// Meant as the starting block for decodeFrameBlock: words that the payload does not reach keep the
// defaults, or -1 for the two transmittances.
thermo::MeasureParamBlock frameBlockForReading()
{
    thermo::MeasureParamBlock block = thermo::MeasureParamBlock::withDefaults();
    block.words[BlockWord::AtmosphericTransmittance] = -1;
    block.words[BlockWord::OpticalTransmittance] = -1;
    return block;
}

std::vector<uint8_t> encodeFrameBlock(const thermo::MeasureParamBlock& block, const std::string& model)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(block.words);
    std::vector<uint8_t> out;
    switch (frameBlockFormFor(model)) {
    case FrameBlockForm::Compact548:
        // Skips EmissivityMode as the compact picture form does: 520 bytes before it and 28 after
        // it make 548.
        param_block::appendRange(out, bytes, {0, 4 * BlockWord::EmissivityMode});
        param_block::appendRange(out, bytes, {param_block::kFrameStandardEnd, param_block::kFrameCompactEnd});
        break;
    case FrameBlockForm::Whole652:
        param_block::appendRange(out, bytes, {0, sizeof block.words});
        break;
    case FrameBlockForm::Standard524:
        param_block::appendRange(out, bytes, {0, param_block::kFrameStandardEnd});
        break;
    }
    return out;
}

void decodeFrameBlock(const uint8_t* payload, uint64_t length, const std::string& model,
                      thermo::MeasureParamBlock& block)
{
    FrameBlockForm form = frameBlockFormFor(model);
    // A length that matches a form overrules the model, so a 652-byte payload is read whole even
    // for a K or G model.
    if (length == 524 || length == 548 || length == 652)
        form = static_cast<FrameBlockForm>(length);
    auto* bytes = reinterpret_cast<uint8_t*>(block.words);
    switch (form) {
    case FrameBlockForm::Compact548:
        // A short compact payload is filled up with zeros, so all words of the form but
        // EmissivityMode are overwritten. From 552 bytes on, the payload includes that word and is
        // copied straight.
        if (length <= 548) {
            const std::vector<uint8_t> padded = param_block::paddedTo(payload, length, 548);
            param_block::scatter(
                padded.data(), bytes,
                {{0, 4 * BlockWord::EmissivityMode}, {param_block::kFrameStandardEnd, param_block::kFrameCompactEnd}});
            block.words[BlockWord::EmissivityMode] = 1;
        } else if (length >= param_block::kFrameCompactEnd) {
            std::memcpy(bytes, payload, param_block::kFrameCompactEnd);
        } // 549..551 bytes belong to no form
        break;
    case FrameBlockForm::Whole652:
    case FrameBlockForm::Standard524:
        // The form's value is its size and so the limit: for the standard form, 600 bytes are cut
        // to 524, while 300 bytes set the first 75 words and leave the others unchanged.
        param_block::copyPrefix(bytes, payload, length, static_cast<size_t>(form));
        break;
    }
}

} // namespace calorix::fileanalysis
