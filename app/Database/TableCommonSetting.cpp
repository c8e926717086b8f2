/*
 * Supplies the CommonSetting table's name and built-in rows and instantiates the shared table
 * templates for them; the statements come from SettingDataStatements, which takes the name back
 * from this definition.
 */
#include "Database/TableCommonSetting.h"

#include "Database/SettingsTableImpl.h"

struct CommonSettingDefinition : SettingDataStatements<CommonSettingDefinition> {
    static QString tableName() { return QStringLiteral("CommonSetting"); }
    static constexpr bool addsMissingRows = true;

    static const QList<SettingData>& defaultRows()
    {
        // A new row needs an id no stored row has: INSERT OR IGNORE skips a taken one, so a new
        // name under id 15 would not reach an existing file.
        static const QList<SettingData> rows = {
            {1, "temperature_unit", 0, 0, "温度单位设置"},
            {2, "distance_unit", 0, 0, "距离设置"},
            {3, "precision_level", 1, 0, "温度精度设置"},
            {4, "global_thermo_scale", 0, 0, "全局温标设置"},
            {5, "image_thermo_scale", 0, 0, "图片温标设置"},
            {6, "thermo_scale_color", 7, 0, "温标颜色设置"},
            {7, "thermo_scale_font_size", 3, 0, "温标字体大小设置"},
            {8, "action_redo_count", 1, 0, "操作撤回设置"},
            {9, "file_delete_link", 0, 0, "文件夹删除关联本地"},
            {10, "analyzeobj_position_show", 0, 0, "分析对象坐标显示"},
            {11, "analyzeobj_curous_show", 0, 0, "线分析对象光标"},
            {12, "analyzeobj_curous_pos_default", 0, 0, "分析对象默认位置"},
            {13, "palette_save", 0, 0, "色带条"},
            {14, "thermo_scale_font_color", 7, 0, "分析对象字体颜色设置"},
            {15, "mouse_curous_show", 0, 0, "鼠标跟随点光标"},
        };
        return rows;
    }
};

// The header declares both extern, so other sources link to the members generated here.
template class SettingsTable<CommonSettingDefinition, SettingData>;
template class ValueSettingsTable<CommonSettingDefinition, SettingData>;
