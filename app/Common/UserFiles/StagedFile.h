#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What a writer that takes only a path makes (a library that rewrites its file in place, SQLite, a
// camera's snapshot), made in a private folder of the program's own temporary folder and read back
// whole, so the user's disk is crossed once: by the room's writeFile of these bytes
// (UserFileOperations.h). The program's own files, so any thread may do this.
namespace stagedfile {

// Runs write on a path named fileName in a new private temporary folder and answers the file it
// made; null when the folder cannot be made, write answers false, or the file cannot be read back.
// The folder goes with the call.
QByteArray make(const QString& fileName, const std::function<bool(const QString& path)>& write);

// The bytes of a file the program made in its own folders; null when it cannot be read whole.
QByteArray readOwn(const QString& path);

} // namespace stagedfile
