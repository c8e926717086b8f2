#pragma once

// What the measure contexts of the library compute alike: the substitution of stored parameters,
// the temperature of one pixel and of a whole frame.

#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/GrayMapping.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace calorix::fileanalysis {

// The temperature of a value that cannot be measured.
constexpr float kNotMeasurable = -1000.0f;
constexpr int16_t kInvalidPixel = -32768;

// A frame as a context measures it: its raw values, its size (block words 0 and 1, or a record
// header's) and how many curve values the family has.
struct MeasuredFrame {
    const int16_t* y16 = nullptr;
    int64_t y16Count = 0;
    int64_t curveCount = 0;
    int32_t width = 0;
    int32_t height = 0;

    int64_t cellCount() const { return width > 0 && height > 0 ? int64_t{width} * height : 0; }
    // Whether every pixel of width x height has a raw value and there is a curve to convert it.
    bool isComplete() const { return curveCount > 0 && y16Count >= cellCount(); }
};

// Negative emissivity, distance or humidity take the block's (words 2 / 100, 5 / 10, 4); the
// reflected temperature is raised to at least -1000.0, which stands for the stored one.
thermo::ConversionParams substitutedParams(const thermo::MeasureParamBlock& block, float emissivity, float distance,
                                           int humidity, float reflected);

// The raw value at a point; empty outside the frame, on an incomplete frame and for the invalid
// raw value.
std::optional<int16_t> measurableRaw(const MeasuredFrame& frame, int column, int row);

// kNotMeasurable outside the frame, on an incomplete frame and on the invalid raw value.
float measurePoint(thermo::baseMeasure& family, const MeasuredFrame& frame, int column, int row,
                   const thermo::ConversionParams& params);

// width x height temperatures into out, each as measurePoint gives it (every distinct raw value
// converted once where the family allows).
void measureFrame(thermo::baseMeasure& family, const MeasuredFrame& frame, const thermo::ConversionParams& params,
                  float* out);

// Takes a stored run of int16 values (a curve or Y16 payload, little-endian) into `target`: an
// empty target takes any count; a held one is replaced only by a run of the same count, since the
// first run fixes the count for the rest of a file.
void acceptStoredValues(std::vector<int16_t>& target, const uint8_t* payload, uint64_t length);

// The three measure contexts choose their 8-bit mapping routine by the model each in its own way.
enum class MappingRule {
    StillFile,   // the file library's K and L groups: count cut; other models beginning "C": percent cut
    RecordFrame, // models beginning "C": percent cut (three K names among them); other K and L: count cut
    RealTime,    // always centred on the mean
};
thermo::MappingCurve mappingCurveFor(const std::string& model, MappingRule rule);

// Maps the width x height raw values of a complete frame (block words 0 and 1) to 8 bits through
// the routine. With autoRange the routine chooses the raw range and its temperatures are written
// to maxTemp and minTemp; otherwise those temperatures give the range through the family's
// temperature-to-raw conversion and are left as they are. Conversions use the block's emissivity,
// distance and humidity and the stored reflected temperature.
void mapFrameToGray(thermo::baseMeasure& family, const thermo::MeasureParamBlock& block, const MeasuredFrame& frame,
                    thermo::MappingCurve curve, uint8_t* out, float* maxTemp, float* minTemp, bool autoRange,
                    thermo::MappingWorkArea& work);

} // namespace calorix::fileanalysis
