#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One entry of a server's folder listing, as FtpClient::listInfo delivers it. The name is the
// server's, unchecked: it may be empty, "." or "..", or hold "/" or control characters, so a caller
// that turns it into a local path must vet it first. The modification time is the server's clock
// as listed, taken as local time; invalid when the line gave none that could be read.
class FtpUrlInfo {
public:
    FtpUrlInfo() = default;

    const QString& name() const { return m_name; }
    bool isDir() const { return m_isDir; }
    bool isFile() const { return m_isFile; }
    bool isSymLink() const { return m_isSymLink; }
    // Bytes as listed; 0 for folders of a DOS-style listing.
    qint64 size() const { return m_size; }
    const QDateTime& lastModified() const { return m_lastModified; }
    // False only for a default-constructed entry; every listed entry is valid.
    bool isValid() const { return m_isValid; }

    void setName(const QString& name) { m_name = name; }
    void setDir(bool isDir) { m_isDir = isDir; }
    void setFile(bool isFile) { m_isFile = isFile; }
    void setSymLink(bool isSymLink) { m_isSymLink = isSymLink; }
    void setSize(qint64 size) { m_size = size; }
    void setLastModified(const QDateTime& lastModified) { m_lastModified = lastModified; }
    void setValid(bool isValid) { m_isValid = isValid; }

private:
    QString m_name;
    QDateTime m_lastModified;
    qint64 m_size = 0;
    bool m_isDir = false;
    bool m_isFile = false;
    bool m_isSymLink = false;
    bool m_isValid = false;
};

Q_DECLARE_METATYPE(FtpUrlInfo)
