/*
 * Tells the settings dialog which translation key each widget shows, how a text too long for its
 * place is fitted, and which items its combo boxes hold. The row makers set flags in the rows of
 * settingTextRows, and applyElidedText picks from these whether to wrap, widen or cut; rows with a
 * box name are meant for fitTextInBox. formSizes keeps the form's first sizes on the widget
 * itself, so each change of language starts from the form and not from the previous text. The
 * choice lists are tied to the settings table by position, because the index of an item is what
 * gets stored. fitComboToItems and setLanguageItemFaces work on a combo box that already has its
 * items.
 */
#include "UI/SettingsPage/SettingTexts.h"

#include "Common/CommonTables.h"
#include "Common/Translator.h"
#include "UI/Common/DisplayHelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QVariant>
#include <QVector>
#include <QWidget>

namespace {

// Row makers for the table below.
SettingTextRow plainText(const char* objectName, const char* key)
{
    // The values after the key are positional: tool tip, cutting to a width, taking off the
    // widget's height, further pixels to take off. The makers below differ mainly in these.
    return {objectName, key, false, false, false, 0};
}

SettingTextRow withToolTip(const char* objectName, const char* key)
{
    return {objectName, key, true, false, false, 0};
}

// The tool tip is switched on together with the cutting, so that the whole text can still be read.
// The pixels come off the widget's maximum width in elidedTextWidth: 245 less 50 leaves 195 for
// the text.
SettingTextRow elidedToMaximumWidth(const char* objectName, const char* key, int subtractedPixels = 0)
{
    return {objectName, key, true, true, false, subtractedPixels};
}

// A label of the general page: its row has the height of a second line. Its text keeps a gap from
// the list or swatches beside it (the form lays them side by side with no spacing).
SettingTextRow wrappedToTwoLines(const char* objectName, const char* key)
{
    // These pixels do double duty: they narrow the width the text is fitted to, and wrapToTwoLines
    // turns the same difference into the label's right margin.
    constexpr int kGapBeforeControl = 8;
    SettingTextRow row = elidedToMaximumWidth(objectName, key, kGapBeforeControl);
    // Set on top of a row that already allows cutting, since a text that does not fit on two lines
    // is still cut.
    row.wrapsToTwoLines = true;
    return row;
}

// The hotkey page's buttons stand between the table and the box's edge.
constexpr int kHotkeyButtonRoom = 118;

// A button beside which its row has room to grow.
SettingTextRow elidedBeyond(const char* objectName, const char* key, int roomWidth)
{
    // applyElidedText looks at fitsUpTo only for buttons, and a value above 0 replaces the width
    // limit of elidedTextWidth there. The button may grow up to this width before its text is cut.
    SettingTextRow row = elidedToMaximumWidth(objectName, key);
    row.fitsUpTo = roomWidth;
    return row;
}

// A button of the hotkey page's column, which has the height for a second line: a long name keeps
// its words ("Restore defaults") rather than being cut to its first one.
SettingTextRow hotkeyButton(const char* objectName, const char* key)
{
    // Both settings are needed: fitsUpTo marks the button as one that may grow, and
    // wrapsToTwoLines lets it use a second line once the room is used up.
    SettingTextRow row = elidedBeyond(objectName, key, kHotkeyButtonRoom);
    row.wrapsToTwoLines = true;
    return row;
}

// The form's sizes, kept before the first text changes them, so that a shorter text of another
// language shrinks the widget again: minimum width, minimum height, maximum height.
QVector<int> formSizes(QWidget* widget)
{
    // The sizes are recorded only by the first call, so that call must come before anything sets a
    // minimum or maximum on the widget. If the form gives a minimum height of 20 and a long text
    // raises it to 36, later calls still return 20. The property belongs to the widget and goes
    // away with it.
    if (!widget->property("formSizes").isValid())
        widget->setProperty("formSizes",
                            QVariant::fromValue(QVector<int>{widget->minimumWidth(), widget->minimumHeight(),
                                                             widget->maximumHeight()}));
    return widget->property("formSizes").value<QVector<int>>();
}

// Ends in one of three states: the text on one line, on two lines with a taller label, or cut on
// one line. Each run sets wrapping, margins, heights and text anew, so nothing remains from the
// text before.
void wrapToTwoLines(QLabel* label, const QString& text, int width)
{
    // Must stay ahead of the height changes below, or the first call would record sizes that are
    // no longer the form's.
    const QVector<int> form = formSizes(label);
    const QFontMetrics metrics(label->font());
    // The rectangle is practically endless in height, so only the width limits the layout, and the
    // result tells how tall and how wide the wrapped text really is.
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
    // Whole lines of the text's own height (a fallback font of wide characters is taller than the
    // label's font); half a line more than two means a third line.
    const int lineHeight = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, text).height();
    // With a line height of 16 the limit is 40: two lines take 32 and pass, three take 48 and
    // fail. Multiplying before dividing keeps the half line in integer arithmetic.
    const bool twoLines = wrapped.height() < lineHeight * 5 / 2;
    const bool oneLine = metrics.horizontalAdvance(text) <= width;
    // Word wrapping does not split a word, so one long word makes the wrapped rectangle wider than
    // asked. The width test catches that case and sends the text to be cut.
    const bool wraps = !oneLine && wrapped.width() <= width && twoLines;
    label->setWordWrap(wraps);
    // The label wraps its text within its contents: the gap before the control beside it stays out
    // of them, or a line that just fits the label would run up to the control.
    label->setContentsMargins(0, 0, qMax(0, label->maximumWidth() - width), 0);
    // The label grows to the wrapped height but never gets lower than in the form. Without
    // wrapping the form's height returns, which undoes the growth for a longer text shown before.
    label->setMinimumHeight(wraps ? qMax(form[1], wrapped.height()) : form[1]);
    label->setMaximumHeight(wraps ? qMax(form[2], wrapped.height()) : form[2]);
    // Cutting is the last resort, and it uses the same width that both fitting tests used.
    label->setText(oneLine || wraps ? text : getElidedText(label->font(), text, width));
}

