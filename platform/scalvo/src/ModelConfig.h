#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace calorix::scalvo {

// What "<model>.ini" says about a super-resolution model file.
struct ModelConfig {
    std::string algorithm; // espcn, fsrcnn, lapsrn or edsr
    int scale = 0;         // 2 .. 8
};

// Reads "key=value" lines (spaces around either ignored, "#" or ";" comment lines and "[section]"
// lines skipped, keys and the algorithm name in any case). Nothing unless both keys hold a known
// algorithm and a whole-number scale of 2 .. 8.
std::optional<ModelConfig> parseModelConfig(const uint8_t* bytes, size_t size);

// The same for a file; nothing when it is missing, unreadable or over 64 KiB.
std::optional<ModelConfig> readModelConfig(const std::string& path);

} // namespace calorix::scalvo
