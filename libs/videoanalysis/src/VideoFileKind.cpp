#include "VideoFileKind.h"

#include "calorix/common/AbandonableReads.h"
#include "calorix/common/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace calorix::videoanalysis {

VideoFileKind chooseVideoFileKind(const std::string& path, const std::function<bool()>& givesUp)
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
    // A FIFO or a device named .irov is not waited on; the file source then refuses it. The read
    // runs on a reader thread the open can stop waiting for: on a failing disk or a dead share it
    // would hold the open past its stall limit and the caller's give-up.
    auto file = std::make_shared<RegularFile>();
    if (file->open(path) != RegularFileResult::Opened)
        return VideoFileKind::OtherIrov;
    uint8_t magic[4] = {};
    AbandonableReads reads;
    const int64_t got = reads.run(
        [file](uint8_t* buffer, size_t length) -> int64_t {
            for (;;) {
                const ssize_t read = ::pread(file->descriptor(), buffer, length, 0);
                if (read >= 0)
                    return read;
                if (errno != EINTR)
                    return -errno;
            }
        },
        magic, sizeof magic, givesUp ? givesUp : [] { return false; });
    if (got == AbandonableReads::kGivenUp)
        return VideoFileKind::Unanswered;
    if (got == 4 && std::memcmp(magic, "OVIR", 4) == 0)
        return VideoFileKind::RawRecord;
    return VideoFileKind::OtherIrov;
}

} // namespace calorix::videoanalysis
