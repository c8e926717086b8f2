#pragma once

#include <QList>
#include <QString>

// One Task row of the ledger. A top-level entry has an empty Pid (NULL in the file reads as empty);
// a child task has its entry's Id as Pid. Time is "yyyy-MM-dd".
struct TaskData {
    QString Id;
    QString Pid;
    QString Name;
    QString Time;
    QString Place;
};

// Table Task: the ledger's two-level tree of entries and their tasks. Inserts and deletes change
// only the file; the list in memory changes on loadData/reloadData. GUI thread.
class TableTask {
public:
    static bool initTable();
    static bool exist();
    static bool createTable();
    // Replaces the list in memory with the file's rows (insertion order); on failure it stays.
    static bool loadData();
    static bool reloadData();

    // Inserts the tasks in one batch. A task whose Id is stored already, or whose Id or Name is a
    // null string, is skipped and the others go in.
    static bool addTaskData(const QList<TaskData>& tasks);
    static bool deleteIdTaskData(const QString& id);
    // Removes the direct children of parentId (one level).
    static bool deletePidTaskData(const QString& parentId);
    // The entries (empty Pid) in memory, in order.
    static QList<TaskData> getTopLevelTasks();
    // The tasks in memory whose Pid equals id, in order.
    static QList<TaskData> getChildTasks(const QString& id);
};
