#pragma once

// OrvelThermometry: turns raw 16-bit detector values (Y16) into temperatures in degrees Celsius,
// for one camera model or still-image kind per handle. The still-image and video libraries open a
// handle per picture or video, load its parameter record, and query temperatures of raw values,
// points and whole frames. This header is for C++ callers; the functions have C linkage.
//
// Calling order: OpenThermometry; SetThermometryInfo (still images) or SetThermometryInfoEx (video
// frames) before the first query and again whenever parameters, raw frame or curve change; queries
// in any order; CloseThermometry last.
//
// Units of every measurement argument: emissivity as a fraction (0.95), distance in metres,
// humidity in percent, reflected temperature in degrees Celsius; a reflected temperature of
// -1000.0 or below stands for the loaded one.
//
// Handles: opaque, never reused, checked on every call. An unknown, closed or 0 handle is refused:
// the temperature functions answer -1000.0, the matrix functions 0 (leaving `out` untouched), and
// the Set and Close functions do nothing. Before the first load the same failure values answer
// every query except GetTemperatureWithTempValue.
//
// Failure values: -1000.0 stands for "no temperature" (a pixel holding the invalid raw value
// -32768, a point outside the frame or beyond a frame shorter than width x height, a loaded curve
// that is empty, or parameters under which the conversion overflows).
//
// Threads: any thread may call any function, but one handle must be used by one thread at a time
// (conversions update values cached in the measurement object); different handles are independent.
//
// No function throws; the library keeps no pointer to the caller's records or arrays after a call
// returns.

#include "calorix_thermometry_export.h"

#include <cstdint>

namespace calorix {
struct InfraredImageParam; // calorix/common/InfraredParams.h
struct InfraredVideoParam; // calorix/common/InfraredParams.h
} // namespace calorix

// The still-image kind of the source. Only grid and protobuf images choose their measurement
// regardless of the model; every other value (any int32 is accepted) lets the model decide.
enum ImageFormat : int32_t {
    ImageFormatNone = 0,     // video or live source
    ImageFormatExif = 1,     // radiometric Exif JPEG
    ImageFormatGrid = 2,     // grid image (temperatures stored as floats)
    ImageFormatProtobuf = 3, // protobuf image
    ImageFormatElectric = 4, // electric-kind JPEG
};

// The int results by name.
enum ThermometryResult : int32_t {
    ThermometryResultOk = 1,
    ThermometryResultRefused = 0, // GetTemperatureMatrix, GetAdvancedTemperatureMatrix
    ThermometryResultFailed = -1, // the mapping functions
};

// The temperature that stands for "no temperature".
constexpr float kThermometryNoTemperature = -1000.0f;

