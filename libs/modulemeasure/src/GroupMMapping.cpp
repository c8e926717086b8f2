// Group M: temperatures in twentieths of a degree through the module library's frame engine, the
// engine of the thermometry library with mapping mode 2 blended at a fixed weight.

#include "TemperatureMapping.h"

#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/VectorClones.h"
#include "calorix/thermo/Y16ImageProcessor.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace calorix::modulemeasure {

namespace groupm {

constexpr float kUnitsPerDegree = 20.0f;
// The one measuring range whose frames are mapped without smoothing.
constexpr float kUnsmoothedRangeMaximum = 150.0f;
constexpr float kLinearBlendWeight = 0.8f;
constexpr int32_t kLinearLevel = 60;

int16_t workingUnits(float temperature)
{
    return thermo::clampToInt16(thermo::truncateSaturating<int64_t>(temperature * kUnitsPerDegree));
}

struct WorkingRange {
    int16_t lowest;  // 32767 when every value is NaN
    int16_t highest; // -32768 when every value is NaN
};

// workingUnits of every value, and the lowest and highest of them with NaN values left out, which
// are the working units of the frame's lowest and highest temperatures (the scaling is monotonic).
// Written so the compiler vectorises it: clamping before the truncation gives the same values, and
// NaN fails the comparison that would keep it.
CALORIX_VECTOR_CLONES
WorkingRange toWorkingUnits(const float* __restrict temperatures, size_t count, int16_t* __restrict units)
{
    int32_t lowest = 32767;
    int32_t highest = -32768;
    for (size_t i = 0; i < count; ++i) {
        const float scaled = temperatures[i] * kUnitsPerDegree;
        // NaN takes the lowest unit as a value but must not become the lowest temperature.
        float unit = scaled >= -32768.0f ? scaled : -32768.0f;
        unit = unit <= 32767.0f ? unit : 32767.0f;
        float forLowest = scaled <= 32767.0f ? scaled : 32767.0f;
        forLowest = forLowest >= -32768.0f ? forLowest : -32768.0f;
        const auto value = static_cast<int32_t>(unit);
        units[i] = static_cast<int16_t>(value);
        lowest = std::min(lowest, static_cast<int32_t>(forLowest));
        highest = std::max(highest, value);
    }
    return {static_cast<int16_t>(lowest), static_cast<int16_t>(highest)};
}

// Mapping mode 2 with the linear curve weighing a fixed 0.8; without smoothing the plateau curve
// spans 180 gray values around 60 instead of the engine's 230 around 80. The other modes are the
// engine's.
class ModuleFrameEngine : public thermo::Y16ImageProcessor {
public:
    ModuleFrameEngine(int32_t width, int32_t height) : Y16ImageProcessor(width, height, 1.0f) {}

    void setSmoothing(bool isSmoothing) { m_isSmoothing = isSmoothing; }

protected:
    void mapGray(const int16_t* frame, size_t count, bool windowedManual, uint8_t* out) override
    {
        const auto& g = settings().grayMapping;
        if (g.mode != 2) {
            Y16ImageProcessor::mapGray(frame, count, windowedManual, out);
            return;
        }
        const thermo::y16::LinearParams linear{g.tailPerMille, g.linearRange, g.linearLevel, g.minimumSpan, g.gainCap};
        thermo::y16::PlateauParams plateau{g.plateau, g.tailPerMille, g.equalisationSpan, g.equalisationLevel};
        if (!m_isSmoothing) {
            plateau.span = 180;
            plateau.level = kLinearLevel;
        }
        uint8_t* linearImage = blendLinear(count);
        uint8_t* plateauImage = blendPlateau(count);
        rememberLinearSpan(thermo::y16::grayModesLinearAndPlateau(frame, count, linear, plateau, grayWorkspace(),
                                                                  linearImage, plateauImage)
                               .linear.span);
        thermo::y16::blendGray(linearImage, plateauImage, count, kLinearBlendWeight, out);
    }

private:
    bool m_isSmoothing = false;
};

// One engine kept for the next call of the same frame size: making one allocates and first
// touches megabytes of buffers and computes its tables, a third of a mapping. Nothing of a frame
// carries over to the next (its settings are reset, its stages keep no state across frames here),
// so the result is that of a new engine. A call that finds the engine taken by another thread
// makes its own.
class EngineCache {
public:
    std::unique_ptr<ModuleFrameEngine> take(int32_t width, int32_t height)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_engine && m_engine->width() == width && m_engine->height() == height)
                return std::move(m_engine);
        }
        return std::make_unique<ModuleFrameEngine>(width, height);
    }

    void giveBack(std::unique_ptr<ModuleFrameEngine> engine)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_engine = std::move(engine);
    }

private:
    std::mutex m_mutex;
    std::unique_ptr<ModuleFrameEngine> m_engine;
};

EngineCache& engineCache()
{
    static EngineCache cache;
    return cache;
}

} // namespace groupm

void mapGroupM(float rangeMaxTemp, const TemperatureFrame& frame, uint8_t* gray, const TemperatureLimits& limits)
{
    using namespace groupm;
    const bool isSmoothing = rangeMaxTemp != kUnsmoothedRangeMaximum;
    std::unique_ptr<ModuleFrameEngine> engine = engineCache().take(frame.width, frame.height);
    const size_t count = frame.count();
    const WorkingRange range = toWorkingUnits(frame.values, count, engine->workFrame());
    // The automatic limits are the frame's own extremes.
    const int16_t high = limits.isAutomatic ? range.highest : workingUnits(*limits.maxTemp);
    const int16_t low = limits.isAutomatic ? range.lowest : workingUnits(*limits.minTemp);

    thermo::Y16ProcessorSettings& s = engine->settings();
    s = thermo::Y16ProcessorSettings{};
    engine->setSmoothing(isSmoothing);
    s.grayMapping.linearLevel = kLinearLevel;
    s.palette.isOn = false;
    // The mode is set directly rather than through setGrayMode, which would free mode 2's buffers
    // on a manual call and make the next automatic one allocate them again.
    if (limits.isAutomatic) {
        s.grayMapping.mode = 2;
    } else {
        s.grayMapping.mode = 3;
        s.grayMapping.manualMaximum = high;
        s.grayMapping.manualMinimum = low;
        s.grayMapping.smallSpan = isSmoothing ? 1 : 0;
        // The engine's 3 x 3 Gaussian with sigma 0.5.
        s.spatialFilter.isOn = isSmoothing;
        s.spatialFilter.mode = 0;
        s.spatialFilter.gaussianSigmaTenths = 5;
    }
    engine->process();
    std::copy_n(engine->output(), count, gray);
    engineCache().giveBack(std::move(engine));
    *limits.maxTemp = static_cast<float>(high) / kUnitsPerDegree;
    *limits.minTemp = static_cast<float>(low) / kUnitsPerDegree;
}

} // namespace calorix::modulemeasure
