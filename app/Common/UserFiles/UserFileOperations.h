#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class RoomCall;

namespace calorix {
class AtomicFileWriter;
}

// What the program does to a user's files and folders besides reading them, each step told to the
// job's call (RoomJob.h) so the stall limit counts from the request and again from every answer.
// Room threads only: call them inside a RoomJob, never on the GUI thread. Paths are the user's.
namespace userfiles {

// What a stat tells (following symbolic links).
struct FileFacts {
    bool exists = false;
    // The path is a symbolic link (also one that leads nowhere: exists is then false).
    bool isSymLink = false;
    bool isFile = false;
    bool isFolder = false;
    bool isReadable = false;
    bool isWritable = false;
    qint64 size = 0;
    QDateTime lastModified;
};
FileFacts factsOf(const QString& path, RoomCall& call);

struct FolderEntry {
    QString name;
    QString path;
    bool isFolder = false;
    bool isSymLink = false;
    qint64 size = 0;
    QDateTime lastModified;
};

enum class ListWhat { Files, Folders, FilesAndFolders };

// A folder's entries (hidden ones and "." and ".." left out), files matched against nameFilters
// (wildcards, case-insensitive; empty: every file), in the folder's order. isListed false when the
// folder cannot be read or the job was given up meanwhile.
struct FolderListing {
    bool isListed = false;
    QList<FolderEntry> entries;
};
FolderListing listFolder(const QString& folder, const QStringList& nameFilters, ListWhat what, RoomCall& call);

enum class WriteResult {
    Written,
    CannotCreate, // no file could be made in the folder (missing, not permitted, full), or no free name
    CannotWrite,  // the data, the flush or the rename failed, or the bytes could not be made
    GivenUp,      // given up before the rename: the old file as it was, no temporary file left
    Gone,         // WriteOver::Existing: the file to replace is no longer there; nothing written
    Taken,        // WriteOver::Nothing: the name is taken; nothing written
};

// Replaces the file at path with bytes as a whole or not at all (a temporary file beside it, flushed
// and renamed; the old file's permission bits kept), with writer's seams when given. One of the
// first four results.
WriteResult writeFile(const QString& path, const QByteArray& bytes, RoomCall& call,
                      const calorix::AtomicFileWriter* writer = nullptr);

// What the file at a write's path must be before the write.
enum class WriteOver {
    Anything, // replaced when there, made when not
    Existing, // the file the work was read from: refused (Gone) when it is no longer there as a file
    Nothing,  // a new file: refused (Taken) when the name names anything
};

// One file of the user's work (a save, an export), made in memory, and how its name is found.
struct FileToWrite {
    // The file; with freeName, what the log calls it until a free name is found.
    QString path;
    QByteArray bytes;
    WriteOver over = WriteOver::Anything;
    // The free-name step: when set, the file goes to the first of freeName(1), freeName(2), ... that
    // names nothing on the disk (a dangling link counts as taken), and over is not asked; an empty
    // answer ends the list (CannotCreate).
    std::function<QString(int number)> freeName;
    // The folder of the file and those above it are made first when missing.
    bool makesFolder = false;
    // False for a file whose bytes could not be made: not tried, CannotWrite.
    bool isMade = true;
    // When set, makes the bytes in the job, from memory or the program's own files, before anything
    // is asked of the disk (empty: not made, CannotWrite).
    std::function<QByteArray()> make;
    // The seams of the file's writer, when given.
    std::shared_ptr<const calorix::AtomicFileWriter> writer;
};

// bytes as the file at path, over what must be there, through a copy of writer's seams when given:
// the job that writes it may outlive its caller and the caller's writer. Any thread.
FileToWrite fileToWrite(const QString& path, const QByteArray& bytes, const calorix::AtomicFileWriter* writer = nullptr,
                        WriteOver over = WriteOver::Anything);

// The free-name step over a list of names, in order.
std::function<QString(int number)> freeNameAmong(const QStringList& candidates);

struct FileWritten {
    // The file written or tried: the free name found, else FileToWrite::path.
    QString path;
    WriteResult result = WriteResult::GivenUp;
};

// Writes file whole or not at all (writeFile), after its folder, its free-name step or its check;
// writing (may be empty) is told the path its bytes then go to.
FileWritten writeUserFile(const FileToWrite& file, RoomCall& call,
                          const std::function<void(const QString& path)>& writing = {});

// Opens the regular file at path and reads its first bytes (at most largestBytes): whether the disk
// answers it at all, before a library that cannot be given up opens it. Null when it cannot be
// opened or read, or the job was given up.
QByteArray readHead(const QString& path, qint64 largestBytes, RoomCall& call);

bool removeFile(const QString& path, RoomCall& call);
// A folder and everything in it.
bool removeFolder(const QString& path, RoomCall& call);
// Fails when to exists already (a symbolic link there included, also one that leads nowhere).
bool renamePath(const QString& from, const QString& to, RoomCall& call);
// The folder and the folders above it that are missing.
bool makeFolder(const QString& path, RoomCall& call);

enum class NewFolderResult {
    Made,
    Taken,        // something is there already (a symbolic link that leads nowhere included)
    NotPermitted, // the folder above takes no new folder from this user, or is read-only
    BadName,      // the name is too long or not one the disk takes
    Failed,       // the folder above is gone, the disk is full, or another failure
    GivenUp,
};
// Makes the one folder at path (the folder above it must be there), unless anything is there
// already: the look and the making are one step of the disk's, so nothing of another is taken.
NewFolderResult makeNewFolder(const QString& path, RoomCall& call);

// The first of candidates that names nothing on the disk; empty when each exists or the job was
// given up. For "name (2).jpg"-style choices of a free name.
QString firstFreePath(const QStringList& candidates, RoomCall& call);

} // namespace userfiles
