// The exports of OvModuleMeasure at the sizes the picture model uses: family-2 temperatures on
// curves of 5000 entries (one call, and a 360 x 270 picture of calls), the raw and temperature
// mappings of a 640 x 512 frame, and the enlargement of a 120 x 90 frame by 3.

#include "OvModuleMeasure.h"

#include "calorix/common/ModelCatalogue.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Entries per curve segment. It sizes the block below and is also passed to
// GetHighTemperature_dll, so both agree on where a segment starts.
constexpr int kSegmentLength = 5000;

// Four rising segments with a slight bend, as calibration curves have.
std::vector<uint16_t> curveBlock()
{
    std::vector<uint16_t> block;
    for (int s = 0; s < 4; ++s) {
        // Segment 0 runs from 2000 to 2000 + 24995 + 6247 = 33242 and segment 3 lies 450 higher,
        // ending at 33692, so the cast to 16 bits cuts nothing off.
        for (int i = 0; i < kSegmentLength; ++i)
            block.push_back(static_cast<uint16_t>(2000 + s * 150 + i * 5 + i * i / 4000));
    }
    return block;
}

struct Module {
    std::vector<uint16_t> curve = curveBlock();
    ModuleEnvParams env;
    ModuleParamConfig config;

    Module()
    {
        // Cleared first, so that fields the constructor does not assign are zero; clearing config
        // after SetParaConfig_dll would wipe what that call stores in it.
        std::memset(&env, 0, sizeof env);
        std::memset(&config, 0, sizeof config);
        env.bLensCorrection = 1;
        env.bShutterCorrection = 1;
        env.bDistanceCompensate = 1;
        env.bEmissCorrection = 1;
        env.bNUCShutter = 1;
        env.sLastShutterValue = 100;
        env.sCurrentShutterValue = 140;
        env.fOrinalShutterTemp = 25.0f;
        env.fCurrentShutterTemp = 28.0f;
        env.fRealTimeShutterTemp = 29.0f;
        env.fRealTimeLensTemp = 31.0f;
        env.fCurrentLensTemp = 30.0f;
        env.fLastLensTemp = 26.0f;
        env.fRealTimeFocusTemp = 33.0f;
        env.fHighShutterCorrCoff = env.fLowShutterCorrCoff = 2.0f;
        env.fNearKf = env.fFarKf = 1.0f;
        env.fFarB = 0.3f;
        env.fInitHighLensCorrK = env.fInitLowLensCorrK = 9.0f;
        env.fHighLensCorrK = env.fLowLensCorrK = 8.0f;
        env.ucFocusGear = 1;
        env.fRealDistance = 2.0f;
        const float focus[3] = {20.0f, 40.0f, 60.0f};
        SetParaConfig_dll(&config, focus, 3, 5.0f, 1.0f, -20.0f, 480.0f, 0.95f, 25.0f, 1.0f, 2);
    }

    float temperature(uint16_t raw) const
    {
        // The 4 is the number of segments curveBlock() lays end to end, 20000 entries in all, and
        // has to change along with the loop there.
        return GetHighTemperature_dll(raw, curve.data(), kSegmentLength, 4, config, env, config, 2);
    }
};

void temperatureOneCall(benchmark::State& state)
{
    const Module module;
    uint16_t raw = 3000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(module.temperature(raw));
        // Moves to another input each time while staying within 2500 to 22499, inside the span of
        // every curve segment. From 3000 the next is 2500 + 10919 = 13419, then 2500 + 21338 %
        // 20000 = 3838.
        raw = static_cast<uint16_t>(2500 + (raw + 7919) % 20000);
    }
}
BENCHMARK(temperatureOneCall);

void temperaturePicture(benchmark::State& state)
{
    const Module module;
    std::vector<float> out(360 * 270);
    for (auto _ : state) {
        // 97200 calls per iteration. The raw values climb by 37 a pixel and wrap after about 541
        // pixels: pixel 540 gets 22480, pixel 541 gets 2517.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = module.temperature(static_cast<uint16_t>(2500 + (i * 37) % 20000));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(temperaturePicture)->Unit(benchmark::kMillisecond);

constexpr int kWidth = 640;
constexpr int kHeight = 512;

std::vector<float> sceneTemperatures()
{
    std::vector<float> frame(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double dx = x - kWidth * 0.6;
            const double dy = y - kHeight * 0.4;
            // A gentle slope with one warm spot at column 384, near row 205: roughly 67 there
            // against 22 in the top left corner, where the exponential has practically died out.
            frame[static_cast<size_t>(y) * kWidth + x] =
                static_cast<float>(22.0 + x * 0.01 + y * 0.005 + 40.0 * std::exp(-(dx * dx + dy * dy) / 8000.0));
        }
    }
    return frame;
}

void rawMapping(benchmark::State& state)
{
    std::vector<int16_t> raw(static_cast<size_t>(kWidth) * kHeight);
    // Three counts per column and one per row, from 3000 up to 3000 + 1917 + 511 = 5428, which
    // int16_t holds.
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<int16_t>(3000 + i % kWidth * 3 + i / kWidth);
    std::vector<uint8_t> gray(raw.size());
    int16_t maxRaw = 0;
    int16_t minRaw = 0;
    for (auto _ : state) {
        Y16MappingAD_dll(raw.data(), gray.data(), 255, 128, kWidth, kHeight, &maxRaw, &minRaw, 1);
        benchmark::DoNotOptimize(gray.data());
    }
}
BENCHMARK(rawMapping)->Unit(benchmark::kMillisecond);

// Argument: 0 the kelvin method, 1 group A, 2 group M.
void temperatureMapping(benchmark::State& state)
{
    const char* models[] = {"QX-plain", calorix::catalogue::models(calorix::ModelList::ModuleGroupA)[0],
                            calorix::catalogue::models(calorix::ModelList::ModuleGroupM)[0]};
    // The argument indexes the array unchecked, so the registration below may pass only 0 to 2.
    const char* model = models[state.range(0)];
    const std::vector<float> frame = sceneTemperatures();
    std::vector<uint8_t> gray(frame.size());
    for (auto _ : state) {
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        imageMapping_dll(model, 250.0f, frame.data(), gray.data(), kWidth, kHeight, &maxTemp, &minTemp, true);
        benchmark::DoNotOptimize(gray.data());
    }
}
BENCHMARK(temperatureMapping)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void resizeByThree(benchmark::State& state)
{
    std::vector<int16_t> source(120 * 90);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<int16_t>(i * 13 % 9000);
    std::vector<int16_t> out(360 * 270);
    for (auto _ : state) {
        // Takes 90 before 120, the reverse of the width-first order in the mapping calls; out
        // needs 3 * 3 = 9 times the source's 10800 values.
        benchmark::DoNotOptimize(image_resize_dll(out.data(), source.data(), 90, 120, 3));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(resizeByThree)->Unit(benchmark::kMicrosecond);

} // namespace
