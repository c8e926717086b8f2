#pragma once

#include "Common/Camera/CameraRequest.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// The program's client of the camera's measurement HTTP interface: the device-type probe that the
// live-video connection makes before opening a camera's streams, and the task-list upload of the
// task ledger. Each call sends one signed POST (see CameraRequest.h) over plain HTTP, without
// proxy, and waits for the reply in a local event loop on the calling thread, at most 3000 ms;
// other events of that thread are delivered meanwhile. Each call owns its network manager, reply,
// loop and timer and releases them on every path; a reply that comes after the wait is ignored.
// One object is used by one thread, one call at a time; the live-video connection calls from its
// worker thread, the ledger from the GUI thread. Every failure is -1, reported to nobody: the
// callers decide what to show. The exchange itself is a plugin module's (CameraExchange.h); without
// it every call is -1 and the log says why.
class HttpInterface : public QObject {
    Q_OBJECT

public:
    static constexpr int kDefaultReplyTimeoutMs = 3000;

    // host: the camera's address without scheme (a dotted IPv4 address or a host name); port: the
    // decimal port text ("23021"). Sends nothing.
    HttpInterface(const QString& host, const QString& port, QObject* parent = nullptr);

    // 0 and deviceType set to the reply's device type (empty when it has none); -1 on any failure,
    // deviceType unchanged. A host or port that is not an address sends nothing and gives -1; so
    // does destroying this object during the wait.
    int getDeviceInfo(QString& deviceType);
    // 0 when the camera accepted the list, -1 otherwise. The list is consumed either way.
    int setTaskList(std::vector<HttpTaskInfo> tasks);

    // Loads the exchange's module if no call did yet; false when it cannot be loaded (then
    // isPluginModuleMissing(kCameraExchangeModule) too). Any thread.
    static bool loadExchangeModule();

    // Test seams: the wait, and the clock the timestamp is read from (milliseconds since the epoch).
    void setReplyTimeoutMs(int timeoutMs);
    void setClock(std::function<qint64()> nowMs);

private:
    // Sends request and waits; true with the reply's body when a complete reply without network or
    // HTTP error came in time.
    bool exchange(const camerarequest::SignedRequest& request, QByteArray& replyBody);

    const QString m_host;
    const QString m_port;
    int m_replyTimeoutMs = kDefaultReplyTimeoutMs;
    std::function<qint64()> m_nowMs;
};
