#pragma once

#include <cstdint>

namespace calorix::seamora {

struct PixelRectangle {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest rectangle of non-zero pixels of a height x width byte picture after a 3 x 3
// opening (the unopened coverage when the opening leaves nothing); the whole picture when nothing
// is covered. Ties go to the topmost, then leftmost rectangle. Throws std::bad_alloc or
// cv::Exception on failure of the machinery.
PixelRectangle largestCoveredRectangle(const uint8_t* pixels, int height, int width);

} // namespace calorix::seamora
