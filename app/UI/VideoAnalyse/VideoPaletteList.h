#pragma once

#include <QString>
#include <QVector>

// The palettes the video page offers for a video's palette family (PaletteType), in item order, by
// the translation key of their names; the item index is the palette index the video sources take.
//
//   3, 5, 6: 6    4, 8: 8    7: 1    9: 10    10: 12    14: 7    any other: the 12 of the default
//
// The keys are static strings: callers never free them.
QVector<const char*> videoPaletteNameKeys(int paletteType);

// The icon file of palette index of the family ("tool_palette_02_IronRed.png"), relative to the
// page's picture folder "analyse/": an index outside the list gives the family's first palette's
// icon, and family 7's one palette is always the second rainbow.
QString videoPaletteIconFile(int paletteType, int index);

// What the objects' labels show, by item of the page's label box (the index the canvas takes): name
// with maximum, minimum, average; maximum, minimum, average; name; nothing.
QVector<const char*> videoLabelContentKeys();
