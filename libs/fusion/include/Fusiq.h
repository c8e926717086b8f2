#ifndef FUSIQ_H
#define FUSIQ_H

/* Fusiq: adds the fine detail of a visible-light picture to the rendered infrared picture of the
 * same scene. The two are registered by corresponding points with an affine transform, the
 * visible luminance is resampled into the infrared geometry, and its high-pass part, scaled by a
 * level, is added to the infrared luminance; the infrared colours stay. C-compatible. */

#include "fusiq_export.h"

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FUSION_POINT_CAPACITY 10

typedef struct FusionPoint {
    double x; /* column, in pixels of its own picture */
    double y; /* row */
} FusionPoint;

/* The registration points of one picture. Point i of the visible set and point i of the infrared
 * set show the same place of the scene. Entries after pointCount are not read. */
typedef struct FusionPointSet {
    int32_t pointCount; /* 3 .. FUSION_POINT_CAPACITY; the fusion dialog uses 3 */
    FusionPoint points[FUSION_POINT_CAPACITY];
} FusionPointSet;

#ifdef __cplusplus
static_assert(sizeof(FusionPointSet) == 168, "FusionPointSet crosses the library boundary");
static_assert(offsetof(FusionPointSet, points) == 8, "FusionPointSet crosses the library boundary");
#else
_Static_assert(sizeof(FusionPointSet) == 168, "FusionPointSet crosses the library boundary");
_Static_assert(offsetof(FusionPointSet, points) == 8, "FusionPointSet crosses the library boundary");
#endif

/* Writes the fused picture, infraredWidth x infraredHeight, to out.
 *
 * Pictures are 3 bytes a pixel (red, green, blue), rows of exactly width x 3 bytes with no padding,
 * top row first; out holds infraredWidth x infraredHeight x 3 bytes and may be the infrared buffer
 * itself. Heights come before widths. Only the low 8 bits of level count (the fusion dialog passes
 * 1 .. 5); 0 adds no detail. The result's luminance is in the video range 16 .. 235 and its colour
 * comes from the infrared picture, so even without detail white comes back as (235, 235, 235).
 *
 * Registration fails, and the result is the infrared picture without visible detail, when the
 * point counts differ or lie outside 3 .. FUSION_POINT_CAPACITY, when a point is not finite, or
 * when the points of either set all coincide or lie on one line. The same holds for a null visible
 * picture or point set and for visibleHeight or visibleWidth <= 0.
 *
 * A null out or infrared pointer, or infraredHeight or infraredWidth <= 0, writes nothing. When the
 * work buffers cannot be allocated, out receives the infrared bytes unchanged and a line goes to
 * the debug output. Keeps no state: any thread may call, concurrent calls are independent. */
FUSIQ_EXPORT void Fusiq(uint8_t* out, const uint8_t* visible, int visibleHeight, int visibleWidth,
                        const uint8_t* infrared, int infraredHeight, int infraredWidth,
                        const FusionPointSet* visiblePoints, const FusionPointSet* infraredPoints, int level);

#ifdef __cplusplus
}
#endif

#endif /* FUSIQ_H */
