#include "Database/SettingsDatabase.h"

#include "Common/AppPaths.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableCtrlEditBar.h"
#include "Database/TableCtrlMenu.h"
#include "Database/TableRecentRecord.h"
#include "Database/TableReportSetting.h"
#include "Database/TableShortcutsSetting.h"
#include "Database/TableTask.h"
#include "Database/TableUserInfo.h"
#include "Database/tablefolderpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QThread>
#include <QThreadStorage>
#include <QtDebug>

#include <atomic>
#include <mutex>

namespace settingsconnections {

// Which thread owns which clone. databaseLock covers the map, the counter and the generation,
// never a statement.
struct Registry {
    std::mutex databaseLock;
    QMap<QThread*, QString> connectionNames;
    int cloneCounter = 0;
    // Counts removeAllConnections calls, so a thread's record of a clone removed since is stale.
    quint64 generation = 0;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// The calling thread's clone, deleted by Qt on that thread when it ends: a QThread's before wait()
// returns to whoever waits for it, any other thread's as it exits. Deleting closes and removes the
// clone.
struct ThreadConnection {
    QString name;
    QThread* thread = nullptr;
    quint64 generation = 0;

    ~ThreadConnection()
    {
        if (name.isEmpty())
            return;
        Registry& shared = registry();
        std::lock_guard<std::mutex> lock(shared.databaseLock);
        if (generation != shared.generation)
            return;
        // A thread made at the same address after this one ended may already own the entry.
        const auto entry = shared.connectionNames.find(thread);
        if (entry != shared.connectionNames.end() && entry.value() == name)
            shared.connectionNames.erase(entry);
        QSqlDatabase::removeDatabase(name);
    }
};

ThreadConnection& currentThreadConnection()
{
    static QThreadStorage<ThreadConnection*> storage;
    if (!storage.hasLocalData())
        storage.setLocalData(new ThreadConnection);
    return *storage.localData();
}

QString baseName()
{
    return QString::fromLatin1(SettingsDatabase::baseConnectionName);
}

// The counter's value under the lock, then incremented: "QX17B_0", "QX17B_1", ...
QString makeConnectionName(Registry& shared)
{
    return QStringLiteral("%1_%2").arg(baseName()).arg(shared.cloneCounter++);
}

// The export works on its snapshot through a connection of its own, unique per call.
QString makeExportConnectionName()
{
    static std::atomic<int> exportCounter{0};
    return QStringLiteral("%1_EXPORT_%2").arg(baseName()).arg(exportCounter++);
}

// Copies the open database into the empty file at path, in one read transaction.
bool writeSnapshot(const QString& path)
{
    QSqlQuery query(SettingsDatabase::getConnection());
    return SettingsDatabase::prepareAndExecute(query, QStringLiteral("VACUUM INTO :target"), {path});
}

// Drops the record tables from the snapshot at path and rebuilds the file, so none of their pages
// stays behind. The settings tables are kept as they are.
bool removeRecordTables(const QString& path)
{
    static const char* const statements[] = {
        "DROP TABLE IF EXISTS UserInfo",
        "DROP TABLE IF EXISTS Task",
        "DROP TABLE IF EXISTS FolderPath",
        "DROP TABLE IF EXISTS ReportRecentRecord",
        "VACUUM",
    };
    const QString name = makeExportConnectionName();
    bool ok = true;
    {
        QSqlDatabase snapshot = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        snapshot.setDatabaseName(path);
        ok = snapshot.open();
        if (!ok)
            SettingsDatabase::logSqlFailure(snapshot.lastError());
        for (const char* statement : statements) {
            if (!ok)
                break;
            QSqlQuery query(snapshot);
            ok = SettingsDatabase::prepareAndExecute(query, QString::fromLatin1(statement));
        }
        snapshot.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace settingsconnections

using namespace settingsconnections;

QString SettingsDatabase::databaseFilePath()
{
    const QString appData = getAppDataPath();
    return appData.isEmpty() ? QString() : appData + QStringLiteral("/db/QX17B.db");
}

bool SettingsDatabase::openDatabase()
{
    const QString filePath = databaseFilePath();
    if (filePath.isEmpty())
        return false;
    // The data folder exists already: one level is enough. A failure shows as a failed open.
    const QString folder = QFileInfo(filePath).path();
    if (!QDir(folder).exists())
        QDir().mkdir(folder);

    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), baseName());
    base.setDatabaseName(filePath);
    if (!base.open()) {
        logSqlFailure(base.lastError());
        return false;
    }
    // SQLite reads the file lazily: a file that is not a database only fails at the first read.
    QSqlQuery probe(base);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        logSqlFailure(probe.lastError());
        probe.clear();
        base.close();
        return false;
    }
    return true;
}

bool SettingsDatabase::initAllTables()
{
    // One transaction: a new database gets its tables and default rows in one write to disk rather
    // than one synchronised write per row.
    QSqlDatabase connection = getConnection();
    const bool inTransaction = connection.isValid() && connection.transaction();
    bool result = TableCtrlMenu::initTable();
    result = TableCtrlEditBar::initTable();
    result = TableCommonSetting::initTable();
    result = TableReportSetting::initTable();
    result = TableShortcutsSetting::initTable();
    // In the same transaction: the file holds the old keys or all the repaired ones.
    TableShortcutsSetting::repairStoredKeys();
    result = TableRecentRecord::initTable();
    result = tablefolderpath::initTable();
    result = TableUserInfo::initTable();
    result = TableTask::initTable();
    if (inTransaction && !connection.commit()) {
        logSqlFailure(connection.lastError());
        connection.rollback();
        return false;
    }
    return result;
}

QSqlDatabase SettingsDatabase::getConnection()
{
    Registry& shared = registry();
    ThreadConnection& mine = currentThreadConnection();
    QString name;
    bool isNewClone = false;
    {
        std::lock_guard<std::mutex> lock(shared.databaseLock);
        if (!mine.name.isEmpty() && mine.generation == shared.generation) {
            name = mine.name;
        } else {
            if (!QSqlDatabase::contains(baseName()))
                return QSqlDatabase();
            name = makeConnectionName(shared);
            isNewClone = true;
        }
    }
    if (isNewClone) {
        // Cloned by name: the base connection belongs to another thread and is never fetched here.
        if (!QSqlDatabase::cloneDatabase(baseName(), name).isValid())
            return QSqlDatabase();
        std::lock_guard<std::mutex> lock(shared.databaseLock);
        shared.connectionNames.insert(QThread::currentThread(), name);
        mine.name = name;
        mine.thread = QThread::currentThread();
        mine.generation = shared.generation;
    }
    QSqlDatabase connection = QSqlDatabase::database(name, false);
    // Opening an open connection again would invalidate the thread's live queries.
    if (!connection.isOpen() && !connection.open())
        logSqlFailure(connection.lastError());
    return connection;
}

void SettingsDatabase::removeAllConnections()
{
    Registry& shared = registry();
    std::lock_guard<std::mutex> lock(shared.databaseLock);
    for (const QString& name : qAsConst(shared.connectionNames))
        QSqlDatabase::removeDatabase(name);
    shared.connectionNames.clear();
    shared.cloneCounter = 0;
    ++shared.generation;
    QSqlDatabase::removeDatabase(baseName());
}

bool SettingsDatabase::exportDatabaseFile(QString target)
{
    const QFileInfo targetInfo(target);
    if (target.isEmpty() || targetInfo.exists() || targetInfo.isSymLink())
        return false;
    // The snapshot is made beside the target and renamed onto it only when complete.
    QTemporaryFile snapshot(targetInfo.absolutePath() + QStringLiteral("/.QX17B-export-XXXXXX"));
    if (!snapshot.open())
        return false;
    const QString snapshotPath = snapshot.fileName();
    if (!writeSnapshot(snapshotPath) || !removeRecordTables(snapshotPath)) {
        QFile::remove(snapshotPath + QStringLiteral("-journal"));
        return false;
    }
    // Never replaces a file that appeared meanwhile; on failure the snapshot is removed.
    if (!snapshot.rename(target))
        return false;
    snapshot.setAutoRemove(false);
    return true;
}

bool SettingsDatabase::tableExists(const QString& tableName)
{
    QSqlQuery query(getConnection());
    query.setForwardOnly(true);
    return prepareAndExecute(query, QStringLiteral("select * from sqlite_master WHERE tbl_name = :table_name;"),
                             {tableName}) &&
           query.next();
}

bool SettingsDatabase::initRecordTable(bool (*exist)(), bool (*createTable)(), bool (*loadData)())
{
    if (!exist() && !createTable())
        return false;
    loadData();
    return true;
}

bool SettingsDatabase::execute(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(getConnection());
    return prepareAndExecute(query, statement, values);
}

bool SettingsDatabase::executeBatch(const QString& statement, const QList<QVariantList>& columns)
{
    QSqlQuery query(getConnection());
    bool ran = query.prepare(statement);
    if (ran) {
        for (const QVariantList& column : columns)
            query.addBindValue(column);
        ran = query.execBatch();
    }
    if (!ran)
        logSqlFailure(query.lastError());
    return ran;
}

bool SettingsDatabase::prepareAndExecute(QSqlQuery& query, const QString& statement, const QVariantList& values)
{
    bool ran = query.prepare(statement);
    if (ran) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        ran = query.exec();
    }
    if (!ran)
        logSqlFailure(query.lastError());
    return ran;
}

bool SettingsDatabase::forEachRow(const QString& statement, const std::function<void(const QSqlQuery&)>& readRow)
{
    QSqlQuery query(getConnection());
    query.setForwardOnly(true);
    if (!prepareAndExecute(query, statement))
        return false;
    while (query.next())
        readRow(query);
    return true;
}

void SettingsDatabase::logSqlFailure(const QSqlError& error)
{
    qWarning().noquote() << "xxxx" << error.text();
}
