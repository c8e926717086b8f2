/*
 * Makes repeatable pictures for tests from a seed, and cuts windows out of them. syntheticField
 * adds up seven Gaussian spots, a sine ripple and an interpolated random grid for each pixel, then
 * stretches the sum to the range asked for. Every random value comes from one generator, so the
 * order of the draws is part of the result: a draw added, dropped or moved changes the picture
 * each seed gives.
 */
#include "calorix/testsupport/SyntheticField.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace calorix::testsupport {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// 0 .. 1 from the generator's bits, the same with every standard library.
double unitRandom(std::mt19937& generator)
{
    return static_cast<double>(generator()) / 4294967296.0;
}

struct Spot {
    double x;
    double y;
    double sigma;
    double amplitude;
};

} // namespace

std::vector<int16_t> syntheticField(int width, int height, int16_t low, int16_t high, uint32_t seed)
{
    std::mt19937 generator(seed);
    const double side = std::max(width, height);
    std::vector<Spot> spots(7);
    for (Spot& spot : spots) {
        spot.x = unitRandom(generator) * width;
        spot.y = unitRandom(generator) * height;
        spot.sigma = (0.04 + 0.12 * unitRandom(generator)) * side;
        // About six spots in ten are raised, with amplitude 1 to 2; the others are dips down to
        // -0.7. Either branch takes one more draw after the one that decides, so each spot uses
        // five draws.
        spot.amplitude = unitRandom(generator) < 0.6 ? 1.0 + unitRandom(generator) : -0.7 * unitRandom(generator);
    }
    const double rippleAngle = unitRandom(generator) * kTwoPi;
    const double ripplePeriod = 50.0 + 40.0 * unitRandom(generator);
    // Blotches: random levels on a coarse grid, interpolated bilinearly.
    constexpr int kCell = 5;
    // The interpolation reads the column after the pixel's own cell, hence the two extra. With
    // width 12 there are 12 / 5 + 2 = 4 columns: x = 11 lies in cell 2 and reads columns 2 and 3.
    const int gridWidth = width / kCell + 2;
    const int gridHeight = height / kCell + 2;
    std::vector<double> grid(static_cast<size_t>(gridWidth) * gridHeight);
    for (double& level : grid)
        level = unitRandom(generator);

    std::vector<double> raw(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double value = 0.0;
            for (const Spot& spot : spots) {
                const double dx = x - spot.x;
                const double dy = y - spot.y;
                value += spot.amplitude * std::exp(-(dx * dx + dy * dy) / (2.0 * spot.sigma * spot.sigma));
            }
            value += 0.25 * std::sin(kTwoPi * (x * std::cos(rippleAngle) + y * std::sin(rippleAngle)) / ripplePeriod);
            const double gx = static_cast<double>(x) / kCell;
            const double gy = static_cast<double>(y) / kCell;
            const int cx = static_cast<int>(gx);
            const int cy = static_cast<int>(gy);
            const double fx = gx - cx;
            const double fy = gy - cy;
            const auto at = [&](int column, int row) { return grid[static_cast<size_t>(row) * gridWidth + column]; };
            const double blotch = (1 - fy) * ((1 - fx) * at(cx, cy) + fx * at(cx + 1, cy)) +
                                  fy * ((1 - fx) * at(cx, cy + 1) + fx * at(cx + 1, cy + 1));
            value += 0.35 * blotch;
            raw[static_cast<size_t>(y) * width + x] = value;
        }
    }
    const auto [smallest, largest] = std::minmax_element(raw.begin(), raw.end());
    // A field where all values are equal, such as a single pixel, would divide by zero; with a
    // span of 1 it becomes low throughout.
    const double span = *largest - *smallest > 0 ? *largest - *smallest : 1.0;
    std::vector<int16_t> field(raw.size());
    for (size_t i = 0; i < raw.size(); ++i)
        field[i] = static_cast<int16_t>(std::lround(low + (raw[i] - *smallest) / span * (high - low)));
    return field;
}

// Copies row by row from a field stored row after row. The window must lie wholly inside the
// field: x + width may not pass fieldWidth, nor y + height the number of rows.
std::vector<int16_t> cutWindow(const std::vector<int16_t>& field, int fieldWidth, int x, int y, int width, int height)
{
    std::vector<int16_t> window(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        std::copy_n(field.begin() + static_cast<std::ptrdiff_t>(y + row) * fieldWidth + x, width,
                    window.begin() + static_cast<std::ptrdiff_t>(row) * width);
    return window;
}

} // namespace calorix::testsupport
