/*
 * Holds the two C entry points. Both pass the same argument check, which also yields the output
 * size, and both end in the same classic enlargement; the 8-bit call tries a model before that
 * when a path is given. A standard exception from the classic path becomes a return code plus a
 * debug line.
 */
#include "Scalvo.h"

#include "BilinearScaling.h"
#include "ModelScaling.h"

#include "calorix/common/DebugOutput.h"

#include <exception>
#include <string>

namespace {

// Checks the arguments both calls share and gives the output size; a SCALVO_ code otherwise.
int checkArguments(const void* in, const void* out, int32_t width, int32_t height, float scale, int32_t& outWidth,
                   int32_t& outHeight)
{
    // The order of the checks decides which code is returned when several arguments are bad: 8193
    // columns with scale 0 count as too large.
    if (in == nullptr || out == nullptr || width <= 0 || height <= 0)
        return SCALVO_ERROR_ARGUMENT;
    if (width > SCALVO_MAX_SIDE || height > SCALVO_MAX_SIDE)
        return SCALVO_ERROR_TOO_LARGE;
    // Stated as a negated range so that a scale that is not a number, for which every comparison
    // is false, is refused too.
    if (!(scale > 0.0f && scale <= SCALVO_MAX_SCALE))
        return SCALVO_ERROR_SCALE;
    // The largest side is 8192 x 8 = 65536, so the conversion cannot overflow; a side of 1 by 0.5
    // truncates to 0 and is refused below.
    outWidth = ScalvoOutputSide(width, scale);
    outHeight = ScalvoOutputSide(height, scale);
    if (outWidth < 1 || outHeight < 1)
        return SCALVO_ERROR_SCALE;
    return SCALVO_OK;
}

// `function` serves only to name the calling entry point in the debug line.
template <typename Value>
int scaleClassic(const char* function, const Value* in, Value* out, int32_t width, int32_t height, int32_t outWidth,
                 int32_t outHeight, float scale)
{
    try {
        calorix::scalvo::scaleBilinear(in, out, width, height, outWidth, outHeight, scale);
        return SCALVO_OK;
    } catch (const std::exception& error) {
        calorix::debugPrintf("%s: %dx%d by %g: %s", function, width, height, static_cast<double>(scale), error.what());
    }
    return SCALVO_ERROR_INTERNAL;
}

} // namespace

extern "C" {

int ArithProcessFuncY8(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, float scale, int32_t mode,
                       const char* modelPath)
{
    (void)mode;
    int32_t outWidth = 0;
    int32_t outHeight = 0;
    const int checked = checkArguments(in, out, width, height, scale, outWidth, outHeight);
    if (checked != SCALVO_OK)
        return checked;
    if (modelPath != nullptr && modelPath[0] != '\0') {
        std::string why;
        // Covers what can throw outside the callee's own try block, such as building the path
        // strings when memory runs out.
        try {
            if (calorix::scalvo::scaleWithModel(in, out, width, height, outWidth, outHeight, scale, modelPath, why))
                return SCALVO_OK;
        } catch (const std::exception& error) {
            why = error.what();
        }
        calorix::debugOutput(std::string("ArithProcessFuncY8: classic enlargement, model ") + modelPath +
                             " not used: " + why);
    }
    // A model that was not used has left the output untouched, and this call fills all of it.
    return scaleClassic("ArithProcessFuncY8", in, out, width, height, outWidth, outHeight, scale);
}

int ArithProcessFuncY16(const int16_t* in, int16_t* out, int32_t width, int32_t height, float scale, int32_t flag)
{
    (void)flag;
    int32_t outWidth = 0;
    int32_t outHeight = 0;
    const int checked = checkArguments(in, out, width, height, scale, outWidth, outHeight);
    if (checked != SCALVO_OK)
        return checked;
    return scaleClassic("ArithProcessFuncY16", in, out, width, height, outWidth, outHeight, scale);
}

} // extern "C"
