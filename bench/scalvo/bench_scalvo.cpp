#include "Scalvo.h"

#include "calorix/testsupport/SyntheticField.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kScale = 2.0f;

void EnlargeY8(benchmark::State& state)
{
    const std::vector<int16_t> field = calorix::testsupport::syntheticField(kWidth, kHeight, 0, 255);
    const std::vector<uint8_t> in(field.begin(), field.end());
    std::vector<uint8_t> out(static_cast<size_t>(ScalvoOutputSide(kWidth, kScale)) * ScalvoOutputSide(kHeight, kScale));
    for (auto _ : state) {
        ArithProcessFuncY8(in.data(), out.data(), kWidth, kHeight, kScale, 0, nullptr);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(EnlargeY8)->Unit(benchmark::kMillisecond);

void EnlargeY16(benchmark::State& state)
{
    const std::vector<int16_t> in = calorix::testsupport::syntheticField(kWidth, kHeight, -2000, 12000);
    std::vector<int16_t> out(static_cast<size_t>(ScalvoOutputSide(kWidth, kScale)) * ScalvoOutputSide(kHeight, kScale));
    for (auto _ : state) {
        ArithProcessFuncY16(in.data(), out.data(), kWidth, kHeight, kScale, 1);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(EnlargeY16)->Unit(benchmark::kMillisecond);

} // namespace
