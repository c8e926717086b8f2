#pragma once

#include <cstdint>

namespace calorix::scalvo {

// The bilinear enlargement by exactly 2 (half-pixel centres, edges repeated), in integers: every
// output is (9 a + 3 b + 3 c + d) / 16 of its four nearest sources, rounded half away from zero,
// which is what the float form gives for this scale bit for bit. The output is 2 width x 2 height.
// OpenCV's resize gives other bits: INTER_LINEAR drops bits in its 8-bit fixed point and rounds
// 16-bit halves to even; INTER_LINEAR_EXACT matches the 8-bit results but rounds 16-bit halves
// upward (-0.5 to 0, where a temperature of -0.005 degrees has always become -0.01), and its 8-bit
// path is slower than these kernels.
void scaleBilinearTwofold(const uint8_t* in, uint8_t* out, int width, int height);
void scaleBilinearTwofold(const int16_t* in, int16_t* out, int width, int height);

} // namespace calorix::scalvo
