#pragma once

#include "UI/SettingsPage/SettingRows.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>

class GlobalAttribute;

// The three settings tables as the dialog reads and writes them (the database tables; each thread
// works through its own connection). Stateless: any thread may use any instance.
class SettingTableAccess {
public:
    // The value held in memory; invalid for an unknown name.
    QVariant value(SettingTable table, const QString& name) const;
    // Writes the file only, within the calling thread's open transaction; false when the file
    // refused it or the name is unknown. Memory keeps its value.
    bool writeValue(SettingTable table, const QString& name, const QVariant& value) const;
    // Sets memory only (a committed value).
    void setMemoryValue(SettingTable table, const QString& name, const QVariant& value) const;
    // One transaction over the calling thread's connection: the writes between begin and commit
    // reach the file together or not at all, whenever the process ends.
    bool beginTransaction() const;
    bool commitTransaction() const;
    void rollbackTransaction() const;
    // The built-in value; invalid for a name without a built-in row.
    QVariant defaultValue(SettingTable table, const QString& name) const;
};

// The widget values a save compares, in stored form, taken on the GUI thread before the save
// starts. The save owns its copy; rows it does not hold are left alone.
class SettingsSnapshot {
public:
    void setValue(SettingTable table, const QString& name, const QVariant& value);
    bool contains(SettingTable table, const QString& name) const;
    QVariant value(SettingTable table, const QString& name) const;
    // Whether the program's hotkeys stay active (the deactivate box unchecked); stored nowhere,
    // sent by every save.
    void setHotkeysEnabled(bool enabled) { m_areHotkeysEnabled = enabled; }
    bool areHotkeysEnabled() const { return m_areHotkeysEnabled; }

private:
    std::array<QHash<QString, QVariant>, 3> m_values;
    bool m_areHotkeysEnabled = true;
};

struct SettingsSaveResult {
    // Rows whose write failed, by setting name (or every changed row when the transaction could
    // not be opened or committed). When any failed, no row was stored: every row keeps its stored
    // value, in memory and in the file, and nothing was announced but the hotkey switch.
    QStringList failedSettings;
};

// Compares each row of the table (settingRows, in order) that the snapshot holds with its stored
// value and writes the changed rows in one transaction, so the file holds either all the old
// values or all the new ones, whenever the process is killed. Once committed, the changed rows are
// announced on the hub in the table's order (rows of a group go into the group's map, sent once
// after its last row when not empty). Memory takes the values when the commit succeeded. When a
// write or the commit fails, the transaction is rolled back, memory is left as it is, and the rows
// are listed in the result. At the end,
// whatever changed, the hotkey switch is sent (sglUpdateShortcutEnable). Runs on any thread. With
// announceOn every announcement is handed to it as a call, in order (a worker posts them to the
// GUI thread, so the hub's signals and what they carry are made there); without it the signals are
// sent at once.
SettingsSaveResult saveSettings(const SettingsSnapshot& snapshot, const SettingTableAccess& tables,
                                GlobalAttribute& hub,
                                const std::function<void(std::function<void()>)>& announceOn = {});
