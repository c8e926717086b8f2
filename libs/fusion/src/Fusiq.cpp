/*
 * C entry point of the fusion: it refuses unusable arguments, gathers the rest into one input and
 * copies the fused picture out. Exceptions stop here, and the caller then gets the infrared
 * picture unchanged.
 */
#include "Fusiq.h"

#include "FusionPipeline.h"

#include "calorix/common/DebugOutput.h"

#include <cstring>
#include <exception>

extern "C" void Fusiq(uint8_t* out, const uint8_t* visible, int visibleHeight, int visibleWidth,
                      const uint8_t* infrared, int infraredHeight, int infraredWidth,
                      const FusionPointSet* visiblePoints, const FusionPointSet* infraredPoints, int level)
{
    // On this return out is left unwritten. The visible picture and the points go unchecked,
    // because fusePictures does without them when they are null.
    if (out == nullptr || infrared == nullptr || infraredHeight <= 0 || infraredWidth <= 0)
        return;
    const size_t bytes = static_cast<size_t>(infraredWidth) * static_cast<size_t>(infraredHeight) * 3;
    calorix::fusion::FusionInput input;
    input.visible = visible;
    // The parameters put height before width, the reverse of the fields.
    input.visibleWidth = visibleWidth;
    input.visibleHeight = visibleHeight;
    input.infrared = infrared;
    input.infraredWidth = infraredWidth;
    input.infraredHeight = infraredHeight;
    input.visiblePoints = visiblePoints;
    input.infraredPoints = infraredPoints;
    input.level = level;
    // The result is built aside and copied at the end, so out may be the infrared buffer itself.
    try {
        const std::vector<uint8_t> fused = calorix::fusion::fusePictures(input);
        std::memcpy(out, fused.data(), bytes);
        return;
    } catch (const std::exception& error) {
        calorix::debugPrintf("Fusiq: %dx%d infrared picture left unfused: %s", infraredWidth, infraredHeight,
                             error.what());
    } catch (...) {
        calorix::debugPrintf("Fusiq: %dx%d infrared picture left unfused", infraredWidth, infraredHeight);
    }
    // Unlike memcpy, memmove allows out and infrared to be the same buffer.
    std::memmove(out, infrared, bytes);
}
