// A user's file is read through at a bound: a disk that stops answering ends the read at the stall
// limit, the user's word ends it at once, and what is no regular file is never waited on.

#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "StallingFileReads.h"

#include "calorix/common/RegularFile.h"
#include "calorix/testsupport/TempDir.h"

#include <QBuffer>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace calorix::apptest {
namespace {

using namespace std::chrono_literals;

// A user's file read whole, as the room's reads do.
ReadThroughResult readWhole(const QString& path, const std::function<bool()>& givesUp)
{
    return readUserFile(path, calorix::kLargestStillBytes, givesUp).result;
}

// The read-through of path on a thread of its own, and how often it has asked whether to give up.
class ReadOnAThread {
public:
    explicit ReadOnAThread(const QString& path)
        : m_result(std::async(std::launch::async, [this, path] {
              const ReadThroughResult result = readWhole(path, [this] {
                  const std::lock_guard<std::mutex> lock(m_mutex);
                  ++m_questions;
                  m_changed.notify_all();
                  return m_isAbandoned;
              });
              const std::lock_guard<std::mutex> lock(m_mutex);
              m_isFinished = true;
              m_changed.notify_all();
              return result;
          }))
    {
    }
    // A test that failed halfway does not wait for the stall clock.
    ~ReadOnAThread()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_isAbandoned = true;
        }
        if (m_result.valid())
            m_result.wait();
    }
    int questions()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_questions;
    }
    // Waits until it has asked count times in all, or has finished; true when it is still reading.
    bool isReadingAfterQuestions(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, 60s, [&] { return m_questions >= count || m_isFinished; });
        return !m_isFinished;
    }
    std::future_status waitFor(std::chrono::seconds timeout) { return m_result.wait_for(timeout); }
    ReadThroughResult result() { return m_result.get(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_questions = 0;
    bool m_isFinished = false;
    bool m_isAbandoned = false;
    std::future<ReadThroughResult> m_result;
};

TEST(ReadThrough, AFileIsReadToItsEndOrEndsAtTheStallLimitOrTheUsersWord)
{
    testsupport::TempDir dir;
    const QString picture = QString::fromStdString(dir.writeFile("picture.jpg", std::string(64 * 1024, 'p')));
    EXPECT_EQ(readWhole(picture, {}), ReadThroughResult::Read);
    EXPECT_EQ(readWhole(QString::fromStdString(dir.writeFile("empty.jpg", "")), {}), ReadThroughResult::Read);

    {
        // The limit, to the millisecond, on the stall clock the test moves.
        StallingFileReads disk;
        ReadOnAThread read(picture);
        ASSERT_TRUE(disk.waitUntilBlocked());
        disk.advanceStallClock(kFileStallLimit - 1ms);
        // A question asked after the step is followed by the look at the clock that came with it.
        const int asked = read.questions();
        EXPECT_TRUE(read.isReadingAfterQuestions(asked + 2)) << "ended before the limit";
        disk.advanceStallClock(1ms);
        ASSERT_EQ(read.waitFor(60s), std::future_status::ready);
        EXPECT_EQ(read.result(), ReadThroughResult::Stalled);
    }
    {
        // The clock stands still: the user's word ends the wait.
        StallingFileReads disk;
        EXPECT_EQ(readWhole(picture, [&disk] { return disk.isBlocked(); }), ReadThroughResult::GivenUp);
    }
    EXPECT_EQ(readWhole(picture, [] { return true; }), ReadThroughResult::GivenUp);
}

// One reader serves many files; a read left blocked in the kernel does not hold the next file.
TEST(ReadThrough, TheNextFileDoesNotWaitBehindAReadLeftBlocked)
{
    testsupport::TempDir dir;
    const QString first = QString::fromStdString(dir.writeFile("first.jpg", std::string(64 * 1024, 'p')));
    const QString second = QString::fromStdString(dir.writeFile("second.jpg", std::string(64 * 1024, 'q')));
    StallingFileReads disk(StallingFileReads::StallClock::PassesTheLimit, true);
    FileReadThrough reader;
    QByteArray bytes;
    EXPECT_EQ(reader.readAtMost(first, 1 << 20, {}, &bytes), ReadThroughResult::Stalled);
    EXPECT_EQ(reader.readAtMost(second, 1 << 20, {}, &bytes), ReadThroughResult::Read);
    EXPECT_EQ(bytes, QByteArray(64 * 1024, 'q'));
}

QByteArray encodedJpeg()
{
    QImage image(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 91 % 256, (x ^ y) * 13 % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

QByteArray segment(uint8_t marker, const QByteArray& payload)
{
    const int length = payload.size() + 2;
    return QByteArray("\xff") + char(marker) + char(length >> 8) + char(length & 0xff) + payload;
}

// A picture's view is read without the radiometric segments before it and what follows its end.
TEST(ReadThrough, AViewIsReadWithoutTheRadiometricSegmentsAndTheDataAfterIt)
{
    const QByteArray jpeg = encodedJpeg();
    const QByteArray exif = segment(0xE1, QByteArray("Exif\0\0", 6) + QByteArray(40, 'e'));
    QByteArray frames;
    for (uint8_t marker : {0xE2, 0xE3, 0xE4, 0xE4, 0xE4, 0xE9, 0xEF})
        frames += segment(marker, QByteArray(65533, char(0xff)));
    const QByteArray adobe = segment(0xEE, QByteArray("Adobe", 5) + QByteArray(7, '\0'));
    const QByteArray view = jpeg.left(2) + exif + adobe + jpeg.mid(2);
    const QByteArray file = jpeg.left(2) + exif + frames + adobe + "\xff\xff" + jpeg.mid(2) + QByteArray(1 << 20, 'g');

    testsupport::TempDir dir;
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        return QString::fromStdString(dir.writeFile(name, bytes.toStdString()));
    };
    std::atomic<int64_t> delivered{0};
    setFileReadForTesting([&delivered](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
        const ssize_t count = ::pread(descriptor, buffer, length, off_t(offset));
        delivered += count;
        return count >= 0 ? count : -errno;
    });
    FileReadThrough reader;
    QByteArray bytes;
    ASSERT_EQ(reader.readView(write("IRI_1.jpg", file), {}, &bytes), ReadThroughResult::Read);
    // The fill bytes before a marker are walked over, not delivered.
    EXPECT_EQ(bytes, view);
    // Neither the 448 KiB of frames nor the megabyte after the end.
    EXPECT_LT(delivered.load(), view.size() + 128 * 1024);
    EXPECT_EQ(QImage::fromData(bytes), QImage::fromData(jpeg));
    setFileReadForTesting({});

    // No JPEG, or one whose structure breaks: what is left is delivered as it is.
    const QByteArray broken = jpeg.left(2) + exif + segment(0xE4, QByteArray(64, 'r')).left(40);
    const QByteArray cut = file.left(file.indexOf(jpeg.mid(2)) + jpeg.size() / 2);
    const QByteArray cutView = jpeg.left(2) + exif + adobe + jpeg.mid(2, jpeg.size() / 2);
    const struct {
        const char* name;
        QByteArray file;
        QByteArray view;
    } kCases[] = {
        {"plain.jpg", jpeg, jpeg},
        {"other.bin", QByteArray(300000, 'o'), QByteArray(300000, 'o')},
        {"broken.jpg", broken, broken},
        {"cut.jpg", cut, cutView},
        {"empty.jpg", QByteArray(), QByteArray()},
    };
    const QString picture = write("IRI_2.jpg", file);
    QByteArray partnerBytes;
    for (const auto& entry : kCases) {
        SCOPED_TRACE(entry.name);
        const QString path = write(entry.name, entry.file);
        ASSERT_EQ(reader.readView(path, {}, &bytes), ReadThroughResult::Read);
        EXPECT_EQ(bytes, entry.view);
        // Read with a picture as its partner, in the same reads.
        ASSERT_EQ(reader.readViews(picture, path, {}, &bytes, &partnerBytes), ReadThroughResult::Read);
        EXPECT_EQ(bytes, view);
        EXPECT_EQ(partnerBytes, entry.view);
    }
}

// A file that reads shorter than its size (a share's stale size, a file cut while it is read) ends
// where its reads end, in every walk; a read that delivers nothing is no progress. Here the reads
// end at a cut just after a 0xFF of the picture data, where a walk would ask for the marker's next
// byte; the stall limit stays the real one, so a walk that looped would only end at the guard.
TEST(ReadThrough, AFileThatReadsShorterThanItsSizeEndsWhereItsReadsEnd)
{
    const QByteArray jpeg = encodedJpeg();
    const int scan = jpeg.indexOf("\xff\xda");
    const int stuffed = jpeg.indexOf(QByteArray("\xff\x00", 2), scan);
    ASSERT_GT(scan, 0);
    ASSERT_GT(stuffed, scan);
    const int cut = stuffed + 1;
    testsupport::TempDir dir;
    const QString picture = QString::fromStdString(dir.writeFile("IRI_1.jpg", jpeg.toStdString()));
    const QString other = QString::fromStdString(dir.writeFile("other.bin", std::string(300000, 'o')));
    std::atomic<int> reads{0};
    setFileReadForTesting([&reads, cut](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
        ++reads;
        const int64_t left = std::max<int64_t>(0, cut - offset);
        const ssize_t count = ::pread(descriptor, buffer, std::min<int64_t>(int64_t(length), left), off_t(offset));
        return count >= 0 ? count : -errno;
    });
    // Ends the test's read instead of hanging it, should a walk loop.
    const auto loops = [&reads] { return reads.load() > 10000; };
    FileReadThrough reader;
    QByteArray bytes;
    QByteArray partnerBytes;
    EXPECT_EQ(reader.readView(picture, loops, &bytes), ReadThroughResult::Read);
    EXPECT_EQ(bytes, jpeg.left(cut));
    EXPECT_EQ(reader.readViews(picture, picture, loops, &bytes, &partnerBytes), ReadThroughResult::Read);
    EXPECT_EQ(bytes, jpeg.left(cut));
    EXPECT_EQ(partnerBytes, jpeg.left(cut));
    EXPECT_EQ(reader.readView(other, loops, &bytes), ReadThroughResult::Read);
    EXPECT_EQ(bytes, QByteArray(cut, 'o'));
    EXPECT_EQ(reader.readAtMost(picture, 1 << 20, loops, &bytes), ReadThroughResult::Read);
    EXPECT_EQ(bytes, jpeg.left(cut));
    EXPECT_EQ(reader.readAtMost(other, 1 << 20, loops, &bytes), ReadThroughResult::Read);
    EXPECT_EQ(bytes, QByteArray(cut, 'o'));
    EXPECT_LT(reads.load(), 100);
    setFileReadForTesting({});
}

// What no reader accepts is refused before it is read: a 50 GB file (sparse, so it costs nothing
// here) that is no JPEG, or whose JPEG breaks at once, gives TooLarge after its first bytes, from
// readView and readViews alike, and from readAtMost before any byte.
TEST(ReadThrough, AFileLargerThanAStillIsRefusedBeforeItIsRead)
{
    testsupport::TempDir dir;
    const auto sparse = [&dir](const char* name, const QByteArray& head) {
        const std::string path = dir.writeFile(name, head.toStdString());
        if (::truncate(path.c_str(), off_t(50) << 30) != 0)
            return QString();
        return QString::fromStdString(path);
    };
    const QString zeros = sparse("zeros.jpg", QByteArray());
    const QString brokenJpeg = sparse("broken.jpg", QByteArray("\xff\xd8\xff\xe1\x00\x10", 6));
    if (zeros.isEmpty() || brokenJpeg.isEmpty())
        GTEST_SKIP() << "the temporary folder's file system takes no 50 GB sparse file";
    const QString picture = QString::fromStdString(dir.writeFile("IRI_1.jpg", encodedJpeg().toStdString()));
    std::atomic<int64_t> delivered{0};
    setFileReadForTesting([&delivered](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
        const ssize_t count = ::pread(descriptor, buffer, length, off_t(offset));
        delivered += count;
        return count >= 0 ? count : -errno;
    });
    FileReadThrough reader;
    for (const QString& path : {zeros, brokenJpeg}) {
        SCOPED_TRACE(path.toStdString());
        QByteArray bytes("old");
        QByteArray partnerBytes("old");
        delivered = 0;
        EXPECT_EQ(reader.readView(path, {}, &bytes), ReadThroughResult::TooLarge);
        EXPECT_TRUE(bytes.isEmpty());
        EXPECT_EQ(reader.readViews(picture, path, {}, &bytes, &partnerBytes), ReadThroughResult::TooLarge);
        EXPECT_EQ(reader.readViews(path, picture, {}, &bytes, &partnerBytes), ReadThroughResult::TooLarge);
        EXPECT_LT(delivered.load(), 256 * 1024);
        delivered = 0;
        EXPECT_EQ(reader.readAtMost(path, calorix::kLargestStillBytes, {}, &bytes), ReadThroughResult::TooLarge);
        EXPECT_EQ(delivered.load(), 0);
    }
    setFileReadForTesting({});
}

// A read handed to the caller block by block (into a snapshot's memory file) keeps the bounds of
// every read: the size decides before the caller is asked, a file that reads shorter gives what it
// read, a refusal reads nothing more, and a read left blocked in the kernel hands nothing on when it
// returns at last.
TEST(ReadThrough, AReadHandedOnBlockByBlockKeepsTheBoundsOfEveryRead)
{
    testsupport::TempDir dir;
    const std::string content = std::string(3 << 20, 'p') + "end";
    const QString picture = QString::fromStdString(dir.writeFile("IRI_1.jpg", content));
    FileReadThrough reader;
    std::vector<uint64_t> sizes;
    std::string taken;
    int blocks = 0;
    FileReadThrough::ReadSink sink;
    sink.begin = [&](uint64_t size) {
        sizes.push_back(size);
        taken.clear();
        return true;
    };
    sink.take = [&](const uint8_t* bytes, size_t count) {
        ++blocks;
        taken.append(reinterpret_cast<const char*>(bytes), count);
        return true;
    };
    uint64_t readBytes = 0;

    // Whole: the size first, then every byte in order, a block at a time.
    EXPECT_EQ(reader.readInto(picture, calorix::kLargestStillBytes, {}, sink, &readBytes), ReadThroughResult::Read);
    EXPECT_EQ(sizes, std::vector<uint64_t>{content.size()});
    EXPECT_EQ(readBytes, content.size());
    EXPECT_TRUE(taken == content);
    EXPECT_GT(blocks, 1) << "no block of the file's size";

    // Larger than the caller takes: refused before the caller is asked.
    sizes.clear();
    EXPECT_EQ(reader.readInto(picture, content.size() - 1, {}, sink, &readBytes), ReadThroughResult::TooLarge);
    EXPECT_TRUE(sizes.empty());

    // Refused by the caller, at the start or midway: nothing handed on, and nothing read after the
    // block read with the open.
    std::atomic<int> reads{0};
    setFileReadForTesting([&reads](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
        ++reads;
        const ssize_t count = ::pread(descriptor, buffer, std::min<size_t>(length, 1000), off_t(offset));
        return count >= 0 ? count : -errno;
    });
    FileReadThrough::ReadSink refusing = sink;
    refusing.begin = [](uint64_t) { return false; };
    const int blocksBefore = blocks;
    EXPECT_EQ(reader.readInto(picture, calorix::kLargestStillBytes, {}, refusing, &readBytes),
              ReadThroughResult::Failed);
    EXPECT_EQ(reads.load(), 1);
    EXPECT_EQ(blocks, blocksBefore);
    refusing = sink;
    refusing.take = [](const uint8_t*, size_t) { return false; };
    EXPECT_EQ(reader.readInto(picture, calorix::kLargestStillBytes, {}, refusing, &readBytes),
              ReadThroughResult::Failed);
    EXPECT_EQ(reads.load(), 2);

    // Shorter than its size: what it read.
    setFileReadForTesting([](int descriptor, uint8_t* buffer, size_t length, int64_t offset) -> int64_t {
        const int64_t left = std::max<int64_t>(0, 5000 - offset);
        const ssize_t count = ::pread(descriptor, buffer, std::min<int64_t>(int64_t(length), left), off_t(offset));
        return count >= 0 ? count : -errno;
    });
    EXPECT_EQ(reader.readInto(picture, calorix::kLargestStillBytes, {}, sink, &readBytes), ReadThroughResult::Read);
    EXPECT_EQ(readBytes, 5000u);
    EXPECT_TRUE(taken == content.substr(0, 5000));

    // A read that blocks, then, long after the caller gave up, delivers: nothing is handed on.
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    auto returned = std::make_shared<std::promise<void>>();
    std::future<void> hasReturned = returned->get_future();
    auto isBlocked = std::make_shared<std::atomic<bool>>(false);
    setFileReadForTesting([isBlocked, released, returned](int, uint8_t* buffer, size_t length, int64_t) -> int64_t {
        if (isBlocked->exchange(true))
            return 0;
        released.wait();
        std::fill(buffer, buffer + length, uint8_t('Z'));
        returned->set_value();
        return int64_t(length);
    });
    blocks = 0;
    // The user gives up once the read blocks.
    EXPECT_EQ(reader.readInto(
                  picture, calorix::kLargestStillBytes, [isBlocked] { return isBlocked->load(); }, sink, &readBytes),
              ReadThroughResult::GivenUp);
    release->set_value();
    ASSERT_EQ(hasReturned.wait_for(60s), std::future_status::ready);
    EXPECT_EQ(blocks, 0);
    setFileReadForTesting({});
}

TEST(ReadThrough, WhatIsNoRegularFileIsRefusedAtOnce)
{
    testsupport::TempDir dir;
    const std::string fifo = dir.filePath("pipe.jpg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, dir.path(), std::string("/dev/zero"), dir.filePath("missing.jpg")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(readWhole(QString::fromStdString(path), {}), ReadThroughResult::CannotOpen);
        FileReadThrough reader;
        QByteArray bytes;
        EXPECT_EQ(reader.readView(QString::fromStdString(path), {}, &bytes), ReadThroughResult::CannotOpen);
    }
}

} // namespace
} // namespace calorix::apptest
