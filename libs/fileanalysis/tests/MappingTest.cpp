/*
 * Checks which gray-mapping routine a model name leads to, and that mapping an opened picture
 * gives the same bytes as calling that routine by hand. The picture tests write a file, open it
 * and start measuring before they map, as the API requires that order. The raw limits are
 * converted with a separate family of the same model, which ties the returned temperatures to the
 * file's own block and curve.
 */
#include "FileAnalysisApi.h"
#include "MeasureFamilyFactory.h"
#include "MeasureSupport.h"

#include "FileFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/testsupport/TempDir.h"
#include "calorix/thermo/GrayMapping.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace calorix::fileanalysis {
namespace {

using thermo::MappingCurve;

// The interesting rows are names to which two rules apply. "CXk-01" has both a leading "C" and the
// K family: the still-file rule lets the family decide and gives the count cut, the record-frame
// rule lets the "C" decide and gives the percent cut. "Cam" has just the leading "C" and gets the
// percent cut in both. For live frames the name makes no difference.
TEST(Mapping, EachContextChoosesItsRoutineByModel)
{
    struct Case {
        const char* model;
        MappingCurve stillFile;
        MappingCurve recordFrame;
    };
    const Case cases[] = {
        {"CXk-01", MappingCurve::CountCut, MappingCurve::PercentCut}, // a K name beginning with "C"
        {"CXk2-01", MappingCurve::CountCut, MappingCurve::PercentCut},
        {"QXk-03", MappingCurve::CountCut, MappingCurve::CountCut},
        {"QXl-02", MappingCurve::CountCut, MappingCurve::CountCut},
        {"Cam", MappingCurve::PercentCut, MappingCurve::PercentCut},
        {"QXg-01", MappingCurve::MeanCentred, MappingCurve::MeanCentred},
        {"QXa-01", MappingCurve::MeanCentred, MappingCurve::MeanCentred},
        {"", MappingCurve::MeanCentred, MappingCurve::MeanCentred},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mappingCurveFor(c.model, MappingRule::StillFile), c.stillFile) << c.model;
        EXPECT_EQ(mappingCurveFor(c.model, MappingRule::RecordFrame), c.recordFrame) << c.model;
        EXPECT_EQ(mappingCurveFor(c.model, MappingRule::RealTime), MappingCurve::MeanCentred) << c.model;
    }
}

// The engine's routine called by hand: what imageMapping must write.
std::vector<uint8_t> mappedByHand(MappingCurve curve, const std::vector<int16_t>& y16, int width, int height,
                                  int16_t& high, int16_t& low, bool chooseRange)
{
    // The range pointers work in both directions: with chooseRange set the routine fills high and
    // low, otherwise it reads them, so the caller must set them first.
    std::vector<uint8_t> out(y16.size());
    thermo::MappingWorkArea work;
    switch (curve) {
    case MappingCurve::PercentCut:
        thermo::grayMapPercentCut(y16.data(), out.data(), width, height, &high, &low, chooseRange, work);
        break;
    case MappingCurve::CountCut:
        thermo::grayMapCountCut(y16.data(), out.data(), width, height, &high, &low, chooseRange, work);
        break;
    default:
        // The output comes before the raw values here, unlike in the two cut routines; both are
        // pointers to the pixel data, so the order deserves care.
        thermo::grayMapMeanCentred(out.data(), y16.data(), width, height, &high, &low, chooseRange, work);
        break;
    }
    return out;
}

class ImageMapping : public ::testing::Test {
protected:
    void SetUp() override
    {
        setDebugSink([](const std::string&) {});
    }
    void TearDown() override
    {
        // The open file is API state that outlives the test, so it is closed even after a failed
        // assertion. TearDown runs before dir is destroyed, so the picture is released before its
        // directory goes.
        api::closeFile();
        setDebugSink({});
    }

    testsupport::TempDir dir;
};

