/*
 * Turns stored tasks and their album rows into records for the camera, stamps them with a time,
 * and sends them over a connection made for that one call.
 */
#include "UI/Account/LedgerTaskUpload.h"

#include "Common/Camera/HttpInterface.h"

const QString LedgerTaskUpload::kCameraPort = QStringLiteral("23021");

LedgerTaskUpload::LedgerTaskUpload()
    : m_now([] { return QDateTime::currentDateTime(); }), m_replyTimeoutMs(HttpInterface::kDefaultReplyTimeoutMs)
{
}

std::vector<HttpTaskInfo> LedgerTaskUpload::collect(const QList<TaskData>& tasks) const
{
    // Read once, so all tasks of one upload share the same time of day.
    const QDateTime now = m_now();
    std::vector<HttpTaskInfo> records;
    records.reserve(static_cast<size_t>(tasks.size()));
    for (const TaskData& task : tasks) {
        HttpTaskInfo record;
        record.name = task.Name;
        record.address = task.Place;
        record.time = taskTimeMs(task.Time, now);
        const QList<TaskData> albums = TableTask::getChildTasks(task.Id);
        // Albums are numbered from 1 in table order: two albums get 1 and 2.
        for (int index = 0; index < albums.size(); ++index)
            record.album_list.push_back({index + 1, albums.at(index).Name});
        records.push_back(std::move(record));
    }
    return records;
}

// Joins the task's date with the current time of day: "2024-03-05" at 14:30 gives 5 March 2024,
// 14:30 local time. An unreadable date falls back to today.
qint64 LedgerTaskUpload::taskTimeMs(const QString& taskDate, const QDateTime& now)
{
    const QDate date = QDate::fromString(taskDate, QStringLiteral("yyyy-MM-dd"));
    return QDateTime(date.isValid() ? date : now.date(), now.time(), Qt::LocalTime).toMSecsSinceEpoch();
}

int LedgerTaskUpload::send(const QString& host, std::vector<HttpTaskInfo> tasks) const
{
    // Lives for this one call only.
    HttpInterface http(host, kCameraPort);
    http.setReplyTimeoutMs(m_replyTimeoutMs);
    return http.setTaskList(std::move(tasks));
}
