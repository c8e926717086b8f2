#pragma once

#include "Common/PictureModel/PictureKind.h"

// The kinds that measure from the raw frame through a conversion of their own (withRawConversion):
// a pixel, a shape and the whole picture are measured on raw values, and only the results are
// converted.
class RawFramePictureKind : public PictureKind {
public:
    using PictureKind::PictureKind;

    bool givesRawFrame() const override { return true; }

    float pointTemperature(qint64 index, const Analyser_T& analyser) const override;
    bool measureShape(const AnalyseParam& shape, const MeasureValues& values,
                      IMAGE_MEASURE_TEMP_PARAM* measured) const override;
    bool visitSpans(const std::vector<PixelSpan>& spans, const MeasureValues& values,
                    const PixelVisitor& visit) const override;

protected:
    // The whole-picture statistics from the raw frame, with trim more pixels left out at the
    // bottom and right; converted under the picture's own values (NaN when they cannot be).
    bool calcRawStatistics(int border, int trim, IMAGE_MEASURE_TEMP_PARAM* statistics) const;
};
