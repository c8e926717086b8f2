// The palette store's custom palettes: the stored list and the palettes and bars made from a
// PaletteInfo.
#include "Common/ConfigInfo.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/Palette/PaletteColour.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVector>

#include <cstring>
#include <memory>

// Text that does not parse gives an empty list, the same as no text at all. Each array element
// gives one entry: an element that is not an object turns into an empty object and is still
// appended, so list positions match array positions.
QList<PaletteInfo> parseCustomPaletteJson(const QString& text)
{
    QList<PaletteInfo> palettes;
    if (text.isEmpty())
        return palettes;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toLocal8Bit(), &error);
    if (error.error != QJsonParseError::NoError)
        return palettes;
    // A top-level object gives an empty array.
    const QJsonArray elements = document.array();
    for (const QJsonValue& element : elements)
        palettes.append(PaletteInfo::fromJson(element.toObject()));
    return palettes;
}

QList<PaletteInfo> LoadPaletteData::getCustomPalettes() const
{
    return parseCustomPaletteJson(ConfigInfo::instance().getCustomPaletteJson());
}

// The caller owns the returned array and frees it with delete[]; the two functions below do so
// through unique_ptr.
uchar* LoadPaletteData::createCustomPalette(const PaletteInfo& info) const
{
    // Mode 0 builds from the key colours. Fewer than two keys leave the zeroed buffer as it is, so
    // the result is then an all-zero palette and not null.
    if (info.palette_mode == 0) {
        auto palette = std::make_unique<uchar[]>(kPaletteByteCount); // zeroed
        // A scratch copy: the key sort works in place.
        QVector<sRGB> keys = info.info_list.toVector();
        buildPaletteFromKeyPoints(palette.get(), keys.data(), keys.size());
        return palette.release();
    }
    const uchar* base = findPalette(PaletteTypeFull, info.palette_index);
    if (!base)
        return nullptr;
    // The adjustment works in place, so it gets a copy and the palette that was found keeps its
    // colours.
    auto palette = std::make_unique<uchar[]>(kPaletteByteCount);
    std::memcpy(palette.get(), base, kPaletteByteCount);
    adjustPaletteHsv(palette.get(), info.h_value, info.s_value, info.v_value, kPaletteEntryCount, 1);
    return palette.release();
}

void LoadPaletteData::grayToCustomPalette(quint32* dst, const uchar* y8, uint width, uint height,
                                          const PaletteInfo& info) const
{
    if (!dst || !y8 || width == 0 || height == 0)
        return;
    const std::unique_ptr<uchar[]> palette(createCustomPalette(info));
    if (palette)
        mapGrayThroughPalette(dst, y8, size_t(width) * height, palette.get());
}

uchar* LoadPaletteData::getCustomPaletteBar(int* width, int* height, const PaletteInfo& info) const
{
    // The size is set before the palette is made, so the caller gets it even when null is
    // returned.
    setPaletteBarSize(width, height);
    const std::unique_ptr<uchar[]> palette(createCustomPalette(info));
    if (!palette)
        return nullptr;
    auto bar = std::make_unique<uchar[]>(kPaletteBarByteCount);
    buildPaletteBar(palette.get(), bar.get());
    return bar.release();
}
