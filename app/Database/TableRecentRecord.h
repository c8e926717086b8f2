#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// One exported report: its format (0 Word, 1 PDF), the exported document, the report's own file it
// can be reopened from, and the export time in milliseconds since 1970-01-01 UTC.
struct ReportRecentData {
    int report_format = 0;
    QString local_path;
    QString actual_path;
    qint64 save_time = 0;
};

// Table ReportRecentRecord: the most recent report exports, at most 30 (the oldest go first).
// GUI thread.
class TableRecentRecord {
public:
    static bool initTable();
    static bool exist();
    static bool createTable();
    // Replaces the list in memory with the file's rows, newest first; on failure it stays.
    static bool loadData();

    // Adds the record. When the table holds 30 or more rows, the count - 29 oldest save times go
    // first (rows sharing such a time go together), and the insert runs even if that fails. The
    // list in memory is not changed. False when the count or the insert failed.
    static bool addReportRecent(const ReportRecentData& record);
    // Removes the rows whose save time is among the count - 29 smallest; count is the table's
    // current row count. Nothing to do below 30.
    static bool deleteLastReportRecent(const int count);
    // Reloads the list and returns it, newest first (the last loaded list if the reload fails).
    static QList<ReportRecentData> getRecentRecords();
};
