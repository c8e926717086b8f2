#include "UI/SettingsPage/SettingTexts.h"

#include "Common/CommonTables.h"

#include <QWidget>

namespace {

// Row makers for the table below.
SettingTextRow plainText(const char* objectName, const char* key)
{
    return {objectName, key, false, false, false, 0};
}

SettingTextRow withToolTip(const char* objectName, const char* key)
{
    return {objectName, key, true, false, false, 0};
}

SettingTextRow elidedToMaximumWidth(const char* objectName, const char* key)
{
    return {objectName, key, true, true, false, 0};
}

QStringList fontSizeItems()
{
    QStringList items;
    for (int size : fontSizeTable())
        items.append(QString::number(size));
    return items;
}

} // namespace

const QList<SettingTextRow>& settingTextRows()
{
    static const QList<SettingTextRow> rows = {
        // Frame, page buttons and bottom bar.
        plainText("lbTitleSetting", "MENU_WINDOW_APP_SETTING"),
        plainText("btnCustomSetting", "SETTING_PAGE_CUSTOM_SETTING"),
        plainText("btnReportSetting", "SETTING_PAGE_REPORT_SETTING"),
        plainText("btnHotkeySetting", "SETTING_PAGE_HOTKEY_SETTING"),
        withToolTip("btnConfirmSetting", "PUBLIC_MODULE_APP_CONFIRM"),
        withToolTip("btnCancelSetting", "PUBLIC_MODULE_APP_CANCEL"),
        // General page: language, units, markers, system parameters.
        plainText("lbTitleSystemLanguage", "SETTING_PAGE_CUSTOM_SYSTEM_LANGUAGE"),
        plainText("lbLanguageSetting", "SETTING_PAGE_CUSTOM_LANGUAGE_SETTING"),
        plainText("lbTitleSystemUnit", "SETTING_PAGE_CUSTOM_SYSTEM_UNIT"),
        elidedToMaximumWidth("lbTempUnit", "SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING"),
        elidedToMaximumWidth("lbDistanceUnit", "SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING"),
        elidedToMaximumWidth("lbPrecisionUnit", "SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING"),
        plainText("lbTitleCursorInfo", "SETTING_PAGE_CUSTOM_CUROUS_INFO"),
        elidedToMaximumWidth("lbGlobalCurousColor", "SETTING_PAGE_CUSTOM_GLOBAL_CUROUS"),
        elidedToMaximumWidth("lbPaletteSaveShow", "SETTING_PAGE_PALETTE_SAVE"),
        elidedToMaximumWidth("lbPicCurousColor", "SETTING_PAGE_CUSTOM_PIC_CUROUS"),
        elidedToMaximumWidth("lbFontSize", "SETTING_PAGE_CUSTOM_FONT_SIZE"),
        plainText("lbCurousColor", "SETTING_PAGE_CUSTOM_CUROUS_COLOR"),
        elidedToMaximumWidth("lbFontColor", "SETTING_PAGE_CUSTOM_FONT_COLOR"),
        elidedToMaximumWidth("lbMouseCurousShow", "SETTING_PAGE_MOUSE_CUROUS"),
        elidedToMaximumWidth("lbAnalyzeObjPosShow", "SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW"),
        elidedToMaximumWidth("lbAnalyzeObjCurous", "SETTING_PAGE_ANALYZE_LINE_CUROUS"),
        elidedToMaximumWidth("lbAnalyzeObjDefaultPos", "SETTING_PAGE_ANALYZE_DEFAULT_POS"),
        plainText("lbTitleSystemParam", "SETTING_PAGE_CUSTOM_SYSTEM_PARAM"),
        plainText("lbRetractNum", "SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM"),
        plainText("lbImportSpecialSetting", "SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING"),
        elidedToMaximumWidth("btnImportSpecialSetting", "SETTING_PAGE_CUSTOM_CHOOSE_FILE"),
        plainText("lbRecoverFactorySetting", "SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING"),
        elidedToMaximumWidth("btnRecoverFactorySetting", "SETTING_PAGE_CUSTOM_ONEKEY_RECOVER"),
        plainText("lbExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING"),
        elidedToMaximumWidth("btnExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_FILE"),
        plainText("checkBDeleteFileLinkLocal", "SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE"),
    };
    return rows;
}

