/*
 * Answers which built-in palettes a palette family offers, and which name key and icon belong to
 * each, from fixed tables. One switch lists the name keys of every family, and the size and index
 * lookups are derived from it, so they cannot disagree with the lists. Icons hang on the name key
 * alone, so a palette shared by several families needs a single icon entry. A new palette
 * therefore needs a key, an icon entry and a place in at least one family list.
 */
#include "UI/Common/PaletteFamilies.h"

#include <cstring>

namespace palettefamilies {

constexpr const char* kWhiteHot = "IMAGE_ANALYSE_WHITE_HOT";
constexpr const char* kBlackHot = "IMAGE_ANALYSE_BLACK_HOT";
constexpr const char* kIronRed = "IMAGE_ANALYSE_IRON_RED";
constexpr const char* kLava = "IMAGE_ANALYSE_LAVA_TYPE";
constexpr const char* kHotIron = "IMAGE_ANALYSE_HOT_IRON";
constexpr const char* kMedical = "IMAGE_ANALYSE_MEDICAL_CARE";
constexpr const char* kMedical0 = "IMAGE_ANALYSE_MEDICAL_ZERO";
constexpr const char* kMedical1 = "IMAGE_ANALYSE_MEDICAL_ONE";
constexpr const char* kMedical2 = "IMAGE_ANALYSE_MEDICAL_TWO";
constexpr const char* kArctic = "IMAGE_ANALYSE_ARCTIC_TYPE";
constexpr const char* kBodyDrt = "IMAGE_ANALYSE_BODY_DRT";
constexpr const char* kRainbow1 = "IMAGE_ANALYSE_RAINBOW_ONE";
constexpr const char* kRainbow2 = "IMAGE_ANALYSE_RAINBOW_TWO";
constexpr const char* kRainbow3 = "IMAGE_ANALYSE_RAINBOW_THREE";
constexpr const char* kTint = "IMAGE_ANALYSE_TINT_TYPE";
constexpr const char* kTint2 = "IMAGE_ANALYSE_TINT_TWO";
constexpr const char* kTint3 = "IMAGE_ANALYSE_TINT_THREE";
constexpr const char* kIceFire = "IMAGE_ANALYSE_ICE_FIRE";
constexpr const char* kReverseIceFire = "IMAGE_ANALYSE_REVERSE_ICE_FIRE";
constexpr const char* kSteps = "IMAGE_ANALYSE_STEPS_TYPE";
constexpr const char* kSepia = "IMAGE_ANALYSE_SEPIA_TYPE";
constexpr const char* kGreenHot = "IMAGE_ANALYSE_GREEN_HOT";
constexpr const char* kBlueHot = "IMAGE_ANALYSE_BLUE_HOT";
constexpr const char* kWinter = "IMAGE_ANALYSE_WINTER_TYPE";
constexpr const char* kHighLight = "IMAGE_ANALYSE_HIGH_LIGHT";
constexpr const char* kAmber = "IMAGE_ANALYSE_AMBER_TYPE";
constexpr const char* kRedHot = "IMAGE_ANALYSE_RED_HOT";
constexpr const char* kRainbowContrast = "IMAGE_ANALYSE_RAINBOW_CONTRAST";
constexpr const char* kRainbow = "IMAGE_ANALYSE_RAINBOW_TYPE";

// Ties a name key to its icon file; two keys may share one file.
struct IconEntry {
    const char* nameKey;
    const char* file;
};

// The generator of the palette icons writes exactly these files (two keep the blank in their name).
constexpr IconEntry kIcons[] = {
    {kWhiteHot, "tool_palette_00_WhiteHot.png"},
    {kBlackHot, "tool_palette_01_BlackHot.png"},
    {kIronRed, "tool_palette_02_IronRed.png"},
    {kLava, "tool_palette_03_Fulgurite.png"},
    {kHotIron, "tool_palette_04_HotIron.png"},
    {kMedical, "tool_palette_05_Medical.png"},
    {kMedical0, "tool_palette_06_Medical0.png"},
    {kMedical1, "tool_palette_07 _Medical1.png"},
    {kMedical2, "tool_palette_08 _Medical2.png"},
    {kArctic, "tool_palette_09_Arctic.png"},
    {kBodyDrt, "tool_palette_10_BodyDRT.png"},
    {kRainbow1, "tool_palette_11_RainBow1.png"},
    {kRainbow2, "tool_palette_12_RainBow2.png"},
    {kRainbow3, "tool_palette_13_RainBow3.png"},
    {kTint, "tool_palette_14_Tint1.png"},
    {kTint2, "tool_palette_15_Tint2.png"},
    {kTint3, "tool_palette_16_Tint3.png"},
    {kIceFire, "tool_palette_17_IceFire.png"},
    {kReverseIceFire, "tool_palette_18_ReverseIceFire.png"},
    {kSteps, "tool_palette_19_Steps.png"},
    {kSepia, "tool_palette_20_Sepia.png"},
    {kGreenHot, "tool_palette_21_GreenHot.png"},
    {kBlueHot, "tool_palette_22_BlueHot.png"},
    {kWinter, "tool_palette_23_Winter.png"},
    {kHighLight, "tool_palette_24_HighLight.png"},
    {kAmber, "tool_palette_25_Amber.png"},
    {kRedHot, "tool_palette_16_Tint3.png"},
    {kRainbowContrast, "tool_palette_11_RainBow1.png"},
    {kRainbow, "tool_palette_12_RainBow2.png"},
};

// The array is sized by kCustomPaletteLimit: raising the limit without adding names would leave
// null entries at the end, which customPaletteNameKey would then return for valid positions.
constexpr const char* kCustomNames[kCustomPaletteLimit] = {
    "IMAGE_ANALYSE_CUSTOM_PALETTE_ONE", "IMAGE_ANALYSE_CUSTOM_PALETTE_TWO", "IMAGE_ANALYSE_CUSTOM_PALETTE_THREE",
    "IMAGE_ANALYSE_CUSTOM_PALETTE_FOUR", "IMAGE_ANALYSE_CUSTOM_PALETTE_FIVE"};

} // namespace palettefamilies

