/*
 * Turns a row-major matrix of Celsius temperatures into the value range, axis, vertices and
 * colours of a 3D surface. Axis ends and vertex heights both go through toUnit, so they agree in
 * the display unit. effectiveRange works on the raw matrix values, so its result has to be found
 * before temperatureAxis converts it. Nothing is kept between calls.
 */
#include "UI/ImageAnalyse/ThreeDimenSurfaceData.h"

#include "Common/UnitFormat.h"

#include <algorithm>
#include <cmath>

using QtDataVisualization::QSurfaceDataArray;
using QtDataVisualization::QSurfaceDataItem;
using QtDataVisualization::QSurfaceDataRow;

namespace threedimensurfacedata {

constexpr int kPaletteEntries = 256;

} // namespace threedimensurfacedata

float ThreeDimenSurfaceData::toUnit(float celsius, int unit)
{
    switch (unit) {
    case TemperatureUnitFahrenheit:
        return celsiusToFahrenheit(celsius);
    case TemperatureUnitKelvin:
        return celsiusToKelvin(celsius);
    default:
        return celsius;
    }
}

ThreeDimenSurfaceData::TemperatureAxis ThreeDimenSurfaceData::temperatureAxis(float minimum, float maximum, int unit,
                                                                              int precision, const QString& unitText)
{
    TemperatureAxis axis;
    axis.minimum = toUnit(minimum, unit);
    axis.maximum = toUnit(maximum, unit);
    // Rounding comes after the conversion, so the ends are whole in the display unit: 20.3 .. 35.2
    // becomes 20 .. 36.
    if (precision == 0) {
        axis.minimum = std::floor(axis.minimum);
        axis.maximum = std::ceil(axis.maximum);
        axis.labelFormat = QStringLiteral("%d ") + unitText;
    } else {
        axis.labelFormat = QStringLiteral("%0.1f ") + unitText;
    }
    // The negated test also catches a NaN end, for which every comparison is false. A flat picture
    // of 25 .. 25 gets the axis 25 .. 26.
    if (!(axis.maximum > axis.minimum))
        axis.maximum = axis.minimum + 1.0f;
    return axis;
}

void ThreeDimenSurfaceData::effectiveRange(const float* matrix, qint64 count, float* minimum, float* maximum)
{
    // One missing end is enough to replace both, so a given minimum is dropped when the maximum is
    // not finite.
    if (std::isfinite(*minimum) && std::isfinite(*maximum))
        return;
    bool found = false;
    float low = 0.0f;
    float high = 0.0f;
    for (qint64 i = 0; i < count; ++i) {
        const float value = matrix[i];
        if (!std::isfinite(value))
            continue;
        // The first finite value seeds both ends, which keeps the initial zeros out of the result:
        // 30, NaN, 32 gives 30 .. 32.
        low = found ? std::min(low, value) : value;
        high = found ? std::max(high, value) : value;
        found = true;
    }
    *minimum = low;
    *maximum = high;
}

QSurfaceDataArray* ThreeDimenSurfaceData::buildArray(const float* matrix, int width, int height, int unit, float bottom)
{
    auto* array = new QSurfaceDataArray;
    array->reserve(width);
    for (int i = 0; i < width; ++i) {
        auto* row = new QSurfaceDataRow(height);
        QSurfaceDataItem* item = row->data();
        for (int j = 0; j < height; ++j) {
            // With a width of 640, pixel (3, 2) is read at 2 * 640 + 3 = 1283. The product is
            // taken in 64 bits so that it cannot overflow an int.
            const float celsius = matrix[qint64(j) * width + i];
            // bottom is used as it comes, so it must already be in the display unit.
            const float y = std::isfinite(celsius) ? toUnit(celsius, unit) : bottom;
            item[j].setPosition(QVector3D(float(j), y, float(i)));
        }
        array->append(row);
    }
    return array;
}

QLinearGradient ThreeDimenSurfaceData::paletteGradient(const uchar* palette)
{
    QLinearGradient gradient;
    if (palette == nullptr)
        return gradient;
    QGradientStops stops;
    stops.reserve(threedimensurfacedata::kPaletteEntries);
    for (int k = 0; k < threedimensurfacedata::kPaletteEntries; ++k) {
        const uchar* entry = palette + 4 * k;
        // The palette must hold 4 * 256 = 1024 bytes. The last stop lies at 255 / 256, and the
        // gradient's default spread carries its colour on to 1.
        stops.append(QGradientStop(double(k) / threedimensurfacedata::kPaletteEntries,
                                   QColor(entry[2], entry[1], entry[0], 255)));
    }
    gradient.setStops(stops);
    return gradient;
}
