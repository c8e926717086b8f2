/*
 * Gives the database tests a direct SQLite connection for preparing and reading files, and a
 * fixture that starts and clears the program's own connections. SqlFile turns SQL errors into test
 * failures and carries on. The fixture installs the in-memory credential store in its constructor,
 * before start() can open the database, and its destructor drops the connections before it takes
 * the store out.
 */
#include "DatabaseTestSupport.h"

#include "Database/CredentialStore.h"
#include "Database/SettingsDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

namespace calorix::apptest {

SqlFile::SqlFile(const QString& path)
{
    // Qt replaces a connection when its name is added again, so each SqlFile needs a name of its
    // own.
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("apptest_sql_%1").arg(counter++);
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_database.setDatabaseName(path);
    EXPECT_TRUE(m_database.open()) << m_database.lastError().text().toStdString();
}

SqlFile::~SqlFile()
{
    m_database.close();
    // The member must let go of the connection before removeDatabase, which otherwise warns that
    // it is still in use.
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

void SqlFile::run(const QStringList& statements)
{
    for (const QString& statement : statements) {
        QSqlQuery query(m_database);
        EXPECT_TRUE(query.exec(statement)) << statement.toStdString() << ": " << query.lastError().text().toStdString();
    }
}

QList<QVariantList> SqlFile::rows(const QString& statement)
{
    QList<QVariantList> result;
    QSqlQuery query(m_database);
    if (!query.exec(statement)) {
        ADD_FAILURE() << statement.toStdString() << ": " << query.lastError().text().toStdString();
        // The caller gets an empty list here, the same as for a query without rows; only the
        // recorded failure differs.
        return result;
    }
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column)
            row.append(query.value(column));
        result.append(row);
    }
    return result;
}

QStringList SqlFile::tableNames()
{
    QStringList names;
    for (const QVariantList& row : rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        names.append(row.at(0).toString());
    names.sort();
    return names;
}

SettingsDatabaseTest::SettingsDatabaseTest() : m_store(std::make_shared<testsupport::InMemoryCredentialStore>())
{
    CredentialStore::setInstance(m_store);
}

SettingsDatabaseTest::~SettingsDatabaseTest()
{
    SettingsDatabase::removeAllConnections();
    CredentialStore::setInstance(nullptr);
}

void SettingsDatabaseTest::start()
{
    // On failure this leaves start() without making tables, but the calling test goes on.
    ASSERT_TRUE(SettingsDatabase::openDatabase());
    SettingsDatabase::initAllTables();
}

void SettingsDatabaseTest::restart()
{
    SettingsDatabase::removeAllConnections();
    start();
}

QString SettingsDatabaseTest::databasePath() const
{
    return SettingsDatabase::databaseFilePath();
}

std::unique_ptr<SqlFile> SettingsDatabaseTest::fileSql() const
{
    // SQLite creates a missing file but not a missing folder.
    QDir().mkpath(QFileInfo(databasePath()).path());
    return std::make_unique<SqlFile>(databasePath());
}

} // namespace calorix::apptest
