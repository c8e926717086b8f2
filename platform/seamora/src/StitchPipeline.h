#pragma once

#include <cstdint>
#include <vector>

namespace calorix::seamora {

enum class StitchStatus { Ok, TooLarge, Unplaced };

struct StitchedFrame {
    int height = 0;
    int width = 0;
    std::vector<int16_t> y16;
    std::vector<uint8_t> y8;
};

// Where each frame went: frame i's pixel (x, y) lies at (a x + b y + c, d x + e y + f) of the
// canvas, coefficients row by row.
struct Placement {
    double coefficients[6] = {1, 0, 0, 0, 1, 0};
};

// Stitches frames of height x width values (validated by the caller: at least two, none null,
// sides within the limits). Throws std::bad_alloc or cv::Exception on failure of the machinery.
StitchStatus stitchFrames(const std::vector<const int16_t*>& frames, int height, int width, int maximumSide,
                          StitchedFrame& stitched, std::vector<Placement>* placements = nullptr);

} // namespace calorix::seamora
