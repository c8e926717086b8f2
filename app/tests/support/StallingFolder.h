#pragma once

#include "calorix/testsupport/TempDir.h"

#include <QString>

#include <memory>
#include <mutex>

class QProcess;

namespace calorix::apptest {

// A folder of the user's on a disk that stops answering: a FUSE mount of a source folder
// (testsupport/peers/stalling_folder.py) with the kernel's default options, so every open finds
// the file's pages dropped and reads the disk again. Unlike the room's fake reads
// (StallingFileReads.h), it blocks every reader in the kernel, whatever reads it and however: a
// read by path on the GUI thread blocks as it would at a user's.
class StallingFolder {
public:
    enum class Disk {
        Answers,
        Dead,        // opens and reads of files block
        AnswersOnce, // the first open of each file reads; later opens' reads block
    };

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

    // Any thread (the GUI watchdog releases the disk from its own). Blocked operations go on at
    // once when the disk answers again.
    void setDisk(Disk disk);

private:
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