// The text on two lines, broken at the space that leaves the longer line shortest; empty when the
// text has no space or a line would be wider than width.
QString twoLines(const QFontMetrics& metrics, const QString& text, int width)
{
    // Tries every space as the break. At 10 pixels a character, "Restore default keys" gives a
    // longer line of 120 when broken after the first word and of 150 after the second, so the
    // first break wins. With a width of 110 neither is accepted and the result is empty.
    QString best;
    // Starting one above the limit lets the single comparison below do two jobs: it accepts a line
    // of exactly width and rejects a wider one.
    int bestWidth = width + 1;
    // The condition stops at -1, when no space is left, and also at a space in front of the text,
    // which would make an empty first line.
    for (int space = text.indexOf(QLatin1Char(' ')); space > 0; space = text.indexOf(QLatin1Char(' '), space + 1)) {
        const QString first = text.left(space);
        const QString second = text.mid(space + 1);
        const int longer = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // Strictly less, so that of two equally good breaks the earlier one is kept.
        if (longer < bestWidth) {
            bestWidth = longer;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}

// A button's text on one line as wide as it needs up to roomWidth, else on two lines (the button
// taller by a line), else cut; the form's height again when one line does.
void fitButtonOnTwoLines(QAbstractButton* button, const QString& text, int roomWidth)
{
    // Taken before fitText and the size calls below, which change the values it records.
    const QVector<int> form = formSizes(button);
    // A text shown earlier may have made the button a line taller; the form's height has to be
    // back before one line is tried.
    button->setMinimumHeight(form[1]);
    button->setMaximumHeight(form[2]);
    fitText(button, text, form[0], roomWidth);
    // fitText leaves the whole text on the button when it fits within roomWidth. A different text
    // means that it was cut and that two lines are worth trying.
    if (button->text() == text)
        return;
    // What the button adds around its text (padding, border) stays; the lines take the rest.
    const QFontMetrics metrics(button->font());
    // The whole text goes back on so that sizeHint measures the same text as the metrics do. A
    // hint of 150 for a text of 130 means 20 pixels of padding and border, which leaves 98 of a
    // room of 118 for each line.
    button->setText(text);
    const QString lines =
        twoLines(metrics, text, roomWidth - (button->sizeHint().width() - metrics.horizontalAdvance(text)));
    // No break fits, and the button still holds the whole text put there for measuring. Fitting it
    // again brings back the cut text.
    if (lines.isEmpty()) {
        fitText(button, text, form[0], roomWidth);
        return;
    }
    button->setText(lines);
    // Measured with the two lines already set, so the hint follows the longer of them. The result
    // stays between the form's minimum width and the room.
    const int width = qBound(form[0], button->sizeHint().width(), roomWidth);
    // One more line on top of the form's height: 30 with a line spacing of 16 becomes 46.
    const int height = form[1] + metrics.lineSpacing();
    // Minimum and maximum get the same width, which fixes it, while the height may still go up to
    // the form's maximum where that is larger.
    button->setMinimumSize(width, height);
    button->setMaximumSize(width, qMax(form[2], height));
}

// Less the widget's height: a check box leaves room for its indicator, about as wide as it is high.
SettingTextRow elidedLessHeight(const char* objectName, const char* key, int subtractedPixels = 0)
{
    // The height comes from the widget at the moment its text is set, so the widget should already
    // have its final height by then. Any further pixels are taken off in addition.
    return {objectName, key, true, true, true, subtractedPixels};
}

// Sized to its whole text within the named box.
SettingTextRow fittedIn(const char* boxName, const char* objectName, const char* key)
{
    // The text is neither cut to the widget's own maximum nor reduced by pixels; the room comes
    // from the named box. That box may be any ancestor, since fitTextInBox climbs up to it.
    return {objectName, key, true, false, false, 0, boxName};
}

SettingTextRow optionText(const char* objectName, const char* key)
{
    return fittedIn("reportSettingWidget", objectName, key);
}

SettingTextRow listText(const char* objectName, const char* key)
{
    return fittedIn("reportDefaultSettingWidget", objectName, key);
}

// Item i shows page i of the hotkey stack; edition 8 has no video page.
QStringList hotkeyModuleKeys(int edition)
{
    // The order must match the HotkeyPage values of the settings table: menu 0, general 1, file
    // manager 2, picture tools 3, report tools 4, video tools 5. Exchanging two entries would show
    // the wrong page for a module.
    QStringList keys = {"SETTING_PAGE_HOTKEY_FUNCTION_MODULE_MENU", "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_CUSTOM",
                        "MENU_WINDOW_FILE_MANAGER", "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_PIC_TOOLBAR",
                        "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_REPORT_EDITBAR"};
    // The video entry stands at the end, so leaving it out does not move the index of any other
    // page.
    if (edition != 8)
        keys.append("SETTING_PAGE_HOTKEY_FUNCTION_MODULE_VIDEO_TOOLBAR");
    return keys;
}

QStringList fontSizeItems()
{
    // Keeps the order of fontSizeTable, because the stored setting is the index into that table
    // and must select the same entry in the combo box.
    QStringList items;
    for (int size : fontSizeTable())
        items.append(QString::number(size));
    return items;
}

} // namespace

// A widget is named once, but a key may serve several widgets, such as the six table headers. Each
// hotkey row of the settings table has its label here, under the name that hotkeyLabelName forms,
// so a new hotkey needs an entry in both tables.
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
        wrappedToTwoLines("lbTempUnit", "SETTING_PAGE_CUSTOM_TEMP_UNIT_SETTING"),
        wrappedToTwoLines("lbDistanceUnit", "SETTING_PAGE_CUSTOM_DISTANCE_UNIT_SETTING"),
        wrappedToTwoLines("lbPrecisionUnit", "SETTING_PAGE_CUSTOM_PRECISE_UNIT_SETTING"),
        plainText("lbTitleCursorInfo", "SETTING_PAGE_CUSTOM_CUROUS_INFO"),
        wrappedToTwoLines("lbGlobalCurousColor", "SETTING_PAGE_CUSTOM_GLOBAL_CUROUS"),
        wrappedToTwoLines("lbPaletteSaveShow", "SETTING_PAGE_PALETTE_SAVE"),
        wrappedToTwoLines("lbPicCurousColor", "SETTING_PAGE_CUSTOM_PIC_CUROUS"),
        wrappedToTwoLines("lbFontSize", "SETTING_PAGE_CUSTOM_FONT_SIZE"),
        wrappedToTwoLines("lbCurousColor", "SETTING_PAGE_CUSTOM_CUROUS_COLOR"),
        wrappedToTwoLines("lbFontColor", "SETTING_PAGE_CUSTOM_FONT_COLOR"),
        wrappedToTwoLines("lbMouseCurousShow", "SETTING_PAGE_MOUSE_CUROUS"),
        wrappedToTwoLines("lbAnalyzeObjPosShow", "SETTING_PAGE_CUSTOM_ANALYZEOBJ_POS_SHOW"),
        wrappedToTwoLines("lbAnalyzeObjCurous", "SETTING_PAGE_ANALYZE_LINE_CUROUS"),
        wrappedToTwoLines("lbAnalyzeObjDefaultPos", "SETTING_PAGE_ANALYZE_DEFAULT_POS"),
        plainText("lbTitleSystemParam", "SETTING_PAGE_CUSTOM_SYSTEM_PARAM"),
        plainText("lbRetractNum", "SETTING_PAGE_CUSTOM_HISTORY_RETRACT_NUM"),
        plainText("lbImportSpecialSetting", "SETTING_PAGE_CUSTOM_IMPAORT_SPECIAL_SETTING"),
        elidedBeyond("btnImportSpecialSetting", "SETTING_PAGE_CUSTOM_CHOOSE_FILE", 200),
        plainText("lbRecoverFactorySetting", "SETTING_PAGE_CUSTOM_RECOVER_FACTORY_SETTING"),
        elidedBeyond("btnRecoverFactorySetting", "SETTING_PAGE_CUSTOM_ONEKEY_RECOVER", 200),
        plainText("lbExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_SPECIAL_SETTING"),
        elidedBeyond("btnExportSpecialSetting", "SETTING_PAGE_CUSTOM_EXPORT_FILE", 200),
        plainText("checkBDeleteFileLinkLocal", "SETTING_PAGE_CUSTOM_DEFAULT_LINK_LOCAL_FILE"),
        // Report page: the report options.
        plainText("lbTitleReportSetting", "SETTING_PAGE_REPORT_SETTING"),
        plainText("lbReportFormat", "SETTING_PAGE_REPORT_SAVE_FORMAT"),
        // Sized to their whole texts, like the entries of the two lists below.
        optionText("lbReportTempInfo", "SETTING_PAGE_REPORT_TEMP_DIFF_INFO"),
        optionText("checkBReportAutoLoadInfo", "SETTING_PAGE_REPORT_AUTO_LOAD_INSIGHT"),
        optionText("checkBExportAutoSave", "SETTING_PAGE_REPORT_EXPORT_AUTO_SAVE"),
        // Report page: the default entries of the report's picture and object tables.
        plainText("lbTitleReportDefaultSetting", "SETTING_PAGE_REPORT_DEFAULT_SETTING"),
        listText("lbTitlePicParamList", "SETTING_PAGE_REPORT_PIC_PARAM_INFO"),
        listText("checkBReportDate", "SETTING_PAGE_REPORT_REPORT_DATE"),
        listText("checkBReportTime", "SETTING_PAGE_REPORT_REPORT_TIME"),
        listText("checkBPicFileName", "SETTING_PAGE_REPORT_PIC_FILE_NAME"),
        listText("checkBPicDistance", "SETTING_PAGE_REPORT_DISTANCE"),
        listText("checkBPicMaxT", "IMAGE_ANALYSE_SHOW_HIGH"),
        listText("checkBPicTime", "SETTING_PAGE_REPORT_PIC_TIME"),
        listText("checkBPicDate", "SETTING_PAGE_REPORT_PIC_DATE"),
        listText("checkBPicMinT", "IMAGE_ANALYSE_SHOW_LOW"),
        listText("checkBPicAvgT", "IMAGE_ANALYSE_SHOW_AVERAGE"),
        listText("checkBPicOpticalTrans", "INFRARED_PARAM_LIGHT_TRANSMISSIVITY"),
        listText("checkBPicDevType", "SETTING_PAGE_REPORT_PIC_DEVTYPE"),
        listText("checkBPicRelativeHumidy", "INFRARED_PARAM_RELATIVE_HUMIDITY"),
        listText("checkBPicEmiss", "SETTING_PAGE_REPORT_EMISS"),
        listText("checkBPicReflectTemp", "INFRARED_PARAM_REFLECT_TEMPER"),
        listText("checkBPicAtmosphericTrans", "INFRARED_PARAM_ATMOS_TRANSMISSIVITY"),
        listText("checkBPicGPS", "SETTING_PAGE_REPORT_PIC_GPS"),
        listText("lbTitleObjectParamList", "SETTING_PAGE_REPORT_OBJ_PARAM_INFO"),
        listText("checkBObjMaxT", "IMAGE_ANALYSE_SHOW_HIGH"),
        listText("checkBObjMinT", "IMAGE_ANALYSE_SHOW_LOW"),
        listText("checkBObjAvgT", "IMAGE_ANALYSE_SHOW_AVERAGE"),
        listText("checkBObjEmiss", "SETTING_PAGE_REPORT_EMISS"),
        listText("checkBObjReflectTemp", "INFRARED_PARAM_REFLECT_TEMPER"),
        listText("checkBObjDistance", "SETTING_PAGE_REPORT_DISTANCE"),
        listText("checkBObjRelativeHumidy", "INFRARED_PARAM_RELATIVE_HUMIDITY"),
        listText("checkBObjOpticalTrans", "INFRARED_PARAM_LIGHT_TRANSMISSIVITY"),
        listText("checkBObjAtmosphericTrans", "INFRARED_PARAM_ATMOS_TRANSMISSIVITY"),
        // Hotkey page: around the six tables.
        plainText("lbHkeyFuncModule", "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME"),
        hotkeyButton("btnClearHkey", "PUBLIC_MODULE_APP_CLEAR"),
        hotkeyButton("btnRecoverHkey", "PUBLIC_MODULE_APP_RECOVER"),
        hotkeyButton("btnRecoverDefaultHkey", "SETTING_PAGE_HOTKEY_RECOVER_DEFAULT_SETTING"),
        elidedLessHeight("checkBDeactiveHkey", "SETTING_PAGE_HOTKEY_DEACTIVE"),
        plainText("lbHkeyTips", "PUBLIC_MODULE_APP_TIPS"),
        plainText("lbHkeyTips1", "SETTING_PAGE_HOTKEY_OPERATE_TIPS1"),
        plainText("lbHkeyTips2", "SETTING_PAGE_HOTKEY_OPERATE_TIPS2"),
        // Hotkey page: the tables' headers.
        plainText("lbHkeyMenuFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME"),
        plainText("lbHkeyCustomFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME"),
        plainText("lbHkeyFileManageFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME"),
        plainText("lbHkeyPicAnalyzeFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME"),
        plainText("lbHkeyReportFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME"),
        plainText("lbHkeyVideoFuncName", "SETTING_PAGE_HOTKEY_FUNCTION_NAME"),
        plainText("lbHkeyMenuName", "SETTING_PAGE_HOTKEY_NAME"),
        plainText("lbHkeyCustomName", "SETTING_PAGE_HOTKEY_NAME"),
        plainText("lbHkeyFileManageName", "SETTING_PAGE_HOTKEY_NAME"),
        plainText("lbHkeyPicAnalyzeName", "SETTING_PAGE_HOTKEY_NAME"),
        plainText("lbHkeyReportName", "SETTING_PAGE_HOTKEY_NAME"),
        plainText("lbHkeyVideoName", "SETTING_PAGE_HOTKEY_NAME"),
        // Hotkey page: the function names; the long ones leave room in their 245 wide cell.
        plainText("lbHkeyFileManage", "MENU_WINDOW_FILE_MANAGER"),
        plainText("lbHkeyPicAnalyze", "MENU_WINDOW_IMAGE_ANALYSE"),
        plainText("lbHkeyVideoAnalyze", "MENU_WINDOW_VIDEO_ANALYSE"),
        plainText("lbHkeyReportEdit", "MENU_WINDOW_REPORT_EDIT"),
        plainText("lbHkeyImgAlgorithm", "MENU_WINDOW_IMAGE_ALGORITHM"),
        plainText("lbHkeySetting", "MENU_WINDOW_APP_SETTING"),
        plainText("lbHkeyHelp", "MENU_WINDOW_APP_HELP"),
        plainText("lbHkeyCustomSave", "PUBLIC_MODULE_APP_SAVE"),
        plainText("lbHkeyCustomSaveAs", "PUBLIC_MODULE_APP_SAVEAS"),
        plainText("lbHkeyCustomDelete", "SETTING_PAGE_HOTKEY_CUSTOM_DELETE"),
        plainText("lbHkeyCustomQuit", "PUBLIC_MODULE_APP_QUIT"),
        plainText("lbHkeyChooseMultipleObj", "SETTING_PAGE_HOTKEY_CHOOSE_MULTIPLE_OBJ"),
        elidedToMaximumWidth("lbHkeyChooseCurous", "SETTING_PAGE_HOTKEY_PIC_CHOOSE_CUROUS", 50),
        elidedToMaximumWidth("lbHkeyPaintPoint", "SETTING_PAGE_HOTKEY_PIC_PAINT_POINT", 50),
        elidedToMaximumWidth("lbHkeyPaintLine", "SETTING_PAGE_HOTKEY_PIC_PAINT_LINE", 50),
        elidedToMaximumWidth("lbHkeyPaintTDiff", "GRAPHICS_TOOL_DRAW_DLINE", 50),
        elidedToMaximumWidth("lbHkeyPaintRect", "GRAPHICS_TOOL_DRAW_RECT", 50),
        elidedToMaximumWidth("lbHkeyPaintRound", "GRAPHICS_TOOL_DRAW_ELLIPSE", 50),
        elidedToMaximumWidth("lbHkeyPaintPolygon", "GRAPHICS_TOOL_DRAW_POLYGON", 50),
        plainText("lbHkeyStrokeTool", "GRAPHICS_TOOL_STROKE_TOOL"),
        plainText("lbHkeyMark", "SETTING_PAGE_HOTKEY_PIC_PAINT_MARK"),
        elidedToMaximumWidth("lbHkeyPicRecoverSize", "SETTING_PAGE_HOTKEY_PIC_RECOVER_SIZE", 50),
        plainText("lbHkeyInsertPic", "REPORT_EDIT_INSERT_IMAGE"),
        plainText("lbHkeyInsertText", "REPORT_EDIT_INSERT_TEXT"),
        plainText("lbHkeyInsertExcel", "REPORT_EDIT_INSERT_TABLE"),
        plainText("lbHkeyInsertArrow", "REPORT_EDIT_INSERT_ARROW"),
        plainText("lbHkeyInsertHistogram", "SETTING_PAGE_HOTKEY_REPORT_INSERT_HISTOGRAM"),
        plainText("lbHkeyInsertGraph", "SETTING_PAGE_HOTKEY_REPORT_INSERT_GRAPH"),
        plainText("lbHkeyInsertAnalyzeObj", "SETTING_PAGE_HOTKEY_REPORT_INSERT_ANALYZE_OBJ"),
        plainText("lbHkeyVideoStop", "SETTING_PAGE_HOTKEY_VIDEO_STOP"),
        elidedToMaximumWidth("lbHkeyVideoStart", "SETTING_PAGE_HOTKEY_VIDEO_START_OR_PAUSE", 50),
        plainText("lbHkeyPrevFrame", "SETTING_PAGE_HOTKEY_VIDEO_PREV_FRAME"),
        plainText("lbHkeyNextFrame", "SETTING_PAGE_HOTKEY_VIDEO_NEXT_FRAME"),
        plainText("lbHkeySkipFrame", "SETTING_PAGE_HOTKEY_VIDEO_SKIP_FRAME"),
    };
    return rows;
}

