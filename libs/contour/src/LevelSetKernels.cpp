/*
 * Hands out the row kernels at run time: four-lane ones built here, or the eight-lane ones from
 * the AVX2 source, by request or by what the processor supports.
 */
#include "LevelSetKernels.h"

#include "LevelSetLanes.h"

namespace calorix::contour {

bool hasLevelSetKernels(LevelSetInstructions instructions)
{
    switch (instructions) {
    case LevelSetInstructions::Baseline:
        return true;
    case LevelSetInstructions::Avx2:
        return __builtin_cpu_supports("avx2");
    }
    return false;
}

const LevelSetKernels& levelSetKernels(LevelSetInstructions instructions)
{
    static const LevelSetKernels baseline = Lanes<4>::kernels();
    return instructions == LevelSetInstructions::Avx2 ? avx2LevelSetKernels() : baseline;
}

const LevelSetKernels& levelSetKernels()
{
    // The processor is asked once, on the first call; later calls reuse the stored reference.
    static const LevelSetKernels& fastest = levelSetKernels(
        hasLevelSetKernels(LevelSetInstructions::Avx2) ? LevelSetInstructions::Avx2 : LevelSetInstructions::Baseline);
    return fastest;
}

} // namespace calorix::contour
