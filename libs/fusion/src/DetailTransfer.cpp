/*
 * Moves fine luminance detail from the visible picture into the infrared one in three steps.
 * buildWarpMap inverts the affine transform into one source position for each infrared pixel of a
 * box, warpLuma samples the visible luminance there, and transferDetail adds the scaled difference
 * between each sample and its local mean. The map must be built with the same picture sizes that
 * warpLuma receives, since the box is clamped to the infrared size and indexes its buffers
 * directly.
 */
#include "DetailTransfer.h"

#include <algorithm>
#include <cmath>

namespace calorix::fusion {

namespace detail {

// A box edge in [low, high]; clamped in double so that no huge or non-finite value is converted.
int boxEdge(double value, int low, int high)
{
    // Written as a negated comparison so that NaN, which fails every ordering test, also ends up
    // at low instead of reaching the cast.
    if (!(value > low))
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

} // namespace detail

WarpMap buildWarpMap(const std::vector<std::vector<double>>& affine, int visibleWidth, int visibleHeight,
                     int infraredWidth, int infraredHeight)
{
    const double a = affine[0][0];
    const double b = affine[0][1];
    const double c = affine[0][2];
    const double d = affine[1][0];
    const double e = affine[1][1];
    const double f = affine[1][2];
    const double lastColumn = visibleWidth - 1.0;
    const double lastRow = visibleHeight - 1.0;
    // The linear part applied to the four corners. An affine image of a rectangle has its extremes
    // at corners, so their minimum and maximum bound the whole mapped picture, even when rotated
    // or mirrored.
    const double offsetsX[] = {0.0, lastColumn * a, lastRow * b, lastColumn * a + lastRow * b};
    const double offsetsY[] = {0.0, lastColumn * d, lastRow * e, lastColumn * d + lastRow * e};
    const auto [minimumX, maximumX] = std::minmax_element(std::begin(offsetsX), std::end(offsetsX));
    const auto [minimumY, maximumY] = std::minmax_element(std::begin(offsetsY), std::end(offsetsY));

    WarpMap map;
    // Adding 0.5 before rounding makes both edges work as a half-open range: corners at 10.2 and
    // 20.2 give 11 and 21, so columns 11 to 20 are visited.
    map.box.xMin = detail::boxEdge(std::round(*minimumX + c + 0.5), 0, infraredWidth);
    map.box.xMax = detail::boxEdge(std::round(*maximumX + c + 0.5), 0, infraredWidth);
    map.box.yMin = detail::boxEdge(std::round(*minimumY + f + 0.5), 0, infraredHeight);
    map.box.yMax = detail::boxEdge(std::round(*maximumY + f + 0.5), 0, infraredHeight);
    const double determinant = a * e - b * d;
    // A zero determinant means the transform has no inverse. The returned map has an empty box and
    // no entries, so warpLuma samples nothing and marks no pixel as covered.
    if (map.box.isEmpty() || determinant == 0.0 || !std::isfinite(determinant)) {
        map.box = WarpBox{};
        return map;
    }

    // Translation of the inverse. With a = e = 2, b = d = 0 and c = 3 it is -6 / 4 = -1.5, rounded
    // to -2, so infrared column 10 reads source column 5 - 2 = 3 rather than 3.5. This shift can
    // push sources of box pixels outside the visible picture, which is why warpLuma tests each
    // one.
    const double shiftX = std::round((b * f - c * e) / determinant);
    const double shiftY = std::round((c * d - a * f) / determinant);
    const size_t entries = static_cast<size_t>(map.box.width()) * static_cast<size_t>(map.box.height());
    map.sourceX.reserve(entries);
    map.sourceY.reserve(entries);
    for (int y = map.box.yMin; y < map.box.yMax; ++y) {
        for (int x = map.box.xMin; x < map.box.xMax; ++x) {
            map.sourceX.push_back((e * x - b * y) / determinant + shiftX);
            map.sourceY.push_back((a * y - d * x) / determinant + shiftY);
        }
    }
    return map;
}

std::vector<uint8_t> warpLuma(const WarpMap& map, const std::vector<uint8_t>& visibleLuma, int visibleWidth,
                              int visibleHeight, int infraredWidth, int infraredHeight, std::vector<uint8_t>* covered)
{
    const size_t pixels = static_cast<size_t>(infraredWidth) * static_cast<size_t>(infraredHeight);
    std::vector<uint8_t> registered(pixels, 0);
    if (covered != nullptr)
        covered->assign(pixels, 0);
    const size_t stride = static_cast<size_t>(visibleWidth);
    size_t entry = 0;
    for (int y = map.box.yMin; y < map.box.yMax; ++y) {
        // entry advances in the loop header, so a skipped pixel still consumes its map entry and
        // later pixels keep their own sources.
        for (int x = map.box.xMin; x < map.box.xMax; ++x, ++entry) {
            const double sourceX = map.sourceX[entry];
            const double sourceY = map.sourceY[entry];
            // Tested before the casts below: the sources are then non-negative, so truncation
            // equals floor, and NaN is rejected too.
            if (!(sourceX >= 0.0 && sourceX < visibleWidth && sourceY >= 0.0 && sourceY < visibleHeight))
                continue;
            const int left = static_cast<int>(sourceX);
            const int top = static_cast<int>(sourceY);
            const double fractionX = sourceX - left;
            const double fractionY = sourceY - top;
            // In the last column or row the neighbour is the pixel itself, so a source at 9.5 in a
            // picture 10 wide yields the value of column 9.
            const size_t right = static_cast<size_t>(std::min(left + 1, visibleWidth - 1));
            const size_t bottom = static_cast<size_t>(std::min(top + 1, visibleHeight - 1));
            const uint8_t* upperRow = visibleLuma.data() + static_cast<size_t>(top) * stride;
            const uint8_t* lowerRow = visibleLuma.data() + bottom * stride;
            // Bilinear weights applied as nested steps: the same value, but a uniform area gives
            // exactly its level; the four products summed lose an ulp often enough that about one
            // pixel in ten truncated one level low and the detail term drew that as speckle.
            const double upper = upperRow[left] + fractionX * (upperRow[right] - upperRow[left]);
            const double lower = lowerRow[left] + fractionX * (lowerRow[right] - lowerRow[left]);
            const double value = upper + fractionY * (lower - upper);
            const size_t index = static_cast<size_t>(y) * static_cast<size_t>(infraredWidth) + static_cast<size_t>(x);
            registered[index] = static_cast<uint8_t>(value);
            if (covered != nullptr)
                (*covered)[index] = 1;
        }
    }
    return registered;
}

void transferDetail(YuvImage& infrared, const std::vector<uint8_t>& registeredLuma, int gain,
                    const std::vector<uint8_t>* covered)
{
    const size_t width = static_cast<size_t>(infrared.width);
    // The eight pixels of a mean, as offsets from the pixel: all but the lower-right neighbour.
    const auto isWholeWindowCovered = [&](int y, size_t x) {
        // These are the same eight pixels that the mean below sums; the two lists have to change
        // together.
        const uint8_t* above = covered->data() + (y - 1) * width;
        const uint8_t* row = covered->data() + y * width;
        const uint8_t* below = covered->data() + (y + 1) * width;
        return above[x - 1] && above[x] && above[x + 1] && row[x - 1] && row[x] && row[x + 1] && below[x - 1] &&
               below[x];
    };
    // The outermost rows and columns lack a full neighbourhood and are skipped, so a picture under
    // 3 pixels in either direction is left unchanged.
    for (int y = 1; y + 1 < infrared.height; ++y) {
        const uint8_t* above = registeredLuma.data() + (y - 1) * width;
        const uint8_t* row = registeredLuma.data() + y * width;
        const uint8_t* below = registeredLuma.data() + (y + 1) * width;
        uint8_t* luma = infrared.luma.data() + y * width;
        for (size_t x = 1; x + 1 < width; ++x) {
            if (covered != nullptr && !isWholeWindowCovered(y, x))
                continue;
            // The centre counts as one of the eight values. With 108 at the centre and 100 around
            // it the sum is 808, the mean 101 and the detail 7; a gain of 3 adds 21. A uniform
            // area gives 0.
            const int mean =
                (row[x] + above[x - 1] + above[x] + above[x + 1] + row[x - 1] + row[x + 1] + below[x - 1] + below[x]) >>
                3;
            const int value = luma[x] + gain * (row[x] - mean);
            // Clamped as int before narrowing: 220 + 21 = 241 is stored as 235, and a negative sum
            // becomes 16 instead of wrapping to a bright value.
            luma[x] = static_cast<uint8_t>(std::clamp(value, 16, 235));
        }
    }
}

} // namespace calorix::fusion
