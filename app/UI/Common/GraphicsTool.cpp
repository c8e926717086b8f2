/*
 * Runs a bar of drawing and image buttons from one static table that ties each button's object
 * name to an id, a tool tip key and an optional shortcut setting. A click, by mouse or by key,
 * ends in onButtonClicked(), which settles the checked state and emits the id as
 * sglGraphicsToolChanged. Tool tips and keys are filled from the settings table at construction;
 * later changes arrive as signals of GlobalAttribute and Translator. The form must be set up
 * before anything else, because buttons are looked up by name among the widget's children.
 */
#include "UI/Common/GraphicsTool.h"

#include "Common/GlobalAttribute.h"
#include "Common/HotkeyText.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableShortcutsSetting.h"
#include "ui_GraphicsTool.h"

#include <QKeySequence>

#include <cstring>
#include <initializer_list>

// One row of the button table. The strings are literals, so rows can be referred to for as long as
// the program runs.
struct GraphicsTool::ButtonEntry {
    // Must equal the object name of a QPushButton in the form; buttonOf() finds the button by it
    // and its callers use the result unchecked.
    const char* objectName;
    // The value sglGraphicsToolChanged carries when the button is clicked.
    int toolId;
    // True for buttons that stay checked as the current tool, false for those that trigger a
    // single action.
    bool isTool;
    const char* toolTipKey;
    // The ShortcutsSetting row of the button's key; null for buttons without one.
    const char* shortcutSetting;
};

namespace graphicstool {

// The table lists the tool buttons (ids 1-9, the checkable ones) first.
const int kToolCount = 9;
// Must match the number of rows: more rows than this do not compile, while fewer leave rows with a
// null objectName that the loops would still visit.
const int kButtonCount = 19;

} // namespace graphicstool

const GraphicsTool::ButtonEntry* GraphicsTool::entries()
{
    // Static, so the references handed out stay valid; the click handlers made in connectSignals()
    // hold on to them.
    static const ButtonEntry table[graphicstool::kButtonCount] = {
        {"btnToolSelect", 1, true, "GRAPHICS_TOOL_ITEM_SELECT", "shortcut_pic_toolbar_choose_curous"},
        {"btnToolPoint", 2, true, "GRAPHICS_TOOL_DRAW_POINT", "shortcut_pic_toolbar_paint_point"},
        {"btnToolSLine", 3, true, "GRAPHICS_TOOL_DRAW_SLINE", "shortcut_pic_toolbar_paint_line"},
        {"btnToolDLine", 4, true, "GRAPHICS_TOOL_DRAW_DLINE", "shortcut_pic_toolbar_paint__tdiff_line"},
        {"btnToolRect", 5, true, "GRAPHICS_TOOL_DRAW_RECT", "shortcut_pic_toolbar_paint_rect"},
        {"btnToolEllipse", 6, true, "GRAPHICS_TOOL_DRAW_ELLIPSE", "shortcut_pic_toolbar_paint_round"},
        {"btnToolPolygon", 7, true, "GRAPHICS_TOOL_DRAW_POLYGON", "shortcut_pic_toolbar_paint_polygon"},
        {"btnToolStroke", 8, true, "GRAPHICS_TOOL_STROKE_TOOL", "shortcut_pic_toolbar_stroke_tool"},
        {"btnThreePhase", 9, true, "GRAPHICS_TOOL_THREE_PHASE", "shortcut_pic_toolbar_mark_tool"},
        {"btnDeleteChoice", 10, false, "GRAPHICS_TOOL_DELETE_SELECT", "shortcut_custom_delete"},
        {"btnDeleteAll", 11, false, "GRAPHICS_TOOL_DELETE_ALL", nullptr},
        {"btnLeftRotation", 12, false, "GRAPHICS_TOOL_TURN_LEFT", nullptr},
        {"btnRightRotation", 13, false, "GRAPHICS_TOOL_TURN_RIGHT", nullptr},
        {"btnToolHImage", 14, false, "GRAPHICS_TOOL_FLIP_HORIZONTAL", nullptr},
        {"btnToolVImage", 15, false, "GRAPHICS_TOOL_FLIP_VERTICALLY", nullptr},
        {"btnToolHVImage", 16, false, "GRAPHICS_TOOL_FLIP_DIAGONAL", nullptr},
        {"btnResetSize", 17, false, "GRAPHICS_TOOL_RESET_SIZE", "shortcut_pic_toolbar_recover_size"},
        {"btnCollection", 18, false, "GRAPHICS_TOOL_ITEM_COLLECT", nullptr},
        {"btnDimming", 19, false, "GRAPHICS_TOOL_AREA_DIMMING", nullptr},
    };
    return table;
}

int GraphicsTool::entryCount()
{
    return graphicstool::kButtonCount;
}

