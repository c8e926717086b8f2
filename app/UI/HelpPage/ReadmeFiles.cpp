#include "UI/HelpPage/ReadmeFiles.h"

#include "AppBuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

namespace readmefiles {

const char* const kManualFileName = "DravikUserManual.pdf";

namespace {

QString& programFolderOverride()
{
    static QString folder;
    return folder;
}

bool& copyWriteFailure()
{
    static bool isFailing = false;
    return isFailing;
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
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

bool copyFileReplacing(const QString& source, const QString& target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        qWarning() << "cannot read" << source << input.errorString();
        return false;
    }
    // Read whole first, so that a target that is the source itself is copied intact.
    const QByteArray content = input.readAll();
    if (input.error() != QFileDevice::NoError) {
        qWarning() << "cannot read" << source << input.errorString();
        return false;
    }
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) {
        qWarning() << "cannot write" << target << output.errorString();
        return false;
    }
    const bool isWritten = output.write(content) == content.size();
    if (copyWriteFailure())
        output.cancelWriting();
    if (!isWritten || !output.commit()) {
        qWarning() << "cannot write" << target << output.errorString();
        return false;
    }
    return true;
}

void setProgramFolderForTesting(const QString& folder)
{
    programFolderOverride() = folder;
}

void setCopyWriteFailureForTesting(bool isFailing)
{
    copyWriteFailure() = isFailing;
}

} // namespace readmefiles
