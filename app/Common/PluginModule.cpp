/*
 * Looks for a module file in a list of folders, loads it with QLibrary and returns the address of
 * one entry. The first folder that holds the file decides: when the module cannot be loaded or
 * lacks the entry, the search ends with null and later folders are not tried. Both kinds of
 * failure are logged.
 */
#include "Common/PluginModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

#include <memory>
#include <mutex>
#include <vector>

QStringList pluginModuleFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir::cleanPath(programFolder + QStringLiteral("/../lib/calorix"))};
}

QFunctionPointer resolvePluginEntry(const QStringList& folders, const char* module, const char* entry)
{
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + QLatin1String(module);
        if (!QFileInfo::exists(path))
            continue;
        // Kept, never unloaded: what the module gives lives until the process ends.
        static std::mutex mutex;
        // Each call that finds a file adds a QLibrary, also for a module used before. The lock is
        // held through resolve, so concurrent callers load one after the other.
        static std::vector<std::unique_ptr<QLibrary>> modules;
        const std::lock_guard<std::mutex> lock(mutex);
        modules.push_back(std::make_unique<QLibrary>(path));
        QLibrary* library = modules.back().get();
        if (const QFunctionPointer function = library->resolve(entry))
            return function;
        qWarning().noquote() << "the module" << path << "cannot be used:"
                             << (library->isLoaded() ? QStringLiteral("no entry %1").arg(QLatin1String(entry))
                                                     : library->errorString());
        return nullptr;
    }
    qWarning().noquote() << "the module" << module << "is in none of" << folders;
    return nullptr;
}
