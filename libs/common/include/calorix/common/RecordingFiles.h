#pragma once

// The files a live recording writes: the caller names a path without a suffix, and the camera
// library appends the suffix of each file the recording's type asks for.

#include <vector>

namespace calorix::recordingfiles {

constexpr const char* kMp4Suffix = ".mp4";
constexpr const char* kRawRecordSuffix = ".irov";

// Type 1 writes the MP4 file, 2 the raw record, 3 (or 0 with both streams running) both.
constexpr bool writesMp4(int type)
{
    return type != 2;
}
constexpr bool writesRawRecord(int type)
{
    return type != 1;
}

// The suffixes of the files of type, the MP4 file's first.
inline std::vector<const char*> suffixesOf(int type)
{
    std::vector<const char*> suffixes;
    if (writesMp4(type))
        suffixes.push_back(kMp4Suffix);
    if (writesRawRecord(type))
        suffixes.push_back(kRawRecordSuffix);
    return suffixes;
}

} // namespace calorix::recordingfiles
