#pragma once

#include "calorix/ftp/FtpUrlInfo.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class FtpClientBackend;

// The FTP import's client: the commands and signals of our FTP client (calorix/ftp/FtpClient.h),
// which runs in a plugin module (FtpClientBackend.h) loaded when the first session is made. Without
// the module (logged when first looked for) every command fails as soon as the event loop runs, as
// an unreachable server's would. GUI thread only.
class FtpSession : public QObject {
    Q_OBJECT

public:
    explicit FtpSession(QObject* parent = nullptr);
    ~FtpSession() override;

    // Each queues its command and returns the id commandFinished will carry.
    int connectToHost(const QString& host, quint16 port = 21);
    int login(const QString& user = QString(), const QString& password = QString());
    int list(const QString& dir = QString());
    int get(const QString& file);
    int close();
    // Drops every command and connection at once.
    void abort();
    // The bytes of the running get received so far.
    QByteArray readAll();

signals:
    void listInfo(const FtpUrlInfo& info);
    void commandFinished(int id, bool error);
    void readyRead();

private:
    // The id of a command without the module, finished with an error from the event loop.
    int failLater();

    std::unique_ptr<FtpClientBackend> m_backend;
    int m_lastFailedId = 0;
};
