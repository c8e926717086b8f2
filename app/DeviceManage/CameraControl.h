#pragma once

#include "Common/UserFiles/RoomJob.h"

#include <QString>

#include <atomic>
#include <memory>

// The commands of a live camera, asked of a video source by VideoSource::camera(): a source that is
// no camera has none. GUI thread.
class CameraControl {
public:
    enum class Focus { Stop = 0, Far = 1, Near = 2, Automatic = 3 };
    enum class Compensation { Scene = 0, Shutter = 1 };
    // What a recording writes: the MP4 file, the raw record, or both.
    enum class RecordFiles { Mp4 = 1, RawRecord = 2, Both = 3 };

    // What the record dialog chose: the files and the path without the suffix the camera appends.
    struct RecordTarget {
        RecordFiles files = RecordFiles::Both;
        QString basePath;
    };

    virtual ~CameraControl() = default;

    // The camera's model text; "" when closed.
    virtual QString cameraName() = 0;
    // Whether the camera tells its measuring range.
    virtual bool tellsMeasureRange() = 0;
    virtual void focus(Focus operation) = 0;
    virtual void compensate(Compensation compensation) = 0;
    // What a recording's start or stop came to.
    enum class RecordingOutcome {
        Done,        // started; or stopped with its files finished whole
        Refused,     // not started: the camera is not ready for it (no stream, no parameters yet)
        FilesFailed, // not started: its files could not be made; or stopped, its files not whole
        TooShort,    // stopped: its files hold too little to be played back (no picture)
        Stalled,     // the disk of its folder did not answer: not started; or stopped, files unfinished
        GivenUp,     // the user's Cancel or the program's end: not started; or stopped, files unfinished
    };
    // Why a recording ended by itself (VideoSource::sglRecordingEnded): its disk did not keep up with
    // the camera, stopped answering, is full, or a write failed otherwise. The files hold every
    // picture the recording took until then and are finished once the disk has written them.
    enum class RecordingEnd { DiskSlow = 1, DiskSilent = 2, DiskFull = 3, WriteFailed = 4 };
    // A start or stop whose work on the recording's disk runs in the room of users' files
    // (Common/UserFiles/RoomJob.h): the window waits for job (UI/Common/RoomWait.h), then settles it.
    struct RecordingStep {
        RoomJob job;
        // Set by the job before it returns.
        std::shared_ptr<std::atomic<RecordingOutcome>> outcome;
    };

    // Starts recording to basePath with the suffixes of files; the files are made in the room.
    virtual RecordingStep startRecordingInRoom(const QString& basePath, RecordFiles files) = 0;
    // What the start came to once the window's wait for its job ended with waited. A start whose
    // wait was given up or stalled is undone when its job returns, unless it had started by then.
    virtual RecordingOutcome settleRecordingStart(const RecordingStep& step, RoomOutcome waited) = 0;
    // Stops the recording at once (no frame is recorded after it) and finishes its files in the
    // room; files a wait gave up on are finished when their disk answers. Nothing to wait for when
    // nothing is recorded.
    virtual RecordingStep stopRecordingInRoom() = 0;
    virtual RecordingOutcome settleRecordingStop(const RecordingStep& step, RoomOutcome waited) = 0;
    virtual bool isRecording() const = 0;
    // Stops recording (its files are finished in the room, nothing waits for them) and measuring and
    // closes the camera, as the user's disconnect does once it has stopped the recording.
    virtual void disconnectCamera() = 0;

    // The record dialog's types, each starting with typeLabel (the translated "record file"
    // caption): raw record, MP4, both, in this order.
    static QString recordFilters(const QString& typeLabel);
    // What the type chosen in the record dialog writes, and path without the suffix of that type
    // (any case; only the end of the path is touched).
    static RecordTarget recordTarget(const QString& chosenFilter, const QString& typeLabel, const QString& path);
};
