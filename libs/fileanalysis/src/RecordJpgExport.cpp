/*
 * Turns the reader's current frame into the bytes of a radiometric JPEG without touching the disk.
 * buildFrameJpeg refuses unsuitable input, gives the caller's picture a fresh EXIF segment, parses
 * the result again and fills the record of that parsed picture before serialising it. exportBlock
 * supplies the parameter block: it scans the raw frame once and converts the extremes and the mean
 * to temperatures through the frame context. The caller's settings take precedence over what the
 * record holds. A frame must be loaded in the reader beforehand, and `out` is assigned only once
 * every step has succeeded.
 */
#include "RecordJpgExport.h"

#include "MeasureSupport.h"
#include "StillFile.h"
#include "StillFileSaves.h"

#include "calorix/fileanalysis/ParamBlock.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace calorix::fileanalysis {

namespace record_jpg_export {

// One pass over a non-empty frame: the first index of the highest and of the lowest raw value, and
// the mean raw value (the integer sum divided by the count).
struct FrameStatistics {
    int16_t highest = std::numeric_limits<int16_t>::min();
    int16_t lowest = std::numeric_limits<int16_t>::max();
    size_t highestIndex = 0;
    size_t lowestIndex = 0;
    int16_t mean = 0;
};

// The frame must not be empty, because the mean divides by its size; buildFrameJpeg returns before
// this for an empty one. For {5, 9, 9, 2} the highest is 9 at index 1, the lowest 2 at index 3,
// and the mean 25 / 4 = 6.
FrameStatistics statisticsOf(const std::vector<int16_t>& y16)
{
    FrameStatistics statistics;
    int64_t sum = 0;
    for (size_t i = 0; i < y16.size(); ++i) {
        const int16_t value = y16[i];
        sum += value;
        // Strict comparison keeps the first of equal values. A frame filled with the smallest
        // int16_t never enters this branch, yet the starting value and index 0 are already right
        // for it.
        if (value > statistics.highest) {
            statistics.highest = value;
            statistics.highestIndex = i;
        }
        if (value < statistics.lowest) {
            statistics.lowest = value;
            statistics.lowestIndex = i;
        }
    }
    // The count is made signed first: dividing by a size_t would turn a negative sum into a huge
    // unsigned number. The mean lies between lowest and highest, so it fits int16_t.
    statistics.mean = static_cast<int16_t>(sum / static_cast<int64_t>(y16.size()));
    return statistics;
}

// Column and row of a frame index in rows of `width`; a header without a width puts every index in
// row 0.
void positionOf(size_t index, int32_t width, int32_t& column, int32_t& row)
{
    // Keeps the division below from dividing by zero. With a width of 384, index 1000 gives column
    // 232 and row 2.
    if (width <= 0) {
        column = static_cast<int32_t>(index);
        row = 0;
        return;
    }
    column = static_cast<int32_t>(index % static_cast<size_t>(width));
    row = static_cast<int32_t>(index / static_cast<size_t>(width));
}

// `info` may be null; palette, manual range and emissivity then come from the record itself. `now`
// becomes the capture time.
ParamBlock exportBlock(RecordReader& reader, const RecordJpgExportInfo* info, const LocalDateTime& now)
{
    RecordFrameContext& frame = reader.frame();
    const RecordHeaderInfo header = reader.header();
    // A record that has carried no such block yet gives a zeroed one, so the isotherm fields, and
    // the manual range without `info`, become zero.
    const RecordFrameOtherParamBlock other =
        reader.otherParams() != nullptr ? *reader.otherParams() : RecordFrameOtherParamBlock{};
    const FrameStatistics statistics = statisticsOf(frame.y16());
    const auto tenthsOf = [&](int16_t raw) {
        return storedTenths(frame.rawTemperature(raw, -1.0f, -1.0f, -1, kNotMeasurable));
    };

    FileImageFields fields{};
    std::memcpy(fields.model, header.model, sizeof fields.model);
    fields.paletteIndex = info != nullptr ? info->paletteIndex : header.paletteIndex;
    fields.maxTemperature = tenthsOf(statistics.highest);
    positionOf(statistics.highestIndex, header.width, fields.maxColumn, fields.maxRow);
    fields.minTemperature = tenthsOf(statistics.lowest);
    positionOf(statistics.lowestIndex, header.width, fields.minColumn, fields.minRow);
    // This is the temperature of the mean raw value, not the mean of the pixels' temperatures.
    fields.averageTemperature = tenthsOf(statistics.mean);
    fields.rangeUpper = header.rangeUpper;
    fields.rangeLower = header.rangeLower;
    fields.captureTime[0] = now.year;
    fields.captureTime[1] = now.month;
    fields.captureTime[2] = now.day;
    fields.captureTime[3] = now.hour;
    fields.captureTime[4] = now.minute;
    fields.captureTime[5] = now.second;
    fields.isothermType = other.isothermType;
    fields.isothermUpper = other.isothermUpper;
    fields.isothermLower = other.isothermLower;
    fields.isothermColor = other.isothermColor;
    fields.isothermSecondColor = other.isothermSecondColor;
    fields.manualRange = info != nullptr ? info->manualRange : other.manualRange;
    fields.manualUpper = info != nullptr ? info->rangeUpper : other.rangeUpper;
    fields.manualLower = info != nullptr ? info->rangeLower : other.rangeLower;

    ParamBlock block = ParamBlock::forBuilding();
    std::memcpy(block.imagePart, &fields, sizeof fields);
    // The frame's own block replaces the whole measure part that forBuilding prepared, so the
    // caller's emissivity has to be written after it or it would be lost.
    if (frame.block() != nullptr)
        block.measure = *frame.block();
    if (info != nullptr) {
        block.measure.words[BlockWord::Emissivity] = info->emissivity;
        block.measure.words[BlockWord::EmissivityType] = info->emissivityType;
    }
    return block;
}

} // namespace record_jpg_export

