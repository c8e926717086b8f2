#pragma once

// What the compact module families J, J2 and J3 share: none has a curve-temperature slot (0.0),
// J and J2 no temperature-to-raw conversion (0). J2 and J3 keep their calibration in the packed
// record of CompactModuleRecord.h and share its refresh and the result steps over their layout.

#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/CompactModuleRecord.h"

namespace calorix::thermo {

class CompactModuleMeasure : public baseMeasure {
public:
    // 0: no temperature-to-raw conversion, unless a family has one.
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    // 0.0: no curve-temperature slot.
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) final;
};

class CompactRecordMeasure : public CompactModuleMeasure {
public:
    // Where a layout keeps the result's fields (record offsets; "set": written back).
    struct ResultLayout {
        int resultBeforeOffset; // int32, set
        int resultOffset;       // int16
        int result;             // int32, set
        int finalOffset;        // int16
        int roundingSwitch;     // uint8, -1 for none: not 0 truncates the result to whole degrees
    };

    // The refresh both families share: the start index searched from the start value, the shared
    // record fields, the family's own fields, then the load's distance state.
    void refreshParams() final;

    const compact::DistanceState& distanceState() const { return m_distance; }

protected:
    CompactRecordMeasure(const compact::RecordLayout& layout, const ResultLayout& result);

    // An int16 field of the loaded record.
    int64_t in16(int offset) const;
    // The value the start index is searched above, for the record's start value (tenths).
    virtual int64_t startSearchValue(int64_t start) const = 0;
    // The temperature (tenths) the shared fields are computed at.
    virtual int64_t sharedFieldsTemperature(int64_t start) const = 0;
    // Writes the family's own fields into the record.
    virtual void refreshFamilyFields(int64_t start) = 0;
    // The conversion's common tail from the raw value with its offsets: the blended curve
    // temperature, its result and final offsets written back, then the distance; failure values
    // for a blend without a real root.
    float resultOf(int64_t shifted);

private:
    const compact::RecordLayout& m_layout;
    ResultLayout m_result;
    compact::DistanceState m_distance;
};

} // namespace calorix::thermo
