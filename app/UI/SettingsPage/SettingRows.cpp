#include "UI/SettingsPage/SettingRows.h"

#include "Common/GlobalAttribute.h"

namespace {

bool isTextValue(const QVariant& value)
{
    return value.userType() == QMetaType::QString || value.userType() == QMetaType::QByteArray;
}

// Combo and colour rows: a comparison of values, never of converted texts.
bool storedEqualsInteger(const QVariant& stored, int value)
{
    if (!stored.isValid() || stored.isNull())
        return false;
    if (isTextValue(stored))
        return stored.toString() == QString::number(value);
    bool isNumber = false;
    const double number = stored.toDouble(&isNumber);
    return isNumber && number == value;
}

} // namespace

const QList<SettingRow>& settingRows()
{
    using Kind = SettingRowKind;
    static const QList<SettingRow> rows = {
        {SettingTable::Common, "temperature_unit", "cbTempUnitSetting", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateTempUnit(value.toInt()); }},
        {SettingTable::Common, "distance_unit", "cbDistanceUnitSetting", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateDistanceUnit(value.toInt()); }},
        {SettingTable::Common, "precision_level", "cbPrecisionUnitSetting", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdatePrecisionUnit(value.toInt()); }},
        {SettingTable::Common, "global_thermo_scale", "cbGlobalCurousType", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateGlobalCurousType(value.toInt()); }},
        {SettingTable::Common, "image_thermo_scale", "cbPicCurousType", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdatePicCurousType(value.toInt()); }},
        {SettingTable::Common, "thermo_scale_color", "curousColorWidget", Kind::ColourRow,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateCurousColor(value.toInt()); }},
        {SettingTable::Common, "thermo_scale_font_color", "fontColorWidget", Kind::ColourRow,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateFontColor(value.toInt()); }},
        // The index into the font-size table, not a point size.
        {SettingTable::Common, "thermo_scale_font_size", "cbFontSizeSetting", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateCurousFontSize(value.toInt()); }},
        {SettingTable::Common, "action_redo_count", "cbRetractNumSetting", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateRetractNum(value.toInt()); }},
        {SettingTable::Common, "file_delete_link", "checkBDeleteFileLinkLocal", Kind::CheckBox,
         [](GlobalAttribute& hub, const QVariant& value) {
             emit hub.sglUpdateDeleteFileLinkLocal(value.toInt() != 0);
         }},
        {SettingTable::Common, "analyzeobj_position_show", "cbAnalyzeObjPosShow", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateAnalyzeObjPosShow(value.toInt()); }},
        {SettingTable::Common, "mouse_curous_show", "cbMouseCurousShow", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateMouseCurousShow(value.toInt()); }},
        {SettingTable::Common, "analyzeobj_curous_show", "cbAnalyzeObjCurousShow", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateAnalyzeObjCurousShow(value.toInt()); }},
        {SettingTable::Common, "palette_save", "cbPaletteSaveShow", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdatePaletteSaveShow(value.toInt()); }},
        {SettingTable::Common, "analyzeobj_curous_pos_default", "cbAnalyzeObjDefaultPos", Kind::Combo,
         [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateAnalyzeObjPosDefault(value.toInt()); }},
    };
    return rows;
}

bool isSettingChanged(const SettingRow& row, const QVariant& stored, const QVariant& widgetValue)
{
    switch (row.kind) {
    case SettingRowKind::Combo:
    case SettingRowKind::ColourRow:
        return !storedEqualsInteger(stored, widgetValue.toInt());
    case SettingRowKind::CheckBox:
        return storedInteger(stored) != (widgetValue.toInt() != 0 ? 1 : 0);
    }
    return true;
}

int storedInteger(const QVariant& stored)
{
    bool isInteger = false;
    const int value = stored.toInt(&isInteger);
    return isInteger ? value : 0;
}

std::optional<int> storedChoiceIndex(const QVariant& stored, int itemCount)
{
    const int index = storedInteger(stored);
    if (index < 0 || index >= itemCount)
        return std::nullopt;
    return index;
}
