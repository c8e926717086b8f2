#pragma once

#include <QString>

// The user's data folder of the current edition (created when missing): the generic data location
// (XDG_DATA_HOME, normally ~/.local/share) followed by the edition's folder name. Computed at every
// call, so it follows the edition number of that moment. Empty when the folder cannot be made;
// callers must then write nothing rather than append their file names to the empty string.
// Any thread may call it.
QString getAppDataPath();

// Creates a "/"-separated folder path one level at a time. True when the folder exists at the end;
// false at the first level that cannot be made, leaving the levels made so far. Any thread.
bool createDirPath(const QString& path);

// The program's version, "major.minor.patch" from the build.
QString getAppFileVersion();
