#pragma once

#include <cstdint>
#include <string>

namespace calorix::scalvo {

// Enlarges an 8-bit picture by the super-resolution model at modelPath, configured by
// "<modelPath>.ini", into out (outWidth x outHeight bytes). Returns false, with the reason in
// `why` and out untouched, when there is no usable model for this scale or the network fails or
// gives another size; never throws.
bool scaleWithModel(const uint8_t* in, uint8_t* out, int width, int height, int outWidth, int outHeight, float scale,
                    const std::string& modelPath, std::string& why);

} // namespace calorix::scalvo
