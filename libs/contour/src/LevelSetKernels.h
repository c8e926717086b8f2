#pragma once

#include <cstdint>

// The per-row work of a level-set iteration, in one version per instruction set; every version
// gives the same bits. Rows of floats are passed by the address of their column 0 and can be read
// from column -1 up to the lane width (width rounded up to whole kLevelSetLanes), the values
// outside the row being copies of its edge values; outputs are written over the lane width.
namespace calorix::contour {

// Rows are padded to whole lanes of the widest version. (Nothing inline with outside linkage is
// defined here: the AVX2 source includes this header, and its copy could stand in for everyone's.)
constexpr int kLevelSetLanes = 8;

// The constants of one iteration's update.
struct LevelSetWeights {
    float diracScale; // epsilon / pi
    float epsilonSquared;
    float inside;         // c1
    float outside;        // c2
    float regularisation; // mu
    float length;         // nu
    float region;         // lambda
    float timeStep;
};

struct LevelSetKernels {
    // 0.5 (1 + (2 / pi) atan(phi / epsilon)).
    float (*heaviside)(float phi, float epsilon);
    // Adds H and H I of columns 1 .. width - 1 of a row of phi and its grey levels I.
    void (*addHeavisideSums)(const float* phi, const float* greys, int width, float epsilon, double& weight,
                             double& weighted);
    // nx and ny, the normalised (|Dx phi|, |Dy phi|), of the middle row.
    void (*normals)(const float* above, const float* row, const float* below, int width, float* normalX,
                    float* normalY);
    // The middle row's phi after the step, from the phi rows, the nx rows above and below, the ny row and
    // the grey levels.
    void (*update)(const float* above, const float* row, const float* below, const float* normalXAbove,
                   const float* normalXBelow, const float* normalY, const float* greys, int width,
                   const LevelSetWeights& weights, float* updated);
};

enum class LevelSetInstructions { Baseline, Avx2 };

// Whether the processor runs the given version.
bool hasLevelSetKernels(LevelSetInstructions instructions);
// The given version, which the processor must run.
const LevelSetKernels& levelSetKernels(LevelSetInstructions instructions);
// The fastest version the processor runs.
const LevelSetKernels& levelSetKernels();

// Defined in the source compiled for AVX2; call only where the processor has it.
const LevelSetKernels& avx2LevelSetKernels();

} // namespace calorix::contour
