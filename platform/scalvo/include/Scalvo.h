#ifndef SCALVO_H
#define SCALVO_H

/* Scalvo: enlarges an 8-bit picture and the 16-bit values behind it by a scale factor, so that
 * picture and data line up pixel for pixel.
 *
 * Classic path (always for the 16-bit call, and for the 8-bit call without a model): bilinear
 * interpolation with half-pixel centres, source position (x + 0.5) / scale - 0.5 clamped to the
 * picture. Every output value lies between the (up to four) source values around it, so no new hot
 * or cold spot appears; nothing is sharpened and no detail is added.
 *
 * Model path (8-bit call only): when modelPath names an existing file and the file
 * "<modelPath>.ini" beside it holds the lines "algorithm=<espcn|fsrcnn|lapsrn|edsr>" and
 * "scale=<n>" with n equal to the requested scale, the picture goes through that super-resolution
 * network. A model that is missing, unreadable or fails, or an output of the wrong size, falls back
 * to the classic path with one line to the debug output. No model ships with the program.
 *
 * Values of the 16-bit call are signed 16-bit and computed in single-precision float: raw Y16
 * values or temperatures in hundredths of a degree pass through with nothing saying which. Every
 * temperature x 100 and every raw value below 32768 (14- and 15-bit detectors) is exact; raw values
 * of 32768 and above arrive negative and are interpolated as such.
 *
 * Both calls: pictures are row by row, top row first, no padding; the output has
 * floor(width x scale) x floor(height x scale) pixels and is filled completely; input and output
 * are owned by the caller, the input is only read and must not overlap the output. The calls keep
 * no state: any thread may call, concurrent calls are independent. Enlargement by 2 runs in bands
 * in OpenCV's thread pool, returning when all are done, with the same output. Nothing is thrown.
 * C-compatible. */

#include "scalvo_export.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Return codes. On any failure nothing is written to out. The model path falling back to the
 * classic path is no failure. */
#define SCALVO_OK 0
#define SCALVO_ERROR_ARGUMENT (-1)  /* in or out null, or width or height <= 0 */
#define SCALVO_ERROR_TOO_LARGE (-2) /* width or height over SCALVO_MAX_SIDE */
#define SCALVO_ERROR_SCALE (-3)     /* scale not in (0, SCALVO_MAX_SCALE], or an output side under 1 */
#define SCALVO_ERROR_INTERNAL (-4)  /* out of memory (a line goes to the debug output) */

#define SCALVO_MAX_SIDE 8192
#define SCALVO_MAX_SCALE 8.0f

/* One output side as both calls compute it: the product in single precision, truncated. Callers
 * allocate floor(width x scale) x floor(height x scale) elements with it. */
static inline int32_t ScalvoOutputSide(int32_t side, float scale)
{
    return (int32_t)((float)side * scale);
}

/* Enlarges an 8-bit picture of width x height bytes into out, floor(width x scale) x
 * floor(height x scale) bytes. mode is reserved: pass 0 (other values act alike). modelPath is a
 * zero-terminated path in the local 8-bit encoding, or null or empty for the classic path; a model
 * is read on every call (a few milliseconds for the small networks), so nothing is cached between
 * calls. */
SCALVO_EXPORT int ArithProcessFuncY8(const uint8_t* in, uint8_t* out, int32_t width, int32_t height, float scale,
                                     int32_t mode, const char* modelPath);

/* Enlarges width x height signed 16-bit values into out, floor(width x scale) x floor(height x scale)
 * values, by the classic path; results are rounded to the nearest integer. flag is reserved: pass 1
 * (other values act alike). */
SCALVO_EXPORT int ArithProcessFuncY16(const int16_t* in, int16_t* out, int32_t width, int32_t height, float scale,
                                      int32_t flag);

#ifdef __cplusplus
}
#endif

#endif /* SCALVO_H */
