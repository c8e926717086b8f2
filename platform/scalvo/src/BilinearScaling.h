#pragma once

#include <cstdint>

namespace calorix::scalvo {

// The classic enlargement: bilinear with half-pixel centres, source position
// (x + 0.5) / scale - 0.5 clamped to the picture, written row by row into every output pixel.
// Each output value lies between the source values around it. Sides are valid and scale > 0.
void scaleBilinear(const uint8_t* in, uint8_t* out, int width, int height, int outWidth, int outHeight, float scale);
void scaleBilinear(const int16_t* in, int16_t* out, int width, int height, int outWidth, int outHeight, float scale);

} // namespace calorix::scalvo