// Starts from the maximum width and not the current one, so the result does not depend on whether
// a layout has run. A widget without a maximum has Qt's very large default, and its text is then
// practically never cut. A maximum of 200 and a height of 20 leave 180 when the height is
// subtracted.
int elidedTextWidth(const QWidget* widget, const SettingTextRow& row)
{
    return widget->maximumWidth() - (row.subtractsHeight ? widget->height() : 0) - row.subtractedPixels;
}

// Gives the text all the width the box allows, then widens the containers between widget and box
// that would be too narrow for it.
void fitTextInBox(QWidget* widget, const QString& text, const char* boxName)
{
    QWidget* box = widget->parentWidget();
    // Compares object names on the way up and ends with a null box when no ancestor has the name.
    while (box && box->objectName() != QLatin1String(boxName))
        box = box->parentWidget();
    // Stays in force when the box is not found or has no layout, and then sets no practical limit
    // to the text.
    int room = QWIDGETSIZE_MAX;
    if (box && box->layout()) {
        const QMargins margins = box->layout()->contentsMargins();
        // A box at most 400 wide with side margins of 10 each leaves 380. The maximum counts here
        // as well, since the box may not have its final size yet.
        room = box->maximumWidth() - margins.left() - margins.right();
    }
    // Remains 0 for a widget that is neither label nor button, and then no holder is widened.
    int width = 0;
    if (auto* label = qobject_cast<QLabel*>(widget))
        width = fitText(label, text, 0, room);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        width = fitText(button, text, 0, room);
    // A holder of the form's narrower width would cut the widened text.
    for (QWidget* holder = widget->parentWidget(); holder && holder != box; holder = holder->parentWidget()) {
        // Maximum widths are only raised here. A shorter text later leaves them wider, which gives
        // the text more room but never cuts it.
        if (holder->maximumWidth() < width)
            holder->setMaximumWidth(width);
    }
}

