#pragma once

// The library's one road to the thermometry engine's loading call, and the image factory.

#include "IRImageBase.h"

#include <memory>

namespace calorix::imageanalysis {

using SetThermometryInfoFunction = void (*)(uint64_t handle, const InfraredImageParam* param);

// Whether the image's raw frame holds width x height values (grid images, which carry
// temperatures, always are). A cut frame is no measurement: every temperature query refuses such an
// image, while its gray picture still shows what the frame holds.
bool isMeasurable(const IRImageBase& image);
// Whether a raw value the caller gives can be converted: the image has a curve (grid images always
// can). The frame's own values do not matter.
bool canConvertValues(const IRImageBase& image);

// Loads the image's record into its thermometry object. A cut raw frame is handed over padded with
// its smallest value, so that the engine maps the part that is there; the temperature queries
// refuse it (isMeasurable).
void refresh(const IRImageBase& image);
// Tests count the loads through this seam; null restores the engine's function.
void setThermometryInfoSeam(SetThermometryInfoFunction function);

// Gives the image its thermometry object for model and its kind, loads it and registers the
// image: its handle.
uint64_t registerImage(std::unique_ptr<IRImageBase> image, const char* model);

// A new image of kind 1..4 with default parameters; null for any other kind.
std::unique_ptr<IRImageBase> makeImage(int32_t kind);

} // namespace calorix::imageanalysis
