#pragma once

// From the callers' parameter records to what the measurement object reads.

#include "calorix/common/InfraredParams.h"
#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/MeasureParamBlock.h"
#include "calorix/thermo/ModuleRecords.h"

namespace calorix::thermometry {

thermo::MeasureParamBlock buildImageBlock(const InfraredImageParam& param);
thermo::MeasureParamBlock buildVideoBlock(const InfraredVideoParam& param);

thermo::RecomputeParamRecord buildRecomputeRecord(const InfraredImageParam& param);
thermo::ModuleDetectorRecord buildModuleDetectorRecord(const InfraredImageParam& param);
thermo::ModuleCurveSetRecord buildModuleCurveSetRecord(const InfraredImageParam& param);

// The whole still-image load: block, records and selector, curve, raw frame, then refreshParams.
// Throws std::bad_alloc.
void loadImageParams(thermo::baseMeasure& measure, const InfraredImageParam& param);
// The video load: block, curve, raw frame, refreshParams; the still-image records stay.
void loadVideoParams(thermo::baseMeasure& measure, const InfraredVideoParam& param);

} // namespace calorix::thermometry
