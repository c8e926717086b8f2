#pragma once

#include "DeviceManage/VideoFramePass.h"

#include <mutex>
#include <utility>

// The display and measurement settings of a recorded video, held once for the sources that render
// and measure its frames themselves: the palette, the mapping, the emissivity and the distance, each
// as the video brings it and as the user chose it, under one lock. Every change marks the source's
// frame pass, so its next pass shows it.
//
// Threads: any. The lock is held only to read or write the values and mark the pass.
class VideoSourceSettings {
public:
    struct Values {
        bool useCustomPalette = false;
        int paletteType = 0;
        // The video's own palette, and the user's choice (-1: the video's own).
        int videoPaletteIndex = 0;
        int selectedPaletteIndex = -1;
        // The user chose a palette other than the video's own at the time.
        bool isPaletteChanged = false;
        bool isAutoMapping = true;
        // The user chose automatic or manual mapping: the video's own no longer applies.
        bool isMappingChosen = false;
        // Degrees Celsius.
        float mappingLow = 0.0f;
        float mappingHigh = 0.0f;
        // Hundredths and tenths of a metre: the video's own, and the user's when it differs.
        int videoEmissivity = 0;
        int chosenEmissivity = 0;
        bool isEmissivityOverridden = false;
        int videoDistance = 0;
        int chosenDistance = 0;
        bool isDistanceOverridden = false;

        int paletteIndex() const { return selectedPaletteIndex == -1 ? videoPaletteIndex : selectedPaletteIndex; }
        FramePalette palette() const { return FramePalette{useCustomPalette, paletteType, paletteIndex()}; }
        int emissivity() const { return isEmissivityOverridden ? chosenEmissivity : videoEmissivity; }
        int distance() const { return isDistanceOverridden ? chosenDistance : videoDistance; }
    };

    explicit VideoSourceSettings(VideoFramePass& pass) : m_pass(pass) {}

    void setAutoMapping(bool automatic);
    // The manual range chosen by the user.
    void setManualMapping(float low, float high);
    // The manual range from the ruler, which is no choice of mapping.
    void setMappingRange(float low, float high);
    void setUseCustomPalette(bool useCustom);
    void setPaletteIndex(int index);
    // The video's own value is no override: later frames bring theirs again.
    void setEmissivity(int emissivity);
    void setDistance(int distance);

    Values values() const;

    // Runs change on the values under the lock (the video's own values, a file's reset) and returns
    // what it returns; marking the pass is the caller's.
    template <typename Change> auto update(Change change)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return change(m_values);
    }

private:
    mutable std::mutex m_mutex;
    VideoFramePass& m_pass;
    Values m_values;
};
