#pragma once

#include <string>

namespace calorix::videoanalysis {

enum class VideoFileKind {
    Unsupported = 0,
    Mp4 = 1,
    RawRecord = 2, // a ".irov" file of the measurement file library: refused
    OtherIrov = 3, // a ".irov" file without its magic: played as an MP4 file
};

// By the text after the path's last "." (case ignored); ".irov" files by their first 4 bytes.
VideoFileKind chooseVideoFileKind(const std::string& path);

} // namespace calorix::videoanalysis
