#include "Common/Modules/PluginModule.h"

#include "Common/Modules/PluginModuleDigest.h"
#include "Common/Modules/PluginModuleFile.h"
#include "Common/TranslateKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QSet>
#include <QtDebug>

#include <memory>
#include <mutex>
#include <vector>

namespace {

// Every module loaded (kept, never unloaded: what a module gives lives until the process ends) and
// the reason of each module's last failure, under one lock.
struct PluginModules {
    // Modules may still be loading on a pool thread when the process ends; the pool's own wait is
    // out of the thread sanitizer's sight, the lock is not.
    ~PluginModules()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        loaded.clear();
        failures.clear();
        checked.clear();
    }

    std::mutex mutex;
    std::vector<std::unique_ptr<QLibrary>> loaded;
    QHash<QString, QString> failures;
    // The paths whose files matched their digests: once loaded, what lies on the disk no longer
    // matters, and a module with several entries is read once.
    QSet<QString> checked;
};

PluginModules& pluginModules()
{
    static PluginModules modules;
    return modules;
}

// Takes the outcome of one resolution: a failure's reason goes to the log and the record, an
// entry found clears the module's record.
QFunctionPointer settle(const char* module, QFunctionPointer function, const QString& failure)
{
    if (!function)
        qWarning().noquote() << failure;
    PluginModules& modules = pluginModules();
    const std::lock_guard<std::mutex> lock(modules.mutex);
    if (function)
        modules.failures.remove(QLatin1String(module));
    else
        modules.failures.insert(QLatin1String(module), failure);
    return function;
}

// Why the file at path must not reach the loader: its headers first (cheap, and they tell a cut
// file), then its bytes against the digest the build recorded, once per path.
QString pluginModuleDamage(const QString& path)
{
    const QString damage = pluginModuleFileDamage(path);
    if (!damage.isEmpty())
        return damage;
    {
        PluginModules& modules = pluginModules();
        const std::lock_guard<std::mutex> lock(modules.mutex);
        if (modules.checked.contains(path))
            return QString();
    }
    return pluginModuleDigestMismatch(path);
}

} // namespace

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
        // A damaged file would fault inside the loader: it is refused as one that cannot be loaded.
        const QString damage = pluginModuleDamage(path);
        if (!damage.isEmpty())
            return settle(module, nullptr, QStringLiteral("the module %1 cannot be used: %2").arg(path, damage));
        QLibrary* library = nullptr;
        {
            PluginModules& modules = pluginModules();
            const std::lock_guard<std::mutex> lock(modules.mutex);
            modules.checked.insert(path);
            modules.loaded.push_back(std::make_unique<QLibrary>(path));
            library = modules.loaded.back().get();
        }
        if (const QFunctionPointer function = library->resolve(entry)) {
            qInfo().noquote() << "module loaded:" << path << "entry" << entry;
            return settle(module, function, QString());
        }
        return settle(module, nullptr,
                      QStringLiteral("the module %1 cannot be used: %2")
                          .arg(path, library->isLoaded() ? QStringLiteral("no entry %1").arg(QLatin1String(entry))
                                                         : library->errorString()));
    }
    return settle(module, nullptr,
                  QStringLiteral("the module %1 is in none of %2")
                      .arg(QLatin1String(module), folders.join(QStringLiteral(", "))));
}

void notePluginModuleUnavailable(const char* module, const QString& reason)
{
    settle(module, nullptr, reason);
}

void notePluginModuleAvailable(const char* module)
{
    PluginModules& modules = pluginModules();
    const std::lock_guard<std::mutex> lock(modules.mutex);
    modules.failures.remove(QLatin1String(module));
}

QString pluginModuleFailure(const char* module)
{
    PluginModules& modules = pluginModules();
    const std::lock_guard<std::mutex> lock(modules.mutex);
    return modules.failures.value(QLatin1String(module));
}

bool isPluginModuleMissing(const char* module)
{
    PluginModules& modules = pluginModules();
    const std::lock_guard<std::mutex> lock(modules.mutex);
    return modules.failures.contains(QLatin1String(module));
}

QString pluginModuleMissingText(const char* key, const char* module)
{
    return translateKey(key).arg(QLatin1String(module));
}
