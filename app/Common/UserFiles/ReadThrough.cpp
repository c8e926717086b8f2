#include "Common/UserFiles/ReadThrough.h"

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/common/AbandonableReads.h"
#include "calorix/common/RegularFile.h"
#include "calorix/common/SteadyClock.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

constexpr size_t kReadBytes = size_t(1) << 20;
// A view's picture data is read in these steps, so little past its end marker is read.
constexpr uint64_t kScanReadBytes = uint64_t(64) << 10;

struct ReadThroughSettings {
    std::mutex mutex;
    std::shared_ptr<const FileRead> read;
    std::shared_ptr<const calorix::SteadyClock> stallClock;
};

ReadThroughSettings& settings()
{
    static ReadThroughSettings* const shared = new ReadThroughSettings;
    return *shared;
}

// The read the tests put in place of pread (null: pread) and the stall limit.
std::pair<std::shared_ptr<const FileRead>, std::chrono::milliseconds> currentSettings()
{
    ReadThroughSettings& shared = settings();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    return {shared.read, kFileStallLimit};
}

// The clock the stall limit runs on: the tests' (null: the system's).
std::shared_ptr<const calorix::SteadyClock> currentStallClock()
{
    ReadThroughSettings& shared = settings();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    if (shared.stallClock)
        return shared.stallClock;
    // Not owned: the system clock lives as long as the process.
    return std::shared_ptr<const calorix::SteadyClock>(std::shared_ptr<void>(), &calorix::SteadyClock::system());
}

// A read at an offset, as the tests or pread run it: the count, or -errno.
int64_t readAt(const calorix::RegularFile& file, const FileRead* testRead, uint8_t* into, size_t length,
               uint64_t offset)
{
    if (testRead)
        return (*testRead)(file.descriptor(), into, length, int64_t(offset));
    for (;;) {
        const ssize_t count = ::pread(file.descriptor(), into, length, off_t(offset));
        if (count >= 0 || errno != EINTR)
            return count >= 0 ? int64_t(count) : int64_t(-errno);
    }
}

// The caller's givesUp, which the program's end answers for every read.
std::function<bool()> orAtTheProgramsEnd(const std::function<bool()>& givesUp)
{
    return [&givesUp] { return userfileroom::isProgramEnding() || (givesUp && givesUp()); };
}

// Walks a JPEG file's segments on the reader thread and delivers what a decoder of its picture
// needs. Walked in one pass over as many reads as the delivered bytes need.
class ViewWalk {
public:
    // Opened on the reader thread too: an open on a stalled disk can block (a FUSE open waits for
    // the file's pages that a stalled read holds).
    ViewWalk(std::string path, std::shared_ptr<const FileRead> testRead)
        : m_path(std::move(path)), m_file(std::make_shared<calorix::RegularFile>()), m_testRead(std::move(testRead))
    {
    }

    // Up to room bytes (room >= 2, and no smaller than a segment unless the file is) into into; 0
    // once all is delivered; -errno when a read fails.
    int64_t deliver(uint8_t* into, size_t room)
    {
        if (m_stage == Stage::Open) {
            m_isOpened = m_file->open(m_path) == calorix::RegularFileResult::Opened;
            m_size = m_isOpened ? m_file->size() : 0;
            m_stage = m_isOpened ? Stage::Start : Stage::Done;
        }
        size_t out = 0;
        while (out < room && m_stage != Stage::Done) {
            int64_t step = 0;
            switch (m_stage) {
            case Stage::Start:
                step = start(into + out, room - out);
                break;
            case Stage::Marker:
                step = marker(into + out, room - out);
                break;
            case Stage::Scan:
                step = scan(into + out, room - out);
                break;
            case Stage::Rest:
                step = rest(into + out, room - out);
                break;
            case Stage::Open:
            case Stage::Done:
                break;
            }
            if (step < 0)
                return step;
            if (step == kFull)
                break;
            out += size_t(step);
        }
        m_delivered += out;
        return int64_t(out);
    }

    // Read once a delivery has returned: all is delivered.
    bool isDone() const { return m_stage == Stage::Done; }
    bool isOpened() const { return m_isOpened; }
    // Done before the rest of a file that is no JPEG (or one that breaks): the decoder would take
    // it whole, and with what was delivered that is more than a still.
    bool isTooLarge() const { return m_isTooLarge; }
    uint64_t delivered() const { return m_delivered; }

private:
    enum class Stage { Open, Start, Marker, Scan, Rest, Done };
    static constexpr int64_t kFull = std::numeric_limits<int64_t>::max();

