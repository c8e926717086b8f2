/*
 * Turns the key=value text that accompanies a model into an algorithm name and a whole-number
 * scale, or into nothing. The file is read in chunks up to a size limit, then split into lines
 * byte by byte; both keys are collected over the whole text and judged together at the end, so
 * their order does not matter.
 */
#include "ModelConfig.h"

#include "calorix/common/ByteReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <vector>

namespace calorix::scalvo {

namespace {

constexpr size_t kMaximumConfigBytes = 64 * 1024;
constexpr std::array<const char*, 4> kAlgorithms{"espcn", "fsrcnn", "lapsrn", "edsr"};

std::string trimmed(const std::string& text)
{
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    // The backward search stops at `begin`, so text made up of spaces gives an empty string.
    const auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return std::string(begin, end);
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<int> wholeScale(const std::string& text)
{
    // Two digits at most keep std::stoi from overflowing and throwing; a sign or a decimal point
    // fails the digit test. "08" is read as 8.
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return std::nullopt;
    const int value = std::stoi(text);
    if (value < 2 || value > 8)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ModelConfig> parseModelConfig(const uint8_t* bytes, size_t size)
{
    if (bytes == nullptr && size != 0)
        return std::nullopt;
    ByteReader reader(bytes, size);
    std::optional<std::string> algorithm;
    std::optional<int> scale;
    std::string line;
    const auto takeLine = [&]() {
        const std::string text = trimmed(line);
        line.clear();
        if (text.empty() || text[0] == '#' || text[0] == ';' || text[0] == '[')
            return;
        const size_t equals = text.find('=');
        if (equals == std::string::npos)
            return;
        const std::string key = lowered(trimmed(text.substr(0, equals)));
        const std::string value = trimmed(text.substr(equals + 1));
        if (key == "algorithm") {
            const std::string name = lowered(value);
            const bool known = std::any_of(kAlgorithms.begin(), kAlgorithms.end(),
                                           [&](const char* candidate) { return name == candidate; });
            // The last line for a key wins, even with an unusable value: "espcn" followed by
            // "bicubic" leaves no algorithm.
            algorithm = known ? std::optional<std::string>(name) : std::nullopt;
        } else if (key == "scale") {
            scale = wholeScale(value);
        }
    };
    while (!reader.atEnd()) {
        const uint8_t byte = reader.u8();
        // Either character ends a line; "\r\n" therefore yields an additional empty line, which is
        // skipped.
        if (byte == '\n' || byte == '\r')
            takeLine();
        else
            line.push_back(static_cast<char>(byte));
    }
    // The last line may end without a line break.
    takeLine();
    if (!algorithm || !scale)
        return std::nullopt;
    return ModelConfig{*algorithm, *scale};
}

std::optional<ModelConfig> readModelConfig(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    char chunk[4096];
    // A short final chunk makes read() fail although bytes arrived, so gcount() decides whether
    // there is something left to keep.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + file.gcount());
        if (bytes.size() > kMaximumConfigBytes)
            return std::nullopt;
    }
    // Reaching the end sets the eof and fail bits; the bad bit means a real read error, and a
    // partly read text must not be parsed.
    if (file.bad())
        return std::nullopt;
    return parseModelConfig(bytes.data(), bytes.size());
}

} // namespace calorix::scalvo
