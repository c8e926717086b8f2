#ifndef OV_MODULE_MEASURE_H
#define OV_MODULE_MEASURE_H

/*
 * OvModuleMeasure: temperatures of small radiometric camera modules and their frames.
 *
 * Eight plain functions, no handles: raw module values to temperatures and back for four parameter
 * families (family type 0..3, chosen by the caller from the module model), 8-bit mapping of raw and
 * temperature frames, enlargement of raw frames by an integer factor, and correction of a stored
 * temperature for a changed emissivity, distance and reflected temperature.
 *
 * State: none that a result depends on. Every call carries its whole configuration; records are
 * taken by value and nothing is written back into them. The group-M mapping keeps the working
 * buffers of its last frame size for the next call (a call that finds them in use makes its own);
 * nothing a call leaves behind changes a later result, so every function may run on any thread,
 * several at once.
 *
 * Ownership: every buffer belongs to the caller and is only read or written during the call.
 *
 * Units: temperatures in degrees Celsius, distances in metres, emissivities and transmittances as
 * fractions (0.95). Raw values are the module's signed 16-bit detector values; -32768 (0x8000)
 * marks an invalid raw value. Frames are width x height values row by row from the top left.
 *
 * Model strings (UTF-8, zero-terminated) are compared whole and byte for byte with the library's
 * module groups; a null model belongs to no group.
 *
 * Failures: a function that cannot compute answers as it lists (a quiet NaN temperature, the raw
 * value -32768, or an untouched output); no function reports through exceptions.
 */

#include "calorix_modulemeasure_export.h"

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The raw values with a meaning of their own: the invalid pixel (also what ReverseCalculationLsb_dll
 * returns without a curve), and what it returns for a temperature beyond the end of a segment. A
 * temperature that cannot be computed is a quiet NaN. */
enum ModuleRawValue { ModuleInvalidRaw = -32768, ModuleBeyondSegmentRaw = 16383 };

/* The calibration frame of one module, filled by SetParaConfig_dll (92 bytes). */
typedef struct ModuleParamConfig {
    uint8_t count;         /* 0: number of focus temperatures, at most 10 */
    uint8_t reserved1[3];  /* 1 */
    float focusTemps[10];  /* 4: calibrated focus temperatures, ascending; the first count are used */
    uint8_t marker;        /* 44: always 2 after SetParaConfig_dll; not read */
    uint8_t reserved45[3]; /* 45 */
    float nearDistance;    /* 48: the nearer calibration distance */
    float farDistance;     /* 52: the farther calibration distance */
    float reserved56[2];   /* 56: not set, not read */
    float emissivity;      /* 64 */
    float transmittance;   /* 68: used only strictly between 0.5 and 1 */
    float reflectedTemp;   /* 72 */
    float tableStartTemp;  /* 76: temperature of entry 0 of every curve segment; entry i is 0.1 degree i higher */
    float upperTemp;       /* 80: upper temperature of the curves; stored, not read */
    float reserved84[2];   /* 84: not set, not read */
} ModuleParamConfig;

/* The module's state and calibration block as the picture stores it (152 bytes). The field names
 * are the picture file's keys. */
