#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The program's own plugin modules: the libraries that pull in large outside libraries (FFmpeg,
// poppler, OpenCV) are loaded when first used rather than before main. A module lies beside the
// program in the build tree and in lib/calorix beside the program's folder when installed.

// The folders searched, in order: the program's own folder, then ../lib/calorix from it.
QStringList pluginModuleFolders();
// Loads module (a file name) from the first of folders that has it and resolves entry. Null, with a
// warning in the log, when no folder has it, it cannot be loaded or it lacks entry; the reason is
// then kept for pluginModuleFailure. A file whose headers are damaged (PluginModuleFile.h) or whose
// bytes, or those of a library of ours it loads, differ from its digest (PluginModuleDigest.h) is
// refused before the loader sees it, as one that cannot be loaded. A loaded module stays loaded
// until the process ends. Any thread.
QFunctionPointer resolvePluginEntry(const QStringList& folders, const char* module, const char* entry);
// Why the last resolvePluginEntry of module (a file name) gave null, as the log says it; empty when
// it gave an entry or module was never asked for. Pages ask it after a call that gave nothing, to
// tell a missing library from an empty result. Any thread.
QString pluginModuleFailure(const char* module);
// Records module as unusable for now with reason (logged), as a failed resolvePluginEntry does; a
// later resolution that gives an entry clears it. For a load that has not ended in time.
void notePluginModuleUnavailable(const char* module, const QString& reason);
// Clears what notePluginModuleUnavailable recorded, once the module did load.
void notePluginModuleAvailable(const char* module);
// Whether the last resolvePluginEntry of module gave null (pluginModuleFailure says why).
bool isPluginModuleMissing(const char* module);
// What a page tells the user when a module it needs is missing or damaged: the translation of key
// (a text saying what cannot be done, that the program file %1 is missing or damaged and to
// reinstall) with the module's file name for %1. Any thread.
QString pluginModuleMissingText(const char* key, const char* module);

// resolvePluginEntry as a pointer of the entry's own type.
template <typename Function>
Function resolvePluginFunction(const QStringList& folders, const char* module, const char* entry)
{
    return reinterpret_cast<Function>(resolvePluginEntry(folders, module, entry));
}
