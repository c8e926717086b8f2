#pragma once

// What the file source makes of one recorded IR frame: a parameter row (first value the bytes
// 55 AA) followed by width x height raw values. For the models whose rows carry the extended
// parameters the row sets measure, extra, palette and mapping words and selects the measuring
// range; every model applies the calibrations of the selected range when it changes. Pure: the
// caller takes the blocks out of the frame state and stores them back.

#include "DeviceParamHeader.h"
#include "calorix/common/InfraredParams.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace calorix::videoanalysis {

struct FileFrameBlocks {
    ImagePaletteParam palette{};
    ImageMappingParam mapping{};
    ImageMeasureParam measure{};
    ImageExtraParam extra{};
};

struct FileFrameInput {
    const int16_t* values = nullptr;
    uint64_t count = 0;
    int32_t width = 0; // of the picture
    int32_t height = 0;
    bool extendedRow = false; // the model is one of the extended-row models
};

struct FileFrameOutcome {
    bool accepted = false;        // the frame had the marker and enough values
    const int16_t* y16 = nullptr; // the width x height raw values within the input
    int64_t y16Count = 0;
    std::optional<std::vector<int16_t>> curve; // a calibration replaced the curve
};

// Handles one frame. currentRange is the range selector applied last (-1 none yet).
FileFrameOutcome processFileIrFrame(const FileFrameInput& input, const std::vector<MeasureCalibration>& calibrations,
                                    int32_t& currentRange, FileFrameBlocks& blocks);

// The calibration's words into the blocks (extendedRow: m, n, b in extra words 88 to 90, else
// e1 to e3).
void applyCalibration(const MeasureCalibration& calibration, bool extendedRow, ImageMeasureParam& measure,
                      ImageExtraParam& extra);

} // namespace calorix::videoanalysis
