/*
 * Turns a still-image or video parameter record into the word block and module records that a
 * baseMeasure works from. wordsOf copies the record's packed parts into arrays of 32-bit words,
 * and two move tables, checked at compile time, say which of those words land where in the block.
 * The still-image module records are picked from the same arrays field by field, each word read as
 * an integer, a scaled integer or the bits of a float. loadImageParams and loadVideoParams pass
 * the results on with curve and raw frame, and call refreshParams last.
 */
#include "ParamRepacking.h"

#include "calorix/common/MeasureValues.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace calorix::thermometry {

namespace {

using thermo::MeasureParamBlock;

// The division would silently drop a remainder; the static_assert in wordsOf rejects a struct
// whose size is not a whole number of words.
constexpr int kMeasureWords = sizeof(ImageMeasureParam) / 4;
constexpr int kExtraWords = sizeof(ImageExtraParam) / 4;

// The records are packed, so their blocks are copied out as words instead of read through
// references.
template <int Count, typename Block> std::array<int32_t, Count> wordsOf(const Block& block)
{
    // Ties the caller's Count to the real struct size, so a field added to a record part cannot
    // make the memcpy below write past the array.
    static_assert(sizeof(Block) == Count * 4, "a block of 32-bit words");
    std::array<int32_t, Count> words;
    std::memcpy(words.data(), &block, sizeof block);
    return words;
}

// A word whose 32 bits the caller stored as a float.
float bitsAsFloat(int32_t word)
{
    // Copying the bytes keeps the bit pattern. A cast would convert the integer's value instead,
    // and reading through a float pointer would break the aliasing rules.
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

// `count` words of a record's measure or extra words, from its word `from` on, go to the block
// from word `to` on.
enum class Source { Measure, Extra };

// Positions and count are in 32-bit words, not bytes. `to` indexes block.words, while `from`
// indexes the array that `source` selects.
struct WordMove {
    int to;
    Source source;
    int from;
    int count;
};

constexpr WordMove measure(int to, int from, int count = 1)
{
    return {to, Source::Measure, from, count};
}

constexpr WordMove extra(int to, int from, int count = 1)
{
    return {to, Source::Extra, from, count};
}

// Evaluated only in the static_asserts below, so a bad row stops the build. It checks bounds alone
// and does not look for two rows that write the same block word.
template <size_t Count> constexpr bool fitsAll(const WordMove (&moves)[Count])
{
    for (const WordMove& m : moves) {
        const int sourceWords = m.source == Source::Measure ? kMeasureWords : kExtraWords;
        // Both ends are exclusive: the FamilyWords row reads 78 words from 121, that is 121 to
        // 198, so the extra part must hold at least 199 words.
        if (m.to < 0 || m.from < 0 || m.count < 1 || m.to + m.count > BlockWord::kWordCount ||
            m.from + m.count > sourceWords)
            return false;
    }
    return true;
}

// What both records carry, from their ImageMeasureParam and ImageExtraParam words.
constexpr WordMove kRecordMoves[] = {
    measure(BlockWord::Emissivity, 0),
    measure(BlockWord::Humidity, 4),
    measure(BlockWord::Distance, 3),
    measure(BlockWord::Reflected, 5),
    measure(BlockWord::Ambient, 9),
    measure(BlockWord::EmissivityMode, 2),
    measure(BlockWord::AtmosphericTransmittance, 7),
    measure(BlockWord::OpticalTransmittance, 8),
    extra(BlockWord::ResultOffset, 1),
    extra(BlockWord::EmissivityGate, 2),
    extra(BlockWord::CurveStartValue, 5),
    extra(BlockWord::CurveOffsetA, 11),
    extra(BlockWord::CurveOffsetB, 16),
    extra(BlockWord::GainCoefficient, 72),
    extra(BlockWord::DistanceCoefficient0, 97, 6),
    extra(BlockWord::DriftTerm, 74),
    extra(BlockWord::OffsetSquareTerm, 76),
    extra(BlockWord::OffsetLinearTerm, 77),
    extra(BlockWord::OffsetConstantTerm, 95),
    extra(BlockWord::CurrentTemperature, 18),
    extra(BlockWord::CalibrationTemperature, 19),
    extra(BlockWord::DriftReferenceTemperature, 20),
    extra(BlockWord::MeasureRange, 0),
    extra(BlockWord::RawOffset, 67),
    extra(BlockWord::MeasureGear, 110),
    extra(BlockWord::DriftFactor, 75),
    extra(BlockWord::OutputOffset, 94),
    extra(BlockWord::LastShutterTemperature, 8),
    extra(BlockWord::LensTemperature, 14),
    extra(BlockWord::LastLensTemperature, 15),
    extra(BlockWord::FamilyWords, 121, 78),
    extra(BlockWord::DistanceCoefficient6, 103, 3),
    extra(BlockWord::FirstShutterTemperature, 6),
    extra(BlockWord::Coefficient135, 78),
};
static_assert(fitsAll(kRecordMoves), "inside the block and the records");

// What only the video record carries. Word 37 is not carried and stays 0.
constexpr WordMove kVideoMoves[] = {
    measure(BlockWord::EmissivityType, 1),
    extra(BlockWord::RawOffset + 1, 106, 4), // words 29..32
    extra(BlockWord::OutputOffset + 1, 111), // word 36
    extra(38, 113, 7),                       // words 38..44
    measure(BlockWord::BodyAmbient, 10),
    measure(BlockWord::BodySwitches + 1, 11, 2),    // words 128, 129
    extra(BlockWord::FocalCorrectionScale, 79, 14), // words 138..151
    extra(BlockWord::GainFactor, 73),
    extra(BlockWord::DivisorBase, 93),
    extra(BlockWord::DivisorSwitchTemperature, 96),
    extra(BlockWord::ShutterTemperature, 21),
    extra(BlockWord::SensorTemperatureA, 7),
    extra(BlockWord::SensorTemperatureB, 8),
    extra(BlockWord::FocalTemperature, 9),
    extra(BlockWord::IndexOffset, 68),
    extra(BlockWord::DriftStartTemperature, 10),
    extra(BlockWord::SensorTemperatureC, 66),
    extra(BlockWord::OutputScale, 69),
};
static_assert(fitsAll(kVideoMoves), "inside the block and the video record");

// Copies rows in table order, so a later row wins where two touch the same word. There is no
// bounds check at run time; a new table needs its own fitsAll assertion before it is passed here.
template <size_t Count>
void moveWords(MeasureParamBlock& block, const std::array<int32_t, kMeasureWords>& measureWords,
               const std::array<int32_t, kExtraWords>& extraWords, const WordMove (&moves)[Count])
{
    for (const WordMove& m : moves) {
        const int32_t* source = m.source == Source::Measure ? measureWords.data() : extraWords.data();
        // Words move as raw bits without scaling, so a float stored in the record is still the
        // same float pattern in the block.
        std::memcpy(&block.words[m.to], source + m.from, static_cast<size_t>(m.count) * 4);
    }
}

} // namespace

// Block words that neither the size fields nor kRecordMoves touch keep the value from
// withDefaults, which is why the defaults have to be laid down first.
MeasureParamBlock buildImageBlock(const InfraredImageParam& param)
{
    MeasureParamBlock block = MeasureParamBlock::withDefaults();
    block.words[BlockWord::Width] = param.attribute.width;
    block.words[BlockWord::Height] = param.attribute.height;
    moveWords(block, wordsOf<kMeasureWords>(param.measure), wordsOf<kExtraWords>(param.extra), kRecordMoves);
    return block;
}

// Applies the shared rows, then the video-only ones, and finally builds the BodySwitches word by
// hand, because it merges two source words and no table row can express that. With extra word 3 =
// 7 and extra word 4 = 1 it becomes 0x101: any nonzero source counts as 1 in its byte.
MeasureParamBlock buildVideoBlock(const InfraredVideoParam& param)
{
    const auto measureWords = wordsOf<kMeasureWords>(param.measure);
    const auto extraWords = wordsOf<kExtraWords>(param.extra);
    // The defaults come first; the video record overwrites them.
    MeasureParamBlock block = MeasureParamBlock::withDefaults();
    block.words[BlockWord::Width] = param.attribute.width;
    block.words[BlockWord::Height] = param.attribute.height;
    moveWords(block, measureWords, extraWords, kRecordMoves);
    moveWords(block, measureWords, extraWords, kVideoMoves);
    // Two flag bytes: byte 0 from extra word 3, byte 1 from extra word 4.
    block.words[BlockWord::BodySwitches] = (extraWords[3] != 0 ? 1 : 0) | (extraWords[4] != 0 ? 0x100 : 0);
    return block;
}

thermo::RecomputeParamRecord buildRecomputeRecord(const InfraredImageParam& param)
{
    const auto m = wordsOf<kMeasureWords>(param.measure);
    const auto e = wordsOf<kExtraWords>(param.extra);
    thermo::RecomputeParamRecord record;
    record.storedHumidity = m[7];
    record.storedEmissivity = fromHundredths(m[8]);
    record.storedReflected = fromTenths(m[6]);
    record.windowTemperature = fromTenths(m[10]);
    record.windowType = e[0];
    record.windowConstant = e[95];
    record.windowSlope = e[76];
    // The byte count comes from the destination array, so enlarging that array also reads further
    // into the extra words, starting at word 97.
    std::memcpy(record.distanceCoefficients, &e[97], sizeof record.distanceCoefficients);
    return record;
}

// The source words use several encodings side by side: plain integers, single bytes, two 16-bit
// halves, tenths and float bits. The right decoding has to be chosen per word; the neighbouring
// words do not tell it.
thermo::ModuleDetectorRecord buildModuleDetectorRecord(const InfraredImageParam& param)
{
    const auto e = wordsOf<kExtraWords>(param.extra);
    thermo::ModuleDetectorRecord record;
    // Only the low byte counts; the upper three bytes of the word are dropped.
    record.measureDataVersion = static_cast<uint8_t>(e[120] & 0xff);
    record.lensCorrectionSwitch = e[17];
    record.shutterCorrectionSwitch = e[12];
    record.distanceCompensationSwitch = e[22];
    record.emissivityCorrectionSwitch = e[23];
    record.transmittanceCorrectionSwitch = e[24];
    record.nucShutterSwitch = e[25];
    record.nucShutterStatus = e[26];
    // Word 27 holds two signed 16-bit values, the last one in the low half and the current one in
    // the high half. For 0x0002FFFF the results are -1 and 2. Going through uint32_t keeps the
    // shift free of sign extension.
    record.lastShutterValue = static_cast<int16_t>(static_cast<uint32_t>(e[27]) & 0xffffu);
    record.currentShutterValue = static_cast<int16_t>(static_cast<uint32_t>(e[27]) >> 16);
    record.originalShutterTemperature = bitsAsFloat(e[29]);
    record.lastShutterTemperature = fromTenths(e[8]);
    record.currentShutterTemperature = fromTenths(e[5]);
    record.realTimeShutterTemperature = fromTenths(e[7]);
    record.realTimeLensTemperature = fromTenths(e[14]);
    record.currentLensTemperature = fromTenths(e[13]);
    record.lastLensTemperature = fromTenths(e[15]);
    record.realTimeFocusTemperature = fromTenths(e[21]);
    record.highShutterCorrectionCoefficient = bitsAsFloat(e[30]);
    record.lowShutterCorrectionCoefficient = bitsAsFloat(e[31]);
    record.nearGain = bitsAsFloat(e[32]);
    record.nearOffset = bitsAsFloat(e[33]);
    record.farGain = bitsAsFloat(e[35]);
    record.farOffset = bitsAsFloat(e[36]);
    record.initialHighLensCorrection = bitsAsFloat(e[38]);
    record.initialLowLensCorrection = bitsAsFloat(e[39]);
    record.highLensCorrection = bitsAsFloat(e[40]);
    record.lowLensCorrection = bitsAsFloat(e[41]);
    // This focus temperature is stored as float bits, unlike the real-time one from word 21, which
    // is stored in tenths.
    record.lastFocusTemperature = bitsAsFloat(e[28]);
    record.focusGear = static_cast<uint8_t>(e[65] & 0xff);
    record.realDistance = bitsAsFloat(e[42]);
    // Six consecutive floats, extra words 43 to 48; word 49 already belongs to the range count in
    // buildModuleCurveSetRecord.
    for (int i = 0; i < 6; ++i)
        record.distanceCoefficients[i] = bitsAsFloat(e[43 + i]);
    return record;
}

thermo::ModuleCurveSetRecord buildModuleCurveSetRecord(const InfraredImageParam& param)
{
    const auto m = wordsOf<kMeasureWords>(param.measure);
    const auto e = wordsOf<kExtraWords>(param.extra);
    thermo::ModuleCurveSetRecord record;
    // Keeps the low byte, so the count lies between 0 and 255; a word of 300 gives 44.
    record.rangeCount = static_cast<uint8_t>(e[49] & 0xff);
    // Limits the copy to the slots the record has. rangeCount itself keeps the stored byte and may
    // be larger than the number of temperatures copied.
    const int copied = record.rangeCount < thermo::ModuleCurveSetRecord::kRangeSlots
                           ? record.rangeCount
                           : thermo::ModuleCurveSetRecord::kRangeSlots;
    for (int i = 0; i < copied; ++i)
        record.rangeTemperatures[i] = bitsAsFloat(e[50 + i]);
    record.curveSetKind = 2;
    // The near and far settings lie in groups of three words, gain, offset and threshold: 32 to 34
    // and 35 to 37. The near gain and offset go to the detector record only.
    record.nearThreshold = bitsAsFloat(e[34]);
    record.farThreshold = bitsAsFloat(e[37]);
    record.currentLensTemperature = fromTenths(e[13]);
    record.lastLensTemperature = fromTenths(e[15]);
    // Emissivity and reflected temperature come from measure words 0 and 5, the ones the block
    // also receives, whereas buildRecomputeRecord takes its stored values from words 8 and 6.
    record.emissivity = fromHundredths(m[0]);
    record.transmittance = fromHundredths(e[69]);
    record.reflectedTemperature = fromTenths(m[5]);
    record.curveStartTemperature = fromTenths(m[14]);
    record.rangeMaximum = fromTenths(m[13]);
    record.farGain = bitsAsFloat(e[35]);
    record.farOffset = bitsAsFloat(e[36]);
    return record;
}

void loadImageParams(thermo::baseMeasure& measure, const InfraredImageParam& param)
{
    // Everything is built before the measure is touched, so a failed allocation here leaves it
    // with its previous parameters.
    const MeasureParamBlock block = buildImageBlock(param);
    auto recompute = std::make_unique<thermo::RecomputeParamRecord>(buildRecomputeRecord(param));
    auto detector = std::make_unique<thermo::ModuleDetectorRecord>(buildModuleDetectorRecord(param));
    auto curveSet = std::make_unique<thermo::ModuleCurveSetRecord>(buildModuleCurveSetRecord(param));
    measure.setParams(block);
    // Ownership of the records passes to the measure; the local pointers are empty afterwards.
    measure.setStillImageRecords(std::move(detector), std::move(curveSet), std::move(recompute),
                                 param.extra.measureRange);
    measure.setCurve(param.measureData.curve, param.measureData.curveCount);
    measure.setRawFrame(param.measureData.y16, param.measureData.y16Count);
    // Runs last, once block, records, curve and frame are all in place, so nothing is derived from
    // a half-loaded state.
    measure.refreshParams();
}

// Builds on buildVideoBlock, so the video-only words and the switch bytes reach the measure as
// well.
void loadVideoParams(thermo::baseMeasure& measure, const InfraredVideoParam& param)
{
    measure.setParams(buildVideoBlock(param));
    measure.setCurve(param.measureData.curve, param.measureData.curveCount);
    measure.setRawFrame(param.measureData.y16, param.measureData.y16Count);
    measure.refreshParams();
}

} // namespace calorix::thermometry
