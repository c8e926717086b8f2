// The exported functions: handle checks, parameter substitution and the C boundary. No exception
// leaves these functions.

#include "OrvelThermometry.h"

#include "HandleRegistry.h"
#include "ParamRepacking.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/MeasureFactory.h"
#include "calorix/thermo/NumericGuards.h"

#include <algorithm>
#include <cstddef>

using calorix::thermo::baseMeasure;
using calorix::thermo::ConversionParams;
using calorix::thermo::kInvalidTemperature;
using calorix::thermometry::HandleRegistry;
using calorix::thermometry::MeasureHandle;
using calorix::thermometry::withHandle;

namespace {

constexpr int16_t kInvalidMarker = -32768;

// Reads the block afresh on each call, so a new load takes effect with the next query. Callers
// test hasParams first, because the values mean something only after a load.
ConversionParams storedParams(const baseMeasure& measure)
{
    const calorix::MeasureValues stored = calorix::MeasureValues::ofBlock(measure.params().words);
    // The clamp folds everything lower into the one value that stands for the loaded temperature:
    // -2000 becomes -1000, while 20 stays 20.
    return {stored.emissivity(), stored.distanceMetres(), stored.humidity(),
            std::max(stored.reflectedDegrees(), -1000.0f)};
}

// Negative values stand for the loaded ones; the reflected temperature passes as max(r, -1000).
ConversionParams advancedParams(const baseMeasure& measure, float emissivity, float distance, int humidity,
                                float reflectedTemp)
{
    const ConversionParams stored = storedParams(measure);
    // The comparisons are strict, so zero counts as a given value: emissivity 0.95, distance -1
    // and humidity 0 give 0.95, the loaded distance and 0. The reflected temperature is not
    // replaced here; -1000 is handed on for the conversion to resolve.
    return {emissivity < 0.0f ? stored.emissivity : emissivity, distance < 0.0f ? stored.distance : distance,
            humidity < 0 ? stored.humidity : humidity, std::max(reflectedTemp, -1000.0f)};
}

// The sides are 64-bit so that their product cannot overflow 32 bits: 100000 x 100000 is already
// 10000000000.
struct FrameSize {
    int64_t width;
    int64_t height;
    // The loaded frame when it holds width x height values, else null.
    const int16_t* frame;
};

FrameSize loadedFrame(const baseMeasure& measure)
{
    const int64_t width = measure.word(calorix::BlockWord::Width);
    const int64_t height = measure.word(calorix::BlockWord::Height);
    // Both sides are tested before the product, since two negative ones would multiply to a
    // positive count. A 640 x 480 frame needs 307200 values; one fewer gives a null frame, and
    // surplus values are ignored.
    const bool isComplete =
        measure.rawFrame() != nullptr && width > 0 && height > 0 && measure.rawFrameCount() >= width * height;
    return {width, height, isComplete ? measure.rawFrame() : nullptr};
}

float pointTemperature(MeasureHandle& entry, int x, int y, const ConversionParams& params)
{
    baseMeasure& measure = *entry.measure;
    const FrameSize size = loadedFrame(measure);
    // Each coordinate is checked by itself, because an x equal to the width would otherwise land
    // on the first pixel of the next row.
    if (size.frame == nullptr || x < 0 || y < 0 || x >= size.width || y >= size.height)
        return kInvalidTemperature;
    // Rows lie one after another without padding: with width 640, column 10 of row 2 is index 10 +
    // 2 * 640 = 1290.
    const int16_t raw = size.frame[x + static_cast<int64_t>(y) * size.width];
    if (raw == kInvalidMarker)
        return kInvalidTemperature;
    return measure.y16ToTemperature(raw, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
}

int fillMatrix(MeasureHandle& entry, float* out, const ConversionParams& params)
{
    baseMeasure& measure = *entry.measure;
    const FrameSize size = loadedFrame(measure);
    // A load without a positive size still counts as success: the matrix has no cells, so nothing
    // is written.
    if (size.width <= 0 || size.height <= 0)
        return ThermometryResultOk;
    const auto cells = static_cast<size_t>(size.width * size.height);
    // A frame that is too short fails as a whole, not just in the cells it lacks, which matches
    // what pointTemperature answers for the same load.
    if (size.frame == nullptr)
        std::fill(out, out + cells, kInvalidTemperature);
    else
        calorix::thermo::convertFrame(measure, size.frame, cells, params, out, &entry.temperatureTable);
    return ThermometryResultOk;
}

// Shared by both Set functions, which differ only in record type and loader. A null record returns
// before the lookup, so the earlier load stays in force.
template <typename Record, typename Load> void load(uint64_t handle, const Record* param, Load loadRecord)
{
    if (param == nullptr)
        return;
    withHandle(handle, 0, [&](MeasureHandle& entry) {
        // The table belongs to the previous load, so it is dropped before the new one starts and
        // stays dropped even if the loader throws.
        entry.temperatureTable.invalidate();
        // withHandle would also swallow the exception, but it would leave the object as the loader
        // left it; catching here gives clearParams its chance.
        try {
            loadRecord(*entry.measure, *param);
        } catch (...) {
            // Half-loaded parameters would give wrong temperatures; answer failure values instead.
            entry.measure->clearParams();
        }
        // The value is discarded; withHandle needs some result type.
        return 0;
    });
}

} // namespace

extern "C" {

uint64_t OpenThermometry(const char* model, ImageFormat format)
{
    try {
        std::unique_ptr<baseMeasure> measure = calorix::thermo::createMeasure(model, format);
        // The name is kept on the object because the mapping functions later choose their curve by
        // it. Null is replaced here since a string cannot be built from it.
        measure->setModelName(model != nullptr ? model : "");
        // If registering throws, the smart pointer still frees the object, and the caller gets 0.
        return HandleRegistry::instance().add(std::move(measure));
    } catch (...) {
        return 0;
    }
}

void CloseThermometry(uint64_t handle)
{
    // Even locking the mutex can throw, and nothing may cross the C boundary.
    try {
        HandleRegistry::instance().remove(handle);
    } catch (...) {
    }
}

void SetThermometryInfo(uint64_t handle, const calorix::InfraredImageParam* param)
{
    load(handle, param, calorix::thermometry::loadImageParams);
}

void SetThermometryInfoEx(uint64_t handle, const calorix::InfraredVideoParam* param)
{
    load(handle, param, calorix::thermometry::loadVideoParams);
}

float GetTemperatureWithY16Value(uint64_t handle, int16_t y16)
{
    return withHandle(handle, kInvalidTemperature, [&](MeasureHandle& entry) {
        baseMeasure& measure = *entry.measure;
        if (!measure.hasParams())
            return kInvalidTemperature;
        const ConversionParams params = storedParams(measure);
        return measure.y16ToTemperature(y16, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
    });
}

float GetAdvancedTemperatureWithY16Value(uint64_t handle, int16_t y16, float emissivity, float distance, int humidity,
                                         float reflectedTemp)
{
    return withHandle(handle, kInvalidTemperature, [&](MeasureHandle& entry) {
        if (!entry.measure->hasParams())
            return kInvalidTemperature;
        // Nothing is substituted on this path: an emissivity of -1 reaches the conversion as -1,
        // whereas the point and matrix queries would replace it with the loaded one.
        return entry.measure->y16ToTemperature(y16, emissivity, distance, humidity, reflectedTemp);
    });
}

float GetTemperatureByPoint(uint64_t handle, int x, int y)
{
    return withHandle(handle, kInvalidTemperature, [&](MeasureHandle& entry) {
        if (!entry.measure->hasParams())
            return kInvalidTemperature;
        return pointTemperature(entry, x, y, storedParams(*entry.measure));
    });
}

float GetAdvancedTemperatureByPoint(uint64_t handle, int x, int y, float emissivity, float distance, int humidity,
                                    float reflectedTemp)
{
    return withHandle(handle, kInvalidTemperature, [&](MeasureHandle& entry) {
        if (!entry.measure->hasParams())
            return kInvalidTemperature;
        return pointTemperature(entry, x, y,
                                advancedParams(*entry.measure, emissivity, distance, humidity, reflectedTemp));
    });
}

int GetTemperatureMatrix(uint64_t handle, float* out)
{
    if (out == nullptr)
        return ThermometryResultRefused;
    // The braces make the refused value an int, so the template's result type is not deduced as
    // the enum. The lambda names its return type because its returns mix the enum with an int.
    return withHandle(handle, int{ThermometryResultRefused}, [&](MeasureHandle& entry) -> int {
        if (!entry.measure->hasParams())
            return ThermometryResultRefused;
        return fillMatrix(entry, out, storedParams(*entry.measure));
    });
}

int GetAdvancedTemperatureMatrix(uint64_t handle, float* out, float emissivity, float distance, int humidity,
                                 float reflectedTemp)
{
    if (out == nullptr)
        return ThermometryResultRefused;
    return withHandle(handle, int{ThermometryResultRefused}, [&](MeasureHandle& entry) -> int {
        if (!entry.measure->hasParams())
            return ThermometryResultRefused;
        // The substitution is done once for the whole frame, so every cell is converted with the
        // same values.
        return fillMatrix(entry, out, advancedParams(*entry.measure, emissivity, distance, humidity, reflectedTemp));
    });
}

float GetTemperatureWithTempValue(uint64_t handle, float temperature, float emissivity, float distance, int humidity,
                                  float reflectedTemp)
{
    return withHandle(handle, kInvalidTemperature, [&](MeasureHandle& entry) {
        // There is no hasParams test, as the input is already a temperature and no raw frame is
        // read. -1000.0 is supplied here for a refused handle or an exception; any other answer is
        // the family's own.
        return entry.measure->temperatureWithNewParams(temperature, emissivity, distance, humidity, reflectedTemp);
    });
}

} // extern "C"
