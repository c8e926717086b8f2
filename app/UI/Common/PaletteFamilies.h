#pragma once

#include <QString>
#include <QVector>

// The image page's palette families: the built-in palettes it offers for a picture's palette family
// (PaletteType), in index order, by the translation key of their names. The palette chooser lists
// them first, then the custom ones, so a chooser index below the family size is a built-in palette
// index and one at or above it a custom palette (index minus the size).
//
//   7: 1    3, 5, 6, 12, 13: 6    4, 8: 8    9: 10    2, 10: 12    11: 26    14: 7    any other: 12
//
// Every name key has one icon file, the same in every family; the three keys only family 14 has
// reuse the icons of other palettes. The keys are static strings: callers never free them.
int paletteFamilySize(int paletteType);

// The name keys of the family in index order.
QVector<const char*> paletteFamilyNameKeys(int paletteType);
// The name key of palette index of the family; null outside the family.
const char* paletteNameKey(int paletteType, int index);
// The icon file of a name key ("tool_palette_02_IronRed.png"), relative to the page's picture
// folder "analyse/"; empty for a key no family has.
QString paletteIconFile(const char* nameKey);
// The icon file of palette index of the family: an index outside the family gives the family's
// first palette's icon (family 7: always its one palette's).
QString paletteIconFileAt(int paletteType, int index);

// The number of custom palettes the chooser offers.
constexpr int kCustomPaletteLimit = 5;
// The name key of the custom palette at position 0..4 of the stored list; null for any other.
const char* customPaletteNameKey(int position);
