/*
 * Lays the brightness detail of a visible picture over an infrared one. The infrared RGB becomes a
 * YUV 4:2:0 image, a matrix solved from the point pairs drives a warp of the visible luminance
 * onto the infrared grid, and the high-pass of that is added in place. Without a usable visible
 * picture the infrared only makes the trip through YUV and back.
 */
#include "FusionPipeline.h"

#include "ColourConversion.h"
#include "DetailTransfer.h"
#include "Registration.h"

namespace calorix::fusion {

std::vector<uint8_t> fusePictures(const FusionInput& input)
{
    YuvImage fused = rgbToYuv420(input.infrared, input.infraredWidth, input.infraredHeight);
    // Only the low eight bits count: 256 becomes 0 and skips the detail, while -1 becomes 255.
    const int gain = input.level & 0xff;
    const bool hasVisible = input.visible != nullptr && input.visibleWidth > 0 && input.visibleHeight > 0 &&
                            input.visiblePoints != nullptr && input.infraredPoints != nullptr;
    if (gain != 0 && hasVisible) {
        // Failed registration gives an all-zero matrix, whose warp box is empty, so failure needs
        // no branch of its own.
        const Matrix affine = solveAffine(*input.visiblePoints, *input.infraredPoints);
        const WarpMap map =
            buildWarpMap(affine, input.visibleWidth, input.visibleHeight, input.infraredWidth, input.infraredHeight);
        // Outside the box the registered luminance is 0 and adds nothing, so an empty box is done.
        if (!map.box.isEmpty()) {
            const std::vector<uint8_t> visibleLuma = rgbToLuma(input.visible, input.visibleWidth, input.visibleHeight);
            std::vector<uint8_t> covered;
            const std::vector<uint8_t> registered = warpLuma(map, visibleLuma, input.visibleWidth, input.visibleHeight,
                                                             input.infraredWidth, input.infraredHeight, &covered);
            transferDetail(fused, registered, gain, &covered);
        }
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(input.infraredWidth) * static_cast<size_t>(input.infraredHeight) * 3);
    yuv420ToRgb(fused, rgb.data());
    return rgb;
}

} // namespace calorix::fusion
