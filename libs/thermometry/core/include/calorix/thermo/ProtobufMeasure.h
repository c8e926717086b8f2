#pragma once

#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/ModuleRoutines.h"

namespace calorix::thermo {

// The measurement of protobuf pictures from camera modules. It ignores the parameter block's
// emissivity, distance and curve tables, and the conversion arguments besides the raw value or
// temperature: it converts with the module routines over the loaded curve block (four curves of
// a quarter of the loaded values each) and the two module records of the last still-image load.
// The variant follows the model's protobuf list (variant 2 for a model in none), the gain the
// selector (non-zero: high).
//
// Without module records (no still-image load yet) the forward answers 0.0 and the inverse 0;
// with fewer than four curve values they answer kInvalidTemperature and kInvalidRaw. Conversions
// change no state: refreshParams works out each gain's lens correction slope once per load.
class ProtobufMeasure : public baseMeasure {
public:
    void refreshParams() override;
    int16_t temperatureToY16Low(float temperature, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;
    int16_t temperatureToY16High(float temperature, float emissivity, float distance, int humidity,
                                 float reflectedTemp) override;
    float y16ToTemperature(int16_t raw, float emissivity, float distance, int humidity, float reflectedTemp) override;
    // Not part of this family's conversions: 0.0.
    float y16ToCurveTemperature(int16_t raw, float emissivity, float distance, int humidity,
                                float reflectedTemp) override;

    // The routine variant of a model (variant 2 for a model in no protobuf list, or null).
    static ModuleVariant variantFor(const char* model);

private:
    bool hasRecords() const { return moduleDetectorRecord() != nullptr && moduleCurveSetRecord() != nullptr; }
    // The curve block of the current load, or an unusable one when the curve changed since.
    ModuleCurveBlock currentCurves() const;
    ModuleConversion conversion() const;
    int16_t toRaw(float temperature);

    ModuleCurveBlock m_curves;
    ModuleVariant m_variant = ModuleVariant::Variant2;
    float m_lensSlopes[2] = {}; // by ModuleGain
};

} // namespace calorix::thermo
