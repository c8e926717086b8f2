#pragma once

#include <QByteArray>
#include <QString>

namespace calorix {
class AtomicFileWriter;
}
namespace userfiles {
struct FileToWrite;
}

// How the report model writes files: its own (report caches, page templates and their thumbnails,
// in the program's folders) built in memory and replaced whole through one AtomicFileWriter, so a
// failed write leaves the old file as it was; the user's (a report, a template export) handed to the
// room's write (UI/Common/RoomWait.h) with a copy of that writer. Tests reach the writer to make its
// creation step fail. GUI thread only.
class ReportFileWriter {
public:
    ReportFileWriter() = delete;

    static calorix::AtomicFileWriter& writer();
    // True when path holds bytes now; false, with a logged warning naming the path, otherwise.
    static bool write(const QString& path, const QByteArray& bytes);
    // bytes for path as a file of a write in the room, through a copy of writer() made now: the write
    // may outlive its caller.
    static userfiles::FileToWrite toWrite(const QString& path, const QByteArray& bytes);
};
