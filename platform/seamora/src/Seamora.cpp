/*
 * Forms the C boundary of the library: it checks arguments, runs the stitching or the crop search,
 * and turns statuses and exceptions into return codes. Both calls work on local results and write
 * to the caller's record last, so a failure leaves it as it was.
 */
#include "Seamora.h"

#include "CoverageCrop.h"
#include "StitchPipeline.h"

#include "calorix/common/DebugOutput.h"

#include <opencv2/core.hpp>

#include <exception>
#include <new>

namespace {

bool sidesValid(int32_t height, int32_t width)
{
    return height > 0 && width > 0;
}

// Tests the upper bound only; negative sides pass, so sidesValid has to run first.
bool sidesWithinLimit(int32_t height, int32_t width)
{
    return height <= SEAMORA_MAX_SIDE && width <= SEAMORA_MAX_SIDE;
}

} // namespace

extern "C" {

// The order of the checks decides the code: ten frames with a null among them give
// SEAMORA_ERROR_ARGUMENT, not SEAMORA_ERROR_FRAME_COUNT. An empty list passes the null loop and is
// caught by the count.
int Y16Seamora(std::vector<int16_t*> frames, SpliceResult* result, int32_t height, int32_t width)
{
    if (result == nullptr || !sidesValid(height, width))
        return SEAMORA_ERROR_ARGUMENT;
    for (const int16_t* frame : frames)
        if (frame == nullptr)
            return SEAMORA_ERROR_ARGUMENT;
    if (!sidesWithinLimit(height, width))
        return SEAMORA_ERROR_TOO_LARGE;
    if (frames.size() < SEAMORA_MIN_FRAMES || frames.size() > SEAMORA_MAX_FRAMES)
        return SEAMORA_ERROR_FRAME_COUNT;
    try {
        // A vector of int16_t* does not convert to one of const int16_t*, so the pointers are
        // copied, not the pixels. The allocation can throw and therefore sits inside the try.
        const std::vector<const int16_t*> inputs(frames.begin(), frames.end());
        calorix::seamora::StitchedFrame stitched;
        switch (calorix::seamora::stitchFrames(inputs, height, width, SEAMORA_MAX_SIDE, stitched)) {
        case calorix::seamora::StitchStatus::TooLarge:
            // The frame sides passed their check above, so this concerns the canvas.
            return SEAMORA_ERROR_TOO_LARGE;
        case calorix::seamora::StitchStatus::Unplaced:
            return SEAMORA_ERROR_UNPLACED;
        case calorix::seamora::StitchStatus::Ok:
            break;
        }
        // Only now, when nothing can fail any more, does the caller's record change.
        result->height = stitched.height;
        result->width = stitched.width;
        // Moving hands over the buffers without copying or allocating pixels.
        result->y16 = std::move(stitched.y16);
        result->y8 = std::move(stitched.y8);
        result->extra.clear();
        return SEAMORA_OK;
    } catch (const std::bad_alloc&) {
        calorix::debugPrintf("Y16Seamora: out of memory stitching %zu frames of %dx%d", frames.size(), width, height);
    } catch (const std::exception& error) {
        calorix::debugPrintf("Y16Seamora: %zu frames of %dx%d: %s", frames.size(), width, height, error.what());
    } catch (...) {
        calorix::debugPrintf("Y16Seamora: %zu frames of %dx%d: unknown failure", frames.size(), width, height);
    }
    // Each handler logs and falls through to here.
    return SEAMORA_ERROR_INTERNAL;
}

int Y8ImageCut(uint8_t* y8, CutRect* rect, int32_t height, int32_t width)
{
    if (y8 == nullptr || rect == nullptr || !sidesValid(height, width))
        return SEAMORA_ERROR_ARGUMENT;
    if (!sidesWithinLimit(height, width))
        return SEAMORA_ERROR_TOO_LARGE;
    try {
        const calorix::seamora::PixelRectangle found = calorix::seamora::largestCoveredRectangle(y8, height, width);
        *rect = CutRect{found.x, found.y, found.width, found.height};
        return SEAMORA_OK;
    } catch (const std::exception& error) {
        // std::bad_alloc and cv::Exception both derive from std::exception and end up here.
        calorix::debugPrintf("Y8ImageCut: %dx%d: %s", width, height, error.what());
    } catch (...) {
        calorix::debugPrintf("Y8ImageCut: %dx%d: unknown failure", width, height);
    }
    return SEAMORA_ERROR_INTERNAL;
}

} // extern "C"
