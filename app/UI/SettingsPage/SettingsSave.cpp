/*
 * Compares a snapshot of settings with the values held in memory, stores the differences and tells
 * the hub about them. Control runs through saveSettings: it collects changed rows in table order,
 * has writeTogether put them in the file and then in memory, and finally turns them into hub
 * signals. The table access picks the database class for a row and adds the transaction calls,
 * which must run in the order begin, writes, then commit or rollback, all on one thread. The list
 * of changes is the thread between the phases: what was compared is exactly what is written and
 * announced.
 */
#include "UI/SettingsPage/SettingsSave.h"

#include "Common/GlobalAttribute.h"
#include "Database/SettingsDatabase.h"
#include "Database/TableCommonSetting.h"
#include "Database/TableReportSetting.h"
#include "Database/TableShortcutsSetting.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QtDebug>

// The switch has no default label, so a compiler can warn when a table is added to the enum but
// not here; a value outside the enumerators falls through to the invalid QVariant.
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

bool SettingTableAccess::writeValue(SettingTable table, const QString& name, const QVariant& value) const
{
    switch (table) {
    case SettingTable::Common:
        return TableCommonSetting::writeSettingValue(name, value);
    case SettingTable::Report:
        return TableReportSetting::writeSettingValue(name, value);
    case SettingTable::Shortcuts:
        return TableShortcutsSetting::writeSettingValue(name, value);
    }
    return false;
}

void SettingTableAccess::setMemoryValue(SettingTable table, const QString& name, const QVariant& value) const
{
    switch (table) {
    case SettingTable::Common:
        TableCommonSetting::setMemoryValue(name, value);
        break;
    case SettingTable::Report:
        TableReportSetting::setMemoryValue(name, value);
        break;
    case SettingTable::Shortcuts:
        TableShortcutsSetting::setMemoryValue(name, value);
        break;
    }
}

bool SettingTableAccess::beginTransaction() const
{
    QSqlDatabase connection = SettingsDatabase::getConnection();
    // Validity is tested first, so no transaction is started on an invalid connection; both
    // failures end in the same log call.
    if (connection.isValid() && connection.transaction())
        return true;
    SettingsDatabase::logSqlFailure(connection.lastError());
    return false;
}

// A failed commit is only logged and reported here; ending the transaction is left to the caller,
// as writeTogether does with its rollback.
bool SettingTableAccess::commitTransaction() const
{
    QSqlDatabase connection = SettingsDatabase::getConnection();
    if (connection.commit())
        return true;
    SettingsDatabase::logSqlFailure(connection.lastError());
    return false;
}

void SettingTableAccess::rollbackTransaction() const
{
    QSqlDatabase connection = SettingsDatabase::getConnection();
    if (!connection.rollback())
        SettingsDatabase::logSqlFailure(connection.lastError());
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
    // The enumerator's number is the array index, so the table values must stay within 0 to 2; a
    // fourth table needs a larger array. Setting a name twice keeps the later value.
    m_values[static_cast<size_t>(table)].insert(name, value);
}

bool SettingsSnapshot::contains(SettingTable table, const QString& name) const
{
    return m_values[static_cast<size_t>(table)].contains(name);
}

QVariant SettingsSnapshot::value(SettingTable table, const QString& name) const
{
    // An absent name gives an invalid QVariant, the same as a stored invalid one, so callers that
    // must tell them apart ask contains first.
    return m_values[static_cast<size_t>(table)].value(name);
}

