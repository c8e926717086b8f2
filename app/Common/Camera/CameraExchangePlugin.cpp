// The plugin module of the camera's HTTP exchange: the network library, loaded at the first request
// to a camera.
#include "Common/Camera/CameraExchange.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool
calorixCameraExchange(QObject* caller, const QString& host, const QString& port,
                      const camerarequest::SignedRequest& request, int replyTimeoutMs, QByteArray& replyBody)
{
    // Built from parts, never parsed from text: the host and port were checked by the caller.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPort(port.toInt());
    url.setPath(QString::fromLatin1(request.path));
    if (!url.isValid())
        return false;

    QNetworkRequest networkRequest(url);
    for (const auto& header : request.headers)
        networkRequest.setRawHeader(header.first, header.second);

    // Everything below belongs to this call: nothing touches the caller after the wait unless it
    // still exists, and the reply is destroyed before its manager.
    const QPointer<QObject> self(caller);
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    std::unique_ptr<QNetworkReply> reply(manager.post(networkRequest, request.body));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the camera gets its full wait.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(caller, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A reply that outgrows the limit is cut off instead of being buffered whole.
    QNetworkReply* rawReply = reply.get();
    QObject::connect(rawReply, &QNetworkReply::readyRead, &loop, [rawReply] {
        if (rawReply->bytesAvailable() > camerarequest::kMaxReplyBytes)
            rawReply->abort();
    });
    timer.start(replyTimeoutMs);
    loop.exec();

    const bool timedOut = !timer.isActive();
    timer.stop();
    if (timedOut)
        reply->disconnect();
    if (!self || timedOut || !reply->isFinished()) {
        reply->abort();
        return false;
    }
    if (reply->error() != QNetworkReply::NoError || reply->bytesAvailable() > camerarequest::kMaxReplyBytes)
        return false;
    replyBody = reply->readAll();
    return true;
}

static_assert(std::is_same_v<decltype(&calorixCameraExchange), CameraExchangeEntry>);
