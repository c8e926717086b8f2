/*
 * Defines the CtrlMenu table for the shared settings-table template: its statements, the
 * conversion between rows and column values, and the built-in menu pages, all as static members
 * without changing state.
 */
#include "Database/TableCtrlMenu.h"

#include "Database/SettingsTableImpl.h"

struct CtrlMenuDefinition {
    using Row = CtrlMenuData;
    static QString tableName() { return QStringLiteral("CtrlMenu"); }
    static QString createStatement()
    {
        // SQLite accepts a single-quoted text as an identifier where only a name can stand, so the
        // quotes don't become part of the names and the unquoted statements below reach the same
        // table.
        return QStringLiteral("CREATE TABLE '%1' ('menu_id' INTEGER NOT NULL,'menu_name' TEXT NOT NULL,'menu_status' "
                              "INTEGER NOT NULL,'menu_desc' TEXT,PRIMARY KEY ('menu_id'));")
            .arg(tableName());
    }
    static QString insertStatement()
    {
        return QStringLiteral("INSERT OR IGNORE INTO %1(menu_id, menu_name, menu_status, menu_desc) VALUES (:1, :2, "
                              ":3, :4)")
            .arg(tableName());
    }
    static QString selectStatement()
    {
        return QStringLiteral("SELECT menu_id, menu_name, menu_status, menu_desc FROM %1").arg(tableName());
    }
    // Nothing reads the table: a file's table stays as it was created.
    static constexpr bool addsMissingRows = false;

    static QString nameOf(const CtrlMenuData& row) { return row.menu_name; }

    static QVariantList columnValues(const CtrlMenuData& row)
    {
        // Follows the insert's columns, with the name before the status, and not the struct's
        // field order.
        return {row.menu_id, row.menu_name, row.menu_status, row.menu_desc};
    }

    static CtrlMenuData readRow(const QSqlQuery& query)
    {
        CtrlMenuData row;
        row.menu_id = query.value(QStringLiteral("menu_id")).toInt();
        row.menu_name = query.value(QStringLiteral("menu_name")).toString();
        row.menu_status = query.value(QStringLiteral("menu_status")).toInt();
        row.menu_desc = query.value(QStringLiteral("menu_desc")).toString();
        return row;
    }

    static const QList<CtrlMenuData>& defaultRows()
    {
        // The braces fill the struct's fields in declaration order, so the second number is
        // menu_status and not part of the name: {2, 1, "image_analysis", ...} is page 2 with
        // status 1.
        static const QList<CtrlMenuData> rows = {
            {1, 1, "file_manager", "文件管理"},
            {2, 1, "image_analysis", "图片分析"},
            {3, 1, "video_analysis", "视频分析"},
            {4, 1, "report", "报表编辑"},
            {5, 1, "image_optimization", "图像优化"},
            {6, 1, "option", "选项"},
            {7, 1, "help", "帮助"},
        };
        return rows;
    }
};

// Must follow the complete definition; sources that include the header rely on these members at
// link time.
template class SettingsTable<CtrlMenuDefinition, CtrlMenuData>;