    // Small reads (the markers and the tables between them) come from one window read ahead.
    int64_t read(uint8_t* into, size_t length, uint64_t offset)
    {
        if (length > kWindowBytes / 4)
            return readAt(*m_file, m_testRead.get(), into, length, offset);
        if (offset < m_windowStart || offset + length > m_windowStart + m_windowLength) {
            const int64_t got = readAt(*m_file, m_testRead.get(), m_window, kWindowBytes, offset);
            if (got < 0)
                return got;
            m_windowStart = offset;
            m_windowLength = uint64_t(got);
        }
        const size_t count = size_t(std::min<uint64_t>(length, m_windowStart + m_windowLength - offset));
        std::memcpy(into, m_window + (offset - m_windowStart), count);
        return int64_t(count);
    }

    int64_t start(uint8_t* into, size_t room)
    {
        if (room < 2)
            return kFull;
        const int64_t got = read(into, std::min<uint64_t>(2, m_size), 0);
        if (got < 0)
            return got;
        if (got == 2 && into[0] == 0xFF && into[1] == 0xD8) {
            m_offset = 2;
            m_stage = Stage::Marker;
            return 2;
        }
        return toRest(); // no JPEG: the whole file, for the decoder to judge
    }

    // What is left goes to the decoder as it is, unless that makes more than a still.
    int64_t toRest()
    {
        if (m_size - m_offset + m_delivered > calorix::kLargestStillBytes) {
            m_isTooLarge = true;
            m_stage = Stage::Done;
        } else {
            m_stage = Stage::Rest;
        }
        return 0;
    }

    int64_t marker(uint8_t* into, size_t room)
    {
        uint8_t head[4] = {};
        const int64_t got = read(head, size_t(std::min<uint64_t>(4, m_size - m_offset)), m_offset);
        if (got < 0)
            return got;
        if (got < 2 || head[0] != 0xFF)
            return toRest(); // broken: what is left, as it is
        const uint8_t code = head[1];
        if (code == 0xFF) {
            ++m_offset; // a fill byte
            return 0;
        }
        uint64_t length = 2;
        if (code != 0xD9 && code != 0x01 && !(code >= 0xD0 && code <= 0xD8)) {
            const uint64_t declared = got < 4 ? 0 : (uint64_t(head[2]) << 8 | head[3]);
            if (declared < 2 || m_offset + 2 + declared > m_size)
                return toRest();
            length = 2 + declared;
            // A radiometric picture's frames and tables; Adobe's APP14 tells the decoder the colours.
            if (code >= 0xE2 && code <= 0xEF && code != 0xEE) {
                m_offset += length;
                return 0;
            }
        }
        if (length > room)
            return kFull;
        const int64_t copied = read(into, size_t(length), m_offset);
        if (copied < 0)
            return copied;
        m_offset += uint64_t(copied);
        if (uint64_t(copied) < length || code == 0xD9)
            m_stage = Stage::Done; // the end, or a file cut shorter meanwhile
        else if (code == 0xDA)
            m_stage = Stage::Scan;
        return copied;
    }

    // Entropy-coded data up to the next marker; a 0xFF before 0x00 (a stuffed byte), a restart
    // marker or another 0xFF is part of it.
    int64_t scan(uint8_t* into, size_t room)
    {
        const size_t length = size_t(std::min<uint64_t>({room, m_size - m_offset, kScanReadBytes}));
        if (length == 0) {
            m_stage = Stage::Done;
            return 0;
        }
        const int64_t got = read(into, length, m_offset);
        if (got <= 0) {
            m_stage = Stage::Done;
            return got;
        }
        const size_t count = size_t(got);
        size_t at = 0;
        while (at < count) {
            const void* found = std::memchr(into + at, 0xFF, count - at);
            if (!found)
                break;
            const size_t mark = size_t(static_cast<const uint8_t*>(found) - into);
            if (mark + 1 >= count) {
                // The file's last byte; also where a read gave only this 0xFF of more asked for: a
                // file that reads shorter than its size (a share's stale size, a file cut
                // meanwhile) ends there, rather than being asked for that byte again and again.
                if (m_offset + count >= m_size || (mark == 0 && count < length))
                    break;
                // The marker's second byte is in the next read: that read starts at its 0xFF.
                m_offset += mark;
                return mark > 0 ? int64_t(mark) : kFull;
            }
            const uint8_t code = into[mark + 1];
            if (code == 0x00 || code == 0xFF || (code >= 0xD0 && code <= 0xD7)) {
                at = mark + (code == 0xFF ? 1 : 2);
                continue;
            }
            m_offset += mark;
            m_stage = Stage::Marker;
            return int64_t(mark);
        }
        m_offset += count;
        return int64_t(count);
    }

