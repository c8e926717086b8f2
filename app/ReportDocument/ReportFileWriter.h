#pragma once

#include <QByteArray>
#include <QString>

namespace calorix {
class AtomicFileWriter;
}
namespace userfiles {
struct FileToWrite;
}

// How the report model writes the user's files (report caches, page templates, their thumbnails,
// template exports): built in memory and replaced whole through one AtomicFileWriter, so a failed
// write leaves the old file as it was. Tests reach the writer to make its creation step fail. GUI
// thread only.
class ReportFileWriter {
public:
    ReportFileWriter() = delete;

    static calorix::AtomicFileWriter& writer();
    // True when path holds bytes now; false, with a logged warning naming the path, otherwise.
    static bool write(const QString& path, const QByteArray& bytes);
    // The same through fileWriter, a copy of writer() made on the GUI thread: for a write in the
    // room of users' files (Common/UserFileRoom.h), which may outlive its caller. Any thread, one
    // writer per thread.
    static bool writeWith(const calorix::AtomicFileWriter& fileWriter, const QString& path, const QByteArray& bytes);
    // bytes for path as a file of a write in the room, through a copy of writer() made now: the write
    // may outlive its caller. GUI thread.
    static userfiles::FileToWrite toWrite(const QString& path, const QByteArray& bytes);
};
