#pragma once

#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "Common/UserFiles/UserFileRoom.h"

#include <functional>
#include <memory>
#include <utility>

class QObject;
class QWidget;

// The window's side of the room of users' files (Common/UserFiles/): how a page waits for a job on
// a user's disk without the GUI thread ever waiting on that disk. GUI thread only.

// Waits for job while the window answers: when it takes longer than a moment, a busy box over
// parent offers Cancel until the job returns, the user gives up, or the disk is silent for the stall
// limit. Done only when the job returned first (its result is whole).
RoomOutcome waitInRoom(QWidget* parent, RoomJob job);
// The same for work started here.
RoomOutcome waitInRoom(QWidget* parent, std::function<void(RoomCall&)> work, RoomJobKind kind = RoomJobKind::Read,
                       const QString& what = QString());

// Without a box: done(outcome) runs on the GUI thread once the job has an outcome, unless receiver
// is gone by then (the job is then given up). For work the window need not hold for, such as a
// folder tree filled in when its listing comes.
void whenRoomJobEnds(QObject* receiver, RoomJob job, std::function<void(RoomOutcome)> done);

// How a write the user started ended: Written only when the new file is in place.
struct RoomWrite {
    RoomOutcome outcome = RoomOutcome::GivenUp;
    userfiles::WriteResult result = userfiles::WriteResult::GivenUp;
    bool isWritten() const { return outcome == RoomOutcome::Done && result == userfiles::WriteResult::Written; }
    bool isStalled() const { return outcome == RoomOutcome::Stalled; }
    bool isGivenUp() const
    {
        return outcome == RoomOutcome::GivenUp || outcome == RoomOutcome::Ended ||
               (outcome == RoomOutcome::Done && result == userfiles::WriteResult::GivenUp);
    }
};

// Replaces the file at path with bytes as a whole (userfiles::writeFile, through writer's seams when
// given) in the room while the window answers, as a piece of the user's work the program's end
// finishes. A write given up or stalled leaves the old file as it was and no temporary file once
// its disk answers. The outcome and result are logged with path when the file is not written.
RoomWrite writeInRoom(QWidget* parent, const QString& path, const QByteArray& bytes,
                      const calorix::AtomicFileWriter* writer = nullptr);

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
