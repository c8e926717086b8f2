#pragma once

// The library's fixed palettes: eight sets, chosen from a device model by the catalogue's
// palette-set rules, each a list of 256-colour tables (0xAARRGGBB, entry i colours gray value i).

#include <cstdint>

namespace calorix::imageanalysis {

constexpr int kStillPaletteSetCount = 8;
// The set of models no rule names.
constexpr int kDefaultStillPaletteSet = 1;

// The number of palettes of a set (0 for a set outside 0..7).
int stillPaletteCount(int paletteSet);
// The 256 colours of palette `index` of the set, or null when the index is outside the set.
const uint32_t* stillPalette(int paletteSet, int index);
// The set of a device model (a null model takes the default set).
int stillPaletteSetOf(const char* model);

} // namespace calorix::imageanalysis
