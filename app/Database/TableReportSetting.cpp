/*
 * Defines the ReportSetting table by its name, its built-in rows and the choice to add missing
 * rows; the rest of the definition comes from a shared base for tables of this row type. The two
 * instantiations at the end turn it into the classes that the header's table class builds on.
 */
#include "Database/TableReportSetting.h"

#include "Database/SettingsTableImpl.h"

// The base takes this struct as its own template argument, which lets it reach the static members
// declared here without virtual calls. The table name therefore has to stay a static member that
// the base can access.
struct ReportSettingDefinition : SettingDataStatements<ReportSettingDefinition> {
    static QString tableName() { return QStringLiteral("ReportSetting"); }
    // Unlike the two menu tables, this one is to receive built-in rows that a stored table lacks,
    // so a row appended below can also reach existing files.
    static constexpr bool addsMissingRows = true;

    // Names and descriptions are data of stored files, kept letter for letter (rows 17 and 20 end
    // in "标", rows 16 and 17 are the average and GPS flags).
    static const QList<SettingData>& defaultRows()
    {
        // Keep ids and names unique. A row is addressed by its name, so a renamed one would no
        // longer be found by callers using the old name.
        static const QList<SettingData> rows = {
            {1, "reports_format", 1, 0, "报表格式设置"},
            {2, "reports_thermo_scale_type", 0, 0, "报表温标显示设置"},
            {3, "auto_load_smart_analyze_result", 0, 0, "自动加载智能分析数据标识"},
            {4, "use_default_logo", 0, 0, "报表默认图表使用标识"},
            {5, "use_export_auto_save", 1, 0, "报表导出后自动打开报表"},
            {6, "image_embed_file_name", 0, 0, "图像列表文件名显示标识"},
            {7, "image_embed_report_create_date", 1, 0, "图像列表报表生成日期显示标识"},
            {8, "image_embed_report_create_time", 1, 0, "图像列表报表生成时间显示标识"},
            {9, "image_embed_capture_date", 0, 0, "图像列表图片拍摄日期显示标识"},
            {10, "image_embed_capture_time", 0, 0, "图像列表图片拍摄时间显示标识"},
            {11, "image_embed_distance", 1, 0, "图像列表距离显示标识"},
            {12, "image_embed_emissivity", 1, 0, "图像列表发射率显示标识"},
            {13, "image_embed_humidity", 1, 0, "图像列表湿度显示标识"},
            {14, "image_embed_high_temperature", 1, 0, "图像列表最高温显示标识"},
            {15, "image_embed_low_temperature", 1, 0, "图像列表最低温显示标识"},
            {16, "image_embed_gps_info", 1, 0, "图像列表平均温显示标识"},
            {17, "action_redo_count", 0, 0, "图像列表gps数据显示标"},
            {18, "REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", 0, 0, "图像列表反射温度显示标识"},
            {19, "REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", 0, 0, "图像列表大气透过率显示标识"},
            {20, "REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", 0, 0, "图像列表光学透过率显示标"},
            {21, "image_embed_dev_type", 0, 0, "图像列表设备型号显示标识"},
            {22, "object_embed_high_temperature", 1, 0, "对象列表最高温显示标识"},
            {23, "object_embed_low_temperature", 1, 0, "对象列表最低温显示标识"},
            {24, "object_embed_average_temperature", 1, 0, "对象列表平均温显示标识"},
            {25, "object_embed_distance", 0, 0, "对象列表距离显示标识"},
            {26, "object_embed_emissivity", 1, 0, "对象列表发射率显示标识"},
            {27, "object_embed_humidity", 0, 0, "对象列表湿度显示标识"},
            {28, "object_embed_reflect_temperature", 0, 0, "对象列表反射温度显示标识"},
            {29, "object_embed_Atmospheric_transmittance", 0, 0, "对象列表大气透过率显示标识"},
            {30, "object_embed_optics_transmittance", 0, 0, "对象列表光学透过率显示标识"},
        };
        return rows;
    }
};

// One instantiation for each extern declaration in the header; without either, users of that class
// would fail to link.
template class SettingsTable<ReportSettingDefinition, SettingData>;
template class ValueSettingsTable<ReportSettingDefinition, SettingData>;
