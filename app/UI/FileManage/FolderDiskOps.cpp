#include "UI/FileManage/FolderDiskOps.h"

#include "Common/AppPaths.h"
#include "UI/Common/ImportChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace folderdisk {

namespace {

QString cleaned(const QString& path)
{
    return QDir::cleanPath(path);
}

// Whether path is folder or an ancestor of it.
bool isAncestorOrSelf(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    return isAtOrBelow(folder, path);
}

bool guardsPlace(const QString& path)
{
    if (path.isEmpty() || path == QLatin1String("/") || !QDir::isAbsolutePath(path))
        return true;
    const QString protectedPlaces[] = {cleaned(QDir::homePath()), cleaned(QDir::rootPath()), cleaned(getAppDataPath())};
    for (const QString& place : protectedPlaces) {
        if (isAncestorOrSelf(path, place))
            return true;
        const QString canonicalPlace = QFileInfo(place).canonicalFilePath();
        if (isAncestorOrSelf(path, canonicalPlace))
            return true;
    }
    return false;
}

} // namespace

bool isAtOrBelow(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString base = folder.endsWith(QLatin1Char('/')) && folder.size() > 1 ? folder.chopped(1) : folder;
    if (path == base)
        return true;
    return path.startsWith(base == QLatin1String("/") ? base : base + QLatin1Char('/'));
}

QString replaceLeadingFolder(const QString& path, const QString& folder, const QString& newFolder)
{
    return newFolder + path.mid(folder.size());
}

bool isRemovable(const QString& path, const QString& root)
{
    const QString target = cleaned(path);
    if (guardsPlace(target) || !isAtOrBelow(target, cleaned(root)))
        return false;
    const QFileInfo info(target);
    if (info.isSymLink())
        return true;
    // Through links in the path the folder may be a guarded place under another name.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() || !guardsPlace(canonical);
}

RemoveOutcome removeFolder(const QString& path, const QString& root)
{
    if (!isRemovable(path, root))
        return RemoveOutcome::Refused;
    const QString target = cleaned(path);
    const QFileInfo info(target);
    if (info.isSymLink())
        return QFile::remove(target) ? RemoveOutcome::Removed : RemoveOutcome::Failed;
    if (!info.exists())
        return RemoveOutcome::Missing;
    if (!info.isDir())
        return RemoveOutcome::Refused;
    // removeRecursively removes links inside as links and does not follow them.
    return QDir(target).removeRecursively() ? RemoveOutcome::Removed : RemoveOutcome::Failed;
}

bool isValidFolderName(const QString& name)
{
    return isSafeImportFileName(name);
}

QString joinPath(const QString& parent, const QString& name)
{
    return parent.endsWith(QLatin1Char('/')) ? parent + name : parent + QLatin1Char('/') + name;
}

QString parentPath(const QString& path)
{
    const QString target = cleaned(path);
    const int slash = target.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QStringLiteral("/");
    return target.left(slash);
}

QString createNewFolder(const QString& parent, const QString& baseName)
{
    QString name = baseName;
    for (int number = 1; QFileInfo::exists(joinPath(parent, name)) || QFileInfo(joinPath(parent, name)).isSymLink();
         ++number)
        name = baseName + QStringLiteral("(%1)").arg(number);
    if (!QDir().mkdir(joinPath(parent, name)))
        return QString();
    return name;
}

} // namespace folderdisk
