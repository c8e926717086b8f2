// Reads arbitrary bytes as the stored custom-palette text, then builds every palette it names. The
// text sits in the user's configuration file, which anyone may edit, so no input may crash the
// reader, read out of bounds or make a palette of another size.
//
// Input: the configuration text ("palette_json"), as UTF-8.
//
// Leak checking is paused only inside Qt's JSON parser (QtJsonLeakPause.cpp), and stays on for the
// reader and everything built from the result.

#include "Common/Palette/LoadPaletteData.h"
#include "Common/Palette/PaletteColour.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

class FuzzPaletteStore : public LoadPaletteData {
public:
    FuzzPaletteStore() { loadPalettes(); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_custom_palettes";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static FuzzPaletteStore store;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const QList<PaletteInfo> palettes = parseCustomPaletteJson(text);
    for (const PaletteInfo& info : palettes) {
        // What is read survives a write and a second read unchanged.
        if (PaletteInfo::fromJson(info.toJson()) != info)
            std::abort();
        const std::unique_ptr<uchar[]> palette(store.createCustomPalette(info));
        if (info.palette_mode == 0 && !palette)
            std::abort();
        int width = 0, height = 0;
        const std::unique_ptr<uchar[]> bar(store.getCustomPaletteBar(&width, &height, info));
        if (width != kPaletteBarWidth || height != kPaletteBarHeight || bool(bar) != bool(palette))
            std::abort();
        const uchar y8[4] = {0, 85, 170, 255};
        quint32 pixels[4] = {};
        store.grayToCustomPalette(pixels, y8, 2, 2, info);
    }
    return 0;
}
