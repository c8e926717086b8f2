#include "VideoFileKind.h"

#include "calorix/common/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <unistd.h>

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
    // A FIFO or a device named .irov is not waited on; the file source then refuses it.
    char magic[4] = {};
    RegularFile file;
    if (file.open(path) == RegularFileResult::Opened && ::pread(file.descriptor(), magic, sizeof magic, 0) == 4 &&
        std::memcmp(magic, "OVIR", 4) == 0)
        return VideoFileKind::RawRecord;
    return VideoFileKind::OtherIrov;
}

std::optional<std::string> readVideoDeviceType(const char* path)
{
    if (!path || !isReadableRegularFile(path))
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
