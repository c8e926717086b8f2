#pragma once

#include "Common/UserFiles/StagedFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace calorix {
class AtomicFileWriter;
}

// A new version of a file for saves that need it on disk before it is complete (a library rewrites
// it in place): it is staged in a private folder of the program's temporary folder (StagedFile.h),
// never beside the target (whose disk may be a share that stops answering), and commit hands the
// staged content to the write of the target in one step: through an AtomicFileWriter (flushed to
// disk, renamed, the replaced file's permission bits kept, a new file with the usual ones) or to a
// caller that writes it in the room of users' files. A failure at any step leaves the old file byte
// for byte, and no staged file stays behind. One object per save, on one thread.
class FileReplacement {
public:
    explicit FileReplacement(const QString& targetPath);

    // Creates the staged file in a new private folder, holding content. False when no file can be
    // made there or the write fails.
    bool stage(const QByteArray& content);
    // The staged file's path; empty before a successful stage.
    QString stagedPath() const;
    // Replaces the target through writer with what the staged file holds now. False, the target as
    // it was, when nothing is staged or a step fails.
    bool commit(const calorix::AtomicFileWriter& writer);
    // The same through write, handed the target and the staged content.
    bool commit(const std::function<bool(const QString& target, const QByteArray& content)>& write);

private:
    QString m_targetPath;
    // Removed with the object, with whatever rewrote the staged file meanwhile.
    stagedfile::Folder m_folder;
    QString m_stagedPath;
};
