#include "UI/VideoAnalyse/VideoPaletteList.h"

#include "UI/ImageAnalyse/PaletteFamilies.h"

namespace videopalettes {

constexpr const char* kWhiteHot = "IMAGE_ANALYSE_WHITE_HOT";
constexpr const char* kBlackHot = "IMAGE_ANALYSE_BLACK_HOT";
constexpr const char* kIronRed = "IMAGE_ANALYSE_IRON_RED";
constexpr const char* kLava = "IMAGE_ANALYSE_LAVA_TYPE";
constexpr const char* kHotIron = "IMAGE_ANALYSE_HOT_IRON";
constexpr const char* kMedical = "IMAGE_ANALYSE_MEDICAL_CARE";
constexpr const char* kArctic = "IMAGE_ANALYSE_ARCTIC_TYPE";
constexpr const char* kRainbow1 = "IMAGE_ANALYSE_RAINBOW_ONE";
constexpr const char* kRainbow2 = "IMAGE_ANALYSE_RAINBOW_TWO";
constexpr const char* kRainbow3 = "IMAGE_ANALYSE_RAINBOW_THREE";
constexpr const char* kTint = "IMAGE_ANALYSE_TINT_TYPE";
constexpr const char* kSepia = "IMAGE_ANALYSE_SEPIA_TYPE";
constexpr const char* kBlueHot = "IMAGE_ANALYSE_BLUE_HOT";
constexpr const char* kRedHot = "IMAGE_ANALYSE_RED_HOT";
constexpr const char* kRainbowContrast = "IMAGE_ANALYSE_RAINBOW_CONTRAST";
constexpr const char* kRainbow = "IMAGE_ANALYSE_RAINBOW_TYPE";

QVector<const char*> family8()
{
    return {kWhiteHot, kIronRed, kArctic, kRainbow2, kHotIron, kRainbow1, kLava, kMedical};
}

QVector<const char*> family9()
{
    return family8() << kTint << kBlackHot;
}

} // namespace videopalettes

QVector<const char*> videoPaletteNameKeys(int paletteType)
{
    using namespace videopalettes;
    switch (paletteType) {
    case 3:
        return {kWhiteHot, kIronRed, kArctic, kRainbow2, kHotIron, kRainbow3};
    case 4:
        return {kBlackHot, kIronRed, kArctic, kRainbow3, kHotIron, kRainbow2, kMedical, kTint};
    case 5:
        return {kWhiteHot, kBlackHot, kIronRed, kHotIron, kMedical, kArctic};
    case 6:
        return {kWhiteHot, kArctic, kMedical, kRainbow3, kHotIron, kIronRed};
    case 7:
        return {kRainbow2};
    case 8:
        return family8();
    case 9:
        return family9();
    case 10:
        return family9() << kBlueHot << kSepia;
    case 14:
        return {kRedHot, kRainbowContrast, kRainbow, kLava, kIronRed, kBlackHot, kWhiteHot};
    default:
        return {kWhiteHot, kLava,     kIronRed, kHotIron,  kMedical, kArctic,
                kRainbow1, kRainbow2, kTint,    kBlackHot, kBlueHot, kSepia};
    }
}

QString videoPaletteIconFile(int paletteType, int index)
{
    const QVector<const char*> keys = videoPaletteNameKeys(paletteType);
    if (index < 0 || index >= keys.size())
        index = 0;
    return paletteIconFile(keys.at(index));
}

QVector<const char*> videoLabelContentKeys()
{
    return {"IMAGE_ANALYSE_NAME_HIGH", "IMAGE_ANALYSE_NAME_LOW",  "IMAGE_ANALYSE_NAME_AVERAGE",
            "IMAGE_ANALYSE_SHOW_HIGH", "IMAGE_ANALYSE_SHOW_LOW",  "IMAGE_ANALYSE_SHOW_AVERAGE",
            "IMAGE_ANALYSE_SHOW_NAME", "IMAGE_ANALYSE_SCALE_HIDE"};
}
