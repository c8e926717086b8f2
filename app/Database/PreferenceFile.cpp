#include "Database/PreferenceFile.h"

#include "Database/HotkeyTables.h"
#include "Database/SettingsDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

PreferenceFile::PreferenceFile(const QString& path)
{
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                           QString::fromLatin1(SettingsDatabase::specialConnectionName));
    m_database.setDatabaseName(path);
    // Read-only also means a missing file is not created.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_database.open())
        SettingsDatabase::logSqlFailure(m_database.lastError());
}

PreferenceFile::~PreferenceFile()
{
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromLatin1(SettingsDatabase::specialConnectionName));
}

bool PreferenceFile::isOpen() const
{
    return m_database.isOpen();
}

bool PreferenceFile::hasPreferenceTables() const
{
    if (!isOpen())
        return false;
    for (const QString& tableName : preferenceTableNames()) {
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        // A view of that name must not pass for the table.
        if (!SettingsDatabase::prepareAndExecute(
                query, QStringLiteral("select * from sqlite_master WHERE tbl_name = :table_name AND type = 'table';"),
                {tableName}) ||
            !query.next())
            return false;
    }
    return true;
}

QSqlDatabase PreferenceFile::database() const
{
    return m_database;
}

bool PreferenceFile::check(const QString& path)
{
    const PreferenceFile file(path);
    return file.hasPreferenceTables();
}
