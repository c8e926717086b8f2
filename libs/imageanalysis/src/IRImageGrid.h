#pragma once

// Grid stills (kind 2): the picture, then a block with the float temperature of every pixel, a few
// measurement values, three texts, GPS values and a JSON document, closed by the block's position
// and the grid magic.

#include "IRImageBase.h"

namespace calorix::imageanalysis {

class IRImageGrid : public IRImageBase {
public:
    IRImageGrid();
    int32_t openBytes(const uint8_t* data, uint64_t size) override;
    bool encode(const std::vector<uint8_t>& jpegFile, std::vector<uint8_t>& out) const override;
};

} // namespace calorix::imageanalysis
