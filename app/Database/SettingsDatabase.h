#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>

class QSqlError;

// The settings database: one SQLite file, <app-data>/db/QX17B.db, holding the preferences and a few
// record lists in nine tables. The base connection "QX17B" only serves as the source of clones:
// every thread that touches the database (the GUI thread included) works on its own clone
// "QX17B_<n>", numbered by one process-wide counter. A thread's clone is closed and removed when
// the thread ends, so a later thread never inherits it.
//
// Calling order: openDatabase, then initAllTables, then any table operation from any thread,
// removeAllConnections once at the end, when no statement runs.
class SettingsDatabase {
public:
    static constexpr const char* baseConnectionName = "QX17B";
    // The connection under which the preference import opens a foreign copy (PreferenceFile).
    static constexpr const char* specialConnectionName = "QX17B_SPECIAL";

    // <app-data>/db/QX17B.db; empty when there is no application-data folder.
    static QString databaseFilePath();

    // Registers the base connection on the file (making the folder and the file when missing) and
    // checks that the file can be read as a database. False when it cannot (no data folder, a
    // folder in the file's place, a file that is not a database); no table may be used then.
    static bool openDatabase();

    // Sets up the nine tables in a fixed order (settings tables first). One failure does not stop
    // the others; the result is that of the last table, and callers may ignore it.
    static bool initAllTables();

    // The calling thread's clone, open. The first call on a thread makes the clone; an invalid
    // connection (on which every statement fails) before openDatabase. Callers keep it only for
    // the duration of one operation.
    static QSqlDatabase getConnection();

    // Removes every clone and then the base connection, and starts the clone numbering again.
    static void removeAllConnections();

    // Writes a consistent snapshot of the settings to target: an SQLite file with the five
    // settings tables, without the record tables (user, tasks, folders, recent reports), of which
    // no trace is left in it. Never replaces a file: false, leaving both files as they were, when
    // target exists or cannot be written.
    static bool exportDatabaseFile(QString target);

    // Helpers of the table classes; each runs on the calling thread's clone and logs a failure.

    // Whether the file has an entry named tableName (the existence test of every table).
    static bool tableExists(const QString& tableName);
    // The set-up of a record table: created when missing (false when that fails), then loaded.
    static bool initRecordTable(bool (*exist)(), bool (*createTable)(), bool (*loadData)());
    // Prepares statement, binds values positionally and runs it once.
    static bool execute(const QString& statement, const QVariantList& values = {});
    // Prepares statement, binds one list per placeholder and runs it once per list position.
    static bool executeBatch(const QString& statement, const QList<QVariantList>& columns);
    // Runs a query and hands each result row, in order, to readRow.
    static bool forEachRow(const QString& statement, const std::function<void(const QSqlQuery&)>& readRow);
    // prepare, addBindValue for each value, exec on a query of any connection; logs a failure.
    static bool prepareAndExecute(QSqlQuery& query, const QString& statement, const QVariantList& values = {});
    // Logs a failed statement: "xxxx" and the driver's error text, as a warning. Never shown.
    static void logSqlFailure(const QSqlError& error);
};
