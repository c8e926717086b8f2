/*
 * Colours the pixels whose temperatures fall in one or two bands and averages temperatures on the
 * way. The picture's extremes and the settings first become closed bands; then a single pass
 * rounds each temperature, paints the pixel where a band holds it and adds the value to the
 * running sums. Painting and counting are separate tests, so the averages are also found without a
 * display buffer.
 */
#include "Common/Palette/PictureIsotherm.h"

#include "Common/UnitFormat.h"

#include <cmath>
#include <limits>

namespace pictureisotherm {

struct Band {
    bool isUsed = false;
    float lower = 0.0f;
    float upper = 0.0f;
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    // A default band is unused and holds nothing, so the caller can test both bands for every
    // type.
    bool holds(float temperature) const { return isUsed && temperature >= lower && temperature <= upper; }

    // Writes the band's colour at temperature into pixel (blue, green, red); black leaves it.
    void paint(float temperature, uchar* pixel) const
    {
        // In a band from 30 to 50 a temperature of 40 gives (95.5 + 64) / 255, about 0.625, so a
        // red of 200 becomes 125. Equal limits would divide zero by zero.
        const float factor =
            lower == upper ? 1.0f : ((temperature - lower) / (upper - lower) * 191.0f + 64.0f) / 255.0f;
        const int scaledRed = int(float(red) * factor);
        const int scaledGreen = int(float(green) * factor);
        const int scaledBlue = int(float(blue) * factor);
        if (scaledRed == 0 && scaledGreen == 0 && scaledBlue == 0)
            return;
        pixel[0] = uchar(scaledBlue);
        pixel[1] = uchar(scaledGreen);
        pixel[2] = uchar(scaledRed);
    }
};

struct Average {
    // Summed in double, since a float sum would lose small terms over a large picture.
    double sum = 0.0;
    qint64 count = 0;

    void add(float temperature)
    {
        sum += temperature;
        ++count;
    }
    float value() const { return count > 0 ? float(sum / double(count)) : std::numeric_limits<float>::quiet_NaN(); }
};

} // namespace pictureisotherm

IsothermAverages paintIsotherm(const IMAGE_ISO_PARAM& iso, float pictureMax, float pictureMin,
                               const float* temperatures, qint64 count, uchar* display)
{
    using pictureisotherm::Band;
    // For a picture from 20 to 40 the spread is 2.5, the range becomes 17.5 to 42.5 and the margin
    // is 2.5, so the upper band ends at 45 and the lower band starts at 15.
    const float spread = (pictureMax - pictureMin) * 0.125f;
    const float extendedLow = pictureMin - spread;
    const float extendedHigh = pictureMax + spread;
    const float margin = (extendedHigh - extendedLow) / 10.0f;
    const Band upperBand{true, iso.upperTemperature, extendedHigh + margin, iso.red, iso.green, iso.blue};
    const Band lowerBand{true, extendedLow - margin, iso.lowerTemperature, iso.red, iso.green, iso.blue};

    // The first band with the first colour, and for type 4 the lower band with the second colour,
    // painted after the first so that it wins where both hold.
    Band first;
    Band second;
    switch (iso.isoType) {
    case 1:
        first = upperBand;
        break;
    case 2:
        first = lowerBand;
        break;
    case 3:
        // If the lower limit is above the upper one, the band holds no temperature: nothing is
        // painted and the average is NaN.
        first = Band{true, iso.lowerTemperature, iso.upperTemperature, iso.red, iso.green, iso.blue};
        break;
    case 4:
        first = upperBand;
        second = lowerBand;
        second.red = iso.secondRed;
        second.green = iso.secondGreen;
        second.blue = iso.secondBlue;
        break;
    default:
        break;
    }

    pictureisotherm::Average firstAverage;
    pictureisotherm::Average secondAverage;
    for (qint64 index = 0; index < count; ++index) {
        const float temperature = roundToOneDecimalNumeric(temperatures[index]);
        if (std::isnan(temperature))
            continue;
        uchar* pixel = display ? display + index * 4 : nullptr;
        if (first.holds(temperature) && pixel)
            first.paint(temperature, pixel);
        // Where both bands hold, this overwrites the first colour, unless the second colour scales
        // to black and leaves the pixel as the first band painted it.
        if (second.holds(temperature) && pixel)
            second.paint(temperature, pixel);
        // Types 1, 2 and 4 count against the set limit alone, without the far end of the painted
        // band; type 3 counts exactly what its band holds.
        switch (iso.isoType) {
        case 1:
            if (temperature >= iso.upperTemperature)
                firstAverage.add(temperature);
            break;
        case 2:
            if (temperature <= iso.lowerTemperature)
                firstAverage.add(temperature);
            break;
        case 3:
            if (first.holds(temperature))
                firstAverage.add(temperature);
            break;
        case 4:
            if (temperature >= iso.upperTemperature)
                firstAverage.add(temperature);
            if (temperature <= iso.lowerTemperature)
                secondAverage.add(temperature);
            break;
        default:
            break;
        }
    }
    IsothermAverages averages;
    averages.first = firstAverage.value();
    averages.hasSecond = iso.isoType == 4;
    averages.second = secondAverage.value();
    return averages;
}
