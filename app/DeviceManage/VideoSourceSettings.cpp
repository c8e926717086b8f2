/*
 * Writes the user's choices into one Values record and marks the frame pass with the kind of input
 * that changed. Mapping and palette setters mark InputDisplay, while emissivity and distance mark
 * InputMeasure. Value and mark are set under the same lock, and values() reads under it too.
 */
#include "DeviceManage/VideoSourceSettings.h"

void VideoSourceSettings::setAutoMapping(bool automatic)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.isMappingChosen = true;
    m_values.isAutoMapping = automatic;
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

void VideoSourceSettings::setManualMapping(float low, float high)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.mappingLow = low;
    m_values.mappingHigh = high;
    m_values.isMappingChosen = true;
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

void VideoSourceSettings::setMappingRange(float low, float high)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.mappingLow = low;
    m_values.mappingHigh = high;
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

void VideoSourceSettings::setUseCustomPalette(bool useCustom)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.useCustomPalette = useCustom;
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

void VideoSourceSettings::setPaletteIndex(int index)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.selectedPaletteIndex = index;
    m_values.isPaletteChanged = index != m_values.videoPaletteIndex;
    m_pass.markChanged(VideoFramePass::InputDisplay);
}

void VideoSourceSettings::setEmissivity(int emissivity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With a video value of 95, choosing 90 sets the override and emissivity() gives 90. Choosing
    // 95 clears it, so a later video value of 97 shows through.
    m_values.isEmissivityOverridden = emissivity != m_values.videoEmissivity;
    m_values.chosenEmissivity = emissivity;
    m_pass.markChanged(VideoFramePass::InputMeasure);
}

void VideoSourceSettings::setDistance(int distance)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values.isDistanceOverridden = distance != m_values.videoDistance;
    m_values.chosenDistance = distance;
    m_pass.markChanged(VideoFramePass::InputMeasure);
}

// Returns a copy, so the caller keeps one consistent set after the lock is released.
VideoSourceSettings::Values VideoSourceSettings::values() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values;
}
