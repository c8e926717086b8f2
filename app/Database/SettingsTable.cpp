/*
 * Turns a SettingData row into the insert's bound values, and a select's result row back into a
 * SettingData.
 */
#include "Database/SettingsTableImpl.h"

QVariantList SettingDataColumns::columnValues(const SettingData& row)
{
    return {row.setting_id, row.setting_name, row.setting_value, row.setting_value_type, row.setting_value_desc};
}

SettingData SettingDataColumns::readRow(const QSqlQuery& query)
{
    SettingData row;
    row.setting_id = query.value(QStringLiteral("setting_id")).toInt();
    row.setting_name = query.value(QStringLiteral("setting_name")).toString();
    row.setting_value = query.value(QStringLiteral("setting_value"));
    // Both this column and the description may be NULL in the file; they then read as 0 and an
    // empty string.
    row.setting_value_type = query.value(QStringLiteral("setting_value_type")).toInt();
    row.setting_value_desc = query.value(QStringLiteral("setting_value_desc")).toString();
    return row;
}
