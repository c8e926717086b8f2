/*
 * Passes FTP commands to a backend made by a plugin module and sends the backend's events on as
 * signals. The module's entry is resolved once for the whole program; without it m_backend stays
 * null and commands take the failLater path, so a caller waiting for an id needs no special case.
 */
#include "UI/Import/FtpSession.h"

#include "Common/Modules/PluginModule.h"
#include "UI/Import/FtpClientBackend.h"

#include <QTimer>

FtpSession::FtpSession(QObject* parent) : QObject(parent)
{
    static const auto create =
        resolvePluginFunction<FtpClientEntry>(pluginModuleFolders(), kFtpClientModule, kFtpClientEntry);
    if (!create)
        return;
    FtpClientEvents events;
    events.listInfo = [this](const FtpUrlInfo& info) { emit listInfo(info); };
    events.commandFinished = [this](int id, bool error) { emit commandFinished(id, error); };
    events.readyRead = [this] { emit readyRead(); };
    m_backend.reset(create(std::move(events)));
}

FtpSession::~FtpSession() = default;

int FtpSession::failLater()
{
    const int id = ++m_lastFailedId;
    // Sent from the event loop and not from here, so the caller has the id before it is reported.
    // With this as context, the call is dropped if the session is deleted first.
    QTimer::singleShot(0, this, [this, id] { emit commandFinished(id, true); });
    return id;
}

int FtpSession::connectToHost(const QString& host, quint16 port)
{
    return m_backend ? m_backend->connectToHost(host, port) : failLater();
}

int FtpSession::login(const QString& user, const QString& password)
{
    return m_backend ? m_backend->login(user, password) : failLater();
}

int FtpSession::list(const QString& dir)
{
    return m_backend ? m_backend->list(dir) : failLater();
}

int FtpSession::get(const QString& file)
{
    return m_backend ? m_backend->get(file) : failLater();
}

int FtpSession::close()
{
    return m_backend ? m_backend->close() : failLater();
}

void FtpSession::abort()
{
    if (m_backend)
        m_backend->abort();
}

QByteArray FtpSession::readAll()
{
    return m_backend ? m_backend->readAll() : QByteArray();
}
