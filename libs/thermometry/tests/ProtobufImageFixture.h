#pragma once

// A protobuf picture's record as the still-image library fills it for the engine: four module
// curves of 1000 entries (curve k holds 100 k + 10 i) starting at 20.0 degrees, unit gains, no
// corrections. Raw 5000 is 68.1 degrees.

#include "RecordFixtures.h"

namespace calorix::thermometry::testing {

inline StillImage sampleProtobufImage()
{
    StillImage image;
    initImageParam(image.param);
    image.param.attribute.width = 4;
    image.param.attribute.height = 3;
    image.param.measure.emissivityHundredths = 100;
    setWord(image.param.measure, 14, 200); // curve start, tenths
    image.param.extra.nearGain = 1.0f;
    image.param.extra.farGain = 1.0f;
    image.param.extra.transmittanceHundredths = 100;
    image.frame = {0, 1000, 2000, 3000, 4000, -32768, 5000, 6000, 7000, 8000, 9000, 9500};
    for (int k = 0; k < 4; ++k) {
        for (int i = 0; i < 1000; ++i)
            image.curve.push_back(static_cast<int16_t>(100 * k + 10 * i));
    }
    image.attach();
    return image;
}

} // namespace calorix::thermometry::testing
