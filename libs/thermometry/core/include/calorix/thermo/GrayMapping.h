#pragma once

// The engine's mappings of a raw frame or a temperature matrix to one gray byte a pixel (0 the
// coldest shown, 255 the hottest), each in two range modes: choosing the range from the frame
// (chooseRange true: the chosen raw values or temperatures are written back) or taking the
// caller's range. The mapping exports of OrvelThermometry choose among them by model; the file
// and module libraries call them directly.
//
// The raw value -32768 marks an invalid pixel: the histograms leave it out (except where a
// function says otherwise) but every pixel is mapped. Frames are width x height values row by
// row; a frame without pixels writes nothing. The functions keep no state outside the work area
// they are given; memory they need per call comes from the heap (std::bad_alloc on failure).

#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/ModuleRecords.h"

#include <cstdint>

namespace calorix::thermo {

enum class MappingCurve : int32_t {
    PercentCut,  // tail cut at a share of the pixels, then linear
    CountCut,    // tail cut at 131 pixels from each end, then linear
    MeanCentred, // percent tail cut, then centred on the mean pixel
    FrameEngine, // the frame engine's gray mapping (Y16ImageProcessor::mapFrame)
};

// A temperature range the user set, placed on the raw values (placeTemperatureRange) so that a
// frame maps to the range as its colour scale shows it (grayMapRangeLine): gray 0 at and below low,
// 255 at and above high, the 256 gray values shared equally between them. An end beyond the
// calibration lies beyond the 16-bit values when the line through the range reaches it there.
// Values below lowest map as lowest and values above highest as highest: past the calibration's
// ends every value reads the end's temperature, so it takes the end value's place.
struct RawRangeLine {
    int32_t low;
    int32_t high;
    int16_t lowest;
    int16_t highest;
};

// The line of a temperature range under params, from the raw values the inverse conversion gave
// for it (temperatureToY16High of maxTemp, temperatureToY16Low of minTemp; the searches start there,
// and at 0 for an answer that is the invalid marker). low is the last value whose temperature is
// at or below minTemp and high the first at or above maxTemp, both found by the forward
// conversion, whose temperatures rise with the values (so every value reading below minTemp maps
// to 0 and every value reading above maxTemp to 255). An end no value reads:
// - minTemp below every value's temperature: low where the line through the calibration's cold
//   end and high reaches minTemp, and lowest that cold end (the last value reading the coldest
//   temperature); likewise maxTemp above every value's temperature, with highest the hot end;
// - a range wholly beyond one end (no line to draw): the missing end just past the other, so
//   every value paints the colour of the side its temperature is on.
// A range that is no number leaves the answers as the ends and bounds nothing.
RawRangeLine placeTemperatureRange(baseMeasure& measure, const ConversionParams& params, float maxTemp, float minTemp,
                                   int16_t high, int16_t low);

// The 16-bit ends of placeTemperatureRange's line (an end beyond the 16-bit values at the nearest
// one). Ends holding the invalid marker (the inverse had no answer) and a range that is no number
// are left as they are. The linear curves (percent and count cut, and the frame engine's line
// through y16::grayModeManualKeepingSides) map a range the user set between these ends, so every
// value reading below minTemp paints 0 and every value reading above maxTemp 255, however near the
// ends lie; grayMapMeanCentred between them keeps the
// range's sides too, but only grayMapRangeLine keeps the places of the values past the
// calibration's ends. The inverse's answers themselves are no such ends: they may lie a step or
// more inside or outside the range.
void placeRangeEnds(baseMeasure& measure, const ConversionParams& params, float maxTemp, float minTemp, int16_t* high,
                    int16_t* low);

// The curve of a camera model: a model beginning with "C" takes the percent cut (even when it
// also stands in the count-cut list), the count-cut list the count cut, the frame-engine list the
// frame engine when it is allowed (raw frames handed in by the video library only), every other
// model (and null) the centred mapping.
MappingCurve mappingCurveFor(const char* model, bool isFrameEngineAllowed);

// Linear between low and high: v = value x 255 / (high - low) - 255 x low / (high - low) in
// single precision (scale 255 and offset -255 x low when they are equal), truncated and clamped.
// chooseRange: low and high are where the running count of the valid pixels first reaches
// work.tailCutPercent % of 65536 (0.1 gives 65) from each end; an end never reached gives 32767.
// Otherwise (the caller's range, placed by placeRangeEnds) trunc((value - low) x step) clamped,
// step the single-precision 255 / (high - low) rounded up: a value at or below low maps to 0 and
// one at or above high to 255; equal or reversed ends paint 255 above low, else 0.
void grayMapPercentCut(const int16_t* values, uint8_t* out, int width, int height, int16_t* high, int16_t* low,
                       bool chooseRange, MappingWorkArea& work);

// As grayMapPercentCut with the ends where the running count first exceeds 130.
void grayMapCountCut(const int16_t* values, uint8_t* out, int width, int height, int16_t* high, int16_t* low,
                     bool chooseRange, MappingWorkArea& work);

// chooseRange: the percent cut's ends, then centred on the mean of the valid pixels: gain
// 156672 / span (256 - span below 128) in single precision, at most 4096; each value clamped into
// [low, high] maps to trunc(value x gain / 1024 + 76.5 - mean x gain / 1024) + 25, clamped; a
// frame without a valid pixel maps to zeros. Otherwise the caller's raw range is shared equally by
// the 256 gray values: at or below low 0, at or above high 255, trunc((value - low) x 256 / (high
// - low)) between (invalid pixels 0; equal or reversed ends: 255 above low, else 0), so a range
// the user set shows as its colour scale does (placeRangeEnds puts a temperature range's ends;
// grayMapRangeLine maps a range that reaches beyond the calibration).
void grayMapMeanCentred(uint8_t* out, const int16_t* values, int width, int height, int16_t* high, int16_t* low,
                        bool chooseRange, MappingWorkArea& work);

// A frame mapped on a range line: each value clamped into [lowest, highest], then trunc((value -
// low) x 256 / (high - low)) clamped to 0..255; invalid pixels 0. Equal or reversed ends: 255 for
// a clamped value above low, else 0.
void grayMapRangeLine(uint8_t* out, const int16_t* values, int width, int height, const RawRangeLine& line);

// The mean-level mapping of count values: gain (range x 1024) / span in integers (at most 8192),
// level at the mean (over all count values, the invalid ones included). chooseRange: the ends
// where the running count of a histogram over -16384..32767 reaches 655 (unreached: -16385 and
// -16383), spans below 128 widened; otherwise a span below 1 counts as 1 and the level sits at
// the mean of the values strictly inside the range.
void grayMapMeanLevel(const int16_t* values, uint8_t* out, int64_t count, int32_t range, int32_t level, int16_t* high,
                      int16_t* low, bool chooseRange);

// Temperatures (degrees Celsius) mapped on k = trunc((t + 273.15) x 100) in single precision,
// clamped to 0..65535 (NaN gives 0). chooseRange: the ends where the running count reaches 1 %
// of the pixels; otherwise the caller's maxTemp and minTemp (a span below 1 counts as 1). Both
// modes write the range used back as highK / 100 - 273.15 and lowK / 100 - 273.15.
void grayMapTemperatures(const float* temperatures, uint8_t* out, int64_t count, float* maxTemp, float* minTemp,
                         bool chooseRange);

// The largest and smallest valid value of a frame; false (and nothing written) when every value
// is the invalid marker.
bool validExtremes(const int16_t* values, int64_t count, int16_t* high, int16_t* low);

} // namespace calorix::thermo
