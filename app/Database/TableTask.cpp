/*
 * Keeps a tree of tasks in a database table, each row naming its parent in Pid, and answers
 * queries from a copy in memory. Additions and deletions go to the database alone, so reloadData
 * has to run before the queries show them. The queries filter the loaded list by Pid.
 */
#include "Database/TableTask.h"

#include "Database/SettingsDatabase.h"

#include <QSqlQuery>

#include <functional>

namespace tasktable {

QList<TaskData>& loadedRows()
{
    static QList<TaskData> rows;
    return rows;
}

QList<TaskData> tasksWhere(const std::function<bool(const TaskData&)>& accept)
{
    QList<TaskData> tasks;
    // qAsConst keeps the loop from detaching, and so deep-copying, the shared list when another
    // copy of it exists.
    for (const TaskData& task : qAsConst(loadedRows())) {
        if (accept(task))
            tasks.append(task);
    }
    return tasks;
}

} // namespace tasktable

bool TableTask::initTable()
{
    return SettingsDatabase::initRecordTable(&exist, &createTable, &loadData);
}

bool TableTask::exist()
{
    return SettingsDatabase::tableExists(QStringLiteral("Task"));
}

bool TableTask::createTable()
{
    return SettingsDatabase::execute(
        QStringLiteral("CREATE TABLE Task (Id TEXT NOT NULL PRIMARY KEY,Pid TEXT,Name TEXT NOT NULL,Time TEXT,Place "
                       "TEXT);"));
}

bool TableTask::loadData()
{
    QList<TaskData> rows;
    if (!SettingsDatabase::forEachRow(
            QStringLiteral("SELECT Id, Pid, Name, Time, Place FROM Task"), [&rows](const QSqlQuery& query) {
                // All five values are texts, so a swapped pair would compile unnoticed; their
                // order has to fit the fields of TaskData.
                rows.append(
                    {query.value(QStringLiteral("Id")).toString(), query.value(QStringLiteral("Pid")).toString(),
                     query.value(QStringLiteral("Name")).toString(), query.value(QStringLiteral("Time")).toString(),
                     query.value(QStringLiteral("Place")).toString()});
            }))
        return false;
    tasktable::loadedRows() = rows;
    return true;
}

bool TableTask::reloadData()
{
    return loadData();
}

bool TableTask::addTaskData(const QList<TaskData>& tasks)
{
    // A null QString binds as NULL, which the NOT NULL columns refuse and OR IGNORE skips.
    QList<QVariantList> columns = {QVariantList(), QVariantList(), QVariantList(), QVariantList(), QVariantList()};
    // The batch takes one list for each placeholder, not one for each task: two tasks give five
    // lists of two values, and the values at the same index form one row.
    for (const TaskData& task : tasks) {
        columns[0].append(task.Id);
        columns[1].append(task.Pid);
        columns[2].append(task.Name);
        columns[3].append(task.Time);
        columns[4].append(task.Place);
    }
    // A task whose Id is already stored is skipped and the stored row stays as it is, so this
    // can't serve to update a task.
    return SettingsDatabase::executeBatch(
        QStringLiteral("INSERT OR IGNORE INTO Task(Id,Pid,Name,Time,Place) VALUES (:1,:2,:3,:4,:5)"), columns);
}

bool TableTask::deleteIdTaskData(const QString& id)
{
    // Removes this one row; its children stay in the table with a Pid that no longer leads
    // anywhere unless they are deleted too.
    return SettingsDatabase::execute(QStringLiteral("DELETE FROM Task WHERE Id=(:1)"), {id});
}

bool TableTask::deletePidTaskData(const QString& parentId)
{
    // Reaches direct children only. To remove a whole subtree, the caller has to repeat this for
    // each child, before the rows naming the next level are gone.
    return SettingsDatabase::execute(QStringLiteral("DELETE FROM Task WHERE Pid=(:1)"), {parentId});
}

QList<TaskData> TableTask::getTopLevelTasks()
{
    // A NULL Pid is read as an empty text, so tasks stored with NULL and with an empty parent both
    // count as top level.
    return tasktable::tasksWhere([](const TaskData& task) { return task.Pid.isEmpty(); });
}

QList<TaskData> TableTask::getChildTasks(const QString& id)
{
    // An empty id matches the top-level tasks, since their Pid is empty as well.
    return tasktable::tasksWhere([&id](const TaskData& task) { return task.Pid == id; });
}
