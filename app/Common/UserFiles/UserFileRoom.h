#pragma once

#include "Common/UserFiles/ReadThrough.h"
#include "Common/UserFiles/RoomJob.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// The room of users' files: a file or folder the user named or browsed (pictures and previews,
// imports and exports, saves, settings, templates, reports, voice notes, the folders listed on the
// file page) is asked here, off the GUI thread, bounded: in size before a byte is read, by the stall
// limit (ReadThrough.h, RoomJob.h) counted from each request, and by the user's Cancel. What was
// read is what gets parsed: parsers take the bytes (or a snapshot of them, PictureSnapshot.h, which
// the picture registry keeps), never the path again; a library that takes only a path gets a staged
// copy (StagedFile.h). Outside the room, each bounded on its own: thumbnails, read through
// (ReadThrough.h) on pool threads that their page stops; videos and recordings, which their libraries
// open, play and write by path once the room has looked at the file (userfiles::readHead). The
// operations are in UserFileOperations.h, the job and its waiting in RoomJob.h, the window's busy
// box, the one write of a user's file and the "did not answer" message in UI/Common/RoomWait.h.
//
// A job in the room runs on a room thread that the window can leave behind: a call blocked in the
// kernel is no reason to hold the window or the program's end. Room threads serve jobs in a row and
// wait idle a while for the next, so a scan of many files starts no thread per file.

// What readUserFile answers: the result and, when Read, the file's bytes.
struct UserFileRead {
    ReadThroughResult result = ReadThroughResult::CannotOpen;
    QByteArray bytes;
};

// Reads the regular file at path whole, refusing one larger than largestBytes from its size before
// any byte is read (TooLarge). A file that ends before its size ends there (Read, with fewer
// bytes). Any thread but the GUI thread; the open itself may block, so call it in the room.
UserFileRead readUserFile(const QString& path, uint64_t largestBytes, const std::function<bool()>& givesUp);
// The same through reader, whose reader thread and buffer then serve many files in a row (a scan of
// a list): no thread is started and joined for each file. A read left blocked in the kernel keeps
// its thread; the reader goes on with a new one. One thread at a time, as FileReadThrough.
UserFileRead readUserFile(FileReadThrough& reader, const QString& path, uint64_t largestBytes,
                          const std::function<bool()>& givesUp);

// What a read answers whose job did not return: Stalled when the disk fell silent, GivenUp when the
// caller or the program's end stopped waiting (Read for a job that returned, whose own result counts).
ReadThroughResult readResultOf(RoomOutcome outcome);

namespace userfileroom {

// Runs job on a room thread and returns at once: an idle room thread takes it, or a new one starts.
// Room threads are never joined: one still blocked when the program ends is left behind. Prefer
// RoomJob::start, which bounds the wait. Any thread.
void run(std::function<void()> job);

// Room threads: the calling job is about to tell its waiter it returned; the thread goes idle next
// and takes the next job then (RoomJob calls it).
void jobReturning();

// The reader of the room thread that runs the calling job: the jobs one room thread serves in a row
// share its reader thread. Room threads only (nullptr elsewhere).
FileReadThrough* threadReader();

// Room threads started so far (the tests: jobs in a row start none of their own).
int threadsStarted();

// Jobs started and not yet returned (for the program's end and the tests).
int runningJobs();

// Waits at most limit for every job to return; true when none runs. Any thread.
bool waitForJobs(std::chrono::milliseconds limit);

// ---- The program's end ----
// Work the user started that the program's end finishes before it leaves anything behind: a
// recording being written, a save. finish runs on the GUI thread when the end comes, unless the
// registration is gone by then. A finish that may wait on a disk starts its work as a UserWork
// RoomJob on that thread instead of doing it there: the end then waits for that job as long as its
// disk answers and counts the finisher finished only when the job returned. GUI thread.
class EndFinisher {
public:
    EndFinisher(QString what, std::function<void()> finish);
    ~EndFinisher();
    EndFinisher(const EndFinisher&) = delete;
    EndFinisher& operator=(const EndFinisher&) = delete;

private:
    int m_id;
};

// The end's first step: runs every finisher (with the room jobs it started), then waits for the
// room's UserWork jobs (RoomJob.h) as long as their disks answer, each ended at its stall limit.
// Reads go on meanwhile. Answers what it finished and what it left because its disk did not answer
// (finishers by their names, other jobs by what they said they were; for the log). GUI thread.
struct UserWorkAtEnd {
    QStringList finished;
    QStringList leftBehind;
};
UserWorkAtEnd finishUserWork();

// The end's second step: from now on every read-through (ReadThrough.h) and every Read job gives up
// at once, as when its caller's givesUp says yes, so nothing goes on reading a user's file. Any
// thread; for good.
void beginProgramEnd();
bool isProgramEnding();
// What still runs in the room, by what each job said it was (unnamed jobs as "a read").
QStringList runningJobNames();
// Tests: reads go on again.
void cancelProgramEndForTesting();

} // namespace userfileroom
