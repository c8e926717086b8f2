#include "Startup/SingleApplication.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// The channel's address; false when the path does not fit one.
bool channelAddress(const QString& serverName, sockaddr_un& address)
{
    const QByteArray path = QFile::encodeName(serverName);
    if (path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path))
        return false;
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    return true;
}

int channelSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// Whether an instance listens on the channel: it accepts the connection within timeOutMs. The plain
// socket calls keep the network library out of the start-up.
bool isAnswered(const QString& serverName, int timeOutMs)
{
    sockaddr_un address;
    if (!channelAddress(serverName, address))
        return false;
    const int handle = channelSocket();
    if (handle < 0)
        return false;
    bool isConnected = ::connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (!isConnected && errno == EAGAIN) {
        // The listener's queue is full: wait for room as long as the time-out allows.
        pollfd wait{handle, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof(error);
        isConnected = ::poll(&wait, 1, timeOutMs) == 1 &&
                      ::getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
    ::close(handle);
    return isConnected;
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
    if (isAnswered(serverName, answerTimeOutMs)) {
        m_isRunning = true;
        return;
    }
    listen(serverName);
}

SingleApplication::~SingleApplication()
{
    releaseChannel();
}

void SingleApplication::releaseChannel()
{
    if (m_listenHandle < 0)
        return;
    delete m_listenNotifier;
    m_listenNotifier = nullptr;
    ::close(m_listenHandle);
    m_listenHandle = -1;
    QFile::remove(m_serverName);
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
    // Each connection is the whole message: whatever it carries is never read.
    for (;;) {
        const int connection = ::accept4(m_listenHandle, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        ::close(connection);
        emit showApplication();
    }
}

void SingleApplication::listen(const QString& serverName)
{
    sockaddr_un address;
    if (!channelAddress(serverName, address))
        return;
    const int handle = channelSocket();
    if (handle < 0)
        return;
    const auto bindChannel = [&] {
        return ::bind(handle, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    };
    bool isBound = bindChannel();
    // A socket file left by an instance that ended abnormally: remove it and try once more. Any
    // other failure leaves this instance without the channel.
    if (!isBound && errno == EADDRINUSE && QFile::exists(serverName)) {
        QFile::remove(serverName);
        isBound = bindChannel();
    }
    if (!isBound || ::chmod(address.sun_path, S_IRWXU) != 0 || ::listen(handle, SOMAXCONN) != 0) {
        if (isBound)
            QFile::remove(serverName);
        ::close(handle);
        return;
    }
    m_listenHandle = handle;
    m_serverName = serverName;
    m_listenNotifier = new QSocketNotifier(handle, QSocketNotifier::Read, this);
    connect(m_listenNotifier, &QSocketNotifier::activated, this, &SingleApplication::onNewlocalConnection);
}
