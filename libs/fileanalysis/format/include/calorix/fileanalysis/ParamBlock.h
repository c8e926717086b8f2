#pragma once

// The picture's parameter block in its canonical 2236-byte form, and how it is stored: cameras of
// different generations write it in one of four sizes (chosen by model), record frames their
// measure part in one of three. Readers take a payload of exactly one of those sizes in that form
// whatever the model, so files written under another model rule still read right; other lengths
// follow the model's form. Writers of pictures keep the form a block was read in (see
// pictureBlockFormToWrite).

#include "OvFileAnalysis.h"

#include "calorix/thermo/MeasureParamBlock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calorix::fileanalysis {

// Image and device part (bytes 0..1583), then the measure part every family reads.
struct ParamBlock {
    static constexpr size_t kImagePartSize = 1584;
    static constexpr size_t kMeasureOffset = kImagePartSize;
    static constexpr size_t kModelSize = 12;

    uint8_t imagePart[kImagePartSize] = {};
    thermo::MeasureParamBlock measure;

    // A block made for reading a file into: zero, transmittances (words 136, 137) unset.
    static ParamBlock forReading();
    // A block the library builds from callers' records: zero, words 155..157 = 2300, 162 = 100.
    static ParamBlock forBuilding();

    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(this); }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(this); }
    // The leading model text, up to its zero or 12 characters.
    std::string model() const;
    int32_t word(int index) const { return measure.words[index]; }
};

static_assert(sizeof(ParamBlock) == 2236, "the canonical block");

// ---- Picture blocks ----------------------------------------------------------------------------

enum class PictureBlockForm : uint32_t {
    Legacy2022 = 2022,   // image bytes 0..1499, measure bytes 0..509, words 128..130
    Standard2024 = 2024, // image bytes 0..1499, words 0..130
    Compact2132 = 2132,  // block bytes 0..2103 (to word 129), words 131..137
    Whole2236 = 2236,
};

// The form a model is written in: the file library's SeriesK and SeriesG names 2132, its SeriesL
// names 2236, other models beginning with B, C or D 2022, every other 2024.
PictureBlockForm pictureBlockFormFor(const std::string& model);

// The form a block read from a payload of `length` bytes was stored in, when that length is one of
// the four; none for any other length.
std::optional<PictureBlockForm> pictureBlockFormOfLength(uint64_t length);

// The one rule every picture writer follows. A block read in one of the four forms (`keptForm`) is
// written back in that form whatever its model name says, then or now: the camera stored it so,
// other readers expect it so, and a shorter form would drop words (transmittances, image bytes
// 1500..1583, words past 130) the file holds. A block made anew, or read from a payload of another
// length, is written in the form its model name chooses.
PictureBlockForm pictureBlockFormToWrite(const ParamBlock& block, std::optional<PictureBlockForm> keptForm);

// The stored payload of `block` in the form pictureBlockFormToWrite chooses.
std::vector<uint8_t> encodePictureBlock(const ParamBlock& block, std::optional<PictureBlockForm> keptForm);
// The stored payload of `block` in `form`.
std::vector<uint8_t> encodePictureBlockAs(const ParamBlock& block, PictureBlockForm form);
// Reads a stored block over `block`; bytes the form does not carry keep their values. Returns the
// form to keep for writing it back (pictureBlockFormOfLength).
std::optional<PictureBlockForm> decodePictureBlock(const uint8_t* payload, uint64_t length, ParamBlock& block);

// How a block handed over by a caller goes into a file that has one already: only the fields the
// caller's record carries, never the model.
enum class BlockSource {
    ParamView,       // setFileParamInfo: image bytes 12..43, 76..1163; words 0..6, 9, 136, 137
    ImageAndMeasure, // createFileParamInfo: image bytes 12..43, 76..1163; words 0..6, 9, 126..129
};
void overlayBlock(const ParamBlock& given, BlockSource source, ParamBlock& held);

ParamBlock buildBlock(const FileImageParamInfo& image, const MeasureParamInfo& measure);
ParamBlock buildBlock(const FileParamInfo& view);
FileParamInfo paramViewOf(const ParamBlock& block);

// ---- Record frame blocks -----------------------------------------------------------------------

enum class FrameBlockForm : uint32_t {
    Standard524 = 524, // words 0..130
    Compact548 = 548,  // words 0..129, 131..137
    Whole652 = 652,
};

FrameBlockForm frameBlockFormFor(const std::string& model);
// The whole block callers' words 0..130 make: zero above them but for the defaults 2300 and 100.
thermo::MeasureParamBlock buildFrameBlock(const MeasureParamInfo& params);
// A frame block made for reading into: defaults 2300 and 100, transmittances unset.
thermo::MeasureParamBlock frameBlockForReading();
std::vector<uint8_t> encodeFrameBlock(const thermo::MeasureParamBlock& block, const std::string& model);
void decodeFrameBlock(const uint8_t* payload, uint64_t length, const std::string& model,
                      thermo::MeasureParamBlock& block);

} // namespace calorix::fileanalysis
