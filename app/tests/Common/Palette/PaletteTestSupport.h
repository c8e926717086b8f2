#pragma once

#include "Common/Palette/LoadPaletteData.h"

#include <QString>

namespace calorix::picturetest {

// A private palette store over any folder laid out like ":/palette" (the compiled-in palettes by
// default); the program uses LoadPaletteData::instance().
class TestPaletteStore : public LoadPaletteData {
public:
    explicit TestPaletteStore(const QString& root = QStringLiteral(":/palette")) : LoadPaletteData(root) {}
};

// A palette key: the index it stands at and its colour.
inline sRGB key(int index, int red, int green, int blue)
{
    return sRGB{quint8(index), quint8(red), quint8(green), quint8(blue)};
}

} // namespace calorix::picturetest
