/*
 * Pins down the fixed values other code relies on: the defaults of the stream parameters and the
 * tables between stored codes and FFmpeg formats. The defaults are checked by visiting the fields
 * and looking up each key in a short list of exceptions, and a field count guards the visitor
 * itself. The code tables are tested with known codes and with unknown ones, whose fallback
 * differs between pictures and samples.
 */
#include "OrvelInfraredVideoRecords.h"
#include "calorix/irvideo/CodeTables.h"
#include "calorix/irvideo/RecordFields.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace calorix::irvideo {
namespace {

TEST(IrStreamParams, DefaultsAreZeroExceptTheListedFields)
{
    const std::map<std::string, double> expected = {
        {"realtimeFocalPlaneTemperature", 2300},
        {"shutter_realtimeTemp", 2300},
        {"shutter_lastCalibrateTemp", 2300},
        {"atmosphericTransmittance", -1},
        {"opticalTransmittance", -1},
        {"hueValue", -1},
        {"brightness", -1},
        {"saturation", -1},
        {"isoColor", -1},
        {"isoOtherColor", -1},
        {"paletteIndex", 2},
        {"paletteIndexBase", 2},
    };
    const OrvelIrStreamAllParams params;
    int fields = 0;
    visitParamBlocks(params, [&](const char* block, const auto& values, auto&& visitFields) {
        visitFields(values, [&](const char* key, const auto& field) {
            ++fields;
            // The lookup uses the key without its block, and a key that is not listed must be 0.
            // Converting to double lets bools, bytes, integers and doubles share one comparison.
            const auto found = expected.find(key);
            EXPECT_EQ(double(field), found == expected.end() ? 0.0 : found->second) << block << "." << key;
        });
    });
    // One term for each of the nine blocks, 122 fields in all. A new field must be added here, or
    // the test fails.
    EXPECT_EQ(fields, 6 + 58 + 8 + 5 + 3 + 11 + 13 + 14 + 4) << "every document field is visited once";
    EXPECT_EQ(params.curve_param.curve_data, nullptr);
}

TEST(CodeTables, PictureCodes)
{
    // An unknown code such as 6 falls back to RGB24 as the format but to one byte per pixel for
    // the row, so width 10 gives 10 and not 30. Code 20 also gives 10, the length of a YUV420P
    // luma row.
    const struct {
        int32_t code;
        AVPixelFormat format;
        int64_t rowBytesAtWidth10;
    } cases[] = {
        {-1, AV_PIX_FMT_NONE, 10},  {0, AV_PIX_FMT_RGB24, 30}, {1, AV_PIX_FMT_BGR24, 30},  {2, AV_PIX_FMT_ARGB, 40},
        {3, AV_PIX_FMT_RGBA, 40},   {4, AV_PIX_FMT_ABGR, 40},  {5, AV_PIX_FMT_BGRA, 40},   {20, AV_PIX_FMT_YUV420P, 10},
        {40, AV_PIX_FMT_RGB24, 10}, {6, AV_PIX_FMT_RGB24, 10}, {-7, AV_PIX_FMT_RGB24, 10}, {1000, AV_PIX_FMT_RGB24, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pixelFormatForCode(c.code), c.format) << c.code;
        EXPECT_EQ(rowBytesForCode(c.code, 10), c.rowBytesAtWidth10) << c.code;
    }
}

TEST(CodeTables, SampleCodesMapBothWays)
{
    // The position in the array is the code. These codes are not FFmpeg's enum values: there 4 is
    // AV_SAMPLE_FMT_DBL, so a plain cast would go wrong from code 4 on.
    const AVSampleFormat byCode[] = {AV_SAMPLE_FMT_U8,  AV_SAMPLE_FMT_S16,  AV_SAMPLE_FMT_S32,  AV_SAMPLE_FMT_FLT,
                                     AV_SAMPLE_FMT_U8P, AV_SAMPLE_FMT_S16P, AV_SAMPLE_FMT_S32P, AV_SAMPLE_FMT_FLTP};
    for (int32_t code = 0; code < 8; ++code) {
        EXPECT_EQ(sampleFormatForCode(code), byCode[code]) << code;
        EXPECT_EQ(codeForSampleFormat(byCode[code]), code) << code;
    }
    EXPECT_EQ(sampleFormatForCode(4), AV_SAMPLE_FMT_U8P) << "code 4 is unsigned 8-bit planar, not double";
    for (int32_t code : {-1, 8, 9, 100})
        EXPECT_EQ(sampleFormatForCode(code), AV_SAMPLE_FMT_NONE) << code;
    // Double and 64-bit formats have no code, so the way back gives -1, which the other direction
    // maps to AV_SAMPLE_FMT_NONE.
    for (AVSampleFormat format :
         {AV_SAMPLE_FMT_DBL, AV_SAMPLE_FMT_DBLP, AV_SAMPLE_FMT_S64, AV_SAMPLE_FMT_S64P, AV_SAMPLE_FMT_NONE})
        EXPECT_EQ(codeForSampleFormat(format), -1) << int(format);
}

} // namespace
} // namespace calorix::irvideo
