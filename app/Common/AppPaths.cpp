/*
 * Finds the folder for the user's files and makes it on demand: the edition's folder name is
 * appended to the platform's data location, and the result is created level by level. An empty
 * string stands for every failure.
 */
#include "Common/AppPaths.h"

#include "Common/ConfigInfo.h"
#include "Common/EditionBranding.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

#include "calorix_version.h"

QString getAppDataPath()
{
    // Never fall back to a relative path or to the file system's root (a user without home folder).
    if (QDir::homePath() == QDir::rootPath() && qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        return QString();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return QString();
    const QString path = base + QLatin1Char('/') + editionFolderName(ConfigInfo::getVersionType());
    return createDirPath(path) ? path : QString();
}

bool createDirPath(const QString& path)
{
    if (QDir(path).exists())
        return true;
    // For "/home/u" the parts are "", "home" and "u", so prefix grows through "/", "/home/" and
    // "/home/u/"; the empty first part is what keeps an absolute path absolute.
    QString prefix;
    const QStringList parts = path.split(QLatin1Char('/'));
    for (const QString& part : parts) {
        prefix += part + QLatin1Char('/');
        if (!QDir(prefix).exists() && !QDir().mkdir(prefix))
            return false;
    }
    return true;
}

QString getAppFileVersion()
{
    return QStringLiteral(CALORIX_VERSION_STRING);
}
