/*
 * Turns the change bits gathered since the last pass into the measuring they call for, and colours
 * mapped frames. The setters store under the area mutex and set their change bit afterwards, so a
 * pass that takes the bit finds the new values. measure copies the areas and mouse position under
 * that mutex and runs measureFrame without it, so a long measurement does not hold up the setters.
 */
#include "DeviceManage/VideoFramePass.h"

#include "Common/Palette/LoadPaletteData.h"

int VideoFramePass::measureParts(int changes)
{
    // InputMouse alone gives MeasureMouse; InputDisplay alone gives 0, and measure then returns an
    // empty result.
    int parts = 0;
    if (changes & (InputFrame | InputMeasure))
        parts |= MeasureFrameAndObjects;
    if (changes & (InputFrame | InputMeasure | InputMouse))
        parts |= MeasureMouse;
    return parts;
}

void VideoFramePass::setMousePosition(QPoint position)
{
    {
        const std::lock_guard<std::mutex> locker(m_areaMutex);
        m_mousePosition = position;
    }
    markChanged(InputMouse);
}

void VideoFramePass::setAreas(const QMap<qint64, QVariant>& areas)
{
    QMap<qint64, AnalyseParam> converted;
    // Converted before the lock is taken, so a pass waits for the swap only; the old map is freed
    // after the release.
    for (auto item = areas.cbegin(); item != areas.cend(); ++item)
        converted.insert(item.key(), item.value().value<AnalyseParam>());
    {
        const std::lock_guard<std::mutex> locker(m_areaMutex);
        m_areas.swap(converted);
    }
    markChanged(InputMeasure);
}

FrameMeasurement VideoFramePass::measure(const quint16* values, qint64 count, int width, int height, int changes,
                                         FrameThermometer& thermometer)
{
    const int parts = measureParts(changes);
    if (parts == 0)
        return FrameMeasurement();
    QMap<qint64, AnalyseParam> areas;
    QPoint mouse;
    {
        const std::lock_guard<std::mutex> locker(m_areaMutex);
        areas = m_areas;
        mouse = m_mousePosition;
    }
    return measureFrame(values, count, width, height, areas, mouse, thermometer, parts);
}

QImage VideoFramePass::colourFrame(const uchar* gray, int width, int height, const FramePalette& palette)
{
    if (gray == nullptr || width <= 0 || height <= 0)
        return QImage();
    // Opaque black stays where the palette writes nothing.
    QImage picture(width, height, QImage::Format_RGB32);
    // Qt gives a null picture when the pixels cannot be allocated.
    if (picture.isNull())
        return picture;
    picture.fill(Qt::black);
    // The store's entries are 0xAARRGGBB, the pixels of Format_RGB32, whose rows have no padding.
    auto* pixels = reinterpret_cast<quint32*>(picture.bits());
    LoadPaletteData* store = LoadPaletteData::instance();
    if (palette.useCustomPalette)
        store->grayToCurrentPalette(pixels, gray, uint(width), uint(height));
    else
        store->grayToPalette(pixels, gray, uint(width), uint(height), PaletteType(palette.paletteType),
                             palette.paletteIndex);
    return picture;
}
