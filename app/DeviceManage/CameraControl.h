#pragma once

#include <QString>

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
    // Records to basePath with the suffixes of files: true when started.
    virtual bool startRecording(const QString& basePath, RecordFiles files) = 0;
    // False when nothing was recorded or the files could not be finished whole.
    virtual bool stopRecording() = 0;
    virtual bool isRecording() const = 0;
    // Stops recording and measuring and closes the camera, as the user's disconnect does.
    virtual void disconnectCamera() = 0;

    // The record dialog's types, each starting with typeLabel (the translated "record file"
    // caption): raw record, MP4, both, in this order.
    static QString recordFilters(const QString& typeLabel);
    // What the type chosen in the record dialog writes, and path without the suffix of that type
    // (any case; only the end of the path is touched).
    static RecordTarget recordTarget(const QString& chosenFilter, const QString& typeLabel, const QString& path);
};
