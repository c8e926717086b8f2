#pragma once

// Plain records the camera library shares with its callers (position, palette settings, local
// measurement parameters). Fixed layouts: they cross the library boundary as bytes.

#include "OvLiveStream.h"
#include "calorix/common/CameraHttpRecords.h"

#include <cstdint>

namespace calorix::livestream {

// The camera's position (getGpsInfo, the older protocol's position answer) and the local
// parameter record are the library's public records.
using ::CameraGpsInfo;
using ::CameraLocalParam;

// The camera's palette and picture settings (getPaletteId).
using camerahttp::PaletteSettings;

} // namespace calorix::livestream
