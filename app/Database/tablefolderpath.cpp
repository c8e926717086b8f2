#include "Database/tablefolderpath.h"

#include "Database/SettingsDatabase.h"

#include <QSqlError>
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
    if (!exist() && !createTable())
        return false;
    loadData();
    return true;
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
    QSqlQuery query(SettingsDatabase::getConnection());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT folder_id, folder_path FROM FolderPath"))) {
        SettingsDatabase::logSqlFailure(query.lastError());
        return false;
    }
    QList<FolderPathData> rows;
    while (query.next())
        rows.append(
            {query.value(QStringLiteral("folder_id")).toInt(), query.value(QStringLiteral("folder_path")).toString()});
    folderpathtable::loadedRows() = rows;
    return true;
}

bool tablefolderpath::addFolderPath(const QString& path)
{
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
