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

} // namespace calorix::picturetest
