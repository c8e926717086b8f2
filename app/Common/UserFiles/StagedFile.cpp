#include "Common/UserFiles/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace stagedfile {

QByteArray make(const QString& fileName, const std::function<bool(const QString& path)>& write)
{
    const QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/calorix-staged-XXXXXX"));
    if (!folder.isValid() || !write)
        return QByteArray();
    const QString path = folder.filePath(fileName);
    return write(path) ? readOwn(path) : QByteArray();
}

QByteArray readOwn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QByteArray();
    // An empty file that was read is still one: not null.
    return bytes.isNull() ? QByteArray("") : bytes;
}

} // namespace stagedfile
