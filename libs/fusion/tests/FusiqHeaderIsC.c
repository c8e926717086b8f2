/* Built as C: the public header must stay usable from C. */
#include "Fusiq.h"

void fusiqHeaderIsC(uint8_t* out, const uint8_t* infrared)
{
    FusionPointSet points = {3, {{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}}};
    Fusiq(out, NULL, 0, 0, infrared, 1, 1, &points, &points, 4);
}
