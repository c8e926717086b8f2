#pragma once

// The three JSON texts of the IR data stream. Writers give one compact text (no spaces, members of
// every object in byte order of their keys) and never fail. Readers are strict: a text that does
// not parse, a missing block or member, or a value of the wrong kind fails the whole reading, and
// a failed reading leaves the output untouched. Tolerated: a metadata document without
// "ir_data_header_type" (read as 1) and a "gis_param" whose "GPSOn" is 0 (nothing more is read).

#include "OrvelInfraredVideoRecords.h"

#include <string>
#include <vector>

namespace calorix::irvideo {

std::string writeDeviceDocument(const OrvelDeviceInfo& info);
// Every block and the curve header; never the curve values.
std::string writeMetadataDocument(const OrvelIrStreamAllParams& params);
// {"analysis_objects":[...]}; an empty list gives an empty array.
std::string writeAnalysisDocument(const std::vector<AnalysisObjectInfo>& objects);

// The five members may be strings or numbers (a number reads as its decimal text).
bool readDeviceDocument(const std::string& text, OrvelDeviceInfo& info, std::string* error = nullptr);
// Starts from a default-constructed record; curve_data of the result is null.
bool readMetadataDocument(const std::string& text, OrvelIrStreamAllParams& params, std::string* error = nullptr);
bool readAnalysisDocument(const std::string& text, std::vector<AnalysisObjectInfo>& objects,
                          std::string* error = nullptr);

} // namespace calorix::irvideo
