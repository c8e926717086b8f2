/*
 * Supplies the SQL texts, the row conversions and the built-in rows of the CtrlEditBar table, and
 * instantiates the shared settings-table template with them. The definition has only static
 * members and is handed to the template as a type, so no object of it is needed. columnValues
 * turns a row into values in the order of the insert's placeholders, and readRow turns a query's
 * record back into a row by column name. The built-in rows are computed from a nested list of
 * pages and entries on the first request and kept until the program ends.
 */
#include "Database/TableCtrlEditBar.h"

#include "Database/SettingsTableImpl.h"

#include <utility>

struct CtrlEditBarDefinition {
    using Row = CtrlEditBarData;
    static QString tableName() { return QStringLiteral("CtrlEditBar"); }
    static QString createStatement()
    {
        // There is no IF NOT EXISTS, so the statement fails when the table is already there; it
        // may run only once the table is known to be absent.
        return QStringLiteral("CREATE TABLE %1 (editbar_id INTEGER PRIMARY KEY NOT NULL, editbar_name TEXT NOT NULL, "
                              "menu_id INTEGER NOT NULL, editbar_position INTEGER, editbar_status_id INTEGER, "
                              "editbar_desc TEXT);")
            .arg(tableName());
    }
    static QString insertStatement()
    {
        // arg() replaces only %1 and leaves the :1 to :6 placeholders for binding. OR IGNORE skips
        // a row whose editbar_id is already stored instead of failing, so a stored row keeps its
        // values.
        return QStringLiteral("INSERT OR IGNORE INTO %1 (editbar_id, editbar_name, menu_id, editbar_position, "
                              "editbar_status_id, editbar_desc) VALUES (:1, :2, :3, :4, :5, :6);")
            .arg(tableName());
    }
    static QString selectStatement()
    {
        // The columns are spelled out because readRow looks them up by these names; a column
        // dropped or renamed here would read as 0 or empty text there.
        return QStringLiteral("SELECT editbar_id, editbar_name, menu_id, editbar_position, editbar_status_id, "
                              "editbar_desc FROM %1;")
            .arg(tableName());
    }
    // Nothing reads the table: a file's table stays as it was created.
    static constexpr bool addsMissingRows = false;

    static QString nameOf(const CtrlEditBarData& row) { return row.editbar_name; }

    static QVariantList columnValues(const CtrlEditBarData& row)
    {
        // The order must be that of the insert's column list. SQLite would take two swapped
        // integers without complaint, so a mistake here shows only in the stored data. The first
        // entry of page 2 gives 2001, "image_mod_import_image", 2, 0, 1 and its description.
        return {row.editbar_id,       row.editbar_name,      row.menu_id,
                row.editbar_position, row.editbar_status_id, row.editbar_desc};
    }

    static CtrlEditBarData readRow(const QSqlQuery& query)
    {
        // The query must stand on a record. Position, status and description may be NULL in the
        // table; toInt() makes 0 of that and toString() an empty text, so a NULL position can't be
        // told from the first place in the bar.
        CtrlEditBarData row;
        row.editbar_id = query.value(QStringLiteral("editbar_id")).toInt();
        row.editbar_name = query.value(QStringLiteral("editbar_name")).toString();
        row.menu_id = query.value(QStringLiteral("menu_id")).toInt();
        row.editbar_position = query.value(QStringLiteral("editbar_position")).toInt();
        row.editbar_status_id = query.value(QStringLiteral("editbar_status_id")).toInt();
        row.editbar_desc = query.value(QStringLiteral("editbar_desc")).toString();
        return row;
    }