typedef struct ModuleEnvParams {
    uint8_t ucMtVersion;          /* 0: not read */
    uint8_t reserved1[3];         /* 1 */
    int32_t bLensCorrection;      /* 4: non-zero: correct the raw value for the lens temperature change */
    int32_t bShutterCorrection;   /* 8: non-zero: correct it for the shutter temperature change */
    int32_t bDistanceCompensate;  /* 12: exactly 1: blend near and far curves; otherwise near curves only */
    int32_t bEmissCorrection;     /* 16: non-zero: emissivity step */
    int32_t bTranssCorrection;    /* 20: non-zero: transmittance step */
    int32_t bNUCShutter;          /* 24: families 1 and 2: lens slope policy */
    int32_t nucshutter_status;    /* 28: family 2: non-zero when the lens slope needs no smoothing */
    int16_t sLastShutterValue;    /* 32: raw value at the earlier shutter event */
    int16_t sCurrentShutterValue; /* 34: raw value at the later shutter event */
    float fOrinalShutterTemp;     /* 36: shutter temperature at calibration */
    float fLastShutterTemp;       /* 40: not read */
    float fCurrentShutterTemp;    /* 44: curve reference of families 1 and 2, and of every reverse but family 0's */
    float fRealTimeShutterTemp;   /* 48: current shutter temperature; curve reference of families 0 and 3 */
    float fRealTimeLensTemp;      /* 52: current lens temperature */
    float fCurrentLensTemp;       /* 56: lens temperature at the later shutter event */
    float fLastLensTemp;          /* 60: lens temperature at the earlier shutter event */
    float fRealTimeFocusTemp;     /* 64: current focus temperature */
    float fHighShutterCorrCoff;   /* 68: shutter correction, raw per degree, high range */
    float fLowShutterCorrCoff;    /* 72: the same, low range */
    float fNearKf;                /* 76: raw gain of the near curves (segments 0 and 2) */
    float fNearB;                 /* 80: temperature offset of the near curves */
    float fFarKf;                 /* 84: raw gain of the far curves (segments 1 and 3) */
    float fFarB;                  /* 88: temperature offset of the far curves */
    float fInitHighLensCorrK;     /* 92: calibrated lens slope, raw per degree, high range */
    float fInitLowLensCorrK;      /* 96: the same, low range */
    float fHighLensCorrK;         /* 100: current lens slope, high range */
    float fLowLensCorrK;          /* 104: current lens slope, low range */
    uint8_t reserved108[8];       /* 108: not read */
    float fLastFocusTemp;         /* 116: not read */
    uint8_t ucFocusGear;          /* 120: k: 0 below the first focus temperature, count above the last */
    uint8_t reserved121[3];       /* 121 */
    float fRealDistance;          /* 124: distance to the object */
    float fCoefA1;                /* 128..148: not read */
    float fCoefA2;
    float fCoefB1;
    float fCoefB2;
    float fCoefC1;
    float fCoefC2;
} ModuleEnvParams;

/* What getNewTemperature_dll needs of a picture besides the temperatures (52 bytes). */
typedef struct ModuleCorrectionParams {
    int32_t atmosphericTransmittance; /* 0: as stored, -1 when unset; gain q = 1 - (value - 60) / 5000 */
    float windowTransmittance;        /* 4: optical window transmittance */
    float windowTemp;                 /* 8: window temperature */
    float ambientTemp;                /* 12: ambient temperature */
    int32_t gear;                     /* 16: the camera's range gear */
    int32_t ambientOffsetCoef;        /* 20: b, in 1/10000 */
    int32_t ambientGainCoef;          /* 24: k, in 1/10000 */
    int32_t distanceCoefs[6];         /* 28: a0..a5 of the distance model */
} ModuleCorrectionParams;

/*
 * Fills *out for the family types 0..3: count (at most 10 is stored), the first count focus
 * temperatures, marker 2, the two distances, tableStartTemp, upperTemp, emissivity, reflectedTemp
 * and transmittance. Note the argument order: the far distance comes before the near one. A null
 * out or focusTemps, or another family type, writes nothing.
 */
MODULEMEASURE_EXPORT void SetParaConfig_dll(ModuleParamConfig* out, const float* focusTemps, uint8_t count,
                                            float farDistance, float nearDistance, float tableStartTemp,
                                            float upperTemp, float emissivity, float reflectedTemp, float transmittance,
                                            int familyType);

/*
 * The temperature of one raw value (taken as signed 16-bit) in the module's high measuring range.
 * curve points to four segments of segmentLength unsigned values each (segments 0 and 1 belong to
 * focusTemps[k - 1], 2 and 3 to focusTemps[k]; even segments are the near curves, odd ones the far
 * curves); all four are read whatever curveCount says. scratch is not read. A null curve, a
 * segmentLength below 1 or a family type outside 0..3 gives a quiet NaN. config.count above 10
 * counts as 10 and env.ucFocusGear above the count as the count.
 */
MODULEMEASURE_EXPORT float GetHighTemperature_dll(uint16_t raw, const uint16_t* curve, int segmentLength,
                                                  uint8_t curveCount, ModuleParamConfig scratch, ModuleEnvParams env,
                                                  ModuleParamConfig config, int familyType);

/* The same in the low measuring range. */
MODULEMEASURE_EXPORT float GetLowTemperature_dll(uint16_t raw, const uint16_t* curve, int segmentLength,
                                                 uint8_t curveCount, ModuleParamConfig scratch, ModuleEnvParams env,
                                                 ModuleParamConfig config, int familyType);