    int64_t rest(uint8_t* into, size_t room)
    {
        const size_t length = size_t(std::min<uint64_t>(room, m_size - m_offset));
        const int64_t got = length == 0 ? 0 : read(into, length, m_offset);
        if (got <= 0)
            m_stage = Stage::Done;
        else
            m_offset += uint64_t(got);
        return got;
    }

    std::string m_path;
    std::shared_ptr<calorix::RegularFile> m_file;
    std::shared_ptr<const FileRead> m_testRead;
    bool m_isOpened = false;
    bool m_isTooLarge = false;
    static constexpr size_t kWindowBytes = 4096;
    uint8_t m_window[kWindowBytes];
    uint64_t m_windowStart = 0;
    uint64_t m_windowLength = 0;
    uint64_t m_size = 0;
    uint64_t m_offset = 0;
    uint64_t m_delivered = 0;
    Stage m_stage = Stage::Open;
};

// What a read-through asks between the slices of its wait: whether the caller gives up, or the
// stall limit has passed since the last bytes came.
class StallWatch {
public:
    StallWatch(const std::function<bool()>& givesUp, std::chrono::milliseconds limit)
        : m_givesUp(givesUp), m_limit(limit), m_clock(currentStallClock()), m_lastProgress(m_clock->now())
    {
    }
    bool stops()
    {
        if (m_givesUp && m_givesUp())
            return true;
        m_isStalled = m_clock->now() - m_lastProgress >= m_limit;
        return m_isStalled;
    }
    void delivered()
    {
        m_lastProgress = m_clock->now();
        userfileroom::answered();
    }
    bool isStalled() const { return m_isStalled; }
    // The wait for the next read starts now, without telling the room of an answer.
    void restart() { m_lastProgress = m_clock->now(); }

private:
    const std::function<bool()>& m_givesUp;
    const std::chrono::milliseconds m_limit;
    const std::shared_ptr<const calorix::SteadyClock> m_clock;
    calorix::SteadyClock::Duration m_lastProgress;
    bool m_isStalled = false;
};

} // namespace

struct FileReadThrough::Reader {
    calorix::AbandonableReads reads;
    // The blocks of a file not kept whole, handed on from here; shared with the first block's read,
    // which a caller that gives up leaves behind with it.
    std::shared_ptr<calorix::FileBytes> buffer = std::make_shared<calorix::FileBytes>();
};

FileReadThrough::FileReadThrough() : m_reader(std::make_unique<Reader>()) {}

ReadThroughResult FileReadThrough::leaveBlockedRead(bool isStalled)
{
    // The next file must not wait behind the read left blocked in the kernel.
    m_reader = std::make_unique<Reader>();
    return isStalled ? ReadThroughResult::Stalled : ReadThroughResult::GivenUp;
}

FileReadThrough::~FileReadThrough() = default;

ReadThroughResult FileReadThrough::readAtMost(const QString& path, uint64_t largestBytes,
                                              const std::function<bool()>& givesUp, QByteArray* bytes)
{
    return readWhole(path, givesUp, bytes, std::max<uint64_t>(largestBytes, 1));
}

ReadThroughResult FileReadThrough::readInto(const QString& path, uint64_t largestBytes,
                                            const std::function<bool()>& givesUp, const ReadSink& sink,
                                            uint64_t* readBytes)
{
    return readWhole(path, givesUp, nullptr, std::max<uint64_t>(largestBytes, 1), &sink, readBytes);
}

ReadThroughResult FileReadThrough::readView(const QString& path, const std::function<bool()>& givesUp,
                                            QByteArray* bytes)
{
    QByteArray* const kept[] = {bytes};
    return readViewsOf({path}, givesUp, kept);
}

ReadThroughResult FileReadThrough::readViews(const QString& path, const QString& partnerPath,
                                             const std::function<bool()>& givesUp, QByteArray* bytes,
                                             QByteArray* partnerBytes)
{
    QByteArray* const kept[] = {bytes, partnerBytes};
    return readViewsOf({path, partnerPath}, givesUp, kept);
}

