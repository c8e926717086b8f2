// The setters of measurement parameters, palette and isotherm, and the palette previews.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/Palette/PictureIsotherm.h"
#include "Common/PictureModel/PictureKind.h"

#include <algorithm>
#include <cmath>

namespace infraredimagesettings {

// The 8-bit value of t between lower and upper: the 256 values share the span equally, as the
// colour bar's rows do.
uchar manualGray(float temperature, double lower, double upper)
{
    // NaN compares false with everything, so it needs a test of its own; it gets 0, as the coldest
    // pixels do.
    if (std::isnan(temperature) || temperature <= lower)
        return 0;
    // With lower at or above upper, whatever passed the first test exceeds upper as well and
    // returns here, so the division below gets no zero span.
    if (temperature >= upper)
        return 255;
    // Between 20 and 40 degrees, 30 gives 10 / 20 * 256 = 128, and 39.99 gives 255.87, floored to
    // 255.
    const double step = std::floor((double(temperature) - lower) / (upper - lower) * 256.0);
    // Just below upper the quotient can round to 1 and step to 256, which would wrap to 0 as a
    // uchar.
    return uchar(std::min(step, 255.0));
}

} // namespace infraredimagesettings

bool InfraredImage::setMeasureParam(const IMAGE_MEASURE_PARAM& measure)
{
    if (!isOpened() || !m_kind->setMeasureParam(measure))
        return false;
    // Must follow the kind's step, which recomputes the temperatures that the statistics scan.
    calcTemperatureStatistics();
    return true;
}

void InfraredImage::setMappingParam(const IMAGE_MAPPING_PARAM& mapping)
{
    if (!isOpened())
        return;
    // Stored before mapY8, which reads its limits from this record and, under automatic mapping,
    // writes the limits it used back into it. The record stays changed even when nothing could be
    // mapped.
    m_parameters.mapping = mapping;
    if (m_kind->mapY8())
        renderY8(displayForRendering(), m_parameters.mark.paletteIndex, nullptr);
}

// The kinds reach this through their own mapManualY8 when the limits are fixed by the user. Both
// buffers are checked against the picture size first, so a refusal leaves the 8-bit frame
// untouched.
bool InfraredImage::mapManualY8()
{
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    if (pixelCount <= 0 || m_temperatures.count() < pixelCount || m_y8.count() < pixelCount)
        return false;
    const double lower = m_parameters.mapping.lowerTemperature;
    const double upper = m_parameters.mapping.upperTemperature;
    const float* temperatures = m_temperatures.data();
    uchar* gray = m_y8.data();
    for (qint64 index = 0; index < pixelCount; ++index)
        gray[index] = infraredimagesettings::manualGray(temperatures[index], lower, upper);
    return true;
}

bool InfraredImage::setIsoParam(const IMAGE_ISO_PARAM& iso)
{
    if (!isOpened())
        return false;
    m_parameters.iso = iso;
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    // The record is already stored, so these cases count as success; the display and the averages
    // stay as they were.
    if (iso.isoType == 0 || pixelCount <= 0 || m_temperatures.count() < pixelCount)
        return true;
    // The isotherm is painted straight into the display, over the colours already there, and not
    // into the 8-bit frame. A later renderY8 into the display therefore overwrites it.
    const IsothermAverages averages =
        paintIsotherm(iso, m_measureTempParam.maxTemperature, m_measureTempParam.minTemperature, m_temperatures.data(),
                      pixelCount, displayForRendering());
    m_isoAvgValue1 = averages.first;
    // Without a second average, m_isoAvgValue2 keeps its earlier value.
    if (averages.hasSecond)
        m_isoAvgValue2 = averages.second;
    return true;
}

// The caller owns display and must give it room for 4 bytes a pixel; only null is refused here.
// With customPalette set, paletteIndex is not read.
bool InfraredImage::renderY8(uchar* display, int paletteIndex, const PaletteInfo* customPalette) const
{
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    if (!display || width <= 0 || height <= 0 || m_y8.count() < qint64(width) * height)
        return false;
    quint32* pixels = reinterpret_cast<quint32*>(display);
    if (customPalette)
        LoadPaletteData::instance()->grayToCustomPalette(pixels, m_y8.data(), uint(width), uint(height),
                                                         *customPalette);
    else
        LoadPaletteData::instance()->grayToPalette(pixels, m_y8.data(), uint(width), uint(height),
                                                   PaletteType(m_paletteType), paletteIndex);
    return true;
}

QImage InfraredImage::renderPreview(int paletteIndex, const PaletteInfo* customPalette) const
{
    // Drawing into a local display leaves the shown picture and the recorded palette index alone;
    // the returned image shares these pixels and outlives preview.
    PictureDisplay preview;
    if (!isOpened() || !preview.allocate(m_parameters.base.width, m_parameters.base.height) ||
        !renderY8(preview.data(), paletteIndex, customPalette))
        return QImage();
    return preview.image();
}

// Null unless the display holds 4 bytes a pixel, for example 640 x 480 x 4 = 1228800 bytes;
// renderY8 turns that null into a refusal.
uchar* InfraredImage::displayForRendering()
{
    const qint64 pixelCount = qint64(m_parameters.base.width) * m_parameters.base.height;
    return pixelCount > 0 && m_display.count() >= pixelCount * 4 ? m_display.data() : nullptr;
}

bool InfraredImage::setPaletteIndex(int index)
{
    if (!isOpened())
        return false;
    // A fused picture is not drawn from the 8-bit frame, so the call succeeds without drawing or
    // recording the index.
    if (showsFusedPicture())
        return true;
    m_parameters.mark.paletteIndex = index;
    renderY8(displayForRendering(), index, nullptr);
    return true;
}

bool InfraredImage::setCustomPalette(const PaletteInfo& palette)
{
    if (!isOpened())
        return false;
    if (showsFusedPicture())
        return true;
    // The palette serves this one rendering and is not recorded: a later setMappingParam draws
    // with the recorded index again.
    renderY8(displayForRendering(), m_parameters.mark.paletteIndex, &palette);
    return true;
}

QImage InfraredImage::getIrImageWithPalette(int index) const
{
    return renderPreview(index, nullptr);
}

QImage InfraredImage::getIrImageWithCustomPalette(const PaletteInfo& palette) const
{
    return renderPreview(0, &palette);
}
