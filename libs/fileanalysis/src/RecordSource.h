#pragma once

// Where the record reader takes its bytes from: a file, or memory (the fuzz target, the tests).

#include "calorix/common/AbandonableReads.h"
#include "calorix/common/SteadyClock.h"

#include <chrono>
#include <cstdint>
#include <functional>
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
    // Why the last failed readAt failed, where it was not the bytes: the disk stopped answering, or
    // the caller gave the read up. Either ends every later read at once.
    virtual bool hasStalled() const { return false; }
    virtual bool wasGivenUp() const { return false; }
    // Asks the caller's give-up now, for work on bytes already read (which asks it only while a read
    // waits for the disk): true, and every later read fails at once, when the caller gave up.
    virtual bool isGivenUpNow() { return false; }
};

// A read of a record on a disk that delivers nothing for this long ends: the disk (or share)
// stopped answering. The one limit of every reader of a file that plays (AbandonableReads.h).
constexpr std::chrono::milliseconds kRecordStallLimit = AbandonableReads::kStallLimit;

// The regular file at path, read where the wait can end: on a reader thread that the caller stops
// waiting for when givesUp (may be empty) says so, or when a read has delivered nothing for
// kRecordStallLimit; a read blocked in the kernel is left behind. Bytes already in memory are read
// on the caller's thread. Null when the file cannot be opened for reading.
std::unique_ptr<RecordSource> openWatchedRecordFile(const std::string& path, std::function<bool()> givesUp);

// For tests: the pread the watched files opened afterwards read with (empty: the system's), and
// the clock their stall limit is timed on (null: the system's).
using RecordPositionalRead = std::function<int64_t(int descriptor, uint8_t* buffer, size_t length, uint64_t offset)>;
void setRecordReadForTesting(RecordPositionalRead read);
void setRecordClockForTesting(const SteadyClock* clock);

// The regular file at path; null when it cannot be opened for reading.
std::unique_ptr<RecordSource> openRecordFile(const std::string& path);
// A source over bytes it keeps.
std::unique_ptr<RecordSource> recordInMemory(std::vector<uint8_t> bytes);

} // namespace calorix::fileanalysis
