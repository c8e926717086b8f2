#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class GlobalAttribute;

// The settings the dialog edits, one row each: where the value is stored, which widget shows it,
// how the widget holds it and how a confirmed change is announced. The load, the snapshot and the
// save walk this one table, in its order; so do the factory reset and the preference import.
//
// Stored forms: a combo box stores the index of its item (no item data, so the item lists are
// part of the stored format), a colour row the position 0..7 of its checked swatch, a check box
// 1 or 0. Values go into the tables as integers.

enum class SettingTable { Common, Report, Shortcuts };

enum class SettingRowKind {
    // A CustomComboBox; the value is its current index.
    Combo,
    // A container of checkable, auto-exclusive push buttons; the value is the position of the
    // checked one among the container's push buttons in creation order.
    ColourRow,
    // A QCheckBox; the value is 1 or 0.
    CheckBox,
};

struct SettingRow {
    SettingTable table;
    const char* settingName;
    // Object name of the widget in the dialog's form.
    const char* widgetName;
    SettingRowKind kind;
    // Sends the hub signal of the row with its new value (in stored form). Runs on the thread of
    // the save.
    void (*announce)(GlobalAttribute& hub, const QVariant& value);
};

// Every row, in the order in which they are loaded, saved and announced.
const QList<SettingRow>& settingRows();

// Whether the widget's value (stored form) differs from the stored one. Combo and colour rows
// compare values: a stored number numerically, a stored text only when it is exactly the integer's
// decimal text ("2" equals 2, "02" and "2.0" do not); a missing row (invalid value) never equals.
// Check-box rows compare the stored value read as an integer (0 when it is not one) with 1 or 0.
bool isSettingChanged(const SettingRow& row, const QVariant& stored, const QVariant& widgetValue);

// The stored value read as an integer: 0 for a missing row or a text that is not an integer.
int storedInteger(const QVariant& stored);

// The choice a stored value selects in a list of itemCount items; nothing when it is outside.
std::optional<int> storedChoiceIndex(const QVariant& stored, int itemCount);
