#pragma once

#include "calorix/ftp/FtpUrlInfo.h"

#include <QByteArray>
#include <QString>

#include <functional>

// What FtpSession drives: our FTP client (calorix/ftp/FtpClient.h) in a plugin module beside the
// program (libcalorix_ftp_client.so) with the network library under it, loaded when the first
// session is made rather than before main. Plain C++ at the module's edge: the client's signals
// arrive as the callbacks below. GUI thread only.
struct FtpClientEvents {
    std::function<void(const FtpUrlInfo& info)> listInfo;
    std::function<void(int id, bool error)> commandFinished;
    std::function<void()> readyRead;
};

// The commands of FtpClient, each queued with the id it returns.
class FtpClientBackend {
public:
    virtual ~FtpClientBackend() = default;
    virtual int connectToHost(const QString& host, quint16 port) = 0;
    virtual int login(const QString& user, const QString& password) = 0;
    virtual int list(const QString& dir) = 0;
    virtual int get(const QString& file) = 0;
    virtual int close() = 0;
    virtual void abort() = 0;
    virtual QByteArray readAll() = 0;
};

// The module's C entry: a new client the caller owns, calling events until it is deleted.
using FtpClientEntry = FtpClientBackend* (*)(FtpClientEvents events);
constexpr const char kFtpClientEntry[] = "calorixCreateFtpClient";
constexpr const char kFtpClientModule[] = "libcalorix_ftp_client.so";