// Handles the rows that may be wrapped, widened or cut. The tool tip gets the whole text before
// any branch returns, so it is complete whichever way the visible text is fitted. The branches run
// from the most special case to the general one.
void applyElidedText(QWidget* widget, const QString& text, const SettingTextRow& row)
{
    widget->setToolTip(text);
    auto* label = qobject_cast<QLabel*>(widget);
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (label && row.wrapsToTwoLines) {
        wrapToTwoLines(label, text, elidedTextWidth(label, row));
        return;
    }
    // Must come before the next test, which a button with both settings would pass as well; in the
    // other order such a button would never get its second line.
    if (button && row.fitsUpTo > 0 && row.wrapsToTwoLines) {
        fitButtonOnTwoLines(button, text, row.fitsUpTo);
        return;
    }
    if (button && row.fitsUpTo > 0) {
        // The form's minimum width is the lower bound and is read from the kept sizes, because an
        // earlier text may have changed the button's present minimum.
        fitText(button, text, formSizes(button)[0], row.fitsUpTo);
        return;
    }
    // What is left is text cut to a fixed width. A button without growing room comes here even if
    // it is marked for wrapping, and so do check boxes, which are buttons to Qt.
    const int width = elidedTextWidth(widget, row);
    if (label)
        label->setText(getElidedText(label->font(), text, width));
    else if (button)
        button->setText(getElidedText(button->font(), text, width));
}

