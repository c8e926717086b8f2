// A user's file is read through at a bound: a disk that stops answering ends the read at the stall
// limit, the user's word ends it at once, and what is no regular file is never waited on.

#include "Common/ReadThrough.h"

#include "StallingFileReads.h"

#include "calorix/testsupport/TempDir.h"

#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include <sys/stat.h>

namespace calorix::apptest {
namespace {

using namespace std::chrono_literals;

TEST(ReadThrough, AFileIsReadToItsEndOrEndsAtTheStallLimitOrTheUsersWord)
{
    testsupport::TempDir dir;
    const QString picture = QString::fromStdString(dir.writeFile("picture.jpg", std::string(64 * 1024, 'p')));
    EXPECT_EQ(readThroughFile(picture, {}), ReadThroughResult::Read);
    EXPECT_EQ(readThroughFile(QString::fromStdString(dir.writeFile("empty.jpg", "")), {}), ReadThroughResult::Read);

    setFileStallLimitForTesting(50ms);
    {
        StallingFileReads disk;
        EXPECT_EQ(readThroughFile(picture, {}), ReadThroughResult::Stalled);
        EXPECT_TRUE(disk.isBlocked());
    }
    setFileStallLimitForTesting(0ms);
    {
        // The real limit stands; the user's word comes first.
        StallingFileReads disk;
        EXPECT_EQ(readThroughFile(picture, [&disk] { return disk.isBlocked(); }), ReadThroughResult::GivenUp);
    }
    EXPECT_EQ(readThroughFile(picture, [] { return true; }), ReadThroughResult::GivenUp);
}

// One reader serves many files; a read left blocked in the kernel does not hold the next file.
TEST(ReadThrough, TheNextFileDoesNotWaitBehindAReadLeftBlocked)
{
    testsupport::TempDir dir;
    const QString first = QString::fromStdString(dir.writeFile("first.jpg", std::string(64 * 1024, 'p')));
    const QString second = QString::fromStdString(dir.writeFile("second.jpg", std::string(64 * 1024, 'q')));
    setFileStallLimitForTesting(50ms);
    StallingFileReads disk(true);
    FileReadThrough reader;
    EXPECT_EQ(reader.read(first, {}), ReadThroughResult::Stalled);
    QByteArray bytes;
    EXPECT_EQ(reader.read(second, {}, &bytes), ReadThroughResult::Read);
    EXPECT_EQ(bytes, QByteArray(64 * 1024, 'q'));
    setFileStallLimitForTesting(0ms);
}

TEST(ReadThrough, WhatIsNoRegularFileIsRefusedAtOnce)
{
    testsupport::TempDir dir;
    const std::string fifo = dir.filePath("pipe.jpg");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, dir.path(), std::string("/dev/zero"), dir.filePath("missing.jpg")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(readThroughFile(QString::fromStdString(path), {}), ReadThroughResult::CannotOpen);
    }
}

} // namespace
} // namespace calorix::apptest
