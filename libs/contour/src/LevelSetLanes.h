#pragma once

// The row kernels of the level set, for rows of lanes of Width floats. Included by one source
// file per instruction set, each compiled with its own flags: everything here has internal
// linkage, and nothing from the standard library is pulled in, so no inline function compiled for
// the wider instructions can stand in for the baseline one at link time.
//
// Every lane does exactly the single-precision operations of the one-pixel form, in the same order
// (no fused multiply-add, no reciprocal estimate, no reordered sum), so a lane's result is the
// scalar result bit for bit, whatever the width.

#include "LevelSetKernels.h"

#include <immintrin.h>

#include <cstdint>

namespace calorix::contour {
namespace {

typedef float Floats4 __attribute__((vector_size(16)));
typedef int32_t Integers4 __attribute__((vector_size(16)));
typedef double Doubles2 __attribute__((vector_size(16)));
typedef float Floats8 __attribute__((vector_size(32)));
typedef int32_t Integers8 __attribute__((vector_size(32)));
typedef double Doubles4 __attribute__((vector_size(32)));

// Doubles hold half the lanes of Floats, in one register.
template <int Width> struct LaneTypes;
template <> struct LaneTypes<4> {
    using Floats = Floats4;
    using Integers = Integers4;
    using Doubles = Doubles2;
};
template <> struct LaneTypes<8> {
    using Floats = Floats8;
    using Integers = Integers8;
    using Doubles = Doubles4;
};

#define CALORIX_LANES_INLINE inline __attribute__((always_inline))

template <int Width> struct Lanes {
    using Floats = typename LaneTypes<Width>::Floats;
    using Integers = typename LaneTypes<Width>::Integers;
    using Doubles = typename LaneTypes<Width>::Doubles;

    static CALORIX_LANES_INLINE Floats splat(float value)
    {
        if constexpr (Width == 4)
            return Floats{value, value, value, value};
        else
            return Floats{value, value, value, value, value, value, value, value};
    }
    static Floats load(const float* values)
    {
        Floats lanes;
        __builtin_memcpy(&lanes, values, sizeof lanes);
        return lanes;
    }
    static void store(float* values, Floats lanes) { __builtin_memcpy(values, &lanes, sizeof lanes); }
    // Bit operations stay on floats, so float constants are not rebuilt as integers in every loop.
    static Floats bitAnd(Floats first, Floats second);
    static Floats bitAndNot(Floats cleared, Floats lanes); // lanes & ~cleared
    static Floats bitXor(Floats first, Floats second);
    // mask (all ones or all zeros per lane) ? chosen : other
    static Floats select(Integers mask, Floats chosen, Floats other);
    static CALORIX_LANES_INLINE Floats absolute(Floats lanes) { return bitAndNot(splat(-0.0f), lanes); }
    static Floats squareRoot(Floats lanes);
    // The lower and upper half of the lanes, widened.
    static Doubles lowerHalf(Floats lanes);
    static Doubles upperHalf(Floats lanes);

    // atan: the classic single-precision argument reduction and polynomial that the C library's
    // atanf computes, its branches turned into selects. Equal to that atanf bit for bit (checked
    // over all 2^32 inputs), so the results do not depend on the C library either.
    static CALORIX_LANES_INLINE Floats arcTangent(Floats x)
    {
        const Floats magnitude = absolute(x);
        // Nested intervals of |x|: below 0.4375 unreduced; then around atan(0.5), atan(1) and
        // atan(1.5) up to 0.6875, 1.1875 and 2.4375; beyond that -1/|x| around pi/2. A NaN is
        // below none of them.
        const Integers below0p4375 = magnitude < 0.4375f;
        const Integers below0p6875 = magnitude < 0.6875f;
        const Integers below1p1875 = magnitude < 1.1875f;
        const Integers below2p4375 = magnitude < 2.4375f;
        const auto pick = [&](float unreduced, float first, float second, float third, float beyond) {
            Floats value = select(below2p4375, splat(third), splat(beyond));
            value = select(below1p1875, splat(second), value);
            value = select(below0p6875, splat(first), value);
            return select(below0p4375, splat(unreduced), value);
        };
        // Each reduction is (|x| - c) / (1 + c |x|): for the first interval that is the library's
        // (2|x| - 1) / (2 + |x|) halved, exactly; the last is (0 - 1) / (0 + |x|).
        const Floats centre = pick(0.0f, 0.5f, 1.0f, 1.5f, 1.0f);
        const Floats high = pick(0.0f, 4.6364760399e-01f, 7.8539812565e-01f, 9.8279368877e-01f, 1.5707962513e+00f);
        const Floats low = pick(0.0f, 5.0121582440e-09f, 3.7748947079e-08f, 3.4473217170e-08f, 7.5497894159e-08f);
        const Floats reduced = select(below2p4375, magnitude, splat(0.0f));
        const Floats base = select(below2p4375, splat(1.0f), splat(0.0f));
        const Floats t = (reduced - centre) / (base + centre * magnitude);

        const Floats z = t * t;
        const Floats w = z * z;
        const Floats odd =
            z *
            (3.3333334327e-01f +
             w * (1.4285714924e-01f +
                  w * (9.0908870101e-02f + w * (6.6610731184e-02f + w * (4.9768779427e-02f + w * 1.6285819933e-02f)))));
        const Floats even =
            w *
            (-2.0000000298e-01f +
             w * (-1.1111110449e-01f + w * (-7.6918758452e-02f + w * (-5.8335702866e-02f + w * -3.6531571299e-02f))));
        // Unreduced, high - ((t p - 0) - t) is t - t p exactly.
        Floats angle = high - ((t * (odd + even) - low) - t);

        // From 2^25 on the angle is pi/2 rounded.
        angle = select(magnitude < 33554432.0f, angle, splat(1.5707962513e+00f + 7.5497894159e-08f));
        // atan is odd, and so is every step above: the sign goes back on at the end. A NaN stays one.
        angle = bitXor(angle, bitAnd(x, splat(-0.0f)));
        return select(x == x, angle, x + x);
    }

    // 0.5 (1 + (2 / pi) atan(phi / epsilon)). Dividing by an epsilon of 1 changes nothing.
    static CALORIX_LANES_INLINE Floats heaviside(Floats phi, float epsilon)
    {
        const Floats ratio = epsilon == 1.0f ? phi : phi / epsilon;
        return 0.5f * (1.0f + 0.636620283f * arcTangent(ratio));
    }

    // Adds H and H I of columns 1 .. width - 1 (the first column is left out).
    static void addHeavisideSums(const float* phi, const float* greys, int width, float epsilon, double& weight,
                                 double& weighted)
    {
        Integers column;
        for (int i = 0; i < Width; ++i)
            column[i] = i;
        Doubles weightLanes = {};
        Doubles weightedLanes = {};
        for (int c = 0; c < width; c += Width, column += Width) {
            const Integers counted = (column > 0) & (column < width);
            const Floats counts = select(counted, heaviside(load(phi + c), epsilon), splat(0.0f));
            const Floats value = load(greys + c);
            weightLanes += lowerHalf(counts) + upperHalf(counts);
            weightedLanes += lowerHalf(counts) * lowerHalf(value) + upperHalf(counts) * upperHalf(value);
        }
        for (int i = 0; i < Width / 2; ++i) {
            weight += weightLanes[i];
            weighted += weightedLanes[i];
        }
    }

    // The unit normals of (|Dx phi|, |Dy phi|) along a row.
    static void normals(const float* above, const float* row, const float* below, int width, float* normalX,
                        float* normalY)
    {
        for (int c = 0; c < width; c += Width) {
            const Floats gradientX = absolute(load(row + c + 1) - load(row + c - 1));
            const Floats gradientY = absolute(load(below + c) - load(above + c));
            const Floats norm = squareRoot(gradientX * gradientX + gradientY * gradientY + 1e-10f);
            store(normalX + c, gradientX / norm);
            store(normalY + c, gradientY / norm);
        }
    }

    // The new front along a row.
    static void update(const float* above, const float* row, const float* below, const float* normalXAbove,
                       const float* normalXBelow, const float* normalY, const float* greys, int width,
                       const LevelSetWeights& weights, float* updated)
    {
        for (int c = 0; c < width; c += Width) {
            // Half the 3 x 3 sum with weights 1 2 1 / 2 -12 2 / 1 2 1, summed left to right.
            const Floats sum = load(above + c - 1) + 2.0f * load(above + c) + load(above + c + 1) +
                               2.0f * load(row + c - 1) - 12.0f * load(row + c) + 2.0f * load(row + c + 1) +
                               load(below + c - 1) + 2.0f * load(below + c) + load(below + c + 1);
            const Floats smoothing = 0.5f * sum;
            // Dy(nx) + Dx(ny).
            const Floats curvature = absolute(load(normalXBelow + c) - load(normalXAbove + c)) +
                                     absolute(load(normalY + c + 1) - load(normalY + c - 1));
            const Floats front = load(row + c);
            const Floats dirac = weights.diracScale / (front * front + weights.epsilonSquared);
            const Floats value = load(greys + c);
            const Floats region = (value - weights.outside) * (value - weights.outside) -
                                  (value - weights.inside) * (value - weights.inside);
            const Floats change = weights.regularisation * (smoothing - curvature) +
                                  weights.length * dirac * curvature + weights.region * dirac * region;
            store(updated + c, front + weights.timeStep * change);
        }
    }

    static float heavisideOne(float phi, float epsilon) { return heaviside(splat(phi), epsilon)[0]; }

    static LevelSetKernels kernels() { return LevelSetKernels{&heavisideOne, &addHeavisideSums, &normals, &update}; }
};

template <> CALORIX_LANES_INLINE Lanes<4>::Floats Lanes<4>::bitAnd(Floats first, Floats second)
{
    return (Floats)_mm_and_ps((__m128)first, (__m128)second);
}
template <> CALORIX_LANES_INLINE Lanes<4>::Floats Lanes<4>::bitAndNot(Floats cleared, Floats lanes)
{
    return (Floats)_mm_andnot_ps((__m128)cleared, (__m128)lanes);
}
template <> CALORIX_LANES_INLINE Lanes<4>::Floats Lanes<4>::bitXor(Floats first, Floats second)
{
    return (Floats)_mm_xor_ps((__m128)first, (__m128)second);
}
template <> CALORIX_LANES_INLINE Lanes<4>::Floats Lanes<4>::select(Integers mask, Floats chosen, Floats other)
{
    return (Floats)_mm_or_ps(_mm_and_ps((__m128)mask, (__m128)chosen), _mm_andnot_ps((__m128)mask, (__m128)other));
}
template <> CALORIX_LANES_INLINE Lanes<4>::Floats Lanes<4>::squareRoot(Floats lanes)
{
    return (Floats)_mm_sqrt_ps((__m128)lanes);
}
template <> CALORIX_LANES_INLINE Lanes<4>::Doubles Lanes<4>::lowerHalf(Floats lanes)
{
    return (Doubles)_mm_cvtps_pd((__m128)lanes);
}
template <> CALORIX_LANES_INLINE Lanes<4>::Doubles Lanes<4>::upperHalf(Floats lanes)
{
    return (Doubles)_mm_cvtps_pd(_mm_movehl_ps((__m128)lanes, (__m128)lanes));
}
#ifdef __AVX__
template <> CALORIX_LANES_INLINE Lanes<8>::Floats Lanes<8>::bitAnd(Floats first, Floats second)
{
    return (Floats)_mm256_and_ps((__m256)first, (__m256)second);
}
template <> CALORIX_LANES_INLINE Lanes<8>::Floats Lanes<8>::bitAndNot(Floats cleared, Floats lanes)
{
    return (Floats)_mm256_andnot_ps((__m256)cleared, (__m256)lanes);
}
template <> CALORIX_LANES_INLINE Lanes<8>::Floats Lanes<8>::bitXor(Floats first, Floats second)
{
    return (Floats)_mm256_xor_ps((__m256)first, (__m256)second);
}
template <> CALORIX_LANES_INLINE Lanes<8>::Floats Lanes<8>::select(Integers mask, Floats chosen, Floats other)
{
    return (Floats)_mm256_blendv_ps((__m256)other, (__m256)chosen, (__m256)mask);
}
template <> CALORIX_LANES_INLINE Lanes<8>::Floats Lanes<8>::squareRoot(Floats lanes)
{
    return (Floats)_mm256_sqrt_ps((__m256)lanes);
}
template <> CALORIX_LANES_INLINE Lanes<8>::Doubles Lanes<8>::lowerHalf(Floats lanes)
{
    return (Doubles)_mm256_cvtps_pd(_mm256_castps256_ps128((__m256)lanes));
}
template <> CALORIX_LANES_INLINE Lanes<8>::Doubles Lanes<8>::upperHalf(Floats lanes)
{
    return (Doubles)_mm256_cvtps_pd(_mm256_extractf128_ps((__m256)lanes, 1));
}
#endif

} // namespace
} // namespace calorix::contour