int elidedTextWidth(const QWidget* widget, const SettingTextRow& row)
{
    return widget->maximumWidth() - (row.subtractsHeight ? widget->height() : 0) - row.subtractedPixels;
}

const QList<SettingAccessibleName>& settingAccessibleNames()
{
    static const QList<SettingAccessibleName> names = {
        {"btnCloseSetting", "PUBLIC_MODULE_APP_CLOSE"},
        {"cbLanguageSetting", "SETTING_PAGE_CUSTOM_LANGUAGE_SETTING"},
        {"cbTempUnitSetting", "SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING"},
        {"cbDistanceUnitSetting", "SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING"},
        {"cbPrecisionUnitSetting", "SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING"},
        {"cbGlobalCurousType", "SETTING_PAGE_CUSTOM_GLOBAL_CUROUS"},
        {"cbPaletteSaveShow", "SETTING_PAGE_PALETTE_SAVE"},
        {"cbPicCurousType", "SETTING_PAGE_CUSTOM_PIC_CUROUS"},
        {"cbFontSizeSetting", "SETTING_PAGE_CUSTOM_FONT_SIZE"},
        {"curousColorWidget", "SETTING_PAGE_CUSTOM_CUROUS_COLOR"},
        {"fontColorWidget", "SETTING_PAGE_CUSTOM_FONT_COLOR"},
        {"cbMouseCurousShow", "SETTING_PAGE_MOUSE_CUROUS"},
        {"cbAnalyzeObjPosShow", "SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW"},
        {"cbAnalyzeObjCurousShow", "SETTING_PAGE_ANALYZE_LINE_CUROUS"},
        {"cbAnalyzeObjDefaultPos", "SETTING_PAGE_ANALYZE_DEFAULT_POS"},
        {"cbRetractNumSetting", "SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM"},
    };
    return names;
}

QList<SettingChoiceList> settingChoiceLists(int edition)
{
    const QStringList markerItems = {"SETTING_PAGE_TEMP_CUROUS_MAX_MIN", "IMAGE_ANALYSE_SHOW_HIGH",
                                     "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SCALE_HIDE"};
    const QStringList showHideItems = {"PUBLIC_MODULE_APP_SHOW", "PUBLIC_MODULE_APP_HIDE"};
    return {
        {"cbLanguageSetting", languageNameKeys(edition), true},
        {"cbTempUnitSetting",
         {"SETTING_PAGE_TEMP_UNIT_CELSIUS", "SETTING_PAGE_TEMP_UNIT_KELVIN", "SETTING_PAGE_TEMP_UNIT_FAHRENHEIT"},
         true},
        {"cbDistanceUnitSetting",
         {"SETTING_PAGE_DISTANCE_UNIT_METER", "SETTING_PAGE_DISTANCE_UNIT_INCH", "SETTING_PAGE_DISTANCE_UNIT_CODE"},
         true},
        {"cbPrecisionUnitSetting", {"0", "0.0"}, false},
        {"cbGlobalCurousType", markerItems, true},
        {"cbPicCurousType", markerItems, true},
        {"cbFontSizeSetting", fontSizeItems(), false},
        {"cbMouseCurousShow", showHideItems, true},
        {"cbAnalyzeObjPosShow",
         {"IMAGE_ANALYSE_SCALE_HIDE", "PUBLIC_MODULE_RECT", "PUBLIC_MODULE_POINT", "PUBLIC_MODULE_MOUSE",
          "PUBLIC_MODULE_RECT_POINT_MOUSE"},
         true},
        {"cbAnalyzeObjCurousShow", showHideItems, true},
        {"cbAnalyzeObjDefaultPos",
         {"VIDEO_ANALYSE_OBJ_POS_CENTER", "VIDEO_ANALYSE_OBJ_POS_TOP", "VIDEO_ANALYSE_OBJ_POS_BOTTOM",
          "VIDEO_ANALYSE_OBJ_POS_LEFT", "VIDEO_ANALYSE_OBJ_POS_RIGHT"},
         true},
        {"cbPaletteSaveShow", {"PUBLIC_MODULE_APP_SAVE", "PUBLIC_MODULE_APP_HIDE"}, true},
        {"cbRetractNumSetting", {"0", "5", "10", "20"}, false},
    };
}
