#pragma once

#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/BaseMeasure.h"

#include <memory>

namespace calorix::livestream {

// The family a model selects in the camera library's table (46 models compared whole, in order);
// family C for any other model, a null one included.
MeasureFamily liveFamilyOf(const char* model);

// A new measure object of the model's family, after writing "MeasureDevice:" and the row's debug
// text ("MeasureDevice:UnknownDevice" for a model without a row) to the debug output. Families
// A-F carry this library's emissivity gate (GatedEmissivity.h); family A corrects the distance
// at every distance; K, K2, G and L are the engine's; M is this library's own. Throws
// std::bad_alloc.
std::unique_ptr<thermo::baseMeasure> createLiveMeasure(const char* model);

} // namespace calorix::livestream
