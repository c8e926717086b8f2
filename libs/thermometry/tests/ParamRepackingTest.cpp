// Marker records: record word k holds a value derived from k, so every line of both repacking
// tables and every field of the float records shows where its value came from.

#include "RecordFixtures.h"

#include "ParamRepacking.h"

#include "calorix/thermo/SeriesCMeasure.h"

#include <gtest/gtest.h>

#include <array>

namespace calorix::thermometry {
namespace {

using testing::bitsOf;
using testing::setWord;

// Markers tell which record and word a value came from: measure words give 1000 to 1014, extra
// words 2000 to 2198, video words 10000 and up. The ranges don't overlap, so a block word that
// reads 2095 was copied from extra word 95.
int32_t m(int k)
{
    return 1000 + k;
}

int32_t e(int k)
{
    return 2000 + k;
}

int32_t v(int k)
{
    return 10000 + k;
}

InfraredImageParam markedImage()
{
    InfraredImageParam param;
    // Zeroes every byte first, so whatever the lines below leave unmarked reads as zero and not as
    // leftover stack contents.
    std::memset(&param, 0, sizeof param);
    param.attribute.width = 7001;
    param.attribute.height = 7002;
    for (int k = 0; k < 15; ++k)
        setWord(param.measure, k, m(k));
    // Word 198 is the last one the still-image table needs: block word 125 takes extra word 121 +
    // 77 = 198. A longer table needs a higher bound here.
    for (int k = 0; k < 199; ++k)
        setWord(param.extra, k, e(k));
    return param;
}

// Marks the whole record word by word, whatever its fields mean, which suits a builder that only
// copies values.
InfraredVideoParam markedVideo()
{
    InfraredVideoParam param;
    for (int k = 0; k < static_cast<int>(sizeof param / 4); ++k)
        setWord(param, k, v(k));
    return param;
}

using ExpectedBlock = std::array<int32_t, 163>;

// Compares all 163 words, so a word the table doesn't list is checked too: it has to be zero.
// EXPECT rather than ASSERT lets one run report every wrong word.
void expectBlock(const thermo::MeasureParamBlock& block, const ExpectedBlock& expected)
{
    for (int word = 0; word < 163; ++word)
        EXPECT_EQ(block.words[word], expected[static_cast<size_t>(word)]) << "block word " << word;
}

// The two tables run parallel: a block word taken from measure word k here comes from video word
// 112 + k in VideoBlock, and one taken from extra word k comes from video word 136 + k. Block word
// 13, for example, is extra word 72 here and video word 208 there.
TEST(ParamRepacking, StillImageBlock)
{
    // The words not assigned below (3, 29 to 32, 36 to 44, 126 to 129, 138 to 154 and 158 to 161)
    // stay zero, so the test also fails if the builder fills one of them.
    ExpectedBlock x{};
    x[0] = 7001;
    x[1] = 7002;
    x[2] = m(0);
    x[4] = m(4);
    // The source order turns round here: block word 4 takes measure word 4 and block word 5 takes
    // measure word 3. The video table does the same with words 116 and 115.
    x[5] = m(3);
    x[6] = m(5);
    x[7] = e(1);
    x[8] = e(2);
    x[9] = m(9);
    x[10] = e(5);
    x[11] = e(11);
    x[12] = e(16);
    x[13] = e(72);
    for (int i = 0; i < 6; ++i)
        x[14 + i] = e(97 + i);
    x[20] = e(74);
    x[21] = e(76);
    x[22] = e(77);
    x[23] = e(95);
    x[24] = e(18);
    x[25] = e(19);
    x[26] = e(20);
    x[27] = e(0);
    x[28] = e(67);
    x[33] = e(110);
    x[34] = e(75);
    x[35] = e(94);
    x[45] = e(8);
    x[46] = e(14);
    x[47] = e(15);
    for (int i = 0; i < 78; ++i)
        x[48 + i] = e(121 + i);
    x[130] = m(2);
    x[131] = e(103);
    x[132] = e(104);
    x[133] = e(105);
    x[134] = e(6);
    x[135] = e(78);
    x[136] = m(7);
    x[137] = m(8);
    // These are constants, not copies. 2300 would be the marker of extra word 300, beyond the last
    // marked word, and 100 lies below every marker, so neither can be mistaken for a copied word.
    x[155] = x[156] = x[157] = 2300;
    x[162] = 100;
    expectBlock(buildImageBlock(markedImage()), x);
}

// Block word 37 is the only one without a source here, so it is expected to be zero.
TEST(ParamRepacking, VideoBlock)
{
    ExpectedBlock x{};
    x[0] = v(0);
    x[1] = v(1);
    x[2] = v(112);
    x[3] = v(113);
    x[4] = v(116);
    x[5] = v(115);
    x[6] = v(117);
    x[7] = v(137);
    x[8] = v(138);
    x[9] = v(121);
    x[10] = v(141);
    x[11] = v(147);
    x[12] = v(152);
    x[13] = v(208);
    for (int i = 0; i < 6; ++i)
        x[14 + i] = v(233 + i);
    x[20] = v(210);
    x[21] = v(212);
    x[22] = v(213);
    x[23] = v(231);
    x[24] = v(154);
    x[25] = v(155);
    x[26] = v(156);
    x[27] = v(136);
    x[28] = v(203);
    for (int i = 0; i < 5; ++i)
        x[29 + i] = v(242 + i);
    x[34] = v(211);
    x[35] = v(230);
    x[36] = v(247);
    for (int i = 0; i < 7; ++i)
        x[38 + i] = v(249 + i);
    x[45] = v(144);
    x[46] = v(150);
    x[47] = v(151);
    for (int i = 0; i < 78; ++i)
        x[48 + i] = v(257 + i);
    x[126] = v(122);
    x[127] = 0x0101; // both flag words are non-zero
    x[128] = v(123);
    x[129] = v(124);
    x[130] = v(114);
    x[131] = v(239);
    x[132] = v(240);
    x[133] = v(241);
    x[134] = v(142);
    x[135] = v(214);
    x[136] = v(119);
    x[137] = v(120);
    for (int i = 0; i < 14; ++i)
        x[138 + i] = v(215 + i);
    x[152] = v(209);
    x[153] = v(229);
    x[154] = v(232);
    // The sources of block words 155 to 162 follow no fixed step, hence the list: word 155 is
    // video word 157, word 156 is video word 143, and so on up to word 162 from video word 205.
    const int lastWords[] = {157, 143, 144, 145, 204, 146, 202, 205};
    for (int i = 0; i < 8; ++i)
        x[155 + i] = v(lastWords[i]);
    expectBlock(buildVideoBlock(markedVideo()), x);
}

// Video words 139 and 140 are reduced to one bit each, in the lowest and the second byte of a
// single block word. The value 7 must give 0x0001 and -3 must give 0x0100, so neither the number
// nor its sign bits may leak into the result.
TEST(ParamRepacking, VideoFlagBytes)
{
    InfraredVideoParam param = markedVideo();
    const std::pair<int32_t, int32_t> flags[] = {{0, 0}, {7, 0}, {0, -3}, {1, 1}};
    const int32_t expected[] = {0x0000, 0x0001, 0x0100, 0x0101};
    for (size_t i = 0; i < 4; ++i) {
        setWord(param, 139, flags[i].first);
        setWord(param, 140, flags[i].second);
        EXPECT_EQ(buildVideoBlock(param).words[BlockWord::BodySwitches], expected[i]) << i;
    }
}

// The expected values repeat the float division on purpose: EXPECT_EQ is exact, and multiplying by
// 0.1f could round to a neighbouring float. The window constant and slope stay unscaled integers,
// and the reflected temperature comes from measure word 6, not word 5 as in the curve set record.
TEST(ParamRepacking, RecomputeRecord)
{
    const thermo::RecomputeParamRecord r = buildRecomputeRecord(markedImage());
    EXPECT_EQ(r.storedHumidity, m(7));
    EXPECT_EQ(r.storedEmissivity, static_cast<float>(m(8)) / 100.0f);
    EXPECT_EQ(r.storedReflected, static_cast<float>(m(6)) / 10.0f);
    EXPECT_EQ(r.windowTemperature, static_cast<float>(m(10)) / 10.0f);
    EXPECT_EQ(r.windowType, e(0));
    EXPECT_EQ(r.windowConstant, e(95));
    EXPECT_EQ(r.windowSlope, e(76));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r.distanceCoefficients[i], e(97 + i)) << i;
}

// The record mixes three kinds of source: integers taken as they are, temperatures stored in
// tenths, and words that already hold the bits of a float. The last kind is compared through
// bitsOf, because a marker such as 2029 read as a float is a vanishingly small number that would
// say nothing about its source word.
TEST(ParamRepacking, ModuleDetectorRecord)
{
    InfraredImageParam param = markedImage();
    const thermo::ModuleDetectorRecord r = buildModuleDetectorRecord(param);
    const auto tenth = [](int k) { return static_cast<float>(e(k)) / 10.0f; };
    // Only the low byte counts: 2120 is 0x848, which leaves 0x48 = 72. The focus gear is cut the
    // same way, from 2065 = 0x811 to 17.
    EXPECT_EQ(r.measureDataVersion, e(120) & 0xff);
    EXPECT_EQ(r.lensCorrectionSwitch, e(17));
    EXPECT_EQ(r.shutterCorrectionSwitch, e(12));
    EXPECT_EQ(r.distanceCompensationSwitch, e(22));
    EXPECT_EQ(r.emissivityCorrectionSwitch, e(23));
    EXPECT_EQ(r.transmittanceCorrectionSwitch, e(24));
    EXPECT_EQ(r.nucShutterSwitch, e(25));
    EXPECT_EQ(r.nucShutterStatus, e(26));
    // Extra word 27 holds two values. The marker 2027 fits in the low half, so the last shutter
    // value is 2027 and the current one, from the high half, is 0.
    EXPECT_EQ(r.lastShutterValue, e(27));
    EXPECT_EQ(r.currentShutterValue, 0);
    EXPECT_EQ(bitsOf(r.originalShutterTemperature), e(29));
    EXPECT_EQ(r.lastShutterTemperature, tenth(8));
    EXPECT_EQ(r.currentShutterTemperature, tenth(5));
    EXPECT_EQ(r.realTimeShutterTemperature, tenth(7));
    EXPECT_EQ(r.realTimeLensTemperature, tenth(14));
    EXPECT_EQ(r.currentLensTemperature, tenth(13));
    EXPECT_EQ(r.lastLensTemperature, tenth(15));
    EXPECT_EQ(r.realTimeFocusTemperature, tenth(21));
    EXPECT_EQ(bitsOf(r.highShutterCorrectionCoefficient), e(30));
    EXPECT_EQ(bitsOf(r.lowShutterCorrectionCoefficient), e(31));
    EXPECT_EQ(bitsOf(r.nearGain), e(32));
    EXPECT_EQ(bitsOf(r.nearOffset), e(33));
    EXPECT_EQ(bitsOf(r.farGain), e(35));
    EXPECT_EQ(bitsOf(r.farOffset), e(36));
    EXPECT_EQ(bitsOf(r.initialHighLensCorrection), e(38));
    EXPECT_EQ(bitsOf(r.initialLowLensCorrection), e(39));
    EXPECT_EQ(bitsOf(r.highLensCorrection), e(40));
    EXPECT_EQ(bitsOf(r.lowLensCorrection), e(41));
    EXPECT_EQ(bitsOf(r.lastFocusTemperature), e(28));
    EXPECT_EQ(r.focusGear, e(65) & 0xff);
    EXPECT_EQ(bitsOf(r.realDistance), e(42));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(bitsOf(r.distanceCoefficients[i]), e(43 + i)) << i;

    // The two 16-bit halves of extra word 27 are signed.
    setWord(param.extra, 27, static_cast<int32_t>(0x8001fffeu));
    // The low half 0xfffe reads as -2 and the high half 0x8001 as -32767; widening them without a
    // sign would give 65534 and 32769.
    const thermo::ModuleDetectorRecord halves = buildModuleDetectorRecord(param);
    EXPECT_EQ(halves.lastShutterValue, -2);
    EXPECT_EQ(halves.currentShutterValue, -32767);
}

TEST(ParamRepacking, ModuleCurveSetRecord)
{
    InfraredImageParam param = markedImage();
    const thermo::ModuleCurveSetRecord r = buildModuleCurveSetRecord(param);
    // The marker's low byte (2049 = 0x801) asks for one range: one entry copied, the rest zero.
    EXPECT_EQ(r.rangeCount, 1);
    EXPECT_EQ(bitsOf(r.rangeTemperatures[0]), e(50));
    // Extra words 51 to 59 carry non-zero markers, so a copy that ran past the count would show up
    // here.
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(r.rangeTemperatures[i], 0.0f) << i;
    EXPECT_EQ(r.curveSetKind, 2);
    EXPECT_EQ(bitsOf(r.nearThreshold), e(34));
    EXPECT_EQ(bitsOf(r.farThreshold), e(37));
    EXPECT_EQ(r.currentLensTemperature, static_cast<float>(e(13)) / 10.0f);
    EXPECT_EQ(r.lastLensTemperature, static_cast<float>(e(15)) / 10.0f);
    EXPECT_EQ(r.emissivity, static_cast<float>(m(0)) / 100.0f);
    EXPECT_EQ(r.transmittance, static_cast<float>(e(69)) / 100.0f);
    EXPECT_EQ(r.reflectedTemperature, static_cast<float>(m(5)) / 10.0f);
    EXPECT_EQ(r.curveStartTemperature, static_cast<float>(m(14)) / 10.0f);
    EXPECT_EQ(r.rangeMaximum, static_cast<float>(m(13)) / 10.0f);
    EXPECT_EQ(bitsOf(r.farGain), e(35));
    EXPECT_EQ(bitsOf(r.farOffset), e(36));

    // A count of 12 copies all ten entries.
    setWord(param.extra, 49, 0x70c);
    const thermo::ModuleCurveSetRecord full = buildModuleCurveSetRecord(param);
    // 0x70c has the low byte 12. The count is kept as 12 although the array has ten entries, so
    // code that walks rangeTemperatures can't use rangeCount alone as its bound.
    EXPECT_EQ(full.rangeCount, 12);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bitsOf(full.rangeTemperatures[i]), e(50 + i)) << i;
}

