#pragma once

#include "Fusiq.h"

#include <cstdint>
#include <vector>

namespace calorix::fusion {

struct FusionInput {
    const uint8_t* visible = nullptr; // may be null: no detail
    int visibleWidth = 0;
    int visibleHeight = 0;
    const uint8_t* infrared = nullptr; // never null
    int infraredWidth = 0;             // > 0
    int infraredHeight = 0;            // > 0
    const FusionPointSet* visiblePoints = nullptr;
    const FusionPointSet* infraredPoints = nullptr;
    int level = 0;
};

// The fused picture, infraredWidth x infraredHeight x 3 bytes. Throws std::bad_alloc.
std::vector<uint8_t> fusePictures(const FusionInput& input);

} // namespace calorix::fusion
