#pragma once

#include "Database/SettingsTable.h"

// One row of ShortcutsSetting: the key text of one function (the toolkit's portable key text,
// "Ctrl+Shift+S", the same in every language; empty, or null in the file, means no key) and the
// interface group it belongs to.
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
    using ValueSettingsTable::setMemoryValue;
    using ValueSettingsTable::setSettingValue;
    using ValueSettingsTable::writeSettingValue;

    // A stored key that repairStoredKeys changed.
    struct Repair {
        QString settingName;
        // What the table held.
        QString storedText;
        // What it holds now, in portable text; empty for no key.
        QString keyText;
        // The function that kept the key this one held too; empty when the key was only written
        // anew in portable text, or named no key.
        QString holderName;
        // The stored text named no key (an unreadable text, such as a modifier alone).
        bool wasUnreadable = false;
    };

    // Makes every key in memory and in the file a working one, as the start-up does after the
    // set-up: a key stored in the words of a language ("Strg+Umschalt+Y", by earlier versions) or
    // in other letter case ("ctrl+shift+q") is written in portable text; a key two functions hold
    // (compared as keys) stays with the one listed first, and a text that names no key and is not
    // the row's built-in text is dropped: such a function gets its built-in key when no function
    // holds that, or else no key. Each change is logged. GUI thread; run it inside the set-up's
    // transaction so the file takes all or none.
    static QList<Repair> repairStoredKeys();
    // The changes of the last repairStoredKeys (the settings dialog shows the clashes).
    static QList<Repair> repairsAtStart();
};