ReadThroughResult FileReadThrough::readViewsOf(const QStringList& paths, const std::function<bool()>& callerGivesUp,
                                               QByteArray* const* kept)
{
    const std::function<bool()> givesUp = orAtTheProgramsEnd(callerGivesUp);
    const auto now = currentSettings();
    const std::shared_ptr<const FileRead> testRead = now.first;
    const std::chrono::milliseconds stallLimit = now.second;
    std::vector<std::shared_ptr<ViewWalk>> walks;
    for (const QString& path : paths) {
        kept[walks.size()]->clear();
        walks.push_back(std::make_shared<ViewWalk>(QFile::encodeName(path).toStdString(), testRead));
    }
    QByteArray& bytes = *kept[0];
    if (userfileroom::isProgramEnding())
        return ReadThroughResult::GivenUp;
    uint64_t offset = 0;
    StallWatch watch(givesUp, stallLimit);
    const auto stops = [&watch] { return watch.stops(); };
    // All walked in the same reads of the reader thread where they fit: a page of thumbnails waits
    // for it once per picture.
    const auto run = [walks](uint8_t* into, size_t room) -> int64_t {
        size_t out = 0;
        for (const std::shared_ptr<ViewWalk>& walk : walks) {
            if (walk->isDone())
                continue;
            const int64_t got = walk->deliver(into + out, room - out);
            if (got < 0)
                return got;
            out += size_t(got);
            if (!walk->isDone())
                break; // the room is full
        }
        return int64_t(out);
    };
    while (!walks.back()->isDone()) {
        if (offset + kReadBytes > calorix::kLargestStillBytes) {
            bytes.clear();
            return ReadThroughResult::TooLarge; // no picture's view is that large
        }
        bytes.resize(int(offset + kReadBytes));
        // Growing our own buffer is no silence of the disk: the next read's wait starts after it.
        if (offset > 0)
            watch.restart();
        const int64_t got =
            m_reader->reads.run(run, reinterpret_cast<uint8_t*>(bytes.data()) + offset, kReadBytes, stops);
        if (got == calorix::AbandonableReads::kGivenUp) {
            bytes.clear();
            return leaveBlockedRead(watch.isStalled());
        }
        if (got < 0) {
            bytes.clear();
            return ReadThroughResult::Failed;
        }
        bytes.resize(int(offset + uint64_t(got)));
        offset += uint64_t(got);
        // A delivery of nothing is no sign of a disk that answers.
        if (got > 0)
            watch.delivered();
    }
    for (const std::shared_ptr<ViewWalk>& walk : walks) {
        if (!walk->isOpened() || walk->isTooLarge()) {
            bytes.clear();
            return walk->isOpened() ? ReadThroughResult::TooLarge : ReadThroughResult::CannotOpen;
        }
    }
    // Split what was delivered in a row: the last file's part first, so the first keeps its storage.
    int end = bytes.size();
    for (size_t index = walks.size(); index-- > 1;) {
        const int start = end - int(walks[index]->delivered());
        *kept[index] = bytes.mid(start, end - start);
        end = start;
    }
    bytes.truncate(end);
    return ReadThroughResult::Read;
}

