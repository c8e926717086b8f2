#pragma once

#include "Common/Camera/CameraRequest.h"
#include "Database/TableTask.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

// The ledger's upload of stored tasks to the camera's HTTP interface: one record per task, its
// albums in table order numbered from 1, its time the task's date at the current time of day. Sent
// synchronously on the GUI thread; the wait runs a local event loop. GUI thread only.
class LedgerTaskUpload {
public:
    static const QString kCameraPort;

    LedgerTaskUpload();

    // Test seams: the wall clock the time of day is read from, and the wait for the camera's reply.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }
    void setReplyTimeoutMs(int timeoutMs) { m_replyTimeoutMs = timeoutMs; }

    // The records of tasks, in the given order, with their album records read from the Task table
    // in memory. The clock is read once, so every task gets the same time of day.
    std::vector<HttpTaskInfo> collect(const QList<TaskData>& tasks) const;
    // Milliseconds since the epoch of now with its date replaced by taskDate ("yyyy-MM-dd"), local
    // time; now's own date when taskDate is no such date.
    static qint64 taskTimeMs(const QString& taskDate, const QDateTime& now);

    // 0 when the camera at host (port kCameraPort) accepted the list; -1 when it refused, was not
    // reached or did not answer in time, and for a host that is no address (nothing sent).
    int send(const QString& host, std::vector<HttpTaskInfo> tasks) const;

private:
    std::function<QDateTime()> m_now;
    int m_replyTimeoutMs;
};
