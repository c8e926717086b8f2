#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class InfraredImage;

// The three temperatures of the fault judgement taken from the warmest region that the contour
// library outlines in a picture: T1 its hottest and T2 its coolest pixel, T0 the coolest pixel
// around it. Split so that the picture is only touched on the GUI thread: copyTemperatureFrame
// takes what the computation needs, computeAutoContourTemperatures works on that copy alone.

// A picture's temperatures (degrees Celsius, row by row) and its ambient temperature.
struct TemperatureFrame {
    int width = 0;
    int height = 0;
    std::vector<float> celsius;
    float ambientCelsius = 0.0f;
};

// Degrees Celsius.
struct FaultTemperatures {
    float t0 = 0.0f;
    float t1 = 0.0f;
    float t2 = 0.0f;
    // A region was found (false: all three 0).
    bool hasRegion = false;
};

// GUI thread. Copies the picture's temperature matrix, opening the picture when it is not open
// and closing it again only then, so its open state is the same afterwards. Nothing when the
// picture cannot be opened or has no temperatures.
std::optional<TemperatureFrame> copyTemperatureFrame(InfraredImage* picture);

// The contour library's input: hundredths of a degree, saturated to its range (-81.92 ..
// 327.67 degrees). A cell without a value (NaN) takes the frame's lowest temperature, so it can be
// neither the region's coolest pixel nor an invented cold surrounding; a frame without any value
// gives all zeros.
std::vector<int16_t> contourInputFromTemperatures(const std::vector<float>& celsius);

// Any thread. Outlines the warm regions of the whole frame and takes the first region whose inside
// maximum is the greatest and above 0: T1 its maximum, T2 its minimum and T0 the minimum outside,
// each hundredths / 100. A region that covers the whole frame leaves nothing outside: T0 is then
// the ambient temperature. No region: all three 0.
FaultTemperatures computeAutoContourTemperatures(const TemperatureFrame& frame);
