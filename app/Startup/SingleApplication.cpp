#include "Startup/SingleApplication.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A folder for the channel only this user can reach: made with mode 0700 when missing, and taken
// only when it is a real folder (not a link) owned by this user with exactly that mode.
bool isPrivateFolder(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (::mkdir(encoded.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    if (::lstat(encoded.constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::getuid() && (status.st_mode & 07777) == S_IRWXU;
}

} // namespace

SingleApplication::SingleApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setAttribute(Qt::AA_NativeWindows, false);
    // Plain raster windows: a window that could host GL child widgets makes the platform load the
    // whole GL stack when it is first shown. Only the 3D view needs GL; it gets it when it opens.
    setAttribute(Qt::AA_ForceRasterWidgets);

    const QString serverName = serverNameFor(applicationName());
    if (serverName.isEmpty()) {
        qWarning("no private folder for the single-instance channel; running without it");
        return;
    }
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::ReadWrite);
    if (socket.waitForConnected(answerTimeOutMs)) {
        m_isRunning = true;
        return;
    }
    listen(serverName);
}

QString SingleApplication::serverNameFor(const QString& applicationName)
{
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtimeFolder) && QDir(runtimeFolder).exists())
        return runtimeFolder + QLatin1Char('/') + applicationName;
    const QString folder =
        QDir::tempPath() + QLatin1Char('/') + applicationName + QLatin1Char('-') + QString::number(::getuid());
    return isPrivateFolder(folder) ? folder + QLatin1Char('/') + applicationName : QString();
}

void SingleApplication::onNewlocalConnection()
{
    // The connection is the whole message: whatever it carries is never read.
    QLocalSocket* connection = m_localServer->nextPendingConnection();
    if (!connection)
        return;
    delete connection;
    emit showApplication();
}

void SingleApplication::listen(const QString& serverName)
{
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &SingleApplication::onNewlocalConnection);
    if (m_localServer->listen(serverName))
        return;
    // A socket file left by an instance that ended abnormally: remove it and try once more. Any
    // other failure leaves this instance without the channel.
    if (m_localServer->serverError() == QAbstractSocket::AddressInUseError && QFile::exists(serverName)) {
        QLocalServer::removeServer(serverName);
        m_localServer->listen(serverName);
    }
}
