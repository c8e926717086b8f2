#include "ParamRepacking.h"

#include <array>
#include <cstring>

namespace calorix::thermometry {

namespace {

using thermo::MeasureParamBlock;

constexpr int kMeasureWords = sizeof(ImageMeasureParam) / 4;
constexpr int kExtraWords = sizeof(ImageExtraParam) / 4;
constexpr int kVideoWords = sizeof(InfraredVideoParam) / 4;

// The records are packed, so their blocks are copied out as words instead of read through
// references.
template <int Count, typename Block> std::array<int32_t, Count> wordsOf(const Block& block)
{
    static_assert(sizeof(Block) == Count * 4, "a block of 32-bit words");
    std::array<int32_t, Count> words;
    std::memcpy(words.data(), &block, sizeof block);
    return words;
}

// A word whose 32 bits the caller stored as a float.
float bitsAsFloat(int32_t word)
{
    float value;
    std::memcpy(&value, &word, sizeof value);
    return value;
}

float tenths(int32_t word)
{
    return static_cast<float>(word) / 10.0f;
}

float hundredths(int32_t word)
{
    return static_cast<float>(word) / 100.0f;
}

void copyRange(MeasureParamBlock& block, int firstWord, const int32_t* source, int count)
{
    std::memcpy(&block.words[firstWord], source, static_cast<size_t>(count) * 4);
}

} // namespace

MeasureParamBlock buildImageBlock(const InfraredImageParam& param)
{
    const auto m = wordsOf<kMeasureWords>(param.measure);
    const auto e = wordsOf<kExtraWords>(param.extra);
    MeasureParamBlock block = MeasureParamBlock::withDefaults();
    int32_t* w = block.words;
    w[0] = param.attribute.width;
    w[1] = param.attribute.height;
    w[2] = m[0];
    w[4] = m[4];
    w[5] = m[3];
    w[6] = m[5];
    w[7] = e[1];
    w[8] = e[2];
    w[9] = m[9];
    w[10] = e[5];
    w[11] = e[11];
    w[12] = e[16];
    w[13] = e[72];
    copyRange(block, 14, &e[97], 6);
    w[20] = e[74];
    w[21] = e[76];
    w[22] = e[77];
    w[23] = e[95];
    w[24] = e[18];
    w[25] = e[19];
    w[26] = e[20];
    w[27] = e[0];
    w[28] = e[67];
    w[33] = e[110];
    w[34] = e[75];
    w[35] = e[94];
    w[45] = e[8];
    w[46] = e[14];
    w[47] = e[15];
    copyRange(block, 48, &e[121], 78);
    w[130] = m[2];
    w[131] = e[103];
    w[132] = e[104];
    w[133] = e[105];
    w[134] = e[6];
    w[135] = e[78];
    w[136] = m[7];
    w[137] = m[8];
    return block;
}

MeasureParamBlock buildVideoBlock(const InfraredVideoParam& param)
{
    const auto v = wordsOf<kVideoWords>(param);
    // The defaults come first; the video record overwrites them below.
    MeasureParamBlock block = MeasureParamBlock::withDefaults();
    int32_t* w = block.words;
    w[0] = v[0];
    w[1] = v[1];
    w[2] = v[112];
    w[3] = v[113];
    w[4] = v[116];
    w[5] = v[115];
    w[6] = v[117];
    w[7] = v[137];
    w[8] = v[138];
    w[9] = v[121];
    w[10] = v[141];
    w[11] = v[147];
    w[12] = v[152];
    w[13] = v[208];
    copyRange(block, 14, &v[233], 6);
    w[20] = v[210];
    w[21] = v[212];
    w[22] = v[213];
    w[23] = v[231];
    w[24] = v[154];
    w[25] = v[155];
    w[26] = v[156];
    w[27] = v[136];
    w[28] = v[203];
    copyRange(block, 29, &v[242], 5);
    w[34] = v[211];
    w[35] = v[230];
    w[36] = v[247];
    w[37] = 0;
    copyRange(block, 38, &v[249], 7);
    w[45] = v[144];
    w[46] = v[150];
    w[47] = v[151];
    copyRange(block, 48, &v[257], 78);
    w[126] = v[122];
    // Two flag bytes: byte 0 from video word 139, byte 1 from 140.
    w[127] = (v[139] != 0 ? 1 : 0) | (v[140] != 0 ? 0x100 : 0);
    w[128] = v[123];
    w[129] = v[124];
    w[130] = v[114];
    w[131] = v[239];
    w[132] = v[240];
    w[133] = v[241];
    w[134] = v[142];
    w[135] = v[214];
    w[136] = v[119];
    w[137] = v[120];
    copyRange(block, 138, &v[215], 14);
    w[152] = v[209];
    w[153] = v[229];
    w[154] = v[232];
    w[155] = v[157];
    w[156] = v[143];
    w[157] = v[144];
    w[158] = v[145];
    w[159] = v[204];
    w[160] = v[146];
    w[161] = v[202];
    w[162] = v[205];
    return block;
}

thermo::RecomputeParamRecord buildRecomputeRecord(const InfraredImageParam& param)
{
    const auto m = wordsOf<kMeasureWords>(param.measure);
    const auto e = wordsOf<kExtraWords>(param.extra);
    thermo::RecomputeParamRecord record;
    record.storedHumidity = m[7];
    record.storedEmissivity = hundredths(m[8]);
    record.storedReflected = tenths(m[6]);
    record.windowTemperature = tenths(m[10]);
    record.windowType = e[0];
    record.windowConstant = e[95];
    record.windowSlope = e[76];
    std::memcpy(record.distanceCoefficients, &e[97], sizeof record.distanceCoefficients);
    return record;
}

thermo::ModuleDetectorRecord buildModuleDetectorRecord(const InfraredImageParam& param)
{
    const auto e = wordsOf<kExtraWords>(param.extra);
    thermo::ModuleDetectorRecord record;
    record.measureDataVersion = static_cast<uint8_t>(e[120] & 0xff);
    record.lensCorrectionSwitch = e[17];
    record.shutterCorrectionSwitch = e[12];
    record.distanceCompensationSwitch = e[22];
    record.emissivityCorrectionSwitch = e[23];
    record.transmittanceCorrectionSwitch = e[24];
    record.nucShutterSwitch = e[25];
    record.nucShutterStatus = e[26];
    record.lastShutterValue = static_cast<int16_t>(static_cast<uint32_t>(e[27]) & 0xffffu);
    record.currentShutterValue = static_cast<int16_t>(static_cast<uint32_t>(e[27]) >> 16);
    record.originalShutterTemperature = bitsAsFloat(e[29]);
    record.lastShutterTemperature = tenths(e[8]);
    record.currentShutterTemperature = tenths(e[5]);
    record.realTimeShutterTemperature = tenths(e[7]);
    record.realTimeLensTemperature = tenths(e[14]);
    record.currentLensTemperature = tenths(e[13]);
    record.lastLensTemperature = tenths(e[15]);
    record.realTimeFocusTemperature = tenths(e[21]);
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
    record.lastFocusTemperature = bitsAsFloat(e[28]);
    record.focusGear = static_cast<uint8_t>(e[65] & 0xff);
    record.realDistance = bitsAsFloat(e[42]);
    for (int i = 0; i < 6; ++i)
        record.distanceCoefficients[i] = bitsAsFloat(e[43 + i]);
    return record;
}

thermo::ModuleCurveSetRecord buildModuleCurveSetRecord(const InfraredImageParam& param)
{
    const auto m = wordsOf<kMeasureWords>(param.measure);
    const auto e = wordsOf<kExtraWords>(param.extra);
    thermo::ModuleCurveSetRecord record;
    record.rangeCount = static_cast<uint8_t>(e[49] & 0xff);
    const int copied = record.rangeCount < thermo::ModuleCurveSetRecord::kRangeSlots
                           ? record.rangeCount
                           : thermo::ModuleCurveSetRecord::kRangeSlots;
    for (int i = 0; i < copied; ++i)
        record.rangeTemperatures[i] = bitsAsFloat(e[50 + i]);
    record.curveSetKind = 2;
    record.nearThreshold = bitsAsFloat(e[34]);
    record.farThreshold = bitsAsFloat(e[37]);
    record.currentLensTemperature = tenths(e[13]);
    record.lastLensTemperature = tenths(e[15]);
    record.emissivity = hundredths(m[0]);
    record.transmittance = hundredths(e[69]);
    record.reflectedTemperature = tenths(m[5]);
    record.curveStartTemperature = tenths(m[14]);
    record.rangeMaximum = tenths(m[13]);
    record.farGain = bitsAsFloat(e[35]);
    record.farOffset = bitsAsFloat(e[36]);
    return record;
}

void loadImageParams(thermo::baseMeasure& measure, const InfraredImageParam& param)
{
    const MeasureParamBlock block = buildImageBlock(param);
    auto recompute = std::make_unique<thermo::RecomputeParamRecord>(buildRecomputeRecord(param));
    auto detector = std::make_unique<thermo::ModuleDetectorRecord>(buildModuleDetectorRecord(param));
    auto curveSet = std::make_unique<thermo::ModuleCurveSetRecord>(buildModuleCurveSetRecord(param));
    measure.setParams(block);
    measure.setStillImageRecords(std::move(detector), std::move(curveSet), std::move(recompute),
                                 param.extra.measureRange);
    measure.setCurve(param.measureData.curve, param.measureData.curveCount);
    measure.setRawFrame(param.measureData.y16, param.measureData.y16Count);
    measure.refreshParams();
}

void loadVideoParams(thermo::baseMeasure& measure, const InfraredVideoParam& param)
{
    measure.setParams(buildVideoBlock(param));
    measure.setCurve(param.measureData.curve, param.measureData.curveCount);
    measure.setRawFrame(param.measureData.y16, param.measureData.y16Count);
    measure.refreshParams();
}

} // namespace calorix::thermometry
