// Every export may run on several threads at once: group-M mapping and family-2 temperatures on
// four threads give what a serial run gives (run it under ThreadSanitizer to see the races it
// would have).

#include "ModuleFamilies.h"
#include "ModuleFixtures.h"
#include "TemperatureMapping.h"

#include "calorix/common/ModelCatalogue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace calorix::modulemeasure {
namespace {

// Everything one run produces, so that a serial and a parallel run can be compared field by field.
struct Results {
    std::vector<uint8_t> gray;
    float maxTemp = 0.0f;
    float minTemp = 0.0f;
    std::vector<float> temperatures;
};

// The result depends on the seed alone, which is what makes runs on different threads comparable.
Results work(int seed)
{
    const int width = 48;
    const int height = 32;
    std::vector<float> frame(static_cast<size_t>(width * height));
    // Steps of 7 modulo 300 visit all tenths from 20.0 to 49.9; seed 1 starts at 21.3 instead of
    // 20.0.
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = 20.0f + static_cast<float>((i * 7 + static_cast<size_t>(seed) * 13) % 300) / 10.0f;
    Results results;
    results.gray.resize(frame.size());
    // All seeds use one frame size, the case in which group M reuses its kept engine.
    mapTemperatureFrame(catalogue::models(ModelList::ModuleGroupM)[0], 250.0f, {frame.data(), width, height},
                        results.gray.data(), {&results.maxTemp, &results.minTemp, true});

    const testing::CurveFixture curves = testing::identityCurves(2000);
    ModuleEnvParams env = testing::estimatingEnv();
    // A different shutter value for each seed lets state leaking between threads show up as a
    // difference.
    env.sCurrentShutterValue = static_cast<int16_t>(130 + seed);
    testing::ConfigValues values;
    values.focusTemps = {30.0f, 40.0f};
    const ModuleParamConfig config = testing::configOf(values);
    for (uint16_t raw = 0; raw < 1500; raw += 7)
        results.temperatures.push_back(moduleTemperature(raw, curves.block(), env, config, 2, MeasuringRange::High));
    return results;
}

TEST(Concurrency, ParallelCallsMatchASerialRun)
{
    constexpr int kThreads = 4;
    std::vector<Results> serial;
    for (int t = 0; t < kThreads; ++t)
        serial.push_back(work(t));
    // Sized before the threads start: each thread writes only its own element and the vector never
    // reallocates, so no lock is needed.
    std::vector<Results> parallel(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &parallel] {
            // Repeating lets the threads overlap longer and meet state left by earlier rounds; the
            // last round is the one compared.
            for (int round = 0; round < 3; ++round)
                parallel[static_cast<size_t>(t)] = work(t);
        });
    // The results may be read only after every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        const Results& a = serial[static_cast<size_t>(t)];
        const Results& b = parallel[static_cast<size_t>(t)];
        // Exact comparison, floats included: the same input must give the same bits whatever the
        // other threads do.
        EXPECT_EQ(a.gray, b.gray) << t;
        EXPECT_EQ(a.maxTemp, b.maxTemp) << t;
        EXPECT_EQ(a.minTemp, b.minTemp) << t;
        EXPECT_EQ(a.temperatures, b.temperatures) << t;
    }
}

} // namespace
} // namespace calorix::modulemeasure
