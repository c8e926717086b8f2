#pragma once

#include <QSqlDatabase>
#include <QString>

#include <cstdint>
#include <memory>

class QTemporaryDir;

// Why a preference file gave nothing: the file (or what SQLite needs beside it) cannot be read,
// or it reads but is not a preference file.
enum class PreferenceFileProblem { None, CannotRead, NotPreferenceFile };

// The largest preference file (and log beside one) an import takes. The settings tables hold a
// few hundred short rows, some kilobytes; even a file of another build with years of records in
// its other tables stays within a few megabytes. A larger file is no preference file (a database
// picked by mistake) and is refused from its size before a byte is read.
constexpr uint64_t kLargestPreferenceFileBytes = uint64_t(64) << 20;

// A preference file the user chose to import (a copy of the settings database, made by this or
// another build), open read-only under SettingsDatabase::specialConnectionName while the object
// lives. Nothing is ever written to the file or beside it: a database in write-ahead-log mode,
// which SQLite cannot read without its shared-memory file beside it, is read from a private copy
// in the temporary folder. The destructor closes and removes the connection; queries on
// database() must be gone by then. One at a time, on one thread.
class PreferenceFile {
public:
    explicit PreferenceFile(const QString& path);
    ~PreferenceFile();
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    bool isOpen() const;
    // The file holds a table (not a view or anything else) of each name in preferenceTableNames
    // (CommonSetting and ReportSetting; ShortcutsSetting is not required). False when the file is
    // not open or not a database.
    bool hasPreferenceTables() const;
    // After the constructor and hasPreferenceTables: CannotRead when the file could not be read
    // (missing, no permission, a read error, locked by another program), NotPreferenceFile when it
    // was read and is not a database with the tables, None otherwise.
    PreferenceFileProblem problem() const { return m_problem; }
    // The connection, for reading the settings tables.
    QSqlDatabase database() const;

    // Opens path, checks it and closes it again.
    static bool check(const QString& path);
    // Whether header (a file's first bytes) is that of a database in write-ahead-log mode.
    static bool isWriteAheadLog(const QByteArray& header);
    // What a failed statement on the file says about it: CannotRead for a read error, a lock or a
    // file that cannot be opened, NotPreferenceFile for anything else (not a database, a damaged
    // one, a missing table or column).
    static PreferenceFileProblem problemOf(const QSqlError& error);

private:
    // Where SQLite is to read the file from: the file itself, or a private copy of it and of its
    // log when it is in write-ahead-log mode. Empty when the file cannot be read.
    QString readablePath(const QString& path);

    std::unique_ptr<QTemporaryDir> m_privateCopy;
    QSqlDatabase m_database;
    mutable PreferenceFileProblem m_problem = PreferenceFileProblem::None;
};
