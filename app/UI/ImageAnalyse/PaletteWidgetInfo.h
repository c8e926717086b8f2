#pragma once

#include <QImage>
#include <QList>
#include <QMetaType>

// One entry of the palette list the image page hands to the palette chooser: the built-in
// palettes of the picture's family first, then the user's custom palettes.
struct PaletteWidgetInfo {
    // A custom palette.
    bool customState = false;
    // Place in the chooser from 0; the chooser puts the tile at row index / 4, column index % 4.
    int index = 0;
    // The current picture rendered through the palette.
    QImage image;
    // Translation key of the palette's name: a static string, never owned or freed.
    const char* nameKey = nullptr;
    // The palette in use.
    bool checked = false;
};

Q_DECLARE_METATYPE(PaletteWidgetInfo)
Q_DECLARE_METATYPE(QList<PaletteWidgetInfo>)
