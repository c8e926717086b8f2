// The file source's handling of one recorded IR frame: picture size, model kind, calibrations and
// range from the input, then the frame's values (with the row marker or without).
#include "FileIrFrame.h"
#include "FuzzInput.h"

#include <cstring>

using namespace calorix::videoanalysis;

// Builds a frame and up to three calibrations from the input, processes them once and checks that
// an accepted picture lies inside the frame's values. The small fields are read first because the
// values take everything left.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    calorix::irvideo::fuzzing::FuzzInput input(data, size);
    FileFrameInput frame;
    frame.width = input.byte() % 200;
    frame.height = input.byte() % 16;
    frame.extendedRow = input.byte() % 2;
    int32_t currentRange = int8_t(input.byte());
    std::vector<MeasureCalibration> calibrations(input.byte() % 4);
    for (MeasureCalibration& calibration : calibrations) {
        calibration.range = input.byte() % 5;
        // Read apart from the text below, so the stated length can disagree with it or be
        // negative: 65535 becomes -1.
        calibration.curve_length = int16_t(input.number());
        const std::vector<uint8_t> text = input.run();
        calibration.curve_data.assign(text.begin(), text.end());
        for (int32_t& word : calibration.baseContent)
            word = int32_t(input.number()) - 32768;
    }
    FileFrameBlocks blocks;
    const int16_t sign = int16_t(input.number());
    const std::vector<uint8_t> bytes = input.rest();
    // An odd last byte is dropped: 7 bytes make 3 values. The count is not tied to width times
    // height.
    std::vector<int16_t> values(bytes.size() / 2);
    if (!values.empty())
        std::memcpy(values.data(), bytes.data(), values.size() * 2);
    // Only the parity of this number matters; an odd one overwrites the first value with the
    // marker bytes.
    if (!values.empty() && sign % 2)
        std::memcpy(values.data(), "\x55\xAA", 2);
    frame.values = values.data();
    frame.count = values.size();
    const FileFrameOutcome outcome = processFileIrFrame(frame, calibrations, currentRange, blocks);
    if (outcome.accepted &&
        (outcome.y16 < values.data() || outcome.y16 + outcome.y16Count > values.data() + values.size()))
        __builtin_trap();
    return 0;
}
