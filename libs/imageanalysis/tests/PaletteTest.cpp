/*
 * Checks which palette set a device name selects and which colours an index into that set
 * produces. The palettes are seen only through the converter's output: a buffer filled with a
 * marker value is coloured, and a first pixel that still holds the marker means nothing was
 * written. The device names are built from the catalogue's rule rows, so they follow its texts,
 * while the number of palettes in each set is fixed here.
 */
#include "ImageFixtures.h"
#include "StillPalettes.h"

#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace calorix::imageanalysis {
namespace {

// Its top byte is 0x12, while the ramps checked below have an alpha of 0xFF, so a coloured pixel
// cannot be mistaken for it.
constexpr uint32_t kUntouched = 0x12345678;

// The colours ConvertGrayToBGRAStatic writes for the gray values 0..255.
std::vector<uint32_t> colours(const char* model, int paletteIndex, int* result = nullptr)
{
    // The 256 grays form a 16 x 16 image in which pixel i has gray i, so element i of the returned
    // vector is the colour for gray i.
    std::vector<uint8_t> gray(256);
    for (int i = 0; i < 256; ++i)
        gray[i] = static_cast<uint8_t>(i);
    std::vector<uint32_t> bgra(256, kUntouched);
    const int code = ConvertGrayToBGRAStatic(bgra.data(), gray.data(), 16, 16, model, paletteIndex);
    if (result != nullptr)
        *result = code;
    return bgra;
}

bool written(const std::vector<uint32_t>& bgra)
{
    return bgra[0] != kUntouched;
}

// A model of each set, taken from the catalogue's rules (set 1: a model no rule names).
std::map<int, std::string> modelOfEachSet()
{
    // emplace keeps the first entry for a set, so later rules for the same set are ignored and the
    // seeded name for set 1 stays. The letters around the rule text make sure that it is matched
    // inside a name, not just as the whole name.
    std::map<int, std::string> models = {{1, "XY-1"}};
    for (const TextRuleRow& row : catalogue::textRules(TextRuleTable::StillPaletteSet))
        models.emplace(row.value, std::string("x") + row.text + "y");
    return models;
}

TEST(Palettes, EverySetIsReachableWithItsPaletteCount)
{
    // Set number to palette count. Valid indices run from 0 to count - 1: for set 7, index 25 must
    // be written and 26 must not.
    const std::map<int, int> sizes = {{0, 6}, {1, 12}, {2, 12}, {3, 6}, {4, 6}, {5, 8}, {6, 1}, {7, 26}};
    const std::map<int, std::string> models = modelOfEachSet();
    // Set 1 is seeded, so the catalogue's rules have to supply the other seven; otherwise sizes.at
    // or the checks below would not cover every set.
    ASSERT_EQ(models.size(), 8u);
    for (const auto& [set, model] : models) {
        EXPECT_EQ(stillPaletteSetOf(model.c_str()), set) << model;
        EXPECT_TRUE(written(colours(model.c_str(), sizes.at(set) - 1))) << model;
        // Starting from -1 shows that the 0 expected below came from the call.
        int result = -1;
        EXPECT_FALSE(written(colours(model.c_str(), sizes.at(set), &result))) << model;
        EXPECT_EQ(result, 0) << "no palette is not a failure";
    }
    // The series letter anywhere wins over every later rule.
    for (const TextRuleRow& row : catalogue::textRules(TextRuleTable::StillPaletteSet))
        EXPECT_EQ(stillPaletteSetOf((std::string(row.text) + "-B").c_str()), 0) << row.text;
    EXPECT_EQ(stillPaletteSetOf(nullptr), kDefaultStillPaletteSet);
}

TEST(Palettes, IndexBoundsAndTellingRows)
{
    const std::map<int, std::string> models = modelOfEachSet();
    struct Case {
        int set;
        int index;
        bool exists;
    };
    // Index 25 exists in set 7 but not in sets 1 and 2, so these rows also tell which set a name
    // was given. Negative indices and the first index past the end must leave the buffer alone.
    const Case cases[] = {{1, 12, false}, {0, 6, false},  {0, -1, false}, {7, -1, false}, {7, 25, true},
                          {1, 25, false}, {2, 25, false}, {6, 0, true},   {6, 1, false},  {5, 7, true}};
    for (const Case& c : cases)
        EXPECT_EQ(written(colours(models.at(c.set).c_str(), c.index)), c.exists) << c.set << "/" << c.index;

    for (const int set : {0, 1, 2, 3, 4, 7}) {
        const std::vector<uint32_t> ramp = colours(models.at(set).c_str(), 0);
        // Palette 0 of these sets is the plain gray ramp: gray 0x80 becomes 0xFF808080.
        for (uint32_t g = 0; g < 256; ++g)
            ASSERT_EQ(ramp[g], 0xFF000000u + g * 0x010101u) << "set " << set;
    }
    // Palette 1 of set 7 is the ramp reversed: gray 0 gives 0xFFFFFFFF and gray 255 gives
    // 0xFF000000.
    const std::vector<uint32_t> inverted = colours(models.at(7).c_str(), 1);
    const std::vector<uint32_t> fading = colours(models.at(5).c_str(), 0);
    for (uint32_t g = 0; g < 256; ++g) {
        EXPECT_EQ(inverted[g], 0xFF000000u + (255 - g) * 0x010101u);
        EXPECT_EQ(fading[g] >> 24, 0xFFu);
    }
    // This palette falls from 0xFE to 0x01, so it is not the exact inverse of the gray ramp; only
    // its two ends and its alpha are pinned.
    EXPECT_EQ(fading[0], 0xFFFEFEFEu);
    EXPECT_EQ(fading[255], 0xFF010101u);
}

TEST(Palettes, StaticColouringRefusesMissingArguments)
{
    uint32_t bgra[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    const uint8_t gray[4] = {0, 1, 2, 3};
    // Each call spoils one argument and keeps the others usable, so a refusal can be traced to
    // that argument. The valid call at the end shows that the shared arguments do work.
    EXPECT_EQ(ConvertGrayToBGRAStatic(nullptr, gray, 2, 2, "m", 0), ImageResultFailed);
    EXPECT_EQ(ConvertGrayToBGRAStatic(bgra, nullptr, 2, 2, "m", 0), ImageResultFailed);
    EXPECT_EQ(ConvertGrayToBGRAStatic(bgra, gray, 2, 2, nullptr, 0), ImageResultFailed);
    EXPECT_EQ(ConvertGrayToBGRAStatic(bgra, gray, 0, 2, "m", 0), ImageResultFailed);
    EXPECT_EQ(ConvertGrayToBGRAStatic(bgra, gray, 2, -1, "m", 0), ImageResultFailed);
    EXPECT_EQ(bgra[0], kUntouched);
    ASSERT_EQ(ConvertGrayToBGRAStatic(bgra, gray, 2, 2, "m", 0), ImageResultOk);
    EXPECT_EQ(bgra[3], 0xFF030303u);
}

} // namespace
} // namespace calorix::imageanalysis
