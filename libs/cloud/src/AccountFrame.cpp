/*
 * Turns form fields into a percent-encoded body, posts it over HTTP or HTTPS and blocks in a
 * nested event loop until the answer, the time-out or the caller's destruction. The network
 * objects are local to each call, so re-entrant calls share just the wait time and the extra
 * certificate path. The first is atomic and the second is guarded by a mutex, and the hooks at the
 * end change both for requests that start later.
 */
#include "AccountFrame.h"
#include "TestHooks.h"

#include "calorix/objectstorage/ServiceAddress.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

#include <atomic>
#include <memory>
#include <mutex>

namespace orveloss {

namespace {

std::atomic<int> gAccountWaitMs{kAccountWaitMs};
std::mutex gTrustMutex;
std::string gExtraTrustedCertificateFile;

} // namespace

std::string extraTrustedCertificateFile()
{
    std::lock_guard<std::mutex> lock(gTrustMutex);
    // Returns a copy made under the lock, so callers can use the path while another thread
    // replaces it.
    return gExtraTrustedCertificateFile;
}

QByteArray formBody(const std::vector<FormField>& fields)
{
    QByteArray body;
    for (const FormField& field : fields) {
        if (!body.isEmpty())
            body += '&';
        // The name goes in unencoded, so it must already be form-safe. {"phone", "+49 1"} gives
        // phone=%2B49%201.
        body += field.name;
        body += '=';
        body += QByteArray::fromStdString(field.value).toPercentEncoding();
    }
    return body;
}

std::string md5Hex(const std::string& text)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Md5).toHex().toStdString();
}

bool postForm(const std::string& server, const char* path, const QByteArray& body, QObject* caller,
              QByteArray& replyBody)
{
    // server may refer to a member of the caller. It is read only here, before the event loop
    // runs, so changing or destroying the caller later cannot affect this request.
    const auto address = calorix::objectstorage::parseServiceAddress(server);
    if (!address)
        return false;
    // Built from checked parts, never parsed from the server text.
    QUrl url;
    url.setScheme(address->scheme == calorix::objectstorage::Scheme::Https ? QStringLiteral("https")
                                                                           : QStringLiteral("http"));
    url.setHost(QString::fromStdString(address->host));
    url.setPort(address->port);
    url.setPath(QString::fromLatin1(path));
    if (!url.isValid())
        return false;

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // A 3xx answer then arrives as an ordinary finished reply, and the status check below turns it
    // down.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (address->scheme == calorix::objectstorage::Scheme::Https) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        const std::string extra = extraTrustedCertificateFile();
        if (!extra.empty())
            tls.addCaCertificates(QSslCertificate::fromPath(QString::fromStdString(extra)));
        request.setSslConfiguration(tls);
    }

    // Everything below belongs to this call; the reply goes before its manager.
    const QPointer<QObject> callerAlive(caller);
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.post(request, body));
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may fire 5 % early; the service gets its full wait.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (caller)
        QObject::connect(caller, &QObject::destroyed, &loop, &QEventLoop::quit);
    timer.start(gAccountWaitMs.load());
    loop.exec();

    // A single-shot timer is inactive once it has fired. If the reply finished in the same round,
    // it still counts as an answer in time.
    const bool timedOut = !timer.isActive() && !reply->isFinished();
    timer.stop();
    if (timedOut || !reply->isFinished() || (caller && !callerAlive)) {
        // Nothing the cancelled request delivers later is looked at.
        reply->disconnect();
        // abort() makes the reply emit finished, so the signals are disconnected first.
        reply->abort();
        return false;
    }
    // Without an HTTP status the attribute converts to 0, which falls outside 200 to 299 and
    // fails.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Redirects are not followed: only the service's own answer counts.
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        return false;
    replyBody = reply->readAll();
    return true;
}

namespace testhooks {

void setAccountWaitMs(int waitMs)
{
    // Zero or a negative value restores the 3000 ms default.
    gAccountWaitMs = waitMs > 0 ? waitMs : kAccountWaitMs;
}

void setExtraTrustedCertificateFile(const std::string& path)
{
    std::lock_guard<std::mutex> lock(gTrustMutex);
    gExtraTrustedCertificateFile = path;
}

} // namespace testhooks

} // namespace orveloss
