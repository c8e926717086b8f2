#include "VideoFileKind.h"

#include "calorix/common/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <unistd.h>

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

} // namespace calorix::videoanalysis
