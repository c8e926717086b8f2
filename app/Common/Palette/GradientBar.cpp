/*
 * Checks a list of key colours and paints it as a bar, one column per palette position. The
 * painter runs the check first and relies on it: ascending positions from 0 to 255 leave no column
 * without a segment and no divisor of zero.
 */
#include "Common/Palette/GradientBar.h"

#include <QColor>

namespace gradientbar {

constexpr int kBarWidth = 256;
constexpr int kBarHeight = 24;
constexpr int kMinimumKeyGap = 11;

} // namespace gradientbar

bool isValidGradientKeySet(const QList<sRGB>& keys)
{
    const int count = keys.size();
    // The count is tested before first() and last(), which need a list that is not empty.
    if (count < 2 || count > 5 || keys.first().index != 0 || keys.last().index != 255)
        return false;
    if (count == 2)
        return true;
    if (keys.at(1).index < gradientbar::kMinimumKeyGap || keys.at(count - 2).index > 255 - gradientbar::kMinimumKeyGap)
        return false;
    // The first and last gaps are covered above, so only neighbours among the inner keys remain;
    // with three keys the loop does not run.
    for (int inner = 2; inner < count - 1; ++inner) {
        if (keys.at(inner).index - keys.at(inner - 1).index < gradientbar::kMinimumKeyGap)
            return false;
    }
    return true;
}

namespace gradientbar {

double interpolate(quint8 from, quint8 to, double fraction)
{
    const double start = from / 255.0;
    return start + (to / 255.0 - start) * fraction;
}

} // namespace gradientbar

QImage createGradientBarImage(const QList<sRGB>& keys)
{
    if (!isValidGradientKeySet(keys))
        return QImage();
    QImage bar(gradientbar::kBarWidth, gradientbar::kBarHeight, QImage::Format_RGB32);
    const int lastSegment = keys.size() - 2;
    int segment = 0;
    for (int column = 0; column < gradientbar::kBarWidth; ++column) {
        // With >=, a key's own column opens the segment it begins, at fraction 0. The bound at
        // lastSegment keeps segment + 1 inside the list when column 255 reaches the last key.
        while (segment < lastSegment && column >= keys.at(segment + 1).index)
            ++segment;
        const sRGB& from = keys.at(segment);
        const sRGB& to = keys.at(segment + 1);
        // With keys at 0, 100 and 255, column 50 is 50 / 100 of the first segment, and column 178
        // is 78 / 156, also one half, of the last.
        const int divisor = segment == lastSegment ? 256 - from.index : to.index - from.index;
        const double fraction = double(column - from.index) / divisor;
        const QColor colour = QColor::fromRgbF(gradientbar::interpolate(from.r, to.r, fraction),
                                               gradientbar::interpolate(from.g, to.g, fraction),
                                               gradientbar::interpolate(from.b, to.b, fraction), 1.0);
        const QRgb pixel = colour.rgb();
        for (int row = 0; row < gradientbar::kBarHeight; ++row)
            bar.setPixel(column, row, pixel);
    }
    return bar;
}
