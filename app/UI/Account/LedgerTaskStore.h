#pragma once

#include "Database/TableTask.h"

#include <QString>
#include <QStringList>

#include <optional>

// The ledger's writes to the Task table, each all or nothing, so a task being edited is never lost
// to a failed write: a task row (empty Pid) with one album record per album (the task's Id as Pid,
// the album's name, empty Time and Place), every row under a fresh Id. Callers reload the table
// afterwards. GUI thread (its database connection).
class LedgerTaskStore {
public:
    // A fresh Id: the braced text of a random UUID (38 characters).
    static QString newId();

    // Stores the task with its albums in the given order under new Ids; when replacedId is not
    // empty, then removes that task and its album records. The stored task row, or nothing when
    // any statement failed (the table is then left as it was).
    static std::optional<TaskData> store(const QString& name, const QString& date, const QString& place,
                                         const QStringList& albumNames, const QString& replacedId = QString());
    // Removes the task and its album records.
    static bool remove(const QString& id);
};
