#pragma once

#include "Common/ImageRecords.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

#include <vector>

class InfraredImage;

// The palette chooser's previews of one picture, at the size its tiles show them: the built-in
// palettes of the picture's family first (paletteFamilySize), then one per custom palette in stored
// order. They are made when the chooser asks and kept while the picture's grey levels at that size,
// its palette family, the custom palettes and the size stay the same, so a new picture or a new
// mapping remakes them and reopening the chooser does not. GUI thread only.
class PalettePreviews {
public:
    // The previews of picture at size (device pixels), Format_ARGB32 (the palettes' own byte
    // order, alpha as the palette has it). Empty when the picture is not open or size is empty.
    QList<QImage> previews(const InfraredImage& picture, const QList<PaletteInfo>& customPalettes, const QSize& size);
    void clear();

    // The grey levels of a width x height picture at size: the pixel under each sample's centre.
    static QByteArray sampleGrey(const uchar* grey, int width, int height, const QSize& size);

private:
    // The picture's grey levels, reused from call to call.
    std::vector<uchar> m_grey;
    QByteArray m_sampled;
    QSize m_size;
    int m_paletteType = -1;
    QList<QJsonObject> m_customPalettes;
    QList<QImage> m_previews;
};
