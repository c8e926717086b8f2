#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// One piece of work on a user's disk, run on a room thread (UserFileRoom.h) while its caller waits
// as long as the disk answers. The operations of UserFileOperations.h and the reads of
// UserFileRoom.h and PictureModel/PictureSnapshot.h run in such a job, and so does every look the
// window takes at a file the user named or browsed; a worker thread that reads a user's file
// through FileReadThrough outside a job (ReadThrough.h) has the read-through's own bounds only. The
// caller waits with RoomJob::wait (a worker thread) or through the window's adaptor
// (UI/Common/RoomWait.h); the GUI thread blocks on a job only for a moment (pollWithin), or at the
// program's end once its event loop has returned (userfileroom::finishUserWork).
//
// A job ends one of these ways:
//   Done          it returned before anyone gave it up: what it made is whole;
//   GivenUp       the caller (the user's Cancel) stopped waiting first;
//   Stalled       the disk gave no answer for the stall limit (kFileStallLimit, 4000 ms), counted
//                 from the request and again from each answer: an open, a stat or a write that
//                 blocks in the kernel is bounded as a read is;
//   Ended         the program's end came first;
//   CommitStalled the disk fell silent for the stall limit during the job's last step, a write's
//                 rename (RoomCall::beginCommit): the step may still land, so the job is not given
//                 up. The waiter stops waiting and is told this; the outcome is not final: once the
//                 job returns, poll answers Done, and whenRoomJobEnds waits for that.
// A job given up is left behind on its thread, still blocked where the kernel holds it; it is told
// through RoomCall::givesUp and must then stop at its next step and leave nothing half done (a
// write removes its temporary file). It owns (or shares) everything it touches.

enum class RoomOutcome { Done, GivenUp, Stalled, Ended, CommitStalled };

// What the program's end does with a job still running.
enum class RoomJobKind {
    Read,     // given up at once: nothing of the user's is lost
    UserWork, // a save or export the user started: finished first, as long as its disk answers
};

// What a job sees on its room thread.
class RoomCall {
public:
    struct State;
    explicit RoomCall(std::shared_ptr<State> state);

    // True once nobody waits for the job any more (Cancel, the stall limit, the program's end for a
    // Read job). Ask it between steps. Any thread.
    bool givesUp() const;
    // The same as a function, for readers that take one (ReadThrough.h). Valid while this lives.
    const std::function<bool()>& givesUpFunction() const { return m_givesUp; }
    // The disk answered (a stat came back, bytes were written or read): the stall limit counts again
    // from now. Reads through ReadThrough.h report their bytes by themselves.
    void answered();
    // A write's last step, the rename that makes it visible: true when the job may take it. From then
    // on the user's Cancel waits for the step, so a Cancel never reports a file as left alone that
    // was just replaced; the stall limit ends that wait with CommitStalled. False when the job was
    // given up.
    bool beginCommit();
    // The step has returned. A Cancel asked for meanwhile, or a waiter gone at the stall limit, gives
    // up the job's next steps from here (givesUp says yes); what it did so far stays its result.
    void endCommit();

private:
    std::shared_ptr<State> m_state;
    std::function<bool()> m_givesUp;
};

class RoomJob {
public:
    // Starts work on a room thread at once. what names the work in the log of the program's end.
    // Any thread.
    static RoomJob start(std::function<void(RoomCall&)> work, RoomJobKind kind = RoomJobKind::Read,
                         QString what = QString());

    RoomJob() = default;

    // Waits until the job returns, givesUp (may be empty; asked every few milliseconds) says yes, or
    // the stall limit passes; a job not Done is given up, but for CommitStalled. Worker threads; the
    // GUI thread only at the program's end, once its event loop has returned, where
    // userfileroom::finishUserWork waits so for the user's saves and recordings.
    RoomOutcome wait(const std::function<bool()>& givesUp = {});
    // Without waiting: the outcome once there is one (a stalled job is given up here), else nothing;
    // CommitStalled until a job whose rename stalled returns, Done from then on. For a waiter that
    // looks between events (the window's adaptor). Any thread.
    std::optional<RoomOutcome> poll();
    // poll after waiting at most limit for the job to return. Any thread; the GUI thread only for a
    // moment.
    std::optional<RoomOutcome> pollWithin(std::chrono::milliseconds limit);
    // Stops waiting (the user's Cancel): GivenUp, unless the job already returned (Done) or is
    // committing its write, which is then waited for through poll or wait. Any thread.
    void giveUp();

    bool isValid() const { return m_state != nullptr; }

private:
    friend struct RoomJobAccess; // the room's own end (RoomJobState.h)
    explicit RoomJob(std::shared_ptr<RoomCall::State> state);
    std::shared_ptr<RoomCall::State> m_state;
};

// Runs work in the room and waits for it from a worker thread: RoomJob::start then wait.
RoomOutcome runInRoom(std::function<void(RoomCall&)> work, const std::function<bool()>& givesUp = {},
                      RoomJobKind kind = RoomJobKind::Read, const QString& what = QString());

namespace userfileroom {
// The disk answered the room job running on this thread, if any (the read-through calls it for every
// delivery). Any thread; nothing outside a room job.
void answered();
} // namespace userfileroom
