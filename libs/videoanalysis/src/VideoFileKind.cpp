#include "VideoFileKind.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace calorix::videoanalysis {

VideoFileKind chooseVideoFileKind(const std::string& path)
{
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char character) { return char(std::tolower(character)); });
    const size_t dot = lower.rfind('.');
    if (dot == std::string::npos)
        return VideoFileKind::Unsupported;
    const std::string extension = lower.substr(dot);
    if (extension == ".mp4")
        return VideoFileKind::Mp4;
    if (extension != ".irov")
        return VideoFileKind::Unsupported;
    char magic[4] = {};
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        const size_t read = std::fread(magic, 1, sizeof magic, file);
        std::fclose(file);
        if (read == sizeof magic && std::memcmp(magic, "OVIR", 4) == 0)
            return VideoFileKind::RawRecord;
    }
    return VideoFileKind::OtherIrov;
}

std::optional<std::string> readVideoDeviceType(const char* path)
{
    if (!path)
        return std::nullopt;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path, nullptr, nullptr) < 0)
        return std::nullopt;
    std::optional<std::string> value;
    if (const AVDictionaryEntry* entry = av_dict_get(input->metadata, "Orvel Device Type", nullptr, 0))
        value = std::string(entry->value ? entry->value : "").substr(0, 49);
    avformat_close_input(&input);
    return value;
}

} // namespace calorix::videoanalysis
