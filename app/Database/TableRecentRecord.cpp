/*
 * Stores the recent report exports in a database table and keeps a copy of its rows in memory.
 * initTable hands the existence check, the creation and the loading to a shared helper as
 * callbacks. New records go to the database alone, and the copy catches up when getRecentRecords
 * loads it again before returning it.
 */
#include "Database/TableRecentRecord.h"

#include "Database/SettingsDatabase.h"

#include <QSqlQuery>

namespace recentrecordtable {

constexpr int kRowLimit = 30;

QList<ReportRecentData>& loadedRows()
{
    // Created on first use and returned by reference, so loadData can replace the contents.
    static QList<ReportRecentData> rows;
    return rows;
}

} // namespace recentrecordtable

bool TableRecentRecord::initTable()
{
    return SettingsDatabase::initRecordTable(&exist, &createTable, &loadData);
}

bool TableRecentRecord::exist()
{
    return SettingsDatabase::tableExists(QStringLiteral("ReportRecentRecord"));
}

bool TableRecentRecord::createTable()
{
    return SettingsDatabase::execute(
        QStringLiteral("CREATE TABLE ReportRecentRecord (report_format integer NOT NULL,local_path TEXT NOT "
                       "NULL,actual_path TEXT NOT NULL,save_time integer NOT NULL);"));
}

bool TableRecentRecord::loadData()
{
    // Rows are gathered in a local list and taken over only after the whole query has succeeded,
    // so a failure halfway can't leave a partial list.
    QList<ReportRecentData> rows;
    if (!SettingsDatabase::forEachRow(QStringLiteral("SELECT report_format, local_path, actual_path,save_time FROM "
                                                     "ReportRecentRecord order by save_time DESC"),
                                      [&rows](const QSqlQuery& query) {
                                          rows.append({query.value(QStringLiteral("report_format")).toInt(),
                                                       query.value(QStringLiteral("local_path")).toString(),
                                                       query.value(QStringLiteral("actual_path")).toString(),
                                                       query.value(QStringLiteral("save_time")).toLongLong()});
                                      }))
        return false;
    recentrecordtable::loadedRows() = rows;
    return true;
}

bool TableRecentRecord::addReportRecent(const ReportRecentData& record)
{
    int count = 0;
    if (!SettingsDatabase::forEachRow(QStringLiteral("SELECT COUNT(*) FROM ReportRecentRecord"),
                                      [&count](const QSqlQuery& query) { count = query.value(0).toInt(); }))
        return false;
    // Making room comes before the insert: trimming leaves at most 29 rows, and the new one makes
    // 30.
    if (count >= recentrecordtable::kRowLimit)
        deleteLastReportRecent(count);
    // The table has no unique column, so exporting to the same path twice gives two rows. The cast
    // to qint64 keeps the milliseconds in 64 bits, which an int could not hold.
    return SettingsDatabase::execute(
        QStringLiteral("INSERT OR IGNORE INTO ReportRecentRecord(report_format,local_path,actual_path,save_time) "
                       "VALUES (:1,:2,:3,:4)"),
        {record.report_format, record.local_path, record.actual_path, QVariant::fromValue<qint64>(record.save_time)});
}

bool TableRecentRecord::deleteLastReportRecent(const int count)
{
    if (count < recentrecordtable::kRowLimit)
        return true;
    // With 30 rows the limit is 30 - 29 = 1, with 35 it is 6, which leaves 29 when the times
    // differ. Rows are matched by time because the table has no id: if the two oldest of 30 share
    // a time, both go and 28 stay.
    return SettingsDatabase::execute(QStringLiteral("DELETE FROM ReportRecentRecord where save_time IN (SELECT "
                                                    "save_time from ReportRecentRecord order by save_time ASC "
                                                    "limit :1) "),
                                     {count - (recentrecordtable::kRowLimit - 1)});
}

QList<ReportRecentData> TableRecentRecord::getRecentRecords()
{
    loadData();
    return recentrecordtable::loadedRows();
}
