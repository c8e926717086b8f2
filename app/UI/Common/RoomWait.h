#pragma once

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "Common/UserFiles/UserFileRoom.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class CustomLoadBox;
class QObject;
class QWidget;

// The window's side of the room of users' files (Common/UserFiles/): how a page waits for a job on
// a user's disk without the GUI thread ever waiting on that disk, how it writes a user's file, and
// how it says that a disk did not answer. GUI thread only, but for writeInRoomFromWorker.
//
// How the window waits: between events, through watchRoomJob, which whenRoomJobEnds and the busy box
// (waitInRoom and the readInRoom and writeInRoom built on it) are made of. The busy box alone first
// waits a moment without events (RoomJob::pollWithin, at most 150 ms), so a disk that answers at once
// runs no event loop and flashes no box. A worker thread waits with RoomJob::wait.

// Looks at job every few milliseconds between events, from the GUI thread: look(outcome) runs at
// each look (outcome empty while the job runs, RoomJob::poll's answer once it has one) until it
// answers true. Gone with receiver: the job is then given up.
void watchRoomJob(QObject* receiver, RoomJob job, std::function<bool(std::optional<RoomOutcome>)> look);

// Without a box: done(outcome) runs once the job has its final outcome (a rename that stalled is
// waited for until it returns), unless receiver is gone by then. For work the window need not hold
// for, such as a folder tree filled in when its listing comes.
void whenRoomJobEnds(QObject* receiver, RoomJob job, std::function<void(RoomOutcome)> done);

// Waits for job while the window answers: when it takes longer than a moment, a busy box over
// parent offers Cancel until the job returns, the user gives up, or the disk is silent for the stall
// limit. Done only when the job returned first (its result is whole).
RoomOutcome waitInRoom(QWidget* parent, RoomJob job);
// The same for work started here.
RoomOutcome waitInRoom(QWidget* parent, std::function<void(RoomCall&)> work, RoomJobKind kind = RoomJobKind::Read,
                       const QString& what = QString());
// The same under a busy box already up (a dialog's own, with its progress line): its Cancel, also
// one asked before, gives the job up; no second box shows.
RoomOutcome waitInRoom(CustomLoadBox& box, RoomJob job);

// A read in the room, waited for as waitInRoom does: what work answers when it returned, else a Value
// whose result (a ReadThroughResult member) says GivenUp or Stalled. Value: UserFileRead,
// PictureSnapshotRead or any default-constructible record with such a result.
template <typename Value, typename Work> Value readInRoom(QWidget* parent, Work work)
{
    auto value = std::make_shared<Value>();
    const RoomOutcome outcome =
        waitInRoom(parent, [value, work = std::move(work)](RoomCall& call) mutable { *value = work(call); });
    if (outcome == RoomOutcome::Done)
        return std::move(*value); // the job returned: nothing else touches it
    Value notRead;
    notRead.result = readResultOf(outcome);
    return notRead;
}

// ---- Writing a user's file ----

// How a write the user started ended. outcome: the room job's (RoomJob.h); files: what became of
// each file tried, in order (the file whose write was under way last when the job was left).
struct RoomWrite {
    RoomOutcome outcome = RoomOutcome::GivenUp;
    QList<userfiles::FileWritten> files;

    // The first file's result: GivenUp unless the job returned.
    userfiles::WriteResult result() const
    {
        return outcome == RoomOutcome::Done && !files.isEmpty() ? files.first().result : userfiles::WriteResult::GivenUp;
    }
    // The first file, as written or tried (its free name).
    QString path() const { return files.isEmpty() ? QString() : files.first().path; }
    // Every file in place.
    bool isWritten() const;
    bool isStalled() const { return outcome == RoomOutcome::Stalled; }
    // The disk stopped answering while a file was being replaced: the user has been told, and is told
    // again what became of it once the rename returns. Neither written nor not yet.
    bool isUnsettled() const { return outcome == RoomOutcome::CommitStalled; }
    bool isGivenUp() const
    {
        return outcome == RoomOutcome::GivenUp || outcome == RoomOutcome::Ended ||
               (outcome == RoomOutcome::Done && result() == userfiles::WriteResult::GivenUp);
    }
};

// How writeInRoom waits, and who hears the end of a write whose rename stalled.
struct RoomWriteWait {
    // Waited for under this busy box, already up, instead of one of its own.
    CustomLoadBox* underBox = nullptr;
    // For an unsettled write: runs with the final write once the rename returned, unless receiver is
    // gone by then (the program's end leaves it, too); the user is told before it runs.
    QObject* receiver = nullptr;
    std::function<void(const RoomWrite& settled)> settled;
};

// The one write of a user's files (a save, an export): files written in one job in the room
// (userfiles::writeUserFile: each whole or not at all, after its free-name step and its check), as a
// piece of the user's work the program's end finishes, while the window answers (waitInRoom; Cancel
// after a moment). A write given up or stalled leaves the old file as it was and no temporary file
// once its disk answers. Each file's end is logged. A write whose rename stalled is told the user
// here ("PUBLIC_FILE_WRITE_UNSETTLED"); the rename is waited for off the window, and once it returns
// the log and the user are told what became of the file, and how.settled runs. what names the work
// in the log of the program's end. GUI thread.
RoomWrite writeInRoom(QWidget* parent, QList<userfiles::FileToWrite> files, const QString& what,
                      const RoomWriteWait& how = RoomWriteWait());
// One file replaced or made at path, through writer's seams when given.
RoomWrite writeInRoom(QWidget* parent, const QString& path, const QByteArray& bytes,
                      const calorix::AtomicFileWriter* writer = nullptr);
// The same from a worker thread, waited for with RoomJob::wait until givesUp says yes; an unsettled
// write is told on the GUI thread.
RoomWrite writeInRoomFromWorker(QList<userfiles::FileToWrite> files, const QString& what,
                                const std::function<bool()>& givesUp);

// ---- Telling the user ----

// The message of an operation whose disk did not answer for the stall limit (a message key, such as
// "PUBLIC_FILE_STALLED" or "PUBLIC_FILE_WRITE_STALLED", or a text that begins with one's text), in a
// warning box over parent, modally. Every "did not answer" the window tells goes through here; titleKey
// is the page's own title of its warnings.
void tellDidNotAnswer(QWidget* parent, const QString& message, const char* titleKey = "PUBLIC_MODULE_MESSAGE_TIPS");
