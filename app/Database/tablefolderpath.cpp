/*
 * Keeps folder paths in a database table and a copy of them in one list in memory. Loading fills
 * that list from the table, and reads are answered from it without a query. Adding and deleting
 * run SQL only, so the list shows a change after the next load.
 */
#include "Database/tablefolderpath.h"

#include "Database/SettingsDatabase.h"

#include <QSqlQuery>

namespace folderpathtable {

QList<FolderPathData>& loadedRows()
{
    static QList<FolderPathData> rows;
    return rows;
}

} // namespace folderpathtable

bool tablefolderpath::initTable()
{
    return SettingsDatabase::initRecordTable(&exist, &createTable, &loadData);
}

bool tablefolderpath::exist()
{
    return SettingsDatabase::tableExists(QStringLiteral("FolderPath"));
}

bool tablefolderpath::createTable()
{
    return SettingsDatabase::execute(QStringLiteral(
        "CREATE TABLE FolderPath (folder_id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,folder_path TEXT NOT NULL);"));
}

bool tablefolderpath::loadData()
{
    // Rows gather in a local list first, so a query that fails midway leaves the loaded list as it
    // was.
    QList<FolderPathData> rows;
    if (!SettingsDatabase::forEachRow(QStringLiteral("SELECT folder_id, folder_path FROM FolderPath"),
                                      [&rows](const QSqlQuery& query) {
                                          rows.append({query.value(QStringLiteral("folder_id")).toInt(),
                                                       query.value(QStringLiteral("folder_path")).toString()});
                                      }))
        return false;
    folderpathtable::loadedRows() = rows;
    return true;
}

bool tablefolderpath::addFolderPath(const QString& path)
{
    // folder_path has no UNIQUE constraint, so OR IGNORE does not stop duplicates: adding "/a"
    // twice gives two rows with different ids.
    return SettingsDatabase::execute(QStringLiteral("INSERT OR IGNORE INTO FolderPath(folder_path) VALUES (:1)"),
                                     {path});
}

bool tablefolderpath::deleteFolderPath(const QString& path)
{
    return SettingsDatabase::execute(QStringLiteral("DELETE FROM FolderPath WHERE folder_path=(:1)"), {path});
}

QList<FolderPathData> tablefolderpath::getFolderPathList()
{
    return folderpathtable::loadedRows();
}
