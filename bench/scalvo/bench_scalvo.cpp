/*
 * Times the enlargement of a synthetic 640 x 480 picture by 2, once for 8-bit and once for signed
 * 16-bit values, each beside cv::resize on the same input. Both sides take their output size from
 * ScalvoOutputSide, so they fill equally many pixels and their times compare directly. Pictures
 * and buffers are made before the timed loops, which leaves only the scaling calls inside.
 */
#include "Scalvo.h"

#include "calorix/testsupport/SyntheticField.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

#include <vector>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kScale = 2.0f;

// Each enlargement runs beside OpenCV's resize of the same picture to the same size, with the same
// interpolation and pixel centres; the goal is to stay within 1.5 times its time.

std::vector<uint8_t> bytePicture()
{
    // Asked for between 0 and 255 because the copy below narrows each int16_t to a byte, and a
    // value outside that range would wrap around.
    const std::vector<int16_t> field = calorix::testsupport::syntheticField(kWidth, kHeight, 0, 255);
    return std::vector<uint8_t>(field.begin(), field.end());
}

std::vector<int16_t> valuePicture()
{
    return calorix::testsupport::syntheticField(kWidth, kHeight, -2000, 12000);
}

size_t outputSize()
{
    return static_cast<size_t>(ScalvoOutputSide(kWidth, kScale)) * ScalvoOutputSide(kHeight, kScale);
}

void EnlargeY8(benchmark::State& state)
{
    const std::vector<uint8_t> in = bytePicture();
    std::vector<uint8_t> out(outputSize());
    for (auto _ : state) {
        ArithProcessFuncY8(in.data(), out.data(), kWidth, kHeight, kScale, 0, nullptr);
        benchmark::DoNotOptimize(out.data());
    }
}
// Wall time, so that work handed to other threads counts too; the default CPU time covers only the
// benchmark's own thread.
BENCHMARK(EnlargeY8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: the interpolation flag (INTER_LINEAR, INTER_LINEAR_EXACT).
void OpenCvResizeY8(benchmark::State& state)
{
    std::vector<uint8_t> in = bytePicture();
    std::vector<uint8_t> out(outputSize());
    const cv::Mat source(kHeight, kWidth, CV_8U, in.data());
    // Wraps out without copying, rows before columns. cv::resize keeps this buffer only while size
    // and type match its result; otherwise it would allocate a new one and leave out untouched.
    cv::Mat target(ScalvoOutputSide(kHeight, kScale), ScalvoOutputSide(kWidth, kScale), CV_8U, out.data());
    for (auto _ : state) {
        cv::resize(source, target, target.size(), 0, 0, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(OpenCvResizeY8)
    ->Arg(cv::INTER_LINEAR)
    ->Arg(cv::INTER_LINEAR_EXACT)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void EnlargeY16(benchmark::State& state)
{
    const std::vector<int16_t> in = valuePicture();
    std::vector<int16_t> out(outputSize());
    for (auto _ : state) {
        ArithProcessFuncY16(in.data(), out.data(), kWidth, kHeight, kScale, 1);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(EnlargeY16)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpenCvResizeY16(benchmark::State& state)
{
    std::vector<int16_t> in = valuePicture();
    std::vector<int16_t> out(outputSize());
    const cv::Mat source(kHeight, kWidth, CV_16S, in.data());
    cv::Mat target(ScalvoOutputSide(kHeight, kScale), ScalvoOutputSide(kWidth, kScale), CV_16S, out.data());
    for (auto _ : state) {
        cv::resize(source, target, target.size(), 0, 0, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(OpenCvResizeY16)
    ->Arg(cv::INTER_LINEAR)
    ->Arg(cv::INTER_LINEAR_EXACT)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
