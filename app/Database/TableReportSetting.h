#pragma once

#include "Database/SettingsTable.h"

struct ReportSettingDefinition;
// Instantiated in the table's source, which holds the definition.
extern template class SettingsTable<ReportSettingDefinition, SettingData>;
extern template class ValueSettingsTable<ReportSettingDefinition, SettingData>;

// Table ReportSetting: the report preferences (save format, scale display, switches) and the flags
// choosing what the picture and object tables of a report show; 30 built-in integer rows. Row
// "image_embed_gps_info" is the average-temperature flag and row "action_redo_count" the GPS flag
// of the picture table: stored files use these names so.
// Any thread may read and set values; the settings dialog saves on a worker thread.
class TableReportSetting : public ValueSettingsTable<ReportSettingDefinition, SettingData> {
public:
    using ValueSettingsTable::getDefaultValue;
    using ValueSettingsTable::getSettingData;
    using ValueSettingsTable::getSettingValue;
    using ValueSettingsTable::setMemoryValue;
    using ValueSettingsTable::setSettingValue;
    using ValueSettingsTable::writeSettingValue;
};
