#pragma once

// The bytes of the file behind our own AVIO context: a local regular file or a caller's buffer.
// Positions outside the input are refused, so a container whose index points past a cut end
// fails there instead of reading nothing.

#include "calorix/common/SteadyClock.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace decodrix::detail {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // AVIO read: bytes read, or an AVERROR code (AVERROR_EOF at the end).
    virtual int read(uint8_t* buffer, int size) = 0;
    // AVIO seek with whence SEEK_SET, SEEK_CUR, SEEK_END or AVSEEK_SIZE.
    int64_t seek(int64_t offset, int whence);
    int64_t size() const { return m_size; }
    // Shows only the bytes before end (no more than there are): reads and seeks stop there.
    void endAt(int64_t end);
    // How long since a read last delivered bytes (the source's making counts as one), on the stall
    // clock.
    calorix::SteadyClock::Duration sinceLastDelivery() const { return m_stallClock->now() - m_lastDelivery; }
    // Whether a read waited the stall limit without a byte (AbandonableReads::kStallLimit): the disk
    // stopped answering, and every later read fails at once (AVERROR(ETIMEDOUT)).
    bool hasStalled() const { return m_hasStalled.load(); }

protected:
    ByteSource();
    virtual bool moveTo(int64_t position) = 0;
    int64_t m_size = 0;
    int64_t m_position = 0;
    bool m_isEnded = false; // endAt took bytes off
    const std::shared_ptr<const calorix::SteadyClock> m_stallClock;
    calorix::SteadyClock::Duration m_lastDelivery;
    std::atomic<bool> m_hasStalled{false};
};

// Null with a reason when the path is not a readable regular file (a pipe or a device could block
// the decode thread for good). A read gives up (AVERROR_EXIT) once givesUp answers true, even while
// it is blocked in the kernel: givesUp is asked before each read and while one waits, on the
// reading thread, and must stay callable as long as the source. A read that waits the stall limit
// without a byte gives up too (AVERROR(ETIMEDOUT)), and so does every read after it.
std::unique_ptr<ByteSource> openFileSource(const std::string& path, std::function<bool()> givesUp, std::string& reason);
std::unique_ptr<ByteSource> openMemorySource(const uint8_t* data, size_t size);

// How file sources made from now on read: pread's arguments and answer (count, or -errno). Tests put
// a read that blocks, as a stalled disk does, in its place; empty restores pread.
using PositionalRead = std::function<int64_t(int descriptor, uint8_t* buffer, size_t length, int64_t offset)>;
void setPositionalReadForTesting(PositionalRead read);
// The clock the open's stall limit runs on for sources made from now on; null restores the
// system's. On a clock the test moves, a read the scheduler holds back is never a stall.
void setStallClockForTesting(std::shared_ptr<const calorix::SteadyClock> clock);

} // namespace decodrix::detail
