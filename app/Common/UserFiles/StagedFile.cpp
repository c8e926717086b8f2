/*
 * Hands out private temporary folders and moves bytes into and out of them. make and readCopy each
 * hold a folder for one call, so the staged files go on every way out, while Folder keeps one
 * until the object goes. Null bytes stand for failure and empty but non-null bytes for an empty
 * file, so isNull tells the two apart.
 */
#include "Common/UserFiles/StagedFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtDebug>

namespace stagedfile {

namespace {

std::unique_ptr<QTemporaryDir> newFolder(const QString& purpose)
{
    auto folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/calorix-%1-XXXXXX").arg(purpose));
    if (!folder->isValid()) {
        qWarning().noquote() << "no private folder for" << purpose << "-" << folder->errorString();
        return nullptr;
    }
    return folder;
}

} // namespace

bool writeOwn(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Permissions are narrowed before the first byte goes in. The flush brings a buffered write
    // error out here, where it can still turn the answer to false.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.write(bytes) == bytes.size() &&
           file.flush();
}

QByteArray make(const QString& fileName, const std::function<bool(const QString& path)>& write)
{
    const std::unique_ptr<QTemporaryDir> folder = newFolder(QStringLiteral("staged"));
    if (!folder || !write)
        return QByteArray();
    const QString path = folder->filePath(fileName);
    return write(path) ? readOwn(path) : QByteArray();
}

bool readCopy(const QList<std::pair<QString, QByteArray>>& files, const std::function<void(const QString& path)>& read)
{
    const std::unique_ptr<QTemporaryDir> folder = newFolder(QStringLiteral("staged"));
    if (!folder || files.isEmpty() || !read)
        return false;
    for (const std::pair<QString, QByteArray>& file : files) {
        // Names must differ: writeOwn refuses an existing file, so a repeated name fails the whole
        // call before read runs.
        if (!writeOwn(folder->filePath(file.first), file.second))
            return false;
    }
    read(folder->filePath(files.first().first));
    return true;
}

QByteArray readOwn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    // readAll has no failure value of its own, so a read that broke off shows only in error().
    if (file.error() != QFileDevice::NoError)
        return QByteArray();
    // An empty file that was read is still one: not null.
    return bytes.isNull() ? QByteArray("") : bytes;
}

Folder::Folder(QString purpose) : m_purpose(std::move(purpose)) {}

Folder::~Folder() = default;

QString Folder::path()
{
    // A failed creation leaves m_folder null, so the next call tries again; once made, the same
    // folder is kept.
    if (!m_folder)
        m_folder = newFolder(m_purpose);
    return m_folder ? m_folder->path() : QString();
}

QString Folder::filePath(const QString& name)
{
    const QString folder = path();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

QByteArray Folder::take(const QString& path) const
{
    const QByteArray bytes = readOwn(path);
    // Removed even when the read failed, so a file can be taken only once.
    QFile::remove(path);
    return bytes;
}

} // namespace stagedfile