// Widens the combo box to its longest item within a limit, and narrows it again when another
// language has shorter items. It has to run after the items are filled in.
void fitComboToItems(QComboBox* combo)
{
    // Room for the arrow and the frame beside the text.
    constexpr int kArrowAndFrame = 32;
    // With a form width of 120, an item of 110 needs 142 and gets it. An item of 150 needs 182 and
    // gets only 160.
    constexpr int kMostWidening = 40;
    const QVector<int> form = formSizes(combo);
    // Applies the style first, since a style sheet may set another font and the metrics below
    // would otherwise measure the wrong one.
    combo->ensurePolished();
    int needed = 0;
    for (int index = 0; index < combo->count(); ++index)
        needed = qMax(needed, combo->fontMetrics().horizontalAdvance(combo->itemText(index)) + kArrowAndFrame);
    // The combo box never becomes narrower than in the form, and one without a minimum width in
    // the form stays without one.
    if (form[0] <= 0 || needed <= form[0])
        needed = form[0];
    const int width = qMin(needed, form[0] + kMostWidening);
    combo->setMinimumWidth(width);
    // The maximum follows in two cases: when it would be below the new width, and when it is still
    // the one this function set last time. After growing from 120 to 142 it can thus shrink to 120
    // again, while a wider maximum from the form is left alone.
    if (combo->maximumWidth() < width || combo->maximumWidth() == combo->property("fittedWidth").toInt())
        combo->setMaximumWidth(width);
    // Stored after the comparison above, which needs the width of the previous run.
    combo->setProperty("fittedWidth", width);
}

