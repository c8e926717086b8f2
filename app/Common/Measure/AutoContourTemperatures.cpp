/*
 * Takes the fault temperatures of a picture in two steps. copyTemperatureFrame copies the matrix
 * and the ambient temperature out of the picture; computeAutoContourTemperatures turns that copy
 * into 16-bit hundredths, has GetContour outline the regions, picks the hottest and converts its
 * figures back to degrees. The copy is all that passes between the steps.
 */
#include "Common/Measure/AutoContourTemperatures.h"

#include "Common/PictureModel/InfraredImage.h"

#include "Contoura.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

float hundredthsToCelsius(int16_t hundredths)
{
    return float(double(hundredths) / 100.0);
}

// The library leaves every outside field 0 when the region covers the whole rectangle. A real
// outside whose first coolest and hottest pixel is (0, 0) would need that pixel to read 0 too.
bool hasNothingOutside(const ContourStats& stats, const std::vector<int16_t>& values)
{
    const bool zeroed = stats.outsideMin == 0 && stats.outsideMax == 0 && stats.outsideMean == 0 &&
                        stats.outsideMinPos.x == 0 && stats.outsideMinPos.y == 0 && stats.outsideMaxPos.x == 0 &&
                        stats.outsideMaxPos.y == 0;
    // values.front() is pixel (0, 0). When it reads 0 the zeros are ambiguous and count as a real
    // outside of 0 degrees.
    return zeroed && !values.empty() && values.front() != 0;
}

} // namespace

std::optional<TemperatureFrame> copyTemperatureFrame(InfraredImage* picture)
{
    if (picture == nullptr)
        return std::nullopt;
    const bool openedHere = !picture->isOpened();
    if (openedHere && !picture->openImage())
        return std::nullopt;

    std::optional<TemperatureFrame> frame;
    const int width = picture->getWidth();
    const int height = picture->getHeight();
    // A bad size skips the copy rather than returning, so that a picture opened here still reaches
    // closeImage.
    if (width > 0 && height > 0) {
        TemperatureFrame copy;
        copy.width = width;
        copy.height = height;
        // The buffer needs its full size first, because getTemperatureMatrix gets only a bare
        // pointer. The factors are widened before multiplying so the product cannot overflow int.
        copy.celsius.resize(size_t(width) * size_t(height));
        copy.ambientCelsius = float(picture->getMeasureParam().ambientTenths) / 10.0f;
        if (picture->getTemperatureMatrix(copy.celsius.data()))
            frame = std::move(copy);
    }
    if (openedHere)
        picture->closeImage();
    return frame;
}

std::vector<int16_t> contourInputFromTemperatures(const std::vector<float>& celsius)
{
    float lowest = std::numeric_limits<float>::infinity();
    for (float value : celsius) {
        if (!std::isnan(value) && value < lowest)
            lowest = value;
    }
    // Still the starting value: no cell held a number below infinity, so there is nothing to fill
    // gaps with.
    if (std::isinf(lowest) && lowest > 0.0f)
        return std::vector<int16_t>(celsius.size(), 0);
    // Works on a copy, since the input is const: NaN, 21.5, 20.0 becomes 20.0, 21.5, 20.0.
    std::vector<float> valued = celsius;
    std::replace_if(
        valued.begin(), valued.end(), [](float value) { return std::isnan(value); }, lowest);
    return InfraredImage::hundredthsFrame(valued.data(), valued.size(), &contourHundredthsFromCelsius);
}

FaultTemperatures computeAutoContourTemperatures(const TemperatureFrame& frame)
{
    FaultTemperatures result;
    if (frame.width <= 0 || frame.height <= 0 || frame.celsius.size() != size_t(frame.width) * size_t(frame.height))
        return result;
    const std::vector<int16_t> values = contourInputFromTemperatures(frame.celsius);

    std::vector<ContourStats> stats;
    std::vector<ContourPointList> contours;
    // The buffer size goes in as height, width, but the rectangle ends with width, height.
    GetContour(values.data(), frame.height, frame.width, 0, 0, frame.width, frame.height, &stats, &contours);

    // Points into stats, which must stay unchanged until the result is filled. With inside maxima
    // 3000, 4200 and 4200 the second region is chosen and T1 is 42.0.
    const ContourStats* chosen = nullptr;
    int16_t greatest = 0;
    for (const ContourStats& region : stats) {
        if (region.insideMax > greatest) {
            greatest = region.insideMax;
            chosen = &region;
        }
    }
    if (chosen == nullptr)
        return result;
    result.hasRegion = true;
    result.t1 = hundredthsToCelsius(chosen->insideMax);
    result.t2 = hundredthsToCelsius(chosen->insideMin);
    result.t0 = hasNothingOutside(*chosen, values) ? frame.ambientCelsius : hundredthsToCelsius(chosen->outsideMin);
    return result;
}