namespace {

struct RowChange {
    // Points at the element of settingRows(), not at a copy, so that element must stay alive until
    // saveSettings has finished with its changes.
    const SettingRow* row;
    QString name;
    QVariant value;
};

// Writes every change in one transaction and, once it is committed, into memory; false, with the
// transaction rolled back and memory untouched, when any write or the commit failed (their names
// then go into failed). Until the commit other threads read the stored values, never ones the
// file may yet refuse, and a failure puts back nothing over what another writer set meanwhile.
bool writeTogether(const QList<RowChange>& changes, const SettingTableAccess& tables, QStringList* failed)
{
    if (!tables.beginTransaction()) {
        for (const RowChange& change : changes)
            failed->append(change.name);
        qWarning().noquote() << "the settings could not be saved: no transaction could be opened";
        return false;
    }
    // The count tells the two failures apart below. With three changes and the second refused, it
    // stops at 1: the commit is never tried and only the second name is in failed. With all three
    // written it is 3, so reaching the rollback means that the commit failed.
    int written = 0;
    for (const RowChange& change : changes) {
        if (!tables.writeValue(change.row->table, change.name, change.value)) {
            qWarning().noquote() << "setting" << change.name << "was not saved; no setting of this save was";
            failed->append(change.name);
            break;
        }
        ++written;
    }
    if (written == changes.size() && tables.commitTransaction()) {
        // Memory follows the commit because later saves compare against it; a value put there too
        // early would look unchanged and not be written again.
        for (const RowChange& change : changes)
            tables.setMemoryValue(change.row->table, change.name, change.value);
        return true;
    }
    if (written == changes.size()) {
        qWarning().noquote() << "the settings could not be committed; they keep their stored values";
        for (const RowChange& change : changes)
            failed->append(change.name);
    }
    tables.rollbackTransaction();
    return false;
}

} // namespace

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
    QList<RowChange> changes;
    for (const SettingRow& row : settingRows()) {
        const QString name = QString::fromLatin1(row.settingName);
        // Skipped before any comparison: for a row the snapshot lacks, value would return an
        // invalid QVariant, which could pass for a change.
        if (row.save == SettingRowSave::Never || !snapshot.contains(row.table, name))
            continue;
        QVariant value = snapshot.value(row.table, name);
        // No key is stored as the empty text, not as null.
        if (row.kind == SettingRowKind::Hotkey && value.toString().isNull())
            value = QStringLiteral("");
        const QVariant stored = tables.value(row.table, name);
        if (isSettingChanged(row, stored, value))
            changes.append({&row, name, value});
    }
    // With no changes no transaction is opened and the save counts as stored; the loop below then
    // has nothing to do and only the hotkey switch is sent.
    const bool isStored = changes.isEmpty() || writeTogether(changes, tables, &result.failedSettings);
    SettingRowGroup group = SettingRowGroup::None;
    QMap<QString, bool> groupChanges;
    // Sends the collected map when the group changes. For changed rows A and B of one group
    // followed by an ungrouped C, A opens the group, B returns early, and C sends {A, B} before
    // its own announcement. The rows of a group must therefore stand together in the table, or the
    // group is sent in several parts.
    auto finishGroup = [&](SettingRowGroup next) {
        if (next == group)
            return;
        // The group and map are copied into the call, since it may run after both have been reset
        // here. The hub is held by reference and must outlive every call handed on.
        if (!groupChanges.isEmpty())
            announce([&hub, group = group, changes = groupChanges] { announceGroup(hub, group, changes); });
        groupChanges.clear();
        group = next;
    };
    for (const RowChange& change : isStored ? changes : QList<RowChange>()) {
        const SettingRow& row = *change.row;
        finishGroup(row.group);
        const QVariant value = change.value;
        // The group takes precedence: a grouped row's own announce function is not called. Its
        // value becomes a flag, so 0 or text that is no number gives false and 2 gives true.
        if (row.group != SettingRowGroup::None)
            groupChanges.insert(change.name, value.toInt() != 0);
        else if (row.announce)
            announce([&hub, announceRow = row.announce, value] { announceRow(hub, value); });
        else if (row.kind == SettingRowKind::Hotkey)
            announce([&hub, name = change.name, value] { emit hub.sglUpdateShortcut(name, value.toString()); });
    }
    // No later row closes the last group, so without this call its changes would never be
    // announced.
    finishGroup(SettingRowGroup::None);
    announce([&hub, enabled = snapshot.areHotkeysEnabled()] { emit hub.sglUpdateShortcutEnable(enabled); });
    return result;
}
