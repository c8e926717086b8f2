#pragma once

// The words of the measure parameter block: 163 signed 32-bit words that every library fills from
// its files, frames and records and that every measurement family reads. Temperatures are tenths
// of a degree Celsius unless marked hundredths, emissivity hundredths, distance tenths of a metre,
// humidity percent.
//
// Most words mean one thing to every family. Where a family reads a word its own way, the name
// carries the family (SeriesJ..., SeriesG...) and stands beside the common name of that word.

namespace calorix::BlockWord {

enum : int {
    Width = 0,
    Height = 1,
    Emissivity = 2, // hundredths
    EmissivityType = 3,
    Humidity = 4, // percent; also the humidity the stored gain belongs to
    Distance = 5, // tenths of a metre
    Reflected = 6,
    // Module-line families add it to their results (Pellura in hundredths); in the camera library's
    // gated families 1 keeps the emissivity correction on outside the formula's range.
    ResultOffset = 7,
    // The camera library's gated families: 0 leaves temperatures outside the formula's emissivity
    // range unchanged.
    EmissivityGate = 8,
    // The ambient temperature; the base takes it for a reflected temperature within 2.0 degrees.
    Ambient = 9,
    CurveStartValue = 10, // the start index is the first curve entry above it
    CurveOffsetA = 11,    // subtracted from curve values
    CurveOffsetB = 12,    // subtracted from curve values
    GainCoefficient = 13, // hundredths
    // The distance polynomial's coefficients a0..a8.
    DistanceCoefficient0 = 14,
    DistanceCoefficient1 = 15,
    DistanceCoefficient2 = 16,
    DistanceCoefficient3 = 17,
    DistanceCoefficient4 = 18,
    DistanceCoefficient5 = 19,
    DriftTerm = 20,
    // The raw offset's polynomial in a temperature difference.
    OffsetSquareTerm = 21,
    OffsetLinearTerm = 22,
    OffsetConstantTerm = 23,
    // The offsets' temperatures: the current one, the calibration's and the drift's reference.
    CurrentTemperature = 24,
    CalibrationTemperature = 25,
    DriftReferenceTemperature = 26,
    // The calibration range (gear); 1 also makes the base add RawOffset to corrected raw values.
    MeasureRange = 27,
    RawOffset = 28,
    MeasureGear = 33,
    DriftFactor = 34,
    OutputOffset = 35, // added to results; to curve temperatures in hundredths (families G, K)
    LastShutterTemperature = 45,
    LensTemperature = 46,
    LastLensTemperature = 47,
    FamilyWords = 48, // words 48..125: each family's own, carried whole
    // Family H's second offset polynomial (H2, H3, H4) and the polynomial of offset B (H3).
    SecondOffsetSquareTerm = 56,
    SecondOffsetLinearTerm = 57,
    SecondOffsetTemperature = 58, // hundredths
    OffsetBSquareTerm = 59,
    OffsetBLinearTerm = 60,
    OutputScaleH2 = 125, // family H2's output polynomial scale; 0 takes the family's unit
    BodyAmbient = 126,
    BodySwitches = 127,   // byte 0: body correction on; byte 1: ambient-based formula
    EmissivityMode = 130, // 1: emissivity correction through the temperature table
    DistanceCoefficient6 = 131,
    DistanceCoefficient7 = 132,
    DistanceCoefficient8 = 133,
    FirstShutterTemperature = 134,
    Coefficient135 = 135,
    AtmosphericTransmittance = 136, // -1: not set
    OpticalTransmittance = 137,     // hundredths, -1: not set
    // The absolute-temperature families' (L, M) calibration, temperatures in hundredths.
    FocalCorrectionScale = 138,
    Coefficient139 = 139,
    FocalCorrectionSquareTerm = 140,
    FocalCorrectionLinearTerm = 141,
    FocalCorrectionConstantTerm = 142,
    DivisorLinearTerm = 143,
    DivisorSquareTerm = 144,
    DivisorOffset = 145,   // hundredths, taken off the divisor below DivisorSwitchTemperature
    EmissivityTerm0 = 146, // the emissivity polynomial's six coefficients, 146..151
    EmissivityTerm1 = 147,
    EmissivityTerm2 = 148,
    EmissivityTerm3 = 149,
    EmissivityTerm4 = 150,
    EmissivityTerm5 = 151,
    GainFactor = 152, // ten-thousandths
    DivisorBase = 153,
    DivisorSwitchTemperature = 154, // degrees
    ShutterTemperature = 155,       // hundredths, default 2300
    SensorTemperatureA = 156,       // hundredths, default 2300
    SensorTemperatureB = 157,       // hundredths, default 2300
    FocalTemperature = 158,         // hundredths
    IndexOffset = 159,
    DriftStartTemperature = 160, // hundredths
    SensorTemperatureC = 161,    // hundredths
    OutputScale = 162,           // hundredths, default 100

    // Family J's own reading of words 10, 45..47 and 48..55.
    SeriesJModuleTemperature = 10,
    SeriesJFocalTemperature = 45,
    SeriesJAtmosphericTemperature = 46,
    SeriesJSecondTemperature = 47,
    SeriesJModuleGain = 48, // ten-thousandths
    SeriesJOutputShift = 49,
    SeriesJSwitches = 50, // bit 0: plain gain for negative values
    SeriesJModuleFactor = 51,
    SeriesJRawOffset = 53,
    SeriesJModifyFactor = 54, // hundredths
    SeriesJOutputOffset = 55, // hundredths of a tenth

    // Family G's own reading of words 21..23, 27 and 137.
    SeriesGWindowSlope = 21, // ten-thousandths
    SeriesGWindowTemperature = 22,
    SeriesGWindowConstant = 23, // ten-thousandths
    SeriesGWindowType = 27,
    SeriesGTransmission = 137, // above 0: full transmission

    // Families K and K2: the window step's words and the raw offset.
    SeriesKWindowSlope = 21, // ten-thousandths
    SeriesKRawOffset = 22,
    SeriesKWindowConstant = 23, // ten-thousandths
    SeriesKWindowType = 33,
    SeriesKWindowTemperature = 134,
    SeriesK2RawOffset = 20,
    SeriesK2WindowSlope = 135,
};

constexpr int kWordCount = 163;

} // namespace calorix::BlockWord
