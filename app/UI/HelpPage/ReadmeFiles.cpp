/*
 * Derives both readme folders from one program folder and returns the first path that is a file.
 * The folders are worked out again at each call, so an override takes effect at the next lookup.
 */
#include "UI/HelpPage/ReadmeFiles.h"

#include "AppBuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace readmefiles {

const char* const kManualFileName = "DravikUserManual.pdf";

namespace {

QString& programFolderOverride()
{
    // Built at first use, so it does not depend on the order of static construction.
    static QString folder;
    return folder;
}

} // namespace

QString programFolder()
{
    const QString& folder = programFolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString programReadmeFolder()
{
    return programFolder() + QStringLiteral("/readme");
}

QString sharedReadmeFolder()
{
    return QDir::cleanPath(programFolder() + QLatin1Char('/') + QLatin1String(CALORIX_SHARE_DIR_FROM_PROGRAM) +
                           QStringLiteral("/readme"));
}

QString findReadmeFile(const QString& fileName)
{
    for (const QString& folder : {programReadmeFolder(), sharedReadmeFolder()}) {
        const QString path = folder + QLatin1Char('/') + fileName;
        // A directory of that name does not count as found.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

void setProgramFolderForTesting(const QString& folder)
{
    programFolderOverride() = folder;
}

} // namespace readmefiles
