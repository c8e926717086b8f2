#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include <optional>

class GlobalAttribute;
class QPushButton;
class QWidget;

// The settings the dialog edits, one row each: where the value is stored, which widget shows it,
// how the widget holds it and how a confirmed change is announced. The load, the snapshot and the
// save walk this one table, in its order; so do the factory reset and the preference import.
//
// Stored forms: a combo box stores the index of its item (no item data, so the item lists are
// part of the stored format), a colour row the position 0..7 of its checked swatch, a check box
// 1 or 0; these go into the tables as integers. A hotkey stores its key text.

enum class SettingTable { Common, Report, Shortcuts };

enum class SettingRowKind {
    // A CustomComboBox; the value is its current index.
    Combo,
    // A container of checkable, auto-exclusive push buttons; the value is the position of the
    // checked one among the container's push buttons in creation order.
    ColourRow,
    // A QCheckBox; the value is 1 or 0.
    CheckBox,
    // A HotKeyLineEdit; the value is the key text it shows (empty for no key).
    Hotkey,
};

// Rows announced together: a save collects its changed rows of one group into one map (setting
// name -> new check state), sent once after the group's last row when not empty.
enum class SettingRowGroup { None, ReportPicture, ReportObject };

// Which saves compare, write and announce a row. Rows that are not saved are still loaded, and
// restored by the resets.
enum class SettingRowSave {
    Always,
    // The fixed hotkeys: their cells are disabled.
    Never,
    // Not in the edition that hides the row's widget (edition 8).
    OutsideEditionEight,
};

struct SettingRow {
    SettingTable table;
    const char* settingName;
    // Object name of the widget in the dialog's form (the hotkey cells: in the hotkey tables' forms).
    const char* widgetName;
    SettingRowKind kind;
    // Sends the hub signal of the row with its new value (in stored form). Runs on the thread of
    // the save. Null for rows of a group, which go out in the group's map, and for hotkey rows
    // announced by their setting name alone (GlobalAttribute::sglUpdateShortcut).
    void (*announce)(GlobalAttribute& hub, const QVariant& value);
    SettingRowGroup group = SettingRowGroup::None;
    SettingRowSave save = SettingRowSave::Always;
    // Hotkey rows: the page of the hotkey stack that shows the cell (the module list's index).
    int hotkeyPage = -1;
};

// Every row, in the order in which they are loaded, saved and announced: the general rows, the
// report rows, then the 34 hotkey rows.
const QList<SettingRow>& settingRows();

// Whether a save of that edition compares, writes and announces the row.
bool isSavedInEdition(const SettingRow& row, int edition);

// Sends a group's map on the hub.
void announceGroup(GlobalAttribute& hub, SettingRowGroup group, const QMap<QString, bool>& changes);

// The label beside a hotkey row's cell: "lineHkeyHelp" has "lbHkeyHelp".
QString hotkeyLabelName(const SettingRow& row);

// Whether the widget's value (stored form) differs from the stored one. Combo and colour rows
// compare values: a stored number numerically, a stored text only when it is exactly the integer's
// decimal text ("2" equals 2, "02" and "2.0" do not); a missing row (invalid value) never equals.
// Check-box rows compare the stored value read as an integer (0 when it is not one) with 1 or 0.
// Hotkey rows compare texts exactly (case too); a null stored value is the empty text.
bool isSettingChanged(const SettingRow& row, const QVariant& stored, const QVariant& widgetValue);

// The stored value read as an integer: 0 for a missing row or a text that is not an integer.
int storedInteger(const QVariant& stored);

// The choice a stored value selects in a list of itemCount items; nothing when it is outside.
std::optional<int> storedChoiceIndex(const QVariant& stored, int itemCount);

// The swatches of a colour row, in creation order: their positions are the stored values.
QList<QPushButton*> colourRowButtons(const QWidget* row);
