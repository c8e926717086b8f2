#include "UI/VideoAnalyse/VideoPaletteList.h"

#include "UI/Common/PaletteFamilies.h"

QVector<const char*> videoPaletteNameKeys(int paletteType)
{
    // The image page's lists, except that families 11 to 13 have no list of their own on the video
    // page and offer the default one.
    const bool defaultList = paletteType >= 11 && paletteType <= 13;
    return paletteFamilyNameKeys(defaultList ? 0 : paletteType);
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
