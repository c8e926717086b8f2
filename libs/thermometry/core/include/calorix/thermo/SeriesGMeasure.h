#pragma once

#include "calorix/thermo/BaseMeasure.h"

namespace calorix::thermo {

// Window-transmission family G. It keeps its own copy of the block, so that each load can tell
// whether the reflected temperature (word 6) or the window temperature (word 22) changed and only
// then search T1 for their indices. Conversions read the copy:
//   s = raw + word 28 - word 12 - word 11 (16 bits); index = start + truncate(s * word 13 / 100)
//   t = curve[index] / 10 + word 35 / 100; six-coefficient distance (no sign test)
//   emissivity through T1 (tableBlendInverseFine); window: word 27 type 0 or 1 (reference 3 or
//   23 degrees), window temperature word 9 / 10, slope word 21, constant word 23 (/ 10000)
//   transmission through T1 at the window's index: skipped when word 137 <= 0 (unset), full
//   (100 hundredths) otherwise.
// The start index is the mean of the first index above word 10 and the last one below it. The
// temperature-to-raw conversion (both slots) returns the mean of the low and high searches.
class SeriesGMeasure : public baseMeasure {
public:
    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

    const MeasureParamBlock& ownBlock() const { return m_ownBlock; }
    // T1 indices of the own block's words 6 and 22.
    uint16_t reflectedWordIndex() const { return m_reflectedIndex; }
    uint16_t windowWordIndex() const { return m_windowIndex; }

protected:
    int32_t ownWord(int index) const { return m_ownBlock.words[index]; }

    // Where the measurement file library's form of the family differs (its class derives from
    // this one): the T1 index and the transmission in hundredths the transmission step blends
    // with, and how the temperature-to-raw conversion removes the distance effect. Here: the
    // window temperature's index, full transmission, and the nine-coefficient model at the
    // distance argument.
    virtual uint16_t transmissionIndex() const { return m_windowIndex; }
    virtual int transmissionHundredths() const;
    virtual float removeDistance(float apparent, float distance) const;
    // The exact inverse of the conversion's own six-coefficient distance step at a distance in
    // metres; the value unchanged for a distance of 0 or less.
    float removeForwardDistance(float apparent, float distance) const;

private:
    void refreshStartIndexFromBothEnds();
    // The cached index when the reflected temperature is word 6, else a fresh search.
    uint16_t reflectedIndexFor(float reflectedTemp) const;
    bool hasTransmissionStep() const { return ownWord(BlockWord::SeriesGTransmission) > 0; }
    float convert(int16_t raw, float emissivity, float distance, float reflectedTemp) const;
    int16_t toRaw(float temperature, float emissivity, float distance, float reflectedTemp) const;

    MeasureParamBlock m_ownBlock = MeasureParamBlock::withDefaults();
    bool m_isLoaded = false;
    uint16_t m_reflectedIndex = 0;
    uint16_t m_windowIndex = 0;
};

} // namespace calorix::thermo
