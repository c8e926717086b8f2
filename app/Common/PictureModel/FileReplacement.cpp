#include "Common/PictureModel/FileReplacement.h"

#include "calorix/common/AtomicFileWriter.h"

#include <QFile>

FileReplacement::FileReplacement(const QString& targetPath) : m_targetPath(targetPath), m_folder(QStringLiteral("save"))
{
}

bool FileReplacement::stage(const QByteArray& content)
{
    if (!m_stagedPath.isEmpty() || m_targetPath.isEmpty())
        return false;
    // A plain name: the libraries take a path in the system's encoding.
    const QString path = m_folder.filePath(QStringLiteral("staged.tmp"));
    if (path.isEmpty() || !stagedfile::writeOwn(path, content))
        return false;
    m_stagedPath = path;
    return true;
}

QString FileReplacement::stagedPath() const
{
    return m_stagedPath;
}

bool FileReplacement::commit(const calorix::AtomicFileWriter& writer)
{
    return commit([&writer](const QString& target, const QByteArray& content) {
        return writer.write(QFile::encodeName(target).toStdString(), content.constData(), quint64(content.size())) ==
               calorix::AtomicWriteResult::Written;
    });
}

bool FileReplacement::commit(const std::function<bool(const QString& target, const QByteArray& content)>& write)
{
    if (m_stagedPath.isEmpty())
        return false;
    // Read by name: whoever rewrote the staged file may have put a new file in its place.
    const QByteArray content = stagedfile::readOwn(m_stagedPath);
    return !content.isNull() && write(m_targetPath, content);
}
