#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QTemporaryDir;

// Staging: what a library that takes only a path writes (a kind's writer that rewrites its file in
// place, SQLite, a camera's snapshot, the cloud client's download) or reads (SQLite), done in a
// private folder of the program's own temporary folder, so the user's disk is crossed once, by the
// room: bytes read back whole here are written by the room's write (UI/Common/RoomWait.h,
// writeInRoom), and a file the room read whole is handed to such a reader as a copy made here. Every
// file the program stages on its way to or from a user's disk goes through here (a picture's save,
// FileReplacement.h; a video's screenshot); these are the program's own files, so any thread may do
// this.
namespace stagedfile {

// Runs write on a path named fileName in a new private folder and answers the file it made; null
// when the folder cannot be made, write answers false, or the file cannot be read back. The folder
// goes with the call.
QByteArray make(const QString& fileName, const std::function<bool(const QString& path)>& write);

// Copies files (name, bytes), the first the one to read, into a new private folder and runs read on
// the first one's path, for a reader that takes only a path; false when the copies cannot be made
// (read does not run). The folder goes with the call.
bool readCopy(const QList<std::pair<QString, QByteArray>>& files, const std::function<void(const QString& path)>& read);

// Makes a new file of the program's own at path (in a private folder), readable by this user only,
// holding bytes; false when it cannot be made whole (or something is there already).
bool writeOwn(const QString& path, const QByteArray& bytes);

// The bytes of a file the program made in its own folders; null when it cannot be read whole.
QByteArray readOwn(const QString& path);

// A private folder whose files a library makes later, at a path given now (a camera's picture that
// comes when it comes, a download): made on first use, removed with the object. One thread at a time.
class Folder {
public:
    // purpose names the folder: calorix-<purpose>-XXXXXX in the program's temporary folder.
    explicit Folder(QString purpose);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // The folder, made now if need be; empty when it cannot be made (logged).
    QString path();
    // name's path in the folder; empty when the folder cannot be made.
    QString filePath(const QString& name);
    // The bytes of a file made in the folder, which then goes; null when it cannot be read whole.
    QByteArray take(const QString& path) const;

private:
    QString m_purpose;
    std::unique_ptr<QTemporaryDir> m_folder;
};

} // namespace stagedfile
