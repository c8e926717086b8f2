#pragma once

#include "calorix/common/ModelCatalogue.h"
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

// A new measurement object of a family, for libraries that choose the family from their own
// table; referenceDistance is the creation value of families A and A2 (ignored by the others).
// Throws std::bad_alloc.
std::unique_ptr<baseMeasure> createFamilyMeasure(MeasureFamily family, int32_t referenceDistance);

} // namespace calorix::thermo
