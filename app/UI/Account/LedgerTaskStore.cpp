#include "UI/Account/LedgerTaskStore.h"

#include "Database/SettingsDatabase.h"

#include <QSqlDatabase>
#include <QUuid>

#include <functional>

namespace ledgertaskstore {

// Runs the writes in one transaction; without one (the connection refused to start it), a failure
// runs undo instead, which is the best left to do.
bool runAtomically(const std::function<bool()>& writes, const std::function<void()>& undo)
{
    QSqlDatabase connection = SettingsDatabase::getConnection();
    const bool inTransaction = connection.transaction();
    if (writes()) {
        if (!inTransaction || connection.commit())
            return true;
    }
    if (inTransaction)
        connection.rollback();
    else
        undo();
    return false;
}

bool removeTaskRows(const QString& id)
{
    const bool albumsRemoved = TableTask::deletePidTaskData(id);
    return TableTask::deleteIdTaskData(id) && albumsRemoved;
}

} // namespace ledgertaskstore

QString LedgerTaskStore::newId()
{
    return QUuid::createUuid().toString();
}

std::optional<TaskData> LedgerTaskStore::store(const QString& name, const QString& date, const QString& place,
                                               const QStringList& albumNames, const QString& replacedId)
{
    const TaskData task{newId(), QString(), name, date, place};
    QList<TaskData> rows{task};
    for (const QString& album : albumNames)
        rows.append({newId(), task.Id, album, QString(), QString()});

    const bool stored = ledgertaskstore::runAtomically(
        [&] {
            // The new rows go in first: the old task goes only once its replacement is there.
            if (!TableTask::addTaskData(rows))
                return false;
            return replacedId.isEmpty() || ledgertaskstore::removeTaskRows(replacedId);
        },
        [&] { ledgertaskstore::removeTaskRows(task.Id); });
    if (!stored)
        return std::nullopt;
    return task;
}

bool LedgerTaskStore::remove(const QString& id)
{
    return ledgertaskstore::runAtomically([&] { return ledgertaskstore::removeTaskRows(id); }, [] {});
}
