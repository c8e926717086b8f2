/*
 * Joins stored settings to the widgets that show them and to the hub signals that announce them,
 * and holds the rules for comparing and reading stored values. settingRows() builds one constant
 * table on its first call: the general rows are written out there, then appendReportRows and
 * appendHotkeyRows add theirs, and that order is the order of loading, saving and announcing. Each
 * row carries a plain function pointer for its signal, made from a template or a lambda without
 * captures. A save asks isSavedInEdition and isSettingChanged about a row; a load reads through
 * storedInteger and storedChoiceIndex.
 */
#include "UI/SettingsPage/SettingRows.h"

#include "Common/GlobalAttribute.h"

#include <QPushButton>

namespace {

// Byte arrays count as text because QVariant would parse their content as a number just as it does
// for a QString. storedEqualsInteger relies on this test to keep both away from its numeric
// comparison.
bool isTextValue(const QVariant& value)
{
    return value.userType() == QMetaType::QString || value.userType() == QMetaType::QByteArray;
}

// Combo and colour rows: a comparison of values, never of converted texts.
bool storedEqualsInteger(const QVariant& stored, int value)
{
    // A typed null can convert to 0 and would then pass for index 0, the first item. Returning
    // false makes the row count as changed, so the chosen index gets written even when it is 0.
    if (!stored.isValid() || stored.isNull())
        return false;
    // The number conversion below would accept a text such as "2.0" for 2. Comparing the texts
    // instead reports it as changed, and the save then puts the plain integer in its place.
    if (isTextValue(stored))
        return stored.toString() == QString::number(value);
    bool isNumber = false;
    // Read as a double because toInt would round: a stored 2.4 would become 2 and hide the
    // difference. As doubles 2.4 differs from 2 while 2.0 equals it, and an int fits a double
    // exactly. A type without a number conversion leaves isNumber false and so never equals.
    const double number = stored.toDouble(&isNumber);
    return isNumber && number == value;
}

// The signal is a template argument rather than a parameter, so each instantiation is a function
// of its own with exactly the type of SettingRow::announce. The row needs no captured state and no
// extra field for the signal.
template <void (GlobalAttribute::*Signal)(int)> void announceInteger(GlobalAttribute& hub, const QVariant& value)
{
    // The brackets around hub.*Signal are needed: a call binds tighter than the member-pointer
    // operator, so without them Signal itself would be called.
    emit(hub.*Signal)(value.toInt());
}

// For check boxes whose signal takes a bool. Any nonzero value is sent as true, the same folding
// that isSettingChanged applies to the widget's value.
template <void (GlobalAttribute::*Signal)(bool)> void announceCheckState(GlobalAttribute& hub, const QVariant& value)
{
    emit(hub.*Signal)(value.toInt() != 0);
}

// An empty text is sent like any other, so receivers also learn that a hotkey has been removed.
template <void (GlobalAttribute::*Signal)(QString)> void announceKeyText(GlobalAttribute& hub, const QVariant& value)
{
    emit(hub.*Signal)(value.toString());
}

// The announce pointer stays null because these rows go out together in their group's map through
// announceGroup. A row made here must therefore name a real group, or its change would be
// announced by nobody.
SettingRow reportEntry(const char* settingName, const char* widgetName, SettingRowGroup group)
{
    return {SettingTable::Report, settingName, widgetName, SettingRowKind::CheckBox, nullptr, group};
}

// The hotkey pages, in the module list's order.
enum HotkeyPage { MenuPage, GeneralPage, FileManagerPage, PictureToolsPage, ReportToolsPage, VideoToolsPage };

// The save rule comes last among the parameters so that it can default to Always, although in the
// row it stands before the page. The page enum is unscoped on purpose of use as an int: it
// converts inside the braces, MenuPage to 0 up to VideoToolsPage to 5, and that number is the
// index of the page in the hotkey stack.
template <void (GlobalAttribute::*Signal)(QString)>
SettingRow savedHotkey(const char* settingName, const char* cellName, HotkeyPage page,
                       SettingRowSave save = SettingRowSave::Always)
{
    // The values are positional and must follow the field order of SettingRow. Group has to be
    // spelled out as None only because save and page come after it.
    return {SettingTable::Shortcuts,  settingName,           cellName, SettingRowKind::Hotkey,
            &announceKeyText<Signal>, SettingRowGroup::None, save,     page};
}

// With the rule Never, isSavedInEdition answers false for every edition. That keeps these cells'
// texts out of a save and is the reason no signal has to be given here.
SettingRow fixedHotkey(const char* settingName, const char* cellName, HotkeyPage page)
{
    return {SettingTable::Shortcuts, settingName,           cellName, SettingRowKind::Hotkey, nullptr,
            SettingRowGroup::None,   SettingRowSave::Never, page};
}

// Adds to the caller's list: four rows with a signal of their own, then sixteen picture entries
// and nine object entries. The rows of one group stand together, since the group's map goes out
// once, after its last row. A setting name identifies a row only together with its table, because
// "action_redo_count" occurs under Common as well.
void appendReportRows(QList<SettingRow>* rows)
{
    using Group = SettingRowGroup;
    *rows << SettingRow{SettingTable::Report, "reports_format", "cbReportFormatSetting", SettingRowKind::Combo,
                        &announceInteger<&GlobalAttribute::sglUpdateReportFormat>}
          << SettingRow{SettingTable::Report, "reports_thermo_scale_type", "cbReportTempInfoSetting",
                        SettingRowKind::Combo, &announceInteger<&GlobalAttribute::sglUpdateReportTempType>}
          << SettingRow{SettingTable::Report, "auto_load_smart_analyze_result", "checkBReportAutoLoadInfo",
                        SettingRowKind::CheckBox,
                        &announceCheckState<&GlobalAttribute::sglUpdateReportLoadSmartAnalyze>}
          << SettingRow{SettingTable::Report, "use_export_auto_save", "checkBExportAutoSave", SettingRowKind::CheckBox,
                        &announceCheckState<&GlobalAttribute::sglUpdateReportExportAutoSave>};
    // The entries of the report's picture table. Stored names the report builder shares, kept as
    // they are even where they mislead: "image_embed_gps_info" is the average temperature and this
    // table's "action_redo_count" (no relation of CommonSetting's undo depth) the GPS position.
    *rows << reportEntry("image_embed_file_name", "checkBPicFileName", Group::ReportPicture)
          << reportEntry("image_embed_report_create_date", "checkBReportDate", Group::ReportPicture)
          << reportEntry("image_embed_report_create_time", "checkBReportTime", Group::ReportPicture)
          << reportEntry("image_embed_capture_date", "checkBPicDate", Group::ReportPicture)
          << reportEntry("image_embed_capture_time", "checkBPicTime", Group::ReportPicture)
          << reportEntry("image_embed_distance", "checkBPicDistance", Group::ReportPicture)
          << reportEntry("image_embed_emissivity", "checkBPicEmiss", Group::ReportPicture)
          << reportEntry("image_embed_humidity", "checkBPicRelativeHumidy", Group::ReportPicture)
          << reportEntry("image_embed_high_temperature", "checkBPicMaxT", Group::ReportPicture)
          << reportEntry("image_embed_low_temperature", "checkBPicMinT", Group::ReportPicture)
          << reportEntry("image_embed_gps_info", "checkBPicAvgT", Group::ReportPicture)
          << reportEntry("action_redo_count", "checkBPicGPS", Group::ReportPicture)
          << reportEntry("REPORTS_SETTING_IMAGE_EMBED_REFLECTT_TEMP", "checkBPicReflectTemp", Group::ReportPicture)
          << reportEntry("REPORTS_SETTING_IMAGE_EMBED_ATMOSPHERIC_TRANSMITTANCE", "checkBPicAtmosphericTrans",
                         Group::ReportPicture)
          << reportEntry("REPORTS_SETTING_IMAGE_EMBED_OPTICS_TRANSMITTANCE", "checkBPicOpticalTrans",
                         Group::ReportPicture)
          << reportEntry("image_embed_dev_type", "checkBPicDevType", Group::ReportPicture);
    // The entries of the report's object table; the last two boxes are never shown.
    *rows << reportEntry("object_embed_high_temperature", "checkBObjMaxT", Group::ReportObject)
          << reportEntry("object_embed_low_temperature", "checkBObjMinT", Group::ReportObject)
          << reportEntry("object_embed_average_temperature", "checkBObjAvgT", Group::ReportObject)
          << reportEntry("object_embed_distance", "checkBObjDistance", Group::ReportObject)
          << reportEntry("object_embed_emissivity", "checkBObjEmiss", Group::ReportObject)
          << reportEntry("object_embed_humidity", "checkBObjRelativeHumidy", Group::ReportObject)
          << reportEntry("object_embed_reflect_temperature", "checkBObjReflectTemp", Group::ReportObject)
          << reportEntry("object_embed_Atmospheric_transmittance", "checkBObjAtmosphericTrans", Group::ReportObject)
          << reportEntry("object_embed_optics_transmittance", "checkBObjOpticalTrans", Group::ReportObject);
}

// Adds five fixed rows and 29 saved ones. The rows do not follow the page numbers (the video
// tools, page 5, come before the report tools, page 4), so the page of a cell must be read from
// hotkeyPage and not from its place in the list. Each widget name here starts with "line", which
// hotkeyLabelName depends on.
void appendHotkeyRows(QList<SettingRow>* rows)
{
    using Hub = GlobalAttribute;
    // Shown, never saved: their cells are disabled.
    *rows << fixedHotkey("shortcut_custom_save", "lineHkeyCustomSave", GeneralPage)
          << fixedHotkey("shortcut_custom_saveas", "lineHkeyCustomSaveAs", GeneralPage)
          << fixedHotkey("shortcut_custom_delete", "lineHkeyCustomDelete", GeneralPage)
          << fixedHotkey("shortcut_custom_quit", "lineHkeyCustomQuit", GeneralPage)
          << fixedHotkey("shortcut_file_manage_choose", "lineHkeyChooseMultipleObj", FileManagerPage);
    *rows << savedHotkey<&Hub::sglUpdateShortcutMenuFileManage>("shortcut_menu_file_manage", "lineHkeyFileManage",
                                                                MenuPage)
          << savedHotkey<&Hub::sglUpdateShortcutMenuPicAnalyze>("shortcut_menu_pic_analyze", "lineHkeyPicAnalyze",
                                                                MenuPage)
          << savedHotkey<&Hub::sglUpdateShortcutMenuVideoAnalyze>("shortcut_menu_video_analyze", "lineHkeyVideoAnalyze",
                                                                  MenuPage, SettingRowSave::OutsideEditionEight)
          << savedHotkey<&Hub::sglUpdateShortcutMenuReportEdit>("shortcut_menu_report_edit", "lineHkeyReportEdit",
                                                                MenuPage)
          << savedHotkey<&Hub::sglUpdateShortcutMenuImgAlgorithm>("shortcut_menu_img_algothrim", "lineHkeyImgAlgorithm",
                                                                  MenuPage)
          << savedHotkey<&Hub::sglUpdateShortcutMenuSetting>("shortcut_menu_setting", "lineHkeySetting", MenuPage)
          << savedHotkey<&Hub::sglUpdateShortcutMenuHelp>("shortcut_menu_help", "lineHkeyHelp", MenuPage);
    *rows << savedHotkey<&Hub::sglUpdateShortcutPicChooseCurous>("shortcut_pic_toolbar_choose_curous",
                                                                 "lineHkeyChooseCurous", PictureToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutPicPaintPoint>("shortcut_pic_toolbar_paint_point", "lineHkeyPaintPoint",
                                                               PictureToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutPicPaintLine>("shortcut_pic_toolbar_paint_line", "lineHkeyPaintLine",
                                                              PictureToolsPage)
          // Two underscores: the stored name.
          << savedHotkey<&Hub::sglUpdateShortcutPicPaintDiffT>("shortcut_pic_toolbar_paint__tdiff_line",
                                                               "lineHkeyPaintTDiff", PictureToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutPicPaintRect>("shortcut_pic_toolbar_paint_rect", "lineHkeyPaintRect",
                                                              PictureToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutPicPaintRound>("shortcut_pic_toolbar_paint_round", "lineHkeyPaintRound",
                                                               PictureToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutPicPaintPolygon>("shortcut_pic_toolbar_paint_polygon",
                                                                 "lineHkeyPaintPolygon", PictureToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutPicStrokeTool>("shortcut_pic_toolbar_stroke_tool", "lineHkeyStrokeTool",
                                                               PictureToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutPicMark>("shortcut_pic_toolbar_mark_tool", "lineHkeyMark",
                                                         PictureToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutPicRecoverSize>("shortcut_pic_toolbar_recover_size",
                                                                "lineHkeyPicRecoverSize", PictureToolsPage);
    *rows << savedHotkey<&Hub::sglUpdateShortcutVideoStop>("shortcut_video_toolbar_stop", "lineHkeyVideoStop",
                                                           VideoToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutVideoStartOrPause>("shortcut_video_toolbar_start_pause",
                                                                   "lineHkeyVideoStart", VideoToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutVideoPreFrame>("shortcut_video_toolbar_pre_frame", "lineHkeyPrevFrame",
                                                               VideoToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutVideoNextFrame>("shortcut_video_toolbar_next_frame",
                                                                "lineHkeyNextFrame", VideoToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutVideoSkipFrame>("shortcut_video_toolbar_skip_frame",
                                                                "lineHkeySkipFrame", VideoToolsPage);
    *rows << savedHotkey<&Hub::sglUpdateShortcutReportInsertPic>("shortcut_report_edit_insert_pic", "lineHkeyInsertPic",
                                                                 ReportToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutReportInsertText>("shortcut_report_edit_insert_text",
                                                                  "lineHkeyInsertText", ReportToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutReportInsertExcel>("shortcut_report_edit_insert_excel",
                                                                   "lineHkeyInsertExcel", ReportToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutReportInsertArrow>("shortcut_report_edit_insert_arrow",
                                                                   "lineHkeyInsertArrow", ReportToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutReportInsertHistogram>("shortcut_report_edit_insert_histogram",
                                                                       "lineHkeyInsertHistogram", ReportToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutReportInsertGraph>("shortcut_report_edit_insert_graph",
                                                                   "lineHkeyInsertGraph", ReportToolsPage)
          << savedHotkey<&Hub::sglUpdateShortcutReportInsertAnalyzeObj>("shortcut_report_edit_insert_analyzeobj",
                                                                        "lineHkeyInsertAnalyzeObj", ReportToolsPage);
}

} // namespace

// The table is created once, even if two threads make the first call together, and is not changed
// afterwards. References and pointers to its rows stay valid until the program ends.
const QList<SettingRow>& settingRows()
{
    using Kind = SettingRowKind;
    // A lambda that is called at once lets the list grow through the two append functions and
    // still end up as a constant.
    static const QList<SettingRow> rows = [] {
        // These rows leave out the last three fields and so take the defaults: no group, saved in
        // every edition, hotkeyPage -1. The lambdas capture nothing, which is what lets them
        // convert to the function pointer of the row.
        QList<SettingRow> general = {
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
                 // The signal carries a truth value, so the stored 1 or 0 is compared with 0
                 // instead of being passed on as a number.
                 emit hub.sglUpdateDeleteFileLinkLocal(value.toInt() != 0);
             }},
            {SettingTable::Common, "analyzeobj_position_show", "cbAnalyzeObjPosShow", Kind::Combo,
             [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateAnalyzeObjPosShow(value.toInt()); }},
            {SettingTable::Common, "mouse_curous_show", "cbMouseCurousShow", Kind::Combo,
             [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdateMouseCurousShow(value.toInt()); }},
            {SettingTable::Common, "analyzeobj_curous_show", "cbAnalyzeObjCurousShow", Kind::Combo,
             [](GlobalAttribute& hub, const QVariant& value) {
                 // An item index and not a truth value: settingChoiceLists puts the show item
                 // first, so 0 stands for shown and 1 for hidden.
                 emit hub.sglUpdateAnalyzeObjCurousShow(value.toInt());
             }},
            {SettingTable::Common, "palette_save", "cbPaletteSaveShow", Kind::Combo,
             [](GlobalAttribute& hub, const QVariant& value) { emit hub.sglUpdatePaletteSaveShow(value.toInt()); }},
            {SettingTable::Common, "analyzeobj_curous_pos_default", "cbAnalyzeObjDefaultPos", Kind::Combo,
             [](GlobalAttribute& hub, const QVariant& value) {
                 // The number is the place in the list of settingChoiceLists, which runs centre,
                 // top, bottom, left, right: 0 is the centre and 4 the right.
                 emit hub.sglUpdateAnalyzeObjPosDefault(value.toInt());
             }},
        };
        // The order of these two calls fixes the overall order of the table: report rows after the
        // general ones, hotkey rows at the end.
        appendReportRows(&general);
        appendHotkeyRows(&general);
        return general;
    }();
    return rows;
}

// For example, "shortcut_menu_video_analyze" gives false for edition 8 and true for edition 7,
// while "shortcut_menu_help" gives true for both.
bool isSavedInEdition(const SettingRow& row, int edition)
{
    // Without a default label a compiler can warn when a new enumerator has no case here.
    switch (row.save) {
    case SettingRowSave::Always:
        return true;
    case SettingRowSave::Never:
        return false;
    case SettingRowSave::OutsideEditionEight:
        return edition != 8;
    }
    // Reached only with a value outside the enum. Such a row is not saved, so what is stored for
    // it stays as it is.
    return false;
}

// Sends the map as it gets it, even an empty one; leaving out an empty map is up to the caller.
// None sends nothing, because rows without a group use their own announce function.
void announceGroup(GlobalAttribute& hub, SettingRowGroup group, const QMap<QString, bool>& changes)
{
    switch (group) {
    case SettingRowGroup::None:
        break;
    case SettingRowGroup::ReportPicture:
        emit hub.sglUpdateReportDefaultPicParam(changes);
        break;
    case SettingRowGroup::ReportObject:
        emit hub.sglUpdateReportDefaultObjectParam(changes);
        break;
    }
}

// Drops the four characters of "line" and puts "lb" in front: "lineHkeyPaintTDiff" becomes
// "lbHkeyPaintTDiff", a name that settingTextRows lists. The prefix is not checked, so the row
// must be a hotkey row; "cbTempUnitSetting" would give "lbmpUnitSetting".
QString hotkeyLabelName(const SettingRow& row)
{
    return QStringLiteral("lb") + QLatin1String(row.widgetName).mid(4);
}

// The kinds treat a missing row differently. For a combo, a colour row or a hotkey it always
// counts as a change, so the first save writes it. For a check box it reads as 0, so an unchecked
// box counts as unchanged and only a checked one is written.
bool isSettingChanged(const SettingRow& row, const QVariant& stored, const QVariant& widgetValue)
{
    switch (row.kind) {
    case SettingRowKind::Combo:
    case SettingRowKind::ColourRow:
        return !storedEqualsInteger(stored, widgetValue.toInt());
    case SettingRowKind::CheckBox:
        // Only the widget's side is folded to 1 or 0. A stored 5 beside a checked box compares 5
        // with 1 and counts as changed, so the save brings it to the stored form.
        return storedInteger(stored) != (widgetValue.toInt() != 0 ? 1 : 0);
    case SettingRowKind::Hotkey:
        // A missing row never equals; a null value reads as the empty text.
        return !stored.isValid() || stored.toString() != widgetValue.toString();
    }
    // Reached only with a kind outside the enum. It counts as changed, so the value is written
    // rather than dropped.
    return true;
}

// Texts must be whole integers: "7" gives 7, while "2.0" and "abc" give 0. A stored double is
// rounded, so this reading is looser than the exact comparison in storedEqualsInteger and must not
// replace it there.
int storedInteger(const QVariant& stored)
{
    bool isInteger = false;
    const int value = stored.toInt(&isInteger);
    return isInteger ? value : 0;
}

// A missing or unreadable value passes through storedInteger as 0 and so selects the first item.
// With three items, 2 and "2" give 2, while 3 and -1 give nothing. An empty list gives nothing for
// any value.
std::optional<int> storedChoiceIndex(const QVariant& stored, int itemCount)
{
    const int index = storedInteger(stored);
    if (index < 0 || index >= itemCount)
        return std::nullopt;
    return index;
}

// Direct children only: a button nested deeper would shift the positions, and these are what the
// settings store. Qt keeps children in creation order until one is raised or lowered, so the
// swatches must not be restacked.
QList<QPushButton*> colourRowButtons(const QWidget* row)
{
    return row->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
}
