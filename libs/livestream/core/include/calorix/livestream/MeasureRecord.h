#pragma once

// The per-frame measurement record handed to the caller's measurement callback, filled by the
// camera device from the current frame's parameters (the library's public record).

#include "OvLiveStream.h"

namespace calorix::livestream {

using ::MeasureStreamCallBack;

} // namespace calorix::livestream
