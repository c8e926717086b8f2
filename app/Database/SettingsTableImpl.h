#pragma once

// The bodies of SettingsTable and ValueSettingsTable. Only the table sources include this file,
// each instantiating the templates for its own Definition.
//
// A Definition provides:
//   using Row;
//   static QString tableName();
//   static QString createStatement(), insertStatement(), selectStatement(), each naming the table
//       by tableName() (value tables share their update statement, built below);
//   static const QList<Row>& defaultRows();
//   static QString nameOf(const Row&);
//   static QVariantList columnValues(const Row&);   // in the insert's column order
//   static Row readRow(const QSqlQuery&);           // reads the select's columns by name
//   static constexpr bool addsMissingRows;

#include "Database/SettingsDatabase.h"
#include "Database/SettingsTable.h"

#include <QSqlQuery>
#include <QtDebug>

#include <mutex>

template <typename Definition, typename Row>
typename SettingsTable<Definition, Row>::Rows& SettingsTable<Definition, Row>::rows()
{
    // Readers that come before the set-up get the built-in rows.
    static Rows* const instance = [] {
        auto* created = new Rows;
        created->loadedRows = Definition::defaultRows();
        created->rowsByName = indexByName(created->loadedRows);
        return created;
    }();
    return *instance;
}

template <typename Definition, typename Row>
QHash<QString, int> SettingsTable<Definition, Row>::indexByName(const QList<Row>& rowList)
{
    QHash<QString, int> byName;
    for (int index = 0; index < rowList.size(); ++index)
        byName.insert(Definition::nameOf(rowList.at(index)), index);
    return byName;
}

template <typename Definition, typename Row> void SettingsTable<Definition, Row>::replaceRows(const QList<Row>& newRows)
{
    Rows& shared = rows();
    const QHash<QString, int> byName = indexByName(newRows);
    std::unique_lock<std::shared_mutex> lock(shared.lock);
    shared.loadedRows = newRows;
    shared.rowsByName = byName;
}

template <typename Definition, typename Row> bool SettingsTable<Definition, Row>::initTable()
{
    loadDefaultRows();
    if (!exist()) {
        if (!createTable() || !initRows())
            return false;
        loadData();
        return true;
    }
    if constexpr (Definition::addsMissingRows) {
        if (loadData())
            addMissingRows();
    } else {
        loadData();
    }
    return true;
}

template <typename Definition, typename Row> void SettingsTable<Definition, Row>::loadDefaultRows()
{
    // QList copies are independent once either side changes.
    replaceRows(Definition::defaultRows());
}

template <typename Definition, typename Row> bool SettingsTable<Definition, Row>::exist()
{
    return SettingsDatabase::tableExists(Definition::tableName());
}

template <typename Definition, typename Row> bool SettingsTable<Definition, Row>::createTable()
{
    return SettingsDatabase::execute(Definition::createStatement());
}

template <typename Definition, typename Row> bool SettingsTable<Definition, Row>::initRows()
{
    return insertRows(Definition::defaultRows());
}

template <typename Definition, typename Row> bool SettingsTable<Definition, Row>::insertRows(const QList<Row>& newRows)
{
    QList<QVariantList> columns;
    for (const Row& row : newRows) {
        const QVariantList values = Definition::columnValues(row);
        while (columns.size() < values.size())
            columns.append(QVariantList());
        for (int column = 0; column < values.size(); ++column)
            columns[column].append(values.at(column));
    }
    return SettingsDatabase::executeBatch(Definition::insertStatement(), columns);
}

template <typename Definition, typename Row> bool SettingsTable<Definition, Row>::loadData()
{
    QList<Row> loaded;
    if (!SettingsDatabase::forEachRow(Definition::selectStatement(),
                                      [&loaded](const QSqlQuery& query) { loaded.append(Definition::readRow(query)); }))
        return false;
    replaceRows(loaded);
    return true;
}

template <typename Definition, typename Row> bool SettingsTable<Definition, Row>::addMissingRows()
{
    QList<Row> missing;
    {
        Rows& shared = rows();
        std::shared_lock<std::shared_mutex> lock(shared.lock);
        for (const Row& row : Definition::defaultRows()) {
            if (!shared.rowsByName.contains(Definition::nameOf(row)))
                missing.append(row);
        }
    }
    if (missing.isEmpty())
        return true;
    return insertRows(missing) && loadData();
}

