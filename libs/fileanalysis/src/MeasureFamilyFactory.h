#pragma once

#include "calorix/thermo/BaseMeasure.h"

#include <memory>

namespace calorix::fileanalysis {

// A new measurement family object for a camera model, chosen by the file library's 62-row table of
// the model catalogue (the whole text compared, case-sensitively); a model without a row (an empty
// or null one too) gets family C. Before it is made, one line goes to the debug output:
// "MeasureDevice:" and the row's log text, or "MeasureDevice:UnknownDevice", and a line feed. Family
// G is the library's own form (FileSeriesGMeasure.h); the others are the engine's. The object is
// not yet bound to a block or curve. Throws std::bad_alloc.
std::unique_ptr<thermo::baseMeasure> createMeasureFamily(const char* model);

} // namespace calorix::fileanalysis
