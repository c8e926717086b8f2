#pragma once

// Seamora: stitches two to nine overlapping 16-bit frames of one scene into a panorama, and finds
// the largest fully covered rectangle of a stitched picture.
//
// Values are signed 16-bit and computed in single-precision float: raw Y16 values or temperatures
// in hundredths of a degree pass through the same calls with nothing saying which. Every
// temperature x 100 and every raw value below 32768 (14- and 15-bit detectors) is exact; raw
// values of 32768 and above arrive negative and are stitched as such.
//
// No stitched value lies outside the range of the input values: frames are resampled bilinearly
// and blended as convex combinations (feather weights), never sharpened.
//
// The program and this library exchange std::vector objects directly, so both are built against
// the same standard library (libstdc++) and share one heap: vectors the library fills are released
// by the program, with the ordinary std::vector destructor. The records carry no export attribute
// on purpose: they are plain layouts, and marking them would export the vector code.
//
// Neither call keeps state: any thread may call, concurrent calls are independent. Nothing is
// thrown across the interface. Y16Seamora prepares the frames and matches the pairs side by side
// in OpenCV's thread pool and returns when all of them are done; the result does not depend on it.

#include "seamora_export.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The stitched frame, filled by Y16Seamora.
struct SpliceResult {
    int32_t height;             // rows of the stitched frame
    int32_t width;              // columns
    std::vector<int16_t> y16;   // height x width stitched values, row by row; 0 where no frame reaches
    std::vector<uint8_t> y8;    // height x width: covered values stretched onto 1 .. 255, uncovered 0
    std::vector<int32_t> extra; // reserved; left empty
};
static_assert(sizeof(SpliceResult) == 80, "SpliceResult crosses the library boundary");

// A rectangle of pixels: columns x .. x + width - 1, rows y .. y + height - 1.
struct CutRect {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};
static_assert(sizeof(CutRect) == 16, "CutRect crosses the library boundary");
static_assert(offsetof(CutRect, width) == 8, "CutRect crosses the library boundary");

// Return codes of both calls.
enum SeamoraResult : int {
    SEAMORA_OK = 0,
    SEAMORA_ERROR_ARGUMENT = -1,    // a null pointer, or a height or width <= 0
    SEAMORA_ERROR_TOO_LARGE = -2,   // a frame, or the stitched canvas, over SEAMORA_MAX_SIDE a side
    SEAMORA_ERROR_FRAME_COUNT = -3, // fewer than SEAMORA_MIN_FRAMES or more than SEAMORA_MAX_FRAMES frames
    SEAMORA_ERROR_UNPLACED = -4,    // a frame overlaps none of the others recognisably
    SEAMORA_ERROR_INTERNAL = -5,    // out of memory, or an unexpected failure (a line goes to the debug output)
};

constexpr int32_t SEAMORA_MAX_SIDE = 8192;
constexpr size_t SEAMORA_MIN_FRAMES = 2;
constexpr size_t SEAMORA_MAX_FRAMES = 9;

extern "C" {

// Stitches the frames into one picture and fills *result.
//
// frames: pointers to the frames, each height x width values row by row (read only, owned by the
// caller, who releases them after the call); their order does not matter for the outcome except
// that frame 0 keeps its orientation and the others are placed relative to it. Positions are not
// given: overlaps are found from the content, so neighbouring frames should share at least a tenth
// of their area (a third gives the best result). Every frame must overlap at least one other one
// recognisably, otherwise the call fails.
//
// On success returns SEAMORA_OK and replaces every member of *result: height and width of the
// stitched canvas (the bounding box of the placed frames, at most SEAMORA_MAX_SIDE a side), y16 and
// y8 of exactly height x width values, extra empty. The caller owns the vectors.
//
// On failure returns a negative SeamoraResult and leaves *result unchanged: a null result or frame
// pointer, or height or width <= 0 (SEAMORA_ERROR_ARGUMENT); height or width over SEAMORA_MAX_SIDE,
// or a canvas that would be (SEAMORA_ERROR_TOO_LARGE); fewer than two or more than nine frames
// (SEAMORA_ERROR_FRAME_COUNT); a frame that cannot be placed (SEAMORA_ERROR_UNPLACED);
// SEAMORA_ERROR_INTERNAL otherwise.
//
// Takes up to a few seconds for nine frames of 640 x 480; call it off the GUI thread.
SEAMORA_EXPORT int Y16Seamora(std::vector<int16_t*> frames, SpliceResult* result, int32_t height, int32_t width);

// Finds the largest axis-aligned rectangle of covered (non-zero) pixels in an 8-bit picture of
// height x width bytes, row by row (read only, owned by the caller), such as SpliceResult::y8.
// Isolated covered pixels and slivers one or two pixels thin are ignored first (a 3 x 3 opening)
// unless nothing else is covered. When no pixel is covered the rectangle is the whole picture.
//
// Returns SEAMORA_OK and fills *rect with a rectangle inside the picture, width and height at
// least 1; on ties the topmost, then leftmost one. Returns SEAMORA_ERROR_ARGUMENT for a null
// pointer or a height or width <= 0 and SEAMORA_ERROR_TOO_LARGE for a side over SEAMORA_MAX_SIDE,
// SEAMORA_ERROR_INTERNAL when out of memory; *rect is then unchanged.
SEAMORA_EXPORT int Y8ImageCut(uint8_t* y8, CutRect* rect, int32_t height, int32_t width);

} // extern "C"