// setupUi() comes first because the other three steps reach the buttons through buttonOf(), which
// finds nothing until the form's children exist.
GraphicsTool::GraphicsTool(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::GraphicsTool>())
{
    ui->setupUi(this);
    updateToolTips();
    applyShortcuts(true);
    connectSignals();
}

// Defined here, where Ui::GraphicsTool is a complete type, as deleting it through the smart
// pointer requires.
GraphicsTool::~GraphicsTool() = default;

QPushButton* GraphicsTool::buttonOf(const ButtonEntry& entry) const
{
    return findChild<QPushButton*>(QLatin1String(entry.objectName));
}

// Linear search by text, skipping rows without a setting because strcmp must not be given null.
// settingName has to be in the table: Q_UNREACHABLE() promises the compiler that the loop always
// finds it, so a misspelt name is undefined behaviour rather than a fallback to the first row.
const GraphicsTool::ButtonEntry& GraphicsTool::entryOfShortcutSetting(const char* settingName) const
{
    for (int i = 0; i < entryCount(); ++i) {
        if (entries()[i].shortcutSetting && std::strcmp(entries()[i].shortcutSetting, settingName) == 0)
            return entries()[i];
    }
    Q_UNREACHABLE();
    return entries()[0];
}

// Relies on the checkable tools being the first kToolCount rows; a tool placed further down would
// stay checked beside the new one.
void GraphicsTool::uncheckAllTools()
{
    for (int i = 0; i < graphicstool::kToolCount; ++i)
        buttonOf(entries()[i])->setChecked(false);
}

void GraphicsTool::selectDefaultTool()
{
    uncheckAllTools();
    ui->btnToolSelect->setChecked(true);
    // setChecked() does not emit clicked, so onButtonClicked() is not run and the id of
    // btnToolSelect has to be sent by hand.
    emit sglGraphicsToolChanged(1);
}

// Switches the container, not the buttons. Qt keeps a child that was disabled on its own disabled
// when its parent is enabled again, so this does not undo the calls below for buttons inside it.
void GraphicsTool::setToolsEnabled(bool enabled)
{
    ui->toolItemWidget->setEnabled(enabled);
}

// Writes the same enabled flag as setToolsDisabled(), so for these six buttons the later of the
// two calls wins: setToolsDisabled(false) enables them again.
void GraphicsTool::setImageToolsEnabled(bool enabled)
{
    for (QPushButton* button : {ui->btnLeftRotation, ui->btnRightRotation, ui->btnToolHImage, ui->btnToolVImage,
                                ui->btnToolHVImage, ui->btnDimming})
        button->setEnabled(enabled);
}

// Works in one direction only: true hides the widgets, and a later false returns at once without
// showing them again.
void GraphicsTool::setVideoMode(bool videoMode)
{
    if (!videoMode)
        return;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->btnToolStroke, ui->btnThreePhase, ui->btnLeftRotation, ui->btnRightRotation, ui->btnToolHImage,
             ui->btnToolVImage, ui->btnToolHVImage, ui->btnCollection, ui->btnDimming, ui->labelDividingLine3})
        widget->hide();
}

// Covers every button of the table except btnCollection, which keeps its state. btnLeftHide is not
// in the table and so is not affected either.
void GraphicsTool::setToolsDisabled(bool disabled)
{
    for (int i = 0; i < entryCount(); ++i) {
        if (std::strcmp(entries()[i].objectName, "btnCollection") != 0)
            buttonOf(entries()[i])->setEnabled(!disabled);
    }
}

// Changes key and tool tip together so that the tip names the key in force. The text comes from
// the argument, whereas updateToolTips() reads it from the settings table.
void GraphicsTool::setShortcut(const char* settingName, const QString& shortcut)
{
    const ButtonEntry& entry = entryOfShortcutSetting(settingName);
    QPushButton* button = buttonOf(entry);
    button->setShortcut(hotkeytext::keySequence(shortcut));
    button->setToolTip(hotkeytext::nameWithKey(translateKey(entry.toolTipKey), shortcut));
}

