#pragma once

#include <QString>

class QFile;

// Whether a file can be handed to the dynamic loader without risk. The loader maps a shared
// object's segments as its program headers describe them and touches them at once: a file cut
// short (a broken copy, a full disk during an update) faults inside the loader, which takes the
// whole program down. Only the headers are read, never the segments.

// Empty when path is a 64-bit little-endian shared object of this machine whose header, program
// headers, segments and section header table all lie within the file; otherwise why not, as a
// short text for the log.
QString pluginModuleFileDamage(const QString& path);

// Opens path into file (not open yet) for reading when it is a regular file; a FIFO, a folder or a
// device is refused at once, without waiting on it. False with the reason in failure otherwise.
bool openRegularPluginFile(QFile& file, const QString& path, QString& failure);
