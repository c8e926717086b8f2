#pragma once

// Writes a raw record file frame by frame. The file always ends with a whole frame: a frame whose
// write fails is cut off again, so a record interrupted at any point replays up to its last frame.

#include "OvFileAnalysis.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace calorix::fileanalysis {

class RecordWriter {
public:
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;
    ~RecordWriter();

    // Creates (or truncates) the file at path and writes the marker, the header with a frame count
    // of 0 and, for an extended-header model, the 16 zero bytes; null when any of it fails.
    static std::unique_ptr<RecordWriter> create(const std::string& path, const RecordHeaderInfo& header);

    // Appends one encoded frame (RecordFormat.h): its size, or -2 when it could not be written
    // (then the file is cut back to the frames before it).
    int appendFrame(const std::vector<uint8_t>& frame);
    int32_t frameCount() const { return m_frameCount; }

    // Writes the frame count into the header and closes the file: 1, or -2 when the header could
    // not be rewritten (the file is closed all the same).
    int stop();

private:
    RecordWriter(int descriptor, const RecordHeaderInfo& header);

    int m_descriptor;
    RecordFileHeader m_header{};
    uint64_t m_end = 0; // just past the last whole frame
    int32_t m_frameCount = 0;
};

} // namespace calorix::fileanalysis
