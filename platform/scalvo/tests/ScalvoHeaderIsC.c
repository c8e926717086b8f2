/* Built as C: the public header must stay usable from C. */
#include "Scalvo.h"

#include <stddef.h>

int scalvoHeaderIsC(const uint8_t* in, uint8_t* out)
{
    return ArithProcessFuncY8(in, out, 1, 1, 2.0f, 0, NULL) + ScalvoOutputSide(1, 2.0f);
}
