#include "TwofoldScaling.h"

#include "calorix/common/ParallelFor.h"

#include <opencv2/core.hpp>
#include <opencv2/core/hal/intrin.hpp>

#include <algorithm>
#include <vector>

namespace calorix::scalvo {

namespace {

// By 2 the source positions fall a quarter pixel from the sources, so along a row output column
// 2i is (s[i - 1] + 3 s[i]) / 4 and column 2i + 1 is (3 s[i] + s[i + 1]) / 4; down the columns
// likewise. The quarters are kept as integers and the sixteenths rounded once at the end.

// How the values are held on the way: 16-bit values in 32-bit lanes (sixteen times 32767 needs
// 20 bits), bytes in 16-bit lanes (sixteen times 255 fits), twice as many to a register.
template <typename Value> struct Sums;
template <> struct Sums<int16_t> {
    using Number = int32_t;
    using Lanes = cv::v_int32x4;
    static Lanes load(const int16_t* values) { return cv::v_load_expand(values); }
    // Halves away from zero: (s + 8) >> 4, or (s + 7) >> 4 below 0.
    static Lanes round(const Lanes& sixteenths) { return (sixteenths + cv::v_setall_s32(8) + (sixteenths >> 31)) >> 4; }
    static void store(int16_t* target, const Lanes& first, const Lanes& second)
    {
        cv::v_store(target, cv::v_pack(first, second));
    }
};
template <> struct Sums<uint8_t> {
    using Number = uint16_t;
    using Lanes = cv::v_uint16x8;
    static Lanes load(const uint8_t* values) { return cv::v_load_expand(values); }
    static Lanes round(const Lanes& sixteenths) { return (sixteenths + cv::v_setall_u16(8)) >> 4; }
    static void store(uint8_t* target, const Lanes& first, const Lanes& second)
    {
        cv::v_store(target, cv::v_pack(first, second));
    }
};

template <typename Lanes> Lanes triple(const Lanes& values)
{
    return (values << 1) + values;
}

// The same rounding for one value.
int32_t roundSixteenths(int32_t sixteenths)
{
    return (sixteenths + 8 + (sixteenths >> 31)) >> 4;
}

// One source row in quarters: even[i] and odd[i] are four times output columns 2i and 2i + 1.
template <typename Value, typename Number = typename Sums<Value>::Number>
void rowQuarters(const Value* row, int width, Number* even, Number* odd)
{
    using Lanes = typename Sums<Value>::Lanes;
    const int last = width - 1;
    const auto quarters = [&](int i) {
        const int32_t centre = 3 * static_cast<int32_t>(row[i]);
        even[i] = static_cast<Number>(row[std::max(i - 1, 0)] + centre);
        odd[i] = static_cast<Number>(centre + row[std::min(i + 1, last)]);
    };
    quarters(0);
    int i = 1;
    // The reads reach s[i + nlanes]; the last column, whose right neighbour is itself, comes after.
    for (; i + Lanes::nlanes <= last; i += Lanes::nlanes) {
        const Lanes centre = triple(Sums<Value>::load(row + i));
        cv::v_store(even + i, Sums<Value>::load(row + i - 1) + centre);
        cv::v_store(odd + i, centre + Sums<Value>::load(row + i + 1));
    }
    for (; i < width; ++i)
        quarters(i);
}

// One output row from the quarter rows weighted 1 and 3 (the nearer source row weighs 3).
template <typename Value, typename Number = typename Sums<Value>::Number>
void outputRow(const Number* farEven, const Number* farOdd, const Number* nearEven, const Number* nearOdd, int width,
               Value* target)
{
    using Lanes = typename Sums<Value>::Lanes;
    int i = 0;
    for (; i + Lanes::nlanes <= width; i += Lanes::nlanes) {
        const Lanes even = Sums<Value>::round(cv::v_load(farEven + i) + triple(cv::v_load(nearEven + i)));
        const Lanes odd = Sums<Value>::round(cv::v_load(farOdd + i) + triple(cv::v_load(nearOdd + i)));
        Lanes first;
        Lanes second;
        cv::v_zip(even, odd, first, second);
        Sums<Value>::store(target + 2 * i, first, second);
    }
    for (; i < width; ++i) {
        target[2 * i] = static_cast<Value>(roundSixteenths(farEven[i] + 3 * nearEven[i]));
        target[2 * i + 1] = static_cast<Value>(roundSixteenths(farOdd[i] + 3 * nearOdd[i]));
    }
}

// Output rows 2 first .. 2 end - 1, from source rows first - 1 .. end (edges repeated).
template <typename Value> void scaleRows(const Value* in, Value* out, int width, int height, int first, int end)
{
    const size_t columns = static_cast<size_t>(width);
    // Quarter rows of source rows r - 1, r and r + 1, by r % 3.
    std::vector<typename Sums<Value>::Number> quarters(6 * columns);
    const auto even = [&](int r) { return quarters.data() + static_cast<size_t>((r + 3) % 3) * 2 * columns; };
    const auto odd = [&](int r) { return even(r) + columns; };
    const auto load = [&](int r) {
        const int source = std::clamp(r, 0, height - 1);
        rowQuarters(in + static_cast<size_t>(source) * columns, width, even(r), odd(r));
    };
    load(first - 1);
    load(first);
    for (int r = first; r < end; ++r) {
        load(r + 1);
        Value* upper = out + static_cast<size_t>(2 * r) * 2 * columns;
        outputRow(even(r - 1), odd(r - 1), even(r), odd(r), width, upper);
        outputRow(even(r + 1), odd(r + 1), even(r), odd(r), width, upper + 2 * columns);
    }
}

template <typename Value> void scaleTwofold(const Value* in, Value* out, int width, int height)
{
    // Bands of source rows run in OpenCV's thread pool, as its own resize does; each band reads the
    // rows around it, so bands are independent and the result does not depend on the split.
    const double pixels = 4.0 * width * height;
    calorix::parallelFor(
        cv::Range(0, height), [&](const cv::Range& rows) { scaleRows(in, out, width, height, rows.start, rows.end); },
        pixels / (1 << 16));
}

} // namespace

void scaleBilinearTwofold(const uint8_t* in, uint8_t* out, int width, int height)
{
    scaleTwofold(in, out, width, height);
}

void scaleBilinearTwofold(const int16_t* in, int16_t* out, int width, int height)
{
    scaleTwofold(in, out, width, height);
}

} // namespace calorix::scalvo
