#pragma once

#include "Database/SettingsTable.h"

struct CommonSettingDefinition;
// Instantiated in the table's source, which holds the definition.
extern template class SettingsTable<CommonSettingDefinition, SettingData>;
extern template class ValueSettingsTable<CommonSettingDefinition, SettingData>;

// Table CommonSetting: the general preferences (units, precision, temperature markers, undo depth,
// file deletion, coordinate and cursor display), 15 built-in integer rows addressed by name.
// Any thread may read and set values; the settings dialog saves on a worker thread.
class TableCommonSetting : public ValueSettingsTable<CommonSettingDefinition, SettingData> {
public:
    using ValueSettingsTable::getDefaultValue;
    using ValueSettingsTable::getSettingData;
    using ValueSettingsTable::getSettingValue;
    using ValueSettingsTable::setMemoryValue;
    using ValueSettingsTable::setSettingValue;
    using ValueSettingsTable::writeSettingValue;
};
