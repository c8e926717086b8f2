#pragma once

// Judging the camera's HTTP replies. Only the body counts: it must be a JSON object (comments
// allowed) whose "retmsg" is exactly "success"; only then are the endpoint's members read from
// "message". A missing member reads as 0 or the empty text, a fractional number is cut toward
// zero. A member of another JSON type than expected, a number outside the 32-bit range, or
// nesting deeper than 64 levels makes the reply a refused one.
//
// Every function returns the request's result for a body that arrived: 1 success, 0 refused
// (getDeviceInfo also -2 for an empty body). Outputs receive the reply's values on 1 and are left
// untouched otherwise. Pure functions; any thread; camera data is untrusted input.

#include "calorix/livestream/CameraHttpRecords.h"
#include "calorix/livestream/CameraRecords.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace calorix::livestream::replies {

struct BaseMeasureReply {
    BaseMeasureHeader header;
    std::vector<MeasureContent> contents;
    std::vector<MeasureCurve> curves;
};

// Commands: only "retmsg" is read.
int judgeCommand(const std::string& body);
int parseDeviceInfo(const std::string& body, std::string& deviceName);
int parseBaseMeasureParam(const std::string& body, BaseMeasureReply& reply);
int parseRtspConfigInfo(const std::string& body, std::vector<RtspService>& services);
int parseGpsInfo(const std::string& body, CameraGpsInfo& gps);
int parsePaletteId(const std::string& body, PaletteSettings& palette);
// The one- and two-value queries: each named member of "message" into its integer, in order.
int parseIntegers(const std::string& body, const std::vector<std::pair<const char*, int32_t*>>& members);

} // namespace calorix::livestream::replies