// Names for controls that show no caption of their own, for screen readers. Apart from the close
// button, each uses the key of its label in settingTextRows, so a changed label key has to be
// changed here too.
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
        {"cbReportFormatSetting", "SETTING_PAGE_REPORT_SAVE_FORMAT"},
        {"cbReportTempInfoSetting", "SETTING_PAGE_REPORT_TEMP_DIFF_INFO"},
        {"cbModuleNameHkey", "SETTING_PAGE_HOTKEY_FUNCTION_MODULE_NAME"},
    };
    return names;
}

// The place of an item is the value that gets stored, so reordering items or inserting one gives
// existing settings another meaning; stored 2 for the undo depth means "10". The last field tells
// keys to translate (true) from texts shown as they are (false). The lists are built on each call
// because the languages and the hotkey modules depend on the edition.
QList<SettingChoiceList> settingChoiceLists(int edition)
{
    // Shared by the global and the picture marker lists, so a change to these four items changes
    // the stored meaning of both settings.
    const QStringList markerItems = {"SETTING_PAGE_TEMP_CUROUS_MAX_MIN", "IMAGE_ANALYSE_SHOW_HIGH",
                                     "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SCALE_HIDE"};
    // Shown is 0 and hidden is 1 in each list that uses these items.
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
        {"cbReportFormatSetting", {"Word", "Pdf"}, false},
        {"cbReportTempInfoSetting",
         {"IMAGE_ANALYSE_NAME_HIGH", "IMAGE_ANALYSE_NAME_LOW", "IMAGE_ANALYSE_NAME_AVERAGE", "IMAGE_ANALYSE_SHOW_HIGH",
          "IMAGE_ANALYSE_SHOW_LOW", "IMAGE_ANALYSE_SHOW_AVERAGE", "IMAGE_ANALYSE_SHOW_NAME",
          "IMAGE_ANALYSE_SCALE_HIDE"},
         true},
        {"cbModuleNameHkey", hotkeyModuleKeys(edition), true},
    };
}

// Gives the entries of the language list a font family of their own where ownFaceFamily names one.
// The fonts belong to the items, so the call has to be repeated after the list is cleared and
// filled again.
void setLanguageItemFaces(QComboBox* combo, int edition)
{
    // The edition must be the one the list was filled for: the item index is used as the key into
    // this table, and the other table may hold a different language at that place.
    const QMap<int, QString>& languages = edition == 8 ? shortLanguageTable() : languageTable();
    for (int index = 0; index < combo->count(); ++index) {
        const QString family = ownFaceFamily(languages.value(index));
        // Entries without a family of their own get no font data and are drawn in the font of the
        // list.
        if (family.isEmpty())
            continue;
        // Only the family: size and weight still come from the list.
        QFont face;
        face.setFamily(family);
        combo->setItemData(index, face, Qt::FontRole);
    }
}
