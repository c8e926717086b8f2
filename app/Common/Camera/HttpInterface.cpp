#include "Common/Camera/HttpInterface.h"

#include "calorix/common/ModelCatalogue.h"

#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <memory>

HttpInterface::HttpInterface(const QString& host, const QString& port, QObject* parent)
    : QObject(parent), m_host(host), m_port(port), m_nowMs([] { return QDateTime::currentMSecsSinceEpoch(); })
{
}

void HttpInterface::setReplyTimeoutMs(int timeoutMs)
{
    m_replyTimeoutMs = timeoutMs;
}

void HttpInterface::setClock(std::function<qint64()> nowMs)
{
    m_nowMs = std::move(nowMs);
}

int HttpInterface::getDeviceInfo(QString& deviceType)
{
    if (!camerarequest::isValidHost(m_host) || !camerarequest::isValidPort(m_port))
        return -1;
    const auto request =
        camerarequest::deviceInfoRequest(m_nowMs(), QByteArray(calorix::catalogue::cameraApplicationId()));
    QByteArray reply;
    if (!exchange(request, reply))
        return -1;
    return camerarequest::parseDeviceInfoReply(reply, &deviceType);
}

int HttpInterface::setTaskList(std::vector<HttpTaskInfo> tasks)
{
    const std::vector<HttpTaskInfo> consumed = std::move(tasks);
    if (!camerarequest::isValidHost(m_host) || !camerarequest::isValidPort(m_port))
        return -1;
    const auto request =
        camerarequest::taskListRequest(consumed, m_nowMs(), QByteArray(calorix::catalogue::cameraApplicationId()));
    QByteArray reply;
    if (!exchange(request, reply))
        return -1;
    return camerarequest::parseTaskListReply(reply);
}

bool HttpInterface::exchange(const camerarequest::SignedRequest& request, QByteArray& replyBody)
{
    // Built from parts, never parsed from text: the host and port were checked by the caller.
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(m_host);
    url.setPort(m_port.toInt());
    url.setPath(QString::fromLatin1(request.path));
    if (!url.isValid())
        return false;

    QNetworkRequest networkRequest(url);
    for (const auto& header : request.headers)
        networkRequest.setRawHeader(header.first, header.second);

    // Everything below belongs to this call: nothing touches the object after the wait unless it
    // still exists, and the reply is destroyed before its manager.
    const QPointer<HttpInterface> self(this);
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
    QObject::connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A reply that outgrows the limit is cut off instead of being buffered whole.
    QNetworkReply* rawReply = reply.get();
    QObject::connect(rawReply, &QNetworkReply::readyRead, &loop, [rawReply] {
        if (rawReply->bytesAvailable() > camerarequest::kMaxReplyBytes)
            rawReply->abort();
    });
    timer.start(m_replyTimeoutMs);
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
