#include "ScaledValues.h"

#include <cmath>
#include <limits>

namespace calorix::imageanalysis {

namespace {

int32_t clampToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

int32_t roundToInt32(double value)
{
    return clampToInt32(std::round(value));
}

int32_t truncateToInt32(double value)
{
    return clampToInt32(std::trunc(value));
}

std::string encodeBase64(const uint8_t* bytes, uint64_t length)
{
    std::string text;
    text.reserve(static_cast<size_t>((length + 2) / 3 * 4));
    for (uint64_t i = 0; i < length; i += 3) {
        const uint32_t remaining = static_cast<uint32_t>(std::min<uint64_t>(3, length - i));
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (remaining > 1)
            group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (remaining > 2)
            group |= bytes[i + 2];
        for (uint32_t k = 0; k < 4; ++k)
            text += k <= remaining ? kBase64Alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return text;
}

bool decodeBase64(const std::string& text, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    uint32_t group = 0;
    int bits = 0;
    bool padding = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t')
            continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const char* found = c != 0 ? std::strchr(kBase64Alphabet, c) : nullptr;
        if (found == nullptr || padding)
            return false;
        group = (group << 6) | static_cast<uint32_t>(found - kBase64Alphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>(group >> bits));
            group &= (1u << bits) - 1;
        }
    }
    return true;
}

} // namespace calorix::imageanalysis