ReadThroughResult FileReadThrough::readWhole(const QString& path, const std::function<bool()>& callerGivesUp,
                                             QByteArray* bytes, uint64_t largestBytes, const ReadSink* sink,
                                             uint64_t* sunkBytes)
{
    const std::function<bool()> givesUp = orAtTheProgramsEnd(callerGivesUp);
    if (bytes)
        bytes->clear();
    if (sunkBytes)
        *sunkBytes = 0;
    if (userfileroom::isProgramEnding())
        return ReadThroughResult::GivenUp; // not even the open, which a dead disk can hold
    const auto now = currentSettings();
    const std::shared_ptr<const FileRead> testRead = now.first;
    const std::chrono::milliseconds stallLimit = now.second;
    // Opened on the reader thread with the first block read, under the stall limit and givesUp: an
    // open on a disk that stopped answering blocks in the kernel as a read does. One hand-over to the
    // reader thread serves the open, the size's check and the first block, which it reads straight
    // into the caller's bytes (sized then) or its own block: no copy between.
    struct Opening {
        bool isOpened = false;
        bool isTooLarge = false;
        uint64_t size = 0;
        QByteArray kept;
    };
    auto file = std::make_shared<calorix::RegularFile>();
    auto opening = std::make_shared<Opening>();
    const std::shared_ptr<calorix::FileBytes> firstBlock = m_reader->buffer;
    const uint64_t largest = std::min(largestBytes, uint64_t(std::numeric_limits<int>::max()));
    const bool keeps = bytes != nullptr;
    calorix::AbandonableReads::Read openAndRead = [file, opening, firstBlock, largest, keeps, testRead,
                                                   name = QFile::encodeName(path).toStdString()](uint8_t*, size_t) {
        if (file->open(name) != calorix::RegularFileResult::Opened)
            return int64_t(-ENOENT);
        opening->isOpened = true;
        opening->size = file->size();
        // Refused from its size before a byte is read.
        opening->isTooLarge = opening->size > largest;
        const size_t length = opening->isTooLarge ? 0 : size_t(std::min<uint64_t>(opening->size, kReadBytes));
        if (length == 0)
            return int64_t(0);
        uint8_t* into = nullptr;
        const bool isKept = keeps && opening->size <= calorix::kLargestStillBytes;
        if (isKept) {
            opening->kept.reserve(int(opening->size)); // grown once, not copied again at every read
            opening->kept.resize(int(length));
            into = reinterpret_cast<uint8_t*>(opening->kept.data());
        } else {
            if (firstBlock->size() < length)
                firstBlock->resize(length);
            into = firstBlock->data();
        }
        const int64_t got = readAt(*file, testRead.get(), into, length, 0);
        if (isKept)
            opening->kept.resize(int(std::max<int64_t>(got, 0)));
        return got;
    };
    StallWatch watch(givesUp, stallLimit);
    const auto stops = [&watch] { return watch.stops(); };
    // Nothing to copy out: the read put its block where it stays.
    uint8_t none = 0;
    const int64_t firstGot = m_reader->reads.run(std::move(openAndRead), &none, 0, stops);
    if (firstGot == calorix::AbandonableReads::kGivenUp)
        return leaveBlockedRead(watch.isStalled());
    if (!opening->isOpened)
        return ReadThroughResult::CannotOpen;
    userfileroom::answered();
    if (opening->isTooLarge)
        return ReadThroughResult::TooLarge;
    if (firstGot < 0)
        return ReadThroughResult::Failed;
    const uint64_t size = opening->size;
    if (bytes) {
        if (size > calorix::kLargestStillBytes)
            bytes = nullptr; // read through, but not kept
        else
            *bytes = std::move(opening->kept);
    }
    if (sink && !sink->begin(size))
        return ReadThroughResult::Failed;
    if (sink && firstGot > 0 && !sink->take(firstBlock->data(), size_t(firstGot)))
        return ReadThroughResult::Failed;
    uint64_t offset = uint64_t(firstGot);
    if (firstGot > 0)
        watch.delivered();
    // A first read of nothing: a file shorter than it was, as below.
    const bool isCut = firstGot == 0 && size > 0;
    while (!isCut && offset < size) {
        const size_t length = size_t(std::min<uint64_t>(size - offset, kReadBytes));
        uint8_t* target = nullptr;
        if (bytes) {
            // Straight into the caller's bytes: no cleared buffer and no copy between.
            bytes->resize(int(offset + length));
            target = reinterpret_cast<uint8_t*>(bytes->data()) + offset;
            // Growing our own buffer (a copy of all read so far) is no silence of the disk.
            if (offset > 0)
                watch.restart();
        } else {
            calorix::FileBytes& buffer = *m_reader->buffer;
            if (buffer.size() < length)
                buffer.resize(length);
            target = buffer.data();
        }
        calorix::AbandonableReads::Read run = [file, testRead, offset](uint8_t* into, size_t room) {
            return readAt(*file, testRead.get(), into, room, offset);
        };
        const int64_t got = m_reader->reads.run(std::move(run), target, length, stops);
        if (got == calorix::AbandonableReads::kGivenUp) {
            if (bytes)
                bytes->clear();
            return leaveBlockedRead(watch.isStalled());
        }
        if (got < 0) {
            if (bytes)
                bytes->clear();
            return ReadThroughResult::Failed;
        }
        if (bytes)
            bytes->resize(int(offset + uint64_t(got)));
        if (got == 0)
            break; // a file shorter than it was: the parsers say what they make of it
        // Handed on from the reader's buffer, which stays in the caches: no buffer of the file's size.
        if (sink && !sink->take(target, size_t(got)))
            return ReadThroughResult::Failed;
        offset += uint64_t(got);
        watch.delivered();
    }
    if (sunkBytes)
        *sunkBytes = offset;
    return ReadThroughResult::Read;
}

void setFileReadForTesting(FileRead read)
{
    ReadThroughSettings& shared = settings();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    shared.read = read ? std::make_shared<const FileRead>(std::move(read)) : nullptr;
}

std::shared_ptr<const calorix::SteadyClock> fileStallClock()
{
    return currentStallClock();
}

void setFileStallClockForTesting(std::shared_ptr<const calorix::SteadyClock> clock)
{
    ReadThroughSettings& shared = settings();
    const std::lock_guard<std::mutex> lock(shared.mutex);
    shared.stallClock = std::move(clock);
}
