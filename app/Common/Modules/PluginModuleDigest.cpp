/*
 * Checks a plugin module's bytes against the SHA-256 list stored beside it as path + ".sha256".
 * The list is read and parsed as a whole, then each file it names is hashed from the module's own
 * folder and compared. The first problem met ends the check and comes back as text for the log; an
 * empty string means every listed file matched.
 */
#include "Common/Modules/PluginModuleDigest.h"

#include "Common/Modules/PluginModuleFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr qint64 kLargestDigestFile = 64 * 1024;
constexpr int kMostDigestLines = 64;
constexpr int kDigestDigits = 64;

// Upper case is refused because the digits are later compared byte for byte with toHex(), which
// writes lower case.
bool isLowerHex(const QByteArray& digits)
{
    for (const char digit : digits) {
        if (!((digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f')))
            return false;
    }
    return true;
}

// The name is joined to the module's folder, so a slash or ".." would lead out of it.
bool isPlainFileName(const QByteArray& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (const char character : name) {
        if (character == '/' || static_cast<unsigned char>(character) < 0x20 || character == 0x7f)
            return false;
    }
    return true;
}

QByteArray fileSha256(const QString& path, QString& failure)
{
    QFile file;
    if (!openRegularPluginFile(file, path, failure))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) {
        failure = file.errorString();
        return QByteArray();
    }
    return hash.result().toHex();
}

} // namespace

QVector<PluginModuleDigest> parsePluginModuleDigests(const QByteArray& text)
{
    if (text.size() > kLargestDigestFile)
        return {};
    QList<QByteArray> lines = text.split('\n');
    // Text ending in a newline splits into one extra empty piece; a further blank line stays and
    // fails the length test below.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty() || lines.size() > kMostDigestLines)
        return {};
    QVector<PluginModuleDigest> digests;
    // One malformed line discards the whole list, since a shortened one would leave files
    // unchecked.
    for (const QByteArray& line : qAsConst(lines)) {
        // sha256sum marks a file read in binary mode with "*" in place of the second blank.
        if (line.size() < kDigestDigits + 3 || line.at(kDigestDigits) != ' ' ||
            (line.at(kDigestDigits + 1) != ' ' && line.at(kDigestDigits + 1) != '*'))
            return {};
        const QByteArray digits = line.left(kDigestDigits);
        // Digits fill columns 0 to 63 and the separators 64 and 65, so the name starts at 66.
        const QByteArray name = line.mid(kDigestDigits + 2);
        if (!isLowerHex(digits) || !isPlainFileName(name))
            return {};
        digests.append({digits, QFile::decodeName(name)});
    }
    return digests;
}

QString pluginModuleDigestMismatch(const QString& path)
{
    const QFileInfo module(path);
    const QString digestPath = path + QStringLiteral(".sha256");
    QFile digestFile;
    QString digestFailure;
    if (!openRegularPluginFile(digestFile, digestPath, digestFailure))
        return QStringLiteral("its digest %1 cannot be read (%2)").arg(digestPath, digestFailure);
    // Asking for one byte over the limit lets the parser see an oversized file and refuse it, not
    // accept its cut-off start.
    const QVector<PluginModuleDigest> digests = parsePluginModuleDigests(digestFile.read(kLargestDigestFile + 1));
    if (digests.isEmpty() || digests.first().fileName != module.fileName())
        return QStringLiteral("its digest %1 is damaged").arg(digestPath);
    for (const PluginModuleDigest& digest : digests) {
        const QString file = module.path() + QLatin1Char('/') + digest.fileName;
        QString failure;
        const QByteArray found = fileSha256(file, failure);
        if (found.isEmpty())
            return QStringLiteral("%1 cannot be read (%2)").arg(file, failure);
        if (found != digest.sha256)
            return QStringLiteral("%1 is not the file the build made (its digest differs)").arg(file);
    }
    return QString();
}
