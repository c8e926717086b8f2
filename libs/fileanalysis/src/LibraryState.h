#pragma once

// The library's process-wide state: the exports keep no handles, so the still file, the record and
// the live measure contexts live in slots.

#include "FrameContexts.h"
#include "RecordReader.h"
#include "RecordWriter.h"
#include "StillFile.h"

#include "calorix/common/AtomicFileWriter.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace calorix::fileanalysis {

// The one record of the process: being written, being read, or none.
struct RecordSlot {
    std::unique_ptr<RecordWriter> writer;
    std::unique_ptr<RecordReader> reader;

    bool isEmpty() const { return writer == nullptr && reader == nullptr; }
};

// A live measure context with its own lock. Calls hold a reference while they use it, so a context
// released meanwhile stays valid until they have seen that it is.
struct LiveContext {
    std::mutex mutex;
    RealTimeMeasureContext context;
    bool isReleased = false;
};

struct LibraryState {
    // Serialises every still-file, save and body-temperature export, and the file writer.
    std::mutex stillFileMutex;
    // The open still file; empty when none is open.
    std::unique_ptr<StillFile> stillFile;
    // Writes every file the library saves (tests replace its clock and creation step).
    AtomicFileWriter writer;

    // Serialises every record export. Taken before stillFileMutex where both are needed.
    std::mutex recordMutex;
    RecordSlot record;

    // Guards the slot and the list of live contexts (not the contexts themselves).
    std::mutex liveContextsMutex;
    std::shared_ptr<LiveContext> liveContext;
    // Indexes never move: a stopped context leaves a null entry.
    std::vector<std::shared_ptr<LiveContext>> multiLiveContexts;
};

LibraryState& libraryState();

// Whether the text after the path's last "." equals `extension` when ASCII letters are compared
// without case ("jpg" takes "a.JPG", not "a.jpeg" or "jpg"). A null path has none.
bool hasExtension(const char* path, std::string_view extension);

} // namespace calorix::fileanalysis
