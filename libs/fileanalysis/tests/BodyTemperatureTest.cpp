/*
 * Pins the skin-to-body temperature corrections to exact float results. The first two tests call
 * the formulas directly; the third opens pictures through the interface and checks which formula
 * their stored switches select. Its expected values repeat vectors of the direct tests, so a
 * changed formula needs both places updated.
 */
#include "BodyTemperature.h"
#include "FileAnalysisApi.h"

#include "FileFixtures.h"

#include "calorix/common/ParamBlockWords.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

namespace calorix::fileanalysis {
namespace {

TEST(BodyTemperature, AmbientFormulaVectors)
{
    struct Case {
        float ambient;
        float skin;
        float body;
    };
    const Case cases[] = {
        {25.0f, 30.0f, 35.988724f}, {25.0f, 34.0f, 36.843323f},  {25.0f, 40.0f, 42.266666f}, {15.0f, 27.7f, 35.8f},
        {15.0f, 32.4f, 37.0f},      {15.0f, 30.05f, 36.399998f}, {25.0f, 20.0f, 26.683332f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bodyTempFromSkin(c.ambient, c.skin), c.body) << c.ambient << " " << c.skin;
}

TEST(BodyTemperature, FixedPolynomialVectors)
{
    // 27.9 comes back unchanged while 28.0 is corrected, so this pair pins the lower limit of the
    // polynomial.
    EXPECT_EQ(bodyTempFromSkinFixed(27.9f), 27.9f);
    EXPECT_EQ(bodyTempFromSkinFixed(28.0f), 35.503597f);
    EXPECT_EQ(bodyTempFromSkinFixed(30.0f), 35.936783f);
    EXPECT_EQ(bodyTempFromSkinFixed(36.0f), 39.48798f);
}

TEST(BodyTemperature, TheFilesSwitchesChooseTheCorrection)
{
    testsupport::TempDir dir;
    struct Case {
        int32_t switches; // word 127: byte 0 on, byte 1 ambient-based
        float expected;
    };
    // With byte 0 clear the value stays 30.0 even if byte 1 is set (0x0100). 0x0001 gives the
    // fixed polynomial's result for 30.0, 0x0101 the ambient formula's result for 25.0 and 30.0.
    const Case cases[] = {{0x0000, 30.0f}, {0x0100, 30.0f}, {0x0001, 35.936783f}, {0x0101, 35.988724f}};
    for (const Case& c : cases) {
        testing::PictureParts parts = testing::pictureParts("QXa-01");
        parts.measure.words[BlockWord::BodyAmbient] = 250; // ambient 25.0
        parts.measure.words[BlockWord::BodySwitches] = c.switches;
        ASSERT_EQ(api::openFile(testing::writePicture(dir, "body.jpg", parts).c_str()), FileOpenRadiometric);
        float temperature = 30.0f;
        EXPECT_EQ(api::HumanTempCorrection(&temperature), FileResultOk);
        EXPECT_EQ(temperature, c.expected) << c.switches;
        EXPECT_EQ(api::HumanTempCorrection(nullptr), FileResultFailed);
        api::closeFile();
    }
    // The loop closed its last picture, so the call has no file to work from: it must fail and
    // leave the value as it was.
    float untouched = 30.0f;
    EXPECT_EQ(api::HumanTempCorrection(&untouched), FileResultFailed);
    EXPECT_EQ(untouched, 30.0f);
}

} // namespace
} // namespace calorix::fileanalysis
