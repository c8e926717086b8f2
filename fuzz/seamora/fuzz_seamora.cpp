// Drives the stitching with arbitrary frame counts, sizes and values, including null frames, and
// with windows of one field at arbitrary offsets (so that placing and blending are reached), then
// crops what comes back; checks the result's promises.
#include "Seamora.h"

#include "calorix/common/ByteReader.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kMaximumSide = 72;

void check(const SpliceResult& result, int16_t low, int16_t high)
{
    const size_t count = static_cast<size_t>(result.height) * static_cast<size_t>(result.width);
    if (result.height <= 0 || result.width <= 0 || result.height > SEAMORA_MAX_SIDE ||
        result.width > SEAMORA_MAX_SIDE || result.y16.size() != count || result.y8.size() != count)
        __builtin_trap();
    for (size_t i = 0; i < count; ++i) {
        const bool covered = result.y8[i] != 0;
        if (covered && (result.y16[i] < low || result.y16[i] > high))
            __builtin_trap();
        if (!covered && result.y16[i] != 0)
            __builtin_trap();
    }
}

void checkCut(uint8_t* y8, int height, int width)
{
    CutRect rect{-1, -1, -1, -1};
    const int code = Y8ImageCut(y8, &rect, height, width);
    if (height <= 0 || width <= 0) {
        if (code != SEAMORA_ERROR_ARGUMENT)
            __builtin_trap();
        return;
    }
    if (code != SEAMORA_OK || rect.x < 0 || rect.y < 0 || rect.width < 1 || rect.height < 1 ||
        rect.x + rect.width > width || rect.y + rect.height > height)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    calorix::ByteReader input(data, size);
    const uint8_t mode = input.u8();
    const size_t frameCount = input.u8() % 11;
    // Sides from -2 to kMaximumSide.
    const int height = static_cast<int>(input.u8() % (kMaximumSide + 3)) - 2;
    const int width = static_cast<int>(input.u8() % (kMaximumSide + 3)) - 2;
    const size_t pixels = height > 0 && width > 0 ? static_cast<size_t>(height) * width : 0;

    std::vector<std::vector<int16_t>> frames(frameCount);
    if ((mode & 1) != 0 && pixels > 0) {
        // Windows of one field, each at an offset of up to the frame's size.
        const int fieldWidth = 2 * width;
        const int fieldHeight = 2 * height;
        std::vector<int16_t> field(static_cast<size_t>(fieldWidth) * fieldHeight);
        // The input's values, then a fixed scramble once it runs out.
        for (size_t i = 0; i < field.size(); ++i)
            field[i] = !input.atEnd() ? input.i16() : static_cast<int16_t>((i * 2654435761u) >> 13);
        for (std::vector<int16_t>& frame : frames) {
            const int x = input.u8() % (width + 1);
            const int y = input.u8() % (height + 1);
            frame.resize(pixels);
            for (int row = 0; row < height; ++row)
                std::copy_n(field.begin() + static_cast<std::ptrdiff_t>(y + row) * fieldWidth + x, width,
                            frame.begin() + static_cast<std::ptrdiff_t>(row) * width);
        }
    } else {
        for (std::vector<int16_t>& frame : frames) {
            frame.resize(pixels);
            for (int16_t& value : frame)
                value = input.i16();
        }
    }

    std::vector<int16_t*> pointers;
    int16_t low = INT16_MAX;
    int16_t high = INT16_MIN;
    for (std::vector<int16_t>& frame : frames) {
        pointers.push_back(frame.empty() ? nullptr : frame.data());
        for (int16_t value : frame) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    }
    if ((mode & 2) != 0 && !pointers.empty())
        pointers[input.u8() % pointers.size()] = nullptr;

    SpliceResult result{};
    const int code = Y16Seamora(pointers, &result, height, width);
    if (code == SEAMORA_OK) {
        check(result, low, high);
        checkCut(result.y8.data(), result.height, result.width);
    } else if (code > 0 || !result.y16.empty() || !result.y8.empty() || result.height != 0 || result.width != 0) {
        __builtin_trap();
    }

    // The crop on whatever bytes are left, as a picture of the given size.
    std::vector<uint8_t> picture(pixels);
    for (uint8_t& byte : picture)
        byte = input.u8();
    checkCut(pixels > 0 ? picture.data() : nullptr, height, width);
    return 0;
}