// One model stands for each routine, with the mean-centred one covered by two. Each is mapped
// first with an automatic range and then with a fixed range of 10 to 30 degrees.
TEST_F(ImageMapping, AutomaticAndManualRangesGoThroughTheModelsRoutine)
{
    const int width = 16;
    const int height = 8;
    struct Case {
        const char* model;
        MappingCurve curve;
    };
    for (const Case c : {Case{"CXk-01", MappingCurve::CountCut}, Case{"Cam", MappingCurve::PercentCut},
                         Case{"QXa-01", MappingCurve::MeanCentred}, Case{"QXj-01", MappingCurve::MeanCentred}}) {
        SCOPED_TRACE(c.model);
        testing::PictureParts parts = testing::pictureParts(c.model, width, height);
        // Invalid pixels are mixed in at 3, 20, 37 and so on up to 122, eight of the 128. The
        // others rise by 5 per pixel, from 400 to 1035, so an index error changes the image.
        for (size_t i = 0; i < parts.y16.size(); ++i)
            parts.y16[i] = static_cast<int16_t>(i % 17 == 3 ? -32768 : 400 + 5 * static_cast<int>(i));
        ASSERT_EQ(api::openFile(testing::writePicture(dir, "mapped.jpg", parts).c_str()), FileOpenRadiometric);
        ASSERT_EQ(api::startMeasure(), FileResultOk);

        // A family of the same model, bound to the file's block and curve.
        MeasureParamBlock words{};
        ASSERT_EQ(api::getFileMeasureParamInfo(&words), FileResultOk);
        thermo::MeasureParamBlock block;
        // The API's block and the engine's block are separate types sharing a name, so the words
        // are copied across by the size of the engine's array.
        std::memcpy(block.words, words.words, sizeof block.words);
        const auto family = createMeasureFamily(c.model);
        family->setParams(block);
        family->setCurve(parts.curve.data(), static_cast<int32_t>(parts.curve.size()));
        family->refreshParams();

        std::vector<uint8_t> out(width * height);
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        // The last argument 1 asks for an automatic range, so the zeros in maxTemp and minTemp are
        // overwritten with the temperatures of the chosen limits.
        ASSERT_EQ(api::imageMapping(out.data(), &maxTemp, &minTemp, 1), FileResultOk);
        int16_t high = 0;
        int16_t low = 0;
        EXPECT_EQ(out, mappedByHand(c.curve, parts.y16, width, height, high, low, true));
        EXPECT_EQ(maxTemp, family->y16ToTemperature(high, 0.95f, 2.0f, 70, -1000.0f));
        EXPECT_EQ(minTemp, family->y16ToTemperature(low, 0.95f, 2.0f, 70, -1000.0f));

        maxTemp = 30.0f;
        minTemp = 10.0f;
        ASSERT_EQ(api::imageMapping(out.data(), &maxTemp, &minTemp, 0), FileResultOk);
        EXPECT_EQ(maxTemp, 30.0f);
        EXPECT_EQ(minTemp, 10.0f);
        // The upper limit comes from the high search and the lower one from the low search. These
        // are starting values that placeRangeEnds may then move.
        high = family->temperatureToY16High(30.0f, 0.95f, 2.0f, 70, -1000.0f);
        low = family->temperatureToY16Low(10.0f, 0.95f, 2.0f, 70, -1000.0f);
        // Every curve puts a range's ends where the family's temperatures cross it.
        thermo::placeRangeEnds(*family, {0.95f, 2.0f, 70, -1000.0f}, 30.0f, 10.0f, &high, &low);
        EXPECT_EQ(out, mappedByHand(c.curve, parts.y16, width, height, high, low, false));
        // Closes the picture before the next model's file is written under the same name.
        api::closeFile();
    }
}

// Goes through the preconditions one at a time, from no file to a missing curve. Each step repairs
// the previous lack, so a refusal has a single cause.
TEST_F(ImageMapping, WhatCannotBeMappedIsRefused)
{
    std::vector<uint8_t> out(12);
    float maxTemp = 30.0f;
    float minTemp = 10.0f;
    EXPECT_EQ(api::imageMapping(out.data(), &maxTemp, &minTemp, 1), FileResultFailed) << "no file";
    ASSERT_EQ(api::openFile(testing::writePlainPicture(dir, "plain.jpg").c_str()), FileOpenPlain);
    // A plain picture holds no measuring data, which is reported as "not applicable" and not as a
    // failure.
    EXPECT_EQ(api::imageMapping(out.data(), &maxTemp, &minTemp, 1), FileResultNotApplicable);
    api::closeFile();

    const testing::PictureParts parts = testing::pictureParts("QXa-01");
    ASSERT_EQ(api::openFile(testing::writePicture(dir, "r.jpg", parts).c_str()), FileOpenRadiometric);
    EXPECT_EQ(api::imageMapping(out.data(), &maxTemp, &minTemp, 1), FileResultFailed) << "not measuring";
    ASSERT_EQ(api::startMeasure(), FileResultOk);
    EXPECT_EQ(api::imageMapping(out.data(), nullptr, &minTemp, 1), FileResultFailed);
    // Setting 11 values is accepted; the shortfall against the 12 pixels is noticed when mapping.
    // Giving all 12 makes mapping work again without another startMeasure.
    ASSERT_EQ(api::setFileY16Info(parts.y16.data(), 11), FileResultOk);
    EXPECT_EQ(api::imageMapping(out.data(), &maxTemp, &minTemp, 1), FileResultFailed) << "one value short";
    ASSERT_EQ(api::setFileY16Info(parts.y16.data(), 12), FileResultOk);
    EXPECT_EQ(api::imageMapping(out.data(), &maxTemp, &minTemp, 1), FileResultOk);
    // Removing the curve succeeds as well, and the running measurement then has nothing to map
    // with.
    ASSERT_EQ(api::setFileCurveInfo(nullptr, 0), FileResultOk);
    EXPECT_EQ(api::imageMapping(out.data(), &maxTemp, &minTemp, 1), FileResultFailed) << "no curve";
}

} // namespace
} // namespace calorix::fileanalysis
