#pragma once

// The image page's palette families: how many built-in palettes it offers for a picture's palette
// family (PaletteType). The palette chooser lists that many built-in palettes first, then the custom
// ones, so a chooser index below the family size is a built-in palette index and one at or above it
// a custom palette (index minus the size).
//
//   7: 1    3, 5, 6, 12, 13: 6    4, 8: 8    9: 10    2, 10: 12    11: 26    14: 7    any other: 12
int paletteFamilySize(int paletteType);
