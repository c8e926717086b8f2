/*
 * Samples a picture's grey levels down to tile size and colours that small sample through each
 * palette. previews() reads and samples the picture on every call, then compares the sample, size,
 * palette family and custom palettes with those of the last rendering, and renders only on a
 * difference. A changed picture is therefore noticed without a call to clear().
 */
#include "UI/ImageAnalyse/PalettePreviews.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/Common/PaletteFamilies.h"

// Rows must follow each other without padding, width bytes apart.
QByteArray PalettePreviews::sampleGrey(const uchar* grey, int width, int height, const QSize& size)
{
    if (grey == nullptr || width <= 0 || height <= 0 || size.isEmpty())
        return QByteArray();
    QByteArray sampled(size.width() * size.height(), Qt::Uninitialized);
    uchar* out = reinterpret_cast<uchar*>(sampled.data());
    std::vector<int> columns(size_t(size.width()));
    // Sample x reads the column under its centre: 640 columns onto 80 samples give 4, 12 and so on
    // up to 636. As 2x + 1 stays below twice the sample count, the column stays below width.
    for (int x = 0; x < size.width(); ++x)
        columns[size_t(x)] = int((qint64(2 * x + 1) * width) / (2 * qint64(size.width())));
    for (int y = 0; y < size.height(); ++y) {
        const qint64 row = (qint64(2 * y + 1) * height) / (2 * qint64(size.height()));
        const uchar* line = grey + row * width;
        for (int x = 0; x < size.width(); ++x)
            *out++ = line[columns[size_t(x)]];
    }
    return sampled;
}

QList<QImage> PalettePreviews::previews(const InfraredImage& picture, const QList<PaletteInfo>& customPalettes,
                                        const QSize& size)
{
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    if (!picture.isOpened() || width <= 0 || height <= 0 || size.isEmpty()) {
        clear();
        return QList<QImage>();
    }
    m_grey.resize(size_t(width) * size_t(height));
    // A failed read also drops the kept previews, so none of an earlier picture stay behind.
    if (!picture.getY8Data(m_grey.data())) {
        clear();
        return QList<QImage>();
    }
    const QByteArray sampled = sampleGrey(m_grey.data(), width, height, size);
    // Compared in JSON form, so a change in any field that toJson writes renders the previews
    // again.
    QList<QJsonObject> custom;
    custom.reserve(customPalettes.size());
    for (const PaletteInfo& palette : customPalettes)
        custom.append(palette.toJson());
    const int paletteType = picture.getPaletteType();
    if (!m_previews.isEmpty() && sampled == m_sampled && size == m_size && paletteType == m_paletteType &&
        custom == m_customPalettes)
        return m_previews;

    m_sampled = sampled;
    m_size = size;
    m_paletteType = paletteType;
    m_customPalettes = custom;
    m_previews.clear();
    // Points into m_sampled, which must stay unchanged until the last preview is rendered.
    const auto* grey = reinterpret_cast<const uchar*>(m_sampled.constData());
    const LoadPaletteData* palettes = LoadPaletteData::instance();
    // Written straight in the palettes' byte order: no conversion after.
    auto render = [&](auto&& fill) {
        QImage preview(size, QImage::Format_ARGB32);
        // A palette that is not found writes nothing: the tile stays clear, as before.
        preview.fill(0);
        // Rows of a 32-bit format have no padding, so the palettes can fill width x height pixels
        // as one run.
        fill(reinterpret_cast<quint32*>(preview.bits()));
        m_previews.append(preview);
    };
    const int builtIn = paletteFamilySize(paletteType);
    for (int index = 0; index < builtIn; ++index) {
        render([&](quint32* pixels) {
            palettes->grayToPalette(pixels, grey, uint(size.width()), uint(size.height()), PaletteType(paletteType),
                                    index);
        });
    }
    for (const PaletteInfo& palette : customPalettes) {
        render([&](quint32* pixels) {
            palettes->grayToCustomPalette(pixels, grey, uint(size.width()), uint(size.height()), palette);
        });
    }
    return m_previews;
}

void PalettePreviews::clear()
{
    m_sampled.clear();
    m_size = QSize();
    m_paletteType = -1;
    m_customPalettes.clear();
    // An empty list is enough to make the next call render, whatever the other fields hold.
    m_previews.clear();
}