// The position in a list is the palette index, so reordering a list changes what an index means:
// index 1 is kIronRed in family 3 but kBlackHot in family 5. Each call builds a new vector, yet
// the strings in it are static, so a key stays valid after its vector is gone.
QVector<const char*> paletteFamilyNameKeys(int paletteType)
{
    using namespace palettefamilies;
    switch (paletteType) {
    case 3:
        return {kWhiteHot, kIronRed, kArctic, kRainbow2, kHotIron, kRainbow3};
    case 4:
        // Index 3 and index 5 hold the two rainbow palettes the other way round than in family 3.
        return {kBlackHot, kIronRed, kArctic, kRainbow3, kHotIron, kRainbow2, kMedical, kTint};
    case 5:
        return {kWhiteHot, kBlackHot, kIronRed, kHotIron, kMedical, kArctic};
    case 6:
        return {kWhiteHot, kArctic, kMedical, kRainbow3, kHotIron, kIronRed};
    case 7:
        return {kRainbow2};
    case 8:
    case 9:
    case 10: {
        // One set of twelve, of which these families offer the first 8, 10 and 12.
        const QVector<const char*> set = {kWhiteHot, kIronRed, kArctic, kRainbow2, kHotIron,  kRainbow1,
                                          kLava,     kMedical, kTint,   kBlackHot, kBlueHot, kSepia};
        // Family 8 ends with kMedical, family 9 adds kTint and kBlackHot, and family 10 adds
        // kBlueHot and kSepia. Inserting a key before the end of the set would shift the indexes
        // of all three.
        return set.mid(0, paletteType == 8 ? 8 : paletteType == 9 ? 10 : 12);
    }
    case 11:
        // Follows the order of the first 26 entries of kIcons, so in this family the index equals
        // the number in the icon's file name: index 4 is kHotIron with
        // tool_palette_04_HotIron.png.
        return {kWhiteHot, kBlackHot, kIronRed, kLava,     kHotIron,        kMedical, kMedical0, kMedical1, kMedical2,
                kArctic,   kBodyDrt,  kRainbow1, kRainbow2, kRainbow3,      kTint,    kTint2,    kTint3,    kIceFire,
                kReverseIceFire, kSteps, kSepia, kGreenHot, kBlueHot, kWinter, kHighLight, kAmber};
    case 12:
        return {kIronRed, kWhiteHot, kArctic, kRainbow2, kHotIron, kMedical};
    case 13:
        return {kWhiteHot, kBlackHot, kIronRed, kHotIron, kRainbow1, kArctic};
    case 14:
        return {kRedHot, kRainbowContrast, kRainbow, kLava, kIronRed, kBlackHot, kWhiteHot};
    // Holds the same twelve palettes as family 10 but in another order, so the indexes of the two
    // are not interchangeable: index 1 is kLava here and kIronRed there.
    default:
        // 0, 1, 2 and every family without a table of its own.
        return {kWhiteHot, kLava,      kIronRed,  kHotIron, kMedical, kArctic,
                kRainbow1, kRainbow2,  kTint,     kBlackHot, kBlueHot, kSepia};
    }
}

int paletteFamilySize(int paletteType)
{
    return paletteFamilyNameKeys(paletteType).size();
}

// The bounds check covers negative indexes as well as those at or past the family's size, where a
// chooser's custom palettes begin.
const char* paletteNameKey(int paletteType, int index)
{
    const QVector<const char*> keys = paletteFamilyNameKeys(paletteType);
    return index >= 0 && index < keys.size() ? keys.at(index) : nullptr;
}

QString paletteIconFile(const char* nameKey)
{
    if (nameKey == nullptr)
        return QString();
    for (const palettefamilies::IconEntry& entry : palettefamilies::kIcons) {
        // Compares the text rather than the pointer, so a key that is equal but stored elsewhere
        // is found too.
        if (std::strcmp(entry.nameKey, nameKey) == 0)
            return QString::fromLatin1(entry.file);
    }
    return QString();
}

QString paletteIconFileAt(int paletteType, int index)
{
    const char* key = paletteNameKey(paletteType, index);
    // Every family list has at least one entry, so index 0 always yields a key. In family 3, index
    // 9 has no key and falls back to the icon of kWhiteHot; in family 12 the fallback is that of
    // kIronRed.
    return paletteIconFile(key != nullptr ? key : paletteNameKey(paletteType, 0));
}

const char* customPaletteNameKey(int position)
{
    return position >= 0 && position < kCustomPaletteLimit ? palettefamilies::kCustomNames[position] : nullptr;
}
