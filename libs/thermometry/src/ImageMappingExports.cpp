// The mapping exports: handle and buffer checks, the raw range of a temperature range and back,
// and the choice of curve. No exception leaves these functions.

#include "OrvelThermometry.h"

#include "HandleRegistry.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/GrayMapping.h"
#include "calorix/thermo/MeasureParamBlock.h"
#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/Y16ImageProcessor.h"

#include <memory>
#include <string>

using calorix::thermo::baseMeasure;
using calorix::thermo::MappingCurve;
using calorix::thermometry::MeasureHandle;
using calorix::thermometry::withHandle;

namespace {

constexpr int kRefused = ThermometryResultFailed;
constexpr int kMapped = ThermometryResultOk;
// Stands for the loaded reflected temperature in the range conversions.
constexpr float kStoredReflected = -1000.0f;
// Non-zero: the frame engine's manual mapping widens only spans below 64 raw values.
constexpr int kSmallSpanWord = 27;

// What the range conversions take from the loaded block.
struct MappingFrame {
    int width;
    int height;
    int64_t count; // 0 when width or height is not positive
    float emissivity;
    float distance;
    int humidity;
};

MappingFrame mappingFrame(const baseMeasure& measure)
{
    namespace word = calorix::BlockWord;
    const int width = measure.word(word::Width);
    const int height = measure.word(word::Height);
    const int64_t count = width > 0 && height > 0 ? static_cast<int64_t>(width) * height : 0;
    const calorix::MeasureValues stored = calorix::MeasureValues::ofBlock(measure.params().words);
    return {width, height, count, stored.emissivity(), stored.distanceMetres(), stored.humidity()};
}

// The loaded raw frame when it holds the block's width x height values, else null.
const int16_t* completeMappingFrame(const baseMeasure& measure, const MappingFrame& frame)
{
    if (measure.rawFrame() == nullptr || frame.count == 0 || measure.rawFrameCount() < frame.count)
        return nullptr;
    return measure.rawFrame();
}

struct RawRange {
    int16_t high;
    int16_t low;
};

// The caller's temperature range as raw values.
RawRange rawRangeOf(baseMeasure& measure, const MappingFrame& frame, float maxTemp, float minTemp)
{
    return {measure.temperatureToY16High(maxTemp, frame.emissivity, frame.distance, frame.humidity, kStoredReflected),
            measure.temperatureToY16Low(minTemp, frame.emissivity, frame.distance, frame.humidity, kStoredReflected)};
}

void reportRange(baseMeasure& measure, const MappingFrame& frame, const RawRange& range, float* maxTemp, float* minTemp)
{
    *maxTemp = measure.y16ToTemperature(range.high, frame.emissivity, frame.distance, frame.humidity, kStoredReflected);
    *minTemp = measure.y16ToTemperature(range.low, frame.emissivity, frame.distance, frame.humidity, kStoredReflected);
}

// Maps a raw frame of the loaded size by the model's curve, reporting the range in the automatic
// mode.
int mapRawFrame(MeasureHandle& entry, const MappingFrame& frame, const int16_t* values, uint8_t* gray, float* maxTemp,
                float* minTemp, bool autoRange, bool isFrameEngineAllowed)
{
    baseMeasure& measure = *entry.measure;
    const std::string model = measure.modelName();
    const MappingCurve curve = calorix::thermo::mappingCurveFor(model.c_str(), isFrameEngineAllowed);
    RawRange range{0, 0};
    if (!autoRange) {
        range = rawRangeOf(measure, frame, *maxTemp, *minTemp);
        // The centred curve maps a range the user set evenly between its ends, placed where the
        // temperatures the queries answer cross it (or, beyond the calibration, where the line
        // through the range reaches it).
        if (curve == MappingCurve::MeanCentred) {
            const calorix::thermo::ConversionParams params{frame.emissivity, frame.distance, frame.humidity,
                                                           kStoredReflected};
            const calorix::thermo::RawRangeLine line =
                calorix::thermo::placeTemperatureRange(measure, params, *maxTemp, *minTemp, range.high, range.low);
            calorix::thermo::grayMapRangeLine(gray, values, frame.width, frame.height, line);
            return kMapped;
        }
        // The linear curves keep their own arithmetic between the ends, placed where the
        // temperatures cross the range: the inverse's answers may lie a step or more off it (and
        // mean nothing beyond the calibration), and the curves paint every value on its side.
        const calorix::thermo::ConversionParams params{frame.emissivity, frame.distance, frame.humidity,
                                                       kStoredReflected};
        calorix::thermo::placeRangeEnds(measure, params, *maxTemp, *minTemp, &range.high, &range.low);
    }

    if (curve == MappingCurve::FrameEngine) {
        const bool hasValidPixel =
            !autoRange || calorix::thermo::validExtremes(values, frame.count, &range.high, &range.low);
        const int32_t smallSpan = measure.word(kSmallSpanWord) != 0 ? 1 : 0;
        if (autoRange) {
            std::unique_ptr<calorix::thermo::Y16ImageProcessor>& engine = entry.frameEngine;
            if (!engine || engine->width() != frame.width || engine->height() != frame.height)
                engine = std::make_unique<calorix::thermo::Y16ImageProcessor>(frame.width, frame.height, 1.0f);
            engine->mapOneFrame(values, gray, range.high, range.low, smallSpan, true);
        } else {
            // With a manual range only the engine's manual line acts (mapOneFrame gives its bytes):
            // it is drawn here in one pass, keeping every value on its side of the user's range,
            // which the line alone does not where it widens a narrow span.
            calorix::thermo::y16::grayModeManualKeepingSides(values, static_cast<size_t>(frame.count), range.high,
                                                             range.low, smallSpan, gray);
        }
        if (autoRange && !hasValidPixel) {
            *maxTemp = calorix::thermo::kInvalidTemperature;
            *minTemp = calorix::thermo::kInvalidTemperature;
            return kMapped;
        }
    } else {
        calorix::thermo::MappingWorkArea& work = measure.mappingWorkArea();
        switch (curve) {
        case MappingCurve::PercentCut:
            calorix::thermo::grayMapPercentCut(values, gray, frame.width, frame.height, &range.high, &range.low,
                                               autoRange, work);
            break;
        case MappingCurve::CountCut:
            calorix::thermo::grayMapCountCut(values, gray, frame.width, frame.height, &range.high, &range.low,
                                             autoRange, work);
            break;
        default:
            calorix::thermo::grayMapMeanCentred(gray, values, frame.width, frame.height, &range.high, &range.low,
                                                autoRange, work);
            break;
        }
    }
    if (autoRange)
        reportRange(measure, frame, range, maxTemp, minTemp);
    return kMapped;
}

bool hasOutputs(const uint8_t* gray, const float* maxTemp, const float* minTemp)
{
    return gray != nullptr && maxTemp != nullptr && minTemp != nullptr;
}

// Runs body(entry, frame) on a handle with loaded parameters that give a frame size; kRefused
// otherwise.
template <typename Body> int withMappingFrame(uint64_t handle, Body&& body)
{
    return withHandle(handle, kRefused, [&](MeasureHandle& entry) {
        if (!entry.measure->hasParams())
            return kRefused;
        const MappingFrame frame = mappingFrame(*entry.measure);
        if (frame.count == 0)
            return kRefused;
        return body(entry, frame);
    });
}

} // namespace

