#pragma once

namespace calorix::fileanalysis {

// The body temperature for a skin temperature at an ambient temperature (degrees Celsius): the
// skin range between two ambient-dependent lines maps linearly onto 35.8..37.0, and outside it a
// skin difference carries over one to one. The constants and the order of evaluation are fixed,
// so results agree bit for bit with the cameras'.
float bodyTempFromSkin(float ambient, float skin);

// The fixed polynomial for skin temperatures of 28.0 and above; below, the value stays.
float bodyTempFromSkinFixed(float skin);

} // namespace calorix::fileanalysis
