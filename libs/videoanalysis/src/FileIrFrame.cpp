/*
 * Splits a recorded frame into its parameter row and its picture, and brings the row's words and
 * the matching calibration into the caller's blocks. processFileIrFrame checks size and marker
 * before it changes anything, then applies row words, calibration and extras in that order, since
 * the extras calculate with words the calibration stores. The caller keeps currentRange between
 * frames, so a calibration is applied only when the range changes. The picture is returned as a
 * pointer into the input.
 */
#include "FileIrFrame.h"

#include "ParamWords.h"

#include <cstring>

namespace calorix::videoanalysis {

namespace {

// Row word n, widened with its sign; 0 beyond a row narrower than the extended layout.
struct ParameterRow {
    // Borrowed from the frame's values; the width test below keeps a narrow row from reading
    // picture values as parameters.
    const int16_t* words;
    int32_t width;

    int32_t operator[](int index) const { return index < width ? int32_t(words[index]) : 0; }
};

void setMeasureWord(ImageMeasureParam& measure, int index, int32_t value)
{
    setBlockWord(measure, index, value);
}

int32_t extraWord(const ImageExtraParam& extra, int index)
{
    return blockWord(extra, index);
}

void setExtraWord(ImageExtraParam& extra, int index, int32_t value)
{
    setBlockWord(extra, index, value);
}

// Returns the range selector.
int32_t readExtendedRowWords(const ParameterRow& row, FileFrameBlocks& blocks)
{
    setMeasureWord(blocks.measure, 0, row[131]);
    setMeasureWord(blocks.measure, 4, row[132]);
    setMeasureWord(blocks.measure, 3, row[133]);
    setMeasureWord(blocks.measure, 5, row[134]);
    setExtraWord(blocks.extra, 11, row[129]);
    setExtraWord(blocks.extra, 5, row[130]);
    setExtraWord(blocks.extra, 6, row[135]);
    setExtraWord(blocks.extra, 16, row[137]);
    // Bits 8 to 11 hold the palette index: 0x1234 gives 2.
    blocks.palette = ImagePaletteParam{(row[10] >> 8) & 0xF, -1, -1, -1, -1};
    switch (row[4] & 3) {
    case 0:
        blocks.mapping.isManual = 1;
        break;
    case 1:
        blocks.mapping.isManual = 2;
        break;
    case 2:
        blocks.mapping.isManual = 0;
        break;
    default:
        break;
    }
    blocks.mapping.maximumTenths = row[138];
    blocks.mapping.minimumTenths = row[139];
    return row[21] & 3;
}

void applyExtendedRowExtras(const ParameterRow& row, ImageExtraParam& extra)
{
    setExtraWord(extra, 21, row[16]);
    // Sixteenths become hundredths: 400 gives 2500.
    setExtraWord(extra, 7, row[29] * 100 / 16);
    setExtraWord(extra, 8, row[34] * 100 / 16);
    setExtraWord(extra, 66, row[45] * 100 / 16);
    if (row[51] < 4) {
        // Word 51 is the high half and word 50 the unsigned low half: 1 and 0 give 65536 / 512 =
        // 128.
        const int64_t wide = (int64_t(row[51]) * 65536 + int64_t(uint16_t(row[50]))) / 512;
        setExtraWord(extra, 75, int16_t(uint16_t(wide)));
    }
    const int32_t focalTenths = row[16] / 100;
    const int32_t tk = extraWord(extra, 96);
    const int32_t divisor = extraWord(extra, 89);
    // With focalTenths 300, tk 250 and words 87 to 90 holding 100, 5, 10 and 5, the result is 50 /
    // 10 * 5 + 5 = 30, then 3 + 100 = 103. A zero divisor leaves word 72 unchanged.
    if (tk >= focalTenths) {
        setExtraWord(extra, 72, extraWord(extra, 87));
    } else if (divisor != 0) {
        // Single precision up to the division by 10.0, as the camera computes it.
        const float scaled =
            float(focalTenths - tk) / float(divisor) * float(extraWord(extra, 88)) + float(extraWord(extra, 90));
        setExtraWord(extra, 72, saturatingInt16(double(scaled) / 10.0 + double(extraWord(extra, 87))));
    }
}

} // namespace

void applyCalibration(const MeasureCalibration& calibration, bool extendedRow, ImageMeasureParam& measure,
                      ImageExtraParam& extra)
{
    measure.rangeMaximumTenths = calibration.temp_max;
    measure.rangeMinimumTenths = calibration.temp_min;
    setExtraWord(extra, 110, calibration.range);
    for (const auto& [key, index] : calibrationExtraWords(extendedRow))
        setExtraWord(extra, index, calibration.base(key));
}

FileFrameOutcome processFileIrFrame(const FileFrameInput& input, const std::vector<MeasureCalibration>& calibrations,
                                    int32_t& currentRange, FileFrameBlocks& blocks)
{
    FileFrameOutcome outcome;
    if (!input.values || input.width <= 0 || input.height <= 0)
        return outcome;
    const uint64_t width = uint64_t(input.width);
    const uint64_t pictureCount = width * uint64_t(input.height);
    // The 64-bit sizes keep the product from overflowing.
    if (input.count < width + pictureCount)
        return outcome;
    uint8_t marker[2];
    std::memcpy(marker, input.values, 2);
    if (marker[0] != 0x55 || marker[1] != 0xAA)
        return outcome;

    const ParameterRow row{input.values, input.width};
    const int32_t selector = input.extendedRow ? readExtendedRowWords(row, blocks) : 0;
    if (selector != currentRange && !calibrations.empty()) {
        // Several calibrations may share a range; they apply in order, so the last one wins.
        for (const MeasureCalibration& calibration : calibrations) {
            if (calibration.range != selector)
                continue;
            applyCalibration(calibration, input.extendedRow, blocks.measure, blocks.extra);
            if (calibration.curve_length > 0)
                outcome.curve = calibration.curveValues();
        }
        // Stored even without a match, so the search repeats only after another change.
        currentRange = selector;
    }
    if (input.extendedRow)
        applyExtendedRowExtras(row, blocks.extra);

    outcome.accepted = true;
    outcome.y16 = input.values + width;
    outcome.y16Count = int64_t(pictureCount);
    return outcome;
}

} // namespace calorix::videoanalysis
