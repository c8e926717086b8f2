/*
 * Checks and changes folders on the user's disk, and does the path arithmetic the folder tree
 * needs. A removal first passes isRemovable, which compares the path as text and then again with
 * its links resolved, and only then looks at what is there and removes it. The disk questions go
 * through the RoomCall of the running job; the text helpers need no disk and compare cleaned "/"
 * paths character by character.
 */
#include "UI/FileManage/FolderDiskOps.h"

#include "Common/AppPaths.h"
#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "UI/Common/ImportChecks.h"

#include <QDir>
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
    // An empty path, such as the canonical path of a place that does not exist, matches nothing.
    if (path.isEmpty() || folder.isEmpty())
        return false;
    return isAtOrBelow(folder, path);
}

// The path links lead to; empty when it leads nowhere.
QString canonicalOf(const QString& path, RoomCall& call)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    call.answered();
    return canonical;
}

// True when removing path would take a protected place with it: with the home folder at "/home/u",
// both "/home/u" and "/home" are guarded, "/home/u/pics" is not. Empty and relative paths count as
// guarded too.
bool guardsPlace(const QString& path, RoomCall& call)
{
    if (path.isEmpty() || path == QLatin1String("/") || !QDir::isAbsolutePath(path))
        return true;
    const QString protectedPlaces[] = {cleaned(QDir::homePath()), cleaned(QDir::rootPath()), cleaned(getAppDataPath())};
    for (const QString& place : protectedPlaces) {
        if (isAncestorOrSelf(path, place) || isAncestorOrSelf(path, canonicalOf(place, call)))
            return true;
    }
    return false;
}

} // namespace

bool isAtOrBelow(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    // A trailing "/" is dropped so that "/a/" and "/a" compare alike; "/" itself stays.
    const QString base = folder.endsWith(QLatin1Char('/')) && folder.size() > 1 ? folder.chopped(1) : folder;
    if (path == base)
        return true;
    return path.startsWith(base == QLatin1String("/") ? base : base + QLatin1Char('/'));
}

QString replaceLeadingFolder(const QString& path, const QString& folder, const QString& newFolder)
{
    // Cuts by length without comparing: "/a/b/c" with "/a/b" and "/a/x" gives "/a/x/c".
    return newFolder + path.mid(folder.size());
}

bool isRemovable(const QString& path, const QString& root, RoomCall& call)
{
    const QString target = cleaned(path);
    if (guardsPlace(target, call) || !isAtOrBelow(target, cleaned(root)))
        return false;
    // Only the link itself would go, so where it leads does not matter.
    if (userfiles::factsOf(target, call).isSymLink)
        return true;
    // Through links in the path the folder may be a guarded place under another name.
    const QString canonical = canonicalOf(target, call);
    // Nothing resolves when the folder is gone; that passes here, and removeFolder then answers
    // Missing.
    return canonical.isEmpty() || !guardsPlace(canonical, call);
}

RemoveOutcome removeFolder(const QString& path, const QString& root, RoomCall& call)
{
    if (!isRemovable(path, root, call))
        return RemoveOutcome::Refused;
    const QString target = cleaned(path);
    const userfiles::FileFacts facts = userfiles::factsOf(target, call);
    // Asked before exists, so a link is handled as a link whatever its target is.
    if (facts.isSymLink)
        return userfiles::removeFile(target, call) ? RemoveOutcome::Removed : RemoveOutcome::Failed;
    if (!facts.exists)
        return RemoveOutcome::Missing;
    if (!facts.isFolder)
        return RemoveOutcome::Refused;
    // Entry by entry; links inside are removed as links and not followed.
    return userfiles::removeFolder(target, call) ? RemoveOutcome::Removed : RemoveOutcome::Failed;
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
    // Covers "/a", where the slash is at 0, and a text without any slash.
    if (slash <= 0)
        return QStringLiteral("/");
    return target.left(slash);
}

QString createNewFolder(const QString& parent, const QString& baseName, RoomCall& call)
{
    // A folder that went away is not made again under its old name.
    if (!userfiles::factsOf(parent, call).isFolder)
        return QString();
    // More names than anyone keeps beside each other; each is one stat.
    constexpr int kNamesTried = 1000;
    // The plain name, then (1) to (999).
    QStringList candidates{joinPath(parent, baseName)};
    for (int number = 1; number < kNamesTried; ++number)
        candidates << joinPath(parent, baseName + QStringLiteral("(%1)").arg(number));
    const QString free = userfiles::firstFreePath(candidates, call);
    if (free.isEmpty() || !userfiles::makeFolder(free, call))
        return QString();
    // Only the name is returned; callers join it to parent again.
    return free.mid(free.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace folderdisk
