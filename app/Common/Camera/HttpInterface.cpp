/*
 * Sends the two camera requests and turns every outcome into 0 or -1. Both calls take the same
 * path: check host and port, build the signed request with the current clock value, pass it to the
 * function loaded from the plugin module, and parse the body that comes back. That function is
 * looked up at first use, and the result, found or not, is kept for the rest of the process.
 */
#include "Common/Camera/HttpInterface.h"

#include "Common/Camera/CameraExchange.h"
#include "Common/Modules/PluginModule.h"

#include "calorix/common/ModelCatalogue.h"

#include <QDateTime>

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
    // Checked here because the exchange puts both into its URL on the understanding that the
    // caller has checked them.
    if (!camerarequest::isValidHost(m_host) || !camerarequest::isValidPort(m_port))
        return -1;
    const auto request =
        camerarequest::deviceInfoRequest(m_nowMs(), QByteArray(calorix::catalogue::cameraApplicationId()));
    QByteArray reply;
    // This object may be destroyed while exchange waits, so no member may be touched from here on;
    // the parsing uses only the local reply and the caller's reference.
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

namespace {

// Resolved once, by whichever thread asks for it first; without the module every call fails.
CameraExchangeEntry exchangeEntry()
{
    static const auto send =
        resolvePluginFunction<CameraExchangeEntry>(pluginModuleFolders(), kCameraExchangeModule, kCameraExchangeEntry);
    return send;
}

} // namespace

bool HttpInterface::loadExchangeModule()
{
    return exchangeEntry() != nullptr;
}

bool HttpInterface::exchange(const camerarequest::SignedRequest& request, QByteArray& replyBody)
{
    const CameraExchangeEntry send = exchangeEntry();
    return send && send(this, m_host, m_port, request, m_replyTimeoutMs, replyBody);
}
