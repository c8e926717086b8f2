#pragma once

// The JSON document of grid files: display and measurement parameters, notes, marks and analysis
// objects, every number the record field unchanged (in the record's units).

#include "calorix/common/InfraredParams.h"

#include <string>

namespace calorix::imageanalysis {

// Keys sorted within each object, two-space indent.
std::string gridJsonOf(const InfraredImageParam& record);
// Takes every key present in the order of the document's table. Text that does not parse, or a
// value of the wrong type, prints the grid JSON message and ends the reading; what was taken
// before stays. False on such an error.
bool readGridJson(const char* text, size_t length, InfraredImageParam& record);

} // namespace calorix::imageanalysis