    // Each page's entries in bar order; ids and positions follow from the order.
    static const QList<CtrlEditBarData>& defaultRows()
    {
        using Entry = std::pair<const char*, const char*>;
        // The lambda runs once, on the first call; the language guards the initialisation of a
        // local static against concurrent first calls. Later calls get a reference to the same
        // list.
        static const QList<CtrlEditBarData> rows = [] {
            // The outer number is the menu_id, and each inner pair is the entry's name and its
            // description. The literals go through fromUtf8 below, so they must reach the program
            // as UTF-8 bytes.
            const QList<std::pair<int, QList<Entry>>> pages = {
                {1,
                 {{"file_mod_import_fold", "导入文件夹"},
                  {"file_mod_import_cloud_file", "导入云文件"},
                  {"file_mod_import_wifi_file", "隔空导入"},
                  {"file_mod_smart_analysis", "智能分析"},
                  {"file_mod_batch_analysis", "批量分析"},
                  {"file_mod_quick_report_wizard", "快速报表向导"},
                  {"file_mod_export_report", "报表导出"},
                  {"file_mod_rename", "修改文件名"},
                  {"file_mod_text_comment", "文字注释"},
                  {"file_mod_voice_comment", "语音注释"},
                  {"file_mod_position_comment", "位置注释"},
                  {"file_mod_sort_files", "文件排序"}}},
                {2,
                 {{"image_mod_import_image", "导入图片"},
                  {"image_mod_save_image", "保存图片"},
                  {"image_mod_export_measure_data", "导出测温数据"},
                  {"image_mod_smart_analysis", "智能分析"},
                  {"image_mod_export_report", "导出报表"},
                  {"image_mod_color_tape", "色带"},
                  {"image_mod_isotherm", "等温线设置"},
                  {"image_mod_histogram", "直方图"},
                  {"image_mod_curve_chat", "曲线图"},
                  {"image_mod_object_data", "对象数据"},
                  {"image_mod_image_fusion", "图片融合"},
                  {"image_mod_show_mode", "3d模式"},
                  {"image_mod_comment", "注释"},
                  {"image_mod_temperature_display", "温标显示方式"},
                  {"image_mod_analysis_setting", "分析对象设置"}}},
                {3,
                 {{"video_mod_link_device", "连接设备"},
                  {"video_mod_open_video", "打开录像"},
                  {"video_mod_export_measure_data", "导出测温数据"},
                  {"video_mod_smart_analysis", "智能分析"},
                  {"video_mod_control_device", "控制设备"},
                  {"video_mod_color_tape", "色带"},
                  {"video_mod_snapshot", "截图拍照"},
                  {"video_mod_record_video", "开始录像"},
                  {"video_mod_auto_snapshot", "视频自动截图"},
                  {"video_mod_analysis_data_curve", "分析对象温度曲线"},
                  {"video_mod_temperature_display", "温标显示方式"},
                  {"video_mod_analysis_setting", "分析对象设置"}}},
                {4,
                 {{"report_mod_import_file", "导入文件"},
                  {"report_mod_print_report", "打印报表"},
                  {"report_mod_save_report", "保存报表"},
                  {"report_mod_files_sort", "文件排序"},
                  {"report_mod_smart_analysis", "智能分析"},
                  {"report_mod_insert_image", "插入图片"},
                  {"report_mod_insert_logo", "插入logo"},
                  {"report_mod_insert_comment", "插入注释"},
                  {"report_mod_insert_text", "插入文本"},
                  {"report_mod_insert_table", "插入表格"},
                  {"report_mod_insert_arrows", "插入箭头"},
                  {"report_mod_histogram", "直方图"},
                  {"report_mod_curve_chat", "曲线图"},
                  {"report_mod_object_data", "对象数据"},
                  {"report_mod_delete_selected", "删除选中"},
                  {"report_mod_set_template", "添加为模板"}}},
                {5,
                 {{"optimization_mod_import_file", "导入文件"},
                  {"optimization_mod_import_cloud_file", "导入云文件"},
                  {"optimization_mod_save_image", "保存图片"},
                  {"optimization_mod_image_stitching", "图片拼接"},
                  {"optimization_mod_resolution_reconstruction", "超分辨率重建"},
                  {"optimization_mod_trend_analysis", "趋势分析"}}},
            };
            QList<CtrlEditBarData> list;
            for (const auto& page : pages) {
                // The position starts again at 0 on each page, so an entry inserted in the middle
                // moves the positions and ids of the entries after it on that page, but of no
                // other page.
                for (int position = 0; position < page.second.size(); ++position) {
                    const Entry& entry = page.second.at(position);
                    // The fifth entry of page 2, "image_mod_smart_analysis", has position 4 and so
                    // the id 2 * 1000 + 4 + 1 = 2005. Ids stay unique up to 1000 entries a page: a
                    // position of 1000 on page 1 would give 2001, the first id of page 2.
                    list.append({page.first * 1000 + position + 1, QString::fromUtf8(entry.first), page.first, position,
                                 1, QString::fromUtf8(entry.second)});
                }
            }
            return list;
        }();
        return rows;
    }
};

// Emits the template's members for this table. The header's extern declaration keeps its includers
// from doing so themselves, so they link against this instantiation, which has to come after the
// complete definition.
template class SettingsTable<CtrlEditBarDefinition, CtrlEditBarData>;
