#include "UI/SettingsPage/SettingsSave.h"

#include "Common/GlobalAttribute.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "Database/TableShortcutsSetting.h"

#include <QtDebug>

QVariant SettingTableAccess::value(SettingTable table, const QString& name) const
{
    switch (table) {
    case SettingTable::Common:
        return TableCommonSetting::getSettingValue(name);
    case SettingTable::Report:
        return TableReportSetting::getSettingValue(name);
    case SettingTable::Shortcuts:
        return TableShortcutsSetting::getSettingValue(name);
    }
    return QVariant();
}

bool SettingTableAccess::setValue(SettingTable table, const QString& name, const QVariant& value) const
{
    switch (table) {
    case SettingTable::Common:
        return TableCommonSetting::setSettingValue(name, value);
    case SettingTable::Report:
        return TableReportSetting::setSettingValue(name, value);
    case SettingTable::Shortcuts:
        return TableShortcutsSetting::setSettingValue(name, value);
    }
    return false;
}

QVariant SettingTableAccess::defaultValue(SettingTable table, const QString& name) const
{
    switch (table) {
    case SettingTable::Common:
        return TableCommonSetting::getDefaultValue(name);
    case SettingTable::Report:
        return TableReportSetting::getDefaultValue(name);
    case SettingTable::Shortcuts:
        return TableShortcutsSetting::getDefaultValue(name);
    }
    return QVariant();
}

void SettingsSnapshot::setValue(SettingTable table, const QString& name, const QVariant& value)
{
    m_values[static_cast<size_t>(table)].insert(name, value);
}

bool SettingsSnapshot::contains(SettingTable table, const QString& name) const
{
    return m_values[static_cast<size_t>(table)].contains(name);
}

QVariant SettingsSnapshot::value(SettingTable table, const QString& name) const
{
    return m_values[static_cast<size_t>(table)].value(name);
}

SettingsSaveResult saveSettings(const SettingsSnapshot& snapshot, const SettingTableAccess& tables,
                                GlobalAttribute& hub, const std::function<void(std::function<void()>)>& announceOn)
{
    const auto announce = [&announceOn](std::function<void()> call) {
        if (announceOn)
            announceOn(std::move(call));
        else
            call();
    };
    SettingsSaveResult result;
    SettingRowGroup group = SettingRowGroup::None;
    QMap<QString, bool> groupChanges;
    auto finishGroup = [&](SettingRowGroup next) {
        if (next == group)
            return;
        if (!groupChanges.isEmpty())
            announce([&hub, group = group, changes = groupChanges] { announceGroup(hub, group, changes); });
        groupChanges.clear();
        group = next;
    };
    for (const SettingRow& row : settingRows()) {
        finishGroup(row.group);
        const QString name = QString::fromLatin1(row.settingName);
        if (row.save == SettingRowSave::Never || !snapshot.contains(row.table, name))
            continue;
        QVariant value = snapshot.value(row.table, name);
        // No key is stored as the empty text, not as null.
        if (row.kind == SettingRowKind::Hotkey && value.toString().isNull())
            value = QStringLiteral("");
        if (!isSettingChanged(row, tables.value(row.table, name), value))
            continue;
        if (!tables.setValue(row.table, name, value)) {
            qWarning().noquote() << "setting" << name << "was not saved; it keeps its stored value";
            result.failedSettings.append(name);
            continue;
        }
        if (row.group != SettingRowGroup::None)
            groupChanges.insert(name, value.toInt() != 0);
        else if (row.announce)
            announce([&hub, announceRow = row.announce, value] { announceRow(hub, value); });
        else if (row.kind == SettingRowKind::Hotkey)
            announce([&hub, name, value] { emit hub.sglUpdateShortcut(name, value.toString()); });
    }
    finishGroup(SettingRowGroup::None);
    announce([&hub, enabled = snapshot.areHotkeysEnabled()] { emit hub.sglUpdateShortcutEnable(enabled); });
    return result;
}
