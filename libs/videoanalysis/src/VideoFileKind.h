#pragma once

#include <functional>
#include <string>

namespace calorix::videoanalysis {

enum class VideoFileKind {
    Unsupported = 0,
    Mp4 = 1,
    RawRecord = 2, // a ".irov" file of the measurement file library: refused
    OtherIrov = 3, // a ".irov" file without its magic: played as an MP4 file
    Unanswered,    // a ".irov" file whose first bytes did not come before givesUp said yes
};

// By the text after the path's last "." (case ignored); ".irov" files by their first 4 bytes, read
// where the wait can end: givesUp (may be empty) is asked while the read runs.
VideoFileKind chooseVideoFileKind(const std::string& path, const std::function<bool()>& givesUp = {});

} // namespace calorix::videoanalysis
