// Group M: temperatures in twentieths of a degree through the module library's frame engine, the
// engine of the thermometry library with mapping mode 2 blended at a fixed weight.

#include "TemperatureMapping.h"

#include "calorix/thermo/NumericGuards.h"
#include "calorix/thermo/Y16ImageProcessor.h"

#include <algorithm>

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

// Mapping mode 2 with the linear curve weighing a fixed 0.8; without smoothing the plateau curve
// spans 180 gray values around 60 instead of the engine's 230 around 80. The other modes are the
// engine's.
class ModuleFrameEngine : public thermo::Y16ImageProcessor {
public:
    ModuleFrameEngine(int32_t width, int32_t height, bool isSmoothing)
        : Y16ImageProcessor(width, height, 1.0f), m_isSmoothing(isSmoothing)
    {
    }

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
        rememberLinearSpan(thermo::y16::grayModeLinear(frame, count, linear, grayWorkspace(), linearImage).span);
        thermo::y16::grayModePlateau(frame, count, plateau, grayWorkspace(), plateauImage);
        thermo::y16::blendGray(linearImage, plateauImage, count, kLinearBlendWeight, out);
    }

private:
    bool m_isSmoothing;
};

} // namespace groupm

void mapGroupM(float rangeMaxTemp, const TemperatureFrame& frame, uint8_t* gray, const TemperatureLimits& limits)
{
    using namespace groupm;
    if (limits.isAutomatic) {
        const TemperatureExtremes extremes = temperatureExtremes(frame);
        *limits.maxTemp = extremes.highest;
        *limits.minTemp = extremes.lowest;
    }
    const int16_t high = workingUnits(*limits.maxTemp);
    const int16_t low = workingUnits(*limits.minTemp);
    const bool isSmoothing = rangeMaxTemp != kUnsmoothedRangeMaximum;

    ModuleFrameEngine engine(frame.width, frame.height, isSmoothing);
    thermo::Y16ProcessorSettings& s = engine.settings();
    s.grayMapping.linearLevel = kLinearLevel;
    s.palette.isOn = false;
    if (limits.isAutomatic) {
        engine.setGrayMode(2);
    } else {
        engine.setGrayMode(3);
        s.grayMapping.manualMaximum = high;
        s.grayMapping.manualMinimum = low;
        s.grayMapping.smallSpan = isSmoothing ? 1 : 0;
        // The engine's 3 x 3 Gaussian with sigma 0.5.
        s.spatialFilter.isOn = isSmoothing;
        s.spatialFilter.mode = 0;
        s.spatialFilter.gaussianSigmaTenths = 5;
    }
    const size_t count = frame.count();
    std::transform(frame.values, frame.values + count, engine.workFrame(), workingUnits);
    engine.process();
    std::copy_n(engine.output(), count, gray);
    *limits.maxTemp = static_cast<float>(high) / kUnitsPerDegree;
    *limits.minTemp = static_cast<float>(low) / kUnitsPerDegree;
}

} // namespace calorix::modulemeasure
