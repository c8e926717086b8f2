#include "Seamora.h"

#include "calorix/testsupport/SyntheticField.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Frames of 640 x 480 cut from one field on a grid of `columns` x `rows` with 40 % overlap, as a
// user shoots a wall in rows.
std::vector<std::vector<int16_t>> gridShots(int columns, int rows)
{
    constexpr int kWidth = 640;
    constexpr int kHeight = 480;
    constexpr int kStepX = kWidth * 6 / 10;
    constexpr int kStepY = kHeight * 6 / 10;
    const int fieldWidth = kWidth + (columns - 1) * kStepX;
    const int fieldHeight = kHeight + (rows - 1) * kStepY;
    const std::vector<int16_t> field = calorix::testsupport::syntheticField(fieldWidth, fieldHeight, 1800, 4200);
    std::vector<std::vector<int16_t>> frames;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            frames.push_back(
                calorix::testsupport::cutWindow(field, fieldWidth, column * kStepX, row * kStepY, kWidth, kHeight));
    return frames;
}

// Arguments: columns, rows of the grid.
void StitchFrames(benchmark::State& state)
{
    std::vector<std::vector<int16_t>> frames =
        gridShots(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<int16_t*> pointers;
    for (std::vector<int16_t>& frame : frames)
        pointers.push_back(frame.data());
    int result = 0;
    int width = 0;
    for (auto _ : state) {
        SpliceResult stitched{};
        result = Y16Seamora(pointers, &stitched, 480, 640);
        width = stitched.width;
        benchmark::DoNotOptimize(stitched.y16.data());
    }
    if (result != SEAMORA_OK)
        state.SkipWithError("stitching failed");
    state.counters["width"] = width;
}
BENCHMARK(StitchFrames)->Args({3, 1})->Args({3, 3})->Unit(benchmark::kMillisecond)->UseRealTime();

void CutStitchedPicture(benchmark::State& state)
{
    std::vector<std::vector<int16_t>> frames = gridShots(3, 3);
    std::vector<int16_t*> pointers;
    for (std::vector<int16_t>& frame : frames)
        pointers.push_back(frame.data());
    SpliceResult stitched{};
    if (Y16Seamora(pointers, &stitched, 480, 640) != SEAMORA_OK) {
        state.SkipWithError("stitching failed");
        return;
    }
    for (auto _ : state) {
        CutRect rect{};
        Y8ImageCut(stitched.y8.data(), &rect, stitched.height, stitched.width);
        benchmark::DoNotOptimize(rect);
    }
}
BENCHMARK(CutStitchedPicture)->Unit(benchmark::kMillisecond);

} // namespace
