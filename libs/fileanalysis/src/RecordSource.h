#pragma once

// Where the record reader takes its bytes from: a file, or memory (the fuzz target, the tests).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace calorix::fileanalysis {

class RecordSource {
public:
    virtual ~RecordSource() = default;
    // The size when the source was opened.
    virtual uint64_t size() const = 0;
    // Reads exactly count bytes at offset; false when the source cannot give them all.
    virtual bool readAt(uint64_t offset, void* destination, uint64_t count) = 0;
};

// The regular file at path; null when it cannot be opened for reading.
std::unique_ptr<RecordSource> openRecordFile(const std::string& path);
// A source over bytes it keeps.
std::unique_ptr<RecordSource> recordInMemory(std::vector<uint8_t> bytes);

} // namespace calorix::fileanalysis
