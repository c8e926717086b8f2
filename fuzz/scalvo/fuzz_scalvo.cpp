// Drives both enlargements with arbitrary sizes, scales and values and checks that the output is
// filled exactly and never leaves the input's range; feeds the rest of the input to the model
// configuration reader.
#include "Scalvo.h"

#include "ModelConfig.h"

#include "calorix/common/ByteReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Sides are drawn as a byte modulo 51, less 2, so they run from -2 to 48: byte 0 gives -2 and byte
// 50 gives 48.
constexpr int kMaximumSide = 48;
// Elements kept past the expected output. They reveal a write beyond the end, and keep the output
// buffers non-empty when nothing should be written.
constexpr size_t kGuard = 16;

// A quarter of the choices give exactly 2, half give small fractions and the rest a raw float.
// Choice 64 gives 0, which the caller counts as an invalid scale; choice 96 gives 2.0.
float scaleFrom(calorix::ByteReader& input)
{
    const uint8_t choice = input.u8();
    if (choice < 64)
        return 2.0f;
    if (choice < 192)
        return static_cast<float>(choice - 64) / 16.0f; // 0 .. 7.94 in sixteenths
    return input.f32();                                 // anything, NaN and infinities included
}

// Judges one finished call. An invalid request must return a negative code and leave the whole
// buffer at the sentinel; a valid one must return SCALVO_OK, leave the guard elements alone and
// stay between the input's smallest and largest values.
template <typename Value>
void run(int code, const std::vector<Value>& in, const std::vector<Value>& out, size_t expected, Value sentinel,
         bool valid)
{
    if (!valid) {
        if (code >= 0)
            __builtin_trap();
        if (std::count(out.begin(), out.end(), sentinel) != static_cast<std::ptrdiff_t>(out.size()))
            __builtin_trap();
        return;
    }
    if (code != SCALVO_OK)
        __builtin_trap();
    for (size_t i = expected; i < out.size(); ++i)
        if (out[i] != sentinel)
            __builtin_trap();
    // Dereferencing both iterators relies on a non-empty input, which holds here because valid
    // requires positive sides.
    const auto [low, high] = std::minmax_element(in.begin(), in.end());
    for (size_t i = 0; i < expected; ++i)
        if (out[i] < *low || out[i] > *high)
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    calorix::ByteReader input(data, size);
    const int width = static_cast<int>(input.u8() % (kMaximumSide + 3)) - 2;
    const int height = static_cast<int>(input.u8() % (kMaximumSide + 3)) - 2;
    const float scale = scaleFrom(input);
    const bool sidesValid = width > 0 && height > 0;
    // NaN fails both comparisons, so it counts as invalid, as do zero, negative and infinite
    // scales.
    const bool scaleValid = scale > 0.0f && scale <= SCALVO_MAX_SCALE;
    const int outWidth = sidesValid && scaleValid ? ScalvoOutputSide(width, scale) : 0;
    const int outHeight = sidesValid && scaleValid ? ScalvoOutputSide(height, scale) : 0;
    // An accepted scale is not enough: an output side below 1 also makes the request one that must
    // fail.
    const bool valid = sidesValid && scaleValid && outWidth >= 1 && outHeight >= 1;
    // Invalid sides still get one element, because the sentinel choice reads bytes[0] and
    // values[0].
    const size_t pixels = sidesValid ? static_cast<size_t>(width) * height : 1;
    const size_t expected = valid ? static_cast<size_t>(outWidth) * outHeight : 0;

    std::vector<uint8_t> bytes(pixels);
    std::vector<int16_t> values(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        values[i] = input.i16();
        bytes[i] = static_cast<uint8_t>(values[i]);
    }
    // A sentinel outside what the input holds shows every byte the call wrote, or did not.
    std::vector<uint8_t> bytesOut(expected + kGuard, 0);
    std::vector<int16_t> valuesOut(expected + kGuard, 0);
    // The sentinel has to differ from the first element only. With 0xA5 there, 0x5A is used.
    const uint8_t byteSentinel = bytes[0] == 0xA5 ? 0x5A : 0xA5;
    const int16_t valueSentinel = values[0] == INT16_MIN ? INT16_MAX : INT16_MIN;
    std::fill(bytesOut.begin(), bytesOut.end(), byteSentinel);
    std::fill(valuesOut.begin(), valuesOut.end(), valueSentinel);

    const int byteCode = ArithProcessFuncY8(bytes.data(), bytesOut.data(), width, height, scale, 0, nullptr);
    const int valueCode = ArithProcessFuncY16(values.data(), valuesOut.data(), width, height, scale, 1);
    run(byteCode, bytes, bytesOut, expected, byteSentinel, valid);
    run(valueCode, values, valuesOut, expected, valueSentinel, valid);
    if (valid) {
        // Filled completely: a run over another sentinel gives the same output.
        std::vector<int16_t> again(expected, static_cast<int16_t>(~valueSentinel));
        // The fill is the sentinel's complement, INT16_MAX for INT16_MIN, so an element the call
        // skips differs between the two buffers.
        ArithProcessFuncY16(values.data(), again.data(), width, height, scale, 1);
        if (!std::equal(again.begin(), again.end(), valuesOut.begin()))
            __builtin_trap();
    }

    const uint64_t rest = input.remaining();
    // The parsed result is dropped; this only exercises the reader on arbitrary, possibly
    // zero-length, bytes.
    calorix::scalvo::parseModelConfig(input.current(), static_cast<size_t>(rest));
    return 0;
}
