#pragma once

#include "calorix/thermo/BaseMeasure.h"

#include <cstdint>
#include <memory>

namespace calorix::thermo {

// Still-image kinds that choose their measurement whatever the model.
constexpr int32_t kImageFormatGrid = 2;
constexpr int32_t kImageFormatProtobuf = 3;

// A new measurement object for a model and still-image kind. Grid and protobuf images have their
// own measurements; otherwise the model's row in the thermometry family table decides (compared
// whole and case-sensitively; a null model counts as empty), and a model without a row gets
// family C. The object has no model name yet. Throws std::bad_alloc.
std::unique_ptr<baseMeasure> createMeasure(const char* model, int32_t format);

} // namespace calorix::thermo
