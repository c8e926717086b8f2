/*
 * Converts and maps raw frames for the measure contexts. A caller's parameters are first completed
 * from the parameter block, then a measurement family turns single values or whole frames into
 * temperatures, or a gray mapping routine turns the frame into 8-bit pixels. The functions keep no
 * state between calls: family, frame view and work area belong to the caller. The remaining
 * helpers take stored value runs into a vector and choose the mapping curve for a model.
 */
#include "MeasureSupport.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/fileanalysis/ParamBlock.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace calorix::fileanalysis {

thermo::ConversionParams substitutedParams(const thermo::MeasureParamBlock& block, float emissivity, float distance,
                                           int humidity, float reflected)
{
    const MeasureValues stored = MeasureValues::ofBlock(block.words);
    thermo::ConversionParams params{emissivity, distance, humidity, reflected};
    // Only values below zero count as not given, so an emissivity of 0 is used as passed. With -1,
    // 2.5 and -1 the distance stays 2.5 while emissivity and humidity come from the block.
    if (emissivity < 0.0f)
        params.emissivity = stored.emissivity();
    if (distance < 0.0f)
        params.distance = stored.distanceMetres();
    if (humidity < 0)
        params.humidity = stored.humidity();
    // Everything below -1000.0 is raised to the mark for the stored temperature: -2000 becomes
    // -1000, while 25 stays.
    if (reflected < kNotMeasurable)
        params.reflectedTemp = kNotMeasurable;
    return params;
}

std::optional<int16_t> measurableRaw(const MeasuredFrame& frame, int column, int row)
{
    if (column < 0 || column >= frame.width || row < 0 || row >= frame.height || !frame.isComplete())
        return std::nullopt;
    // Widened before the multiplication so that a large row times width cannot overflow 32 bits.
    // Column 5 of row 2 in a frame 640 wide is value 1285.
    const int16_t raw = frame.y16[int64_t{row} * frame.width + column];
    if (raw == kInvalidPixel)
        return std::nullopt;
    return raw;
}

float measurePoint(thermo::baseMeasure& family, const MeasuredFrame& frame, int column, int row,
                   const thermo::ConversionParams& params)
{
    const std::optional<int16_t> raw = measurableRaw(frame, column, row);
    if (!raw)
        return kNotMeasurable;
    return family.y16ToTemperature(*raw, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
}

void measureFrame(thermo::baseMeasure& family, const MeasuredFrame& frame, const thermo::ConversionParams& params,
                  float* out)
{
    // Zero when either side of the frame is not positive, in which case nothing is written.
    // Otherwise out must have room for this many floats.
    const auto cells = static_cast<size_t>(frame.cellCount());
    if (!frame.isComplete()) {
        std::fill(out, out + cells, kNotMeasurable);
        return;
    }
    // Lives for this one call, so temperatures worked out with other parameters cannot be reused.
    thermo::RawTemperatureTable table;
    thermo::convertFrame(family, frame.y16, cells, params, out, &table);
}

void acceptStoredValues(std::vector<int16_t>& target, const uint8_t* payload, uint64_t length)
{
    // An odd last byte is dropped: 7 bytes give 3 values.
    const uint64_t count = length / 2;
    // Callers pass these counts on as 32-bit integers, as bindCurve() takes them, so a longer run
    // is ignored.
    if (count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return;
    // A run of another count, an empty one included, leaves the held values as they are.
    if (!target.empty() && target.size() != count)
        return;
    target.resize(static_cast<size_t>(count));
    if (count > 0)
        std::memcpy(target.data(), payload, static_cast<size_t>(count) * 2);
}

thermo::MappingCurve mappingCurveFor(const std::string& model, MappingRule rule)
{
    const bool isCountCutGroup = catalogue::contains(ModelList::FileSeriesK, model.c_str()) ||
                                 catalogue::contains(ModelList::FileSeriesL, model.c_str());
    const bool beginsWithC = !model.empty() && model[0] == 'C';
    switch (rule) {
    // The groups are tested before the letter here, so a listed model beginning with C gets the
    // count cut. The record rule below tests the letter first and gives the same model the percent
    // cut.
    case MappingRule::StillFile:
        if (isCountCutGroup)
            return thermo::MappingCurve::CountCut;
        return beginsWithC ? thermo::MappingCurve::PercentCut : thermo::MappingCurve::MeanCentred;
    case MappingRule::RecordFrame:
        if (beginsWithC)
            return thermo::MappingCurve::PercentCut;
        return isCountCutGroup ? thermo::MappingCurve::CountCut : thermo::MappingCurve::MeanCentred;
    case MappingRule::RealTime:
        break;
    }
    return thermo::MappingCurve::MeanCentred;
}

void mapFrameToGray(thermo::baseMeasure& family, const thermo::MeasureParamBlock& block, const MeasuredFrame& frame,
                    thermo::MappingCurve curve, uint8_t* out, float* maxTemp, float* minTemp, bool autoRange,
                    thermo::MappingWorkArea& work)
{
    const thermo::ConversionParams params = substitutedParams(block, -1.0f, -1.0f, -1, kNotMeasurable);
    int16_t high = 0;
    int16_t low = 0;
    // maxTemp and minTemp are read here, so a fixed range needs both filled in by the caller. With
    // autoRange, high and low stay 0 until the mapping routine sets them.
    if (!autoRange) {
        high = family.temperatureToY16High(*maxTemp, params.emissivity, params.distance, params.humidity,
                                           params.reflectedTemp);
        low = family.temperatureToY16Low(*minTemp, params.emissivity, params.distance, params.humidity,
                                         params.reflectedTemp);
        // The centred curve maps a range the user set evenly between its ends, placed where the
        // temperatures this library answers cross it (or, beyond the calibration, where the line
        // through the range reaches it).
        if (curve == thermo::MappingCurve::MeanCentred || curve == thermo::MappingCurve::FrameEngine) {
            const thermo::RawRangeLine line =
                thermo::placeTemperatureRange(family, params, *maxTemp, *minTemp, high, low);
            thermo::grayMapRangeLine(out, frame.y16, frame.width, frame.height, line);
            return;
        }
        // The tail-cut curves keep their own arithmetic between the ends, placed where the
        // temperatures cross the range, and paint every value on its side.
        thermo::placeRangeEnds(family, params, *maxTemp, *minTemp, &high, &low);
    }
    switch (curve) {
    case thermo::MappingCurve::PercentCut:
        thermo::grayMapPercentCut(frame.y16, out, frame.width, frame.height, &high, &low, autoRange, work);
        break;
    case thermo::MappingCurve::CountCut:
        thermo::grayMapCountCut(frame.y16, out, frame.width, frame.height, &high, &low, autoRange, work);
        break;
    case thermo::MappingCurve::MeanCentred:
    case thermo::MappingCurve::FrameEngine:
        thermo::grayMapMeanCentred(out, frame.y16, frame.width, frame.height, &high, &low, autoRange, work);
        break;
    }
    // Must follow the mapping, since only then do high and low hold the range the routine chose.
    // For a fixed range the caller's two temperatures are left alone.
    if (autoRange) {
        *maxTemp =
            family.y16ToTemperature(high, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
        *minTemp =
            family.y16ToTemperature(low, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
    }
}

} // namespace calorix::fileanalysis
