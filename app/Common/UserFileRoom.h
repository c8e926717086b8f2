#pragma once

#include "Common/ReadThrough.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

// The one room where users' files are read: every file the user named or browsed (pictures,
// previews, thumbnails, videos and recordings, imports, settings, palettes, templates, reports,
// voice notes) is read here, off the GUI thread, with the stall limit and the user's Cancel of
// ReadThrough.h, and bounded in size before a byte is read. What was read is what gets parsed:
// parsers take the bytes (or a snapshot of them, PictureSnapshot.h), never the path again.
//
// A job in the room runs on a thread of its own that the window can leave behind: a read blocked in
// the kernel is no reason to hold the window or the program's end. Such a job owns (or shares)
// everything it touches, and posts its result, if anything still wants it.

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

namespace userfileroom {

// Runs job on a room thread of its own and returns at once. The thread is never joined: it ends
// when job returns, and one still blocked when the program ends is left behind. Any thread.
void run(std::function<void()> job);

// Jobs started and not yet returned (for the program's end and the tests).
int runningJobs();

// Waits at most limit for every job to return; true when none runs. Any thread.
bool waitForJobs(std::chrono::milliseconds limit);

// The program's end: from now on every read-through (ReadThrough.h) gives up at once, as when its
// caller's givesUp says yes, so no job, in the room or on the pages' workers, goes on reading a
// user's file. Any thread; for good.
void beginProgramEnd();
bool isProgramEnding();
// Tests: reads go on again.
void cancelProgramEndForTesting();

} // namespace userfileroom
