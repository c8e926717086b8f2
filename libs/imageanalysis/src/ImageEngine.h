#pragma once

// The library's one road to the thermometry engine's loading call, and the image factory.

#include "IRImageBase.h"

#include <memory>

namespace calorix::imageanalysis {

using SetThermometryInfoFunction = void (*)(uint64_t handle, const InfraredImageParam* param);

// Loads the image's record into its thermometry object.
void refresh(const IRImageBase& image);
// Tests count the loads through this seam; null restores the engine's function.
void setThermometryInfoSeam(SetThermometryInfoFunction function);

// Gives the image its thermometry object for model and its kind, loads it and registers the
// image: its handle.
uint64_t registerImage(std::unique_ptr<IRImageBase> image, const char* model);

// A new image of kind 1..4 with default parameters; null for any other kind.
std::unique_ptr<IRImageBase> makeImage(int32_t kind);

} // namespace calorix::imageanalysis
