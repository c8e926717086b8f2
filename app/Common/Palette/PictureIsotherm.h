#pragma once

#include "Common/ImageRecords.h"

#include <QtGlobal>

// Isotherm painting over a rendered picture. Pure: any thread.

// The band averages a painting found. A band without a counted pixel averages NaN.
struct IsothermAverages {
    float first = 0.0f;
    float second = 0.0f;
    // Only type 4 has a second band; for other types the caller keeps its previous second average.
    bool hasSecond = false;
};

// Paints the bands of iso over display (4 bytes a pixel: blue, green, red, alpha; null paints
// nothing) from count temperatures, and averages the temperatures the bands count. Bands come from
// the picture's maximum and minimum: spread (max - min) x 0.125 widens them to L and H, and a margin
// of a tenth of H - L closes the open ends: type 1 [upper, H + margin], type 2 [L - margin, lower],
// type 3 [lower, upper], type 4 both open bands (a pixel in both takes the second colour); limits
// included. Each pixel's temperature is rounded to one decimal first; a colour is scaled by 64/255
// at a band's lower limit rising to 1 at its upper limit (1 when the limits are equal) and
// truncated; a black result leaves the pixel, and alpha is never touched. Pixels without a value
// (NaN) lie in no band and count nowhere. Type 0 is not handled here (the picture keeps its
// averages); any other type paints nothing and averages NaN.
IsothermAverages paintIsotherm(const IMAGE_ISO_PARAM& iso, float pictureMax, float pictureMin,
                               const float* temperatures, qint64 count, uchar* display);
