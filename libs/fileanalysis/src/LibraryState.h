#pragma once

// The library's process-wide state: the exports keep no handles, so the still file lives in one slot.

#include "StillFile.h"

#include "calorix/common/AtomicFileWriter.h"

#include <memory>
#include <mutex>
#include <string_view>

namespace calorix::fileanalysis {

struct LibraryState {
    // Serialises every still-file, save and body-temperature export.
    std::mutex stillFileMutex;
    // The open still file; empty when none is open.
    std::unique_ptr<StillFile> stillFile;
    // Writes every file the library saves (tests replace its clock and creation step).
    AtomicFileWriter writer;
};

LibraryState& libraryState();

// Whether the text after the path's last "." equals `extension` when ASCII letters are compared
// without case ("jpg" takes "a.JPG", not "a.jpeg" or "jpg"). A null path has none.
bool hasExtension(const char* path, std::string_view extension);

} // namespace calorix::fileanalysis
