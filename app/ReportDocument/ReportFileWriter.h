#pragma once

#include <QByteArray>
#include <QString>

namespace calorix {
class AtomicFileWriter;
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
};
