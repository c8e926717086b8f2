#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <shared_mutex>

// One row of CommonSetting or ReportSetting. Values are written as integers into a text column:
// a row loaded from the file holds the text ("1"), a built-in row the integer (1); read them with
// toInt(), toBool() or toString(), which agree on both.
struct SettingData {
    int setting_id = 0;
    QString setting_name;
    QVariant setting_value;
    int setting_value_type = 0;
    QString setting_value_desc;
};

// The pattern every settings table follows: built-in rows, the set-up at start-up and the rows held
// in memory, which the whole process shares (an instance of a table class carries no state).
// Definition, in the table's source file, gives the table's name, statements and built-in rows and
// converts a row to and from its columns.
//
// Set-up runs on the GUI thread at start-up; the rows in memory may be read from any thread while
// one thread changes them (a read-write lock per table).
template <typename Definition, typename Row> class SettingsTable {
public:
    // Built-in rows into memory; when the table is missing, creates and fills it; then loads the
    // file's rows (where Definition asks for it, after adding the built-in rows the file lacks).
    // False when creating or filling failed; the built-in rows then answer for the whole run.
    static bool initTable();
    // Makes the rows in memory a copy of the built-in rows.
    static void loadDefaultRows();
    static bool exist();
    static bool createTable();
    // Writes all built-in rows in one batch; rows already there (same id) stay as they are.
    static bool initRows();
    // Replaces the rows in memory with those of the file, in stored order; on failure they stay.
    static bool loadData();

protected:
    struct Rows {
        std::shared_mutex lock;
        QList<Row> loadedRows;
        // Name -> index into loadedRows; a later row of the same name wins.
        QHash<QString, int> rowsByName;
    };
    static Rows& rows();
    static QHash<QString, int> indexByName(const QList<Row>& rowList);
    static void replaceRows(const QList<Row>& newRows);
    static bool insertRows(const QList<Row>& newRows);
    // Adds the built-in rows whose names the loaded file lacks (a file of an older build), without
    // touching the rows it has. True when nothing had to be added or the addition was reloaded.
    static bool addMissingRows();
};

// A settings table whose rows carry a value by name (setting_name, setting_value). Each table class
// makes public the operations it offers.
template <typename Definition, typename Row> class ValueSettingsTable : public SettingsTable<Definition, Row> {
protected:
    // The value in memory; an invalid QVariant (toInt() 0, toString() empty) for an unknown name.
    static QVariant getSettingValue(const QString& name);
    // A copy of the row; a zeroed row (id 0, empty texts, invalid value) for an unknown name.
    static Row getSettingData(const QString& name);
    // The built-in value of the first built-in row of that name (exact, case-sensitive); invalid
    // when none. Never reads the file.
    static QVariant getDefaultValue(const QString& name);
    // Sets the value in the file and then, once the file took it, in memory. False, with nothing
    // run, for an unknown name; false when the file could not be changed, memory untouched. Inside
    // a transaction of the calling thread's connection, use writeSettingValue and set memory after
    // the commit.
    static bool setSettingValue(const QString& name, const QVariant& value);
    // Sets the value in the file only (within the calling thread's open transaction, if any);
    // memory keeps what it holds. False for an unknown name or when the file could not be changed.
    static bool writeSettingValue(const QString& name, const QVariant& value);
    // Sets the value in memory only; the file keeps what it holds. False for an unknown name.
    static bool setMemoryValue(const QString& name, const QVariant& value);
    // A copy of all rows in memory, in load order.
    static QList<Row> getSettingList();
};
