#pragma once

#include "calorix/testsupport/TempDir.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class QProcess;

namespace calorix::apptest {

// A folder of the user's on a disk that stops answering: a FUSE mount of a source folder
// (testsupport/peers/stalling_folder.py) with the kernel's default options, so every open finds
// the file's pages dropped and reads the disk again. Unlike the room's fake reads
// (StallingFileReads.h), it blocks every reader in the kernel, whatever reads it and however: a
// read by path on the GUI thread blocks as it would at a user's.
//
// The folder's peer ends with the program that made it, however that ends (a crash, a kill): it
// reads its standard input, a pipe this program holds, and unmounts and ends when the pipe closes.
class StallingFolder {
public:
    enum class Disk {
        Answers,
        Dead,        // opens and reads of files block
        AnswersOnce, // the first open of each file reads; later opens' reads block
    };
    // One kind of operation that blocks on its own (setStalling), under any path but the mount's root.
    enum class Operation {
        Stat,           // getattr: every stat, also the existence checks
        List,           // readdir
        Access,         // access(2)
        OpenForReading, // an open of an existing file to read it
        OpenForWriting, // an open of an existing file to write or truncate it
        Create,         // a new file
        Read,
        Write,
        Rename,
        Remove, // unlink and rmdir
        MakeFolder,
        Sync, // fsync of a file
    };
    // The peer's name of an operation (for the rows' names too).
    static const char* nameOf(Operation operation);

    StallingFolder();
    ~StallingFolder();
    StallingFolder(const StallingFolder&) = delete;
    StallingFolder& operator=(const StallingFolder&) = delete;

    // Empty when mounted; else why not (no /dev/fuse, no fusermount, no fusepy, the mount failed).
    QString unavailableReason() const { return m_unavailableReason; }

    // Where files are written (never read through the mount by the test) and where they are seen.
    QString sourcePath(const QString& relativePath) const;
    QString mountedPath(const QString& relativePath) const;
    // The temporary folder holding source/ and mount/, for the project's writers that take one.
    const testsupport::TempDir& dir() const { return m_dir; }

    // How many opens of files at relativeFolder or below have reached the disk so far.
    int opensUnder(const QString& relativeFolder) const;

    // How many operations the disk holds blocked now. Any thread.
    int blockedOperations() const;
    // The same as a function that stays valid once the folder is gone (it answers 0 then): a room
    // job that took a test's stall clock may still look at it after the test ended. Any thread.
    std::function<int()> blockedOperationsCount() const;

    // The peer's process (0 when none was started).
    qint64 peerProcessId() const;

    // How many operations blocked at relativeFolder or below so far, of any kind.
    int stallsUnder(const QString& relativeFolder) const;

    // Any thread (the GUI watchdog releases the disk from its own). Blocked operations go on at
    // once when the disk answers again.
    void setDisk(Disk disk);
    // Only operations of this kind block from now on, until the next setDisk or setStalling.
    void setStalling(Operation operation);

private:
    void writeControl(const QByteArray& word);
    bool waitForMount(int timeoutMs) const;
    bool isMounted() const;

    testsupport::TempDir m_dir;
    QString m_source;
    QString m_mount;
    QString m_control;
    std::unique_ptr<QProcess> m_process;
    QString m_unavailableReason;
    std::mutex m_controlMutex;
};

} // namespace calorix::apptest