int32_t storedTenths(float temperature)
{
    if (!std::isfinite(temperature))
        return -10000;
    // The check above sees only the input: a large finite temperature can still overflow to
    // infinity here, and the clamps below catch that. Comparing as double keeps the 32-bit limits
    // exact, which float cannot. For 36.64 the sum is about 366.9, and the final cast drops the
    // fraction to give 366.
    const double tenths = static_cast<double>(temperature * 10.0f + 0.5f);
    if (tenths >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (tenths <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(tenths);
}

int buildFrameJpeg(RecordReader& reader, const std::vector<uint8_t>& jpeg, const RecordJpgExportInfo* info,
                   const FileAnalyserInfo* analysers, int count, const LocalDateTime& now, std::vector<uint8_t>& out)
{
    if (analysers == nullptr && count > 0)
        return FileResultFailed;
    std::unique_ptr<StillFile> picture;
    // This first parse only tells what kind of picture came in. Any kind other than the two
    // refused goes on to replaceExifSegment, whose own result is returned if it fails.
    const int kind = StillFile::parse(jpeg, {}, picture);
    if (kind == FileOpenPlain || kind == FileOpenRadiometric)
        return FileResultFailed; // a picture with the marker is never overwritten this way
    if (reader.frame().y16().empty())
        return RecordEmptyY16;

    ExifSaveInfo exif{};
    exif.xResolution = 72;
    exif.yResolution = 72;
    // In EXIF, unit 2 means inches, so the resolution is 72 dots per inch.
    exif.resolutionUnit = 2;
    exif.altitudeRef = -1;
    std::vector<uint8_t> replaced;
    const int replacement = replaceExifSegment(jpeg, exif, replaced);
    if (replacement != FileResultOk)
        return replacement;
    // Parsing the rewritten bytes replaces `picture`, whose record can then be filled. Only a
    // positive result counts as opened; zero and negative ones go back to the caller.
    const int reopened = StillFile::parse(std::move(replaced), {}, picture);
    if (reopened <= 0)
        return reopened;

    // The record belongs to `picture`, so what is set through this reference is part of what
    // segmentSaveBytes receives below.
    OpenFileRecord& record = picture->record();
    record.installBlock(record_jpg_export::exportBlock(reader, info, now), BlockSource::ImageAndMeasure);
    const RecordFrameContext& frame = reader.frame();
    record.setCurve(frame.curve().data(), static_cast<int>(frame.curve().size()));
    record.setY16(frame.y16().data(), static_cast<int>(frame.y16().size()));
    // A count of zero or less adds no analysis objects and is no error; a null `analysers` with a
    // positive count was refused at the top.
    if (count > 0 && !record.analysers().assign(analysers, count))
        return FileResultFailed;
    out = segmentSaveBytes(*picture, picture->originalExifSegment());
    return FileResultOk;
}

} // namespace calorix::fileanalysis
