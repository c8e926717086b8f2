#include "ByteSource.h"

#include "Decodrix.h"
#include "calorix/common/AbandonableReads.h"
#include "calorix/common/RegularFile.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
}

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <unistd.h>

namespace decodrix::detail {

static_assert(Decodrix::kReadStallLimit == calorix::AbandonableReads::kStallLimit, "one stall limit for every read");

int64_t ByteSource::seek(int64_t offset, int whence)
{
    whence &= ~AVSEEK_FORCE;
    if (whence == AVSEEK_SIZE)
        return m_size;
    int64_t base = 0;
    if (whence == SEEK_CUR)
        base = m_position;
    else if (whence == SEEK_END)
        base = m_size;
    else if (whence != SEEK_SET)
        return AVERROR(EINVAL);
    if ((offset > 0 && base > std::numeric_limits<int64_t>::max() - offset) || base + offset < 0 ||
        base + offset > m_size)
        return AVERROR(EINVAL);
    if (!moveTo(base + offset))
        return AVERROR(EIO);
    m_position = base + offset;
    return m_position;
}

void ByteSource::endAt(int64_t end)
{
    if (end >= 0 && end < m_size) {
        m_size = end;
        m_isEnded = true;
    }
}

namespace {

std::shared_ptr<const calorix::SteadyClock>& stallClockForTesting()
{
    static std::shared_ptr<const calorix::SteadyClock> clock;
    return clock;
}

std::shared_ptr<const calorix::SteadyClock> currentStallClock()
{
    if (stallClockForTesting())
        return stallClockForTesting();
    // Not owned: the system clock lives as long as the process.
    return std::shared_ptr<const calorix::SteadyClock>(std::shared_ptr<void>(), &calorix::SteadyClock::system());
}

} // namespace

ByteSource::ByteSource() : m_stallClock(currentStallClock()), m_lastDelivery(m_stallClock->now()) {}

namespace {

std::shared_ptr<const PositionalRead>& positionalReadForTesting()
{
    static std::shared_ptr<const PositionalRead> read;
    return read;
}

// A local file, read at the source's position. The bytes are read (ahead, while the reads go on
// through the file) on a reader thread that the source stops waiting for when givesUp says so: a
// read blocked in the kernel (a failing disk, a dead share) holds neither a stop nor an open given
// up. The descriptor stays open for a read given up until that read returns. Bytes already in
// memory are read on the calling thread, straight into the caller's buffer.
class FileSource final : public ByteSource {
public:
    FileSource(const std::shared_ptr<calorix::RegularFile>& file, std::function<bool()> givesUp)
        : m_givesUp(std::move(givesUp)),
          m_reads(
              [file, testRead = positionalReadForTesting()](uint64_t offset, uint8_t* target,
                                                            size_t length) -> int64_t {
                  if (testRead)
                      return (*testRead)(file->descriptor(), target, length, int64_t(offset));
                  for (;;) {
                      const ssize_t count = ::pread(file->descriptor(), target, length, off_t(offset));
                      if (count >= 0 || errno != EINTR)
                          return count >= 0 ? int64_t(count) : int64_t(-errno);
                  }
              },
              // A test's read stands for the kernel's: none at hand.
              [file, atHand = positionalReadForTesting()
                                  ? nullptr
                                  : std::make_shared<calorix::FileBytesAtHand>(file->descriptor(), file->size())](
                  uint64_t offset, uint8_t* target, size_t length) -> int64_t {
                  return atHand ? atHand->read(offset, target, length) : -EOPNOTSUPP;
              })
    {
        m_size = int64_t(file->size());
    }

    int read(uint8_t* buffer, int size) override
    {
        if (size <= 0)
            return 0;
        // A whole file is read as the system gives it; a file shown in part stops at its end.
        if (m_isEnded && m_position >= m_size)
            return AVERROR_EOF;
        const auto wanted = size_t(m_isEnded ? std::min<int64_t>(size, m_size - m_position) : size);
        // Asked before each read, also one the bytes read ahead answer.
        if (m_givesUp && m_givesUp())
            return AVERROR_EXIT;
        // A disk that stopped answering is not waited for again.
        if (m_hasStalled.load())
            return AVERROR(ETIMEDOUT);
        const int64_t got =
            m_reads.readAtWithinStallLimit(uint64_t(m_position), buffer, wanted, m_givesUp, *m_stallClock);
        if (got == calorix::AbandonableReads::kGivenUp)
            return AVERROR_EXIT;
        if (got == calorix::AbandonableReads::kStalled) {
            m_hasStalled = true;
            return AVERROR(ETIMEDOUT);
        }
        if (got > 0) {
            m_lastDelivery = m_stallClock->now();
            m_position += got;
            return int(got);
        }
        return got == 0 ? AVERROR_EOF : AVERROR(int(-got));
    }

protected:
    bool moveTo(int64_t) override { return true; }

private:
    const std::function<bool()> m_givesUp;
    calorix::AbandonableReads m_reads;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : m_data(data) { m_size = int64_t(size); }

    int read(uint8_t* buffer, int size) override
    {
        if (m_position >= m_size)
            return AVERROR_EOF;
        const int64_t count = std::min<int64_t>(std::max(size, 0), m_size - m_position);
        std::memcpy(buffer, m_data + m_position, size_t(count));
        m_position += count;
        return int(count);
    }

protected:
    bool moveTo(int64_t) override { return true; }

private:
    const uint8_t* m_data;
};

} // namespace

std::unique_ptr<ByteSource> openFileSource(const std::string& path, std::function<bool()> givesUp, std::string& reason)
{
    calorix::RegularFile file;
    if (file.open(path) != calorix::RegularFileResult::Opened) {
        reason = "not a readable regular file";
        return nullptr;
    }
    return std::make_unique<FileSource>(std::make_shared<calorix::RegularFile>(std::move(file)), std::move(givesUp));
}

void setPositionalReadForTesting(PositionalRead read)
{
    positionalReadForTesting() = read ? std::make_shared<const PositionalRead>(std::move(read)) : nullptr;
}

void setStallClockForTesting(std::shared_ptr<const calorix::SteadyClock> clock)
{
    stallClockForTesting() = std::move(clock);
}

std::unique_ptr<ByteSource> openMemorySource(const uint8_t* data, size_t size)
{
    if (!data)
        size = 0;
    static const uint8_t nothing = 0;
    return std::make_unique<MemorySource>(data ? data : &nothing, size);
}

} // namespace decodrix::detail
