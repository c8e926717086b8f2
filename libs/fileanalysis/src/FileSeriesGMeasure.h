#pragma once

#include "calorix/thermo/SeriesGMeasure.h"

namespace calorix::fileanalysis {

// Family G as pictures measure with it. It differs from the engine's family in three steps:
//  - the transmission step blends with the T1 index of 2.3 degrees, fixed at creation, and with
//    the transmission of word 137 as stored (hundredths), where the engine takes the window
//    temperature's index and full transmission; word 137 <= 0 skips the step both ways, as there;
//  - the temperature-to-raw conversion removes the distance effect with the exact inverse of the
//    conversion's own distance step, at the stored distance (word 5 / 10 metres).
// The window step is inverted symmetrically in both forms.
class SeriesGMeasure final : public thermo::SeriesGMeasure {
public:
    SeriesGMeasure();

    uint16_t secondReferenceIndex() const { return m_secondReferenceIndex; }

protected:
    uint16_t transmissionIndex() const override { return m_secondReferenceIndex; }
    int transmissionHundredths() const override;
    float removeDistance(float apparent, float distance) const override;

private:
    uint16_t m_secondReferenceIndex;
};

} // namespace calorix::fileanalysis
