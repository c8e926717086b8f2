#pragma once

#include "Common/PictureModel/VisiblePicture.h"
#include "Common/UserFiles/ReadThrough.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

// How a snapshot keeps the bytes its readers take (data, bytes).
enum class SnapshotBytes {
    // The memory file, mapped: one copy, for a picture that stays open.
    Mapped,
    // The bytes as read, in the process's own memory beside the memory file: parsed without the
    // page faults of a fresh mapping and dropped without an unmap, at twice the memory while the
    // snapshot lives. For a picture read, parsed once and dropped (a scan of a list).
    Held,
};

struct PictureSnapshotRead;

// A picture file's bytes as the room of users' files read them once (UserFileRoom.h), held in a
// sealed memory file for as long as the picture needs them. The picture's readers open the
// snapshot (readPath, or its bytes) in place of the user's file, so nothing waits on the user's
// disk again after the room's read: a mount that drops its cache at every open (a network share, a
// user-space file system) would make every reader wait anew. The user's path stays the picture's
// name for display and saving. The visible companion beside the file is read and decoded in the
// same room job.
//
// A snapshot never changes once made; any thread may read it.
class PictureSnapshot {
public:
    // A snapshot of bytes with the companion as found; null when no memory file could be made.
    static std::shared_ptr<const PictureSnapshot>
    make(const QByteArray& bytes, CompanionPictureResult companion = CompanionPictureResult::Missing,
         const QImage& companionPicture = QImage());
    // The same, its bytes kept as kept says.
    static std::shared_ptr<const PictureSnapshot>
    make(const QByteArray& bytes, SnapshotBytes kept,
         CompanionPictureResult companion = CompanionPictureResult::Missing, const QImage& companionPicture = QImage());

    ~PictureSnapshot();
    PictureSnapshot(const PictureSnapshot&) = delete;
    PictureSnapshot& operator=(const PictureSnapshot&) = delete;

    // A path that opens the snapshot's bytes (/proc/self/fd/N), for readers that take a path; it
    // opens nothing once the snapshot is gone.
    QString readPath() const;
    // The bytes, mapped or held (SnapshotBytes): no copy. Valid while the snapshot lives.
    const uchar* data() const { return m_data; }
    qint64 size() const { return m_size; }
    QByteArray bytes() const;

    // The visible companion (VisiblePicture.h) as the room found it: Loaded with its picture
    // (orientation applied), Unreadable, or Missing.
    CompanionPictureResult companion() const { return m_companion; }
    QImage companionPicture() const { return m_companionPicture; }

private:
    friend PictureSnapshotRead readPictureSnapshot(FileReadThrough& reader, const QString& path,
                                                   const std::function<bool()>& givesUp, SnapshotBytes kept);

    PictureSnapshot() = default;
    // The file at path read by reader straight into a new memory file, block by block from the
    // reader's buffer, then sealed and mapped for reading: no copy of the whole picture in the
    // process's memory. Null, with why in result, when the file was not read whole or no memory
    // file could be made.
    static std::shared_ptr<PictureSnapshot> readMapped(FileReadThrough& reader, const QString& path,
                                                       const std::function<bool()>& givesUp, ReadThroughResult* result);

    int m_descriptor = -1;
    const uchar* m_data = nullptr;
    // Held: what m_data points into; null when m_data is the mapping.
    QByteArray m_heldBytes;
    qint64 m_size = 0;
    CompanionPictureResult m_companion = CompanionPictureResult::Missing;
    QImage m_companionPicture;
};

// What readPictureSnapshot answers: the result of the picture's read and, when Read, its snapshot.
struct PictureSnapshotRead {
    ReadThroughResult result = ReadThroughResult::CannotOpen;
    std::shared_ptr<const PictureSnapshot> snapshot;
};

// The room's read of a picture the user named: the file at path whole (refused from its size above
// the largest still, kLargestStillBytes), then its visible companion, each with the stall limit
// and givesUp. A companion that cannot be read counts as one that cannot be decoded; a stall or
// givesUp on it ends the whole read so. Any thread but the GUI thread: run it in the room.
PictureSnapshotRead readPictureSnapshot(const QString& path, const std::function<bool()>& givesUp);
// The same in a room job, waited for from a worker thread (never the GUI thread) until it returns,
// givesUp says yes or the stall limit passes: a read blocked in the kernel is left behind there.
PictureSnapshotRead readPictureSnapshotInRoom(const QString& path, const std::function<bool()>& givesUp);
// The same through reader (one reader thread for many pictures in a row, UserFileRoom.h), the
// snapshot's bytes kept as kept says.
PictureSnapshotRead readPictureSnapshot(FileReadThrough& reader, const QString& path,
                                        const std::function<bool()>& givesUp, SnapshotBytes kept);