// This slot and the ten after it each bind one GlobalAttribute signal to one setting name. The
// name must match the table letter for letter, as entryOfShortcutSetting() has no answer for an
// unknown one.
void GraphicsTool::onUpdateShortcutPicChooseCurous(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_choose_curous", shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintPoint(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_paint_point", shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintLine(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_paint_line", shortcut);
}

// The double underscore is part of the setting name and appears in the table too.
void GraphicsTool::onUpdateShortcutPicPaintDiffT(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_paint__tdiff_line", shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintRect(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_paint_rect", shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintRound(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_paint_round", shortcut);
}

void GraphicsTool::onUpdateShortcutPicPaintPolygon(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_paint_polygon", shortcut);
}

void GraphicsTool::onUpdateShortcutPicStrokeTool(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_stroke_tool", shortcut);
}

void GraphicsTool::onUpdateShortcutPicMark(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_mark_tool", shortcut);
}

void GraphicsTool::onUpdateShortcutPicRecoverSize(QString shortcut)
{
    setShortcut("shortcut_pic_toolbar_recover_size", shortcut);
}

// The key belongs to btnDeleteChoice; btnDeleteAll has no shortcut setting.
void GraphicsTool::onUpdateShortcutCustomDelete(QString shortcut)
{
    setShortcut("shortcut_custom_delete", shortcut);
}

// Turning shortcuts on again reads the keys anew from the settings table. Tool tips are left as
// they are, so they go on naming the keys while shortcuts are off.
void GraphicsTool::onUpdateShortcutEnable(bool shortcutEnable)
{
    applyShortcuts(shortcutEnable);
}

// Runs at construction and after each language change. Buttons without a shortcut setting pass an
// empty key text.
void GraphicsTool::updateToolTips()
{
    for (int i = 0; i < entryCount(); ++i) {
        const ButtonEntry& entry = entries()[i];
        QPushButton* button = buttonOf(entry);
        const QString text = translateKey(entry.toolTipKey);
        const QString shortcut =
            entry.shortcutSetting
                ? TableShortcutsSetting::getSettingValue(QLatin1String(entry.shortcutSetting)).toString()
                : QString();
        button->setToolTip(hotkeytext::nameWithKey(text, shortcut));
        // The accessible name is the plain translated name, without the key that the tool tip may
        // carry.
        button->setAccessibleName(text);
    }
    ui->btnLeftHide->setAccessibleName(translateKey("PUBLIC_MODULE_APP_HIDE"));
}

void GraphicsTool::applyShortcuts(bool enabled)
{
    for (int i = 0; i < entryCount(); ++i) {
        const ButtonEntry& entry = entries()[i];
        // Leaves these buttons' shortcuts untouched instead of clearing them.
        if (!entry.shortcutSetting)
            continue;
        const QString stored =
            enabled ? TableShortcutsSetting::getSettingValue(QLatin1String(entry.shortcutSetting)).toString()
                    : QString();
        buttonOf(entry)->setShortcut(hotkeytext::keySequence(stored));
    }
}

// Meant to run once per object: a second run would connect everything twice, and each click would
// then emit its id twice.
void GraphicsTool::connectSignals()
{
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &GraphicsTool::updateToolTips);
    connect(ui->btnLeftHide, &QPushButton::clicked, this, &GraphicsTool::sglClickHideButton);
    for (int i = 0; i < entryCount(); ++i) {
        const ButtonEntry& entry = entries()[i];
        // The capture refers to the row in the static table, not to the loop's local name, so it
        // outlives this function.
        connect(buttonOf(entry), &QPushButton::clicked, this, [this, &entry] { onButtonClicked(entry); });
    }

    GlobalAttribute* hub = GlobalAttribute::instance();
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicChooseCurous, this,
            &GraphicsTool::onUpdateShortcutPicChooseCurous);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicPaintPoint, this, &GraphicsTool::onUpdateShortcutPicPaintPoint);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicPaintLine, this, &GraphicsTool::onUpdateShortcutPicPaintLine);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicPaintDiffT, this, &GraphicsTool::onUpdateShortcutPicPaintDiffT);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicPaintRect, this, &GraphicsTool::onUpdateShortcutPicPaintRect);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicPaintRound, this, &GraphicsTool::onUpdateShortcutPicPaintRound);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicPaintPolygon, this,
            &GraphicsTool::onUpdateShortcutPicPaintPolygon);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicStrokeTool, this, &GraphicsTool::onUpdateShortcutPicStrokeTool);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicMark, this, &GraphicsTool::onUpdateShortcutPicMark);
    connect(hub, &GlobalAttribute::sglUpdateShortcutPicRecoverSize, this,
            &GraphicsTool::onUpdateShortcutPicRecoverSize);
    connect(hub, &GlobalAttribute::sglUpdateShortcutCustomDelete, this, &GraphicsTool::onUpdateShortcutCustomDelete);
    connect(hub, &GlobalAttribute::sglUpdateShortcutEnable, this, &GraphicsTool::onUpdateShortcutEnable);
}

void GraphicsTool::onButtonClicked(const ButtonEntry& entry)
{
    // Qt has already toggled a checkable button when clicked arrives, so clicking the current tool
    // would switch it off; clearing all and checking it again keeps it on. btnToolRect ends up as
    // the only checked tool and sends 5, while btnLeftRotation sends 12 and leaves no tool
    // checked.
    uncheckAllTools();
    if (entry.isTool)
        buttonOf(entry)->setChecked(true);
    emit sglGraphicsToolChanged(entry.toolId);
}
