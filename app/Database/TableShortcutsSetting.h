#pragma once

#include "Database/SettingsTable.h"

// One row of ShortcutsSetting: the key text of one function (the toolkit's key-sequence text,
// "Ctrl+Shift+S"; empty, or null in the file, means no key) and the interface group it belongs to.
struct ShortcutsSettingData {
    int setting_id = 0;
    QString setting_name;
    QVariant setting_value;
    int setting_value_type = 0;
    int setting_module_index = 0;
    QString setting_value_desc;
};

struct ShortcutsSettingDefinition;
// Instantiated in the table's source, which holds the definition.
extern template class SettingsTable<ShortcutsSettingDefinition, ShortcutsSettingData>;
extern template class ValueSettingsTable<ShortcutsSettingDefinition, ShortcutsSettingData>;

// Table ShortcutsSetting: the keyboard shortcuts, 34 built-in rows. Values are texts; read them
// with toString(). Any thread may read and set values; the settings dialog saves on a worker thread.
class TableShortcutsSetting : public ValueSettingsTable<ShortcutsSettingDefinition, ShortcutsSettingData> {
public:
    using ValueSettingsTable::getDefaultValue;
    using ValueSettingsTable::getSettingList;
    using ValueSettingsTable::getSettingValue;
    using ValueSettingsTable::setSettingValue;
};
