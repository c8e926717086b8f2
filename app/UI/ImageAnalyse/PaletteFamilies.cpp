#include "UI/ImageAnalyse/PaletteFamilies.h"

int paletteFamilySize(int paletteType)
{
    switch (paletteType) {
    case 7:
        return 1;
    case 3:
    case 5:
    case 6:
    case 12:
    case 13:
        return 6;
    case 4:
    case 8:
        return 8;
    case 9:
        return 10;
    case 11:
        return 26;
    case 14:
        return 7;
    default:
        // 2, 10 and every family without a table of its own.
        return 12;
    }
}