extern "C" {

int ImageMapping(uint64_t handle, uint8_t* gray, float* maxTemp, float* minTemp, bool autoRange)
{
    if (!hasOutputs(gray, maxTemp, minTemp))
        return kRefused;
    return withMappingFrame(handle, [&](MeasureHandle& entry, const MappingFrame& frame) {
        const int16_t* values = completeMappingFrame(*entry.measure, frame);
        if (values == nullptr)
            return kRefused;
        return mapRawFrame(entry, frame, values, gray, maxTemp, minTemp, autoRange, false);
    });
}

int ImageMappingEx(uint64_t handle, uint8_t* gray, int range, int level, float* maxTemp, float* minTemp, bool autoRange)
{
    if (!hasOutputs(gray, maxTemp, minTemp))
        return kRefused;
    return withMappingFrame(handle, [&](MeasureHandle& entry, const MappingFrame& frame) {
        baseMeasure& measure = *entry.measure;
        const int16_t* values = completeMappingFrame(measure, frame);
        if (values == nullptr)
            return kRefused;
        RawRange raw{0, 0};
        if (!autoRange)
            raw = rawRangeOf(measure, frame, *maxTemp, *minTemp);
        calorix::thermo::grayMapMeanLevel(values, gray, frame.count, range, level, &raw.high, &raw.low, autoRange);
        if (autoRange)
            reportRange(measure, frame, raw, maxTemp, minTemp);
        return kMapped;
    });
}

int ImageMappingByTemp(uint64_t handle, const float* temperatures, uint8_t* gray, float* maxTemp, float* minTemp,
                       bool autoRange)
{
    if (temperatures == nullptr || !hasOutputs(gray, maxTemp, minTemp))
        return kRefused;
    return withMappingFrame(handle, [&](MeasureHandle&, const MappingFrame& frame) {
        calorix::thermo::grayMapTemperatures(temperatures, gray, frame.count, maxTemp, minTemp, autoRange);
        return kMapped;
    });
}

int ImageMappingByY16(uint64_t handle, const int16_t* y16, uint8_t* gray, float* maxTemp, float* minTemp,
                      bool autoRange)
{
    if (y16 == nullptr || !hasOutputs(gray, maxTemp, minTemp))
        return kRefused;
    return withMappingFrame(handle, [&](MeasureHandle& entry, const MappingFrame& frame) {
        return mapRawFrame(entry, frame, y16, gray, maxTemp, minTemp, autoRange, true);
    });
}

} // extern "C"