extern "C" {

// Creates a measurement object for the camera model (null counts as "") and image kind; the
// family comes from the model catalogue (models it does not know measure with the fallback
// family). Returns the handle, or 0 only when memory runs out.
CALORIX_THERMOMETRY_EXPORT uint64_t OpenThermometry(const char* model, ImageFormat format);

// Destroys the object and everything it holds. Unknown, closed and 0 handles are ignored.
CALORIX_THERMOMETRY_EXPORT void CloseThermometry(uint64_t handle);

// Loads a still image's parameters: builds the parameter block and the module records from the
// record, copies its curve and raw frame (a negative count, or a null array, loads as empty) and
// recomputes the derived values. Nothing happens for a refused handle or a null record. When
// memory runs out the object returns to the unloaded state.
CALORIX_THERMOMETRY_EXPORT void SetThermometryInfo(uint64_t handle, const calorix::InfraredImageParam* param);

// The same for one video frame's parameters; the module records of a still-image load are kept.
CALORIX_THERMOMETRY_EXPORT void SetThermometryInfoEx(uint64_t handle, const calorix::InfraredVideoParam* param);

// The temperature of a raw value with the loaded emissivity, distance, humidity and reflected
// temperature. -32768 is converted like any other value here.
CALORIX_THERMOMETRY_EXPORT float GetTemperatureWithY16Value(uint64_t handle, int16_t y16);

// The temperature of a raw value with the given values, passed to the family unchanged.
CALORIX_THERMOMETRY_EXPORT float GetAdvancedTemperatureWithY16Value(uint64_t handle, int16_t y16, float emissivity,
                                                                    float distance, int humidity, float reflectedTemp);

// The temperature of the loaded frame at column x, row y, with the loaded values; -1000.0 for
// the invalid raw value -32768 and for points outside the frame.
CALORIX_THERMOMETRY_EXPORT float GetTemperatureByPoint(uint64_t handle, int x, int y);

// As GetTemperatureByPoint with the given values; a negative emissivity, distance or humidity
// stands for the loaded one.
CALORIX_THERMOMETRY_EXPORT float GetAdvancedTemperatureByPoint(uint64_t handle, int x, int y, float emissivity,
                                                               float distance, int humidity, float reflectedTemp);

// Writes width x height temperatures of the loaded frame row by row into `out`, which must hold
// that many floats (width and height of the loaded parameters), each as GetTemperatureByPoint
// would answer it. Returns 1, or 0 when the handle is refused, nothing is loaded or `out` is null.
CALORIX_THERMOMETRY_EXPORT int GetTemperatureMatrix(uint64_t handle, float* out);

// As GetTemperatureMatrix with the values of GetAdvancedTemperatureByPoint.
CALORIX_THERMOMETRY_EXPORT int GetAdvancedTemperatureMatrix(uint64_t handle, float* out, float emissivity,
                                                            float distance, int humidity, float reflectedTemp);

// A temperature stored under the loaded parameters recomputed for the given ones. Only grid-image
// measurements recompute; every other family answers 0.0. Needs no load.
CALORIX_THERMOMETRY_EXPORT float GetTemperatureWithTempValue(uint64_t handle, float temperature, float emissivity,
                                                             float distance, int humidity, float reflectedTemp);

// --- Mapping to gray images -----------------------------------------------------------------
//
// Each maps a raw frame or a temperature matrix of the loaded width x height to one byte a pixel
// (0 the coldest shown, 255 the hottest) into `gray`, which the caller owns and colours. With
// autoRange true the library chooses the range from the frame and writes it to *maxTemp and
// *minTemp (degrees Celsius); with false it maps between the caller's *maxTemp and *minTemp. The
// curve follows the model the handle was opened with. Pixels holding -32768 are left out of the
// range but still mapped.
//
// A range the caller gives (ImageMapping and ImageMappingByY16) is placed where the temperatures
// this library answers for the raw values cross it: on every curve a pixel whose temperature lies
// below *minTemp maps to 0 and one above *maxTemp to 255, however near the two lie and also where
// they reach beyond what the calibration reads. Ends that are equal, or a *maxTemp below *minTemp,
// map the pixels above *minTemp to 255 and the others to 0. Between the ends the gray values rise
// with the raw values along the model's curve (the frame engine's climbs 510 gray values over the
// range, or over a wider span for a narrow one, so the upper half of a wide range maps to 255); raw
// values whose temperatures do not rise with them, as where a shifted curve wraps round at the far
// end of the 16-bit values, keep their place on it.
//
// Every function returns 1, or -1 without writing anything for a refused handle, a handle without
// loaded parameters, a null pointer, or a frame of no pixels. A handle's mappings must not run on
// two threads at once (they share the handle's histogram).

// Maps the loaded raw frame. -1 also when no frame is loaded or it holds fewer than width x height
// values.
CALORIX_THERMOMETRY_EXPORT int ImageMapping(uint64_t handle, uint8_t* gray, float* maxTemp, float* minTemp,
                                            bool autoRange);

// Maps the loaded raw frame (width x height of the loaded parameters; -1 when the frame holds
// fewer values) with the mean-level curve: `range` is its gain in 1024ths of a gray value per raw
// unit of the span and `level` the gray value of the mean, which the still-image library gives as
// a protobuf picture's contrast and brightness.
CALORIX_THERMOMETRY_EXPORT int ImageMappingEx(uint64_t handle, uint8_t* gray, int range, int level, float* maxTemp,
                                              float* minTemp, bool autoRange);

// Maps a temperature matrix (degrees Celsius, width x height floats), such as a grid picture's.
// Both modes write back the range used, in steps of 0.01 degrees; temperatures outside
// -273.15..382.20 degrees map as the ends of that span.
CALORIX_THERMOMETRY_EXPORT int ImageMappingByTemp(uint64_t handle, const float* temperatures, uint8_t* gray,
                                                  float* maxTemp, float* minTemp, bool autoRange);

// Maps the given raw frame (width x height values) as ImageMapping would, or, for the models of
// the frame-engine list, through the frame engine. In the frame engine's automatic mode the range
// written back is the frame's lowest and highest valid raw value (-1000.0 for both when it has
// none).
CALORIX_THERMOMETRY_EXPORT int ImageMappingByY16(uint64_t handle, const int16_t* y16, uint8_t* gray, float* maxTemp,
                                                 float* minTemp, bool autoRange);

} // extern "C"
