#pragma once

#include "Common/Measure/ShapeStatistics.h"

#include <ostream>

namespace calorix::apptest {

// The frame and region statistics by their plain rule: every pixel of the measured rectangle in
// raster order, tested against every shape with AnalyseParam::contains. Slow (W x H x n tests);
// the fast path of calcFrameRegionStats must give exactly the same records.
void referenceFrameRegionStats(const quint16* frame, uint width, uint height, const QMap<qint64, AnalyseParam>& shapes,
                               RegionRawStats* frameStats, QMap<qint64, RegionRawStats>* regionStats, bool wholeFrame);

} // namespace calorix::apptest

bool operator==(const RegionRawStats& first, const RegionRawStats& second);
std::ostream& operator<<(std::ostream& stream, const RegionRawStats& stats);
