/*
 * Exercises MeasureParams, which holds a camera's header, parameter block, curve and frame and
 * answers temperature queries from them. Most tests start from load(), which sets the header, then
 * block, curve and frame, and refreshes last. They then compare byte copies with the sizes each
 * family expects, offer setters wrong lengths, query pixels that have no value, and check that
 * whole-frame and single-pixel conversion agree. Analyser objects are tested separately, as deep
 * copies and as bytes.
 */
#include "LiveTestSupport.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/LiveMeasureFactory.h"
#include "calorix/livestream/MeasureParams.h"
#include "calorix/testsupport/MeasureWordsRecipe.h"

#include <gtest/gtest.h>

#include <cstring>

namespace calorix::livestream {
namespace {

using test::modelOf;

DeviceHeaderBlock headerFor(const char* model, int32_t width, int32_t height)
{
    DeviceHeaderBlock header;
    // Copies at most 11 characters: a shorter name is padded with zeros, a longer one is cut and
    // gets no terminator from strncpy.
    std::strncpy(reinterpret_cast<char*>(header.bytes), model, 11);
    header.setInt32At(20, width);
    header.setInt32At(24, height);
    return header;
}

// A 4 x 3 frame of a family with a rising curve and a gain near 1.
void load(MeasureParams& params, MeasureFamily family, int32_t width = 4, int32_t height = 3)
{
    // The header goes first because its model decides which measure object is created. Its width
    // and height must match the frame set below.
    params.setDeviceHeader(headerFor(modelOf(family), width, height));
    thermo::MeasureParamBlock block = thermo::MeasureParamBlock::withDefaults();
    testsupport::MeasureWordsRecipe recipe;
    recipe.width = width;
    recipe.height = height;
    recipe.reflectedTenths = 250;
    recipe.curveStartValue = -300;
    recipe.writeInto(block.words);
    block.words[BlockWord::EmissivityMode] = 1;
    params.setMeasureBlock(block);
    std::vector<int16_t> curve(4096);
    for (size_t i = 0; i < curve.size(); ++i)
        curve[i] = static_cast<int16_t>(-200 + static_cast<int>(i) * 17 / 4);
    params.setCurve(curve.data(), static_cast<int>(curve.size()));
    std::vector<int16_t> frame(static_cast<size_t>(width * height));
    // Pixels step by 37, so a mix-up of x and y shows: 4 x 3 ends at 507, 16 x 12 at 7167.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<int16_t>(100 + 37 * i);
    params.setY16(frame.data(), static_cast<int>(frame.size()));
    params.refreshMeasure();
}

class MeasureParamsTest : public testing::Test {
protected:
    test::DebugLines m_debug;
};

TEST_F(MeasureParamsTest, CopiesTakeTheFormOfTheModelsFamily)
{
    struct Case {
        MeasureFamily family;
        size_t headerBytes;
        size_t blockBytes;
    };
    // The header and block forms vary separately: SeriesL pairs the long header with the full
    // block. The long header is the 1464 bytes plus 16 zeros, and the block is 652 bytes (163
    // words) or 548 (137 words).
    const Case cases[] = {
        {MeasureFamily::SeriesK, 1480, 548}, {MeasureFamily::SeriesK2, 1480, 548}, {MeasureFamily::SeriesG, 1480, 548},
        {MeasureFamily::SeriesL, 1480, 652}, {MeasureFamily::SeriesA, 1464, 652},  {MeasureFamily::SeriesM, 1464, 652},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(catalogue::familyName(c.family));
        MeasureParams params;
        EXPECT_TRUE(params.copyDeviceHeader().empty());
        EXPECT_TRUE(params.copyMeasureBlock().empty());
        load(params, c.family);
        params.measureBlock()->words[129] = 1290;
        params.measureBlock()->words[BlockWord::EmissivityMode] = 1300;
        params.measureBlock()->words[BlockWord::DistanceCoefficient6] = 1310;
        const std::vector<uint8_t> header = params.copyDeviceHeader();
        ASSERT_EQ(header.size(), c.headerBytes);
        EXPECT_EQ(std::vector<uint8_t>(header.begin() + 1464, header.end()),
                  std::vector<uint8_t>(header.size() - 1464, 0));
        const std::vector<uint8_t> block = params.copyMeasureBlock();
        ASSERT_EQ(block.size(), c.blockBytes);
        // Byte 520 is the word right after word 129. In the full block that is word 130 with 1300;
        // in the compact one the next kept word, 1310, has moved up.
        int32_t after129 = 0;
        std::memcpy(&after129, block.data() + 130 * 4, 4);
        EXPECT_EQ(after129, c.blockBytes == 548 ? 1310 : 1300) << "the compact block leaves out word 130";
    }
    MeasureParams empty;
    EXPECT_EQ(empty.copyGps().size(), 56u);
    EXPECT_TRUE(empty.copyY16().empty());
}

TEST_F(MeasureParamsTest, ByteSettersCheckTheirLengths)
{
    MeasureParams params;
    load(params, MeasureFamily::SeriesA);
    const std::vector<uint8_t> curve = params.copyCurve();
    // The curve held has 4096 entries, so 10 bytes would change the count and are refused, leaving
    // the old curve in place. The same buffer feeds the other setters, where only the length
    // matters.
    EXPECT_FALSE(params.setCurveBytes(curve.data(), 10)) << "another count is held";
    EXPECT_EQ(params.curve().size(), 4096u);
    EXPECT_TRUE(params.setCurveBytes(curve.data(), static_cast<int>(curve.size())));
    EXPECT_FALSE(params.setMeasureBlockBytes(curve.data(), 651));
    EXPECT_FALSE(params.setDeviceHeaderBytes(curve.data(), 1480));
    EXPECT_FALSE(params.setDetectorParamsBytes(curve.data(), 231));
    EXPECT_TRUE(params.setDetectorParamsBytes(curve.data(), 232));
    EXPECT_FALSE(params.setGpsBytes(curve.data(), 44));
    EXPECT_TRUE(params.setGpsBytes(curve.data(), 56));
}

TEST_F(MeasureParamsTest, TheFirstHeadersModelKeepsItsMeasureObject)
{
    MeasureParams params;
    load(params, MeasureFamily::SeriesK);
    const thermo::baseMeasure* first = params.measure();
    // A later header with another model does not replace the object, so the family is settled by
    // the first header.
    params.setDeviceHeader(headerFor(modelOf(MeasureFamily::SeriesL), 4, 3));
    EXPECT_EQ(params.measure(), first);
}

TEST_F(MeasureParamsTest, PixelsOutsideTheFrameOrMarkedInvalid)
{
    MeasureParams params;
    load(params, MeasureFamily::SeriesA);
    EXPECT_EQ(params.rawValueAt(3, 2), 100 + 37 * 11);
    // x = 4 in row 0 would be index 4, a real element of the next row, so x has to be checked
    // against the width and not just the index against the frame size.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{4, 0}, {0, 3}, {-1, 0}})
        EXPECT_EQ(params.rawValueAt(x, y), -32768) << x << "," << y;

    std::vector<int16_t> frame(params.y16());
    frame[5] = -32768;
    params.setY16(frame.data(), static_cast<int>(frame.size()));
    // Pixel (1, 1) is index 1 * 4 + 1 = 5, the one marked above.
    EXPECT_EQ(params.pointTemperature(1, 1, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);
    std::vector<float> temperatures(12);
    params.frameTemperature(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f);
    EXPECT_EQ(temperatures[5], -1000.0f);
    // The raw-value form converts the marker like any other value.
    EXPECT_NE(params.y16Temperature(0x8000, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);

    // A frame shorter than the header says: the missing pixels are outside it.
    params.setY16(frame.data(), 6);
    // Pixel (3, 2) is index 11: inside the header's 4 x 3 but past the 6 values held. The output
    // still covers 12 pixels, so the buffer must be sized from the header, not from the frame.
    EXPECT_EQ(params.pointTemperature(3, 2, -1.0f, -1.0f, -1, -1000.0f), -1000.0f);
    params.frameTemperature(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f);
    EXPECT_EQ(temperatures[11], -1000.0f);
    EXPECT_NE(temperatures[0], -1000.0f);
}

TEST_F(MeasureParamsTest, TheFrameTableEqualsThePixelByPixelPath)
{
    for (MeasureFamily family : {MeasureFamily::SeriesA, MeasureFamily::SeriesK, MeasureFamily::SeriesK2,
                                 MeasureFamily::SeriesC, MeasureFamily::SeriesM}) {
        SCOPED_TRACE(catalogue::familyName(family));
        MeasureParams params;
        load(params, family, 16, 12);
        for (const auto& [emissivity, reflected] :
             std::vector<std::pair<float, float>>{{-1.0f, -1000.0f}, {0.8f, 30.0f}, {0.5f, -5000.0f}}) {
            std::vector<float> table(16 * 12);
            params.frameTemperature(table.data(), emissivity, 3.0f, -1, reflected);
            for (int y = 0; y < 12; ++y) {
                // Exact equality is required, so the table may not round differently from the
                // single-pixel path. ASSERT stops at the first difference instead of reporting up
                // to 192 pixels.
                for (int x = 0; x < 16; ++x)
                    ASSERT_EQ(table[size_t(y * 16 + x)], params.pointTemperature(x, y, emissivity, 3.0f, -1, reflected))
                        << x << "," << y;
            }
        }
    }
}

TEST_F(MeasureParamsTest, AnalysersCopyDeeplyAndTravelAsBytes)
{
    std::vector<FilePoint> points = {{1, 2}, {3, 4}, {5, 6}};
    ::FileAnalyserInfo objects[2] = {};
    std::strcpy(objects[0].name, "R1");
    objects[0].pointCount = 3;
    objects[0].points = points.data();
    objects[1].pointCount = -4; // no points
    MeasureParams params;
    ASSERT_TRUE(params.setAnalysers(objects, 2));
    // Changing the caller's array after the call shows that the points were copied, not just the
    // pointer to them.
    points[0].x = 99;
    ASSERT_EQ(params.analysers().count(), 2);
    EXPECT_EQ(params.analysers().items()[0].points[0].x, 1);
    EXPECT_EQ(params.analysers().items()[1].pointCount, 0);

    const std::vector<uint8_t> bytes = params.serializeAnalysers();
    // Two leading bytes, 124 per object and 8 per point: the first object adds 3 * 8 = 24, the
    // second nothing because its count of -4 was stored as 0.
    EXPECT_EQ(bytes.size(), 2u + 124 + 24 + 124);
    MeasureParams other;
    ASSERT_TRUE(other.setAnalysersBytes(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_STREQ(other.analysers().items()[0].name, "R1");
    EXPECT_EQ(other.analysers().items()[0].points[2].y, 6);
    // Bytes that end inside the second object keep the first.
    EXPECT_TRUE(other.setAnalysersBytes(bytes.data(), static_cast<int>(bytes.size()) - 1));
    EXPECT_EQ(other.analysers().count(), 1);
    // Without analysers the result is empty, with not even the two leading bytes.
    EXPECT_TRUE(MeasureParams().serializeAnalysers().empty());
}

} // namespace
} // namespace calorix::livestream
