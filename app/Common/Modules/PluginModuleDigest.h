#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Whether a plugin module is the file the build made. A module whose insides were damaged (a
// broken copy, a failing disk, an interrupted update) may keep headers the loader trusts, and the
// loader then faults inside the file, taking the program down. The build and the install write
// beside each module <module>.sha256: one line as sha256sum writes it for the module, then one for
// each library of ours it loads from the same folder (cmake/CalorixModuleDigest.cmake).

// One line of a digest file: the SHA-256 of a file, as 64 lower-case hexadecimal digits, and the
// file's name in the module's folder.
struct PluginModuleDigest {
    QByteArray sha256;
    QString fileName;
};

// The lines of a digest file's text; empty when the text is no digest file: each line a SHA-256 in
// hexadecimal, two blanks (or a blank and "*") and a plain file name (no folder, no control
// character), at most 64 lines and 64 KiB.
QVector<PluginModuleDigest> parsePluginModuleDigests(const QByteArray& text);

// Empty when the digest file beside the module at path names the module first and every file it
// names, in the module's folder, has the digest recorded; otherwise why not, as a short text for the
// log. Reads each file named whole.
QString pluginModuleDigestMismatch(const QString& path);