template <typename Definition, typename Row>
QVariant ValueSettingsTable<Definition, Row>::getSettingValue(const QString& name)
{
    auto& shared = SettingsTable<Definition, Row>::rows();
    std::shared_lock<std::shared_mutex> lock(shared.lock);
    const int index = shared.rowsByName.value(name, -1);
    return index < 0 ? QVariant() : shared.loadedRows.at(index).setting_value;
}

template <typename Definition, typename Row>
Row ValueSettingsTable<Definition, Row>::getSettingData(const QString& name)
{
    auto& shared = SettingsTable<Definition, Row>::rows();
    std::shared_lock<std::shared_mutex> lock(shared.lock);
    const int index = shared.rowsByName.value(name, -1);
    return index < 0 ? Row() : shared.loadedRows.at(index);
}

template <typename Definition, typename Row>
QVariant ValueSettingsTable<Definition, Row>::getDefaultValue(const QString& name)
{
    for (const Row& row : Definition::defaultRows()) {
        if (row.setting_name == name)
            return row.setting_value;
    }
    return QVariant();
}

template <typename Definition, typename Row>
bool ValueSettingsTable<Definition, Row>::writeSettingValue(const QString& name, const QVariant& value)
{
    {
        auto& shared = SettingsTable<Definition, Row>::rows();
        std::shared_lock<std::shared_mutex> lock(shared.lock);
        if (!shared.rowsByName.contains(name))
            return false;
    }
    QSqlQuery query(SettingsDatabase::getConnection());
    // In the statement's order: setting_value, then setting_name.
    const QString update =
        QStringLiteral("UPDATE %1 SET setting_value = :setting_value WHERE setting_name = :setting_name;")
            .arg(Definition::tableName());
    if (!SettingsDatabase::prepareAndExecute(query, update, {value, name}))
        return false;
    if (query.numRowsAffected() < 1) {
        // The row went from the file since it was loaded: nothing was saved.
        qWarning().noquote() << "xxxx" << Definition::tableName() << "has no row" << name;
        return false;
    }
    return true;
}

template <typename Definition, typename Row>
bool ValueSettingsTable<Definition, Row>::setSettingValue(const QString& name, const QVariant& value)
{
    // Memory follows the file: readers never see a value the file may yet refuse.
    return writeSettingValue(name, value) && setMemoryValue(name, value);
}

template <typename Definition, typename Row>
bool ValueSettingsTable<Definition, Row>::setMemoryValue(const QString& name, const QVariant& value)
{
    auto& shared = SettingsTable<Definition, Row>::rows();
    std::unique_lock<std::shared_mutex> lock(shared.lock);
    const int index = shared.rowsByName.value(name, -1);
    if (index < 0)
        return false;
    shared.loadedRows[index].setting_value = value;
    return true;
}

template <typename Definition, typename Row> QList<Row> ValueSettingsTable<Definition, Row>::getSettingList()
{
    auto& shared = SettingsTable<Definition, Row>::rows();
    std::shared_lock<std::shared_mutex> lock(shared.lock);
    return shared.loadedRows;
}

// Column conversion shared by CommonSetting and ReportSetting, whose columns are the same.
struct SettingDataColumns {
    using Row = SettingData;
    static QString nameOf(const SettingData& row) { return row.setting_name; }
    // id, name, value, value type, description: the insert's column order.
    static QVariantList columnValues(const SettingData& row);
    static SettingData readRow(const QSqlQuery& query);
};

// The statements of a table with those columns, named by Definition::tableName(). The texts are
// those stored files hold (the creation statement is kept in the file), letter for letter.
template <typename Definition> struct SettingDataStatements : SettingDataColumns {
    static QString createStatement()
    {
        return QStringLiteral("CREATE TABLE %1 (setting_id INTEGER PRIMARY KEY NOT NULL,setting_name TEXT NOT "
                              "NULL,setting_value TEXT NOT NULL,setting_value_type INTEGER,setting_value_desc TEXT);")
            .arg(Definition::tableName());
    }
    static QString insertStatement()
    {
        return QStringLiteral("INSERT OR IGNORE INTO %1(setting_id, setting_name, setting_value, setting_value_type, "
                              "setting_value_desc) VALUES (:1, :2, :3, :4, :5)")
            .arg(Definition::tableName());
    }
    static QString selectStatement()
    {
        return QStringLiteral("SELECT setting_id, setting_name, setting_value, setting_value_type, setting_value_desc "
                              "FROM %1")
            .arg(Definition::tableName());
    }
};
