/*
 * Converts doubles to int32 without undefined casts, repairs UTF-8 and codes Base64 in both
 * directions. The two rounding functions differ just in how they drop the fraction and share one
 * clamp. The UTF-8 repair asks a helper for the length of the sequence at its position and copies
 * or replaces accordingly. Both Base64 directions use the same alphabet table, whose order fixes
 * the values.
 */
#include "ScaledValues.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace calorix::imageanalysis {

namespace {

int32_t clampToInt32(double value)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it, so it
    // is handled first.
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
    // std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3, where truncation
    // gives 2 and -2.
    return clampToInt32(std::round(value));
}

int32_t truncateToInt32(double value)
{
    return clampToInt32(std::trunc(value));
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t utf8SequenceLength(const std::string& text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80)
        return 1;
    size_t length = 0;
    // low and high bound the second byte alone. They narrow for four leads: 0xE0 and 0xF0 to
    // refuse overlong forms, 0xED to refuse surrogates, 0xF4 to stay within U+10FFFF.
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high)
        return 0;
    for (size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF)
            return 0;
    }
    return length;
}

} // namespace

std::string wellFormedUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8SequenceLength(text, i);
        // A bad byte is skipped alone, so a good character behind it survives: E2 82 41 becomes
        // two U+FFFD and then 'A'.
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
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
        // n remaining bytes give n + 1 characters and '=' fills the rest: the single byte 0x4D
        // makes the group 0x4D0000, whose first sextets 19 and 16 give "TQ==".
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
        // strchr would match the alphabet's terminating zero, so a zero character is ruled out
        // beforehand.
        const char* found = c != 0 ? std::strchr(kBase64Alphabet, c) : nullptr;
        if (found == nullptr || padding)
            return false;
        group = (group << 6) | static_cast<uint32_t>(found - kBase64Alphabet);
        bits += 6;
        // Fewer than 8 bits wait between characters: "TQ" gives 12 bits with the value 1232, of
        // which the top 8 are 0x4D and 4 stay in group.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<uint8_t>(group >> bits));
            group &= (1u << bits) - 1;
        }
    }
    return true;
}

} // namespace calorix::imageanalysis
