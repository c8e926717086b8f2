// The C interface of libOvModuleMeasure.so: argument checks, then the library's functions. No
// exception leaves an export: the only one the work can meet is running out of memory, which
// leaves the outputs as the checks found them (or partly written).

#include "OvModuleMeasure.h"

#include "FrameResize.h"
#include "ModuleFamilies.h"
#include "TemperatureCorrection.h"
#include "TemperatureMapping.h"

#include "calorix/thermo/GrayMapping.h"

#include <exception>

namespace mm = calorix::modulemeasure;

namespace {

// Anything derived from std::exception is swallowed, and body reports its results only through
// what it captures, so a value the caller set beforehand survives a failure. Because of noexcept,
// an exception of another type would end the process through std::terminate instead of crossing
// the C boundary.
template <typename Body> void withoutExceptions(Body&& body) noexcept
{
    try {
        body();
    } catch (const std::exception&) {
    }
}

// Each side is tested by itself because the product alone would let -4 x -4 through as 16 pixels.
bool isFrame(int width, int height)
{
    return width > 0 && height > 0;
}

} // namespace

extern "C" {

// The arguments go on to setParaConfig in the same order, with no check at this level.
MODULEMEASURE_EXPORT void SetParaConfig_dll(ModuleParamConfig* out, const float* focusTemps, uint8_t count,
                                            float farDistance, float nearDistance, float tableStartTemp,
                                            float upperTemp, float emissivity, float reflectedTemp, float transmittance,
                                            int familyType)
{
    mm::setParaConfig(out, focusTemps, count, farDistance, nearDistance, tableStartTemp, upperTemp, emissivity,
                      reflectedTemp, transmittance, familyType);
}

// The unnamed uint8_t and the first ModuleParamConfig are accepted but never read; they keep the
// places of the later arguments in the C signature. Only the second record, config, takes part in
// the result. Records arrive by value, so the caller's copies cannot change.
MODULEMEASURE_EXPORT float GetHighTemperature_dll(uint16_t raw, const uint16_t* curve, int segmentLength, uint8_t,
                                                  ModuleParamConfig, ModuleEnvParams env, ModuleParamConfig config,
                                                  int familyType)
{
    return mm::moduleTemperature(raw, {curve, segmentLength}, env, config, familyType, mm::MeasuringRange::High);
}

// Same contract as GetHighTemperature_dll, with the same two ignored arguments; only the measuring
// range differs.
MODULEMEASURE_EXPORT float GetLowTemperature_dll(uint16_t raw, const uint16_t* curve, int segmentLength, uint8_t,
                                                 ModuleParamConfig, ModuleEnvParams env, ModuleParamConfig config,
                                                 int familyType)
{
    return mm::moduleTemperature(raw, {curve, segmentLength}, env, config, familyType, mm::MeasuringRange::Low);
}

MODULEMEASURE_EXPORT int16_t ReverseCalculationLsb_dll(float temperature, const uint16_t* curve, int segmentLength,
                                                       uint8_t highRange, uint8_t, ModuleEnvParams env,
                                                       ModuleParamConfig config, int familyType)
{
    // Every nonzero highRange means the high range, not just 1. The unnamed uint8_t after it is
    // ignored.
    const mm::MeasuringRange range = highRange != 0 ? mm::MeasuringRange::High : mm::MeasuringRange::Low;
    return mm::moduleRawValue(temperature, {curve, segmentLength}, range, env, config, familyType);
}

MODULEMEASURE_EXPORT void Y16MappingAD_dll(const int16_t* raw, uint8_t* gray, int contrast, int brightness, int width,
                                           int height, int16_t* maxRaw, int16_t* minRaw, int autoRange)
{
    if (raw == nullptr || gray == nullptr || maxRaw == nullptr || minRaw == nullptr || !isFrame(width, height))
        return;
    withoutExceptions([&] {
        // Widening width first makes the pixel count a 64-bit product; 65536 x 65536 would not fit
        // an int. Any nonzero autoRange, such as 7, selects the automatic range.
        calorix::thermo::grayMapMeanLevel(raw, gray, static_cast<int64_t>(width) * height, contrast, brightness, maxRaw,
                                          minRaw, autoRange != 0);
    });
}

MODULEMEASURE_EXPORT int image_resize_dll(int16_t* dst, const int16_t* src, int rows, int cols, int scale)
{
    // The answer is set before the work, so a failed allocation still returns rows x scale - 1: 2
    // rows at scale 3 give 5. The product is formed in 64 bits and narrowed only at the end.
    int result = static_cast<int>(static_cast<int64_t>(rows) * scale - 1);
    withoutExceptions([&] { result = mm::resizeFrame(dst, src, rows, cols, scale); });
    return result;
}

MODULEMEASURE_EXPORT void imageMapping_dll(const char* model, float rangeMaxTemp, const float* temperatures,
                                           uint8_t* gray, int width, int height, float* maxTemp, float* minTemp,
                                           bool autoRange)
{
    // A null model is let through on purpose of the dispatch: it matches no group and ends in the
    // kelvin mapping.
    if (temperatures == nullptr || gray == nullptr || maxTemp == nullptr || minTemp == nullptr ||
        !isFrame(width, height))
        return;
    // The limits are passed as pointers because manual mode reads them before the mapping writes
    // them back.
    withoutExceptions([&] {
        mm::mapTemperatureFrame(model, rangeMaxTemp, {temperatures, width, height}, gray,
                                {maxTemp, minTemp, autoRange});
    });
}

MODULEMEASURE_EXPORT void getNewTemperature_dll(const char* model, float* out, float temperature, float oldEmissivity,
                                                float newEmissivity, float oldDistance, float newDistance,
                                                float oldReflectedTemp, float newReflectedTemp,
                                                ModuleCorrectionParams params)
{
    // Here a null model is refused and leaves *out untouched, whereas an unknown model name writes
    // the temperature back unchanged. The old and new values alternate in the signature and are
    // regrouped below into one record for each side.
    if (model == nullptr || out == nullptr)
        return;
    *out = mm::correctedTemperature(model, temperature, {oldEmissivity, oldDistance, oldReflectedTemp},
                                    {newEmissivity, newDistance, newReflectedTemp}, params);
}

} // extern "C"