/*
 * The raw value the family turns into the given temperature; highRange non-zero takes the high
 * range's coefficients. A temperature beyond the end of a segment reads 16383 there. A family type
 * outside 0..3 returns the type cut to 16 bits; a null curve or a segmentLength below 1 returns
 * -32768.
 */
MODULEMEASURE_EXPORT int16_t ReverseCalculationLsb_dll(float temperature, const uint16_t* curve, int segmentLength,
                                                       uint8_t highRange, uint8_t curveCount, ModuleEnvParams env,
                                                       ModuleParamConfig config, int familyType);

/*
 * Linear 8-bit mapping of a raw frame around its mean: gain contrast x 1024 / span (at most 8192).
 * autoRange non-zero: the limits are where 655 pixels are reached from each end of the values
 * -16384..32767 (-16385 and -16383 when never reached) and are written to *maxRaw and *minRaw;
 * otherwise they are read from there (a maximum below the minimum counts as a span of 1). Values
 * below -16384 take part in the mean and are mapped but not counted. Null buffers or a width or
 * height below 1: nothing is written.
 */
MODULEMEASURE_EXPORT void Y16MappingAD_dll(const int16_t* raw, uint8_t* gray, int contrast, int brightness, int width,
                                           int height, int16_t* maxRaw, int16_t* minRaw, int autoRange);

/*
 * Bilinear enlargement of a rows x cols raw frame by an integer factor into (rows x scale) x
 * (cols x scale) values; values below -32767 become -32767. Null buffers, rows or cols below 2,
 * or an output side below 2: nothing is written. Returns rows x scale - 1 in every case.
 */
MODULEMEASURE_EXPORT int image_resize_dll(int16_t* dst, const int16_t* src, int rows, int cols, int scale);

/*
 * 8-bit mapping of a temperature frame by the module group of model. autoRange false reads the
 * limits from *maxTemp and *minTemp first; both modes write the limits used back (quantised to the
 * method's working units). rangeMaxTemp is the upper end of the picture's measuring range; group M
 * smooths except at exactly 150. NaN temperatures count as the lowest working value. Null buffers or
 * a width or height below 1: nothing is written and the limits stay as they were.
 */
MODULEMEASURE_EXPORT void imageMapping_dll(const char* model, float rangeMaxTemp, const float* temperatures,
                                           uint8_t* gray, int width, int height, float* maxTemp, float* minTemp,
                                           bool autoRange);

/*
 * Writes to *out the stored temperature recomputed for new parameters: module group A on table T2
 * with the fixed distance model (the old reflected temperature serves both sides), group B on T1
 * with the window, ambient and distance terms of params, every other model unchanged. A null model
 * or out writes nothing; a correction that cannot be computed (q = 0, a non-finite step) gives the
 * temperature unchanged.
 */
MODULEMEASURE_EXPORT void getNewTemperature_dll(const char* model, float* out, float temperature, float oldEmissivity,
                                                float newEmissivity, float oldDistance, float newDistance,
                                                float oldReflectedTemp, float newReflectedTemp,
                                                ModuleCorrectionParams params);

#ifdef __cplusplus
}

static_assert(sizeof(ModuleParamConfig) == 92, "ModuleParamConfig is 92 bytes");
static_assert(offsetof(ModuleParamConfig, marker) == 44 && offsetof(ModuleParamConfig, emissivity) == 64 &&
                  offsetof(ModuleParamConfig, tableStartTemp) == 76,
              "ModuleParamConfig field offsets");
static_assert(sizeof(ModuleEnvParams) == 152, "ModuleEnvParams is 152 bytes");
static_assert(offsetof(ModuleEnvParams, sLastShutterValue) == 32 && offsetof(ModuleEnvParams, fHighLensCorrK) == 100 &&
                  offsetof(ModuleEnvParams, ucFocusGear) == 120 && offsetof(ModuleEnvParams, fRealDistance) == 124,
              "ModuleEnvParams field offsets");
static_assert(sizeof(ModuleCorrectionParams) == 52, "ModuleCorrectionParams is 52 bytes");
static_assert(offsetof(ModuleCorrectionParams, gear) == 16 && offsetof(ModuleCorrectionParams, distanceCoefs) == 28,
              "ModuleCorrectionParams field offsets");
#endif

#endif /* OV_MODULE_MEASURE_H */
