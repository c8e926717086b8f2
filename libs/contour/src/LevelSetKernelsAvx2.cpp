// Compiled with AVX2 (and without FMA, which would change the bits); reached only on processors
// that have it.
#include "LevelSetLanes.h"

namespace calorix::contour {

const LevelSetKernels& avx2LevelSetKernels()
{
    static const LevelSetKernels kernels = Lanes<8>::kernels();
    return kernels;
}

} // namespace calorix::contour
