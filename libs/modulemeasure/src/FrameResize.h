#pragma once

#include <cstdint>

namespace calorix::modulemeasure {

// Bilinear enlargement of a rows x cols raw frame by an integer factor (image_resize_dll): weights
// in 2048ths, the 64-bit sum shifted right by 22, values below -32767 raised to it. Null buffers,
// rows or cols below 2, or an output side below 2 write nothing. Returns rows x scale - 1 in every
// case, cut to 32 bits.
int resizeFrame(int16_t* dst, const int16_t* src, int rows, int cols, int scale);

} // namespace calorix::modulemeasure
