#include "Common/PictureModel/FileReplacement.h"

#include "calorix/common/AtomicFileWriter.h"

#include <QDir>
#include <QFile>

FileReplacement::FileReplacement(const QString& targetPath)
    : m_targetPath(targetPath), m_staged(QDir::tempPath() + QLatin1String("/calorix-save-XXXXXX.tmp"))
{
}

bool FileReplacement::stage(const QByteArray& content)
{
    if (m_isStaged || m_targetPath.isEmpty() || !m_staged.open())
        return false;
    m_isStaged = m_staged.write(content) == content.size() && m_staged.flush();
    m_staged.close();
    return m_isStaged;
}

QString FileReplacement::stagedPath() const
{
    return m_isStaged ? m_staged.fileName() : QString();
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
    if (!m_isStaged)
        return false;
    // Read by name: whoever rewrote the staged file may have put a new file in its place.
    QFile staged(m_staged.fileName());
    if (!staged.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = staged.readAll();
    if (staged.error() != QFileDevice::NoError)
        return false;
    return write(m_targetPath, content);
}