TEST(ParamRepacking, LoadsCopyArraysAndReuseEqualBuffers)
{
    testing::StillImage image = testing::sampleStillImage();
    thermo::SeriesCMeasure measure;
    loadImageParams(measure, image.param);
    EXPECT_EQ(measure.selector(), image.param.extra.measureRange);
    ASSERT_NE(measure.recomputeParamRecord(), nullptr);
    ASSERT_NE(measure.moduleDetectorRecord(), nullptr);
    ASSERT_NE(measure.moduleCurveSetRecord(), nullptr);
    ASSERT_EQ(measure.curveCount(), 3000);
    ASSERT_EQ(measure.rawFrameCount(), 12);
    EXPECT_NE(measure.curveData(), image.curve.data()); // a copy, not the caller's array

    // Same length: the buffer stays and takes the new values.
    const int16_t* curveBuffer = measure.curveData();
    // Writing an element doesn't move the vector's storage, so the record needs no new attach()
    // before the next load.
    image.curve[5] = 777;
    loadImageParams(measure, image.param);
    EXPECT_EQ(measure.curveData(), curveBuffer);
    EXPECT_EQ(measure.curveValue(5), 777);

    // Another length: a buffer of the new length.
    image.curve.resize(2000);
    image.frame.resize(6);
    // The load sees the arrays only through the record, so attach() has to follow a resize for the
    // new lengths to arrive.
    image.attach();
    loadImageParams(measure, image.param);
    // Only the lengths are checked, since an allocator may hand out the old address again.
    EXPECT_EQ(measure.curveCount(), 2000);
    EXPECT_EQ(measure.rawFrameCount(), 6);

    // A video load leaves the still-image records where they are.
    const thermo::ModuleDetectorRecord* detector = measure.moduleDetectorRecord();
    testing::VideoFrame video = testing::sampleVideoFrame();
    loadVideoParams(measure, video.param);
    EXPECT_EQ(measure.moduleDetectorRecord(), detector);
    // The video's 3000 entries replace the 2000 of the last still image, while the detector record
    // keeps its address.
    EXPECT_EQ(measure.curveCount(), 3000);
}

} // namespace
} // namespace calorix::thermometry
