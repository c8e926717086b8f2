#include "Database/PreferenceFile.h"

#include "Database/HotkeyTables.h"
#include "Database/SettingsDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// The first bytes of every SQLite 3 database file, and the header's length.
constexpr char kDatabaseMagic[] = "SQLite format 3";
constexpr int kDatabaseHeaderBytes = 100;
// The header's file format versions (bytes 18 and 19): 2 for a database in write-ahead-log mode.
constexpr int kWriteVersionOffset = 18;
constexpr int kReadVersionOffset = 19;
constexpr char kWriteAheadLogVersion = 2;

// SQLite's primary result codes that mean the bytes could not be had, not that they are wrong.
constexpr int kSqlitePermission = 3;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadError = 10;
constexpr int kSqliteCannotOpen = 14;

} // namespace

PreferenceFile::PreferenceFile(const QString& path)
{
    const QString readable = readablePath(path);
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                           QString::fromLatin1(SettingsDatabase::specialConnectionName));
    if (readable.isEmpty())
        return;
    m_database.setDatabaseName(readable);
    // Read-only also means a missing file is not created.
    m_database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_database.open()) {
        SettingsDatabase::logSqlFailure(m_database.lastError());
        m_problem = problemOf(m_database.lastError());
    }
}

PreferenceFile::~PreferenceFile()
{
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(QString::fromLatin1(SettingsDatabase::specialConnectionName));
}

QString PreferenceFile::readablePath(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        m_problem = PreferenceFileProblem::CannotRead;
        return QString();
    }
    const QByteArray header = file.read(kDatabaseHeaderBytes);
    if (file.error() != QFileDevice::NoError) {
        m_problem = PreferenceFileProblem::CannotRead;
        return QString();
    }
    // SQLite reads a database in write-ahead-log mode only through a shared-memory file beside it,
    // which it creates, and leaves behind, even for a read-only connection; on a read-only medium
    // it cannot, and the open fails. A private copy (with the log, whose transactions belong to the
    // database) is read instead.
    if (!isWriteAheadLog(header))
        return path;
    m_privateCopy = std::make_unique<QTemporaryDir>();
    const QString copy = m_privateCopy->filePath(QStringLiteral("preferences.db"));
    const QString log = path + QStringLiteral("-wal");
    if (!m_privateCopy->isValid() || !QFile::copy(path, copy) ||
        (QFileInfo::exists(log) && !QFile::copy(log, copy + QStringLiteral("-wal")))) {
        m_problem = PreferenceFileProblem::CannotRead;
        return QString();
    }
    return copy;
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
                {tableName})) {
            m_problem = problemOf(query.lastError());
            return false;
        }
        if (!query.next()) {
            m_problem = PreferenceFileProblem::NotPreferenceFile;
            return false;
        }
    }
    return true;
}

QSqlDatabase PreferenceFile::database() const
{
    return m_database;
}

bool PreferenceFile::isWriteAheadLog(const QByteArray& header)
{
    return header.size() >= kDatabaseHeaderBytes &&
           header.startsWith(QByteArray(kDatabaseMagic, sizeof kDatabaseMagic)) &&
           (header.at(kWriteVersionOffset) == kWriteAheadLogVersion ||
            header.at(kReadVersionOffset) == kWriteAheadLogVersion);
}

bool PreferenceFile::check(const QString& path)
{
    const PreferenceFile file(path);
    return file.hasPreferenceTables();
}

PreferenceFileProblem PreferenceFile::problemOf(const QSqlError& error)
{
    bool isNumber = false;
    // Extended codes keep the primary one in their low byte.
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    if (!isNumber)
        return PreferenceFileProblem::NotPreferenceFile;
    switch (code) {
    case kSqlitePermission:
    case kSqliteBusy:
    case kSqliteLocked:
    case kSqliteReadError:
    case kSqliteCannotOpen:
        return PreferenceFileProblem::CannotRead;
    default:
        return PreferenceFileProblem::NotPreferenceFile;
    }
}
