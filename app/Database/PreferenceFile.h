#pragma once

#include <QSqlDatabase>
#include <QString>

// A preference file the user chose to import (a copy of the settings database, made by this or
// another build), open read-only under SettingsDatabase::specialConnectionName while the object
// lives. Nothing is ever written to the file. The destructor closes and removes the connection;
// queries on database() must be gone by then. One at a time, GUI thread.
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
    // The connection, for reading the settings tables.
    QSqlDatabase database() const;

    // Opens path, checks it and closes it again.
    static bool check(const QString& path);

private:
    QSqlDatabase m_database;
};
