#pragma once

#include "AppTestSupport.h"

#include "calorix/testsupport/InMemoryCredentialStore.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages for the Qt values these tests compare (QString: AppTestSupport.h).
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    *out << value.typeName() << '(' << value.toString().toStdString() << ')';
}

namespace calorix::apptest {

// A plain SQLite connection of the test's own on a file, for building fixtures and reading back
// what the program wrote, independent of the program's connections. Main thread only.
class SqlFile {
public:
    explicit SqlFile(const QString& path);
    ~SqlFile();
    SqlFile(const SqlFile&) = delete;
    SqlFile& operator=(const SqlFile&) = delete;

    // Runs each statement, failing the test on an error.
    void run(const QStringList& statements);
    // All rows of a query, each as its column values; fails the test on an error.
    QList<QVariantList> rows(const QString& query);
    QStringList tableNames();

private:
    QString m_name;
    QSqlDatabase m_database;
};

// A first start in a private data home, with an in-memory credential store in place of the
// keychain. Tests prepare the file first when they need to (fileSql), then start().
class SettingsDatabaseTest : public testing::Test {
protected:
    SettingsDatabaseTest();
    ~SettingsDatabaseTest() override;

    // openDatabase and initAllTables, as the program's start-up runs them.
    void start();
    // removeAllConnections, then start again on the same file.
    void restart();
    // The settings database file and a plain connection to it (its folder is made when missing).
    QString databasePath() const;
    std::unique_ptr<SqlFile> fileSql() const;

    ScopedDataHome m_home;
    std::shared_ptr<testsupport::InMemoryCredentialStore> m_store;
};

} // namespace calorix::apptest
